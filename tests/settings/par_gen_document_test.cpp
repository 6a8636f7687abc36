/*
 * Tests how the settings document ParGen.xml is read into General_Parameters and written back. The
 * document has a General_Parameter root holding one child per element, each holding a text, and is
 * followed by the comment SW_VERSION = 2.505. Reading gives values and a status: a missing file or
 * element takes defaults, a document that is not well formed gives defaults and a reason, and each
 * element is decoded on its own by its kind. Saving writes the 67 elements in a fixed order; the
 * tests build raw documents from Stored rows with the helpers below and read saved files back with
 * pugixml.
 */
#include "settings/par_gen_document.h"

#include "base/file_system.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

using namespace Par_Gen;

// Lets a failed comparison of two documents name what differs.
void PrintTo(const General_Parameters& values, std::ostream* out)
{
    // Writes name=text for every element, separated by blanks, so a failed comparison of two
    // documents shows both in full.
    for (int e = 0; e < Element_Count; ++e)
        *out << Elements[e].name << '=' << values.text(Element(e)).toStdString() << ' ';
}

namespace {

// One child of the root: the element's tag name and its stored text.
struct Stored {
    const char* name;
    const char* text;
};

// A document that differs from the defaults in every element, in the order and
// with the names the device image and older files rely on.
// clang-format off
const std::vector<Stored> Full_Document{
    {"Device_Select", "2"}, {"MODE", "1"},
    {"TCP_IP1", "10"}, {"TCP_IP2", "1"}, {"TCP_IP3", "2"}, {"TCP_IP4", "3"},
    {"TCP_SUB1", "254"}, {"TCP_SUB2", "253"}, {"TCP_SUB3", "252"}, {"TCP_SUB4", "128"},
    {"TCP_GAT1", "10"}, {"TCP_GAT2", "1"}, {"TCP_GAT3", "2"}, {"TCP_GAT4", "254"},
    {"TCP_PORT", "5020"}, {"EN_Gateway", "1"}, {"UDP_Port", "1"}, {"Enable_AA55", "1"},
    {"Cancel_AA55", "1"}, {"NoFrame_RTU_Timeout", "1"}, {"Fast_Boot", "1"},
    {"SSID", "plant  net"}, {"Password", "p@ss w0rd"}, {"Protection_Type", "3"},
    {"SEL_SER", "1"}, {"BAUD", "10"}, {"PARITY", "2"}, {"DATABITS", "1"}, {"TIME_OUT", "2500"},
    {"StopBit_RS485", "1"}, {"Delay_From_Last_Byte", "250"}, {"Enable_Delay_From_Last_Byte", "1"},
    {"Time_Between_Byte", "5"}, {"Modbus_Filter", "1"}, {"WiFi_Type", "1"}, {"WiFi_IP_Auto", "1"},
    {"WiFi_IP1", "172"}, {"WiFi_IP2", "16"}, {"WiFi_IP3", "9"}, {"WiFi_IP4", "5"},
    {"WiFi_SM1", "254"}, {"WiFi_SM2", "254"}, {"WiFi_SM3", "254"}, {"WiFi_SM4", "1"},
    {"WiFi_EN_Gateway", "1"},
    {"WiFi_GAT1", "172"}, {"WiFi_GAT2", "16"}, {"WiFi_GAT3", "9"}, {"WiFi_GAT4", "254"},
    {"WiFi_Port", "503"}, {"WiFi_EN_WPS", "1"}, {"WiFi_SSID", "hall"}, {"WiFi_PWD", "secret"},
    {"WiFi_Secure_Type", "3"}, {"WiFi_EN_DHCP", "1"},
    {"WiFi_DHCP_First_IP1", "172"}, {"WiFi_DHCP_First_IP2", "16"}, {"WiFi_DHCP_First_IP3", "9"},
    {"WiFi_DHCP_First_IP4", "100"},
    {"WiFi_DHCP_SM1", "254"}, {"WiFi_DHCP_SM2", "254"}, {"WiFi_DHCP_SM3", "254"}, {"WiFi_DHCP_SM4", "128"},
    {"WiFi_Lease_Time", "3600"}, {"WiFi_Name", "gw-7"}, {"WiFi_Max_Client", "9"}, {"WiFi_Channel", "0"},
};
// clang-format on

// The texts the window shows for a file without ParGen.xml.
// clang-format off
const std::vector<const char*> Default_Texts{
    "0", "0", "192", "168", "0", "10", "255", "255", "255", "0", "192", "168", "0", "1", "502",
    "0", "0", "0", "0", "0", "0", "ssid_name", "", "0", "0", "7", "0", "0", "1000", "0", "0", "0",
    "0", "0", "0", "0", "192", "168", "0", "11", "255", "255", "255", "0", "0", "192", "168", "0",
    "1", "502", "0", "", "", "0", "0", "192", "168", "0", "200", "255", "255", "255", "0", "86400",
    "", "0", "1",
};
// clang-format on

std::string Element_Xml(const char* name, const std::string& content)
{
    // The content is not escaped, so raw XML can be passed as a child's text.
    return std::string("<") + name + ">" + content + "</" + name + ">";
}

// The bytes of a document whose root holds these children; raw XML may stand
// in a child's text.
QByteArray Document(const std::vector<Stored>& children, const std::string& before_root = {},
    const std::string& extra_children = {})
{
    // Text before the root lets a test put a declaration or comment ahead of it; extra children
    // follow the listed ones, and the closing comment matches what a save writes.
    std::string xml = before_root + "<General_Parameter>";
    for (const Stored& child : children)
        xml += Element_Xml(child.name, child.text);
    xml += extra_children + "</General_Parameter><!--SW_VERSION = 2.505-->";
    return QByteArray::fromStdString(xml);
}

std::vector<Stored> Without(const std::vector<Stored>& rows, const char* name)
{
    // Drops every row with that name, so the document lacks that element.
    std::vector<Stored> kept;
    for (const Stored& row : rows)
        if (std::string(row.name) != name)
            kept.push_back(row);
    return kept;
}

std::vector<Stored> Replaced(std::vector<Stored> rows, const char* name, const char* text)
{
    // Works on a copy; the shared Full_Document stays as it is.
    for (Stored& row : rows)
        if (std::string(row.name) == name)
            row.text = text;
    return rows;
}

General_Parameters Read(const QByteArray& bytes)
{
    const Par_Gen_Read read = Read_ParGen_Bytes(bytes);
    // The values are returned even when the status fails, so the caller still sees what was read.
    EXPECT_TRUE(read.status.ok) << read.status.reason.toStdString();
    return read.values;
}

void Expect_Defaults(const General_Parameters& values)
{
    // An ASSERT in a void helper ends only the helper; this size check keeps Default_Texts indexed
    // in step with the Element numbering.
    ASSERT_EQ(Default_Texts.size(), size_t(Element_Count));
    for (int i = 0; i < Element_Count; ++i)
        EXPECT_EQ(values.text(Element(i)).toStdString(), Default_Texts[i]) << Elements[i].name;
}

class Par_Gen_File : public ::testing::Test {
protected:
    QTemporaryDir dir;
    // Declared after dir, and members are initialised in declaration order, so dir already exists
    // when its path is joined.
    QString path = Fs::join(dir.path(), QStringLiteral("ParGen.xml"));

    void write(const QByteArray& bytes) { ASSERT_TRUE(Fs::write_file_atomic(path, bytes)); }
    QByteArray saved()
    {
        QByteArray bytes;
        EXPECT_TRUE(Fs::read_file(path, bytes));
        // On a failed read the test fails and an empty array is returned.
        return bytes;
    }
};

TEST_F(Par_Gen_File, SavedDocumentHasRootThenCommentAndAllElementsInOrder)
{
    write(Document(Full_Document));
    const General_Parameters values = Read_ParGen(path).values;
    // Reads a full document and saves it back over the same path.
    ASSERT_TRUE(Save_ParGen(values, path).ok);

    const QByteArray bytes = saved();
    // No XML declaration and no line breaks: the whole document is one line.
    EXPECT_FALSE(bytes.startsWith("<?xml"));
    EXPECT_FALSE(bytes.contains('\n'));

    pugi::xml_document doc;
    // pugixml drops comments unless parse_comments is given, and the trailing comment is checked
    // below.
    ASSERT_TRUE(
        doc.load_buffer(bytes.constData(), size_t(bytes.size()), pugi::parse_default | pugi::parse_comments));
    const pugi::xml_node root = doc.first_child();
    EXPECT_STREQ(root.name(), "General_Parameter");
    ASSERT_EQ(root.next_sibling().type(), pugi::node_comment);
    EXPECT_STREQ(root.next_sibling().value(), "SW_VERSION = 2.505");
    // Nothing follows the comment.
    EXPECT_FALSE(root.next_sibling().next_sibling());

    size_t i = 0;
    for (pugi::xml_node child : root.children()) {
        ASSERT_LT(i, Full_Document.size());
        EXPECT_STREQ(child.name(), Full_Document[i].name);
        EXPECT_STREQ(child.text().get(), Full_Document[i].text) << child.name();
        EXPECT_FALSE(child.first_attribute());
        ++i;
    }
    // Every element of Full_Document is written once, in order, and nothing more.
    EXPECT_EQ(i, size_t(67));
}

TEST_F(Par_Gen_File, RoundTripKeepsEveryElement)
{
    General_Parameters values;
    // Full_Document lists the elements in Element order, so one index serves both.
    for (int i = 0; i < Element_Count; ++i)
        values.set_text(Element(i), QString::fromUtf8(Full_Document[i].text));
    ASSERT_TRUE(Save_ParGen(values, path).ok);
    const Par_Gen_Read read = Read_ParGen(path);
    EXPECT_TRUE(read.status.ok);
    // Compares all elements through General_Parameters' equality; a failure prints both with
    // PrintTo.
    EXPECT_EQ(read.values, values);
}

TEST_F(Par_Gen_File, MissingFileGivesDefaultsWithoutError)
{
    const Par_Gen_Read read = Read_ParGen(path);
    EXPECT_TRUE(read.status.ok);
    Expect_Defaults(read.values);
    // The default texts of these two, 7 and 1, are also their drop-down positions.
    EXPECT_EQ(read.values.position(BAUD), 7);
    EXPECT_EQ(read.values.position(WiFi_Channel), 1);
}

TEST_F(Par_Gen_File, NotWellFormedGivesDefaultsAndTheParserReason)
{
    // The root is never closed, so the parser fails.
    write("<General_Parameter><MODE>1</MODE>");
    const Par_Gen_Read read = Read_ParGen(path);
    EXPECT_FALSE(read.status.ok);
    EXPECT_TRUE(read.status.reason.contains(path));
    // The reason names the file and adds the parser's own text after it.
    EXPECT_GT(read.status.reason.size(), path.size() + 2);
    Expect_Defaults(read.values);
}

TEST(Par_Gen_Read, CommentBeforeRootMakesEveryElementMissing)
{
    // With a comment ahead of the root, every element reads as missing and all 67 take their
    // defaults.
    Expect_Defaults(Read(Document(Full_Document, "<!--first-->")));
}

TEST(Par_Gen_Read, DeclarationBeforeRootIsSkipped)
{
    // A declaration ahead of the root does not hide it, unlike a comment.
    const General_Parameters values = Read(Document(Full_Document, "<?xml version=\"1.0\"?>"));
    EXPECT_EQ(values.text(MODE), QStringLiteral("1"));
    EXPECT_EQ(values.text(WiFi_Name), QStringLiteral("gw-7"));
}

// Every element is read on its own: when one is missing, or holds text that is
// not an integer, only that one changes.
TEST(Par_Gen_Read, EachMissingOrUnreadableElementTakesOnlyItsOwnDefault)
{
    for (int i = 0; i < Element_Count; ++i) {
        const Stored& row = Full_Document[i];
        SCOPED_TRACE(row.name);
        // Only Field_Text elements keep an unreadable text; the other kinds fall back to their
        // defaults.
        const bool integer_kind = Elements[i].kind != Kind::Field_Text;
        // The idle-time switch is derived from the idle time, which stays 250.
        const bool derived = i == Enable_Delay_From_Last_Byte;
        for (const bool missing : { true, false }) {
            const auto rows
                = missing ? Without(Full_Document, row.name) : Replaced(Full_Document, row.name, "n/a");
            const General_Parameters values = Read(Document(rows));
            for (int j = 0; j < Element_Count; ++j) {
                std::string expected = Full_Document[j].text;
                // The switch itself keeps its "1" in both cases, since it follows the idle time
                // 250.
                if (j == i && !derived)
                    expected = missing || integer_kind ? Default_Texts[j] : "n/a";
                // Without a readable idle time the switch is off.
                if (i == Delay_From_Last_Byte && j == Enable_Delay_From_Last_Byte)
                    expected = "0";
                EXPECT_EQ(values.text(Element(j)).toStdString(), expected) << Elements[j].name;
            }
        }
    }
}

struct Decoding {
    Element element;
    const char* content; // raw XML between the element's tags
    const char* text; // what the value holds (and a save writes)
    int position; // the drop-down position, for list indices and codes
};

class Par_Gen_Decoding : public ::testing::TestWithParam<Decoding> { };

TEST_P(Par_Gen_Decoding, StoredTextBecomesWrittenForm)
{
    const Decoding& c = GetParam();
    // Only the one element differs from Full_Document.
    const auto rows = Replaced(Full_Document, Elements[c.element].name, c.content);
    const General_Parameters values = Read(Document(rows));
    EXPECT_EQ(values.text(c.element).toStdString(), c.text);
    // Only list indices and codes have a drop-down position to check.
    if (Elements[c.element].kind == Kind::List_Index || Elements[c.element].kind == Kind::Code) {
        EXPECT_EQ(values.position(c.element), c.position);
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, Par_Gen_Decoding, ::testing::Values(
    // Device variant and mode fall back to their first entry.
    Decoding{Device_Select, "5", "0", 0},      Decoding{Device_Select, "-1", "0", 0},
    Decoding{Device_Select, "1", "1", 1},      Decoding{MODE, "2", "0", 0},
    // Other lists show no selection outside their range and write -1.
    Decoding{BAUD, "20", "-1", -1},            Decoding{BAUD, "-1", "-1", -1},
    Decoding{BAUD, "abc", "7", 7},             Decoding{BAUD, "", "7", 7},
    Decoding{BAUD, " 3", "3", 3},              Decoding{BAUD, "3 ", "7", 7},
    Decoding{BAUD, "$A", "10", 10},            Decoding{WiFi_Max_Client, "10", "-1", -1},
    Decoding{WiFi_Channel, "11", "11", 11},    Decoding{WiFi_Channel, "12", "-1", -1},
    Decoding{Protection_Type, "4", "-1", -1},  Decoding{WiFi_Secure_Type, "2", "2", 2},
    // Serial interface: any code but 0 is RS232 (position 0, code 1).
    Decoding{SEL_SER, "5", "1", 0},            Decoding{SEL_SER, "-3", "1", 0},
    Decoding{SEL_SER, "0", "0", 1},            Decoding{SEL_SER, "RS485", "0", 1},
    // Parity: ODD is position 1 and code 3, EVEN position 2 and code 2.
    Decoding{PARITY, "3", "3", 1},             Decoding{PARITY, "2", "2", 2},
    Decoding{PARITY, "1", "0", 0},             Decoding{PARITY, "4", "0", 0},
    // Flags are on only for the integer 1.
    Decoding{EN_Gateway, "2", "0", 0},         Decoding{EN_Gateway, "01", "1", 0},
    Decoding{EN_Gateway, "yes", "0", 0},       Decoding{WiFi_EN_WPS, "0x1", "1", 0},
    // Field texts stay as typed; an element holding elements counts as missing.
    Decoding{TCP_IP1, "010", "010", 0},        Decoding{TCP_IP1, "", "", 0},
    Decoding{TCP_IP1, " 7 ", " 7 ", 0},        Decoding{TCP_IP1, "<a>1</a>", "192", 0},
    Decoding{SSID, "caf\xC3\xA9", "caf\xC3\xA9", 0}),
    [](const ::testing::TestParamInfo<Decoding>& info) {
        // The element name alone would repeat, as for the several BAUD rows, so the row index
        // makes each name unique.
        return std::string(Elements[info.param.element].name) + "_" + std::to_string(info.index);
    });
// clang-format on

TEST_F(Par_Gen_File, PositionsWriteTheirCodes)
{
    // The stored text, the position shown after reading, the position then chosen, and the text
    // expected in the saved file.
    struct Case {
        Element element;
        const char* stored;
        int shown;
        int chosen;
        const char* written;
    };
    // PARITY stores codes, not positions: ODD is code 3 at position 1 and EVEN code 2 at position
    // 2, so choosing position 2 over a stored 3 writes "2". SEL_SER code 0 is RS485 at position 1,
    // any other code RS232 at position 0, written as 1.
    const Case cases[] = {
        { PARITY, "3", 1, 2, "2" }, // ODD shown, EVEN chosen
        { PARITY, "2", 2, 1, "3" }, // EVEN shown, ODD chosen
        { SEL_SER, "5", 0, 0, "1" }, // RS232 shown and kept
        { SEL_SER, "1", 0, 1, "0" }, // RS485 chosen
        { BAUD, "20", -1, -1, "-1" }, // no baud rate, kept
        { BAUD, "x", 7, 7, "7" }, // 115200
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Elements[c.element].name);
        write(Document(Replaced(Full_Document, Elements[c.element].name, c.stored)));
        General_Parameters values = Read_ParGen(path).values;
        EXPECT_EQ(values.position(c.element), c.shown);
        values.set_position(c.element, c.chosen);
        ASSERT_TRUE(Save_ParGen(values, path).ok);
        pugi::xml_document doc;
        ASSERT_TRUE(Xml::load_file(doc, path).ok);
        // Gives "?" when the element is absent, so a missing element fails the comparison.
        EXPECT_EQ(Xml::child_text(doc.first_child(), Elements[c.element].name).value_or("?").toStdString(),
            c.written);
    }
}

// The idle time is read as stored unless the switch holds an integer zero; "00" counts as zero,
// while a missing, empty or non-integer switch leaves it at 250.
TEST(Par_Gen_Read, IdleTimeIsClearedOnlyByAStoredZeroSwitch)
{
    struct Case {
        std::optional<const char*> enable; // nothing: element missing
        const char* shown;
    };
    const Case cases[] = {
        { "0", "0" },
        { "00", "0" },
        { "1", "250" },
        { "2", "250" },
        { "abc", "250" },
        { "", "250" },
        { std::nullopt, "250" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.enable.value_or("(missing)"));
        const auto rows = c.enable ? Replaced(Full_Document, "Enable_Delay_From_Last_Byte", *c.enable)
                                   : Without(Full_Document, "Enable_Delay_From_Last_Byte");
        EXPECT_EQ(Read(Document(rows)).text(Delay_From_Last_Byte).toStdString(), c.shown);
    }
}

TEST(Par_Gen_Write, IdleTimeSwitchFollowsTheIdleTime)
{
    struct Case {
        const char* idle;
        const char* enable;
    };
    // The switch is written as 1 only when the idle time reads as an integer above zero: "$10" is
    // hex 16 and gives 1, while "-5", "" and "abc" give 0; the idle text is written unchanged.
    const Case cases[] = { { "250", "1" }, { "1", "1" }, { "0", "0" }, { "", "0" }, { "-5", "0" },
        { "abc", "0" }, { "$10", "1" } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.idle);
        General_Parameters values;
        values.set_text(Delay_From_Last_Byte, QString::fromUtf8(c.idle));
        pugi::xml_document doc;
        Build_ParGen(values, doc);
        const pugi::xml_node root = doc.first_child();
        EXPECT_STREQ(root.child("Delay_From_Last_Byte").text().get(), c.idle);
        EXPECT_STREQ(root.child("Enable_Delay_From_Last_Byte").text().get(), c.enable);
    }
}

TEST_F(Par_Gen_File, OptionalAndUnknownElementsAreDroppedOnSave)
{
    write(Document(Full_Document, {},
        "<OFFSET>12</OFFSET><SNMP_PUBLIC>pub</SNMP_PUBLIC><STOP_BIT>1</STOP_BIT><Extra>x</Extra>"));
    // Confirms the extra children reached the file before the save replaces it.
    ASSERT_TRUE(saved().contains("<OFFSET>12</OFFSET>"));
    ASSERT_TRUE(Save_ParGen(Read_ParGen(path).values, path).ok);
    const QByteArray bytes = saved();
    // After a read and a save, no name from Optional_Elements and not the unknown Extra is left.
    for (const char* name : Optional_Elements)
        EXPECT_FALSE(bytes.contains(name)) << name;
    EXPECT_FALSE(bytes.contains("Extra"));
}

TEST_F(Par_Gen_File, FailedSaveReportsTheReason)
{
    // A target inside a folder that does not exist.
    const QString in_missing_folder
        = Fs::join(Fs::join(dir.path(), QStringLiteral("gone")), QStringLiteral("ParGen.xml"));
    // A folder standing where the file should be cannot be replaced either.
    const QString folder_path = Fs::join(dir.path(), QStringLiteral("Folder.xml"));
    ASSERT_TRUE(Fs::make_dir(folder_path));
    for (const QString& target : { in_missing_folder, folder_path }) {
        const Xml::Status status = Save_ParGen(General_Parameters(), target);
        EXPECT_FALSE(status.ok);
        // Each failure's reason names the target path.
        EXPECT_TRUE(status.reason.contains(target)) << status.reason.toStdString();
    }
}

} // namespace
