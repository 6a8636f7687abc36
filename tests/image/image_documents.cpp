/*
 * Builds the XML text of the three configuration documents (ParGen.xml, var.xml and
 * EnableFunctions.xml) and the little-endian byte lists that tests expect to find in device
 * images. Settings starts from the settings-window defaults, applies changes and hands the
 * resulting ordered element list to Par_Gen, which renders it. Var_With_Rows feeds Sample_Row
 * values through Row into Var. Each of the three documents ends with the same version comment
 * after its root element. Write_Documents puts the rendered documents into a folder, and Read_File
 * reads image files back for comparison.
 */
#include "image_documents.h"

#include "base/file_system.h"

#include <QFile>

#include <algorithm>
#include <stdexcept>

namespace Image_Test {

namespace {

// The 67 elements in the order the settings window writes them; Par_Gen keeps this order, so
// changed elements stay in place.
const Element_Changes Settings_Window_Defaults = {
    {"Device_Select", "0"},
    {"MODE", "0"},
    {"TCP_IP1", "192"},
    {"TCP_IP2", "168"},
    {"TCP_IP3", "0"},
    {"TCP_IP4", "10"},
    {"TCP_SUB1", "255"},
    {"TCP_SUB2", "255"},
    {"TCP_SUB3", "255"},
    {"TCP_SUB4", "0"},
    {"TCP_GAT1", "192"},
    {"TCP_GAT2", "168"},
    {"TCP_GAT3", "0"},
    {"TCP_GAT4", "1"},
    {"TCP_PORT", "502"},
    {"EN_Gateway", "0"},
    {"UDP_Port", "0"},
    {"Enable_AA55", "0"},
    {"Cancel_AA55", "0"},
    {"NoFrame_RTU_Timeout", "0"},
    {"Fast_Boot", "0"},
    {"SSID", "ssid_name"},
    {"Password", ""},
    {"Protection_Type", "0"},
    {"SEL_SER", "0"},
    {"BAUD", "7"},
    {"PARITY", "0"},
    {"DATABITS", "0"},
    {"TIME_OUT", "1000"},
    {"StopBit_RS485", "0"},
    {"Delay_From_Last_Byte", "0"},
    {"Enable_Delay_From_Last_Byte", "0"},
    {"Time_Between_Byte", "0"},
    {"Modbus_Filter", "0"},
    {"WiFi_Type", "0"},
    {"WiFi_IP_Auto", "0"},
    {"WiFi_IP1", "192"},
    {"WiFi_IP2", "168"},
    {"WiFi_IP3", "0"},
    {"WiFi_IP4", "11"},
    {"WiFi_SM1", "255"},
    {"WiFi_SM2", "255"},
    {"WiFi_SM3", "255"},
    {"WiFi_SM4", "0"},
    {"WiFi_EN_Gateway", "0"},
    {"WiFi_GAT1", "192"},
    {"WiFi_GAT2", "168"},
    {"WiFi_GAT3", "0"},
    {"WiFi_GAT4", "1"},
    {"WiFi_Port", "502"},
    {"WiFi_EN_WPS", "0"},
    {"WiFi_SSID", ""},
    {"WiFi_PWD", ""},
    {"WiFi_Secure_Type", "0"},
    {"WiFi_EN_DHCP", "0"},
    {"WiFi_DHCP_First_IP1", "192"},
    {"WiFi_DHCP_First_IP2", "168"},
    {"WiFi_DHCP_First_IP3", "0"},
    {"WiFi_DHCP_First_IP4", "200"},
    {"WiFi_DHCP_SM1", "255"},
    {"WiFi_DHCP_SM2", "255"},
    {"WiFi_DHCP_SM3", "255"},
    {"WiFi_DHCP_SM4", "0"},
    {"WiFi_Lease_Time", "86400"},
    {"WiFi_Name", ""},
    {"WiFi_Max_Client", "0"},
    {"WiFi_Channel", "1"},
};

// Appended after the closing root tag of every generated document.
const char* Version_Comment = "<!--SW_VERSION = 2.505-->";

} // namespace

std::string Par_Gen(const Element_Changes& elements)
{
    std::string xml = "<General_Parameter>";
    // Elements whose text is Drop (nullopt) are skipped entirely, so Par_Gen can produce documents
    // with missing elements; text is inserted as given, without XML escaping.
    for (const auto& [name, text] : elements)
        if (text)
            xml += "<" + name + ">" + *text + "</" + name + ">";
    return xml + "</General_Parameter>" + Version_Comment;
}

std::string Settings(const Element_Changes& changes)
{
    Element_Changes elements = Settings_Window_Defaults;
    // A change to a known element overwrites it in place, and Drop makes Par_Gen omit it. An
    // unknown name is appended in the order given. A repeated name is found on its second
    // occurrence, so the last value wins.
    for (const Element_Change& change : changes) {
        auto known = std::find_if(elements.begin(), elements.end(),
            [&](const Element_Change& e) { return e.first == change.first; });
        if (known != elements.end())
            known->second = change.second;
        else
            elements.push_back(change);
    }
    return Par_Gen(elements);
}

std::string Row(const std::string& data_type, const std::string& tcp_add_dev, const std::string& tcp_address,
    const std::string& rtu_add_dev, const std::string& rtu_address, const std::string& n_point)
{
    return "<row DATA_TYPE=\"" + data_type + "\" TCP_ADD_DEV=\"" + tcp_add_dev + "\" TCP_ADDRESS=\"" +
        tcp_address + "\" RTU_ADD_DEV=\"" + rtu_add_dev + "\" RTU_ADDRESS=\"" + rtu_address +
        "\" N_POINT=\"" + n_point + "\" MNEMONIC=\"label\"/>";
}

std::string Var(const std::vector<std::string>& rows)
{
    std::string xml = "<TCP_TO_RTU>";
    for (const std::string& row : rows)
        xml += row;
    return xml + "</TCP_TO_RTU>" + Version_Comment;
}

Table_Row Sample_Row(int i)
{
    // Ranges: data_type 1..4, both unit addresses 1..247, tcp_address 0..65535, n_point 1..127.
    // For example, i = 2 gives {3, 3, 74, 15, 40203, 3}.
    return {
        i % 4 + 1, i % 247 + 1, (i * 37) % 65536, (i * 7) % 247 + 1, (i * 101 + 40001) % 65536, i % 127 + 1};
}

std::string Var_With_Rows(int count)
{
    std::vector<std::string> rows;
    for (int i = 0; i < count; ++i) {
        const Table_Row r = Sample_Row(i);
        rows.push_back(
            Row(std::to_string(r.data_type), std::to_string(r.tcp_add_dev), std::to_string(r.tcp_address),
                std::to_string(r.rtu_add_dev), std::to_string(r.rtu_address), std::to_string(r.n_point)));
    }
    return Var(rows);
}

std::string Functions(const std::vector<int>& enabled)
{
    std::string xml = "<EnabledFunctions>";
    // The eleven codes are always emitted in this order; codes in enabled that are not among them
    // are ignored, and duplicates have no effect.
    for (int code : {1, 2, 3, 4, 5, 6, 7, 15, 16, 17, 23}) {
        const bool on = std::find(enabled.begin(), enabled.end(), code) != enabled.end();
        xml += "<row FunNum=\"" + std::to_string(code) + "\" Enabled=\"" + (on ? "Y" : "N") +
            "\" Mnemonic=\"\"/>";
    }
    return xml + "</EnabledFunctions>" + Version_Comment;
}

std::vector<int> LE16(std::uint32_t value)
{
    // Only the low 16 bits are kept; for example, 1502 (0x05DE) gives {0xDE, 0x05}.
    return {int(value & 0xFF), int((value >> 8) & 0xFF)};
}

std::vector<int> LE32(std::uint32_t value)
{
    return {int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF), int(value >> 24)};
}

std::vector<int> Text_Bytes(const std::string& latin1)
{
    // Each char becomes an int; where char is signed, bytes above 0x7F come out negative, and
    // Expected::at casts them back to the same byte.
    return std::vector<int>(latin1.begin(), latin1.end());
}

std::vector<int> Zero_Bytes(int count)
{
    return std::vector<int>(count, 0);
}

void Write_Documents(const QString& folder, const std::optional<std::string>& par_gen,
    const std::optional<std::string>& var, const std::optional<std::string>& functions)
{
    // Each file name is paired with a pointer to its optional content, so one loop handles all
    // three documents in this order.
    const std::pair<const char*, const std::optional<std::string>*> files[] = {
        {"ParGen.xml", &par_gen}, {"var.xml", &var}, {"EnableFunctions.xml", &functions}};
    for (const auto& [name, content] : files) {
        // An absent document is not written, and any file of that name already in the folder is
        // left as it is.
        if (!*content)
            continue;
        const QByteArray bytes = QByteArray::fromStdString(**content);
        // A failed write throws, and documents written before it stay in the folder.
        if (!Fs::write_file_atomic(Fs::join(folder, QLatin1String(name)), bytes))
            throw std::runtime_error("cannot write a test document");
    }
}

QByteArray Read_File(const QString& path)
{
    QByteArray bytes;
    // The status returned by Fs::read_file is not used; the caller gets whatever the buffer holds
    // after the call.
    Fs::read_file(path, bytes);
    return bytes;
}

} // namespace Image_Test
