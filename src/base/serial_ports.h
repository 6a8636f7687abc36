#pragma once

#include <QString>

#include <vector>

// The serial ports of the machine under the names the updaters know: COM1,
// COM2, ... The device nodes ttyS0, ttyS1, ..., then ttyUSB0, ..., then
// ttyACM0, ... of the device folder (each family counted from 0 up to its
// first missing node) are numbered in that order, at most 256. A node keeps
// its number whether or not hardware answers behind it, so the numbers do not
// shift when a port is unplugged.
namespace Serial_Ports {

inline constexpr int Max_Ports = 256;

enum class Port_State {
    Free, // opened for reading and writing
    In_Use, // another program holds it
    Not_Permitted, // this user may not open it
    No_Hardware, // the node exists but nothing answers behind it
};

struct Com_Port {
    int number = 0; // n of "COM" + n
    QString node; // the device node, as found in the device folder
    Port_State state = Port_State::No_Hardware;
};

// Every numbered node of the folder (normally "/dev"), probed, in COM order.
std::vector<Com_Port> Find_Ports(const QString& device_folder);

// The ports a user can choose: those that open, or are held by another
// program, or that this user may not open.
std::vector<Com_Port> Usable_Ports(const QString& device_folder);

// Opens the node for reading and writing (without waiting for a carrier) and
// closes it again.
Port_State Probe(const QString& node);

// The group that owns the node (the group a user must belong to for opening
// it); empty when it cannot be told.
QString Owner_Group(const QString& node);

} // namespace Serial_Ports
