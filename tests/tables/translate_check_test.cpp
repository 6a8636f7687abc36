/*
 * Tests Controllo_dati, which checks the used rows of a Translate_Table and reports the first
 * failure as a Row_Error holding the row number and a message entry. Each Row_Case is put at row 2
 * after a valid row 1, so the reported row must be 2 and the entry tells which cell failed. The
 * table tests cover where the used part ends, the scan up to the last row, and the message
 * Row_Error_Text builds from the language table.
 */
#include "base/shared_state.h"
#include "lang/language_table.h"
#include "tables/translate_check.h"

#include <gtest/gtest.h>

#include <ostream>

using namespace Tables;

namespace {

// One row of the grid: the six checked cells (the mnemonic is never checked)
// and the entry its check must report, 0 when it passes.
struct Row_Case {
    const char* data_type;
    const char* slave_id_tcp;
    const char* address_tcp;
    const char* slave_id;
    const char* address;
    const char* npoint;
    // Here 0 means the row passes; otherwise the entry is one of 177 to 183.
    int message;
};

std::ostream& operator<<(std::ostream& out, const Row_Case& c)
{
    return out << '[' << c.data_type << "|" << c.slave_id_tcp << "|" << c.address_tcp << "|" << c.slave_id
               << "|" << c.address << "|" << c.npoint << "] -> " << c.message;
}

Translate_Row Row_Of(const Row_Case& c)
{
    // The mnemonic is fixed to "label", since no check looks at it.
    return { QString::fromUtf8(c.data_type), QString::fromUtf8(c.slave_id_tcp),
        QString::fromUtf8(c.address_tcp), QString::fromUtf8(c.slave_id), QString::fromUtf8(c.address),
        QString::fromUtf8(c.npoint), QStringLiteral("label") };
}

// Passes every check; set at row 1, it keeps the used part going on to row 2.
const Translate_Row Valid_Row = Row_Of({ "Holding Register", "1", "0", "1", "0", "1", 0 });

class Row_Check : public testing::TestWithParam<Row_Case> { };

TEST_P(Row_Check, ReportsTheFirstFailingTestOfTheRow)
{
    Translate_Table table;
    table.set_row(1, Valid_Row);
    table.set_row(2, Row_Of(GetParam()));
    // Only the first failing row and cell is reported, or nothing when all used rows pass.
    const std::optional<Row_Error> error = Controllo_dati(table);
    if (GetParam().message == 0)
        EXPECT_EQ(error, std::nullopt);
    else
        EXPECT_EQ(error, (Row_Error { 2, GetParam().message }));
}

// The entries follow the column order: 177 Data Type, 178 Slave ID TCP, 179 Address TCP, 180 Slave
// ID, 181 Address, and for NPoint 182 with a register type or 183 with a bit type. Slave IDs run
// from 1 to 247 and addresses from 0 to 65535; Slave ID TCP allows a leading blank but not a
// trailing one, and accepts 0x10 and $F7 as hex, while $F8 is one past 247.
INSTANTIATE_TEST_SUITE_P(Cells, Row_Check,
    testing::Values(
        // data type: trimmed, any case; nothing else
        Row_Case { "Coil Status", "1", "0", "1", "0", "1", 0 },
        Row_Case { " input status\t", "1", "0", "1", "0", "1", 0 },
        Row_Case { "HOLDING register", "1", "0", "1", "0", "1", 0 },
        Row_Case { "Input Register", "1", "0", "1", "0", "1", 0 },
        Row_Case { "", "1", "0", "1", "0", "1", 177 }, Row_Case { "Coil", "1", "0", "1", "0", "1", 177 },
        Row_Case { "Input  Status", "1", "0", "1", "0", "1", 177 },
        // Slave ID TCP: the integer rule on the text as it stands
        Row_Case { "Coil Status", "247", "0", "1", "0", "1", 0 },
        Row_Case { "Coil Status", " 12", "0", "1", "0", "1", 0 },
        Row_Case { "Coil Status", "12 ", "0", "1", "0", "1", 178 },
        Row_Case { "Coil Status", "0", "0", "1", "0", "1", 178 },
        Row_Case { "Coil Status", "248", "0", "1", "0", "1", 178 },
        Row_Case { "Coil Status", "-1", "0", "1", "0", "1", 178 },
        Row_Case { "Coil Status", "abc", "0", "1", "0", "1", 178 },
        Row_Case { "Coil Status", "0x10", "0", "1", "0", "1", 0 },
        Row_Case { "Coil Status", "$F7", "0", "1", "0", "1", 0 },
        Row_Case { "Coil Status", "$F8", "0", "1", "0", "1", 178 },
        // Address TCP
        Row_Case { "Coil Status", "1", "65535", "1", "0", "1", 0 },
        Row_Case { "Coil Status", "1", "65536", "1", "0", "1", 179 },
        Row_Case { "Coil Status", "1", "-1", "1", "0", "1", 179 },
        Row_Case { "Coil Status", "1", "", "1", "0", "1", 179 },
        // Slave ID
        Row_Case { "Coil Status", "1", "0", "247", "0", "1", 0 },
        Row_Case { "Coil Status", "1", "0", "0", "0", "1", 180 },
        Row_Case { "Coil Status", "1", "0", "248", "0", "1", 180 },
        Row_Case { "Coil Status", "1", "0", "", "0", "1", 180 },
        // Address
        Row_Case { "Coil Status", "1", "0", "1", "65535", "1", 0 },
        Row_Case { "Coil Status", "1", "0", "1", "65536", "1", 181 },
        Row_Case { "Coil Status", "1", "0", "1", "1 ", "1", 181 },
        // NPoint: 127 registers or 255 bits
        Row_Case { "Holding Register", "1", "0", "1", "0", "127", 0 },
        Row_Case { "Holding Register", "1", "0", "1", "0", "128", 182 },
        Row_Case { "Input Register", "1", "0", "1", "0", "127", 0 },
        Row_Case { "Input Register", "1", "0", "1", "0", "128", 182 },
        Row_Case { "Coil Status", "1", "0", "1", "0", "255", 0 },
        Row_Case { "Coil Status", "1", "0", "1", "0", "256", 183 },
        Row_Case { "Input Status", "1", "0", "1", "0", "255", 0 },
        Row_Case { "Input Status", "1", "0", "1", "0", "256", 183 },
        Row_Case { "Holding Register", "1", "0", "1", "0", "0", 182 },
        Row_Case { "Input Register", "1", "0", "1", "0", "0", 182 },
        Row_Case { "Coil Status", "1", "0", "1", "0", "0", 183 },
        Row_Case { "Input Status", "1", "0", "1", "0", "0", 183 },
        Row_Case { "Coil Status", "1", "0", "1", "0", "", 183 },
        // the tests run in order: the first failing one is reported
        Row_Case { "", "0", "65536", "0", "65536", "0", 177 },
        Row_Case { "Coil Status", "0", "65536", "0", "65536", "0", 178 },
        Row_Case { "Coil Status", "1", "65536", "0", "65536", "0", 179 },
        Row_Case { "Coil Status", "1", "0", "0", "65536", "0", 180 },
        Row_Case { "Coil Status", "1", "0", "1", "65536", "0", 181 }));

// An empty table has no used rows, so nothing fails.
TEST(Table_Check, EmptyTableIsValid)
{
    EXPECT_EQ(Controllo_dati(Translate_Table {}), std::nullopt);
}

TEST(Table_Check, UsedPartEndsAtTheFirstEmptySlaveIdTcp)
{
    // Row 3 fails every check, so a pass proves it was never checked.
    const Translate_Row invalid = Row_Of({ "", "999", "", "", "", "", 0 });
    Translate_Row gap = invalid;
    Translate_Table table;
    table.set_row(1, Valid_Row);
    table.set_row(3, invalid);
    EXPECT_EQ(table.Used_Rows(), 1);
    EXPECT_EQ(Controllo_dati(table), std::nullopt) << "row 3 lies past the gap at row 2";

    // Texts of blanks only, spaces, a tab or a line break count as an empty Slave ID TCP and end
    // the used part at row 1 too.
    for (const char* blanks : { "", " ", "  \t ", "\r\n" }) {
        gap[Col_Slave_Id_Tcp - 1] = QString::fromLatin1(blanks);
        table.set_row(2, gap);
        EXPECT_EQ(table.Used_Rows(), 1) << "Slave ID TCP \"" << blanks << "\"";
        EXPECT_EQ(Controllo_dati(table), std::nullopt) << "Slave ID TCP \"" << blanks << "\"";
    }
}

TEST(Table_Check, ReportsTheFirstFailingRowUpToTheLast)
{
    Translate_Table table;
    // With every row filled, the used part reaches row 2000.
    for (int r = 1; r <= Translate_Rows; ++r)
        table.set_row(r, Valid_Row);
    EXPECT_EQ(table.Used_Rows(), Translate_Rows);
    EXPECT_EQ(Controllo_dati(table), std::nullopt);

    // The last row is checked as well: 128 is one past the register limit of 127.
    table.set_cell(Translate_Rows, Col_NPoint, QStringLiteral("128"));
    EXPECT_EQ(Controllo_dati(table), (Row_Error { Translate_Rows, 182 }));

    // An earlier failure at row 3 is reported instead of the one at row 2000.
    table.set_cell(3, Col_Slave_Id_Tcp, QStringLiteral("248"));
    EXPECT_EQ(Controllo_dati(table), (Row_Error { 3, 178 }));
}

TEST(Table_Check, MessageJoinsRowNumberAndFailingEntry)
{
    Shared_State state;
    Lang::Load_Default_Texts(state.Language_Table);
    // The text is entry 176, then the row number, then the failing entry's text, with nothing put
    // between them.
    EXPECT_EQ(Row_Error_Text(state.Language_Table, { 3, 178 }), state.Text(176) + "3" + state.Text(178));
}

} // namespace
