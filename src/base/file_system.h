#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

// The file operations of the configurator. Paths are joined with "/".
namespace Fs {

QString join(const QString& folder, const QString& name);

bool file_exists(const QString& path); // an existing file (not a folder)
bool dir_exists(const QString& path); // an existing folder
bool make_dir(const QString& path); // one level; false when it fails or exists
bool make_path(const QString& path); // with any missing parents
// True when a file can be created in the folder: tried for real, since
// permissions alone do not tell a read-only mount or an ACL.
bool folder_writable(const QString& path);

// Names of the visible sub-folders, sorted without regard to case; entries
// whose name starts with "." count as hidden and are left out.
QStringList list_folders(const QString& path);

// The largest document or language file that is read: the biggest real
// document (a full 2000-row "var.xml") is about 300 KB, so anything near this
// is not one of ours, and refusing it keeps memory and the windows in bounds.
inline constexpr qint64 Max_Read_Size = 16 * 1024 * 1024;

// Reads a whole regular file of at most Max_Read_Size bytes. Anything else (a
// folder, a named pipe, a device, a larger file) is refused without reading
// it, and the file is opened so that it can never block. On failure reason
// names the path and the cause (the system's description, or the refusal with
// the file's kind or size).
bool read_file(const QString& path, QByteArray& bytes, QString* reason = nullptr);

// Writes the whole file through a temporary file in the same folder that is
// flushed to disk and renamed over the target, then syncs the folder. On
// failure the old file is untouched, no temporary file is left, and reason
// holds the path and the system's description ("No space left on device").
bool write_file_atomic(const QString& path, const QByteArray& bytes, QString* reason = nullptr);

struct File_Content {
    QString path;
    QByteArray bytes;
};

// Writes files that belong together, each atomically as above. All of them
// are written and flushed to their temporary files before any replaces its
// target, and a failure while writing leaves every target untouched; each
// folder is synced once at the end. Temporary files that an interrupted
// earlier save of the same targets left behind are removed first.
bool write_files_atomic(const std::vector<File_Content>& files, QString* reason = nullptr);

struct Named_Content {
    QString name;
    QByteArray bytes;
};

// Replaces files of one folder as a set: they are written into a new folder
// beside it, which then trades places with the old folder in one step, so an
// interruption leaves either every old file or every new one. Other regular
// files of the folder are carried over as hard links. Where the file system
// cannot trade folders (or the folder holds sub-folders, or is a link) the
// files are replaced one after the other as write_files_atomic does. The
// folder is created when missing; leftovers of an interrupted earlier save
// are removed first.
bool replace_folder_files(
    const QString& folder, const std::vector<Named_Content>& files, QString* reason = nullptr);

} // namespace Fs
