#include "image/byte_image.h"
#include "image/image_steps.h"
#include "image/translate_table.h"

// bank_k.bin of the Wi-Fi device ZA48731-ReVo-R1: WiFi_A1_Parameter_Block, then
// one translate record per compiled row, 2048 + 8 x rows bytes. This device
// reads its documents most strictly: several elements must be present.
namespace Image {

namespace {

// Read in the device's order, so the first bad element is the one reported.
void Read_WiFi_A1_Parameters(Byte_Image& b, const Parameter_Reader& p)
{
    b.put_u8(128, 0x40);
    b.put_octets(76, p.octets_required_with_default("TCP_IP", {192, 168, 0, 10}));
    b.put_octets(80, p.octets_required_with_default("TCP_SUB", {255, 255, 255, 0}));
    b.put_octets(84, p.octets_required_with_default("TCP_GAT", {192, 168, 0, 1}));
    // Optional: only the text "0" switches the gateway off; no element keeps it.
    if (p.is_text("EN_Gateway", u"0"))
        b.put_octets(84, {255, 255, 255, 255}); // the device's "no gateway"
    const int port = p.required_with_default("TCP_PORT", 502);
    b.put_u16(90, port);
    b.put_u16(92, port);

    std::uint8_t flags = 0x10;
    if (p.required_text("SEL_SER") == u"1") // RS232
        flags |= 0x01;
    if (p.required_text("MODE") == u"1") // NAT Mode
        flags |= 0x02;
    flags |= 0x04;
    if (p.is_text("NoFrame_RTU_Timeout", u"1")) // optional
        flags &= ~0x04;
    b.put_u8(129, flags);

    // Optional texts; a text longer than its field ends the update.
    b.put_text(96, 32, p.refuse_longer("SSID", p.text("SSID").value_or(QStringLiteral("ssid_name")), 32));
    b.put_text(168, 64, p.refuse_longer("Password", p.text("Password").value_or(QString()), 64));
    b.put_u8(166, p.with_default("Protection_Type", 0)); // optional

    const std::uint32_t baud = Baud_Rate_Table(p.strict("BAUD") & 0xFF); // required, strict
    b.put_u32(8, baud);
    b.put_u32(132, baud);
    const int parity_code = p.strict("PARITY") & 0xFF; // required, strict
    // The device takes the document codes: 3 odd, 2 even, anything else none.
    const std::uint16_t parity = parity_code == 3 || parity_code == 2 ? parity_code : 0;
    b.put_u16(14, parity);
    b.put_u16(138, parity);
    b.put_u32(28, p.with_default("TIME_OUT", 1000)); // optional
    const std::uint32_t two_stop_bits = p.is_text("StopBit_RS485", u"1") ? 1 : 0; // optional
    b.put_u32(16, two_stop_bits);
    b.put_u32(140, two_stop_bits);
    // Optional; the device has no idle-time switch, so Enable_Delay_From_Last_Byte is not read.
    b.put_u32(36, p.with_default("Delay_From_Last_Byte", 0));
}

// Wi-Fi A1 rows are read strictly: a missing attribute, or text that is not an
// integer, ends the update.
int WiFi_A1_Row_Rule(const Row_Attribute& a, int /*record_default*/)
{
    if (a.missing())
        a.stop_missing();
    if (!a.number)
        a.stop_not_integer();
    return *a.number;
}

} // namespace

QByteArray Compile_WiFi_A1_Image(Source_Documents& documents)
{
    Byte_Image block(Parameter_Block_Size);
    block.put_all({
        {0, 4, 250000},
        {4, 4, 250000},
        {12, 2, 8}, // data bits; DATABITS is not read
        {88, 2, 2007}, // the application port the network update talks to
        {136, 2, 8},
    });
    Read_WiFi_A1_Parameters(block, Parameter_Reader(documents.par_gen, General_Parameter(documents.par_gen)));
    const Translate_Table table = Read_Translate_Table(documents.var, Max_Table_Rows, WiFi_A1_Row_Rule);
    block.put_u32(152, std::uint32_t(table.row_count));
    Seal_Parameter_Block(block);
    return block.bytes() + table.first_records(table.row_count);
}

} // namespace Image
