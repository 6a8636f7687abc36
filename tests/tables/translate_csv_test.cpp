/*
 * Tests the CSV export and import of the translate table and the separator detector the import
 * uses. Write_Translate_Csv writes a byte order mark, the headings and the used rows;
 * Read_Translate_Csv returns a Csv_Import with the table and what it found: separator, header, row
 * count, rows left out and a problem code. A round trip checks that export and import agree, and
 * the other cases give bytes as spreadsheet programs save them, with other separators, quoting,
 * headings in other languages, overlong files and bad input.
 */
#include "lang/qstring_print.h"
#include "tables/translate_csv.h"

#include <gtest/gtest.h>

#include <ostream>

using namespace Tables;

namespace {

const QStringList Headings { "Data Type", "Slave ID TCP", "Address TCP", "Slave ID", "Address", "NPoint",
    "Mnemonic" };

// Only the data type, Slave ID TCP and mnemonic vary; the four middle cells are always 10, 2, 20
// and 5.
Translate_Row Row(const char* data_type, const char* slave_id_tcp, const char* mnemonic = "m")
{
    return { data_type, slave_id_tcp, "10", "2", "20", "5", QString::fromUtf8(mnemonic) };
}

TEST(CsvExport, WritesTheUsedPartAsOkStoresIt)
{
    Translate_Table table;
    // Row 4 lies after the empty row 3, so it is not written. The expected bytes show that a data
    // type text is written in its drop-down form while code 4 stays 4, that a leading blank, a
    // comma, quotes or a line break make a field quoted with inner quotes doubled, and that rows
    // end with CR LF.
    table.set_row(1, Row(" coil STATUS", " 12", "pump, \"north\""));
    table.set_row(2, Row("4", "0x10", "two\nlines"));
    table.set_row(4, Row("Holding Register", "9", "after the gap"));
    EXPECT_EQ(Write_Translate_Csv(table, Headings),
        QByteArray("\xEF\xBB\xBF"
                   "Data Type,Slave ID TCP,Address TCP,Slave ID,Address,NPoint,Mnemonic\r\n"
                   "Coil Status,\" 12\",10,2,20,5,\"pump, \"\"north\"\"\"\r\n"
                   "4,0x10,10,2,20,5,\"two\nlines\"\r\n"));
}

TEST(CsvExport, ImportGivesBackTheUsedPart)
{
    Translate_Table table;
    const QStringList items = Data_Type_Items();
    // items[r % 4] cycles through the four drop-down texts, and the other cells carry blanks, an
    // empty text, quotes and every separator candidate, so a loss anywhere in the round trip
    // shows.
    for (int r = 1; r <= 50; ++r)
        table.set_row(r,
            { items[r % 4], QString::number(r), QStringLiteral(" 1"), QStringLiteral("3 "), QString(),
                QStringLiteral("\"%1\"").arg(r), QStringLiteral("a;b,c\td\r\ne \u00b0 %1").arg(r) });
    const Csv_Import back = Read_Translate_Csv(Write_Translate_Csv(table, Headings));
    ASSERT_EQ(back.problem, Csv_Import::Problem::None);
    EXPECT_TRUE(back.header);
    EXPECT_EQ(back.rows, 50);
    EXPECT_EQ(back.rows_left_out, 0);
    // All 2000 rows are compared, so the import must also leave rows 51 on empty.
    for (int r = 1; r <= Translate_Rows; ++r)
        ASSERT_EQ(back.table.row(r), table.row(r)) << "row " << r;
}

TEST(CsvImport, ReadsWhatASpreadsheetProgramSaves)
{
    // Semicolons, quoted fields with separators, quotes and a line break,
    // a byte order mark, lower-case and numbered data types, short rows.
    const QByteArray file = "\xEF\xBB\xBF"
                            "Tipo di dato;Slave ID TCP;Indirizzo TCP;Slave ID;Indirizzo;NPoint;Nome\r\n"
                            "holding register;1;0;1;100;10;\"Pompa; \"\"nord\"\"\"\r\n"
                            "1;2;\"1,5\";3;4;5;\"riga\r\ndue\"\r\n"
                            "Input Register;3;7\r\n"
                            ";;;;;;\r\n"
                            "\r\n";
    // The semicolon wins the separator count, and the Italian headings are still taken as a
    // header.
    const Csv_Import csv = Read_Translate_Csv(file);
    ASSERT_EQ(csv.problem, Csv_Import::Problem::None);
    EXPECT_EQ(csv.separator, ';');
    EXPECT_TRUE(csv.header);
    // The line of empty fields and the blank line at the end are not counted as rows.
    EXPECT_EQ(csv.rows, 3);
    EXPECT_EQ(csv.table.row(1),
        (Translate_Row { "Holding Register", "1", "0", "1", "100", "10", "Pompa; \"nord\"" }));
    // Code 1 becomes Coil Status, and the quoted CR LF is kept inside the mnemonic.
    EXPECT_EQ(csv.table.row(2), (Translate_Row { "Coil Status", "2", "1,5", "3", "4", "5", "riga\r\ndue" }));
    // A short line leaves its missing cells empty.
    EXPECT_EQ(csv.table.row(3), (Translate_Row { "Input Register", "3", "7", "", "", "", "" }));
    EXPECT_EQ(csv.table.row(4), Translate_Row {});
}

struct Separator_Case {
    const char* name;
    QByteArray bytes;
    char separator;
};

void PrintTo(const Separator_Case& c, std::ostream* out)
{
    *out << c.name;
}

class Separator : public testing::TestWithParam<Separator_Case> { };

TEST_P(Separator, IsTheMostFrequentOutsideQuotesOnTheFirstLine)
{
    EXPECT_EQ(Csv::Detect_Separator(GetParam().bytes), GetParam().separator);
}

// Only the first line counts, separators inside quotes are skipped even after doubled quotes, and
// a line with no separator gives a comma.
INSTANTIATE_TEST_SUITE_P(Cases, Separator,
    testing::Values(Separator_Case { "Comma", "a,b,c\n", ',' },
        Separator_Case { "Semicolon", "a;b,c;d\n", ';' }, Separator_Case { "Tab", "a\tb\tc,d\n", '\t' },
        Separator_Case { "QuotedOnesDoNotCount", "\"a,b,c\";d;e\n", ';' },
        Separator_Case { "DoubledQuotesStayInside", "\"a\"\",\"\",\";b;c\n", ';' },
        Separator_Case { "OnlyTheFirstLine", "a;b\nc,d,e,f\n", ';' },
        Separator_Case { "NoneIsComma", "abc\n", ',' }),
    [](const auto& info) { return std::string(info.param.name); });

struct Header_Case {
    const char* name;
    QByteArray first_line;
    bool header;
};

void PrintTo(const Header_Case& c, std::ostream* out)
{
    *out << c.name;
}

class Header : public testing::TestWithParam<Header_Case> { };

TEST_P(Header, IsSkippedWhenItNamesTheColumns)
{
    const Header_Case& c = GetParam();
    // The data row lands at row 1 when the first line is a header and at row 2 when it is data.
    const Csv_Import csv = Read_Translate_Csv(c.first_line + "\r\nCoil Status,1,2,3,4,5,m\r\n");
    ASSERT_EQ(csv.problem, Csv_Import::Problem::None);
    EXPECT_EQ(csv.header, c.header);
    EXPECT_EQ(csv.rows, c.header ? 1 : 2);
    EXPECT_EQ(csv.table.cell(csv.rows, Col_Mnemonic), QStringLiteral("m"));
}

// Lines of headings, in English or in another language, are skipped; a line starting with a data
// type, a code, another text or empty fields is kept as data.
INSTANTIATE_TEST_SUITE_P(Cases, Header,
    testing::Values(Header_Case { "Headings",
                        "Data Type,Slave ID TCP,Address TCP,Slave ID,Address,NPoint,Mnemonic", true },
        Header_Case {
            "OtherLanguage", "Datentyp,Slave-ID TCP,Adresse TCP,Slave-ID,Adresse,Punkte,Name", true },
        Header_Case { "DataRow", "Holding Register,1,0,1,0,1,x", false },
        Header_Case { "DataRowWithACode", "3,Slave,0,1,0,1,x", false },
        Header_Case { "DataRowWithABadDataType", "Holding,12,0,1,0,1,x", false },
        Header_Case { "EmptyRow", ",,,,,,", false }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CsvImport, TakesTheFirst2000RowsAndCountsTheRest)
{
    // A header and 2037 data rows, then a line of empty fields and a blank line.
    QByteArray file = "Data Type,Slave ID TCP\n";
    for (int r = 1; r <= Translate_Rows + 37; ++r)
        file += "Coil Status," + QByteArray::number(r) + "\n";
    file += ",\n\n";
    const Csv_Import csv = Read_Translate_Csv(file);
    ASSERT_EQ(csv.problem, Csv_Import::Problem::None);
    // The first 2000 data rows are kept and the other 37 counted; the empty lines at the end are
    // not counted as left out.
    EXPECT_EQ(csv.rows, Translate_Rows);
    EXPECT_EQ(csv.rows_left_out, 37);
    EXPECT_EQ(csv.table.cell(Translate_Rows, Col_Slave_Id_Tcp), QStringLiteral("2000"));
}

TEST(CsvImport, KeepsBlanksAndEmptyRowsInside)
{
    // Blanks and tabs inside fields are kept, an empty line between data rows stays as an empty
    // row 2, and code 4 becomes Input Register.
    const Csv_Import csv = Read_Translate_Csv("Coil Status, 12 ,\t3\n\n4,5\n");
    ASSERT_EQ(csv.problem, Csv_Import::Problem::None);
    EXPECT_EQ(csv.rows, 3);
    EXPECT_EQ(csv.table.cell(1, Col_Slave_Id_Tcp), QStringLiteral(" 12 "));
    EXPECT_EQ(csv.table.cell(1, Col_Address_Tcp), QStringLiteral("\t3"));
    EXPECT_EQ(csv.table.row(2), Translate_Row {});
    EXPECT_EQ(csv.table.cell(3, Col_Data_Type), QStringLiteral("Input Register"));
}

struct Problem_Case {
    const char* name;
    QByteArray bytes;
    Csv_Import::Problem problem;
};

void PrintTo(const Problem_Case& c, std::ostream* out)
{
    *out << c.name;
}

class Problem : public testing::TestWithParam<Problem_Case> { };

TEST_P(Problem, LeavesTheTableAlone)
{
    // Each case reports its problem together with a row count of 0.
    const Csv_Import csv = Read_Translate_Csv(GetParam().bytes);
    EXPECT_EQ(csv.problem, GetParam().problem);
    EXPECT_EQ(csv.rows, 0);
}

// The Latin1 case's byte is not valid UTF-8, so the file is refused; empty input, a lone byte
// order mark, a header alone and lines of blanks or separators give No_Rows.
INSTANTIATE_TEST_SUITE_P(Cases, Problem,
    testing::Values(Problem_Case { "Latin1",
                        "Coil Status,1,2,3,4,5,Pumpe S\xFC"
                        "d\n",
                        Csv_Import::Problem::Not_Utf8 },
        Problem_Case { "Empty", "", Csv_Import::Problem::No_Rows },
        Problem_Case { "BomOnly", "\xEF\xBB\xBF", Csv_Import::Problem::No_Rows },
        Problem_Case { "HeaderOnly", "Data Type,Slave ID TCP,Address TCP\r\n", Csv_Import::Problem::No_Rows },
        Problem_Case { "BlankLinesOnly", "\r\n,,,\r\n \r\n", Csv_Import::Problem::No_Rows }),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
