// The byte examples and edge cases of the device images, one row each: small
// documents in, expected bytes at offsets, the length of bank_k.bin, or the
// failure that ends the update action.

#include "image_documents.h"

#include "image/byte_image.h"
#include "image/device_images.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <numeric>

using namespace Image_Test;

namespace {

// Which image an expectation reads: bank_a or bank_k of the compile result.
enum class Bank { A, K };

// One expectation: byte values from 0 to 255 that must stand at offset in the chosen bank. Only
// these bytes are compared and the rest of the image is left unchecked.
struct Bytes_At {
    Bank bank;
    int offset;
    std::vector<int> bytes;
};

// Bank A has one size on every success; the rows show 16000. It holds 7-byte records from offset
// 0, at most 2000 of them, a settings block from 15000, and the record count at 15049, low byte
// first. A count of 2000 is 0x07D0, stored as D0 07.
Bytes_At A(int offset, std::vector<int> bytes)
{
    return {Bank::A, offset, std::move(bytes)};
}

// Bank K opens with a 2048-byte parameter block whose last four bytes hold its checksum, followed
// by 8-byte translate records from offset 2048. The default wired variant keeps 2048 record slots,
// 2048 + 2048 × 8 = 18432 bytes, and zeroes the unused ones. A1 keeps one slot per row, so three
// rows give 2048 + 3 × 8 = 2072.
Bytes_At K(int offset, std::vector<int> bytes)
{
    return {Bank::K, offset, std::move(bytes)};
}

// One row of the table. Every field but name may keep its default, so each row sets only the
// fields it needs through designated initializers.
struct Case {
    std::string name = {};
    std::optional<std::string> par_gen = {}; // nullopt: no such file
    // Rows become 8-byte translate records: DATA_TYPE, TCP_ADD_DEV, RTU_ADD_DEV, N_POINT, then
    // TCP_ADDRESS and RTU_ADDRESS low byte first. So record_bytes gives 04 01 11 0A E8 03 41 9C,
    // since 1000 = 0x03E8 and 40001 = 0x9C41. Wider numbers keep their low bits: TCP_ADD_DEV 300 =
    // 0x12C becomes 2C, and in bank A TCP_ADDRESS 70000 = 0x11170 becomes 70 11.
    std::optional<std::string> var = {};
    // The wired variant reads these into the four bytes at bank K offset 660, and a row lacking
    // FunNum or Enabled fails it. B2 does not read them: a row without attributes still compiles
    // there.
    std::optional<std::string> functions = {};
    int bank_k_length = 0; // 0: not checked
    // Each entry's bytes are compared against the image; an entry that reaches past the end of the
    // image fails the row.
    std::vector<Bytes_At> expect = {};
    std::string failure = {}; // part of the error that ends the update; empty: the compile succeeds
    // Part of the warning that bank A stopped early; empty: no warning, unless
    // the compile fails, where only the failure counts.
    std::string warning = {};
};

// Row arguments run DATA_TYPE, TCP_ADD_DEV, TCP_ADDRESS, RTU_ADD_DEV, RTU_ADDRESS, N_POINT, as the
// rows with spelled-out attributes confirm. In bank A the first row becomes 01 64 00 05 41 9C 0A:
// DATA_TYPE 1, TCP_ADDRESS 100 = 0x0064 low byte first, RTU_ADD_DEV 5, RTU_ADDRESS 40001 = 0x9C41,
// then N_POINT 10; TCP_ADD_DEV is not stored. The third row holds 65535 twice, giving FF FF.
const std::string Three_Rows = Var({Row("1", "1", "100", "5", "40001", "10"),
    Row("3", "1", "0", "1", "0", "125"), Row("4", "1", "65535", "247", "65535", "1")});

// Puts Device_Select 1 first, which selects the A1 Wi-Fi block. In A1 a missing PARITY, SEL_SER,
// MODE, TCP_PORT or address octet fails the update, and so does a BAUD that is not an integer,
// while an octet that is not an integer only warns. Its gateway is switched off only by the exact
// text "0", so "00" or a missing switch keeps the octets.
Element_Changes A1(Element_Changes changes)
{
    changes.insert(changes.begin(), {"Device_Select", "1"});
    return changes;
}

// Puts Device_Select 2 first, which selects B2, whose bank K is 18048 bytes with or without rows.
// The Wi-Fi address octets add up as one number: WiFi_IP1 256 leaves 0x00 and carries into the
// next octet, 168 + 1 = 0xA9. The stop-bit and client bytes hold the value plus one, so 2147483648
// = 0x80000000 leaves byte 0. WiFi_Channel 256 has low byte 0 and so reads as automatic. BAUD is
// not cut to a byte: 263 lies outside Baud_Rate_Table and gives 9600, where 263 − 256 = 7 would
// give 115200.
Element_Changes B2(Element_Changes changes)
{
    changes.insert(changes.begin(), {"Device_Select", "2"});
    return changes;
}

// Cut after 700 characters, the settings are no longer a readable XML document, and that ends the
// update.
const std::string Cut_Par_Gen = Settings().substr(0, 700);
// A full 32-character text for a 32-byte field; adding "x" makes the 33-character case that must
// fail. Text is stored one byte per character, as its low 8 bits, so UTF-8 é (U+00E9) becomes E9
// and € (U+20AC) becomes AC.
const std::string Chars_32 = "abcdefghijklmnopqrstuvwxyz012345";
// A full-length text fills its field with no terminating zero. In b2_texts_fill_their_fields the
// 32 SSID bytes and 64 password bytes run from 1148 straight up to the address at 1244.
const std::string Chars_64 = Chars_32 + Chars_32;

// Any Device_Select other than 1 or 2 compiles the default wired images of 18432 bytes; this
// includes 7, an empty text, letters or no element at all. The wired block reduces byte-sized
// codes modulo 256: BAUD 259 gives 3, which Baud_Rate_Table maps to 9600; DATABITS 257 gives 1 and
// so 7 data bits; PARITY 259 gives 3, the odd code. StopBit_RS485 is kept whole, so 257 stays 257.
// EN_Gateway is read as a number there, so " 0x1" switches the gateway on.
std::vector<Case> Cases()
{
    // How a bad record value is handled depends on the variant. An empty DATA_TYPE with N_POINT
    // "x" is written by the wired and B2 variants as 3 and 1 with a warning, but fails A1. A
    // missing DATA_TYPE gives 0 on the wired variant and fails both Wi-Fi variants. Bank A writes
    // a record's fields in order and stops at the first unreadable one, keeping what it already
    // wrote: in bank_a_stops_at_empty_attribute, row 2 leaves 03 07 00 and zeros follow from
    // offset 10.
    return {
        // Documents missing, and the choice of device variant.
        {.name = "no_documents",
            .bank_k_length = 18432,
            .expect = {A(0, Zero_Bytes(16000)), K(0, LE32(250000)), K(4, Zero_Bytes(8)), K(12, LE32(9600)),
                K(16, LE16(8)), K(18, Zero_Bytes(22)),
                K(40, {192, 168, 2, 205, 255, 255, 255, 0, 255, 255, 255, 255}), K(52, LE16(10000)),
                K(54, LE16(10001)), K(56, LE16(10001)), K(58, Zero_Bytes(2)), K(60, LE32(9600)),
                K(64, LE16(8)), K(66, Zero_Bytes(502)), K(568, LE32(0x68800)), K(572, Zero_Bytes(1472)),
                K(2044, {0x22, 0x0D, 0, 0}), K(2048, Zero_Bytes(16384))}},
        {.name = "b2_with_three_rows",
            .par_gen = Settings(B2({})),
            .var = Three_Rows,
            .bank_k_length = 18048},
        {.name = "b2_without_var", .par_gen = Settings(B2({})), .bank_k_length = 18048},
        {.name = "a1_with_three_rows",
            .par_gen = Settings(A1({})),
            .var = Three_Rows,
            .bank_k_length = 2072,
            .expect = {K(152, LE32(3))}},
        {.name = "a1_without_var",
            .par_gen = Settings(A1({})),
            .bank_k_length = 2048,
            .expect = {K(152, LE32(0))}},
        {.name = "device_select_7", .par_gen = Settings({{"Device_Select", "7"}}), .bank_k_length = 18432},
        {.name = "device_select_empty", .par_gen = Settings({{"Device_Select", ""}}), .bank_k_length = 18432},
        {.name = "device_select_letters",
            .par_gen = Settings({{"Device_Select", "abc"}}),
            .bank_k_length = 18432},
        {.name = "device_select_missing",
            .par_gen = Settings({{"Device_Select", Drop}}),
            .bank_k_length = 18432},
        {.name = "par_gen_cut_in_the_middle",
            .par_gen = Cut_Par_Gen,
            .failure = "ParGen.xml is not a readable XML"},
        {.name = "var_not_well_formed",
            .par_gen = Settings(),
            .var = "<TCP_TO_RTU><row",
            .failure = "var.xml is not a readable XML"},
        {.name = "functions_not_well_formed",
            .functions = "<EnabledFunctions>",
            .failure = "EnableFunctions.xml is not a readable XML"},
        {.name = "tables_holding_only_blanks",
            .par_gen = Settings(B2({})),
            .var = "<TCP_TO_RTU>\n  </TCP_TO_RTU>",
            .functions = "<EnabledFunctions> </EnabledFunctions>",
            .bank_k_length = 18048,
            .expect = {A(0, Zero_Bytes(7)), A(15049, LE16(0)), K(1796, LE32(0))}},
        {.name = "functions_root_holding_only_blanks",
            .functions = "<EnabledFunctions> </EnabledFunctions>",
            .expect = {K(660, LE32(0))}},
        {.name = "var_2500_rows_b2",
            .par_gen = Settings(B2({})),
            .var = Var_With_Rows(2500),
            .bank_k_length = 18048,
            .expect = {A(15049, LE16(2000)), A(14000, Zero_Bytes(1000)), K(1796, LE32(2000))}},

        // Bank A records.
        {.name = "bank_a_three_rows",
            .par_gen = Settings(),
            .var = Three_Rows,
            .expect = {A(0,
                           {0x01, 0x64, 0x00, 0x05, 0x41, 0x9C, 0x0A, 0x03, 0x00, 0x00, 0x01, 0x00, 0x00,
                               0x7D, 0x04, 0xFF, 0xFF, 0xF7, 0xFF, 0xFF, 0x01}),
                A(21, Zero_Bytes(14979)), A(15049, {3, 0})}},
        {.name = "bank_a_tcp_address_keeps_low_bits",
            .var = Var({Row("1", "1", "70000", "1", "0", "1")}),
            .expect = {A(1, {0x70, 0x11})}},
        {.name = "bank_a_stops_at_empty_attribute",
            .par_gen = Settings(),
            .var = Var({Row("1", "1", "100", "5", "40001", "10"), Row("3", "1", "7", "", "0", "125"),
                Row("4", "1", "65535", "247", "65535", "1")}),
            .expect = {A(0, {0x01, 0x64, 0x00, 0x05, 0x41, 0x9C, 0x0A, 0x03, 0x07, 0x00}),
                A(10, Zero_Bytes(15990))},
            .warning = "var.xml row 2: attribute \"RTU_ADD_DEV\" is not an integer: \"\""},
        {.name = "bank_a_stops_at_missing_attribute",
            .par_gen = Settings(),
            .var = Var({Row("1", "1", "1", "1", "1", "1"), Row("1", "1", "2", "1", "2", "1"),
                "<row DATA_TYPE=\"2\" TCP_ADD_DEV=\"9\" TCP_ADDRESS=\"3\" RTU_ADD_DEV=\"4\" "
                "RTU_ADDRESS=\"5\"/>"}),
            .expect = {A(14, {2, 3, 0, 4, 5, 0}), A(20, Zero_Bytes(15980)),
                // the wired translate record keeps 0 points
                K(2048 + 16, {2, 9, 4, 0, 3, 0, 5, 0})},
            .warning = "var.xml row 3: attribute \"N_POINT\" is missing"},
        {.name = "bank_a_var_not_well_formed",
            .par_gen = Settings({{"Device_Select", "7"}}),
            .var = "<TCP_TO_RTU>",
            .failure = "var.xml",
            .warning = "var.xml is not a readable XML"},
        {.name = "var_2001_rows",
            .par_gen = Settings(),
            .var = Var_With_Rows(2001),
            .expect = {A(15049, {0xD0, 0x07}), A(14000, Zero_Bytes(1000))}},

        // Bank A settings block.
        {.name = "bank_a_settings_window_document",
            .par_gen =
                Settings({{"MODE", "1"}, {"SEL_SER", "1"}, {"PARITY", "3"}, {"Delay_From_Last_Byte", "250"}}),
            .expect = {A(15000, {192, 168, 0, 10, 255, 255, 255, 0, 192, 168, 0, 1, 0xF6, 0x01}),
                A(15014, Zero_Bytes(28)), A(15042, {7, 3, 0xE8, 0x03, 0xFF, 0xFF, 1, 0, 0, 1, 0, 0, 0, 0}),
                A(15056, Zero_Bytes(8)), A(15064, {0xFA, 0x00}), A(15066, Zero_Bytes(934))}},
        {.name = "bank_a_without_tcp_port",
            .par_gen = Settings({{"TCP_PORT", Drop}}),
            .var = Three_Rows,
            .expect = {A(15000, {192, 168, 0, 10, 255, 255, 255, 0, 192, 168, 0, 1}),
                A(15012, Zero_Bytes(988))},
            .warning = "ParGen.xml: element \"TCP_PORT\" is missing"},
        {.name = "bank_a_strict_setting_not_an_integer",
            .par_gen = Settings({{"TIME_OUT", "1000 "}}),
            .expect = {A(15042, {7, 0}), A(15044, Zero_Bytes(956))},
            .warning = "ParGen.xml: element \"TIME_OUT\" is not an integer: \"1000 \""},
        {.name = "bank_a_value_with_line_break",
            .par_gen = Settings(),
            .var = Var({Row("1", "1", "5&#10;", "1", "0", "1")}),
            .expect = {A(0, {1}), A(1, Zero_Bytes(15999))},
            .warning = "var.xml row 1: attribute \"TCP_ADDRESS\" is not an integer: \"5\\n\""},
        {.name = "bank_a_par_gen_without_root",
            .par_gen = "<Other><TCP_IP1>1</TCP_IP1></Other>",
            .expect = {A(15000, Zero_Bytes(1000))},
            .warning = "element \"TCP_IP1\" is missing"},
        {.name = "bank_a_snmp_texts_cut_to_13",
            .par_gen = Settings({{"SNMP_PUBLIC", "public_16_chars!"}, {"SNMP_PRIVATE", "private"}}),
            .expect = {A(15014, Text_Bytes("public_16_cha")), A(15027, {0}), A(15028, Text_Bytes("private")),
                A(15035, Zero_Bytes(7))}},
        {.name = "bank_a_optional_elements",
            .par_gen =
                Settings({{"OFFSET", "0x12"}, {"STOP_BIT", "1"}, {"UDP_Port", "5"}, {"Fast_Boot", "x"}}),
            .expect = {A(15046, {0x12, 0}), A(15055, {1, 5}), A(15060, {0})}},
        {.name = "bank_a_stop_bit_only_the_text_1",
            .par_gen = Settings({{"OFFSET", "abc"}, {"STOP_BIT", " 1"}}),
            .expect = {A(15046, {0xFF, 0xFF}), A(15055, {0})}},
        {.name = "bank_a_idle_time_missing",
            .par_gen = Settings({{"Delay_From_Last_Byte", Drop}}),
            .expect = {A(15064, {0x64, 0x00})}},

        // Translate records of bank K.
        {.name = "record_bytes",
            .var = Var({Row("4", "1", "1000", "17", "40001", "10")}),
            .expect = {K(2048, {0x04, 0x01, 0x11, 0x0A, 0xE8, 0x03, 0x41, 0x9C})}},
        {.name = "record_unreadable_texts_wired",
            .var = Var({Row("", "2", "1000", "17", "40001", "x")}),
            .expect = {K(2048, {3, 2, 17, 1, 0xE8, 0x03, 0x41, 0x9C})},
            .warning = "var.xml row 1: attribute \"DATA_TYPE\" is not an integer: \"\""},
        {.name = "record_unreadable_texts_b2",
            .par_gen = Settings(B2({})),
            .var = Var({Row("", "2", "1000", "17", "40001", "x")}),
            .expect = {K(2048, {3, 2, 17, 1, 0xE8, 0x03, 0x41, 0x9C})},
            .warning = "var.xml row 1: attribute \"DATA_TYPE\" is not an integer: \"\""},
        {.name = "record_unreadable_texts_a1",
            .par_gen = Settings(A1({})),
            .var = Var({Row("", "2", "1000", "17", "40001", "x")}),
            .failure = "var.xml row 1: attribute \"DATA_TYPE\" is not an integer: \"\""},
        {.name = "record_without_data_type_wired",
            .var = Var({"<row TCP_ADD_DEV=\"2\" TCP_ADDRESS=\"5\" RTU_ADD_DEV=\"3\" RTU_ADDRESS=\"6\" "
                        "N_POINT=\"4\"/>"}),
            .expect = {K(2048, {0, 2, 3, 4, 5, 0, 6, 0})},
            .warning = "var.xml row 1: attribute \"DATA_TYPE\" is missing"},
        {.name = "record_without_data_type_b2",
            .par_gen = Settings(B2({})),
            .var = Var({"<row TCP_ADD_DEV=\"2\" TCP_ADDRESS=\"5\" RTU_ADD_DEV=\"3\" RTU_ADDRESS=\"6\" "
                        "N_POINT=\"4\"/>"}),
            .failure = "var.xml row 1: attribute \"DATA_TYPE\" is missing"},
        {.name = "record_without_data_type_a1",
            .par_gen = Settings(A1({})),
            .var = Var({"<row TCP_ADD_DEV=\"2\" TCP_ADDRESS=\"5\" RTU_ADD_DEV=\"3\" RTU_ADDRESS=\"6\" "
                        "N_POINT=\"4\"/>"}),
            .failure = "var.xml row 1: attribute \"DATA_TYPE\" is missing"},
        {.name = "record_tcp_add_dev_keeps_low_bits",
            .var = Var({Row("1", "300", "0", "1", "0", "1")}),
            .expect = {K(2049, {0x2C})}},
        {.name = "wired_three_rows",
            .var = Three_Rows,
            .bank_k_length = 18432,
            .expect = {K(564, LE32(3)), K(2048 + 16, {4, 1, 247, 1, 0xFF, 0xFF, 0xFF, 0xFF}),
                K(2048 + 24, Zero_Bytes(8 * 2045))}},
        {.name = "a1_three_rows_only",
            .par_gen = Settings(A1({})),
            .var = Three_Rows,
            .bank_k_length = 2072,
            .expect = {K(2048, {1, 1, 5, 10, 100, 0, 0x41, 0x9C}),
                K(2064, {4, 1, 247, 1, 0xFF, 0xFF, 0xFF, 0xFF})}},

        // Wired parameter block.
        {.name = "wired_even_parity_forces_one_stop_bit",
            .par_gen = Settings({{"BAUD", "4"}, {"PARITY", "2"}, {"StopBit_RS485", "1"}}),
            .expect = {K(12, LE32(19200)), K(16, LE16(8)), K(18, LE16(2)), K(20, LE32(0)), K(60, LE32(19200)),
                K(64, LE16(8)), K(66, LE16(2)), K(68, LE32(0))}},
        {.name = "wired_even_parity_seven_bits_two_stop_bits",
            .par_gen = Settings({{"BAUD", "4"}, {"PARITY", "2"}, {"StopBit_RS485", "1"}, {"DATABITS", "1"}}),
            .expect = {K(16, LE16(7)), K(18, LE16(2)), K(20, LE32(2)), K(64, LE16(7)), K(68, LE32(2))}},
        {.name = "wired_odd_parity", .par_gen = Settings({{"PARITY", "3"}}), .expect = {K(18, LE16(1))}},
        {.name = "wired_stray_parity_code",
            .par_gen = Settings({{"PARITY", "1"}}),
            .expect = {K(18, LE16(0))}},
        {.name = "wired_baud_taken_modulo_256",
            .par_gen = Settings({{"BAUD", "259"}}),
            .expect = {K(12, LE32(9600)), K(60, LE32(9600))}},
        {.name = "wired_frame_fields_taken_modulo_256",
            .par_gen = Settings({{"DATABITS", "257"}, {"PARITY", "259"}, {"StopBit_RS485", "257"}}),
            .expect = {K(16, LE16(7)), K(18, LE16(1)), K(20, LE32(257)), K(64, LE16(7)), K(66, LE16(1)),
                K(68, LE32(257))}},
        {.name = "wired_baud_minus_one",
            .par_gen = Settings({{"BAUD", "-1"}}),
            .expect = {K(12, LE32(9600))}},
        {.name = "wired_gateway_off",
            .par_gen =
                Settings({{"EN_Gateway", "0"}, {"TCP_GAT1", "10"}, {"TCP_GAT3", "0"}, {"TCP_GAT4", "1"}}),
            .expect = {K(48, {0xFF, 0xFF, 0xFF, 0xFF})}},
        {.name = "wired_gateway_on",
            .par_gen = Settings({{"EN_Gateway", "1"}, {"TCP_GAT1", "10"}, {"TCP_GAT2", "0"},
                {"TCP_GAT3", "0"}, {"TCP_GAT4", "1"}}),
            .expect = {K(48, {0x0A, 0x00, 0x00, 0x01})}},
        {.name = "wired_gateway_octets_missing",
            .par_gen = Settings({{"EN_Gateway", "1"}, {"TCP_GAT3", Drop}, {"TCP_GAT4", Drop}}),
            .expect = {K(48, {192, 168, 2, 1})},
            .warning = "element \"TCP_GAT3\" is missing"},
        {.name = "wired_gateway_switch_read_as_a_number",
            .par_gen = Settings({{"EN_Gateway", " 0x1"}, {"TCP_GAT4", "x"}}),
            .expect = {K(48, {192, 168, 0, 1})},
            .warning = "element \"TCP_GAT4\" is not an integer: \"x\""},
        {.name = "wired_option_flags",
            .par_gen = Settings({{"MODE", "1"}, {"UDP_Port", "1"}}),
            .expect = {K(58, LE16(0x000E))}},
        {.name = "wired_option_flags_no_frame_on_timeout",
            .par_gen = Settings({{"MODE", "1"}, {"UDP_Port", "1"}, {"NoFrame_RTU_Timeout", "1"}}),
            .expect = {K(58, LE16(0x000A))}},
        {.name = "wired_option_flags_all_and_exact_text",
            .par_gen = Settings(
                {{"MODE", "01"}, {"Enable_AA55", "1"}, {"Cancel_AA55", "1"}, {"NoFrame_RTU_Timeout", Drop}}),
            .expect = {K(58, LE16(0x0034))}},
        {.name = "wired_serial_flags",
            .par_gen = Settings({{"SEL_SER", "1"}, {"Modbus_Filter", "1"}}),
            .expect = {K(97, {0x11})}},
        {.name = "wired_serial_flags_rs485",
            .par_gen = Settings({{"SEL_SER", "0"}, {"Modbus_Filter", "1"}}),
            .expect = {K(97, {0x10})}},
        {.name = "wired_idle_time_switched_off",
            .par_gen = Settings({{"Enable_Delay_From_Last_Byte", "0"}, {"Delay_From_Last_Byte", "250"}}),
            .expect = {K(36, LE32(0))}},
        {.name = "wired_idle_time_switched_on",
            .par_gen = Settings({{"Enable_Delay_From_Last_Byte", "1"}, {"Delay_From_Last_Byte", "250"}}),
            .expect = {K(36, LE32(250))}},
        {.name = "wired_idle_time_without_switch",
            .par_gen = Settings({{"Enable_Delay_From_Last_Byte", Drop}, {"Delay_From_Last_Byte", "250"}}),
            .expect = {K(36, LE32(250))}},
        {.name = "wired_document_values",
            .par_gen = Settings({{"TCP_PORT", "70000"}, {"TIME_OUT", "2500"}, {"Time_Between_Byte", "7"},
                {"TCP_IP1", "10"}, {"TCP_SUB4", "x"}}),
            .expect = {K(32, LE32(2500)), K(40, {10, 168, 0, 10, 255, 255, 255, 0}), K(52, LE16(2007)),
                K(54, {0x70, 0x11, 0x70, 0x11}), K(104, {0xDF, 0xFA}), K(664, LE32(7))},
            .warning = "element \"TCP_SUB4\" is not an integer: \"x\""},
        {.name = "wired_par_gen_without_root_gives_defaults",
            .par_gen = "<Other><BAUD>1</BAUD></Other>",
            .expect = {K(12, LE32(115200)), K(32, LE32(1000)), K(40, {192, 168, 2, 205}), K(52, LE16(2007)),
                K(54, {0xF6, 0x01, 0xF6, 0x01}), K(58, LE16(0x0004))},
            .warning = "element \"TCP_IP1\" is missing"},
        {.name = "functions_3_and_16",
            .functions = Functions({3, 16}),
            .expect = {K(660, {0x08, 0x00, 0x01, 0x00})}},
        {.name = "functions_all_eleven",
            .functions = Functions({1, 2, 3, 4, 5, 6, 7, 15, 16, 17, 23}),
            .expect = {K(660, {0xFE, 0x80, 0x83, 0x00})}},
        {.name = "functions_unknown_codes_and_texts",
            .functions =
                "<EnabledFunctions><row FunNum=\"8\" Enabled=\"Y\"/><row FunNum=\"abc\" Enabled=\"Y\"/>"
                "<row FunNum=\"5\" Enabled=\"y\"/><row FunNum=\"6\" Enabled=\"N\"/><row FunNum=\"6\" "
                "Enabled=\"N\"/><row FunNum=\"0x11\" Enabled=\"\"/></EnabledFunctions>",
            .expect = {K(660, LE32(0x20020))}},
        {.name = "functions_row_without_enabled",
            .functions =
                "<EnabledFunctions><row FunNum=\"1\" Enabled=\"Y\"/><row FunNum=\"2\"/></EnabledFunctions>",
            .failure = "EnableFunctions.xml row 2: attribute \"Enabled\" is missing"},
        {.name = "functions_row_without_fun_num",
            .functions = "<EnabledFunctions><row Enabled=\"N\"/></EnabledFunctions>",
            .failure = "EnableFunctions.xml row 1: attribute \"FunNum\" is missing"},
        {.name = "functions_ignored_by_wifi_devices",
            .par_gen = Settings(B2({})),
            .functions = "<EnabledFunctions><row/></EnabledFunctions>",
            .bank_k_length = 18048},

        // Wi-Fi A1 parameter block.
        {.name = "a1_constants_and_defaults",
            .par_gen = Settings(A1({})),
            .expect = {K(0, LE32(250000)), K(4, LE32(250000)), K(8, LE32(115200)), K(12, LE16(8)),
                K(14, LE16(0)), K(16, Zero_Bytes(12)), K(28, LE32(1000)), K(32, Zero_Bytes(44)),
                K(76, {192, 168, 0, 10, 255, 255, 255, 0, 255, 255, 255, 255}), K(88, LE16(2007)),
                K(90, {0xF6, 0x01, 0xF6, 0x01}), K(96, Text_Bytes("ssid_name")), K(105, Zero_Bytes(23)),
                K(128, {0x40, 0x14}), K(132, LE32(115200)), K(136, LE16(8)), K(138, Zero_Bytes(14)),
                K(232, Zero_Bytes(1812))}},
        {.name = "a1_optional_elements_missing",
            .par_gen = Settings(A1({{"TIME_OUT", Drop}, {"Delay_From_Last_Byte", Drop}, {"Protection_Type", Drop},
                {"NoFrame_RTU_Timeout", Drop}, {"Password", Drop}, {"StopBit_RS485", Drop}})),
            .expect = {K(16, LE32(0)), K(28, LE32(1000)), K(36, LE32(0)), K(129, {0x14}), K(140, LE32(0)),
                K(166, {0}), K(168, Zero_Bytes(64))},
            .warning = "element \"TIME_OUT\" is missing"},
        {.name = "a1_parity_odd",
            .par_gen = Settings(A1({{"PARITY", "3"}})),
            .expect = {K(14, LE16(3)), K(138, LE16(3))}},
        {.name = "a1_parity_even", .par_gen = Settings(A1({{"PARITY", "2"}})), .expect = {K(14, LE16(2))}},
        {.name = "a1_parity_taken_modulo_256",
            .par_gen = Settings(A1({{"PARITY", "-254"}})),
            .expect = {K(14, LE16(2)), K(138, LE16(2))}},
        {.name = "a1_parity_stray_code",
            .par_gen = Settings(A1({{"PARITY", "1"}})),
            .expect = {K(14, LE16(0)), K(138, LE16(0))}},
        {.name = "a1_two_stop_bits",
            .par_gen = Settings(A1({{"StopBit_RS485", "1"}})),
            .expect = {K(16, LE32(1)), K(140, LE32(1))}},
        {.name = "a1_stop_bits_missing",
            .par_gen = Settings(A1({{"StopBit_RS485", Drop}})),
            .expect = {K(16, LE32(0)), K(140, LE32(0))}},
        {.name = "a1_gateway_off",
            .par_gen = Settings(A1({{"EN_Gateway", "0"}})),
            .expect = {K(84, {0xFF, 0xFF, 0xFF, 0xFF})}},
        {.name = "a1_gateway_switch_missing_keeps_octets",
            .par_gen = Settings(A1({{"EN_Gateway", Drop}, {"TCP_GAT3", "7"}})),
            .expect = {K(84, {192, 168, 7, 1})}},
        {.name = "a1_gateway_switch_compared_as_text",
            .par_gen = Settings(A1({{"EN_Gateway", "00"}})),
            .expect = {K(84, {192, 168, 0, 1})}},
        {.name = "a1_gateway_on",
            .par_gen = Settings(A1({{"EN_Gateway", "1"}})),
            .expect = {K(84, {192, 168, 0, 1})}},
        {.name = "a1_ssid_missing_gives_ssid_name",
            .par_gen = Settings(A1({{"SSID", Drop}})),
            .expect = {K(96, {0x73, 0x73, 0x69, 0x64, 0x5F, 0x6E, 0x61, 0x6D, 0x65}),
                K(105, Zero_Bytes(23))}},
        {.name = "a1_ssid_empty", .par_gen = Settings(A1({{"SSID", ""}})), .expect = {K(96, Zero_Bytes(32))}},
        {.name = "a1_texts_fill_their_fields",
            .par_gen = Settings(A1({{"SSID", Chars_32}, {"Password", Chars_64}})),
            .expect = {K(96, Text_Bytes(Chars_32)), K(128, {0x40}), K(168, Text_Bytes(Chars_64)),
                K(232, Zero_Bytes(1812))}},
        {.name = "a1_text_keeps_low_8_bits",
            .par_gen = Settings(A1({{"SSID", "Caf\xC3\xA9 \xE2\x82\xAC"}})),
            .expect = {K(96, {0x43, 0x61, 0x66, 0xE9, 0x20, 0xAC, 0x00})}},
        {.name = "a1_ssid_too_long",
            .par_gen = Settings(A1({{"SSID", Chars_32 + "x"}})),
            .failure = "ParGen.xml: element \"SSID\" holds 33 characters; at most 32"},
        {.name = "a1_password_too_long",
            .par_gen = Settings(A1({{"Password", Chars_64 + "x"}})),
            .failure = "ParGen.xml: element \"Password\" holds 65 characters; at most 64"},
        {.name = "a1_octet_not_an_integer",
            .par_gen = Settings(A1({{"TCP_IP3", "x"}})),
            .expect = {K(76, {192, 168, 0, 10})},
            .warning = "element \"TCP_IP3\" is not an integer: \"x\""},
        {.name = "a1_octet_missing",
            .par_gen = Settings(A1({{"TCP_IP3", Drop}})),
            .failure = "ParGen.xml: element \"TCP_IP3\" is missing"},
        {.name = "a1_port_missing",
            .par_gen = Settings(A1({{"TCP_PORT", Drop}})),
            .failure = "ParGen.xml: element \"TCP_PORT\" is missing"},
        {.name = "a1_baud_not_an_integer",
            .par_gen = Settings(A1({{"BAUD", "abc"}})),
            .failure = "ParGen.xml: element \"BAUD\" is not an integer: \"abc\""},
        {.name = "a1_baud_with_line_break",
            .par_gen = Settings(A1({{"BAUD", "7\n"}})),
            .failure = "ParGen.xml: element \"BAUD\" is not an integer: \"7\\n\""},
        {.name = "a1_parity_missing",
            .par_gen = Settings(A1({{"PARITY", Drop}})),
            .failure = "ParGen.xml: element \"PARITY\" is missing"},
        {.name = "a1_serial_interface_missing",
            .par_gen = Settings(A1({{"SEL_SER", Drop}})),
            .failure = "ParGen.xml: element \"SEL_SER\" is missing"},
        {.name = "a1_mode_missing",
            .par_gen = Settings(A1({{"MODE", Drop}})),
            .failure = "ParGen.xml: element \"MODE\" is missing"},
        {.name = "a1_flags",
            .par_gen = Settings(A1({{"MODE", "1"}, {"SEL_SER", "1"}, {"NoFrame_RTU_Timeout", "0"}})),
            .expect = {K(129, {0x17})}},
        {.name = "a1_flags_no_frame_on_timeout",
            .par_gen = Settings(A1({{"MODE", "1"}, {"SEL_SER", "1"}, {"NoFrame_RTU_Timeout", "1"}})),
            .expect = {K(129, {0x13})}},
        {.name = "a1_document_values",
            .par_gen = Settings(A1({{"BAUD", "258"}, {"TIME_OUT", "x"}, {"Delay_From_Last_Byte", "40"},
                {"Enable_Delay_From_Last_Byte", "0"}, {"Protection_Type", "3"}, {"DATABITS", "1"},
                {"Password", "secret"}})),
            .expect = {K(8, LE32(4800)), K(12, LE16(8)), K(28, LE32(1000)), K(36, LE32(40)),
                K(132, LE32(4800)), K(166, {3}), K(168, Text_Bytes("secret"))},
            .warning = "element \"TIME_OUT\" is not an integer: \"x\""},

        // Wi-Fi B2 parameter block.
        {.name = "b2_constants_and_defaults",
            .par_gen = Settings(B2({})),
            .expect = {K(0, LE32(125000)), K(4, LE32(125000)), K(12, LE32(9600)), K(16, LE16(8)),
                K(32, LE32(1000)), K(40, {192, 168, 0, 10, 255, 255, 255, 0, 255, 255, 255, 255}),
                K(52, LE16(10000)), K(54, {0xF6, 0x01, 0xF6, 0x01}), K(97, {0x04}), K(400, LE32(115200)),
                K(408, LE32(115200)), K(424, {0}), K(430, {1}), K(1148, Zero_Bytes(96)),
                K(1244, {192, 168, 0, 11, 255, 255, 255, 0}), K(1252, LE32(0xFFFFFFFF)), K(1256, LE16(502)),
                K(1260, {192, 168, 0, 200, 255, 255, 255, 0}), K(1268, LE32(86400)), K(1272, {1, 0, 1, 0}),
                K(1300, Zero_Bytes(33)), K(1796, LE32(0)), K(1800, LE32(0x68800))}},
        {.name = "b2_wifi_address",
            .par_gen = Settings(
                B2({{"WiFi_IP1", "192"}, {"WiFi_IP2", "168"}, {"WiFi_IP3", "1"}, {"WiFi_IP4", "50"}})),
            .expect = {K(1244, {0xC0, 0xA8, 0x01, 0x32})}},
        {.name = "b2_wifi_address_octet_missing",
            .par_gen = Settings(B2({{"WiFi_IP3", "1"}, {"WiFi_IP4", Drop}})),
            .expect = {K(1244, {0xC0, 0xA8, 0x01, 0x0B})}},
        {.name = "b2_wifi_address_octets_add_up",
            .par_gen = Settings(B2({{"WiFi_IP1", "256"}, {"WiFi_IP3", "1"}, {"WiFi_IP4", "50"}})),
            .expect = {K(1244, {0x00, 0xA9, 0x01, 0x32})}},
        {.name = "b2_wifi_gateway_on",
            .par_gen = Settings(B2({{"WiFi_EN_Gateway", "1"}, {"WiFi_GAT3", "1"}})),
            .expect = {K(1252, {0xC0, 0xA8, 0x01, 0x01})}},
        {.name = "b2_wifi_gateway_off",
            .par_gen = Settings(B2({{"WiFi_EN_Gateway", "0"}, {"WiFi_GAT3", "1"}})),
            .expect = {K(1252, {0xFF, 0xFF, 0xFF, 0xFF})}},
        {.name = "b2_wifi_gateway_switch_missing",
            .par_gen = Settings(B2({{"WiFi_EN_Gateway", Drop}})),
            .expect = {K(1252, {0xFF, 0xFF, 0xFF, 0xFF})}},
        {.name = "b2_wifi_gateway_switch_other_text",
            .par_gen = Settings(B2({{"WiFi_EN_Gateway", "2"}})),
            .expect = {K(1252, {192, 168, 0, 1})}},
        {.name = "b2_gateway_on",
            .par_gen = Settings(B2({{"EN_Gateway", "1"}, {"TCP_GAT1", "10"}})),
            .expect = {K(48, {10, 168, 0, 1})}},
        {.name = "b2_gateway_switch_compared_as_text",
            .par_gen = Settings(B2({{"EN_Gateway", "01"}})),
            .expect = {K(48, {0xFF, 0xFF, 0xFF, 0xFF})}},
        {.name = "b2_gateway_switch_missing",
            .par_gen = Settings(B2({{"EN_Gateway", Drop}})),
            .expect = {K(48, {0xFF, 0xFF, 0xFF, 0xFF})}},
        {.name = "b2_automatic_channel",
            .par_gen = Settings(B2({{"WiFi_Channel", "0"}})),
            .expect = {K(1274, {0, 1})}},
        {.name = "b2_channel_6",
            .par_gen = Settings(B2({{"WiFi_Channel", "6"}})),
            .expect = {K(1274, {6, 0})}},
        {.name = "b2_channel_missing",
            .par_gen = Settings(B2({{"WiFi_Channel", Drop}})),
            .expect = {K(1274, {1, 0})}},
        {.name = "b2_channel_256_searches",
            .par_gen = Settings(B2({{"WiFi_Channel", "256"}})),
            .expect = {K(1274, {0, 1})}},
        {.name = "b2_max_clients",
            .par_gen = Settings(B2({{"WiFi_Max_Client", "4"}})),
            .expect = {K(1272, {5})}},
        {.name = "b2_max_clients_missing",
            .par_gen = Settings(B2({{"WiFi_Max_Client", Drop}})),
            .expect = {K(1272, {10})}},
        {.name = "b2_two_stop_bits",
            .par_gen = Settings(B2({{"StopBit_RS485", "1"}})),
            .expect = {K(430, {2})}},
        {.name = "b2_plus_one_past_the_largest_integer",
            .par_gen = Settings(B2({{"StopBit_RS485", "2147483647"}, {"WiFi_Max_Client", "0x7FFFFFFF"}})),
            .expect = {K(430, {0}), K(1272, {0})}},
        {.name = "b2_stop_bits_missing",
            .par_gen = Settings(B2({{"StopBit_RS485", Drop}})),
            .expect = {K(430, {1})}},
        {.name = "b2_parity_code", .par_gen = Settings(B2({{"PARITY", "3"}})), .expect = {K(424, {3})}},
        {.name = "b2_baud_19200",
            .par_gen = Settings(B2({{"BAUD", "4"}})),
            .expect = {K(400, {0x00, 0x4B, 0, 0})}},
        {.name = "b2_baud_index_not_cut_to_a_byte",
            .par_gen = Settings(B2({{"BAUD", "263"}})),
            .expect = {K(400, LE32(9600))}},
        {.name = "b2_baud_missing",
            .par_gen = Settings(B2({{"BAUD", Drop}})),
            .expect = {K(400, LE32(115200))},
            .warning = "element \"BAUD\" is missing"},
        {.name = "b2_ssid_of_ten_characters",
            .par_gen = Settings(B2({{"WiFi_SSID", "plant_net1"}})),
            .expect = {K(1148, Text_Bytes("plant_net1")), K(1158, Zero_Bytes(22))}},
        {.name = "b2_texts_fill_their_fields",
            .par_gen =
                Settings(B2({{"WiFi_SSID", Chars_32}, {"WiFi_PWD", Chars_64}, {"WiFi_Name", Chars_32}})),
            .expect = {K(1148, Text_Bytes(Chars_32 + Chars_64)), K(1244, {192}),
                K(1300, Text_Bytes(Chars_32)), K(1332, {0})}},
        {.name = "b2_ssid_too_long",
            .par_gen = Settings(B2({{"WiFi_SSID", Chars_32 + "x"}})),
            .failure = "ParGen.xml: element \"WiFi_SSID\" holds 33 characters; at most 32"},
        {.name = "b2_password_too_long",
            .par_gen = Settings(B2({{"WiFi_PWD", Chars_64 + "x"}})),
            .failure = "ParGen.xml: element \"WiFi_PWD\" holds 65 characters; at most 64"},
        {.name = "b2_name_too_long",
            .par_gen = Settings(B2({{"WiFi_Name", Chars_32 + "x"}})),
            .failure = "ParGen.xml: element \"WiFi_Name\" holds 33 characters; at most 32"},
        {.name = "b2_data_bits_not_read",
            .par_gen = Settings(B2({{"DATABITS", "1"}})),
            .expect = {K(16, LE16(8))}},
        {.name = "b2_option_flags",
            .par_gen = Settings(B2({{"MODE", "1"}, {"Enable_AA55", "1"}, {"Cancel_AA55", "1"}})),
            .expect = {K(97, {0x36})}},
        {.name = "b2_option_flags_udp_no_frame",
            .par_gen = Settings(B2({{"UDP_Port", "1"}, {"NoFrame_RTU_Timeout", "1"}, {"SEL_SER", "1"}})),
            .expect = {K(97, {0x08})}},
        {.name = "b2_reads_the_first_node",
            .par_gen =
                "<!--note--><General_Parameter><Device_Select>2</Device_Select><TCP_PORT>600</TCP_PORT>"
                "<WiFi_Channel>5</WiFi_Channel></General_Parameter>",
            .bank_k_length = 18048,
            .expect = {K(32, LE32(1000)), K(40, {192, 168, 0, 10, 255, 255, 255, 0, 255, 255, 255, 255}),
                K(54, {0xF6, 0x01, 0xF6, 0x01}), K(97, {0x04}), K(400, LE32(115200)), K(424, {0}), K(430, {1}),
                K(1244, {192, 168, 0, 11, 255, 255, 255, 0, 255, 255, 255, 255}), K(1256, LE16(502)),
                K(1260, {192, 168, 0, 200, 255, 255, 255, 0}), K(1268, LE32(86400)), K(1272, {10, 0, 1, 0})},
            .warning = "element \"TCP_IP1\" is missing"},
        {.name = "b2_document_values",
            .par_gen = Settings(B2(
                {{"WiFi_Type", "1"}, {"WiFi_IP_Auto", "1"}, {"WiFi_Port", "1502"}, {"WiFi_Secure_Type", "2"},
                    {"WiFi_EN_DHCP", "1"}, {"WiFi_Lease_Time", "3600"}, {"WiFi_DHCP_First_IP4", "100"},
                    {"TIME_OUT", "300"}, {"Delay_From_Last_Byte", "9"}, {"WiFi_Name", "node"}})),
            .expect = {K(32, LE32(300)), K(36, LE32(9)), K(1256, LE16(1502)),
                K(1258, {1, 2, 192, 168, 0, 100}), K(1268, LE32(3600)), K(1273, {1}),
                K(1300, Text_Bytes("node")), K(1332, {1})}},
    };
}

// Baud_Rate_Table, index by index, and an index outside it.
TEST(Shared_Rules, baud_rate_table)
{
    // Indexes 0 to 10 map to rates. Index 11 and index -1 lie outside the table and both give
    // 9600, the same result b2_baud_index_not_cut_to_a_byte expects for 263.
    const std::pair<int, std::uint32_t> rates[] = {{0, 1200}, {1, 2400}, {2, 4800}, {3, 9600}, {4, 19200},
        {5, 38400}, {6, 57600}, {7, 115200}, {8, 230400}, {9, 460800}, {10, 921600}, {11, 9600}, {-1, 9600}};
    for (const auto& [index, rate] : rates)
        EXPECT_EQ(Image::Baud_Rate_Table(index), rate) << "index " << index;
}

// A block whose bytes 0 to 2043 are zero but for 0x61, 0x62 and 0x63 carries 26 01 00 00.
TEST(Shared_Rules, block_checksum_example)
{
    // The three bytes sum to 97 + 98 + 99 = 294 = 0x126; stored low byte first in the block's last
    // four bytes, that reads 26 01 00 00. Byte 2043 is the last one the sum covers.
    Image::Byte_Image block(Image::Parameter_Block_Size);
    block.put_all({{0, 1, 0x61}, {1000, 1, 0x62}, {2043, 1, 0x63}});
    // Sealing writes the checksum into the block in place, which bytes() then shows.
    Image::Seal_Parameter_Block(block);
    EXPECT_EQ(block.bytes().right(4), QByteArray::fromHex("26010000"));
}

// Rows print by name, not as a dump of their bytes.
void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.name;
}

// Parameterized over Cases(), so each row runs as its own test.
class Image_Case : public testing::TestWithParam<Case> { };

// Each row writes its documents, compiles them, and checks warnings, then failure, then lengths,
// then bytes.
TEST_P(Image_Case, compiles_to_the_expected_bytes)
{
    const Case& c = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    Write_Documents(dir.path(), c.par_gen, c.var, c.functions);

    // No text table is passed, so every message compared here is the built-in English wording.
    const Image::Compile_Result result =
        Image::Compile_Device_Images(Image::Document_Paths::In_Folder(dir.path()));

    // With neither warning nor failure set, the compile must warn of nothing. With only failure
    // set the warnings go unchecked, because a failing compile may still have warned, as
    // bank_a_var_not_well_formed shows.
    if (c.warning.empty() && c.failure.empty()) {
        EXPECT_TRUE(result.warnings.isEmpty()) << result.warnings.join('\n').toStdString();
    } else if (!c.warning.empty()) {
        // The warnings are joined, so the expected text may come from any one of them.
        EXPECT_TRUE(result.warnings.join('\n').contains(QString::fromStdString(c.warning)))
            << result.warnings.join('\n').toStdString();
    }

    if (!c.failure.empty()) {
        EXPECT_FALSE(result.ok);
        EXPECT_TRUE(result.error.contains(QString::fromStdString(c.failure))) << result.error.toStdString();
        // A failing row checks only the error; its lengths and bytes are not looked at.
        return;
    }
    // Every later check reads the images, so a failed compile stops the row here.
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    ASSERT_EQ(result.bank_a.size(), Image::Bank_A_Size);
    if (c.bank_k_length) {
        EXPECT_EQ(result.bank_k.size(), c.bank_k_length);
    }
    // Every variant's bank K holds at least its parameter block, which the checksum check below
    // reads in full; this keeps that loop inside the image.
    ASSERT_GE(result.bank_k.size(), 2048);

    for (const Bytes_At& e : c.expect) {
        const QByteArray& image = e.bank == Bank::A ? result.bank_a : result.bank_k;
        // Checked first, so a wrong offset fails the row instead of reading past the image.
        ASSERT_LE(e.offset + int(e.bytes.size()), image.size()) << "offset " << e.offset;
        // Bytes are read as unsigned 8-bit values, so a mismatch prints numbers such as 255 rather
        // than signed chars.
        std::vector<int> actual;
        for (size_t i = 0; i < e.bytes.size(); ++i)
            actual.push_back(std::uint8_t(image[e.offset + qsizetype(i)]));
        EXPECT_EQ(actual, e.bytes) << (e.bank == Bank::A ? "bank A" : "bank K") << " offset " << e.offset;
    }

    // Every parameter block carries the sum of its other bytes in its last four.
    const std::uint32_t sum = std::accumulate(result.bank_k.begin(), result.bank_k.begin() + 2044,
        std::uint32_t(0), [](std::uint32_t s, char b) { return s + std::uint8_t(b); });
    // The stored checksum is taken from bytes 2044 to 2047 and compared with the sum written as
    // four bytes, low byte first. In no_documents those bytes are 22 0D 00 00, a sum of 0x0D22 =
    // 3362.
    std::vector<int> stored;
    for (int i = 2044; i < 2048; ++i)
        stored.push_back(std::uint8_t(result.bank_k[i]));
    EXPECT_EQ(stored, LE32(sum));
}

// Cases() builds the table once, when the suite is instantiated; each name becomes a test name and
// must be unique.
INSTANTIATE_TEST_SUITE_P(Rows, Image_Case, testing::ValuesIn(Cases()),
    [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

} // namespace
