// quellator-compile facing inputs that are not documents: special files, files
// far beyond any real document, and a folder name that is not UTF-8. Each is
// refused with exit status 1 and a line naming the cause; bin/ is untouched.

#include "image_documents.h"

#include "base/file_system.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Image_Test;

namespace {

// exit_code stays -1 when the pipe cannot be made, because that path returns the default result
// with no stderr text.
struct Run_Result {
    int exit_code = -1;
    std::string err;
};

// Runs the command with the folder given as raw bytes; a run that does not end
// within 30 s is killed and reported as exit code -1.
Run_Result Run_Compile(const QByteArray& folder, rlim_t address_space = RLIM_INFINITY)
{
    int pipe_fds[2];
    if (::pipe(pipe_fds) != 0)
        return {};
    const pid_t pid = ::fork();
    // The child points its stderr at the pipe and hands folder to execl as raw bytes, so a name
    // that is not UTF-8 reaches the program unchanged. If execl returns, _exit(127) ends the child
    // without running the exit handlers of the test process.
    if (pid == 0) {
        // Both the soft and the hard address-space limit are set before exec, so the limit governs
        // the program from its first load; RLIM_INFINITY leaves it unlimited.
        const struct rlimit limit = { address_space, address_space };
        ::setrlimit(RLIMIT_AS, &limit);
        ::dup2(pipe_fds[1], 2);
        ::close(pipe_fds[0]);
        ::execl(QUELLATOR_COMPILE_COMMAND, QUELLATOR_COMPILE_COMMAND, folder.constData(), (char*)nullptr);
        ::_exit(127);
    }
    ::close(pipe_fds[1]);
    ::fcntl(pipe_fds[0], F_SETFL, O_NONBLOCK);
    // The read end is non-blocking, so each drain below stops at an empty pipe instead of waiting
    // for the child. Closing the write end in the parent lets read return 0 once the child has
    // exited.
    Run_Result result;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    int status = 0;
    // The pipe is drained on every pass, so a child that writes more than the pipe holds cannot
    // block before it exits; the loop polls every 10 ms.
    for (;;) {
        char buffer[4096];
        ssize_t n;
        while ((n = ::read(pipe_fds[0], buffer, sizeof buffer)) > 0)
            result.err.append(buffer, size_t(n));
        if (::waitpid(pid, &status, WNOHANG) == pid)
            break;
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            ::close(pipe_fds[0]);
            return { -1, result.err + " (killed after 30 s)" };
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // A last drain picks up whatever the child wrote between the previous read and its exit.
    char buffer[4096];
    ssize_t n;
    while ((n = ::read(pipe_fds[0], buffer, sizeof buffer)) > 0)
        result.err.append(buffer, size_t(n));
    ::close(pipe_fds[0]);
    // A child killed by a signal reports 128 plus the signal number, as shells do. An abort
    // therefore gives a code that the memory test's check for 0 or 1 rejects.
    result.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return result;
}

enum class Input { Named_Pipe, Too_Large, Folder, Largest_Accepted };

struct Input_Case {
    std::string name;
    const char* document;
    Input input;
    int exit_code;
    std::string on_stderr;
};

void PrintTo(const Input_Case& c, std::ostream* out)
{
    *out << c.name;
}

// The size rows expect 16777217 bytes in the message, and the Too_Large file is Fs::Max_Read_Size
// plus one, so these rows hold only while that limit is 16777216. The accepted row sits exactly at
// the limit.
const Input_Case Input_Cases[] = {
    { "var_is_a_named_pipe", "var.xml", Input::Named_Pipe, 1, "var.xml: not a regular file (a named pipe)" },
    { "par_gen_is_a_named_pipe", "ParGen.xml", Input::Named_Pipe, 1,
        "ParGen.xml: not a regular file (a named pipe)" },
    { "functions_is_a_named_pipe", "EnableFunctions.xml", Input::Named_Pipe, 1,
        "not a regular file (a named pipe)" },
    { "var_too_large", "var.xml", Input::Too_Large, 1, "var.xml: the file is too large (16777217 bytes" },
    { "par_gen_too_large", "ParGen.xml", Input::Too_Large, 1, "the file is too large (16777217 bytes" },
    { "var_at_the_limit_is_read", "var.xml", Input::Largest_Accepted, 0, "" },
};

class Compile_Inputs : public testing::TestWithParam<Input_Case> { };

TEST_P(Compile_Inputs, refuses_what_is_not_a_document)
{
    const Input_Case& c = GetParam();
    QTemporaryDir project;
    ASSERT_TRUE(project.isValid());
    const QString bin = project.path() + "/bin";
    ASSERT_TRUE(Fs::make_path(bin));
    // The old images are short and distinct, so a refused run can be shown to have left them as
    // they were.
    ASSERT_TRUE(Fs::write_file_atomic(bin + "/bank_A.bin", "old A"));
    ASSERT_TRUE(Fs::write_file_atomic(bin + "/bank_k.bin", "old K"));
    const QByteArray path = QFile::encodeName(project.path() + "/" + c.document);
    switch (c.input) {
    case Input::Named_Pipe:
        // Opening a FIFO for reading waits for a writer. If the program did that, Run_Compile's 30
        // s deadline would turn the hang into exit code -1 and fail the row.
        ASSERT_EQ(::mkfifo(path.constData(), 0600), 0);
        break;
    case Input::Folder:
        ASSERT_EQ(::mkdir(path.constData(), 0700), 0);
        break;
    case Input::Too_Large:
    case Input::Largest_Accepted: {
        // Sparse: a file of this size costs no disk.
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ASSERT_GE(fd, 0);
        // The accepted file starts as an empty var document. The oversized one starts as an
        // unclosed "<x>" that could not be read as XML, so the size message expected for it can
        // only come from a check made before parsing.
        const std::string head = c.input == Input::Largest_Accepted ? Var({}) : "<x>";
        ASSERT_EQ(::write(fd, head.data(), head.size()), ssize_t(head.size()));
        const off_t size = Fs::Max_Read_Size + (c.input == Input::Too_Large ? 1 : 0);
        // The rest of an accepted file is blanks, so it stays a valid document.
        if (c.input == Input::Largest_Accepted) {
            // XML allows blanks after the root element, so the padded file stays readable; this
            // string holds nearly Fs::Max_Read_Size bytes in the test process.
            const std::string blanks(size - head.size(), ' ');
            ASSERT_EQ(::write(fd, blanks.data(), blanks.size()), ssize_t(blanks.size()));
        } else {
            ASSERT_EQ(::ftruncate(fd, size), 0);
        }
        ::close(fd);
        break;
    }
    }

    const Run_Result run = Run_Compile(QFile::encodeName(project.path()));
    EXPECT_EQ(run.exit_code, c.exit_code) << run.err;
    if (c.exit_code == 1) {
        EXPECT_NE(run.err.find(c.on_stderr), std::string::npos) << run.err;
        EXPECT_EQ(Read_File(bin + "/bank_A.bin"), QByteArray("old A"));
        EXPECT_EQ(Read_File(bin + "/bank_k.bin"), QByteArray("old K"));
    } else {
        EXPECT_EQ(Read_File(bin + "/bank_A.bin").size(), 16000) << run.err;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, Compile_Inputs, testing::ValuesIn(Input_Cases),
    [](const testing::TestParamInfo<Input_Case>& info) { return info.param.name; });

TEST(Compile_Folder_Name, name_that_is_not_utf8_is_refused_for_that_cause)
{
    QTemporaryDir parent;
    ASSERT_TRUE(parent.isValid());
    // "café" as an older system wrote it: Latin-1, one byte 0xE9.
    const QByteArray folder = QFile::encodeName(parent.path()) + "/caf\xe9";
    ASSERT_EQ(::mkdir(folder.constData(), 0700), 0);
    const Run_Result run = Run_Compile(folder);
    EXPECT_EQ(run.exit_code, 1) << run.err;
    EXPECT_NE(run.err.find("not valid UTF-8"), std::string::npos) << run.err;
    // The message must quote the raw 0xE9 byte of the name.
    EXPECT_NE(run.err.find("caf\xe9"), std::string::npos) << run.err;
    struct stat info;
    // stat fails because no bin folder was created beside the documents.
    EXPECT_NE(::stat((folder + "/bin").constData(), &info), 0) << "nothing is written";
}

TEST(Compile_Folder_Name, utf8_name_compiles)
{
    QTemporaryDir parent;
    ASSERT_TRUE(parent.isValid());
    // The same name in UTF-8, where é is the two bytes 0xC3 0xA9, must compile, so the encoding
    // alone decides the refusal in the test above.
    const QByteArray folder = QFile::encodeName(parent.path()) + "/caf\xc3\xa9";
    ASSERT_EQ(::mkdir(folder.constData(), 0700), 0);
    const Run_Result run = Run_Compile(folder);
    EXPECT_EQ(run.exit_code, 0) << run.err;
    EXPECT_EQ(Read_File(QFile::decodeName(folder) + "/bin/bank_A.bin").size(), 16000);
}

// Out of memory anywhere in the compile is a refusal (exit 1 with a line),
// never an abort: the program is run with less and less address space over
// the largest document it takes.
TEST(Compile_Memory, running_out_of_memory_is_reported_not_an_abort)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer needs an unlimited address space";
#endif
    QTemporaryDir project;
    ASSERT_TRUE(project.isValid());
    // 140000 rows make a large var.xml. The assertion below checks that it still stays under
    // Fs::Max_Read_Size, so any refusal comes from memory, not from size.
    std::vector<std::string> rows;
    for (int i = 0; i < 140000; ++i)
        rows.push_back(Row("1", "1", std::to_string(i % 60000), "1", "1", "1"));
    Write_Documents(project.path(), std::nullopt, Var(rows), std::nullopt);
    ASSERT_LE(Read_File(project.path() + "/var.xml").size(), Fs::Max_Read_Size);
    int refused = 0;
    // The limits run 40, 48, up to 200 MiB, 21 runs in all; mib << 20 turns MiB into bytes.
    for (rlim_t mib = 40; mib <= 200; mib += 8) {
        const Run_Result run = Run_Compile(QFile::encodeName(project.path()), mib << 20);
        // 127 is also the code of the child's _exit when execl fails.
        if (run.exit_code == 127)
            continue; // too little even to load the libraries
        EXPECT_TRUE(run.exit_code == 0 || run.exit_code == 1)
            << mib << " MiB: exit " << run.exit_code << " " << run.err;
        if (run.exit_code == 1) {
            ++refused;
            EXPECT_NE(run.err.find("memory"), std::string::npos) << run.err;
        }
    }
    // At least one limit must be low enough to cause a refusal; otherwise the loop would show
    // nothing about out-of-memory handling.
    EXPECT_GT(refused, 0) << "no limit was low enough to matter";
}

} // namespace
