#include "base/file_system.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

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
    ASSERT_TRUE(Fs::write_files_atomic({ { a, "old A" }, { k, "old k" } }));

    // The second file cannot be written: the first keeps its old content.
    QString reason;
    EXPECT_FALSE(Fs::write_files_atomic(
        { { a, "new A" }, { Fs::join(dir.path(), QStringLiteral("gone/bank_k.bin")), "new k" } }, &reason));
    EXPECT_TRUE(reason.contains(QStringLiteral("gone/bank_k.bin"))) << reason.toStdString();
    EXPECT_EQ(Read(a), QByteArray("old A"));
    EXPECT_EQ(Read(k), QByteArray("old k"));

    ASSERT_TRUE(Fs::write_files_atomic({ { a, "new A" }, { k, QByteArray(3, '\0') } }));
    EXPECT_EQ(Read(a), QByteArray("new A"));
    EXPECT_EQ(Read(k), QByteArray(3, '\0'));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), (QStringList { "bank_A.bin", "bank_k.bin" }));
}

TEST(FileSystem, ListsVisibleFoldersOnlySortedWithoutRegardToCase)
{
    QTemporaryDir dir;
    for (const char* name : { "b", "A", "C", ".hidden" })
        ASSERT_TRUE(Fs::make_dir(Fs::join(dir.path(), QString::fromLatin1(name))));
    ASSERT_TRUE(Fs::write_file_atomic(Fs::join(dir.path(), QStringLiteral("a.txt")), "x"));
    EXPECT_EQ(Fs::list_folders(dir.path()), (QStringList { "A", "b", "C" }));
    EXPECT_EQ(Fs::list_folders(Fs::join(dir.path(), QStringLiteral("missing"))), QStringList());
}

} // namespace
