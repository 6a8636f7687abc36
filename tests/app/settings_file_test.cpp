/*
 * Checks how Read_Settings, Write_Settings and Resolve_Project_Dir move a Shared_State to and from
 * the XML settings file beside the executable. Each test gets a fresh temporary folder as Dir_Exe,
 * so Settings_File_Path points into it, and the helpers plant raw bytes there or read them back.
 * On reading, a missing or malformed file gives the defaults, and so does each value that is
 * absent or not plain text. Writing gives one compact tree and leaves an unchanged file alone.
 * Resolving drops a stored project name that is not one plain folder under Dir_Projects.
 */
#include "app/settings_file.h"
#include "base/file_system.h"
#include "base/shared_state.h"
#include "base/startup.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

class SettingsFile : public ::testing::Test {
protected:
    // Removed with its contents when the fixture is destroyed, so no test sees another test's
    // settings file.
    QTemporaryDir dir;
    Shared_State state;

    // Settings_File_Path resolves inside the temporary folder only because Dir_Exe is set here
    // before each test, and every helper below relies on that.
    void SetUp() override { state.Dir_Exe = dir.path(); }

    void write(const QByteArray& content)
    {
        // Uses the same atomic writer as the program, so a test can plant hand-made or malformed
        // XML exactly as given.
        ASSERT_TRUE(Fs::write_file_atomic(Settings_File_Path(state), content));
    }

    QByteArray read_back()
    {
        QByteArray bytes;
        // A failed read still returns the empty array, so the comparison that follows fails with a
        // visible difference.
        EXPECT_TRUE(Fs::read_file(Settings_File_Path(state), bytes));
        return bytes;
    }

    void expect_defaults()
    {
        // These are the values Read_Settings leaves when the file supplies nothing: no project,
        // the fixed default address, English, and both options off.
        EXPECT_EQ(state.Project_Name, QString());
        EXPECT_EQ(state.Project_Dir, QString());
        EXPECT_EQ(state.Last_IP_Address, QStringLiteral("192.168.2.205"));
        EXPECT_EQ(state.Language_Name, QStringLiteral("English"));
        EXPECT_FALSE(state.Enable_Internet);
        EXPECT_FALSE(state.Enable_Update);
    }
};

TEST_F(SettingsFile, MissingFileGivesDefaults)
{
    // Values set beforehand must be overwritten, which shows that a missing file resets the state
    // instead of keeping what was there.
    state.Project_Name = QStringLiteral("left over");
    state.Enable_Internet = true;
    Read_Settings(state);
    expect_defaults();
}

TEST_F(SettingsFile, NotWellFormedFileGivesDefaults)
{
    // The document breaks off inside lastipadd, and even the complete lastproj before it must not
    // be taken: a malformed file yields nothing.
    write("<Conf_Settings><lastproj><projectname>Plant1</projectname></lastproj><lastipadd>");
    Read_Settings(state);
    expect_defaults();
}

TEST_F(SettingsFile, WritesTheWholeTreeWithoutDeclarationOrIndentation)
{
    state.Project_Name = QStringLiteral("Plant1");
    state.Last_IP_Address = QStringLiteral("10.0.0.7");
    state.Language_Name = QStringLiteral("Italiano");
    state.Enable_Internet = true;
    state.Enable_Update = false;
    ASSERT_TRUE(Write_Settings(state));
    // Compared byte for byte: no XML declaration, no whitespace between elements, and the booleans
    // written as 1 and 0.
    EXPECT_EQ(read_back(),
        QByteArray("<Conf_Settings><lastproj><projectname>Plant1</projectname></lastproj>"
                   "<lastipadd><ipaddress>10.0.0.7</ipaddress></lastipadd>"
                   "<lastlang><language>Italiano</language></lastlang>"
                   "<lastinternet><enable_internet>1</enable_internet>"
                   "<enable_update>0</enable_update></lastinternet></Conf_Settings>"));
}

// Closing the program saves the settings every time: when nothing changed the
// file is left as it is (the same file, not a rewritten copy), and a change
// still replaces it.
TEST_F(SettingsFile, UnchangedSettingsLeaveTheFileAlone)
{
    // The inode number identifies the file itself, and a replacement by a new file gets a new one,
    // so an equal number means the file was not rewritten.
    auto identity = [&] {
        struct stat info {};
        ::stat(QFile::encodeName(Settings_File_Path(state)).constData(), &info);
        return info.st_ino;
    };
    state.Language_Name = QStringLiteral("Deutsch");
    ASSERT_TRUE(Write_Settings(state));
    const auto first = identity();

    ASSERT_TRUE(Write_Settings(state));
    // The second write has identical state, so the inode must not change.
    EXPECT_EQ(identity(), first);

    state.Language_Name = QStringLiteral("Italiano");
    ASSERT_TRUE(Write_Settings(state));
    EXPECT_NE(identity(), first);
    EXPECT_TRUE(read_back().contains("<language>Italiano</language>"));
}

TEST_F(SettingsFile, TextsRoundTripExactly)
{
    // Leading and trailing spaces, markup characters and non-ASCII letters must all come back
    // unchanged, so the reader must not trim.
    state.Project_Name = QStringLiteral("  Impianto <Nord> & \"Süd\" ");
    state.Last_IP_Address = QStringLiteral(" 192.168.1.1 ");
    state.Language_Name = QStringLiteral("Français");
    state.Enable_Internet = true;
    state.Enable_Update = true;
    ASSERT_TRUE(Write_Settings(state));

    // A separate state proves that the values come from the file and not from the state that wrote
    // it.
    Shared_State read;
    read.Dir_Exe = state.Dir_Exe;
    Read_Settings(read);
    EXPECT_EQ(read.Project_Name, state.Project_Name);
    EXPECT_EQ(read.Last_IP_Address, state.Last_IP_Address);
    EXPECT_EQ(read.Language_Name, state.Language_Name);
    EXPECT_TRUE(read.Enable_Internet);
    EXPECT_TRUE(read.Enable_Update);
}

TEST_F(SettingsFile, EmptyElementsGiveEmptyTextsNotDefaults)
{
    // Empty elements, self-closing or not, give empty strings. Only a missing or unusable element
    // brings back a default.
    write("<Conf_Settings><lastproj><projectname/></lastproj><lastipadd><ipaddress></ipaddress></lastipadd>"
          "<lastlang><language/></lastlang></Conf_Settings>");
    Read_Settings(state);
    EXPECT_EQ(state.Last_IP_Address, QString());
    EXPECT_EQ(state.Language_Name, QString());
}

// One row: the lastinternet group to embed, and the two flags expected after reading it.
struct Flag_Case {
    const char* internet_group;
    bool internet;
    bool update;
};

class SettingsFlags : public SettingsFile, public ::testing::WithParamInterface<Flag_Case> { };

TEST_P(SettingsFlags, OnlyTheExactTextOneSwitchesAnOptionOn)
{
    // An empty group gives a bare root element, which must read as both options off.
    write(QByteArray("<Conf_Settings>") + GetParam().internet_group + "</Conf_Settings>");
    Read_Settings(state);
    EXPECT_EQ(state.Enable_Internet, GetParam().internet);
    EXPECT_EQ(state.Enable_Update, GetParam().update);
}

// The rows show that only an exact "1" switches an option on, while "true" and " 1" do not. Each
// flag is read independently, a missing enable_update is off, a child element instead of text is
// off, group names are case-sensitive, and no group at all is off.
INSTANTIATE_TEST_SUITE_P(Rows, SettingsFlags,
    ::testing::Values(Flag_Case { "<lastinternet><enable_internet>1</enable_internet><enable_update>1</"
                                  "enable_update></lastinternet>",
                          true, true },
        Flag_Case { "<lastinternet><enable_internet>true</enable_internet><enable_update> 1</enable_update>"
                    "</lastinternet>",
            false, false },
        Flag_Case { "<lastinternet><enable_internet>0</enable_internet><enable_update>1</enable_update></"
                    "lastinternet>",
            false, true },
        Flag_Case { "<lastinternet><enable_internet>1</enable_internet></lastinternet>", true, false },
        Flag_Case {
            "<lastinternet><enable_internet><b>1</b></enable_internet></lastinternet>", false, false },
        Flag_Case { "<LastInternet><enable_internet>1</enable_internet></LastInternet>", false, false },
        Flag_Case { "", false, false }));

TEST_F(SettingsFile, EachValueIsReadOnItsOwn)
{
    // The address holds an element instead of text, so only it falls back to its default. The
    // project name is still read even though it comes after it.
    write("<Conf_Settings><lastipadd><ipaddress><x/></ipaddress></lastipadd>"
          "<lastproj><projectname>Plant1</projectname></lastproj></Conf_Settings>");
    Read_Settings(state);
    EXPECT_EQ(state.Project_Name, QStringLiteral("Plant1"));
    EXPECT_EQ(state.Last_IP_Address, QStringLiteral("192.168.2.205"));
    EXPECT_EQ(state.Language_Name, QStringLiteral("English"));
}

TEST_F(SettingsFile, FailedWriteReportsTheReasonAndKeepsNoTornFile)
{
    // A folder in the file's place cannot be replaced by the file.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Quellator.xml")));
    // The returned Xml::Status carries ok and a reason that must name the file.
    const Xml::Status saved = Write_Settings(state);
    EXPECT_FALSE(saved.ok);
    EXPECT_TRUE(saved.reason.contains(QStringLiteral("Quellator.xml"))) << saved.reason.toStdString();
    // No file may be left in the folder, not even a temporary. The blocking folder itself is not
    // listed under QDir::Files.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList());
}

// A stored name that is not one folder inside "PROJECTS" leaves no
// configuration active, even where the folder it points at exists.
class SettingsStoredName : public SettingsFile, public ::testing::WithParamInterface<const char*> { };

TEST_P(SettingsStoredName, NameThatLeavesProjectsActivatesNothing)
{
    // PROJECTS/a/b really exists, so "a/b" would point at a real folder and must still be refused.
    ASSERT_TRUE(QDir().mkpath(dir.path() + QStringLiteral("/PROJECTS/a/b")));
    state.Dir_Projects = dir.path() + QStringLiteral("/PROJECTS");
    const QString name = QString::fromUtf8(GetParam());
    // Escaped so that each name reaches the reader exactly as written.
    write("<Conf_Settings><lastproj><projectname>" + name.toHtmlEscaped().toUtf8()
        + "</projectname></lastproj></Conf_Settings>");
    Read_Settings(state);
    Resolve_Project_Dir(state);
    // Both the name and the folder are cleared, not only the folder.
    EXPECT_EQ(state.Project_Name, QString());
    EXPECT_EQ(state.Project_Dir, QString());
}

// The names are parent and self references, a nested path, a backslash separator, an absolute
// path, a climb out and back into PROJECTS, and a trailing slash.
INSTANTIATE_TEST_SUITE_P(Names, SettingsStoredName,
    ::testing::Values("..", ".", "../..", "a/b", "a\\b", "/tmp", "../PROJECTS/a", "a/"));

TEST_F(SettingsFile, PlainStoredNameWithDotsStaysActive)
{
    // Dots inside a name are not a path step: "..x. y" is an ordinary folder name and must be kept
    // whole, spaces included.
    ASSERT_TRUE(QDir().mkpath(dir.path() + QStringLiteral("/PROJECTS/..x. y")));
    state.Dir_Projects = dir.path() + QStringLiteral("/PROJECTS");
    write("<Conf_Settings><lastproj><projectname>..x. y</projectname></lastproj></Conf_Settings>");
    Read_Settings(state);
    Resolve_Project_Dir(state);
    EXPECT_EQ(state.Project_Name, QStringLiteral("..x. y"));
    EXPECT_EQ(state.Project_Dir, dir.path() + QStringLiteral("/PROJECTS/..x. y"));
}

} // namespace
