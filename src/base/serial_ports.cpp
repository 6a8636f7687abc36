/*
 * Lists and checks the serial device nodes under a device folder. Find_Ports walks the ttyS,
 * ttyUSB and ttyACM families in that order, numbering each node it finds from 1 and probing it
 * with Probe, which opens the node without blocking or taking it as controlling terminal and
 * classifies the result. Usable_Ports keeps the nodes not found to lack hardware, and Owner_Group
 * names the group that owns a node.
 */
#include "base/serial_ports.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <grp.h>
#include <linux/serial.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Serial_Ports {
namespace {

constexpr const char* Families[] = { "ttyS", "ttyUSB", "ttyACM" };

bool Node_Exists(const QByteArray& path)
{
    struct stat info { };
    return ::stat(path.constData(), &info) == 0;
}

} // namespace

Port_State Probe(const QString& node)
{
    const QByteArray path = QFile::encodeName(node);
    const int fd = ::open(path.constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        switch (errno) {
        case EBUSY:
            return Port_State::In_Use;
        case EACCES:
        case EPERM:
            return Port_State::Not_Permitted;
        default:
            // EIO, ENODEV, ENXIO: a node without hardware; anything else
            // cannot be used either.
            return Port_State::No_Hardware;
        }
    }
    Port_State state = Port_State::Free;
    // The kernel creates the ttyS nodes whether or not a UART sits behind
    // them; such a node opens, but reports an unknown port type.
    serial_struct serial {};
    // When the ioctl fails, the port keeps the Free state.
    if (::ioctl(fd, TIOCGSERIAL, &serial) == 0 && serial.type == PORT_UNKNOWN)
        state = Port_State::No_Hardware;
    ::close(fd);
    return state;
}

std::vector<Com_Port> Find_Ports(const QString& device_folder)
{
    std::vector<Com_Port> ports;
    const QString prefix = device_folder.endsWith(u'/') ? device_folder : device_folder + u'/';
    for (const char* family : Families) {
        // Each family is scanned from index 0 up to its first missing node, so with ttyUSB0
        // absent, a present ttyUSB1 is not found; the Max_Ports cap counts across all families.
        for (int index = 0; int(ports.size()) < Max_Ports; ++index) {
            const QString node = prefix + QLatin1String(family) + QString::number(index);
            if (!Node_Exists(QFile::encodeName(node)))
                break;
            Com_Port port;
            // Numbers follow the order found across families: with ttyS0 and ttyS1 present,
            // ttyUSB0 becomes number 3.
            port.number = int(ports.size()) + 1;
            port.node = node;
            port.state = Probe(node);
            ports.push_back(port);
        }
    }
    return ports;
}

std::vector<Com_Port> Usable_Ports(const QString& device_folder)
{
    std::vector<Com_Port> usable;
    // Numbers are kept as Find_Ports gave them, so the usable list can skip numbers.
    for (Com_Port& port : Find_Ports(device_folder))
        if (port.state != Port_State::No_Hardware)
            usable.push_back(std::move(port));
    return usable;
}

QString Owner_Group(const QString& node)
{
    struct stat info { };
    if (::stat(QFile::encodeName(node).constData(), &info) != 0)
        return QString();
    // An empty string means the node could not be stat'ed or its group id has no name.
    if (const group* owner = ::getgrgid(info.st_gid))
        return QString::fromLocal8Bit(owner->gr_name);
    return QString();
}

} // namespace Serial_Ports
