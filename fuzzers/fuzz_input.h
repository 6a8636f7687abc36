#pragma once

#include <QByteArray>
#include <QDir>
#include <QString>

#include <cstddef>
#include <cstdint>

#include <fcntl.h>
#include <unistd.h>

// The readers take paths: each run writes its input into a file of a private
// folder that lives for the whole fuzzing process.
namespace Fuzz {

// In the temporary folder, which ./fuzz points at memory (/dev/shm):
// truncating and rewriting a file for every run is slow on a disk.
inline QString Scratch_Folder()
{
    static const QString folder = [] {
        QByteArray name = QDir::tempPath().toUtf8() + "/quellator-fuzz-XXXXXX";
        ::mkdtemp(name.data());
        return QString::fromUtf8(name);
    }();
    return folder;
}

inline QString Write_Input(const char* file_name, const uint8_t* data, size_t size)
{
    const QString path = Scratch_Folder() + QLatin1Char('/') + QLatin1String(file_name);
    const QByteArray name = path.toUtf8();
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd >= 0) {
        size_t done = 0;
        while (done < size) {
            const ssize_t n = ::write(fd, data + done, size - done);
            if (n <= 0)
                break;
            done += size_t(n);
        }
        ::close(fd);
    }
    return path;
}

inline QByteArray Bytes(const uint8_t* data, size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

} // namespace Fuzz
