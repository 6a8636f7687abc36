/*
 * Checks how Read_Enable_Functions and Write_Enable_Functions handle EnableFunctions.xml. Each
 * test either writes an EnabledFunctions root of row elements and reads it back, or saves a table
 * and compares the bytes on disk. Rows are keyed by the FunNum codes 1 to 7, 15, 16, 17 and 23,
 * always in that order, so table row 9 is code 16 and row 11 is code 23. A missing file or an
 * unknown code leaves the defaults: every row Y with an empty mnemonic. A broken row keeps only
 * the rows read before it.
 */
#include "table_files.h"
#include "tables/enable_functions_document.h"

#include <gtest/gtest.h>

using namespace Tables;

namespace {

class Enable_Functions_Document : public testing::Test {
protected:
    Table_Files files;
    // The file lives in the Table_Files folder and exists only once a test writes it.
    const QString path = files.path("EnableFunctions.xml");

    Enable_Functions_Load Read(const QByteArray& rows)
    {
        // The trailing version comment is the same one the writer appends, so test files look like
        // saved ones.
        Write_Bytes(path, "<EnabledFunctions>" + rows + "</EnabledFunctions><!--SW_VERSION = 2.505-->");
        return Read_Enable_Functions(path);
    }
};

// Every attribute is present even when it is empty, because a missing attribute is reported as a
// load problem.
QByteArray Row(const QByteArray& fun_num, const QByteArray& enabled, const QByteArray& mnemonic = "")
{
    return "<row FunNum=\"" + fun_num + "\" Enabled=\"" + enabled + "\" Mnemonic=\"" + mnemonic + "\"/>";
}

// The "Enable" cells of rows 1 to 11, as one string.
std::string Enables(const Enabled_Functions& f)
{
    std::string s;
    for (int r = 1; r <= Function_Rows; ++r)
        s += f.row(r).enabled.toStdString();
    return s;
}

TEST_F(Enable_Functions_Document, MissingFileGivesEveryFunctionOn)
{
    // Nothing is written first, so an absent file counts as no problem and yields the defaults.
    const Enable_Functions_Load load = Read_Enable_Functions(path);
    EXPECT_FALSE(load.problem);
    EXPECT_EQ(Enables(load.functions), "YYYYYYYYYYY");
    for (int r = 1; r <= Function_Rows; ++r)
        EXPECT_EQ(load.functions.row(r).mnemonic, QString());
}

TEST_F(Enable_Functions_Document, DefaultsWriteElevenRowsOn)
{
    ASSERT_TRUE(Write_Enable_Functions(Enabled_Functions {}, path));
    QByteArray expected = "<EnabledFunctions>";
    for (const char* code : { "1", "2", "3", "4", "5", "6", "7", "15", "16", "17", "23" })
        expected += QByteArray("<row FunNum=\"") + code + "\" Enabled=\"Y\" Mnemonic=\"\"/>";
    expected += "</EnabledFunctions><!--SW_VERSION = 2.505-->";
    EXPECT_EQ(Read_Bytes(path).toStdString(), expected.toStdString());
}

TEST_F(Enable_Functions_Document, FileWithOneRowChangesOnlyThatFunction)
{
    const Enable_Functions_Load load = Read(Row("16", "N", "pumps"));
    EXPECT_FALSE(load.problem);
    // Code 16 is the ninth code in the table, so only position 9 turns N.
    EXPECT_EQ(Enables(load.functions), "YYYYYYYYNYY");
    EXPECT_EQ(load.functions.row(9).mnemonic, QStringLiteral("pumps"));
}

TEST_F(Enable_Functions_Document, OnlyExactlyYCountsAsOn)
{
    const struct {
        const char* text;
        const char* cell;
    } cases[] = { { "Y", "Y" }, { "N", "N" }, { "y", "N" }, { "yes", "N" }, { "YES", "N" }, { " Y", "N" },
        { "Y ", "N" }, { "", "N" } };
    for (const auto& c : cases) {
        const Enable_Functions_Load load = Read(Row("3", c.text));
        EXPECT_EQ(load.functions.row(3).enabled, QString::fromLatin1(c.cell)) << '"' << c.text << '"';
    }
}

TEST_F(Enable_Functions_Document, CodesOutsideTheTableChangeNothing)
{
    // 8 is not a table code, and "16 " fails on its trailing blank even though 16 is valid.
    for (const char* code : { "8", "0", "24", "-1", "abc", "16 ", "" }) {
        const Enable_Functions_Load load = Read(Row(code, "N", "x"));
        EXPECT_FALSE(load.problem) << code;
        EXPECT_EQ(load.functions, Enabled_Functions {}) << "FunNum \"" << code << '"';
    }
}

TEST_F(Enable_Functions_Document, FunNumFollowsTheIntegerRule)
{
    // A leading blank and a 0x prefix are accepted, so " 0x17" is 23 (row 11). "$F" reads as hex
    // 15 (row 8).
    EXPECT_EQ(Enables(Read(Row(" 0x17", "N")).functions), "YYYYYYYYYYN");
    EXPECT_EQ(Enables(Read(Row("$F", "N")).functions), "YYYYYYYNYYY");
}

TEST_F(Enable_Functions_Document, LaterElementOfACodeWins)
{
    const Enable_Functions_Load load = Read(Row("5", "N", "first") + Row("5", "Y", "second"));
    // The second element overwrites both cells of row 5.
    EXPECT_EQ(load.functions.row(5), (Function_Row_Texts { "Y", "second" }));
}

TEST_F(Enable_Functions_Document, WritesTheFixedOrderWhateverTheFileOrder)
{
    const Enable_Functions_Load load
        = Read(Row("23", "yes", "last") + Row("1", "Y", " first ") + Row("8", "N"));
    ASSERT_TRUE(Write_Enable_Functions(load.functions, path));
    QByteArray expected = "<EnabledFunctions><row FunNum=\"1\" Enabled=\"Y\" Mnemonic=\" first \"/>";
    for (const char* code : { "2", "3", "4", "5", "6", "7", "15", "16", "17" })
        expected += QByteArray("<row FunNum=\"") + code + "\" Enabled=\"Y\" Mnemonic=\"\"/>";
    expected
        += "<row FunNum=\"23\" Enabled=\"N\" Mnemonic=\"last\"/></EnabledFunctions><!--SW_VERSION = 2.505-->";
    EXPECT_EQ(Read_Bytes(path).toStdString(), expected.toStdString());
}

TEST_F(Enable_Functions_Document, EnableCellOtherThanYIsWrittenN)
{
    Enabled_Functions functions;
    functions.row(2).enabled = QStringLiteral("y");
    // An empty cell is not Y, so it is written N.
    functions.row(4).enabled = QString();
    ASSERT_TRUE(Write_Enable_Functions(functions, path));
    EXPECT_EQ(Enables(Read_Enable_Functions(path).functions), "YNYNYYYYYYY");
}

TEST_F(Enable_Functions_Document, MissingAttributeStopsAfterTheRowsBeforeIt)
{
    for (const char* attribute : { "FunNum", "Enabled", "Mnemonic" }) {
        QByteArray broken = Row("2", "N", "m");
        // For Enabled, at points to the blank before Enabled, and the removal runs through the
        // closing quote of "N". This drops ` Enabled="N"` and leaves the other attributes intact.
        const int at = broken.indexOf(QByteArray(" ") + attribute + "=");
        broken.remove(at, broken.indexOf('"', broken.indexOf('"', at) + 1) - at + 1);
        // Rows are counted from 1 in file order. Row 1's N is kept, and reading stops at row 2, so
        // row 3 stays Y.
        const Enable_Functions_Load load = Read(Row("1", "N") + broken + Row("3", "N"));
        ASSERT_TRUE(load.problem) << attribute;
        EXPECT_EQ(load.problem->row, 2);
        EXPECT_EQ(load.problem->attribute, QString::fromLatin1(attribute));
        EXPECT_TRUE(load.problem->text(English_Texts()).contains(QStringLiteral("Row 2 ")));
        EXPECT_EQ(Enables(load.functions), "NYYYYYYYYYY") << attribute;
    }
}

TEST_F(Enable_Functions_Document, RootHoldingOnlyBlanksHasNoRows)
{
    for (const char* blanks : { " ", "\n", "\r\n  \t" }) {
        const Enable_Functions_Load load = Read(blanks);
        // value_or only supplies a printable reason for the failure message.
        EXPECT_FALSE(load.problem) << load.problem.value_or(Load_Problem {}).reason.toStdString();
        EXPECT_EQ(load.functions, Enabled_Functions {});
    }
}

TEST_F(Enable_Functions_Document, FileThatIsNotWellFormedKeepsTheDefaults)
{
    // The file ends inside an unfinished tag. Unlike a missing attribute, this keeps not even row
    // 1, and the problem reports row 0.
    Write_Bytes(path, "<EnabledFunctions>" + Row("1", "N") + "<row");
    const Enable_Functions_Load load = Read_Enable_Functions(path);
    ASSERT_TRUE(load.problem);
    EXPECT_EQ(load.problem->row, 0);
    EXPECT_FALSE(load.problem->reason.isEmpty());
    EXPECT_EQ(load.functions, Enabled_Functions {});
}

} // namespace
