#include "base/file_system.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>

#include <memory>

#include <fcntl.h>
#include <unistd.h>

namespace Fs {

QString join(const QString& folder, const QString& name)
{
    return folder + QLatin1Char('/') + name;
}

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
    const QByteArray folder = QFile::encodeName(path);
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

bool write_file_atomic(const QString& path, const QByteArray& bytes, QString* reason)
{
    return write_files_atomic({ { path, bytes } }, reason);
}

bool write_files_atomic(const std::vector<File_Content>& files, QString* reason)
{
    auto fail = [&](const QString& path, const QString& why) {
        if (reason)
            *reason = QStringLiteral("%1: %2").arg(path, why);
        return false;
    };
    std::vector<std::unique_ptr<QSaveFile>> pending;
    for (const File_Content& file : files) {
        auto& out = pending.emplace_back(std::make_unique<QSaveFile>(file.path));
        // Without this a folder that forbids new files would make QSaveFile
        // fall back to writing the target in place.
        out->setDirectWriteFallback(false);
        if (!out->open(QIODevice::WriteOnly))
            return fail(file.path, out->errorString());
        if (out->write(file.bytes) != file.bytes.size())
            return fail(file.path, out->errorString());
    }
    // Every temporary file is whole; now each is flushed to disk and renamed.
    // (QSaveFile drops the temporary files of an early return above.)
    QStringList folders;
    for (std::size_t i = 0; i < pending.size(); ++i) {
        if (!pending[i]->commit())
            return fail(files[i].path, pending[i]->errorString());
        const QString folder = QFileInfo(files[i].path).absolutePath();
        if (!folders.contains(folder))
            folders << folder;
    }
    for (const QString& folder : folders)
        Sync_Folder(folder);
    return true;
}

bool folder_writable(const QString& path)
{
    QTemporaryFile probe(join(path, QStringLiteral(".write_probe_XXXXXX")));
    return probe.open();
}

} // namespace Fs
