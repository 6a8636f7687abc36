// One realistic configuration per device variant, compiled and saved; the
// expected images are written out here byte by byte from the device layouts.

#include "image_documents.h"

#include "base/file_system.h"
#include "image/device_images.h"
#include "settings/par_gen_document.h"
#include "tables/enable_functions_document.h"
#include "tables/var_document.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace Image_Test;

namespace {

// Number of sample rows written to var.xml and expected in both banks for every variant.
constexpr int Rows = 120;

// An image under construction: zero bytes, then the values of the layout.
struct Expected {
    // Keeps the size given to the constructor; every offset plus value count passed to at must
    // fall inside it.
    QByteArray bytes;

    explicit Expected(int size)
        : bytes(size, '\0')
    {
    }

    // Each value is truncated to one byte, so callers pass values 0..255 or LE16/LE32 output.
    void at(int offset, const std::vector<int>& values)
    {
        for (size_t i = 0; i < values.size(); ++i)
            bytes[offset + qsizetype(i)] = char(values[i]);
    }
    // No terminator is written; the zero fill from the constructor ends the string.
    void text(int offset, const std::string& latin1) { at(offset, Text_Bytes(latin1)); }

    // The device checks the sum of bytes 0 to 2043 of the block in 2044 to 2047.
    void seal_block()
    {
        // The unsigned byte sum wraps modulo 2^32. It must be computed after every other block
        // byte is set, because any later write would make the checksum stale.
        std::uint32_t sum = 0;
        for (int i = 0; i < 2044; ++i)
            sum += std::uint8_t(bytes[i]);
        at(2044, LE32(sum));
    }
};

// Bank K: the block, then translate records of 8 bytes for the sample rows.
QByteArray With_Records(Expected block, int records)
{
    block.seal_block();
    Expected table(records * 8);
    for (int i = 0; i < Rows; ++i) {
        const Table_Row r = Sample_Row(i);
        // Record layout: data type, TCP unit, RTU unit and point count, then both addresses LE16.
        // For example, i = 2 gives {3, 3, 15, 3, 0x4A, 0x00, 0x0B, 0x9D}.
        table.at(i * 8, { r.data_type, r.tcp_add_dev, r.rtu_add_dev, r.n_point });
        table.at(i * 8 + 4, LE16(r.tcp_address));
        table.at(i * 8 + 6, LE16(r.rtu_address));
    }
    return block.bytes + table.bytes;
}

// Bank A records: 7 bytes, packed, without the TCP unit address.
Expected Bank_A_Records()
{
    // A 16000-byte bank; the 120 records fill bytes 0 to 839, and the fields written by
    // Wired_Bank_A start at 15000.
    Expected a(16000);
    for (int i = 0; i < Rows; ++i) {
        const Table_Row r = Sample_Row(i);
        a.at(i * 7, { r.data_type });
        a.at(i * 7 + 1, LE16(r.tcp_address));
        a.at(i * 7 + 3, { r.rtu_add_dev });
        a.at(i * 7 + 4, LE16(r.rtu_address));
        a.at(i * 7 + 6, { r.n_point });
    }
    return a;
}

// Changes applied over the settings-window defaults through Settings; unlisted elements keep their
// defaults.
const Element_Changes Wired_Settings = { { "MODE", "1" }, { "TCP_IP1", "10" }, { "TCP_IP2", "1" },
    { "TCP_IP3", "2" }, { "TCP_IP4", "3" }, { "TCP_SUB3", "0" }, { "TCP_GAT1", "10" }, { "TCP_GAT2", "1" },
    { "TCP_GAT3", "0" }, { "TCP_GAT4", "254" }, { "EN_Gateway", "1" }, { "TCP_PORT", "1502" },
    { "UDP_Port", "1" }, { "SEL_SER", "1" }, { "BAUD", "5" }, { "PARITY", "3" }, { "DATABITS", "1" },
    { "TIME_OUT", "2500" }, { "StopBit_RS485", "1" }, { "Delay_From_Last_Byte", "20" },
    { "Enable_Delay_From_Last_Byte", "1" }, { "Time_Between_Byte", "5" }, { "Modbus_Filter", "1" } };

QByteArray Wired_Bank_A()
{
    Expected a = Bank_A_Records();
    a.at(15000, { 10, 1, 2, 3, 255, 255, 0, 0, 10, 1, 0, 254, 0xDE, 0x05 }); // port 1502
    a.at(15042, { 5, 3, 0xC4, 0x09, 0xFF, 0xFF, 1 }); // baud index, odd, 2500 ms, no offset, NAT
    // The row count as two bytes, followed by single-byte fields from the wired settings.
    a.at(15049, LE16(Rows));
    a.at(15051, { 1 });
    a.at(15056, { 1, 0, 0, 1, 0, 1, 0, 1, 20, 0 });
    return a.bytes;
}

QByteArray Wired_Bank_K()
{
    Expected b(2048);
    b.at(0, LE32(250000));
    b.at(12, LE32(38400));
    b.at(16, { 7, 0, 1, 0, 2, 0, 0, 0 }); // 7 data bits, odd parity, 2 stop bits
    b.at(32, LE32(2500));
    b.at(36, LE32(20));
    b.at(40, { 10, 1, 2, 3, 255, 255, 0, 0, 10, 1, 0, 254 });
    b.at(52, { 0xD7, 0x07, 0xDE, 0x05, 0xDE, 0x05, 0x0E, 0x00 });
    b.at(60, { 0x00, 0x96, 0, 0, 7, 0, 1, 0, 2, 0, 0, 0 });
    b.at(97, { 0x11 });
    b.at(104, { 0xDF, 0xFA });
    b.at(564, LE32(Rows));
    b.at(568, LE32(0x68800));
    // One bit per function code: 0x7E sets bits 1 to 6, and 0x38000 sets bits 15, 16 and 17.
    b.at(660, LE32(0x3807E)); // functions 1 to 6, 15, 16 and 17
    b.at(664, LE32(5));
    // The wired bank K has 2048 record slots after the block, of which only the first 120 are
    // filled.
    return With_Records(b, 2048);
}

const Element_Changes WiFi_A1_Settings = { { "Device_Select", "1" }, { "MODE", "1" }, { "TCP_IP3", "10" },
    { "TCP_IP4", "20" }, { "TCP_GAT3", "10" }, { "EN_Gateway", "1" }, { "NoFrame_RTU_Timeout", "1" },
    { "SSID", "Plant-Floor-2" }, { "Password", "s3cret pass" }, { "Protection_Type", "3" }, { "BAUD", "3" },
    { "PARITY", "2" }, { "TIME_OUT", "800" }, { "Delay_From_Last_Byte", "10" },
    { "Enable_Delay_From_Last_Byte", "1" } };

QByteArray WiFi_A1_Bank_K()
{
    Expected b(2048);
    b.at(0, LE32(250000));
    b.at(4, LE32(250000));
    b.at(8, { 0x80, 0x25, 0, 0, 8, 0, 2, 0 }); // 9600, 8 data bits, even
    b.at(28, LE32(800));
    b.at(36, LE32(10));
    b.at(76, { 192, 168, 10, 20, 255, 255, 255, 0, 192, 168, 10, 1, 0xD7, 0x07, 0xF6, 0x01, 0xF6, 0x01 });
    b.text(96, "Plant-Floor-2");
    b.at(128, { 0x40, 0x12 });
    b.at(132, { 0x80, 0x25, 0, 0, 8, 0, 2, 0 });
    b.at(152, LE32(Rows));
    b.at(166, { 3 });
    b.text(168, "s3cret pass");
    // Here the table holds exactly Rows records, so bank K is 2048 + 960 bytes.
    return With_Records(b, Rows);
}

const Element_Changes WiFi_B2_Settings = { { "Device_Select", "2" }, { "TCP_IP1", "172" },
    { "TCP_IP2", "16" }, { "TCP_IP4", "5" }, { "TCP_SUB3", "0" }, { "TCP_GAT1", "172" }, { "TCP_GAT2", "16" },
    { "EN_Gateway", "1" }, { "TCP_PORT", "503" }, { "Enable_AA55", "1" }, { "BAUD", "6" },
    { "TIME_OUT", "1500" }, { "StopBit_RS485", "1" }, { "WiFi_Type", "1" }, { "WiFi_IP3", "50" },
    { "WiFi_IP4", "10" }, { "WiFi_EN_Gateway", "1" }, { "WiFi_GAT3", "50" }, { "WiFi_Port", "5020" },
    { "WiFi_SSID", "Line3-AP" }, { "WiFi_PWD", "correct horse battery" }, { "WiFi_Secure_Type", "2" },
    { "WiFi_EN_DHCP", "1" }, { "WiFi_DHCP_First_IP3", "50" }, { "WiFi_DHCP_First_IP4", "100" },
    { "WiFi_Lease_Time", "7200" }, { "WiFi_Name", "gateway-07" }, { "WiFi_Max_Client", "3" },
    { "WiFi_Channel", "11" } };

QByteArray WiFi_B2_Bank_K()
{
    Expected b(2048);
    b.at(0, LE32(125000));
    b.at(4, LE32(125000));
    b.at(12, { 0x80, 0x25, 0, 0, 8, 0 });
    b.at(32, LE32(1500));
    b.at(40, { 172, 16, 0, 5, 255, 255, 0, 0, 172, 16, 0, 1, 0x10, 0x27, 0xF7, 0x01, 0xF7, 0x01 });
    b.at(97, { 0x14 });
    b.at(400, LE32(57600));
    b.at(408, LE32(115200));
    b.at(430, { 2 });
    b.text(1148, "Line3-AP");
    b.text(1180, "correct horse battery");
    b.at(1244, { 192, 168, 50, 10, 255, 255, 255, 0, 192, 168, 50, 1, 0x9C, 0x13, 1, 2 });
    b.at(1260, { 192, 168, 50, 100, 255, 255, 255, 0, 0x20, 0x1C, 0, 0, 4, 1, 11, 0 });
    b.text(1300, "gateway-07");
    b.at(1796, LE32(Rows));
    b.at(1800, LE32(0x68800));
    // The table has 2000 slots, with zeros after the 120 sample records.
    return With_Records(b, 2000);
}

struct Variant {
    std::string name;
    Element_Changes settings;
    // Builds the expected bank_k.bin for the variant; it is called in each test so every
    // comparison gets fresh bytes.
    std::function<QByteArray()> bank_k;
};

// Lets gtest print a variant by its name in failure messages instead of dumping its fields.
void PrintTo(const Variant& v, std::ostream* out)
{
    *out << v.name;
}

class Golden_Image : public testing::TestWithParam<Variant> { };

// Compiles hand-built documents, saves them and compares both banks. It then compiles and saves
// again over the same files to check that the output is unchanged.
TEST_P(Golden_Image, saves_the_expected_files_and_the_same_files_again)
{
    const Variant& v = GetParam();
    QTemporaryDir project;
    ASSERT_TRUE(project.isValid());
    Write_Documents(project.path(), Settings(v.settings), Var_With_Rows(Rows),
        Functions({ 1, 2, 3, 4, 5, 6, 15, 16, 17 }));
    const Image::Document_Paths paths = Image::Document_Paths::In_Folder(project.path());
    const QString bank_a_path = project.path() + "/bin/bank_A.bin";
    const QString bank_k_path = project.path() + "/bin/bank_k.bin";

    const Image::Compile_Result first = Image::Compile_Device_Images(paths);
    ASSERT_TRUE(first.ok) << first.error.toStdString();
    EXPECT_TRUE(first.warnings.isEmpty());
    ASSERT_TRUE(Image::Save_Device_Images(project.path(), first).ok); // makes the missing bin folder
    const QByteArray saved_a = Read_File(bank_a_path);
    const QByteArray saved_k = Read_File(bank_k_path);

    EXPECT_EQ(saved_k, v.bank_k());
    // Only the wired variant has a full expected bank A, settings area included.
    if (v.name == "wired") {
        EXPECT_EQ(saved_a, Wired_Bank_A());
    } else { // the same rows; the settings block is checked for the wired one
        // Compares the records plus the 14 zero bytes that follow them, which is the part shared
        // by all variants.
        EXPECT_EQ(saved_a.left(Rows * 7 + 14), Bank_A_Records().bytes.left(Rows * 7 + 14));
    }
    EXPECT_EQ(saved_a.size(), 16000);

    // The second save overwrites the files written by the first, so equal bytes show that saving
    // is repeatable.
    const Image::Compile_Result second = Image::Compile_Device_Images(paths);
    ASSERT_TRUE(Image::Save_Device_Images(project.path(), second).ok);
    EXPECT_EQ(Read_File(bank_a_path), saved_a);
    EXPECT_EQ(Read_File(bank_k_path), saved_k);
}

// The documents as the settings window and the two table editors write them:
// the same settings, rows and functions as the hand-written documents above.
void Write_Documents_As_The_Editors_Do(const QString& folder, const Element_Changes& settings)
{
    General_Parameters values;
    // Each variant change must name a known element; *text assumes no change is Drop, which holds
    // for all three variants.
    for (const auto& [name, text] : settings) {
        const auto row = std::find_if(Par_Gen::Elements.begin(), Par_Gen::Elements.end(),
            [&](const Par_Gen::Element_Row& e) { return name == e.name; });
        // ASSERT_NE returns only from this helper, so the calling test goes on with whatever was
        // written so far.
        ASSERT_NE(row, Par_Gen::Elements.end()) << name;
        // Converts the position of the row in Par_Gen::Elements into a Par_Gen::Element. Elements
        // not listed keep the values General_Parameters starts with, which the test expects to
        // compile like the Settings defaults.
        values.set_text(Par_Gen::Element(row - Par_Gen::Elements.begin()), QString::fromStdString(*text));
    }
    ASSERT_TRUE(Save_ParGen(values, folder + "/ParGen.xml").ok);

    Tables::Translate_Table table;
    for (int i = 0; i < Rows; ++i) {
        const Table_Row r = Sample_Row(i);
        // Rows are numbered from 1, and data_type 1..4 selects Data_Type_Items() by index 0..3.
        // The mnemonic differs from the hand-written "label", so equal images show the test
        // expects mnemonics not to reach them.
        table.set_row(i + 1,
            { Tables::Data_Type_Items()[r.data_type - 1], QString::number(r.tcp_add_dev),
                QString::number(r.tcp_address), QString::number(r.rtu_add_dev),
                QString::number(r.rtu_address), QString::number(r.n_point),
                QStringLiteral("point %1").arg(i) });
    }
    ASSERT_TRUE(Tables::Write_Var(table, folder + "/var.xml").ok);

    Tables::Enabled_Functions functions;
    // Every code except 7 and 23 is "Y", which matches the list {1..6, 15, 16, 17} given to
    // Functions in the hand-built documents.
    for (int code : Tables::Function_Codes)
        functions.Compile_Row(code, code == 7 || code == 23 ? QStringLiteral("N") : QStringLiteral("Y"), {});
    ASSERT_TRUE(Tables::Write_Enable_Functions(functions, folder + "/EnableFunctions.xml").ok);
}

TEST_P(Golden_Image, documents_written_by_the_editors_compile_to_the_same_images)
{
    const Variant& v = GetParam();
    QTemporaryDir by_hand;
    QTemporaryDir by_editors;
    Write_Documents(by_hand.path(), Settings(v.settings), Var_With_Rows(Rows),
        Functions({ 1, 2, 3, 4, 5, 6, 15, 16, 17 }));
    Write_Documents_As_The_Editors_Do(by_editors.path(), v.settings);

    // The hand-written documents are compiled as the reference for bank A, while bank K is also
    // checked against the fixed expected bytes.
    const Image::Compile_Result expected
        = Image::Compile_Device_Images(Image::Document_Paths::In_Folder(by_hand.path()));
    const Image::Compile_Result images
        = Image::Compile_Device_Images(Image::Document_Paths::In_Folder(by_editors.path()));
    ASSERT_TRUE(images.ok) << images.error.toStdString();
    EXPECT_TRUE(images.warnings.isEmpty());
    EXPECT_EQ(images.bank_k, v.bank_k());
    ASSERT_EQ(images.bank_a.size(), expected.bank_a.size());
    // Compares byte by byte so that a failure reports each differing offset rather than one large
    // array mismatch.
    for (int i = 0; i < images.bank_a.size(); ++i)
        EXPECT_EQ(images.bank_a[i], expected.bank_a[i]) << "bank_A.bin offset " << i;
}

// The lambda uses each variant's name as the test-name suffix, so names must stay letters, digits
// and underscores as gtest requires.
INSTANTIATE_TEST_SUITE_P(Variants, Golden_Image,
    testing::Values(Variant { "wired", Wired_Settings, Wired_Bank_K },
        Variant { "wifi_a1", WiFi_A1_Settings, WiFi_A1_Bank_K },
        Variant { "wifi_b2", WiFi_B2_Settings, WiFi_B2_Bank_K }),
    [](const testing::TestParamInfo<Variant>& info) { return info.param.name; });

} // namespace
