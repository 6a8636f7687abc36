/*
 * Checks how the launcher turns an updater's parameter line into arguments and how it decides to
 * run a file. Split_Arguments is checked against a table of parameter lines. Prepare is checked on
 * files written into a temporary folder with chosen contents and permissions. Its Plan kind says
 * the file runs directly, runs through the Wine path passed as the third argument, needs Wine,
 * cannot run, or is missing. One file's permissions change partway through, so the checks in that
 * test depend on their order.
 */
#include "base/program_launch.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Program_Launch;

namespace {

struct Split_Case {
    const char* parameter;
    QStringList arguments;
};

// Blanks separate arguments and runs of blanks count as one. Double quotes only group text and are
// dropped. Backslashes are kept as written.
TEST(Split_Arguments, FollowsTheUpdatersRule)
{
    const Split_Case cases[] = {
        { "", {} },
        { "   ", {} },
        { "a b", { "a", "b" } },
        { "  a   b  ", { "a", "b" } },
        // The serial updaters' port name arrives with its backslashes.
        { R"(\\.\COM3 FW NO PW PR)", { R"(\\.\COM3)", "FW", "NO", "PW", "PR" } },
        // Folders with blanks stay one argument each; the quotes go.
        { R"(\\.\COM12 NO FR NO PR "/home/ann/My Cfg/MASTER" "/home/ann/My Cfg/PROJECTS/Plant 1/bin/")",
            { R"(\\.\COM12)", "NO", "FR", "NO", "PR", "/home/ann/My Cfg/MASTER",
                "/home/ann/My Cfg/PROJECTS/Plant 1/bin/" } },
        { R"(192.168.2.205 2007 FW FR PW PR "/opt/q/MASTER" "/opt/q/PROJECTS/P/bin")",
            { "192.168.2.205", "2007", "FW", "FR", "PW", "PR", "/opt/q/MASTER", "/opt/q/PROJECTS/P/bin" } },
        // Quotes group inside a word, and an empty pair is an empty argument.
        { R"(a"b c"d)", { "ab cd" } },
        { R"("" x)", { "", "x" } },
        // An unclosed quote runs to the end.
        { R"(a "b c)", { "a", "b c" } },
        // A backslash before a quote does not escape it.
        { R"("C:\dir\" next)", { R"(C:\dir\)", "next" } },
    };
    for (const Split_Case& c : cases)
        EXPECT_EQ(Split_Arguments(QString::fromUtf8(c.parameter)), c.arguments) << c.parameter;
}

// The temporary folder belongs to each test's fixture, so every file written goes away with it.
class Prepare_Test : public ::testing::Test {
protected:
    QTemporaryDir dir;

    // Permissions are set after closing so the write itself is not blocked by them. The returned
    // path is what Prepare is given.
    QString write(const char* name, const QByteArray& bytes, QFile::Permissions permissions)
    {
        const QString path = dir.filePath(QString::fromLatin1(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        file.setPermissions(permissions);
        return path;
    }
};

constexpr QFile::Permissions Executable = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
constexpr QFile::Permissions Plain = QFile::ReadOwner | QFile::WriteOwner;

TEST_F(Prepare_Test, TellsHowEachFileRuns)
{
    const QString script = write("Ser_48731_Update.exe", "#!/bin/sh\nexit 0\n", Executable);
    // All three names end in ".exe", so only content and permissions can tell them apart. The
    // length 4 is needed because the bytes hold a zero that would end a plain C string.
    const QString windows = write("Ethernet_Update.exe", QByteArray("MZ\x90\0", 4), Plain);
    const QString text = write("TCP_48739_Update.exe", "not a program", Plain);

    // The script has the execute bit and runs as itself, with the parameter split into arguments
    // and the quoted "a b" kept as one.
    const Plan native = Prepare(script, QStringLiteral(R"(\\.\COM1 "a b")"), QString());
    EXPECT_EQ(native.kind, Kind::Native);
    EXPECT_EQ(native.program, script);
    EXPECT_EQ(native.arguments, (QStringList { R"(\\.\COM1)", "a b" }));

    // With a Wine path, Wine becomes the program and the file's path is placed before the split
    // parameter.
    const Plan through_wine = Prepare(windows, QStringLiteral("x"), QStringLiteral("/usr/bin/wine"));
    EXPECT_EQ(through_wine.kind, Kind::Windows);
    EXPECT_EQ(through_wine.program, QStringLiteral("/usr/bin/wine"));
    EXPECT_EQ(through_wine.arguments, (QStringList { windows, "x" }));

    // Without a Wine path the same file cannot run, so the kind is Needs_Wine.
    EXPECT_EQ(Prepare(windows, QString(), QString()).kind, Kind::Needs_Wine);
    // Wine programs are recognised by their header even with the execute bit.
    QFile::setPermissions(windows, Executable);
    EXPECT_EQ(Prepare(windows, QString(), QString()).kind, Kind::Needs_Wine);

    // Plain text without the execute bit is refused even when Wine is available, and the Plan
    // carries a reason.
    const Plan not_runnable = Prepare(text, QString(), QStringLiteral("/usr/bin/wine"));
    EXPECT_EQ(not_runnable.kind, Kind::Not_Runnable);
    EXPECT_FALSE(not_runnable.reason.isEmpty());

    const Plan missing = Prepare(dir.filePath("USB_48739_Update.exe"), QString(), QString());
    EXPECT_EQ(missing.kind, Kind::Missing);
    EXPECT_FALSE(missing.reason.isEmpty());

    // A folder that exists is Not_Runnable rather than Missing.
    EXPECT_EQ(Prepare(dir.path(), QString(), QString()).kind, Kind::Not_Runnable);
}

} // namespace
