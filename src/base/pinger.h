#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>

// The answer to one ICMP echo request.
struct Echo_Outcome {
    enum class Kind {
        Reply, // an echo reply from the pinged address, matched to the request
        No_Reply, // nothing matching within the time-out
        Not_Permitted, // this user may not send ICMP echo requests
        Failed, // the request could not be sent (reason says why)
    };
    Kind kind = Kind::No_Reply;
    int bytes = 0; // bytes of the reply's data
    QString reason;
};

// Sends ICMP echo requests; the update window works through this interface so
// that a test can hand it a device that answers or stays silent.
class Pinger {
public:
    virtual ~Pinger() = default;
    // One echo request to the IPv4 address (host byte order) carrying data;
    // waits at most timeout_ms for its reply.
    virtual Echo_Outcome Echo(std::uint32_t address, const QByteArray& data, int timeout_ms) = 0;
};

// The real pinger over the operating system's ICMP sockets. It first opens an
// ICMP datagram socket, which needs no privilege where the system allows it
// (the setting net.ipv4.ping_group_range), and falls back to a raw socket
// where the process holds the right to one.
class Icmp_Pinger : public Pinger {
public:
    Echo_Outcome Echo(std::uint32_t address, const QByteArray& data, int timeout_ms) override;

private:
    std::uint16_t sequence_ = 0;
};

// A numeric IPv4 address "a.b.c.d": four decimal numbers 0 to 255, nothing
// else (no blanks, no names, so no name server is ever asked). The result is
// in host byte order.
std::optional<std::uint32_t> Parse_Ipv4(QStringView text);

// Whether an ICMP packet received for the request (id, sequence) sent to
// address is its echo reply. with_ip_header: the packet starts with the IP
// header (raw sockets); check_id: the identifier is ours to check (a datagram
// socket's identifier is set, and filtered, by the system). Returns the number
// of data bytes of a matching reply, nothing for anything else (an error
// message such as "destination unreachable", another program's reply, a late
// reply to an earlier request).
// sender is the address the packet came from, both in host byte order.
std::optional<int> Match_Echo_Reply(const QByteArray& packet, bool with_ip_header, std::uint32_t address,
    std::uint32_t sender, bool check_id, std::uint16_t id, std::uint16_t sequence);
