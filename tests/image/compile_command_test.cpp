// quellator-compile, run as the built program: exit status, what it prints on
// stderr, and which files it writes or leaves alone.

#include "image_documents.h"

#include "base/file_system.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Image_Test;

namespace {

// How the command line is built: the project folder alone, no argument, the folder twice, the path
// of a regular file, or a path that does not exist. Every choice but the first is paired with exit
// status 2 in the cases below.
enum class Args { Project_Folder, None, Two, A_File, Missing_Folder };
// What stands at project/bin before the run: nothing, a folder holding two short old images whose
// bytes a failed run must leave as they are, or a regular file that blocks writing the images.
enum class Bin { Missing, Old_Images, A_File };

struct Command_Case {
    std::string name = {};
    std::optional<std::string> par_gen = {};
    std::optional<std::string> var = {};
    Args args = Args::Project_Folder;
    Bin bin = Bin::Old_Images;
    int exit_code = 0;
    std::string on_stderr = {}; // part of what stderr shows; empty: nothing at all
    int bank_k_length = 0; // the images were written; 0: they were not
};

// gtest prints a failing parameter through PrintTo, so only the case name appears instead of a
// dump of the struct.
void PrintTo(const Command_Case& c, std::ostream* out)
{
    *out << c.name;
}

// One character past the 32 an SSID may hold, so text_too_long must end with exit status 1.
const std::string Long_Ssid = std::string(33, 's');

// Exit status 0 means the images were written, with or without a warning; 1 means a document or
// the output folder stopped the run; 2 means the command line was wrong. In
// bin_is_a_file_after_a_partial_bank_a, stderr may hold only one line, so the bank A warning must
// not be printed as a line of its own.
const Command_Case Command_Cases[] = {
    {.name = "empty_configuration_creates_bin", .bin = Bin::Missing, .bank_k_length = 18432},
    {.name = "replaces_old_images", .par_gen = Settings({{"Device_Select", "2"}}), .bank_k_length = 18048},
    {.name = "partial_bank_a_is_a_warning",
        .var = Var({Row("1", "1", "1", "1", "1", "1"), Row("1", "1", "2", "", "2", "1")}),
        .on_stderr = "warning: bank_A.bin is incomplete, the rest of it is zero: var.xml row 2: attribute "
                     "\"RTU_ADD_DEV\" is not an integer",
        .bank_k_length = 18432},
    {.name = "par_gen_cut_off",
        .par_gen = Settings().substr(0, 500),
        .exit_code = 1,
        .on_stderr = "ParGen.xml is not a readable XML document"},
    {.name = "text_too_long",
        .par_gen = Settings({{"Device_Select", "1"}, {"SSID", Long_Ssid}}),
        .exit_code = 1,
        .on_stderr = "element \"SSID\" holds 33 characters"},
    {.name = "bin_is_a_file", .bin = Bin::A_File, .exit_code = 1, .on_stderr = "/bin"},
    {.name = "bin_is_a_file_after_a_partial_bank_a",
        .var = Var({Row("1", "1", "1", "", "1", "1")}),
        .bin = Bin::A_File,
        .exit_code = 1,
        .on_stderr = "/bin"},
    {.name = "value_with_line_break",
        .par_gen = Settings({{"Device_Select", "1"}, {"BAUD", "7\r\n"}}),
        .exit_code = 1,
        .on_stderr = "element \"BAUD\" is not an integer: \"7\\n\""},
    {.name = "no_arguments",
        .args = Args::None,
        .exit_code = 2,
        .on_stderr = "Usage: quellator-compile CONFIG_DIR"},
    {.name = "two_arguments", .args = Args::Two, .exit_code = 2, .on_stderr = "Usage:"},
    {.name = "argument_is_a_file", .args = Args::A_File, .exit_code = 2, .on_stderr = "is not a folder"},
    {.name = "folder_missing", .args = Args::Missing_Folder, .exit_code = 2, .on_stderr = "is not a folder"},
};

class Compile_Command : public testing::TestWithParam<Command_Case> { };

TEST_P(Compile_Command, exits_and_writes_as_expected)
{
    const Command_Case& c = GetParam();
    QTemporaryDir project;
    ASSERT_TRUE(project.isValid());
    Write_Documents(project.path(), c.par_gen, c.var, std::nullopt);
    const QString bin = project.path() + "/bin";
    const QByteArray old_a("old bank A");
    const QByteArray old_k("old bank K");
    if (c.bin == Bin::Old_Images) {
        ASSERT_TRUE(Fs::make_path(bin));
        ASSERT_TRUE(Fs::write_file_atomic(bin + "/bank_A.bin", old_a));
        ASSERT_TRUE(Fs::write_file_atomic(bin + "/bank_k.bin", old_k));
    } else if (c.bin == Bin::A_File) {
        ASSERT_TRUE(Fs::write_file_atomic(bin, "not a folder"));
    }

    QStringList arguments;
    switch (c.args) {
    case Args::Project_Folder:
        arguments << project.path();
        break;
    case Args::None:
        break;
    case Args::Two:
        arguments << project.path() << project.path();
        break;
    case Args::A_File:
        arguments << project.path() + "/ParGen.xml";
        // ParGen.xml is written so that the argument names an existing regular file; the run must
        // still stop with "is not a folder".
        ASSERT_TRUE(Fs::write_file_atomic(arguments.first(), "<General_Parameter/>"));
        break;
    case Args::Missing_Folder:
        arguments << project.path() + "/missing";
        break;
    }

    QProcess command;
    // QUELLATOR_COMPILE_COMMAND is a macro holding the path of the built program.
    command.start(QStringLiteral(QUELLATOR_COMPILE_COMMAND), arguments);
    ASSERT_TRUE(command.waitForFinished(30000));
    // A crash by signal fails here, so the exit codes compared below come from a normal exit.
    ASSERT_EQ(command.exitStatus(), QProcess::NormalExit);
    const QString err = QString::fromLocal8Bit(command.readAllStandardError());

    EXPECT_EQ(command.exitCode(), c.exit_code) << err.toStdString();
    if (c.on_stderr.empty()) {
        EXPECT_TRUE(err.isEmpty()) << err.toStdString();
    } else {
        // Matched as a substring, because the messages also carry paths inside the temporary
        // folder.
        EXPECT_TRUE(err.contains(QString::fromStdString(c.on_stderr))) << err.toStdString();
    }
    if (c.exit_code == 1) { // the cause, on one line
        EXPECT_EQ(err.count('\n'), 1) << err.toStdString();
    }

    // On success bank A is 16000 bytes whatever the variant, while the length of bank K follows
    // the device variant.
    if (c.bank_k_length) {
        EXPECT_EQ(Read_File(bin + "/bank_A.bin").size(), 16000);
        EXPECT_EQ(Read_File(bin + "/bank_k.bin").size(), c.bank_k_length);
    } else if (c.bin == Bin::Old_Images) {
        EXPECT_EQ(Read_File(bin + "/bank_A.bin"), old_a);
        EXPECT_EQ(Read_File(bin + "/bank_k.bin"), old_k);
    }
    // Nothing but the images, and no leftovers of an atomic write.
    if (c.bin != Bin::A_File && Fs::dir_exists(bin)) {
        // Hidden is included so that a temporary dot file left by an atomic write would show up
        // here.
        EXPECT_EQ(QDir(bin).entryList(QDir::Files | QDir::Hidden), QStringList({"bank_A.bin", "bank_k.bin"}));
    }
    // The folder named bin does not itself contain ".bin", so any match is a stray entry beside
    // it.
    EXPECT_EQ(QDir(project.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
                  .filter(QStringLiteral(".bin")),
        QStringList()) << "a folder of the pair's replacement is left";
    // The program must not create the folder that was named as a Missing_Folder argument.
    EXPECT_FALSE(Fs::dir_exists(project.path() + "/missing"));
}

// The generator makes each case's name its test name, so names must stay unique and be made only
// of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, Compile_Command, testing::ValuesIn(Command_Cases),
    [](const testing::TestParamInfo<Command_Case>& info) { return info.param.name; });

} // namespace
