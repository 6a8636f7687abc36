/*
 * Checks how Load_Language chooses and reads a file from the language folder of a Shared_State.
 * Each Load_Case creates files or folders, sets the chosen name and loads. It then checks the
 * resulting name and entry 12, while entry 13 must keep its English text. The cases show the
 * chosen file read over the English defaults and winning over English.lng, a fallback to "English"
 * when the chosen file is absent or a folder, and names matched without regard to case. Further
 * tests show that each load restarts from English and that unreadable, special or oversized files
 * leave English in place.
 */
#include "lang/language_table.h"
#include "lang/load_language.h"

#include "base/file_system.h"
#include "base/shared_state.h"

#include "qstring_print.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <ostream>
#include <vector>

namespace {

// One file, or folder, to create in the language folder before the load.
struct Language_File {
    const char* name;
    const char* content; // nullptr: a folder of that name
};

struct Load_Case {
    const char* name;
    // Name placed in Language_Name before the load; empty means none was chosen.
    const char* language;
    std::vector<Language_File> files;
    // The name that Load_Language must leave in Language_Name.
    const char* language_after;
    const char* text_12; // entry 12 after the load
};

void PrintTo(const Load_Case& c, std::ostream* os)
{
    *os << c.name;
}

// Entry 12 is "Information" in the built-in texts.
const Load_Case Load_Cases[] = {
    { "chosen file is read", "Italiano", { { "Italiano.lng", "STR12 = Informazioni" } }, "Italiano",
        "Informazioni" },
    { "chosen file wins over English.lng", "Italiano",
        { { "Italiano.lng", "STR12 = Informazioni" }, { "English.lng", "STR12 = Info" } }, "Italiano",
        "Informazioni" },
    { "missing file falls back to English", "Italiano", {}, "English", "Information" },
    { "empty name falls back to English", "", {}, "English", "Information" },
    { "English.lng adjusts the fallback", "Italiano", { { "English.lng", "STR12 = Info" } }, "English",
        "Info" },
    { "English.lng adjusts English", "English", { { "English.lng", "STR12 = Info" } }, "English", "Info" },
    { "empty name reads English.lng", "", { { "English.lng", "STR12 = Info" } }, "English", "Info" },
    { "file of another name is not read", "Italiano", { { "Deutsch.lng", "STR12 = Auskunft" } }, "English",
        "Information" },
    { "folder named like the file counts as missing", "Italiano", { { "Italiano.lng", nullptr } }, "English",
        "Information" },
    { "file without entries keeps English", "Italiano", { { "Italiano.lng", "Italiano\nstr12 = x" } },
        "Italiano", "Information" },
    // Names match without regard to case, as on the platform the files come from.
    { "extension in capitals", "deutsch", { { "deutsch.LNG", "STR12 = Auskunft" } }, "deutsch", "Auskunft" },
    { "name in another case", "Deutsch", { { "deutsch.lng", "STR12 = Auskunft" } }, "Deutsch", "Auskunft" },
    { "english.lng in small letters", "Italiano", { { "english.lng", "STR12 = Info" } }, "English", "Info" },
};

class Language_Folder : public testing::Test {
protected:
    QTemporaryDir dir;
    Shared_State state;

    // Each test gets a LANGUAGE subfolder inside its own temporary folder, set as the state's
    // language folder before any file is put there.
    void SetUp() override
    {
        state.Dir_Language = Fs::join(dir.path(), "LANGUAGE");
        ASSERT_TRUE(Fs::make_dir(state.Dir_Language));
    }

    // Writes the content, or makes a folder of that name when content is nullptr. A failing ASSERT
    // ends only this helper.
    void Put(const Language_File& file)
    {
        const QString path = Fs::join(state.Dir_Language, file.name);
        if (file.content)
            ASSERT_TRUE(Fs::write_file_atomic(path, file.content));
        else
            ASSERT_TRUE(Fs::make_dir(path));
    }
};

// Adds the parameter interface to the folder fixture, so TEST_P can use Put and state.
class Load_Language_Test : public Language_Folder, public testing::WithParamInterface<Load_Case> { };

TEST_P(Load_Language_Test, Picks_The_File)
{
    const Load_Case& c = GetParam();
    for (const Language_File& file : c.files)
        Put(file);
    state.Language_Name = QString::fromUtf8(c.language);

    // Language_Name is an in-out argument: after a fallback the cases expect it to read "English".
    Load_Language(state.Language_Table, state.Dir_Language, state.Language_Name);

    EXPECT_EQ(state.Language_Name, QString::fromUtf8(c.language_after));
    ASSERT_EQ(state.Language_Table.size(), Lang::Table_Size);
    EXPECT_EQ(state.Text(12), QString::fromUtf8(c.text_12));
    // No case's file names entry 13, so it must keep its English text every time.
    EXPECT_EQ(state.Text(13), u"Options");
}

INSTANTIATE_TEST_SUITE_P(Fallbacks, Load_Language_Test, testing::ValuesIn(Load_Cases));

using Load_Language_Again = Language_Folder;

TEST_F(Load_Language_Again, Starts_From_English)
{
    Put({ "Italiano.lng", "STR12 = Informazioni\nSTR13 = Opzioni" });
    Put({ "Deutsch.lng", "STR13 = Optionen" });
    state.Language_Name = QStringLiteral("Italiano");
    Load_Language(state.Language_Table, state.Dir_Language, state.Language_Name);
    ASSERT_EQ(state.Text(12), u"Informazioni");

    // The second load must not keep Italiano's entry 12, because the table is refilled with
    // English before Deutsch.lng is applied.
    state.Language_Name = QStringLiteral("Deutsch");
    Load_Language(state.Language_Table, state.Dir_Language, state.Language_Name);
    EXPECT_EQ(state.Language_Name, u"Deutsch");
    EXPECT_EQ(state.Language_Table.size(), Lang::Table_Size);
    EXPECT_EQ(state.Text(12), u"Information");
    EXPECT_EQ(state.Text(13), u"Optionen");
}

TEST_F(Load_Language_Again, Unreadable_File_Keeps_The_Name_And_English)
{
    Put({ "Italiano.lng", "STR12 = Informazioni" });
    const QString path = Fs::join(state.Dir_Language, "Italiano.lng");
    // Removes every permission so that opening fails. A user who bypasses permission checks can
    // still read the file, which the probe below detects.
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::Permissions()));
    QFile probe(path);
    if (probe.open(QIODevice::ReadOnly))
        GTEST_SKIP() << "this user reads files without read permission";

    state.Language_Name = QStringLiteral("Italiano");
    Load_Language(state.Language_Table, state.Dir_Language, state.Language_Name);
    // Unlike a missing file, an existing but unreadable one keeps its name, while the table stays
    // English.
    EXPECT_EQ(state.Language_Name, u"Italiano");
    EXPECT_EQ(state.Language_Table.size(), Lang::Table_Size);
    EXPECT_EQ(state.Text(12), u"Information");
}

// A language file that is a named pipe or far larger than any translation is
// not read (a pipe without a writer would block the start for ever); the
// table stays English and whole.
TEST_F(Load_Language_Again, Special_Or_Huge_File_Is_Not_Read)
{
    const QByteArray pipe = QFile::encodeName(Fs::join(state.Dir_Language, "Pipe.lng"));
    // A named pipe that nothing ever opens for writing.
    ASSERT_EQ(::mkfifo(pipe.constData(), 0600), 0);
    QByteArray huge = "STR12 = Informazioni\r\nSTR13 = ";
    // Adds Fs::Max_Read_Size bytes after the header, so the file exceeds the read limit. Its first
    // line would still set entry 12 if the file were read.
    huge += QByteArray(Fs::Max_Read_Size, 'x');
    ASSERT_TRUE(Fs::write_file_atomic(Fs::join(state.Dir_Language, "Huge.lng"), huge));
    // Both loads reuse one state; after each, the table must be full size with English entry 12.
    for (const char* name : { "Pipe", "Huge" }) {
        state.Language_Name = QString::fromLatin1(name);
        Load_Language(state.Language_Table, state.Dir_Language, state.Language_Name);
        EXPECT_EQ(state.Language_Table.size(), Lang::Table_Size);
        EXPECT_EQ(state.Text(12), u"Information") << name;
    }
}

} // namespace
