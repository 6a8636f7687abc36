/*
 * Moves cell texts between a Translate_Table and Text_Blocks for copy, paste, clear and CSV
 * import. None of these functions changes the table: pasting and clearing return copies of the
 * affected rows for the caller to store. Every text entering from outside passes Incoming, so the
 * data type column gets its item text.
 */
#include "tables/translate_block.h"

#include "base/text_rules.h"

#include <algorithm>

namespace Tables {
namespace {

// The cell text that lands on a text column from outside the grid.
QString Incoming(int column, const QString& text)
{
    return column == Col_Data_Type ? Pasted_Data_Type(text) : text;
}

} // namespace

Text_Block Copy_Block(const Translate_Table& table, const Cell_Block& block)
{
    Text_Block texts;
    texts.reserve(block.rows());
    for (int r = block.top; r <= block.bottom; ++r) {
        std::vector<QString>& line = texts.emplace_back();
        line.reserve(block.right - block.left + 1);
        for (int c = block.left; c <= block.right; ++c)
            line.push_back(c == Col_Number ? QString::number(r) : table.cell(r, c));
    }
    return texts;
}

int Pasted_Data_Type_Code(const QString& text)
{
    if (const int code = Data_Type_Code(text))
        return code;
    const int number = Str_To_Int_Def(Trim_Blanks(text), 0);
    // A bare number is tried only when no item text matches: " 3 " trims to 3 and is accepted,
    // while 5 gives 0.
    return number >= 1 && number <= 4 ? number : 0;
}

QString Pasted_Data_Type(const QString& text)
{
    const int code = Pasted_Data_Type_Code(text);
    return code == 0 ? text : Data_Type_Items()[code - 1];
}

std::vector<Translate_Row> Pasted_Rows(
    const Translate_Table& table, int row, int column, const Text_Block& texts)
{
    // Clips at the last table row: pasting five lines at row 1999 keeps two, for rows 1999 and
    // 2000. A start row past 2001 makes count negative, so nothing is pasted and reserve gets 0.
    const int count = std::min<int>(int(texts.size()), Translate_Rows - row + 1);
    std::vector<Translate_Row> rows;
    rows.reserve(std::max(count, 0));
    for (int i = 0; i < count; ++i) {
        // Each result starts as a copy of the table row, so cells outside the pasted texts keep
        // their values.
        Translate_Row& target = rows.emplace_back(table.row(row + i));
        const std::vector<QString>& line = texts[i];
        const int width = std::min<int>(int(line.size()), Translate_Columns - column);
        for (int j = 0; j < width; ++j) {
            const int c = column + j;
            if (c != Col_Number)
                target[c - 1] = Incoming(c, line[j]);
        }
    }
    return rows;
}

std::vector<Translate_Row> Emptied_Rows(const Translate_Table& table, const Cell_Block& block)
{
    std::vector<Translate_Row> rows;
    rows.reserve(block.rows());
    for (int r = block.top; r <= block.bottom; ++r) {
        Translate_Row& target = rows.emplace_back(table.row(r));
        // Starting at Col_Data_Type keeps the row-number column out of the emptying, even when the
        // block starts at column 0.
        for (int c = std::max<int>(block.left, Col_Data_Type); c <= block.right; ++c)
            target[c - 1].clear();
    }
    return rows;
}

Translate_Table Table_Of(const Text_Block& texts)
{
    Translate_Table table;
    const int count = std::min<int>(int(texts.size()), Translate_Rows);
    for (int i = 0; i < count; ++i) {
        Translate_Row row;
        const std::vector<QString>& line = texts[i];
        const int width = std::min<int>(int(line.size()), Translate_Text_Columns);
        for (int j = 0; j < width; ++j)
            row[j] = Incoming(j + 1, line[j]);
        table.set_row(i + 1, std::move(row));
    }
    return table;
}

} // namespace Tables
