/*
 * GoogleTest checks of Updater_Jobs. They cover the Ethernet updater's XML job in its standard and
 * Wi-Fi B2 forms, saving that job to disk, and the command lines given to the TCP and COM
 * updaters. The fixed master and project paths contain spaces, and the expected command lines
 * quote them.
 */
#include "update/updater_jobs.h"

#include "base/file_system.h"
#include "base/product.h"
#include "base/program_launch.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Updater_Jobs;

namespace {

const QString Master = QStringLiteral("/home/ann/My Cfg/MASTER");
const QString Project = QStringLiteral("/home/ann/My Cfg/PROJECTS/Plant 1");

// The aggregate order is form, device address, options, master folder, project folder.
Job Make_Job(Job_Form form, Update_Options options)
{
    return { form, QStringLiteral("192.168.2.205"), options, Master, Project };
}

// A missing child gives an empty string, since pugixml returns empty text for a null node.
QString Text(pugi::xml_node node, const char* name)
{
    return QString::fromUtf8(node.child(name).text().get());
}

TEST(Ethernet_Update, StandardFormWithEverythingTicked)
{
    pugi::xml_document doc;
    // Default options tick all four choices, so both operations appear with read back on.
    Build_Ethernet_Update(Make_Job(Job_Form::Standard, {}), doc);
    // Both operations start with this same block; only the file, addresses, bank, read back, CSS
    // and go-to-app fields differ.
    const QByteArray operation_head = "<Operation><Ope_Protection_Enabled/>"
                                      "<Ope_GoToBoot_Before>0</Ope_GoToBoot_Before><Ope_GoToApp_Before>0"
                                      "</Ope_GoToApp_Before><Ope_IP_Address/><Ope_Port>2008"
                                      "</Ope_Port><Ope_Port_Sec>2007</Ope_Port_Sec><Ope_Erase_Memory>0"
                                      "</Ope_Erase_Memory>";
    // The bytes are compared exactly, so element order matters and no indentation or whitespace
    // may be written.
    const QByteArray expected = "<Ethernet_Update><Version>1000</Version><Title>"
        + QByteArray(Product::Maker_Domain)
        + " - ZE48731 Ethernet Update</Title><IP_Address_Dev>192.168.2.205</IP_Address_Dev>"
          "<Application_Port>2007</Application_Port><Boot_Port>2008</Boot_Port><Boot_Port_Sec>2007"
          "</Boot_Port_Sec><Address_Protection>0x78000</Address_Protection><Protections><Protection>0x5F"
          "</Protection></Protections><Operations>"
        + operation_head
        + "<Ope_FileName>/home/ann/My Cfg/MASTER/Sim48731_K.sim</Ope_FileName><Ope_Start_Address>0x8000"
          "</Ope_Start_Address><Ope_Memory_Type>0</Ope_Memory_Type><Ope_Bank_Type>1</Ope_Bank_Type>"
          "<Ope_Read_Back>1</Ope_Read_Back><Ope_Write_CSS>1</Ope_Write_CSS><Ope_Address_CSS>0x78100"
          "</Ope_Address_CSS><Ope_Command_CSS>0x0B</Ope_Command_CSS><Ope_GoToApp_After>0</Ope_GoToApp_After>"
          "</Operation>"
        + operation_head
        + "<Ope_FileName>/home/ann/My Cfg/PROJECTS/Plant 1/bin/bank_k.bin</Ope_FileName><Ope_Start_Address>"
          "0x68000</Ope_Start_Address><Ope_Memory_Type>0</Ope_Memory_Type><Ope_Bank_Type>2</Ope_Bank_Type>"
          "<Ope_Read_Back>1</Ope_Read_Back><Ope_Write_CSS>0</Ope_Write_CSS><Ope_Address_CSS>0x50100"
          "</Ope_Address_CSS><Ope_Command_CSS>0x0B</Ope_Command_CSS><Ope_GoToApp_After>1</Ope_GoToApp_After>"
          "</Operation></Operations></Ethernet_Update>";
    EXPECT_EQ(Xml::to_bytes(doc).toStdString(), expected.toStdString());
}

// What the operations of one job hold, in order: file, read back, go to the
// application afterwards.
struct Operation_Seen {
    QString file;
    QString read_back;
    QString go_to_app_after;
    bool operator==(const Operation_Seen&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Operation_Seen& o)
{
    return out << o.file.toStdString() << " " << o.read_back.toStdString() << " "
               << o.go_to_app_after.toStdString();
}

TEST(Ethernet_Update, OperationsFollowTheOptionsInBothForms)
{
    const QString firmware = Master + "/Sim48731_K.sim";
    const QString firmware_b2 = Master + "/Sim48731_WiFi_B2.sim";
    const QString image = Project + "/bin/bank_k.bin";
    // The option slots, in order, are firmware, firmware read back, image, image read back. For
    // example, { true, true, true, false } gives the firmware read back 1, then the image read
    // back 0. Only the last operation has go-to-app-after 1.
    const struct {
        Job_Form form;
        Update_Options options;
        std::vector<Operation_Seen> operations;
    } cases[] = {
        { Job_Form::Standard, { false, true, false, true }, {} },
        { Job_Form::Standard, { false, false, true, true }, { { image, "1", "1" } } },
        { Job_Form::Standard, { true, false, false, false }, { { firmware, "0", "1" } } },
        { Job_Form::Standard, { true, true, true, false }, { { firmware, "1", "0" }, { image, "0", "1" } } },
        { Job_Form::Wifi_B2, { true, true, true, false },
            { { firmware_b2, "1", "0" }, { image, "0", "1" } } },
        { Job_Form::Wifi_B2, { false, false, true, false }, { { image, "0", "1" } } },
        { Job_Form::Wifi_B2, { false, false, false, false }, {} },
    };
    for (const auto& c : cases) {
        pugi::xml_document doc;
        Build_Ethernet_Update(Make_Job(c.form, c.options), doc);
        const pugi::xml_node root = doc.first_child();
        const bool b2 = c.form == Job_Form::Wifi_B2;
        // Labels any failure with the options text and the form.
        SCOPED_TRACE(Options_Text(c.options).toStdString() + (b2 ? "B2" : "standard"));
        EXPECT_EQ(Text(root, "Application_Port"), b2 ? "10000" : "2007");
        EXPECT_EQ(Text(root.child("Protections"), "Protection"), b2 ? "0x19F" : "0x5F");
        EXPECT_TRUE(Text(root, "Title")
                        .endsWith(b2 ? " - ZE48731-WiFi-B2 Ethernet Update" : " - ZE48731 Ethernet Update"));
        std::vector<Operation_Seen> seen;
        for (pugi::xml_node op : root.child("Operations").children())
            seen.push_back(
                { Text(op, "Ope_FileName"), Text(op, "Ope_Read_Back"), Text(op, "Ope_GoToApp_After") });
        EXPECT_EQ(seen, c.operations);
        // An empty Operations is still written.
        EXPECT_TRUE(root.child("Operations"));
    }
}

TEST(Ethernet_Update, SaveReplacesTheFileOrReportsWhy)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Ethernet_Update.xml");
    ASSERT_TRUE(Fs::write_file_atomic(path, "old"));
    // An existing file is replaced by the new job.
    ASSERT_TRUE(Save_Ethernet_Update(Make_Job(Job_Form::Wifi_B2, {}), path));
    QByteArray bytes;
    ASSERT_TRUE(Fs::read_file(path, bytes));
    EXPECT_TRUE(bytes.startsWith("<Ethernet_Update><Version>1000</Version>"));

    // Saving into a missing folder returns a false status that carries a non-empty reason.
    const Xml::Status failed
        = Save_Ethernet_Update(Make_Job(Job_Form::Standard, {}), dir.filePath("gone/x.xml"));
    EXPECT_FALSE(failed);
    EXPECT_FALSE(failed.reason.isEmpty());
}

TEST(Command_Lines, NetworkUpdaterOfTheWifiA1Device)
{
    const struct {
        Update_Options options;
        const char* line;
    } cases[] = {
        { {},
            R"(192.168.2.205 2007 FW FR PW PR "/home/ann/My Cfg/MASTER" "/home/ann/My Cfg/PROJECTS/Plant 1/bin")" },
        { { false, true, false, true },
            R"(192.168.2.205 2007 NO FR NO PR "/home/ann/My Cfg/MASTER" "/home/ann/My Cfg/PROJECTS/Plant 1/bin")" },
        { { true, false, true, false },
            R"(192.168.2.205 2007 FW NO PW NO "/home/ann/My Cfg/MASTER" "/home/ann/My Cfg/PROJECTS/Plant 1/bin")" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(Tcp_Command_Line("192.168.2.205", c.options, Master, Project).toStdString(), c.line);
    // Split_Arguments removes the quotes, so the paths come back whole despite their spaces.
    EXPECT_EQ(Program_Launch::Split_Arguments(Tcp_Command_Line("10.0.0.7", {}, Master, Project)),
        (QStringList { "10.0.0.7", "2007", "FW", "FR", "PW", "PR", Master, Project + "/bin" }));
}

TEST(Command_Lines, SerialAndUsbUpdaters)
{
    // COM command lines prefix the port with \\.\, carry no network port, and end the bin folder
    // with a slash.
    EXPECT_EQ(Com_Command_Line("COM3", {}, "/opt/Cfg/MASTER", "/opt/Cfg/PROJECTS/Plant1").toStdString(),
        R"(\\.\COM3 FW FR PW PR "/opt/Cfg/MASTER" "/opt/Cfg/PROJECTS/Plant1/bin/")");
    EXPECT_EQ(Com_Command_Line("COM12", { false, true, true, true }, Master, Project).toStdString(),
        R"(\\.\COM12 NO FR PW PR "/home/ann/My Cfg/MASTER" "/home/ann/My Cfg/PROJECTS/Plant 1/bin/")");
    EXPECT_EQ(Program_Launch::Split_Arguments(
                  Com_Command_Line("COM12", { false, false, false, false }, Master, Project)),
        (QStringList { R"(\\.\COM12)", "NO", "NO", "NO", "NO", Master, Project + "/bin/" }));
}

} // namespace
