/*
 * Tests row moves and data type codes of Translate_Table, whose 2000 rows are fixed: inserting or
 * deleting shifts texts between them and never changes the count. Each move case calls a member
 * function pointer on a numbered table, and an Origin function gives the original row that every
 * row must now hold.
 */
#include "tables/translate_table.h"

#include <gtest/gtest.h>

#include <ostream>

using namespace Tables;

namespace {

// Every cell tells where it came from: "row.column".
Translate_Table Numbered_Table()
{
    Translate_Table table;
    for (int r = 1; r <= Translate_Rows; ++r)
        for (int c = Col_Data_Type; c <= Col_Mnemonic; ++c)
            table.set_cell(r, c, QStringLiteral("%1.%2").arg(r).arg(c));
    return table;
}

// The row of Numbered_Table that row r must hold now, 0 for an empty row.
using Origin = int (*)(int r, int num_row);

struct Move_Case {
    const char* name;
    void (Translate_Table::*move)(int);
    int num_row;
    Origin origin;
};

void PrintTo(const Move_Case& c, std::ostream* out)
{
    *out << c.name;
}

int After_Insert(int r, int n)
{
    // After an insert at n, rows above n keep their texts, row n is empty and each row below holds
    // the one above it, so with n 1000 row 1001 holds 1000.x; the old row 2000 is dropped.
    return r < n ? r : r == n ? 0 : r - 1;
}
int After_Delete(int r, int n)
{
    // After a delete at n, each row from n on holds the one below it and row 2000 is empty; with n
    // 2000 only the last row is emptied.
    return r < n ? r : r == Translate_Rows ? 0 : r + 1;
}

class Row_Move : public testing::TestWithParam<Move_Case> { };

TEST_P(Row_Move, MovesTextsBetweenTheFixedRows)
{
    const Move_Case& c = GetParam();
    Translate_Table table = Numbered_Table();
    (table.*c.move)(c.num_row);
    const Translate_Table original = Numbered_Table();
    for (int r = 1; r <= Translate_Rows; ++r) {
        const int from = c.origin(r, c.num_row);
        const Translate_Row expected = from == 0 ? Translate_Row {} : original.row(from);
        ASSERT_EQ(table.row(r), expected) << "row " << r;
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, Row_Move,
    testing::Values(Move_Case { "InsertFirst", &Translate_Table::Insert_Row, 1, After_Insert },
        Move_Case { "InsertMiddle", &Translate_Table::Insert_Row, 1000, After_Insert },
        Move_Case { "InsertLast", &Translate_Table::Insert_Row, 2000, After_Insert },
        Move_Case { "DeleteFirst", &Translate_Table::Delete_Row, 1, After_Delete },
        Move_Case { "DeleteMiddle", &Translate_Table::Delete_Row, 1000, After_Delete },
        Move_Case { "DeleteLast", &Translate_Table::Delete_Row, 2000, After_Delete }),
    [](const testing::TestParamInfo<Move_Case>& info) { return info.param.name; });

TEST(Row_Move, InsertedRowEndsTheUsedPart)
{
    Translate_Table table = Numbered_Table();
    // The empty row 5 has no Slave ID TCP, so the used part ends at row 4.
    table.Insert_Row(5);
    EXPECT_EQ(table.Used_Rows(), 4);
}

TEST(Data_Type, CodesOfTheDropDownTexts)
{
    const struct {
        const char* text;
        int code;
    } cases[]
        = { { "Coil Status", 1 }, { "Input Status", 2 }, { "Holding Register", 3 }, { "Input Register", 4 },
              { " \tcoil STATUS\n", 1 }, { "", 0 }, { "Register", 0 }, { "Coil_Status", 0 } };
    // The four drop-down texts give codes 1 to 4 in order, trimmed and in any case; any other
    // text, the empty one included, gives 0.
    for (const auto& c : cases)
        EXPECT_EQ(Data_Type_Code(QString::fromLatin1(c.text)), c.code) << c.text;
}

} // namespace
