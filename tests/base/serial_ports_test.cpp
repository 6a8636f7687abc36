/*
 * Checks the serial port listing on a fake device folder built by Pseudo_Ports. Find_Ports walks
 * the ttyS, ttyUSB and ttyACM families in that order and numbers nodes from 1. A family stops at
 * its first missing or dangling node. Usable_Ports leaves out nodes without hardware but keeps the
 * numbers of those that stay. Probe reports one node's state, and Names reduces each port to
 * number, file name and state so lists compare by value.
 */
#include "base/serial_ports.h"

#include "pseudo_ports.h"

#include <gtest/gtest.h>

using namespace Serial_Ports;

namespace {

// The defaulted == lets EXPECT_EQ compare whole vectors, and the stream operator below prints each
// entry when a comparison fails.
struct Seen {
    int number;
    QString name;
    Port_State state;
    bool operator==(const Seen&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Seen& s)
{
    return out << "COM" << s.number << " " << s.name.toStdString() << " " << int(s.state);
}

std::vector<Seen> Names(const std::vector<Com_Port>& ports)
{
    std::vector<Seen> seen;
    for (const Com_Port& p : ports)
        seen.push_back({ p.number, QFileInfo(p.node).fileName(), p.state });
    return seen;
}

TEST(Serial_Ports, NumbersTheFamiliesInOrderAndProbesEachNode)
{
    Pseudo_Ports dev;
    ASSERT_TRUE(dev.add("ttyS0"));
    ASSERT_TRUE(dev.add("ttyS1", true)); // no hardware behind it
    ASSERT_TRUE(dev.add("ttyS3")); // after the gap: not counted
    ASSERT_TRUE(dev.add("ttyUSB0"));
    ASSERT_TRUE(dev.add_dangling("ttyUSB1")); // unplugged: ends the family
    ASSERT_TRUE(dev.add("ttyUSB2"));
    ASSERT_TRUE(dev.add("ttyACM0"));
    ASSERT_TRUE(dev.add("ttyACM1"));

    // Numbering: ttyS0 is 1 and ttyS1 is 2. ttyS3 is skipped because ttyS2 is absent. ttyUSB0 is
    // 3, and the dangling ttyUSB1 hides ttyUSB2. The two ACM nodes are 4 and 5.
    const std::vector<Seen> all {
        { 1, "ttyS0", Port_State::Free },
        { 2, "ttyS1", Port_State::No_Hardware },
        { 3, "ttyUSB0", Port_State::Free },
        { 4, "ttyACM0", Port_State::Free },
        { 5, "ttyACM1", Port_State::Free },
    };
    EXPECT_EQ(Names(Find_Ports(dev.folder())), all);
    // The silent node keeps its number, so COM3 stays ttyUSB0.
    const std::vector<Seen> usable { all[0], all[2], all[3], all[4] };
    EXPECT_EQ(Names(Usable_Ports(dev.folder())), usable);

    // The device folder may be given with its separator.
    EXPECT_EQ(Find_Ports(dev.folder() + "/").size(), all.size());
}

TEST(Serial_Ports, StopsAt256)
{
    Pseudo_Ports dev;
    // One terminal behind many names is enough to count them.
    ASSERT_TRUE(dev.add("ttyS0"));
    // The fake nodes are links to a terminal, so further names can point at the same target.
    const QString target = QFile::symLinkTarget(dev.node("ttyS0"));
    for (int i = 0; i < 300; ++i)
        ASSERT_TRUE(QFile::link(target, dev.node(QStringLiteral("ttyUSB%1").arg(i))));
    const std::vector<Com_Port> ports = Find_Ports(dev.folder());
    // ttyS0 takes 1 and ttyUSB0 to ttyUSB254 take 2 to 256. The listing ends there although 300
    // links exist.
    ASSERT_EQ(ports.size(), size_t(Max_Ports));
    EXPECT_EQ(ports.back().number, 256);
    EXPECT_TRUE(ports.back().node.endsWith("ttyUSB254"));
}

TEST(Serial_Ports, APortThisUserMayNotOpenIsStillListed)
{
    Pseudo_Ports dev;
    ASSERT_TRUE(dev.add("ttyUSB0"));
    const QString node = dev.node("ttyUSB0");
    {
        // Access is refused only while this object lives. After the block the same node probes as
        // Free again.
        Refused_Access refused(node);
        EXPECT_EQ(Probe(node), Port_State::Not_Permitted);
        const std::vector<Com_Port> ports = Usable_Ports(dev.folder());
        ASSERT_EQ(ports.size(), 1u);
        EXPECT_EQ(ports[0].state, Port_State::Not_Permitted);
    }
    EXPECT_EQ(Probe(node), Port_State::Free);
    EXPECT_FALSE(Owner_Group(node).isEmpty());
}

TEST(Serial_Ports, AbsentNodes)
{
    Pseudo_Ports dev;
    EXPECT_TRUE(Find_Ports(dev.folder()).empty());
    EXPECT_EQ(Probe(dev.node("ttyS0")), Port_State::No_Hardware);
    // A folder that does not exist gives an empty list just as an empty folder does.
    EXPECT_TRUE(Find_Ports(dev.node("no-such-folder")).empty());
}

} // namespace
