/*
 * Thin wrappers over Qt and POSIX file calls that report success as a bool, and for reads and
 * writes an optional reason of the form "path: system message". write_file_atomic goes through
 * QSaveFile, so the target is replaced only on commit, and it then syncs the containing folder so
 * that the rename itself is durable.
 */
#include "platform/file_system.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <fcntl.h>
#include <unistd.h>

namespace Fs {

// Plain concatenation with no normalising: "a/" and "b" give "a//b".
QString join(const QString& folder, const QString& name)
{
    return folder + QLatin1Char('/') + name;
}

// False for a folder of that name, so it answers only for files.
bool file_exists(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() && !info.isDir();
}

bool dir_exists(const QString& path)
{
    return QFileInfo(path).isDir();
}

bool make_dir(const QString& path)
{
    return QDir().mkdir(path);
}

bool make_path(const QString& path)
{
    return QDir().mkpath(path);
}

// Gives subfolder names only, without "." and "..", sorted by name regardless of case.
QStringList list_folders(const QString& path)
{
    QDir dir(path);
    return dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
}

bool read_file(const QString& path, QByteArray& bytes, QString* reason)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (reason)
            *reason = QStringLiteral("%1: %2").arg(path, file.errorString());
        return false;
    }
    bytes = file.readAll();
    // An open can succeed and the read still fail, and readAll alone does not report that.
    if (file.error() != QFileDevice::NoError) {
        if (reason)
            *reason = QStringLiteral("%1: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

namespace {

// The rename is only durable once the folder entry itself reaches the disk.
void Sync_Folder(const QString& path)
{
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    // A failure to open or sync is ignored, because the data is already committed and only its
    // durability is not ensured.
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

bool write_file_atomic(const QString& path, const QByteArray& bytes, QString* reason)
{
    QSaveFile file(path);
    // Without this a folder that forbids new files would make QSaveFile fall
    // back to writing the target in place.
    file.setDirectWriteFallback(false);
    auto fail = [&](const QString& why) {
        if (reason)
            *reason = QStringLiteral("%1: %2").arg(path, why);
        return false;
    };
    if (!file.open(QIODevice::WriteOnly))
        return fail(file.errorString());
    if (file.write(bytes) != bytes.size()) {
        const QString why = file.errorString();
        // The reason is taken before cancelWriting, which discards the partial temporary file so
        // the target is never replaced.
        file.cancelWriting();
        return fail(why);
    }
    if (!file.commit())
        return fail(file.errorString());
    Sync_Folder(path);
    return true;
}

} // namespace Fs
