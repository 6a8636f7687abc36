// Saves killed at random moments: a child process saves in a loop, the parent
// kills it and looks at what is on disk. The image pair is always one whole
// pair from one save, and a document is always one whole document; the next
// save clears what the killed one left.

#include "base/file_system.h"
#include "base/xml_layer.h"
#include "image/device_images.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <thread>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int Kills = 60;

Image::Compile_Result Generation(int g)
{
    Image::Compile_Result images;
    images.ok = true;
    images.bank_a = QByteArray(Image::Bank_A_Size, char('a' + g % 26));
    images.bank_k = QByteArray(18000 + g % 7, char('A' + g % 26));
    return images;
}

QByteArray Bytes(const QString& path)
{
    QByteArray bytes;
    Fs::read_file(path, bytes);
    return bytes;
}

// Runs save(g) for g = 1, 2, ... in a child until it is killed after a random
// pause; then check() looks at the disk. Returns how many kills hit a child
// that had started saving.
template <typename Save, typename Check> void Kill_During_Saves(Save save, Check check)
{
    std::mt19937 random(20261212);
    std::uniform_int_distribution<int> pause_us(0, 30000);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    for (int kill = 0; kill < Kills && std::chrono::steady_clock::now() < deadline; ++kill) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            for (int g = 1;; ++g)
                save(g);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(pause_us(random)));
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        SCOPED_TRACE(testing::Message() << "kill " << kill);
        check();
        if (testing::Test::HasFailure())
            return;
    }
}

TEST(Save_Killed, image_pair_is_always_one_whole_pair)
{
    QTemporaryDir project;
    ASSERT_TRUE(project.isValid());
    const QString bin = project.path() + "/bin";
    ASSERT_TRUE(Image::Save_Device_Images(project.path(), Generation(0)).ok);
    Kill_During_Saves([&](int g) { Image::Save_Device_Images(project.path(), Generation(g)); },
        [&] {
            struct stat info;
            ASSERT_EQ(::lstat(QFile::encodeName(bin).constData(), &info), 0);
            ASSERT_TRUE(S_ISDIR(info.st_mode)) << "bin is no longer a real folder";
            const QByteArray a = Bytes(bin + "/bank_A.bin");
            const QByteArray k = Bytes(bin + "/bank_k.bin");
            ASSERT_EQ(a.size(), Image::Bank_A_Size);
            ASSERT_FALSE(k.isEmpty());
            const int g = a[0] - 'a';
            EXPECT_EQ(a, Generation(g).bank_a.left(Image::Bank_A_Size)) << "bank_A.bin is torn";
            // The same save wrote both (generations 26 apart look alike, which
            // the sizes of bank K tell apart only partly; a mixed pair would
            // have to skip 26 saves, far more than a kill can).
            EXPECT_EQ(k[0] - 'A', g) << "bank_A.bin and bank_k.bin come from different saves";
            EXPECT_EQ(k, QByteArray(k.size(), k[0])) << "bank_k.bin is torn";
        });
    // The next save clears whatever the killed one left.
    ASSERT_TRUE(Image::Save_Device_Images(project.path(), Generation(1)).ok);
    EXPECT_EQ(QDir(project.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList({ "bin" }));
    EXPECT_EQ(QDir(bin).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList({ "bank_A.bin", "bank_k.bin" }));
}

TEST(Save_Killed, document_is_always_one_whole_document)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.path() + "/ParGen.xml";
    auto document = [](int g) {
        pugi::xml_document doc;
        pugi::xml_node root = Xml::append_element(doc, "General_Parameter");
        Xml::append_text_element(root, "Value", QString(20000 + g % 13, QLatin1Char('v')));
        return Xml::to_bytes(doc);
    };
    ASSERT_TRUE(Fs::write_file_atomic(path, document(0)));
    Kill_During_Saves([&](int g) { Fs::write_file_atomic(path, document(g)); },
        [&] {
            const QByteArray now = Bytes(path);
            bool whole = false;
            for (int g = 0; g < 13 && !whole; ++g)
                whole = now == document(g);
            EXPECT_TRUE(whole) << "ParGen.xml is torn or empty: " << now.size() << " bytes";
        });
    ASSERT_TRUE(Fs::write_file_atomic(path, document(1)));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList({ "ParGen.xml" }));
}

} // namespace
