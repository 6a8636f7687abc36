// Every kind of save on a full disk: a small tmpfs, filled so that exactly so
// many pages stay free, for every free size from none to enough. A save either
// writes its new files whole or fails with the system's reason and leaves every
// old file as it was, with no temporary file of its own left behind.

#include "app/settings_file.h"
#include "base/file_system.h"
#include "base/shared_state.h"
#include "base/xml_layer.h"
#include "image/device_images.h"
#include "settings/general_parameters.h"
#include "settings/par_gen_document.h"
#include "tables/enable_functions_document.h"
#include "tables/var_document.h"
#include "update/updater_jobs.h"

#include <QDir>
#include <QDirIterator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <functional>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {

// One step of free space in bytes. The loop asks Leave_Free for whole multiples of it, because
// tmpfs counts free space in whole pages.
constexpr qint64 Page = 4096;

// A tmpfs mounted on a temporary folder for the life of the object.
class Small_Disk {
public:
    // The constructor tries to mount a 1 MiB tmpfs over the QTemporaryDir folder. On any failure
    // it stores the reason in why_not_ and leaves mounted_ false, so the test skips instead of
    // failing. Mounting needs root, which is why the effective uid is checked before the mount
    // call.
    Small_Disk()
    {
        if (::geteuid() != 0) {
            why_not_ = "needs root to mount a small tmpfs (the suite runs as root in CI)";
            return;
        }
        // size=1m keeps the disk small, so filling all but a few pages costs little. MS_NOSUID and
        // MS_NODEV are passed along with mode 0755.
        if (::mount("tmpfs", QFile::encodeName(holder_.path()).constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                "size=1m,mode=0755")
            != 0) {
            why_not_ = std::string("cannot mount a tmpfs here: ") + std::strerror(errno);
            return;
        }
        mounted_ = true;
    }
    // MNT_DETACH detaches the mount even if a file on it is still open. The destructor body runs
    // before holder_ is destroyed, so the folder is unmounted before QTemporaryDir removes it.
    ~Small_Disk()
    {
        if (mounted_)
            ::umount2(QFile::encodeName(holder_.path()).constData(), MNT_DETACH);
    }

    bool mounted() const { return mounted_; }
    const std::string& why_not() const { return why_not_; }
    QString path() const { return holder_.path(); }

    // Empties the mount between rounds, so that each free size starts from the same layout.
    void clear() { Remove_Contents(); }

    // Takes space until exactly free_bytes are left (tmpfs counts whole pages).
    void Leave_Free(qint64 free_bytes)
    {
        // The old filler is unlinked before Free() is read, so the measurement excludes it. Then
        // exactly the difference is allocated. For example, with 20 free pages and 3 wanted, take
        // is 17 * 4096 = 69632 bytes, which leaves 12288 bytes free.
        const QByteArray filler = QFile::encodeName(path() + "/filler");
        ::unlink(filler.constData());
        const qint64 take = Free() - free_bytes;
        ASSERT_GE(take, 0);
        // posix_fallocate rejects a zero length with EINVAL, so the case where the disk already
        // has exactly the wanted space returns early.
        if (take == 0)
            return;
        const int fd = ::open(filler.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ASSERT_GE(fd, 0);
        // posix_fallocate reserves real blocks, so the space is really taken. A sparse file made
        // by seeking or truncating would take no pages.
        ASSERT_EQ(::posix_fallocate(fd, 0, take), 0);
        ::close(fd);
        // The free size must come out exact, or the round would test a different size than its
        // trace reports.
        ASSERT_EQ(Free(), free_bytes);
    }

    qint64 Free() const
    {
        struct statvfs info;
        ::statvfs(QFile::encodeName(path()).constData(), &info);
        // Blocks available to unprivileged users times the fragment size gives free bytes.
        return qint64(info.f_bavail) * qint64(info.f_frsize);
    }

private:
    // Removes every entry, hidden ones included. Real directories are removed recursively. A
    // symlink to a directory is only unlinked, so removal never follows it out of the mount.
    void Remove_Contents()
    {
        QDir dir(path());
        for (const QFileInfo& entry :
            dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
            if (entry.isDir() && !entry.isSymLink())
                QDir(entry.filePath()).removeRecursively();
            else
                QFile::remove(entry.filePath());
        }
    }

    // Declared first, so the folder exists before the constructor body mounts over it.
    QTemporaryDir holder_;
    bool mounted_ = false;
    std::string why_not_;
};

// Every entry under folder, hidden ones too, as relative paths.
QStringList All_Entries(const QString& folder)
{
    // Hidden and system entries are listed so that a leftover dot-named temporary is caught too.
    // filler is dropped because Leave_Free creates it between the two listings being compared.
    // Sorting makes two listings comparable whatever order the iterator yields.
    QStringList found;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
        QDirIterator::Subdirectories);
    while (it.hasNext())
        found << QDir(folder).relativeFilePath(it.next());
    found.removeAll(QStringLiteral("filler"));
    found.sort();
    return found;
}

QByteArray Bytes(const QString& path)
{
    QByteArray bytes;
    // The flag returned by read_file is ignored, so a failed read yields whatever it left in the
    // buffer.
    Fs::read_file(path, bytes);
    return bytes;
}

// One kind of save: writes the older or the newer generation of its files into
// a folder; targets are the files it writes, relative to that folder.
struct Save_Kind {
    std::string name;
    QStringList targets;
    // When newer is true, the larger generation is written. When it is false, the smaller one is
    // written into the same folder.
    std::function<Xml::Status(const QString& folder, bool newer)> save;
    // Runs before each save into a fresh folder. It stays empty for kinds that need no setup.
    std::function<void(const QString& folder)> prepare = {};
};

Xml::Status Status_Of(bool ok, const QString& reason)
{
    return ok ? Xml::Status::success() : Xml::Status::failure(reason);
}

// Every newer generation is larger than the older one, so replacing the files needs more space
// than they already occupy, and some small free size must make the save fail. For example,
// files_written_together goes from 3000 + 2000 bytes to 10000 + 9000.
std::vector<Save_Kind> Save_Kinds()
{
    std::vector<Save_Kind> kinds;
    kinds.push_back(
        { "files_written_together", { "one.dat", "two.dat" }, [](const QString& folder, bool newer) {
             QString reason;
             const bool ok = Fs::write_files_atomic(
                 { { folder + "/one.dat", QByteArray(newer ? 10000 : 3000, newer ? 'N' : 'o') },
                     { folder + "/two.dat", QByteArray(newer ? 9000 : 2000, newer ? 'M' : 'p') } },
                 &reason);
             return Status_Of(ok, reason);
         } });
    kinds.push_back({ "settings_file", { "Quellator.xml" }, [](const QString& folder, bool newer) {
                         Shared_State state;
                         // Dir_Exe decides where Write_Settings puts Quellator.xml. The
                         // 6000-character name makes the newer file span more than one page.
                         state.Dir_Exe = folder;
                         state.Project_Name
                             = newer ? QString(6000, QLatin1Char('n')) : QStringLiteral("Plant1");
                         return Write_Settings(state);
                     } });
    kinds.push_back({ "par_gen", { "ParGen.xml" }, [](const QString& folder, bool newer) {
                         General_Parameters values;
                         if (newer)
                             values.set_text(Par_Gen::SSID, QString(9000, QLatin1Char('s')));
                         return Save_ParGen(values, folder + "/ParGen.xml");
                     } });
    kinds.push_back({ "var", { "var.xml" }, [](const QString& folder, bool newer) {
                         Tables::Translate_Table table;
                         // The older table has 3 rows and the newer has 400.
                         for (int row = 1; row <= (newer ? 400 : 3); ++row)
                             table.set_row(row, { "1", QString::number(row), "2", "3", "4", "5", "label" });
                         return Tables::Write_Var(table, folder + "/var.xml");
                     } });
    kinds.push_back({ "enable_functions", { "EnableFunctions.xml" }, [](const QString& folder, bool newer) {
                         Tables::Enabled_Functions functions;
                         if (newer)
                             functions.row(1).mnemonic = QString(7000, QLatin1Char('m'));
                         return Tables::Write_Enable_Functions(functions, folder + "/EnableFunctions.xml");
                     } });
    kinds.push_back({ "ethernet_update", { "Ethernet_Update.xml" }, [](const QString& folder, bool newer) {
                         Updater_Jobs::Job job;
                         job.address = QStringLiteral("192.168.2.205");
                         // The document names these folders; the same names wherever it is saved.
                         job.dir_master = QStringLiteral("/opt/quellator/MASTER");
                         job.project_dir = QStringLiteral("/opt/quellator/PROJECTS/")
                             + (newer ? QString(5000, QLatin1Char('p')) : QStringLiteral("Plant1"));
                         return Updater_Jobs::Save_Ethernet_Update(job, folder + "/Ethernet_Update.xml");
                     } });
    auto images = [](const QString& folder, bool newer) {
        Image::Compile_Result result;
        result.ok = true;
        // bank_a has the same size in both generations and only its letter changes. bank_k grows
        // from 18048 to 18432 bytes.
        result.bank_a = QByteArray(Image::Bank_A_Size, newer ? 'A' : 'a');
        result.bank_k = QByteArray(newer ? 18432 : 18048, newer ? 'K' : 'k');
        return Image::Save_Device_Images(folder + "/Plant1", result);
    };
    kinds.push_back({ "device_images", { "Plant1/bin/bank_A.bin", "Plant1/bin/bank_k.bin" }, images });
    // A sub-folder in bin keeps the pair from trading folders: the files are
    // replaced one by one there.
    kinds.push_back({ "device_images_one_by_one", { "Plant1/bin/bank_A.bin", "Plant1/bin/bank_k.bin" },
        images, [](const QString& folder) { QDir().mkpath(folder + "/Plant1/bin/notes"); } });
    return kinds;
}

// gtest uses this to print the parameter by its name in failure messages, instead of dumping raw
// bytes.
void PrintTo(const Save_Kind& kind, std::ostream* out)
{
    *out << kind.name;
}

class Full_Disk : public testing::TestWithParam<Save_Kind> { };

TEST_P(Full_Disk, keeps_old_files_and_reports_the_system_reason)
{
    const Save_Kind& kind = GetParam();
    Small_Disk disk;
    if (!disk.mounted())
        GTEST_SKIP() << "full-disk test skipped: " << disk.why_not();

    // What a save with room to spare writes.
    QTemporaryDir reference;
    if (kind.prepare)
        kind.prepare(reference.path());
    ASSERT_TRUE(kind.save(reference.path(), true).ok);
    qint64 new_bytes = 0;
    for (const QString& target : kind.targets)
        new_bytes += Bytes(reference.path() + "/" + target).size();
    // This is the number of pages for the new data rounded up, plus one per target, plus two
    // spare. For files_written_together: (19000 + 4095) / 4096 = 5, plus 2 targets plus 2, gives
    // 9. The loop then runs for 0 to 9 free pages.
    const qint64 enough_pages = (new_bytes + Page - 1) / Page + kind.targets.size() + 2;

    int failures = 0;
    for (qint64 free_pages = 0; free_pages <= enough_pages; ++free_pages) {
        SCOPED_TRACE(testing::Message() << "free pages: " << free_pages);
        // Each round rebuilds the older files from an empty mount, because the previous round may
        // have replaced them.
        disk.clear();
        if (kind.prepare)
            kind.prepare(disk.path());
        // The older save runs before Leave_Free, so it always has room.
        ASSERT_TRUE(kind.save(disk.path(), false).ok);
        std::vector<QByteArray> old_bytes;
        for (const QString& target : kind.targets)
            old_bytes.push_back(Bytes(disk.path() + "/" + target));
        const QStringList entries_before = All_Entries(disk.path());
        disk.Leave_Free(free_pages * Page);

        const Xml::Status saved = kind.save(disk.path(), true);
        // On reported success, every target must equal the reference byte for byte. On refusal,
        // every target must equal its old bytes. This catches a short file behind a success, and a
        // refusal that has already touched a file.
        for (int i = 0; i < kind.targets.size(); ++i) {
            const QByteArray now = Bytes(disk.path() + "/" + kind.targets[i]);
            const QByteArray expected
                = saved.ok ? Bytes(reference.path() + "/" + kind.targets[i]) : old_bytes[size_t(i)];
            EXPECT_EQ(now, expected) << kind.targets[i].toStdString()
                                     << (saved.ok ? " (saved)" : " (refused)");
        }
        if (!saved.ok) {
            ++failures;
            // The reason must end with the C library's text for ENOSPC, which shows that the
            // system's error was passed through.
            EXPECT_TRUE(saved.reason.endsWith(QStringLiteral(": No space left on device")))
                << saved.reason.toStdString();
        }
        // The listing taken before filling, compared with the one after, shows any temporary file
        // or folder the save left behind.
        EXPECT_EQ(All_Entries(disk.path()), entries_before) << "a temporary file or folder is left";
        // At the largest size the save must succeed, so a save that always refuses cannot pass.
        if (free_pages == enough_pages) {
            EXPECT_TRUE(saved.ok) << saved.reason.toStdString();
        }
    }
    // At least one round must refuse, otherwise the sizes never became small enough to test the
    // refusal path.
    EXPECT_GT(failures, 0) << "no free size made the save fail";
}

// Each instance is named after its Save_Kind, so a failure reads like
// Saves/Full_Disk.keeps_old_files_and_reports_the_system_reason/var.
INSTANTIATE_TEST_SUITE_P(Saves, Full_Disk, testing::ValuesIn(Save_Kinds()),
    [](const testing::TestParamInfo<Save_Kind>& info) { return info.param.name; });

} // namespace
