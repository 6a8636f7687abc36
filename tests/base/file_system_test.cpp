/*
 * Checks the Fs helpers: atomic writing of one file or a group of files, reading with type and
 * size checks, folder listing, and replacing files inside a folder. The tests check what stays
 * behind after each call. After a failed group write, the old content stays; after a replace, the
 * permissions stay. The hidden ".tmp-" temporaries of earlier interrupted saves are gone, and
 * failure reasons begin with the path. POSIX calls create the awkward cases Qt cannot: named
 * pipes, links, sparse files and file modes.
 */
#include "base/file_system.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray Read(const QString& path)
{
    QByteArray bytes;
    EXPECT_TRUE(Fs::read_file(path, bytes));
    return bytes;
}

TEST(FileSystem, FilesThatBelongTogetherAreReplacedTogetherOrNotAtAll)
{
    QTemporaryDir dir;
    const QString a = Fs::join(dir.path(), QStringLiteral("bank_A.bin"));
    const QString k = Fs::join(dir.path(), QStringLiteral("bank_k.bin"));
    // The group writer takes pairs of path and content, plus an optional reason.
    ASSERT_TRUE(Fs::write_files_atomic({ { a, "old A" }, { k, "old k" } }));

    // The second file cannot be written: the first keeps its old content.
    QString reason;
    // The second file's folder does not exist, so it cannot be written. The first file, though
    // listed first, must keep its old content.
    EXPECT_FALSE(Fs::write_files_atomic(
        { { a, "new A" }, { Fs::join(dir.path(), QStringLiteral("gone/bank_k.bin")), "new k" } }, &reason));
    EXPECT_TRUE(reason.contains(QStringLiteral("gone/bank_k.bin"))) << reason.toStdString();
    EXPECT_EQ(Read(a), QByteArray("old A"));
    EXPECT_EQ(Read(k), QByteArray("old k"));

    // Three zero bytes show that content is written by its length and not cut at the first zero.
    ASSERT_TRUE(Fs::write_files_atomic({ { a, "new A" }, { k, QByteArray(3, '\0') } }));
    EXPECT_EQ(Read(a), QByteArray("new A"));
    EXPECT_EQ(Read(k), QByteArray(3, '\0'));
    // Hidden entries are listed too, so any temporary left by either write would show here.
    EXPECT_EQ(
        QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), (QStringList { "bank_A.bin", "bank_k.bin" }));
}

TEST(FileSystem, ListsVisibleFoldersOnlySortedWithoutRegardToCase)
{
    QTemporaryDir dir;
    // The ".hidden" folder shows that folders starting with a dot are left out.
    for (const char* name : { "b", "A", "C", ".hidden" })
        ASSERT_TRUE(Fs::make_dir(Fs::join(dir.path(), QString::fromLatin1(name))));
    ASSERT_TRUE(Fs::write_file_atomic(Fs::join(dir.path(), QStringLiteral("a.txt")), "x"));
    // Case-insensitive order gives A, b, C. The plain file is not listed, and a missing folder
    // gives an empty list.
    EXPECT_EQ(Fs::list_folders(dir.path()), (QStringList { "A", "b", "C" }));
    EXPECT_EQ(Fs::list_folders(Fs::join(dir.path(), QStringLiteral("missing"))), QStringList());
}

QStringList All_Entries(const QString& folder)
{
    // Lists hidden and system entries as well, so leftover temporaries cannot escape notice.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

QByteArray Local(const QString& path)
{
    // Converts the path to the local 8-bit encoding that the POSIX calls need.
    return QFile::encodeName(path);
}

// What read_file takes: regular files up to the limit. Everything else is
// refused before it is opened, so a named pipe without a writer cannot block.
enum class Made { Fifo, Folder, Sparse_Over_Limit, Sparse_At_Limit, Empty, Link_To_Fifo };

struct Read_Case {
    const char* name;
    Made made;
    bool read;
    // The expected reason must still match in full, path included, as checked below.
    const char* reason; // the end of the reason; the path comes first
};

class Read_File : public testing::TestWithParam<Read_Case> { };

TEST_P(Read_File, ReadsOnlyRegularFilesUpToTheLimit)
{
    const Read_Case& c = GetParam();
    QTemporaryDir dir;
    const QString path = Fs::join(dir.path(), QStringLiteral("var.xml"));
    const QByteArray local = Local(path);
    switch (c.made) {
    case Made::Fifo:
        // A pipe with no writer would block on open, so this test would hang if read_file opened
        // before checking the type.
        ASSERT_EQ(::mkfifo(local.constData(), 0600), 0);
        break;
    case Made::Link_To_Fifo:
        ASSERT_EQ(::mkfifo(Local(path + ".pipe").constData(), 0600), 0);
        // The link is followed, so a link to a pipe is refused as a pipe.
        ASSERT_EQ(::symlink(Local(path + ".pipe").constData(), local.constData()), 0);
        break;
    case Made::Folder:
        ASSERT_TRUE(Fs::make_dir(path));
        break;
    case Made::Sparse_Over_Limit:
    case Made::Sparse_At_Limit:
    case Made::Empty: {
        const int fd = ::open(local.constData(), O_WRONLY | O_CREAT, 0600);
        ASSERT_GE(fd, 0);
        const off_t size
            = c.made == Made::Empty ? 0 : Fs::Max_Read_Size + (c.made == Made::Sparse_Over_Limit ? 1 : 0);
        ASSERT_EQ(::ftruncate(fd, size), 0);
        ::close(fd);
        break;
    }
    }
    // The preset content must be cleared on failure and replaced on success.
    QByteArray bytes("left over");
    QString reason;
    EXPECT_EQ(Fs::read_file(path, bytes, &reason), c.read) << reason.toStdString();
    if (c.read) {
        EXPECT_EQ(bytes.size(), c.made == Made::Empty ? 0 : Fs::Max_Read_Size);
    } else {
        EXPECT_TRUE(bytes.isEmpty());
        // The reason is the path, then ": ", then the description.
        EXPECT_EQ(reason, path + QStringLiteral(": ") + QString::fromUtf8(c.reason));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, Read_File,
    testing::Values(Read_Case { "named_pipe", Made::Fifo, false, "not a regular file (a named pipe)" },
        Read_Case { "link_to_a_named_pipe", Made::Link_To_Fifo, false, "not a regular file (a named pipe)" },
        Read_Case { "folder", Made::Folder, false, "not a regular file (a folder)" },
        Read_Case { "one_byte_over", Made::Sparse_Over_Limit, false,
            "the file is too large (16777217 bytes; at most 16777216 bytes are read)" },
        Read_Case { "at_the_limit", Made::Sparse_At_Limit, true, "" },
        Read_Case { "empty", Made::Empty, true, "" }),
    [](const testing::TestParamInfo<Read_Case>& info) { return std::string(info.param.name); });

TEST(FileSystem, ReadRefusesADeviceAndReportsTheSystemReason)
{
    QByteArray bytes;
    QString reason;
    // Reading /dev/zero would never end, so it must be refused as a device.
    EXPECT_FALSE(Fs::read_file(QStringLiteral("/dev/zero"), bytes, &reason));
    EXPECT_EQ(reason, QStringLiteral("/dev/zero: not a regular file (a device)"));
    EXPECT_FALSE(Fs::read_file(QStringLiteral("/nonexistent/var.xml"), bytes, &reason));
    // For a missing file, the system's own error text follows the path.
    EXPECT_EQ(reason, QStringLiteral("/nonexistent/var.xml: No such file or directory"));
}

TEST(FileSystem, SaveRemovesTemporariesThatAnInterruptedSaveLeft)
{
    QTemporaryDir dir;
    const QString target = Fs::join(dir.path(), QStringLiteral("ParGen.xml"));
    // Ours: "." + target + ".tmp-" + six characters. Others are not touched.
    for (const char* name : { ".ParGen.xml.tmp-a1B2c3", ".ParGen.xml.tmp-zzzzzz", ".ParGen.xml.tmp-toolong7",
             ".var.xml.tmp-a1B2c3", "ParGen.xml.a1B2c3" })
        ASSERT_TRUE(Fs::write_file_atomic(Fs::join(dir.path(), QString::fromLatin1(name)), "x"));
    // Saving the target removes only its own temporaries with exactly six characters after
    // ".tmp-". The two matching names go; "toolong7" has eight, one belongs to var.xml, and
    // "ParGen.xml.a1B2c3" lacks both the dot and ".tmp-".
    ASSERT_TRUE(Fs::write_file_atomic(target, "<General_Parameter/>"));
    EXPECT_EQ(All_Entries(dir.path()),
        (QStringList {
            ".ParGen.xml.tmp-toolong7", ".var.xml.tmp-a1B2c3", "ParGen.xml", "ParGen.xml.a1B2c3" }));
}

TEST(FileSystem, ReplacedFileKeepsItsPermissions)
{
    QTemporaryDir dir;
    const QString target = Fs::join(dir.path(), QStringLiteral("Quellator.xml"));
    ASSERT_TRUE(Fs::write_file_atomic(target, "old"));
    ASSERT_EQ(::chmod(Local(target).constData(), 0640), 0);
    ASSERT_TRUE(Fs::write_file_atomic(target, "new"));
    struct stat info;
    ASSERT_EQ(::stat(Local(target).constData(), &info), 0);
    // Only the permission bits are compared: the 0640 set on the old file must carry over to its
    // replacement.
    EXPECT_EQ(info.st_mode & 07777, 0640u);
}

// The image pair's folder: replaced as a whole, still a real folder after,
// with whatever else it held.
class Folder_Pair : public testing::Test {
protected:
    QTemporaryDir dir;
    // Members are built in declaration order, so this uses dir after it exists. The folder itself
    // is created only by a test.
    QString bin = Fs::join(dir.path(), QStringLiteral("bin"));

    bool Replace(const QByteArray& a, const QByteArray& k, QString* reason = nullptr)
    {
        // Replaces both bank files of bin in one call; the reason is optional.
        return Fs::replace_folder_files(
            bin, { { QStringLiteral("bank_A.bin"), a }, { QStringLiteral("bank_k.bin"), k } }, reason);
    }

    bool Real_Folder(const QString& path)
    {
        struct stat info;
        // Uses lstat rather than stat, so a link to a folder does not count as a real folder.
        return ::lstat(Local(path).constData(), &info) == 0 && S_ISDIR(info.st_mode);
    }
};

TEST_F(Folder_Pair, MissingFolderIsCreatedWithBothFiles)
{
    ASSERT_TRUE(Replace("A1", "K1"));
    EXPECT_TRUE(Real_Folder(bin));
    EXPECT_EQ(Read(bin + "/bank_A.bin"), QByteArray("A1"));
    EXPECT_EQ(Read(bin + "/bank_k.bin"), QByteArray("K1"));
    // Nothing else remains beside bin, so no temporary folder was left.
    EXPECT_EQ(All_Entries(dir.path()), QStringList { "bin" });
}

TEST_F(Folder_Pair, OtherFilesOfTheFolderStayAndLeftoversGo)
{
    ASSERT_TRUE(Replace("A1", "K1"));
    ASSERT_TRUE(Fs::write_file_atomic(bin + "/notes.txt", "mine"));
    // The replacement must keep this mode on the folder even though it swaps the folder as a
    // whole.
    ASSERT_EQ(::chmod(Local(bin).constData(), 0750), 0);
    // What a save interrupted at each point leaves: a new folder not yet
    // traded, the old folder after the trade, a temporary file of the
    // one-by-one way.
    ASSERT_TRUE(Fs::make_path(Fs::join(dir.path(), QStringLiteral(".bin.tmp-Ab12Cd/"))));
    // These leftovers use the same "." + name + ".tmp-" + six characters form, for a folder and
    // for a file.
    ASSERT_TRUE(
        Fs::write_file_atomic(Fs::join(dir.path(), QStringLiteral(".bin.tmp-Ab12Cd/bank_A.bin")), "x"));
    ASSERT_TRUE(Fs::write_file_atomic(bin + "/.bank_k.bin.tmp-Zz99yY", "x"));
    ASSERT_TRUE(Replace("A2", "K2"));
    EXPECT_TRUE(Real_Folder(bin));
    EXPECT_EQ(All_Entries(dir.path()), QStringList { "bin" });
    // notes.txt was not among the replaced files and must survive with its content.
    EXPECT_EQ(All_Entries(bin), (QStringList { "bank_A.bin", "bank_k.bin", "notes.txt" }));
    EXPECT_EQ(Read(bin + "/bank_A.bin"), QByteArray("A2"));
    EXPECT_EQ(Read(bin + "/bank_k.bin"), QByteArray("K2"));
    EXPECT_EQ(Read(bin + "/notes.txt"), QByteArray("mine"));
    struct stat info;
    ASSERT_EQ(::stat(Local(bin).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0750u);
}

TEST_F(Folder_Pair, SubFolderOrLinkIsKeptAndTheFilesAreReplacedOneByOne)
{
    ASSERT_TRUE(Replace("A1", "K1"));
    // A subfolder inside bin means the files are replaced one by one, and the subfolder stays.
    ASSERT_TRUE(Fs::make_dir(bin + "/old"));
    ASSERT_TRUE(Replace("A2", "K2"));
    EXPECT_EQ(All_Entries(bin), (QStringList { "bank_A.bin", "bank_k.bin", "old" }));
    EXPECT_EQ(Read(bin + "/bank_k.bin"), QByteArray("K2"));

    // A link to a folder elsewhere stays a link; the files land in its target.
    const QString elsewhere = Fs::join(dir.path(), QStringLiteral("elsewhere"));
    ASSERT_TRUE(Fs::make_dir(elsewhere));
    const QString linked = Fs::join(dir.path(), QStringLiteral("linked"));
    ASSERT_EQ(::symlink(Local(elsewhere).constData(), Local(linked).constData()), 0);
    // A list with a single file is accepted as well.
    ASSERT_TRUE(Fs::replace_folder_files(linked, { { QStringLiteral("bank_A.bin"), "A3" } }));
    EXPECT_EQ(Read(elsewhere + "/bank_A.bin"), QByteArray("A3"));
    struct stat info;
    ASSERT_EQ(::lstat(Local(linked).constData(), &info), 0);
    // lstat shows the link is still a link, not a folder put in its place.
    EXPECT_TRUE(S_ISLNK(info.st_mode));
}

TEST_F(Folder_Pair, FileInTheWayIsReported)
{
    // A regular file named bin stands where the folder should be.
    ASSERT_TRUE(Fs::write_file_atomic(bin, "not a folder"));
    QString reason;
    EXPECT_FALSE(Replace("A", "K", &reason));
    EXPECT_EQ(reason, bin + QStringLiteral(": a file of that name is in the way"));
    // The file in the way is left untouched.
    EXPECT_EQ(Read(bin), QByteArray("not a folder"));
}

} // namespace
