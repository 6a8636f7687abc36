/*
 * Checks three parts of the pinger: the numeric-only IPv4 parser, the matcher that decides whether
 * a received ICMP packet is the echo reply to our own request, and a live echo sent to loopback.
 * Icmp and With_Ip_Header build packets by hand. They give the matcher the same reply in two
 * forms: bare, as a datagram socket hands it over, or behind an IPv4 header, as a raw socket
 * delivers it. The loopback test skips itself when the system refuses ICMP echo to this user.
 */
#include "base/pinger.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

namespace {

// Addresses are host-order numbers with the first dotted part in the top byte, so 0x7f000001 is
// 127.0.0.1.
constexpr std::uint32_t Loopback = 0x7f000001;
constexpr std::uint32_t Device = 0xc0a802cd; // 192.168.2.205
constexpr std::uint32_t Router = 0xc0a80201; // 192.168.2.1

TEST(Parse_Ipv4, ReadsOnlyNumericAddresses)
{
    const struct {
        const char* text;
        std::optional<std::uint32_t> address;
    } cases[] = {
        { "192.168.2.205", Device },
        { "127.0.0.1", Loopback },
        { "0.0.0.0", 0u },
        { "255.255.255.255", 0xffffffffu },
        { "010.001.002.003", 0x0a010203u }, // leading zeros are decimal
        { "256.1.1.1", std::nullopt },
        { "1.2.3", std::nullopt },
        { "1.2.3.4.5", std::nullopt },
        { "1.2.3.", std::nullopt },
        { "1..3.4", std::nullopt },
        { " 1.2.3.4", std::nullopt },
        { "1.2.3.4 ", std::nullopt },
        { "1. 2.3.4", std::nullopt },
        { "1.2.3.0004", std::nullopt },
        { "a.b.c.d", std::nullopt },
        { "localhost", std::nullopt },
        { "", std::nullopt },
        { "+1.2.3.4", std::nullopt },
        { "0x7f.0.0.1", std::nullopt },
    };
    for (const auto& c : cases)
        EXPECT_EQ(Parse_Ipv4(QString::fromLatin1(c.text)), c.address) << c.text;
}

// Lays out the 8-byte ICMP header with type in byte 0 and code and checksum left zero. Id and
// sequence go high byte first, so id 0x1234 becomes bytes 0x12, 0x34. The payload follows the
// header.
QByteArray Icmp(unsigned char type, std::uint16_t id, std::uint16_t sequence, const QByteArray& data)
{
    QByteArray packet(8, '\0');
    packet[0] = char(type);
    packet[4] = char(id >> 8);
    packet[5] = char(id);
    packet[6] = char(sequence >> 8);
    packet[7] = char(sequence);
    return packet + data;
}

// 0x45 gives version 4 and a header length of 5 four-byte words, which is the 20 bytes built here.
// The rest of the header stays zero.
QByteArray With_Ip_Header(const QByteArray& icmp)
{
    QByteArray header(20, '\0');
    header[0] = char(0x45);
    return header + icmp;
}

TEST(Match_Echo_Reply, CountsOnlyTheReplyToOurRequest)
{
    const QByteArray data = "192.168.2.205";
    const QByteArray reply = Icmp(0, 0x1234, 7, data);
    // The router's "destination unreachable" quotes our request: it carries
    // bytes too, but it is no sign of the device.
    const QByteArray unreachable = Icmp(3, 0, 0, With_Ip_Header(Icmp(8, 0x1234, 7, data)));
    const struct {
        const char* what;
        QByteArray packet;
        bool raw;
        std::uint32_t sender;
        std::optional<int> bytes;
    } cases[] = {
        { "datagram reply", reply, false, Device, int(data.size()) },
        { "raw reply", With_Ip_Header(reply), true, Device, int(data.size()) },
        { "unreachable", unreachable, false, Router, std::nullopt },
        { "unreachable, raw", With_Ip_Header(unreachable), true, Router, std::nullopt },
        { "reply from another host", reply, false, Router, std::nullopt },
        { "late reply to an earlier request", Icmp(0, 0x1234, 6, data), false, Device, std::nullopt },
        { "another program's reply", With_Ip_Header(Icmp(0, 0x4321, 7, data)), true, Device, std::nullopt },
        { "our own request seen on a raw socket", With_Ip_Header(Icmp(8, 0x1234, 7, data)), true, Device,
            std::nullopt },
        { "truncated", reply.left(6), false, Device, std::nullopt },
        { "empty", QByteArray(), true, Device, std::nullopt },
    };
    for (const auto& c : cases)
        EXPECT_EQ(Match_Echo_Reply(c.packet, c.raw, Device, c.sender, c.raw, 0x1234, 7), c.bytes) << c.what;
}

TEST(Icmp_Pinger, LoopbackAnswers)
{
    Icmp_Pinger pinger;
    const Echo_Outcome first = pinger.Echo(Loopback, "127.0.0.1", 400);
    if (first.kind == Echo_Outcome::Kind::Not_Permitted)
        GTEST_SKIP() << "ICMP echo is not permitted to this user here (" << first.reason.toStdString()
                     << "); see net.ipv4.ping_group_range";
    ASSERT_EQ(first.kind, Echo_Outcome::Kind::Reply) << first.reason.toStdString();
    EXPECT_EQ(first.bytes, 9);
    // Each request is matched to its own reply.
    EXPECT_EQ(pinger.Echo(Loopback, "127.0.0.1", 400).kind, Echo_Outcome::Kind::Reply);
}

} // namespace
