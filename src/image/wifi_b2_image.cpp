#include "image/byte_image.h"
#include "image/image_steps.h"
#include "image/translate_table.h"

// bank_k.bin of the Wi-Fi device VI48731-ViVu-R2: WiFi_B2_Parameter_Block, then
// 2000 translate records, 18048 bytes in all. Every number is read with a
// default, so only a text too long for its field can end the update here.
namespace Image {

namespace {

constexpr int WiFi_B2_Records = 2000;

// The device takes an address as one 32-bit word, o1 + o2 x 256 + o3 x 65536
// + o4 x 16777216 modulo 2^32, so the file holds o1 first. Octets outside 0 to
// 255 spill into their neighbours, as the device would compute them.
std::uint32_t Address_Word(const Parameter_Reader::Octets& o)
{
    return std::uint32_t(o[0]) + std::uint32_t(o[1]) * 0x100u + std::uint32_t(o[2]) * 0x10000u +
        std::uint32_t(o[3]) * 0x1000000u;
}

// Read in the device's order, so the first text that is too long is the one
// reported.
void Read_WiFi_B2_Parameters(Byte_Image& b, const Parameter_Reader& p)
{
    std::uint8_t options = 0;
    if (p.is_text("MODE", u"1")) // NAT Mode
        options |= 0x02;

    b.put_octets(40, p.octets_with_default("TCP_IP", {192, 168, 0, 10}));
    b.put_octets(44, p.octets_with_default("TCP_SUB", {255, 255, 255, 0}));
    b.put_octets(48, p.octets_with_default("TCP_GAT", {192, 168, 0, 1}));
    // Only the text "1" keeps the gateway; otherwise the device's "no gateway".
    if (!p.is_text("EN_Gateway", u"1"))
        b.put_octets(48, {255, 255, 255, 255});
    const int port = p.with_default("TCP_PORT", 502);
    b.put_u16(54, port);
    b.put_u16(56, port);

    if (p.is_text("UDP_Port", u"1"))
        options |= 0x08;
    if (p.is_text("Enable_AA55", u"1"))
        options |= 0x10;
    if (p.is_text("Cancel_AA55", u"1"))
        options |= 0x20;
    options |= 0x04;
    if (p.is_text("NoFrame_RTU_Timeout", u"1"))
        options &= ~0x04;
    b.put_u8(97, options);

    b.put_u32(400, Baud_Rate_Table(p.with_default("BAUD", 7))); // the index as it is, not cut to a byte
    b.put_u8(424, p.with_default("PARITY", 0)); // the document code: 0 none, 3 odd, 2 even
    b.put_u32(32, p.with_default("TIME_OUT", 1000));
    b.put_u8(430, std::uint32_t(p.with_default("StopBit_RS485", 0)) + 1); // the number of stop bits
    // The device has no idle-time switch, so Enable_Delay_From_Last_Byte is not read.
    b.put_u32(36, p.with_default("Delay_From_Last_Byte", 0));
    b.put_u8(1273, p.with_default("WiFi_Type", 0)); // 0 access point, 1 client
    b.put_u8(1332, p.with_default("WiFi_IP_Auto", 0));

    b.put_u32(1244, Address_Word(p.octets_with_default("WiFi_IP", {192, 168, 0, 11})));
    b.put_u32(1248, Address_Word(p.octets_with_default("WiFi_SM", {255, 255, 255, 0})));
    b.put_u32(1252, Address_Word(p.octets_with_default("WiFi_GAT", {192, 168, 0, 1})));
    // Here the gateway stays on unless the switch is "0" or missing.
    const std::optional<QString> wifi_gateway = p.text("WiFi_EN_Gateway");
    if (!wifi_gateway || *wifi_gateway == u"0")
        b.put_u32(1252, 0xFFFFFFFF);
    b.put_u16(1256, p.with_default("WiFi_Port", 502));

    b.put_text(1148, 32, p.refuse_longer("WiFi_SSID", p.text("WiFi_SSID").value_or(QString()), 32));
    b.put_text(1180, 64, p.refuse_longer("WiFi_PWD", p.text("WiFi_PWD").value_or(QString()), 64));
    b.put_u8(1259, p.with_default("WiFi_Secure_Type", 0));
    b.put_u8(1258, p.with_default("WiFi_EN_DHCP", 0));
    b.put_u32(1260, Address_Word(p.octets_with_default("WiFi_DHCP_First_IP", {192, 168, 0, 200})));
    b.put_u32(1264, Address_Word(p.octets_with_default("WiFi_DHCP_SM", {255, 255, 255, 0})));
    b.put_u32(1268, p.with_default("WiFi_Lease_Time", 86400)); // seconds
    b.put_text(1300, 32, p.refuse_longer("WiFi_Name", p.text("WiFi_Name").value_or(QString()), 32));
    b.put_u8(1272, std::uint32_t(p.with_default("WiFi_Max_Client", 9)) + 1); // the number of clients
    b.put_u8(1274, p.with_default("WiFi_Channel", 1)); // 0 searches for a channel
    b.put_u8(1275, b.at(1274) == 0 ? 1 : 0);
}

// Wi-Fi B2 rows: a missing attribute ends the update; text that is not an
// integer gives the record's default.
int WiFi_B2_Row_Rule(const Row_Attribute& a, int record_default)
{
    if (a.missing())
        a.stop_missing();
    return a.number.value_or(record_default);
}

} // namespace

QByteArray Compile_WiFi_B2_Image(Source_Documents& documents)
{
    Byte_Image block(Parameter_Block_Size);
    block.put_all({
        {0, 4, 125000},
        {4, 4, 125000},
        {12, 4, 9600},
        {16, 2, 8}, // data bits; DATABITS is not read
        {52, 2, 10000},
        {408, 4, 115200},
    });
    // This device takes the document's first top-level node as the parameter
    // root, whatever its name.
    Read_WiFi_B2_Parameters(
        block, Parameter_Reader(documents.par_gen, Xml::first_node(documents.par_gen.parsed())));
    block.put_u32(1800, First_Record_Address);
    const Translate_Table table = Read_Translate_Table(documents.var, WiFi_B2_Records, WiFi_B2_Row_Rule);
    block.put_u32(1796, std::uint32_t(table.row_count));
    Seal_Parameter_Block(block);
    return block.bytes() + table.first_records(WiFi_B2_Records);
}

} // namespace Image
