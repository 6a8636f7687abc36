/*
 * Sends one ICMP echo request over IPv4 and waits for its matching reply. Icmp_Pinger::Echo opens
 * an ICMP datagram socket or, failing that, a raw socket, builds the request with
 * Echo_Request_Packet (which fills in Internet_Checksum), sends it and polls until timeout_ms has
 * passed. Every received packet goes through Match_Echo_Reply, and the first match ends the wait.
 * The sequence number is advanced before each request is built, so a late reply to an earlier
 * request does not match. Parse_Ipv4 turns dotted text into the host-order address Echo takes.
 */
#include "base/pinger.h"

#include <QElapsedTimer>

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr unsigned char Echo_Request = 8;
constexpr unsigned char Echo_Reply = 0;
// An ICMP echo header is 8 bytes: type, code, a 16-bit checksum, then identifier and sequence.
constexpr int Icmp_Header = 8;

std::uint16_t Read_Be16(const unsigned char* p)
{
    return std::uint16_t((p[0] << 8) | p[1]);
}

// Sums big-endian 16-bit words, an odd last byte counting as the high byte of a word, folds the
// carries back into 16 bits and complements; a sum of 0x1fffe folds to 0xffff, giving checksum 0.
std::uint16_t Internet_Checksum(const QByteArray& bytes)
{
    std::uint32_t sum = 0;
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
    qsizetype i = 0;
    for (; i + 1 < bytes.size(); i += 2)
        sum += Read_Be16(p + i);
    if (i < bytes.size())
        sum += std::uint32_t(p[i]) << 8;
    while (sum >> 16)
        sum = (sum & 0xffff) + (sum >> 16);
    return std::uint16_t(~sum);
}

QByteArray Echo_Request_Packet(std::uint16_t id, std::uint16_t sequence, const QByteArray& data)
{
    // The checksum field starts at zero because the checksum is computed over the packet with that
    // field zero, then written into bytes 2 and 3.
    QByteArray packet(Icmp_Header, '\0');
    packet[0] = char(Echo_Request);
    packet[4] = char(id >> 8);
    packet[5] = char(id & 0xff);
    packet[6] = char(sequence >> 8);
    packet[7] = char(sequence & 0xff);
    packet += data;
    const std::uint16_t sum = Internet_Checksum(packet);
    packet[2] = char(sum >> 8);
    packet[3] = char(sum & 0xff);
    return packet;
}

QString System_Reason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Closes the socket on every way out.
struct Socket {
    int fd = -1;
    ~Socket()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

} // namespace

std::optional<std::uint32_t> Parse_Ipv4(QStringView text)
{
    std::uint32_t address = 0;
    int parts = 0;
    qsizetype i = 0;
    while (parts < 4) {
        int value = 0;
        int digits = 0;
        // The digits < 4 limit stops after a fourth digit, so "0001" is rejected by the digits > 3
        // test below and value never grows past 9999.
        while (i < text.size() && text[i] >= u'0' && text[i] <= u'9' && digits < 4) {
            value = value * 10 + (text[i].unicode() - u'0');
            ++digits;
            ++i;
        }
        if (digits == 0 || digits > 3 || value > 255)
            return std::nullopt;
        address = (address << 8) | std::uint32_t(value);
        ++parts;
        if (parts < 4) {
            if (i >= text.size() || text[i] != u'.')
                return std::nullopt;
            ++i;
        }
    }
    // Anything after the fourth number, such as a trailing blank or a fifth part, rejects the
    // text.
    if (i != text.size())
        return std::nullopt;
    return address;
}

std::optional<int> Match_Echo_Reply(const QByteArray& packet, bool with_ip_header, std::uint32_t address,
    std::uint32_t sender, bool check_id, std::uint16_t id, std::uint16_t sequence)
{
    const auto* p = reinterpret_cast<const unsigned char*>(packet.constData());
    qsizetype offset = 0;
    if (with_ip_header) {
        if (packet.isEmpty())
            return std::nullopt;
        // The low four bits of the first IPv4 byte give the header length in 32-bit words; 0x45
        // means 20 bytes.
        offset = (p[0] & 0x0f) * 4;
    }
    if (packet.size() < offset + Icmp_Header)
        return std::nullopt;
    const unsigned char* icmp = p + offset;
    if (sender != address || icmp[0] != Echo_Reply || icmp[1] != 0)
        return std::nullopt;
    // The identifier is compared only when check_id is set; the sequence always is.
    if ((check_id && Read_Be16(icmp + 4) != id) || Read_Be16(icmp + 6) != sequence)
        return std::nullopt;
    // Counts only the echo data, leaving out any IP header and the ICMP header.
    return int(packet.size() - offset - Icmp_Header);
}

Echo_Outcome Icmp_Pinger::Echo(std::uint32_t address, const QByteArray& data, int timeout_ms)
{
    Echo_Outcome outcome;
    Socket socket;
    bool raw = false;
    // The ICMP datagram socket is tried first; the raw socket is tried only when it cannot be
    // opened.
    socket.fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, IPPROTO_ICMP);
    if (socket.fd < 0) {
        const int datagram_error = errno;
        socket.fd = ::socket(AF_INET, SOCK_RAW | SOCK_CLOEXEC, IPPROTO_ICMP);
        if (socket.fd < 0) {
            const int raw_error = errno;
            const bool refused = [](int e) { return e == EACCES || e == EPERM; }(raw_error);
            // Not_Permitted only when both sockets were refused for permission, and then the
            // datagram socket's reason is reported; otherwise the result is Failed with the raw
            // socket's error.
            outcome.kind = refused && (datagram_error == EACCES || datagram_error == EPERM)
                ? Echo_Outcome::Kind::Not_Permitted
                : Echo_Outcome::Kind::Failed;
            outcome.reason = System_Reason(refused ? datagram_error : raw_error);
            return outcome;
        }
        raw = true;
    }

    // Advanced before the request is built, so each call on this object uses a new sequence
    // number.
    ++sequence_;
    // A datagram socket gets its identifier from the system; a raw socket
    // sees every ICMP packet of the machine, so ours must tell ours apart.
    const std::uint16_t id = std::uint16_t(::getpid() & 0xffff);
    const QByteArray request = Echo_Request_Packet(id, sequence_, data);
    sockaddr_in to {};
    to.sin_family = AF_INET;
    to.sin_addr.s_addr = htonl(address);
    if (::sendto(socket.fd, request.constData(), size_t(request.size()), 0, reinterpret_cast<sockaddr*>(&to),
            sizeof to)
        < 0) {
        outcome.kind = Echo_Outcome::Kind::Failed;
        outcome.reason = System_Reason(errno);
        return outcome;
    }

    QElapsedTimer clock;
    clock.start();
    // 65536 bytes holds any IPv4 packet, so a reply is never cut short.
    QByteArray buffer(65536, '\0');
    for (;;) {
        // The time left is recomputed on each pass, so packets that do not match never stretch the
        // wait beyond timeout_ms.
        const qint64 left = timeout_ms - clock.elapsed();
        if (left <= 0)
            break;
        pollfd waiting { socket.fd, POLLIN, 0 };
        const int ready = ::poll(&waiting, 1, int(left));
        // A signal interrupting poll only retries with the time that is left.
        if (ready < 0 && errno == EINTR)
            continue;
        // Zero means the time ran out; any other poll error also ends the wait as No_Reply.
        if (ready <= 0)
            break;
        sockaddr_in from {};
        socklen_t from_size = sizeof from;
        const ssize_t got = ::recvfrom(socket.fd, buffer.data(), size_t(buffer.size()), 0,
            reinterpret_cast<sockaddr*>(&from), &from_size);
        if (got < 0)
            continue; // an error report of the network is no answer
        // raw is passed for both flags: a raw socket delivers the IP header and does not filter by
        // identifier, while for a datagram socket the system handles both.
        const std::optional<int> bytes = Match_Echo_Reply(
            buffer.left(got), raw, address, ntohl(from.sin_addr.s_addr), raw, id, sequence_);
        if (bytes) {
            outcome.kind = Echo_Outcome::Kind::Reply;
            outcome.bytes = *bytes;
            return outcome;
        }
    }
    outcome.kind = Echo_Outcome::Kind::No_Reply;
    return outcome;
}
