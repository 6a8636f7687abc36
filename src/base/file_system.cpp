/*
 * Provides file system helpers built on POSIX calls and Qt, and reports every error as "path:
 * reason" through an optional reason pointer. read_file checks a name before opening it and again
 * after, and refuses anything that is not a regular file or is larger than Max_Read_Size. The
 * writers put the bytes into a temporary file beside the target, flush it, then rename it over the
 * target, so a reader sees either the old file or the whole new one. replace_folder_files tries to
 * build a whole new folder and exchange it with the old one, and falls back to those per-file
 * writes. Temporary names share one shape, so leftovers of an interrupted run are removed on the
 * next write.
 */
#include "base/file_system.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Fs {

QString join(const QString& folder, const QString& name)
{
    // Joins with a forward slash, which Qt accepts on every platform.
    return folder + QLatin1Char('/') + name;
}

bool file_exists(const QString& path)
{
    const QFileInfo info(path);
    // True for any existing entry that is not a folder.
    return info.exists() && !info.isDir();
}

bool dir_exists(const QString& path)
{
    return QFileInfo(path).isDir();
}

bool make_dir(const QString& path)
{
    // Creates only the last level; make_path below also creates the missing parents.
    return QDir().mkdir(path);
}

bool make_path(const QString& path)
{
    return QDir().mkpath(path);
}

QStringList list_folders(const QString& path)
{
    QDir dir(path);
    // Dot entries are left out and names are sorted regardless of case.
    return dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
}

namespace {

QString System_Reason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

bool Fail(QString* reason, const QString& path, const QString& why)
{
    // The reason is optional; the result is false either way, so callers can return Fail(...)
    // directly.
    if (reason)
        *reason = QStringLiteral("%1: %2").arg(path, why);
    return false;
}

bool Fail_Errno(QString* reason, const QString& path, int error)
{
    return Fail(reason, path, System_Reason(error));
}

QString Kind_Of(mode_t mode)
{
    if (S_ISDIR(mode))
        return QStringLiteral("a folder");
    if (S_ISFIFO(mode))
        return QStringLiteral("a named pipe");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QStringLiteral("a device");
    if (S_ISSOCK(mode))
        return QStringLiteral("a socket");
    return QStringLiteral("not a plain file");
}

QString Too_Large(qint64 size)
{
    return QStringLiteral("the file is too large (%1 bytes; at most %2 bytes are read)")
        .arg(size)
        .arg(Max_Read_Size);
}

// Refuses what read_file must not open: the decision is taken on the name
// first, so that opening a named pipe or a device never happens.
bool Acceptable(const struct stat& info, const QString& path, QString* reason)
{
    if (!S_ISREG(info.st_mode))
        return Fail(reason, path, QStringLiteral("not a regular file (%1)").arg(Kind_Of(info.st_mode)));
    if (qint64(info.st_size) > Max_Read_Size)
        return Fail(reason, path, Too_Large(qint64(info.st_size)));
    return true;
}

bool Write_All(int fd, const char* data, qsizetype size, int& error)
{
    while (size > 0) {
        // A write may store fewer bytes than asked, so the loop goes on from where it stopped.
        // EINTR retries the same call.
        const ssize_t n = ::write(fd, data, size_t(size));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            error = errno;
            return false;
        }
        // A zero-byte write would never end the loop, so it is reported as EIO.
        if (n == 0) {
            error = EIO;
            return false;
        }
        data += n;
        size -= n;
    }
    return true;
}

mode_t Process_Umask()
{
    // umask can only be read by setting it, so the old mask is put back at once. With umask 022 a
    // new file gets 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

// A replaced file keeps its permissions; a new one gets what any program's new
// file gets.
mode_t New_File_Mode(const QByteArray& target)
{
    struct stat info;
    // Only the permission bits of a regular target are kept.
    if (::stat(target.constData(), &info) == 0 && S_ISREG(info.st_mode))
        return info.st_mode & 07777;
    return 0666 & ~Process_Umask();
}

// Temporary names of our own: "." + target name + ".tmp-" + six characters
// from mkstemp. Only names of exactly this shape are ever removed as leftovers.
QByteArray Temp_Prefix(const QByteArray& name)
{
    return '.' + name + ".tmp-";
}

constexpr int Random_Part = 6;

bool Has_Our_Shape(const char* entry, const QByteArray& prefix)
{
    // ".settings.xml.tmp-" is 18 bytes, so only names of exactly 24 bytes with that start match,
    // like the ones mkostemp gives.
    return std::strncmp(entry, prefix.constData(), size_t(prefix.size())) == 0
        && std::strlen(entry) == size_t(prefix.size()) + Random_Part;
}

QByteArray Folder_Of(const QByteArray& path)
{
    const qsizetype slash = path.lastIndexOf('/');
    // "a/b" gives "a", "b" gives "." and "/b" gives "/".
    if (slash < 0)
        return QByteArrayLiteral(".");
    if (slash == 0)
        return QByteArrayLiteral("/");
    return path.left(slash);
}

QByteArray Name_Of(const QByteArray& path)
{
    // Without a slash, lastIndexOf gives -1, so the whole path is the name.
    return path.mid(path.lastIndexOf('/') + 1);
}

// Removes the entries of folder whose names have our temporary shape for one of
// these prefixes; folders among them are removed with their content.
void Remove_Leftovers(const QByteArray& folder, const QList<QByteArray>& prefixes)
{
    DIR* dir = ::opendir(folder.constData());
    if (!dir)
        return;
    QList<QByteArray> found;
    // Names are only collected while the folder is being read. The removals wait until closedir,
    // so the listing is not changed during readdir.
    while (const dirent* entry = ::readdir(dir)) {
        for (const QByteArray& prefix : prefixes) {
            if (Has_Our_Shape(entry->d_name, prefix))
                found << QByteArray(entry->d_name);
        }
    }
    ::closedir(dir);
    for (const QByteArray& name : found) {
        const QByteArray path = folder + '/' + name;
        struct stat info;
        // lstat makes a symbolic link unlinked as itself, never followed into the folder it points
        // at.
        if (::lstat(path.constData(), &info) != 0)
            continue;
        if (S_ISDIR(info.st_mode))
            QDir(QFile::decodeName(path)).removeRecursively();
        else
            ::unlink(path.constData());
    }
}

// The rename is only durable once the folder entry itself reaches the disk.
void Sync_Folder(const QByteArray& folder)
{
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// Writes bytes into a file that is flushed to disk and closed; every step is
// checked, because on a full disk the failure shows at any of them.
bool Write_Flushed(int fd, const QByteArray& bytes, mode_t mode, int& error)
{
    // Each step runs only if the one before it succeeded. error keeps the first failure, and close
    // runs in any case so the descriptor is never left open.
    bool ok = ::fchmod(fd, mode) == 0 || (error = errno, false);
    ok = ok && Write_All(fd, bytes.constData(), bytes.size(), error);
    ok = ok && (::fsync(fd) == 0 || (error = errno, false));
    if (::close(fd) != 0 && ok) {
        error = errno;
        ok = false;
    }
    return ok;
}

struct Pending_File {
    QString path;
    QByteArray target;
    QByteArray temp;
};

void Remove_Temps(const std::vector<Pending_File>& pending, std::size_t from)
{
    for (std::size_t i = from; i < pending.size(); ++i)
        ::unlink(pending[i].temp.constData());
}

} // namespace

bool read_file(const QString& path, QByteArray& bytes, QString* reason)
{
    // Cleared first, so on every failure bytes is empty.
    bytes.clear();
    const QByteArray name = QFile::encodeName(path);
    struct stat info;
    if (::stat(name.constData(), &info) != 0)
        return Fail_Errno(reason, path, errno);
    if (!Acceptable(info, path, reason))
        return false;
    // O_NONBLOCK stops the open from hanging if the name now leads to a pipe, and O_NOCTTY stops a
    // terminal from becoming the controlling one. The fstat below then refuses either.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return Fail_Errno(reason, path, errno);
    // The name may have been replaced between the two looks.
    if (::fstat(fd, &info) != 0) {
        const int error = errno;
        ::close(fd);
        return Fail_Errno(reason, path, error);
    }
    if (!Acceptable(info, path, reason)) {
        ::close(fd);
        return false;
    }
    QByteArray content;
    // One byte more than the size: a file of 100 bytes fills 100 of 101, and read then returns 0.
    // Growth fills the spare byte and makes the buffer larger.
    content.resize(qsizetype(info.st_size) + 1);
    qsizetype filled = 0;
    for (;;) {
        if (filled == content.size()) {
            // The file grew while it was read.
            if (content.size() > Max_Read_Size) {
                ::close(fd);
                return Fail(reason, path, Too_Large(content.size()));
            }
            // Capped at Max_Read_Size + 1, so a file that keeps growing fills exactly one byte too
            // many and is then refused.
            content.resize(std::min<qsizetype>(content.size() * 2, Max_Read_Size + 1));
        }
        const ssize_t n = ::read(fd, content.data() + filled, size_t(content.size() - filled));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            const int error = errno;
            ::close(fd);
            return Fail_Errno(reason, path, error);
        }
        if (n == 0)
            break;
        filled += n;
    }
    ::close(fd);
    if (filled > Max_Read_Size)
        return Fail(reason, path, Too_Large(filled));
    content.truncate(filled);
    bytes = std::move(content);
    return true;
}

bool write_file_atomic(const QString& path, const QByteArray& bytes, QString* reason)
{
    // One file is the same as a batch of one, with the same temporary file and rename.
    return write_files_atomic({ { path, bytes } }, reason);
}

bool write_files_atomic(const std::vector<File_Content>& files, QString* reason)
{
    std::vector<Pending_File> pending;
    // First phase: every file is written to its own temporary file. If one fails, all temporaries
    // so far are removed and no target is touched.
    for (const File_Content& file : files) {
        const QByteArray target = QFile::encodeName(file.path);
        const QByteArray folder = Folder_Of(target);
        const QByteArray prefix = Temp_Prefix(Name_Of(target));
        Remove_Leftovers(folder, { prefix });
        QByteArray temp = folder + '/' + prefix + QByteArray(Random_Part, 'X');
        // mkostemp replaces the six X in temp with random characters and creates the file
        // exclusively.
        const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
        if (fd < 0) {
            const int error = errno;
            Remove_Temps(pending, 0);
            return Fail_Errno(reason, file.path, error);
        }
        pending.push_back({ file.path, target, temp });
        int error = 0;
        if (!Write_Flushed(fd, file.bytes, New_File_Mode(target), error)) {
            Remove_Temps(pending, 0);
            return Fail_Errno(reason, file.path, error);
        }
    }
    // Every temporary file is whole and on disk; now each replaces its target.
    QList<QByteArray> folders;
    for (std::size_t i = 0; i < pending.size(); ++i) {
        // Targets renamed before a failing rename stay replaced. Only the temporaries from the
        // failing one onward are removed.
        if (::rename(pending[i].temp.constData(), pending[i].target.constData()) != 0) {
            const int error = errno;
            Remove_Temps(pending, i);
            return Fail_Errno(reason, pending[i].path, error);
        }
        const QByteArray folder = Folder_Of(pending[i].target);
        if (!folders.contains(folder))
            folders << folder;
    }
    // Each distinct folder is synced once, after all renames.
    for (const QByteArray& folder : folders)
        Sync_Folder(folder);
    return true;
}

namespace {

// Whether the folder can trade places with a new one: a real folder whose
// other entries are regular files that can be carried over.
bool Only_Plain_Files(const QByteArray& folder, const QList<QByteArray>& names, QList<QByteArray>& others)
{
    // A folder that cannot be opened gives false, which sends the caller to the per-file writes.
    DIR* dir = ::opendir(folder.constData());
    if (!dir)
        return false;
    bool plain = true;
    while (const dirent* entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        // Names being written are skipped, because they will be replaced in any case.
        if (name == "." || name == ".." || names.contains(name))
            continue;
        struct stat info;
        // AT_SYMLINK_NOFOLLOW counts a link as not plain. Only regular files can be hard-linked
        // into the new folder.
        if (::fstatat(::dirfd(dir), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0
            || !S_ISREG(info.st_mode)) {
            plain = false;
            break;
        }
        others << name;
    }
    ::closedir(dir);
    return plain;
}

enum class Swap { Done, Refused, Failed };

// Writes the files into a new folder beside target and trades the two.
Swap Swap_In_New_Folder(const QByteArray& target, const struct stat* old_info,
    const std::vector<Named_Content>& files, const QList<QByteArray>& carried, QString* reason)
{
    const QByteArray parent = Folder_Of(target);
    const QByteArray prefix = Temp_Prefix(Name_Of(target));
    QByteArray fresh = parent + '/' + prefix + QByteArray(Random_Part, 'X');
    const QString folder_path = QFile::decodeName(target);
    // mkdtemp creates the folder with mode 0700. The chmod below gives it the old folder's mode,
    // or 0777 without the umask for a new one.
    if (!::mkdtemp(fresh.data())) {
        Fail_Errno(reason, folder_path, errno);
        return Swap::Failed;
    }
    auto discard = [&] { QDir(QFile::decodeName(fresh)).removeRecursively(); };
    const mode_t folder_mode = old_info ? (old_info->st_mode & 07777) : (0777 & ~Process_Umask());
    if (::chmod(fresh.constData(), folder_mode) != 0) {
        Fail_Errno(reason, folder_path, errno);
        discard();
        return Swap::Failed;
    }
    for (const Named_Content& file : files) {
        const QByteArray name = QFile::encodeName(file.name);
        const QByteArray path = fresh + '/' + name;
        // O_EXCL in a folder just made by mkdtemp. Write_Flushed then applies the mode of the file
        // of that name in the old folder.
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        int error = fd < 0 ? errno : 0;
        if (fd < 0 || !Write_Flushed(fd, file.bytes, New_File_Mode(target + '/' + name), error)) {
            Fail_Errno(reason, QFile::decodeName(target + '/' + name), error);
            discard();
            return Swap::Failed;
        }
    }
    for (const QByteArray& name : carried) {
        // Carried files are hard-linked, not copied. A failed link returns Refused without setting
        // the reason, and the caller falls back to per-file writes.
        if (::link((target + '/' + name).constData(), (fresh + '/' + name).constData()) != 0) {
            discard();
            return Swap::Refused;
        }
    }
    Sync_Folder(fresh);
    if (!old_info) {
        if (::rename(fresh.constData(), target.constData()) != 0) {
            Fail_Errno(reason, folder_path, errno);
            discard();
            return Swap::Failed;
        }
    } else if (::renameat2(AT_FDCWD, fresh.constData(), AT_FDCWD, target.constData(), RENAME_EXCHANGE) != 0) {
        const int error = errno;
        discard();
        // These errors mean the file system or kernel cannot exchange, so the per-file fallback is
        // tried instead of failing.
        if (error == EINVAL || error == ENOSYS || error == EOPNOTSUPP || error == ENOTSUP || error == EXDEV)
            return Swap::Refused;
        Fail_Errno(reason, folder_path, error);
        return Swap::Failed;
    }
    Sync_Folder(parent);
    // The fresh name now holds the old folder.
    discard();
    return Swap::Done;
}

} // namespace

bool replace_folder_files(const QString& folder, const std::vector<Named_Content>& files, QString* reason)
{
    // cleanPath drops a trailing slash, so Folder_Of and Name_Of see "/a/proj" rather than
    // "/a/proj/".
    const QByteArray target = QFile::encodeName(QDir::cleanPath(folder));
    QList<QByteArray> names;
    for (const Named_Content& file : files)
        names << QFile::encodeName(file.name);
    QList<QByteArray> prefixes;
    for (const QByteArray& name : names)
        prefixes << Temp_Prefix(name);

    // Leftover temporary folders beside the target are removed, then leftover temporary files
    // inside it.
    Remove_Leftovers(Folder_Of(target), { Temp_Prefix(Name_Of(target)) });
    struct stat info;
    const bool exists = ::lstat(target.constData(), &info) == 0;
    if (!exists && errno != ENOENT)
        return Fail_Errno(reason, folder, errno);
    bool try_swap = true;
    QList<QByteArray> carried;
    if (exists) {
        if (S_ISDIR(info.st_mode)) {
            Remove_Leftovers(target, prefixes);
            try_swap = Only_Plain_Files(target, names, carried);
        } else {
            struct stat followed;
            // A link that leads to a folder is written through one file at a time, so the link
            // itself is kept.
            if (::stat(target.constData(), &followed) != 0 || !S_ISDIR(followed.st_mode))
                return Fail(reason, folder, QStringLiteral("a file of that name is in the way"));
            try_swap = false; // a link to a folder stays a link
        }
    }
    if (try_swap) {
        switch (Swap_In_New_Folder(target, exists ? &info : nullptr, files, carried, reason)) {
        case Swap::Done:
            return true;
        case Swap::Failed:
            return false;
        case Swap::Refused:
            break;
        }
    }
    std::vector<File_Content> one_by_one;
    for (const Named_Content& file : files)
        one_by_one.push_back({ join(folder, file.name), file.bytes });
    return write_files_atomic(one_by_one, reason);
}

bool folder_writable(const QString& path)
{
    // QTemporaryFile replaces the six X and removes the probe when it goes out of scope, so only
    // the test of creating a file is left.
    QTemporaryFile probe(join(path, QStringLiteral(".write_probe_XXXXXX")));
    return probe.open();
}

} // namespace Fs
