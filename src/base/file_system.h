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

bool read_file(const QString& path, QByteArray& bytes, QString* reason = nullptr);

// Writes the whole file through a temporary file in the same folder that is
// flushed to disk and renamed over the target, then syncs the folder. On
// failure the old file is untouched and reason holds the system's description.
bool write_file_atomic(const QString& path, const QByteArray& bytes, QString* reason = nullptr);

struct File_Content {
    QString path;
    QByteArray bytes;
};

// Writes files that belong together, each atomically as above. All of them
// are written to their temporary files before any replaces its target, and a
// failure while writing leaves every target untouched; each folder is synced
// once at the end.
bool write_files_atomic(const std::vector<File_Content>& files, QString* reason = nullptr);

} // namespace Fs
