/*
 * Keeps the editor's fixed 2000 rows of seven texts and the fixed "Data Type" items. Inserting and
 * deleting shift texts within the fixed rows and never change their count. The used part of the
 * table ends at the first row whose "Slave ID TCP" is blank.
 */
#include "tables/translate_table.h"

#include "base/text_rules.h"

#include <algorithm>

namespace Tables {
namespace {

// A "Slave ID TCP" holding nothing but blanks ends the used part of the table.
bool Ends_Used_Part(const QString& slave_id_tcp)
{
    // An empty text also ends the used part, because all_of is true on an empty range.
    return std::all_of(slave_id_tcp.begin(), slave_id_tcp.end(), Is_Blank);
}

} // namespace

const QStringList& Data_Type_Items()
{
    static const QStringList items { QStringLiteral("Coil Status"), QStringLiteral("Input Status"),
        QStringLiteral("Holding Register"), QStringLiteral("Input Register") };
    return items;
}

int Data_Type_Code(const QString& text)
{
    // The upper-case items are built once, on the first call.
    static const QStringList upper = [] {
        QStringList list;
        for (const QString& item : Data_Type_Items())
            list.append(item.toUpper());
        return list;
    }();
    // indexOf gives -1 for an unknown text, which the + 1 turns into 0. Example: " holding
    // register" matches index 2 and gives 3.
    return int(upper.indexOf(Trim_Blanks(text).toUpper())) + 1;
}

Translate_Table::Translate_Table()
    : rows_(Translate_Rows)
{
}

int Translate_Table::Used_Rows() const
{
    int used = 0;
    while (used < Translate_Rows && !Ends_Used_Part(rows_[used][Col_Slave_Id_Tcp - 1]))
        ++used;
    return used;
}

bool Translate_Table::Is_Empty() const
{
    return std::all_of(rows_.begin(), rows_.end(), [](const Translate_Row& row) {
        return std::all_of(row.begin(), row.end(), [](const QString& cell) { return cell.isEmpty(); });
    });
}

void Translate_Table::Insert_Row(int num_row)
{
    const auto at = rows_.begin() + (num_row - 1);
    // Rows num_row to 1999 shift down one place and overwrite row 2000. For num_row 2000 the range
    // is empty, so only row 2000 is cleared.
    std::move_backward(at, rows_.end() - 1, rows_.end());
    *at = Translate_Row {};
}

void Translate_Table::Delete_Row(int num_row)
{
    // Rows num_row + 1 to 2000 shift up over row num_row. Row 2000 is left in a moved-from state
    // until the next line clears it.
    std::move(rows_.begin() + num_row, rows_.end(), rows_.begin() + (num_row - 1));
    rows_.back() = Translate_Row {};
}

} // namespace Tables
