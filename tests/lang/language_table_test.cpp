/*
 * Checks the built-in English text table and the rules by which language-file lines change it. The
 * default-text tests pin the table's size, the exact text at chosen indices and which indices hold
 * a single blank. Each Line_Case feeds lines through Lang::Apply_Lines and requires that only the
 * named entry changes, or that none changes when the index is -1. Further tests cover line
 * endings, an empty table and the length limit on one text.
 */
#include "lang/language_table.h"

#include "qstring_print.h"

#include <QString>

#include <gtest/gtest.h>

#include <ostream>

namespace {

// Turns the case tables' UTF-8 literals into QString, for default texts and line inputs alike,
// since both contain non-ASCII characters.
QString u8(const char* text)
{
    return QString::fromUtf8(text);
}

// Returns a fresh copy of the defaults on each call, so no test's changes reach another.
Text_Table English()
{
    Text_Table table;
    Lang::Load_Default_Texts(table);
    return table;
}

// ---- Built-in English texts -------------------------------------------------

TEST(Default_Texts, Fill_Exactly_The_Table)
{
    const Text_Table table = English();
    EXPECT_EQ(table.size(), Lang::Table_Size);
    // Original_Size is fixed at 600, the range the free-place test walks, while Table_Size is only
    // compared with the loaded size.
    EXPECT_EQ(Lang::Original_Size, 600);
    // Reloading does not append a second copy.
    Text_Table twice = English();
    // Loads again into a table that already holds the defaults.
    Lang::Load_Default_Texts(twice);
    EXPECT_EQ(twice.size(), Lang::Table_Size);
}

struct Default_Row {
    int index;
    const char* text;
};

// Texts whose blanks, signs or spelling are easy to lose when retyped.
constexpr Default_Row Default_Rows[] = {
    { 0, "Begin" },
    { 9, "None Configuration Opened " },
    { 11, "Opened Configuration of the Converter : " },
    { 35, "List of Avaliable Configurations" },
    { 42, "Selected Language : " },
    { 43, "Page " },
    { 44, " / " },
    { 55, " to " },
    { 56, "?" },
    { 57, "Update Firmware from Etherner (UDP)" },
    { 140, "Error  Modbus TCP Slave!! PORT must be between 0 and 65535" },
    { 142, "Error  Modbus Master!! TimeOut must be between 0 and 60000 ms" },
    { 161, "Error Modbus Slave!! ID Device must be between 1 and 247 ms" },
    { 168, "N°" },
    { 191, "N°" },
    { 212, "N°" },
    { 220, " already used in row " },
    { 244, " Modbus TCP Slave (Wi-Fi) " },
    { 319, "Modbus TCP Slave <--> Modbus ASCII Master" },
    { 326, "Error  Modbus Master!! Time Between Byte must be between 0 and 100 ms" },
    { 327, " " },
    { 499, " " },
    { 500, "Enabled Functions" },
    { 517, "Function 23 / Read Write Multiple Registers" },
    { 518, " " },
    { 599, " " },
};

// Each row runs under its index as trace, so a failure names the entry.
TEST(Default_Texts, Keep_Exact_Text)
{
    const Text_Table table = English();
    for (const Default_Row& row : Default_Rows) {
        SCOPED_TRACE(row.index);
        EXPECT_EQ(table[row.index], u8(row.text));
    }
}

TEST(Default_Texts, Free_Places_Hold_One_Blank)
{
    const Text_Table table = English();
    for (int i = 0; i < Lang::Original_Size; ++i) {
        // Indices 327 to 499 and from 518 up are free. The rows above show the edges: 326 and 500
        // hold real texts, while 327, 499, 518 and 599 hold " ".
        const bool free_place = (i >= 327 && i <= 499) || i >= 518;
        // Checked both ways: a free place must be " ", and every other entry must differ from it.
        EXPECT_EQ(table[i] == u" ", free_place) << "index " << i;
    }
}

TEST(Default_Texts, Index_Outside_The_Table_Is_Empty)
{
    const Text_Table table = English();
    // The index operator gives an empty string for -1 and for Table_Size, one past the last entry.
    EXPECT_EQ(table[-1], QString());
    EXPECT_EQ(table[Lang::Table_Size], QString());
    EXPECT_STREQ(Lang::Default_Text(Lang::Table_Size), "");
}

// ---- Lines of a language file -----------------------------------------------

struct Line_Case {
    const char* name;
    // One or more lines in UTF-8, separated by line breaks.
    const char* lines;
    int index; // the entry the lines change; -1: nothing may change
    // nullptr whenever index is -1, where it is never read.
    const char* text; // its new text
};

// Shows the label and the input between guillemets, so blanks at either end of the line are
// visible in failure output.
void PrintTo(const Line_Case& c, std::ostream* os)
{
    *os << c.name << ": «" << c.lines << "»";
}

// Indices may be decimal with leading zeros or a plus sign, or hexadecimal after "$" or "0x".
// Anything outside 0 to 599, beyond 32 bits or followed by other text is refused, and "STR" must
// be in capitals at the start of the trimmed line. A text that is empty or only blank leaves the
// entry alone, while a lone pilcrow or remark empties it. An opening pilcrow keeps leading blanks,
// a closing one ends the text, and "/#/" starts a remark that is cut off.
const Line_Case Line_Cases[] = {
    { "usual form", "STR0012 = Informazioni", 12, "Informazioni" },
    { "blanks around the line", "   STR12 = Informazioni   ", 12, "Informazioni" },
    { "control characters around the line", "\t\x01STR12 = Informazioni\t", 12, "Informazioni" },
    { "text keeps inner blanks", "STR12 = Dati  del  file", 12, "Dati  del  file" },
    { "two blanks before equals", "STR12  = x", 12, "x" },
    { "no blank before equals drops a digit", "STR12=Informazioni", 1, "Informazioni" },
    { "one digit without blank is no index", "STR1=Informazioni", -1, nullptr },
    { "no index at all", "STR = x", -1, nullptr },
    { "equals right after STR", "STR=x", -1, nullptr },
    { "blank between STR and index", "STR 12 = x", 12, "x" },
    { "leading zeros", "STR00599 = x", 599, "x" },
    { "plus sign", "STR+12 = x", 12, "x" },
    { "hexadecimal with dollar", "STR$1F = x", 31, "x" },
    { "hexadecimal with 0x", "STR0x1F = x", 31, "x" },
    { "first index", "STR0 = x", 0, "x" },
    { "last index", "STR599 = x", 599, "x" },
    { "index past the table", "STR800 = x", -1, nullptr },
    { "negative index", "STR-1 = x", -1, nullptr },
    { "index beyond 32 bits", "STR4294967308 = x", -1, nullptr },
    { "index not a number", "STR1.5 = x", -1, nullptr },
    { "index with text after it", "STR12 a = x", -1, nullptr },
    { "lower case", "str12 = x", -1, nullptr },
    { "mixed case", "Str12 = x", -1, nullptr },
    { "prefix before STR", "XSTR12 = x", -1, nullptr },
    { "no equals sign", "STR12 x", -1, nullptr },
    { "heading line", "[Italiano]", -1, nullptr },
    { "empty text keeps the entry", "STR7 =", -1, nullptr },
    { "blank text keeps the entry", "STR7 =    \t", -1, nullptr },
    { "pilcrow alone empties the entry", "STR7 = ¶", 7, "" },
    { "remark alone empties the entry", "STR7 = /#/ note", 7, "" },
    { "equals inside the text", "STR7 = a = b", 7, "a = b" },
    { "remark is cut and trimmed", "STR9 = None Configuration Opened /#/ main window", 9,
        "None Configuration Opened" },
    { "pilcrows keep the blank before a remark", "STR9 = ¶None Configuration Opened ¶/#/ main window", 9,
        "None Configuration Opened " },
    { "pilcrows keep a trailing blank", "STR42 = ¶Selected Language : ¶", 42, "Selected Language : " },
    { "pilcrows keep blanks on both sides", "STR55 = ¶ to ¶", 55, " to " },
    { "opening pilcrow alone", "STR55 = ¶ to", 55, " to" },
    { "closing pilcrow alone cuts there", "STR55 = to¶ and more", 55, "to" },
    { "text after the closing pilcrow is dropped", "STR55 = ¶ a ¶ b ¶", 55, " a " },
    { "pilcrows around a remark", "STR55 = ¶ /#/ x ¶", 55, "" },
    { "later line wins", "STR12 = first\nSTR12 = second", 12, "second" },
    { "invalid later line does not undo", "STR12 = first\nSTR12 =", 12, "first" },
    { "non-ASCII text", "STR12 = Schließen °€", 12, "Schließen °€" },
};

class Language_Line : public testing::TestWithParam<Line_Case> { };

TEST_P(Language_Line, Changes_Only_Its_Entry)
{
    const Line_Case& c = GetParam();
    const Text_Table before = English();
    // A copy, so each entry can be compared with its value from before the lines.
    Text_Table table = before;
    Lang::Apply_Lines(table, u8(c.lines));

    // Applying lines must never change the table's size.
    ASSERT_EQ(table.size(), Lang::Table_Size);
    for (int i = 0; i < Lang::Table_Size; ++i) {
        // When index is -1 no i matches, so every entry must keep its default.
        if (i == c.index)
            EXPECT_EQ(table[i], u8(c.text)) << "index " << i;
        else
            EXPECT_EQ(table[i], before[i]) << "index " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Rules, Language_Line, testing::ValuesIn(Line_Cases));

TEST(Language_Lines, End_At_CR_LF_Or_The_Pair)
{
    Text_Table table = English();
    // Mixes CR LF, a lone CR, a lone LF, and then LF, CR and CR LF in a row. Each of the five
    // entries must get its own text, so no ending may join two lines or split one.
    Lang::Apply_Lines(table, QStringLiteral("STR1 = a\r\nSTR2 = b\rSTR3 = c\nSTR4 = d\n\r\r\nSTR5 = e"));
    EXPECT_EQ(table[1], u"a");
    EXPECT_EQ(table[2], u"b");
    EXPECT_EQ(table[3], u"c");
    EXPECT_EQ(table[4], u"d");
    EXPECT_EQ(table[5], u"e");
}

TEST(Language_Lines, Need_A_Filled_Table)
{
    // Indices are checked against the filled table, so an empty one takes nothing.
    Text_Table table;
    Lang::Apply_Lines(table, QStringLiteral("STR0 = x"));
    // The size stays zero: lines never grow the table.
    EXPECT_EQ(table.size(), 0);
}

TEST(Language_Lines, Keep_At_Most_The_Longest_Text)
{
    Text_Table table = English();
    // One character outside the basic plane, which takes two UTF-16 units.
    const QString emoji = QStringLiteral("\U0001F600");
    // With a limit of L, the x characters fill units 0 to L-2 and the emoji takes units L-1 and L.
    // Its second unit therefore lies just past the limit.
    const QString long_text
        = QString(Lang::Max_Text_Length - 1, QLatin1Char('x')) + emoji + QStringLiteral("yyy");
    Lang::Apply_Lines(table,
        QStringLiteral("STR1 = ") + QString(Lang::Max_Text_Length, QLatin1Char('a'))
            + QStringLiteral("\nSTR2 = ") + QString(Lang::Max_Text_Length + 1, QLatin1Char('b'))
            + QStringLiteral("\nSTR3 = ") + long_text);
    // A text of exactly Max_Text_Length units is kept whole, and one unit more is cut back to that
    // length.
    EXPECT_EQ(table[1], QString(Lang::Max_Text_Length, QLatin1Char('a')));
    EXPECT_EQ(table[2], QString(Lang::Max_Text_Length, QLatin1Char('b')));
    // The character outside the basic plane would be cut in half: it goes whole.
    EXPECT_EQ(table[3], QString(Lang::Max_Text_Length - 1, QLatin1Char('x')));
}

} // namespace
