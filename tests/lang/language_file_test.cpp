/*
 * Checks how a language file's raw bytes become text, and then a text table. Each entry of
 * Decode_Cases is run through Lang::Decode_Language_File as its own test, and a second test
 * compares each high byte with Qt's Windows-1252 decoder. The Language_File fixture writes the
 * same content in several encodings into a temporary folder. It reads each one back over the
 * built-in English texts with Lang::Read_Language_File and requires identical tables. A path that
 * is a folder, or that does not exist, must leave those defaults untouched.
 */
#include "lang/language_table.h"

#include "base/file_system.h"

#include "qstring_print.h"

#include <QByteArray>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

namespace {

// ---- Decoding ---------------------------------------------------------------

struct Decode_Case {
    // Label that PrintTo shows in test output instead of the raw bytes.
    const char* name;
    // Raw file contents. Cases that hold zero bytes pass an explicit length so the QByteArray is
    // not cut at the first zero.
    QByteArray bytes;
    // Expected decoded text as UTF-16, compared after QString::fromUtf16.
    const char16_t* text;
};

// Lets gtest print a case by its label rather than dumping the struct's bytes.
void PrintTo(const Decode_Case& c, std::ostream* os)
{
    *os << c.name;
}

// The cases cover a byte-order mark of each kind, unmarked text that is valid UTF-8, and unmarked
// text that is not, which is read in the 8-bit code page. The last two cases require an empty
// string both for a mark with nothing after it and for empty input.
const Decode_Case Decode_Cases[] = {
    { "UTF-8 mark is dropped",
        QByteArray("\xEF\xBB\xBF"
                   "Gr\xC3\xBC\xC3\x9F"
                   "e"),
        u"Grüße" },
    { "UTF-16 LE mark",
        QByteArray("\xFF\xFE"
                   "G\0r\0\xFC\0\xAC\x20",
            10),
        u"Grü€" },
    { "UTF-16 BE mark",
        QByteArray("\xFE\xFF"
                   "\0G\0r\0\xFC\x20\xAC",
            10),
        u"Grü€" },
    { "UTF-16 LE beyond the basic plane",
        QByteArray("\xFF\xFE"
                   "\x3D\xD8\x00\xDE",
            6),
        u"\U0001F600" },
    { "plain ASCII", QByteArray("STR1 = a"), u"STR1 = a" },
    { "UTF-8 without mark",
        QByteArray("Gr\xC3\xBC\xC3\x9F"
                   "e \xE2\x82\xAC"),
        u"Grüße €" },
    { "8-bit code page: Latin-1 letters",
        QByteArray("Gr\xFC\xDF"
                   "e \xB0\xB6"),
        u"Grüße °¶" },
    { "8-bit code page: 0x80 to 0x9F", QByteArray("\x80\x8A\x91\x92\x99\x9F"), u"€Š‘’™Ÿ" },
    { "8-bit code page: undefined bytes pass through", QByteArray("\x81\x8D\x8F\x90\x9D\xE9"),
        u"\u0081\u008D\u008F\u0090\u009D\u00E9" },
    // A lone UTF-8 lead byte in otherwise valid text makes the whole file 8-bit.
    { "mixed falls back to the code page", QByteArray("\xC3\xBC \xFC"), u"Ã¼ ü" },
    { "UTF-8 mark alone", QByteArray("\xEF\xBB\xBF"), u"" },
    { "empty file", QByteArray(), u"" },
};

// Empty fixture; each Decode_Case becomes one instance of the test below.
class Language_Decoding : public testing::TestWithParam<Decode_Case> { };

TEST_P(Language_Decoding, Gives_The_Text)
{
    EXPECT_EQ(Lang::Decode_Language_File(GetParam().bytes), QString::fromUtf16(GetParam().text));
}

// One test per entry of Decode_Cases, named under the "Marks" prefix.
INSTANTIATE_TEST_SUITE_P(Marks, Language_Decoding, testing::ValuesIn(Decode_Cases));

TEST(Language_Decoding, Code_Page_Agrees_With_The_System_Converter)
{
    // The reference converter depends on which codecs this Qt build has, so its absence skips the
    // test instead of failing it.
    QStringDecoder system("windows-1252");
    if (!system.isValid())
        GTEST_SKIP() << "this Qt has no Windows-1252 converter to compare with";
    // "é" followed by one more byte is never valid UTF-8 nor a byte-order mark,
    // so every pair is read in the code page.
    for (int byte = 0x80; byte <= 0xFF; ++byte) {
        // Two bytes: the fixed first byte followed by the byte under test.
        const QByteArray bytes { "\xE9" + QByteArray(1, char(byte)) };
        // On failure the byte under test is reported in decimal.
        EXPECT_EQ(Lang::Decode_Language_File(bytes), system.decode(bytes)) << "byte " << byte;
    }
}

// ---- The same file in every encoding gives the same table -----------------

class Language_File : public testing::Test {
protected:
    // Each test gets its own temporary folder, which is removed when the fixture is destroyed.
    QTemporaryDir dir;

    // Writes bytes under name in the fixture's folder and returns the full path. A failed write is
    // recorded as a non-fatal failure, so the test goes on and the read that follows shows the
    // effect.
    QString Write(const QString& name, const QByteArray& bytes)
    {
        const QString path = Fs::join(dir.path(), name);
        EXPECT_TRUE(Fs::write_file_atomic(path, bytes));
        return path;
    }

    // Starts from the built-in English texts and lays the file over them, so entries the file does
    // not name keep their defaults. When ok is given, it receives whether the file was read.
    static Text_Table Read(const QString& path, bool* ok = nullptr)
    {
        Text_Table table;
        Lang::Load_Default_Texts(table);
        const bool read = Lang::Read_Language_File(table, path);
        if (ok)
            *ok = read;
        return table;
    }

    // A size mismatch returns from this helper only, not from the calling test; otherwise the
    // entries are compared index by index.
    static void Expect_Same(const Text_Table& a, const Text_Table& b)
    {
        ASSERT_EQ(a.size(), b.size());
        for (int i = 0; i < a.size(); ++i)
            EXPECT_EQ(a[i], b[i]) << "index " << i;
    }
};

TEST_F(Language_File, Encodings_Give_The_Same_Table)
{
    // The content uses CR LF endings, a "/#/" remark and pilcrows around "Seite ". The
    // expectations below show the remark cut off, the pilcrows removed and the blank they enclose
    // kept.
    const QString content = QStringLiteral("/#/ Deutsch\r\n"
                                           "STR0012 = Schließen\r\n"
                                           "STR0043 = ¶Seite ¶\r\n"
                                           "STR0168 = Nr. °\r\n"
                                           "STR0053 = Kein Update verfügbar – € /#/ Hinweis\r\n");
    QStringEncoder utf16le(QStringConverter::Utf16LE);
    QStringEncoder utf16be(QStringConverter::Utf16BE);
    QStringEncoder latin1(QStringConverter::Latin1);
    // Latin-1 cannot hold "–" and "€"; their Windows-1252 bytes are 0x96 and 0x80.
    QByteArray cp1252 = latin1.encode(QString(content).replace(u'–', u'-').replace(u'€', u'E'));
    // After the substitution above, only the STR0053 line contains " - E", so only those two
    // characters receive the code-page bytes.
    cp1252.replace(" - E", " \x96 \x80");

    // The marked UTF-8 file is the reference. Its entries are checked against known text first, so
    // the comparisons below cannot all agree on a wrong table.
    const Text_Table from_utf8 = Read(Write("utf8.lng", "\xEF\xBB\xBF" + content.toUtf8()));
    EXPECT_EQ(from_utf8[12], u"Schließen");
    EXPECT_EQ(from_utf8[43], u"Seite ");
    EXPECT_EQ(from_utf8[168], u"Nr. °");
    EXPECT_EQ(from_utf8[53], u"Kein Update verfügbar – €");

    // Without a mark, UTF-8 must be recognised from the content alone.
    Expect_Same(from_utf8, Read(Write("plain_utf8.lng", content.toUtf8())));
    Expect_Same(from_utf8, Read(Write("cp1252.lng", cp1252)));
    // The byte-order mark is put in front by hand, before the encoded text.
    Expect_Same(from_utf8, Read(Write("utf16le.lng", "\xFF\xFE" + QByteArray(utf16le.encode(content)))));
    Expect_Same(from_utf8, Read(Write("utf16be.lng", "\xFE\xFF" + QByteArray(utf16be.encode(content)))));
}

TEST_F(Language_File, That_Cannot_Be_Read_Leaves_The_Table)
{
    // A folder with a .lng name exists yet cannot be read as a file. Missing.lng is never created.
    Fs::make_dir(Fs::join(dir.path(), "Folder.lng"));
    const char* const paths[] = { "Folder.lng", "Missing.lng" };
    for (const char* name : paths) {
        SCOPED_TRACE(name);
        bool ok = true;
        // ok starts true, so the check below proves that Read wrote false.
        const Text_Table table = Read(Fs::join(dir.path(), name), &ok);
        EXPECT_FALSE(ok);
        Text_Table english;
        Lang::Load_Default_Texts(english);
        // A failed read must leave every entry exactly as the defaults loaded it.
        Expect_Same(table, english);
    }
}

} // namespace
