/*
 * Checks the clipboard helpers the grid uses to copy, paste and empty blocks of a Translate_Table.
 * Pasted does what the grid does: Clipboard_Block splits the text, Pasted_Rows merges it into the
 * rows it reaches, and each returned row is written back from the paste row down. Every paste case
 * starts from a table whose cells name their own row and column, so any cell written by mistake
 * differs from the expected table. The copy tests send Copy_Block through Clipboard_Text and paste
 * the result back in.
 */
#include "lang/qstring_print.h"
#include "tables/translate_block.h"
#include "tables/translate_csv.h"

#include <gtest/gtest.h>

#include <ostream>

using namespace Tables;

namespace {

// Every cell tells where it came from: "row.column".
Translate_Table Numbered_Table()
{
    // Every cell gets "row.column", so row 12 column 3 holds "12.3".
    Translate_Table table;
    for (int r = 1; r <= Translate_Rows; ++r)
        for (int c = Col_Data_Type; c <= Col_Mnemonic; ++c)
            table.set_cell(r, c, QStringLiteral("%1.%2").arg(r).arg(c));
    return table;
}

// The table after pasting clipboard text with its top left cell at (row,
// column), as the grid does it.
Translate_Table Pasted(Translate_Table table, int row, int column, const QString& clipboard)
{
    // Pasted_Rows returns only the rows the block reaches, starting at row; the rows below them
    // keep their texts.
    std::vector<Translate_Row> rows = Pasted_Rows(table, row, column, Clipboard_Block(clipboard));
    for (size_t i = 0; i < rows.size(); ++i)
        table.set_row(row + int(i), rows[i]);
    return table;
}

struct Cell {
    int row;
    int column;
    const char* text;
};

struct Paste_Case {
    const char* name;
    int row;
    int column;
    const char* clipboard;
    std::vector<Cell> changed; // every other cell keeps its text
};

// Gives gtest the case name in failure messages instead of a dump of the struct.
void PrintTo(const Paste_Case& c, std::ostream* out)
{
    *out << c.name;
}

class Paste : public testing::TestWithParam<Paste_Case> { };

TEST_P(Paste, WritesTheBlockFromTheCellAndNothingElse)
{
    const Paste_Case& c = GetParam();
    const Translate_Table before = Numbered_Table();
    Translate_Table expected = before;
    // Columns in changed are grid columns, from 1 for Data Type to 7 for the mnemonic.
    for (const Cell& cell : c.changed)
        expected.set_cell(cell.row, cell.column, QString::fromUtf8(cell.text));
    const Translate_Table after = Pasted(before, c.row, c.column, QString::fromUtf8(c.clipboard));
    // Whole rows are compared, so a stray write in any column of any row fails.
    for (int r = 1; r <= Translate_Rows; ++r)
        ASSERT_EQ(after.row(r), expected.row(r)) << "row " << r;
}

// The cases show the rules: rows and columns past the table are cut off; a paste at the number
// column drops its first field and starts at Data Type; short lines leave their other cells;
// quotes, tabs and line breaks in quoted fields are kept. Data Type cells take any case or codes 1
// to 4 and store the drop-down text, while other texts there, and the same texts in other columns,
// stay as they are.
INSTANTIATE_TEST_SUITE_P(Cases, Paste,
    testing::Values(Paste_Case { "Block", 5, Col_Slave_Id_Tcp, "a\tb\nc\td\n",
                        { { 5, 2, "a" }, { 5, 3, "b" }, { 6, 2, "c" }, { 6, 3, "d" } } },
        Paste_Case { "NoFinalLineBreakAndCrLf", 5, Col_Slave_Id_Tcp, "a\tb\r\nc\td",
            { { 5, 2, "a" }, { 5, 3, "b" }, { 6, 2, "c" }, { 6, 3, "d" } } },
        Paste_Case {
            "ClippedAtTheLastRow", 1999, Col_Mnemonic, "x\ny\nz\n", { { 1999, 7, "x" }, { 2000, 7, "y" } } },
        Paste_Case { "ClippedAtTheLastColumn", 1, Col_NPoint, "p\tq\tr\n", { { 1, 6, "p" }, { 1, 7, "q" } } },
        Paste_Case { "NumberColumnIsNeverWritten", 3, Col_Number, "9\tHolding Register\t12\n",
            { { 3, 1, "Holding Register" }, { 3, 2, "12" } } },
        Paste_Case { "ShortRowsLeaveTheirOtherCells", 1, Col_Address, "a\tb\nc\n",
            { { 1, 5, "a" }, { 1, 6, "b" }, { 2, 5, "c" } } },
        Paste_Case { "EmptyCellsAndEmptyLinesEmpty", 1, Col_Mnemonic, "\n\nz\n",
            { { 1, 7, "" }, { 2, 7, "" }, { 3, 7, "z" } } },
        Paste_Case { "BlanksAndQuotedBreaksKept", 1, Col_Slave_Id_Tcp,
            " 12\t\"two\nlines\"\t\"a\"\"b\"\t\"x\ty\"\n",
            { { 1, 2, " 12" }, { 1, 3, "two\nlines" }, { 1, 4, "a\"b" }, { 1, 5, "x\ty" } } },
        Paste_Case { "DataTypesInAnyCaseOrAsCodes", 1, Col_Data_Type,
            "coil status\n INPUT STATUS \nHolding register\n4\n2 \n",
            { { 1, 1, "Coil Status" }, { 2, 1, "Input Status" }, { 3, 1, "Holding Register" },
                { 4, 1, "Input Register" }, { 5, 1, "Input Status" } } },
        Paste_Case { "OtherDataTypesAsTheyStand", 1, Col_Data_Type, "Holding\n5\n0\n\nInput Registers\n",
            { { 1, 1, "Holding" }, { 2, 1, "5" }, { 3, 1, "0" }, { 4, 1, "" },
                { 5, 1, "Input Registers" } } },
        Paste_Case { "DataTypeTextsElsewhereAsTheyStand", 1, Col_Slave_Id_Tcp, "2\tcoil status\n",
            { { 1, 2, "2" }, { 1, 3, "coil status" } } },
        Paste_Case { "EmptyClipboard", 1, Col_Data_Type, "", {} },
        Paste_Case { "Utf8", 1, Col_Mnemonic, "Pumpe Süd °C\n", { { 1, 7, "Pumpe Süd °C" } } }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CopyBlock, PastedElsewhereGivesTheSameCells)
{
    Translate_Table table = Numbered_Table();
    // A tab, quotes and a line break in one cell, a text with blanks and an empty cell all make
    // the text need quoting or keep blanks, so the round trip covers them.
    table.set_cell(2, Col_Mnemonic, QStringLiteral("tab\there, \"quoted\"\nand a line"));
    table.set_cell(3, Col_Slave_Id_Tcp, QStringLiteral(" 12 "));
    table.set_cell(3, Col_Address, QString());
    const Cell_Block block { 1, Col_Data_Type, 4, Col_Mnemonic };
    const QString clipboard = Clipboard_Text(Copy_Block(table, block));

    // Pasting at row 101 must reproduce rows 1 to 4 exactly and leave rows 100 and 105 alone.
    const Translate_Table pasted = Pasted(table, 101, Col_Data_Type, clipboard);
    for (int i = 0; i < block.rows(); ++i)
        ASSERT_EQ(pasted.row(101 + i), table.row(1 + i)) << "row " << 101 + i;
    EXPECT_EQ(pasted.row(100), table.row(100));
    EXPECT_EQ(pasted.row(105), table.row(105));
}

TEST(CopyBlock, GivesSpreadsheetTextWithTheRowNumbers)
{
    Translate_Table table;
    // The copy starts with the row number, 7 and 8, and an empty row still gives its tab-separated
    // empty fields.
    table.set_row(7, { "Coil Status", "1", "2", "3", "4", "5", "" });
    EXPECT_EQ(Clipboard_Text(Copy_Block(table, { 7, Col_Number, 8, Col_Slave_Id_Tcp })),
        QStringLiteral("7\tCoil Status\t1\n8\t\t\n"));
}

TEST(EmptiedRows, EmptyTheBlockOnly)
{
    const Translate_Table table = Numbered_Table();
    // The block spans the number column, Data Type and Slave ID TCP, yet only the two text cells
    // are emptied, at indexes 0 and 1; the rest of each row is kept.
    const std::vector<Translate_Row> rows = Emptied_Rows(table, { 10, Col_Number, 11, Col_Slave_Id_Tcp });
    ASSERT_EQ(rows.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        Translate_Row expected = table.row(10 + i);
        expected[0].clear();
        expected[1].clear();
        EXPECT_EQ(rows[i], expected);
    }
}

} // namespace
