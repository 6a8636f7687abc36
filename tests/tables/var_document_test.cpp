/*
 * Tests reading and writing var.xml through Read_Var and Write_Var, each test using a var.xml path
 * from Table_Files. Writing is checked byte for byte. Reading is checked through the Var_Load it
 * returns: the table, an optional Load_Problem giving row, attribute and reason, and the count of
 * rows past the grid that were not loaded. The cases cover missing and unreadable files, data type
 * codes, defaults, the first broken row and overflow.
 */
#include "lang/language_table.h"
#include "table_files.h"
#include "tables/translate_check.h"
#include "tables/var_document.h"

#include <gtest/gtest.h>

using namespace Tables;

namespace {

class Var_Document : public testing::Test {
protected:
    Table_Files files;
    // Members are initialised in declaration order, so files must stay above var, whose path comes
    // from it.
    const QString var = files.path("var.xml");

    // Writes the bytes to var.xml and reads them back, for tests that feed hand-made files.
    Var_Load Read(const QByteArray& bytes)
    {
        Write_Bytes(var, bytes);
        return Read_Var(var);
    }
};

TEST_F(Var_Document, MissingFileGivesAnEmptyTableQuietly)
{
    // A missing file is neither a problem nor an overflow.
    const Var_Load load = Read_Var(var);
    EXPECT_EQ(load.table, Translate_Table {});
    EXPECT_FALSE(load.problem);
    EXPECT_EQ(load.rows_not_loaded, 0);
}

TEST_F(Var_Document, EmptyTableWritesRootAndVersionComment)
{
    // An empty table still writes the root, self-closing, followed by the version comment.
    ASSERT_TRUE(Write_Var(Translate_Table {}, var));
    EXPECT_EQ(Read_Bytes(var).toStdString(), "<TCP_TO_RTU/><!--SW_VERSION = 2.505-->");
}

TEST_F(Var_Document, WritesTheUsedPartWithDerivedDataTypes)
{
    Translate_Table table;
    // Data type texts are matched without regard to case or outer blanks, so " coil status " is
    // written as code 1 and "garbage" as 3. Row 7, after the empty row 6, is not written, and the
    // other cells go out unchanged.
    const char* data_types[]
        = { " coil status ", "Input Status", "HOLDING REGISTER", "input register", "garbage" };
    for (int r = 1; r <= 5; ++r) {
        table.set_row(r,
            { QString::fromLatin1(data_types[r - 1]), QStringLiteral(" 12"), QStringLiteral("0x10"),
                QStringLiteral("7"), QStringLiteral("8"), QStringLiteral("9"), QString() });
    }
    table.set_row(7,
        { QStringLiteral("Coil Status"), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"),
            QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("after the gap") });
    ASSERT_TRUE(Write_Var(table, var));

    QByteArray expected = "<TCP_TO_RTU>";
    for (const char* code : { "1", "2", "3", "4", "3" })
        expected += QByteArray("<row DATA_TYPE=\"") + code
            + "\" TCP_ADD_DEV=\" 12\" TCP_ADDRESS=\"0x10\" RTU_ADD_DEV=\"7\" RTU_ADDRESS=\"8\" "
              "N_POINT=\"9\" MNEMONIC=\"\"/>";
    expected += "</TCP_TO_RTU><!--SW_VERSION = 2.505-->";
    EXPECT_EQ(Read_Bytes(var).toStdString(), expected.toStdString());
}

TEST_F(Var_Document, TableWithoutGapsReadsBackCellForCell)
{
    Translate_Table table;
    const QStringList items = Data_Type_Items();
    for (int r = 1; r <= Translate_Rows; ++r) {
        // All 2000 rows are filled, with blanks, a tab, XML special characters, a non-ASCII sign
        // and an empty NPoint, and each row must read back unchanged.
        table.set_row(r,
            { items[r % 4], QStringLiteral(" %1").arg(r % 247 + 1), QStringLiteral("%1 ").arg(r),
                QStringLiteral("  x\t "), QStringLiteral("0x%1").arg(r, 0, 16), QString(),
                QStringLiteral("  two  blanks <&\"'> \u00b0 ") });
    }
    ASSERT_TRUE(Write_Var(table, var));
    const Var_Load load = Read_Var(var);
    EXPECT_FALSE(load.problem);
    EXPECT_EQ(load.rows_not_loaded, 0);
    for (int r = 1; r <= Translate_Rows; ++r)
        ASSERT_EQ(load.table.row(r), table.row(r)) << "row " << r;
}

TEST_F(Var_Document, DataTypeCodesBecomeDropDownTexts)
{
    // A leading blank and a hex prefix are accepted, but a trailing blank is not. An unknown code
    // leaves the cell empty without any load problem.
    const struct {
        const char* code;
        const char* cell;
    } cases[] = { { "1", "Coil Status" }, { "2", "Input Status" }, { "3", "Holding Register" },
        { "4", "Input Register" }, { " 2", "Input Status" }, { "0x3", "Holding Register" }, { "7", "" },
        { "0", "" }, { "-1", "" }, { "2 ", "" }, { "", "" }, { "Coil Status", "" } };
    for (const auto& c : cases) {
        const Var_Load load = Read(QByteArray("<TCP_TO_RTU><row DATA_TYPE=\"") + c.code
            + "\" TCP_ADD_DEV=\"1\" TCP_ADDRESS=\"0\" RTU_ADD_DEV=\"1\" RTU_ADDRESS=\"0\" "
              "N_POINT=\"1\" MNEMONIC=\"\"/></TCP_TO_RTU>");
        EXPECT_FALSE(load.problem) << c.code;
        EXPECT_EQ(load.table.cell(1, Col_Data_Type), QString::fromLatin1(c.cell))
            << "DATA_TYPE \"" << c.code << '"';
    }
}

TEST_F(Var_Document, UnknownDataTypeFailsTheCheckWith177)
{
    const Var_Load load = Read("<TCP_TO_RTU>" + Var_Row(3, "1") + Var_Row(7, "1") + "</TCP_TO_RTU>");
    EXPECT_EQ(load.table.cell(2, Col_Data_Type), QString());
    // Row 1's code 3 passes and row 2's code 7 reads as empty, so the check reports row 2 with
    // text 177.
    EXPECT_EQ(Controllo_dati(load.table), (Row_Error { 2, 177 }));
}

TEST_F(Var_Document, MissingSlaveIdTcpReadsAsOne)
{
    // TCP_ADD_DEV is left out here and reads as "1"; it is not among the required attributes tried
    // below.
    const Var_Load load = Read("<TCP_TO_RTU><row DATA_TYPE=\"1\" TCP_ADDRESS=\"0\" RTU_ADD_DEV=\"1\" "
                               "RTU_ADDRESS=\"0\" N_POINT=\"1\" MNEMONIC=\"\"/></TCP_TO_RTU>");
    EXPECT_FALSE(load.problem);
    EXPECT_EQ(load.table.cell(1, Col_Slave_Id_Tcp), QStringLiteral("1"));
}

TEST_F(Var_Document, RootNameIsNotCheckedAndTheVersionCommentIsIgnored)
{
    const Var_Load load = Read("<ANY>" + Var_Row(1, "5") + "</ANY><!--SW_VERSION = 1.0-->");
    EXPECT_FALSE(load.problem);
    EXPECT_EQ(load.table.cell(1, Col_Slave_Id_Tcp), QStringLiteral("5"));
}

TEST_F(Var_Document, MissingRequiredAttributeStopsAtThatRow)
{
    for (const char* attribute :
        { "DATA_TYPE", "TCP_ADDRESS", "RTU_ADD_DEV", "RTU_ADDRESS", "N_POINT", "MNEMONIC" }) {
        QByteArray broken = Var_Row(1, "3");
        // at is where " ATTR=" starts. The first indexOf after at finds the opening quote of the
        // value and the next one the closing quote. The length close - at + 1 removes everything
        // from the leading blank through that closing quote.
        const int at = broken.indexOf(QByteArray(" ") + attribute + "=");
        broken.remove(at, broken.indexOf('"', broken.indexOf('"', at) + 1) - at + 1);
        const Var_Load load = Read(
            "<TCP_TO_RTU>" + Var_Row(1, "1") + Var_Row(2, "2") + broken + Var_Row(4, "4") + "</TCP_TO_RTU>");
        ASSERT_TRUE(load.problem) << attribute;
        EXPECT_EQ(load.problem->row, 3);
        EXPECT_EQ(load.problem->attribute, QString::fromLatin1(attribute));
        EXPECT_TRUE(load.problem->text(English_Texts()).contains(QStringLiteral("Row 3 ")))
            << qPrintable(load.problem->text(English_Texts()));
        EXPECT_TRUE(load.problem->text(English_Texts()).contains(QString::fromLatin1(attribute)));
        EXPECT_EQ(load.table.Used_Rows(), 2) << "rows 1 and 2 stay, the broken row and those after it do not";
        EXPECT_EQ(load.table.row(3), Translate_Row {});
    }
}

TEST_F(Var_Document, NodeThatIsNotARowElementStopsTheReading)
{
    // A comment between rows counts as row 2 and stops the reading there; row 1 stays.
    const Var_Load load
        = Read("<TCP_TO_RTU>" + Var_Row(1, "1") + "<!-- note -->" + Var_Row(1, "2") + "</TCP_TO_RTU>");
    ASSERT_TRUE(load.problem);
    EXPECT_EQ(load.problem->row, 2);
    EXPECT_EQ(load.table.Used_Rows(), 1);
}

TEST_F(Var_Document, FileThatIsNotWellFormedGivesTheParsersReason)
{
    // A parse failure reports row 0 with the parser's reason and loads no row, not even the
    // complete first one.
    const Var_Load load = Read("<TCP_TO_RTU>" + Var_Row(1, "1") + "<row");
    ASSERT_TRUE(load.problem);
    EXPECT_EQ(load.problem->row, 0);
    EXPECT_FALSE(load.problem->reason.isEmpty());
    EXPECT_TRUE(load.problem->text(English_Texts()).contains(load.problem->reason));
    EXPECT_EQ(load.table, Translate_Table {});
}

TEST_F(Var_Document, RootHoldingOnlyBlanksHasNoRows)
{
    for (const char* blanks : { " ", "\n", "\r\n  \t" }) {
        // Blank text inside the root is not a row and is not a problem.
        const Var_Load load = Read(QByteArray("<TCP_TO_RTU>") + blanks + "</TCP_TO_RTU>");
        EXPECT_FALSE(load.problem) << load.problem.value_or(Load_Problem {}).reason.toStdString();
        EXPECT_EQ(load.table, Translate_Table {});
    }
}

TEST_F(Var_Document, RowsPastTheGridAreCountedNotLoaded)
{
    QByteArray bytes = "<TCP_TO_RTU>";
    // There are 2003 rows, with slave IDs from r % 247 + 1 and mnemonic r. The table takes 2000
    // and rows_not_loaded counts the other 3; the message text is built from the default texts.
    for (int r = 1; r <= Translate_Rows + 3; ++r)
        bytes += Var_Row(1, QByteArray::number(r % 247 + 1), QByteArray::number(r));
    const Var_Load load = Read(bytes + "</TCP_TO_RTU>");
    EXPECT_FALSE(load.problem);
    EXPECT_EQ(load.rows_not_loaded, 3);
    EXPECT_EQ(load.table.cell(Translate_Rows, Col_Mnemonic), QStringLiteral("2000"));
    Text_Table texts;
    Lang::Load_Default_Texts(texts);
    EXPECT_EQ(Rows_Not_Loaded_Text(texts, var, 3),
        QStringLiteral("var.xml holds 3 more rows after row 2000. They were not loaded and will be "
                       "dropped if the table is confirmed with OK."));
}

} // namespace
