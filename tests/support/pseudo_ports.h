#pragma once

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <fcntl.h>
#include <memory>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

// A device folder for the serial port tests: symbolic links named like the
// machine's serial nodes (ttyS0, ttyUSB0, ...) that lead to pseudo-terminals.
class Pseudo_Ports {
public:
    Pseudo_Ports()
    {
        QFile::setPermissions(dir_.path(),
            QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup
                | QFile::ReadOther | QFile::ExeOther);
    }
    ~Pseudo_Ports()
    {
        for (int fd : masters_)
            ::close(fd);
    }

    QString folder() const { return dir_.path(); }
    QString node(const QString& name) const { return dir_.filePath(name); }

    // A node with a terminal behind it. A locked one (its slave side not yet
    // unlocked) refuses to open with an I/O error, as a node without hardware.
    bool add(const QString& name, bool locked = false)
    {
        const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
        if (master < 0 || ::grantpt(master) != 0 || (!locked && ::unlockpt(master) != 0))
            return false;
        masters_.push_back(master);
        const char* slave = ::ptsname(master);
        return slave && QFile::link(QString::fromLocal8Bit(slave), node(name));
    }

    // A name that leads nowhere.
    bool add_dangling(const QString& name) { return QFile::link(dir_.filePath("gone"), node(name)); }

private:
    QTemporaryDir dir_;
    std::vector<int> masters_;
};

// While it lives, this process opens files as an ordinary user: as root, it
// takes the identity of "nobody"; otherwise the node's terminal is made
// unreadable to its owner. Either way an open of the node is refused.
class Refused_Access {
public:
    explicit Refused_Access(const QString& node)
    {
        if (::geteuid() == 0) {
            switched_ = ::seteuid(65534) == 0;
        } else {
            target_ = QFile::symLinkTarget(node);
            ::chmod(QFile::encodeName(target_).constData(), 0);
        }
    }
    ~Refused_Access()
    {
        if (switched_)
            (void)::seteuid(0);
        if (!target_.isEmpty())
            ::chmod(QFile::encodeName(target_).constData(), 0620);
    }

private:
    bool switched_ = false;
    QString target_;
};
