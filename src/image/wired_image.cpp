#include "image/byte_image.h"
#include "image/image_steps.h"
#include "image/translate_table.h"

#include <algorithm>
#include <array>
#include <limits>

// bank_k.bin of the wired device: Wired_Parameter_Block, then 2048 translate
// records, 18432 bytes in all.
namespace Image {

namespace {

constexpr int Wired_Records = 2048;
constexpr std::array<int, 4> No_Address = {255, 255, 255, 255};

// The block as it stands without ParGen.xml; every byte not listed is zero.
Byte_Image Reset_Wired_Block()
{
    Byte_Image b(Parameter_Block_Size);
    b.put_all({
        {0, 4, 250000},
        {12, 4, 9600}, // baud rate
        {16, 2, 8}, // data bits
        // IP address 192.168.2.205, subnet mask 255.255.255.0
        {40, 1, 192},
        {41, 1, 168},
        {42, 1, 2},
        {43, 1, 205},
        {44, 1, 255},
        {45, 1, 255},
        {46, 1, 255},
        {47, 1, 0},
        {48, 4, 0xFFFFFFFF}, // no gateway
        {52, 2, 10000},
        {54, 2, 10001}, // Modbus TCP port
        {56, 2, 10001},
        {60, 4, 9600},
        {64, 2, 8},
    });
    return b;
}

// Each element is read on its own with a default: nothing in ParGen.xml can
// end the update of the wired device.
void Read_Wired_Parameters(Byte_Image& b, const Parameter_Reader& p)
{
    const std::uint32_t baud = Baud_Rate_Table(p.with_default("BAUD", 7) & 0xFF);
    const std::uint16_t data_bits = (p.with_default("DATABITS", 0) & 0xFF) == 1 ? 7 : 8;
    const int parity_code = p.with_default("PARITY", 0) & 0xFF;
    const std::uint16_t parity = parity_code == 3 ? 1 : parity_code == 2 ? 2 : 0; // device: 1 odd, 2 even
    std::uint32_t stop_bits = std::uint32_t(p.with_default("StopBit_RS485", 0));
    if (stop_bits == 1)
        stop_bits = 2;
    // The device has no frame of 8 data bits, a parity bit and two stop bits.
    if (parity != 0 && data_bits == 8)
        stop_bits = 0;

    // Present but not "1" switches the idle time off; a missing switch does not.
    const std::optional<QString> idle_switch = p.text("Enable_Delay_From_Last_Byte");
    const int idle_time =
        !idle_switch || *idle_switch == u"1" ? p.with_default("Delay_From_Last_Byte", 0) : 0;

    const bool gateway = p.with_default("EN_Gateway", 0) == 1;
    const int port = p.with_default("TCP_PORT", 502);

    std::uint16_t options = 0;
    if (p.is_text("MODE", u"1"))
        options |= 0x0002;
    if (!p.is_text("NoFrame_RTU_Timeout", u"1"))
        options |= 0x0004;
    if (p.is_text("UDP_Port", u"1"))
        options |= 0x0008;
    if (p.is_text("Enable_AA55", u"1"))
        options |= 0x0010;
    if (p.is_text("Cancel_AA55", u"1"))
        options |= 0x0020;

    std::uint8_t serial = 0;
    if (p.is_text("SEL_SER", u"1")) // RS232
        serial |= 0x01;
    if (p.is_text("Modbus_Filter", u"1"))
        serial |= 0x10;

    b.put_u32(12, baud);
    b.put_u16(16, data_bits);
    b.put_u16(18, parity);
    b.put_u32(20, stop_bits);
    b.put_u32(24, 0);
    b.put_u32(28, 0);
    b.put_u32(32, p.with_default("TIME_OUT", 1000));
    b.put_u32(36, idle_time);
    b.put_octets(40, p.octets_with_default("TCP_IP", {192, 168, 2, 205}));
    b.put_octets(44, p.octets_with_default("TCP_SUB", {255, 255, 255, 0}));
    // Without a gateway the device expects 255.255.255.255.
    b.put_octets(48, gateway ? p.octets_with_default("TCP_GAT", {192, 168, 2, 1}) : No_Address);
    b.put_u16(52, 2007); // the application port the network update talks to
    b.put_u16(54, port);
    b.put_u16(56, port);
    b.put_u16(58, options);
    b.put_u32(60, baud);
    b.put_u16(64, data_bits);
    b.put_u16(66, parity);
    b.put_u32(68, stop_bits);
    b.put_u8(97, serial);
    b.put_u16(104, 0xFADF);
    b.put_u32(664, p.with_default("Time_Between_Byte", 0));
}

// The only Modbus function codes the converter serves.
constexpr std::array<int, 11> Function_Codes = {1, 2, 3, 4, 5, 6, 7, 15, 16, 17, 23};

// Enabled_Functions_Mask: bit n set when function code n is enabled. Any
// Enabled text but "N" enables; a row without FunNum or Enabled stops.
std::uint32_t Enabled_Functions_Mask(Source_Document& functions)
{
    if (!functions.exists())
        return 0;
    std::uint32_t mask = 0;
    const pugi::xml_node root = Table_Root(functions);
    const int rows = Row_Count(root, std::numeric_limits<int>::max());
    pugi::xml_node row = root.first_child();
    for (int i = 0; i < rows; ++i, row = row.next_sibling()) {
        const Row_Attribute code = Read_Row_Attribute(functions, row, i, "FunNum");
        if (code.missing())
            code.stop_missing();
        const Row_Attribute enabled = Read_Row_Attribute(functions, row, i, "Enabled");
        if (enabled.missing())
            enabled.stop_missing();
        const int n = code.number.value_or(0);
        if (!enabled.is_text("N") &&
            std::find(Function_Codes.begin(), Function_Codes.end(), n) != Function_Codes.end())
            mask |= std::uint32_t(1) << n;
    }
    return mask;
}

// Wired rows: a missing attribute leaves its field at the reset value 0; text
// that is not an integer gives the record's default.
int Wired_Row_Rule(const Row_Attribute& a, int record_default)
{
    if (a.missing())
        return 0;
    return a.number.value_or(record_default);
}

} // namespace

QByteArray Compile_Wired_Image(Source_Documents& documents)
{
    Byte_Image block = Reset_Wired_Block();
    if (documents.par_gen.exists())
        Read_Wired_Parameters(
            block, Parameter_Reader(documents.par_gen, General_Parameter(documents.par_gen)));
    block.put_u32(660, Enabled_Functions_Mask(documents.functions));
    block.put_u32(568, First_Record_Address);
    const Translate_Table table = Read_Translate_Table(documents.var, Wired_Records, Wired_Row_Rule);
    block.put_u32(564, std::uint32_t(table.row_count));
    Seal_Parameter_Block(block);
    return block.bytes() + table.first_records(Wired_Records);
}

} // namespace Image
