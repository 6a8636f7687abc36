/*
 * Validates the general parameters against a fixed table of checks before a save. Each row pairs a
 * condition on the current values with a test, which is either an integer range on one field or a
 * refused serial frame, and with the language-table index of its message. Controllo_Dati walks the
 * rows in table order, skips those whose condition does not hold, and returns the message of the
 * first failing row. The order of the rows therefore decides which message is shown when several
 * fail.
 */
#include "settings/controllo_dati.h"

#include <array>
#include <variant>

using namespace Par_Gen;

namespace {

// When a row is checked at all.
enum class When {
    Always,
    Tcp_Gateway, // the gateway of the Ethernet side is on
    WiFi_Device, // the device is the VI48731-ViVu-R2
    WiFi_Address, // ... and its own address is set by hand (Access Point, or Client without auto)
    WiFi_Gateway, // ... and its gateway is on as well
    WiFi_Dhcp, // ... and it hands out addresses (Access Point, or DHCP on)
};

// The field's text must read as an integer from min to max, and not be refused.
struct Range {
    Element field;
    int min;
    int max;
    // Compared against the number with !=, so an empty optional refuses nothing; WiFi_Port uses it
    // to turn away 10000 even though 10000 lies in 0..65535.
    std::optional<int> refused = std::nullopt;
};

enum class Parity { None, Not_None };

// A serial frame the device cannot produce: the data bits (0 for any), the stop
// bits and the parity that together are refused.
struct Frame {
    // 0 matches any data bits, including no selection.
    int data_bits;
    int stop_bits;
    Parity parity;
};

struct Check {
    When when;
    std::variant<Range, Frame> test;
    // Index into the language table of the text shown when this row fails.
    int message;
};

// clang-format off
constexpr std::array<Check, 41> Checks{{
    {When::Always,       Range{TCP_IP1, 0, 255},                  128},
    {When::Always,       Range{TCP_IP2, 0, 255},                  129},
    {When::Always,       Range{TCP_IP3, 0, 255},                  130},
    {When::Always,       Range{TCP_IP4, 0, 255},                  131},
    {When::Always,       Range{TCP_SUB1, 0, 255},                 132},
    {When::Always,       Range{TCP_SUB2, 0, 255},                 133},
    {When::Always,       Range{TCP_SUB3, 0, 255},                 134},
    {When::Always,       Range{TCP_SUB4, 0, 255},                 135},
    {When::Tcp_Gateway,  Range{TCP_GAT1, 0, 255},                 136},
    {When::Tcp_Gateway,  Range{TCP_GAT2, 0, 255},                 137},
    {When::Tcp_Gateway,  Range{TCP_GAT3, 0, 255},                 138},
    {When::Tcp_Gateway,  Range{TCP_GAT4, 0, 255},                 139},
    {When::Always,       Range{TCP_PORT, 0, 65535},               140},
    {When::Always,       Range{TIME_OUT, 0, 100000000},           141},
    {When::Always,       Range{Delay_From_Last_Byte, 0, 60000},   142},
    {When::Always,       Frame{8, 2, Parity::Not_None},           322},
    {When::Always,       Frame{7, 1, Parity::None},               323},
    {When::Always,       Range{Time_Between_Byte, 0, 100},        326},
    {When::WiFi_Address, Range{WiFi_IP1, 0, 255},                 294},
    {When::WiFi_Address, Range{WiFi_IP2, 0, 255},                 295},
    {When::WiFi_Address, Range{WiFi_IP3, 0, 255},                 296},
    {When::WiFi_Address, Range{WiFi_IP4, 0, 255},                 297},
    {When::WiFi_Address, Range{WiFi_SM1, 0, 255},                 298},
    {When::WiFi_Address, Range{WiFi_SM2, 0, 255},                 299},
    {When::WiFi_Address, Range{WiFi_SM3, 0, 255},                 300},
    {When::WiFi_Address, Range{WiFi_SM4, 0, 255},                 301},
    {When::WiFi_Gateway, Range{WiFi_GAT1, 0, 255},                302},
    {When::WiFi_Gateway, Range{WiFi_GAT2, 0, 255},                303},
    {When::WiFi_Gateway, Range{WiFi_GAT3, 0, 255},                304},
    {When::WiFi_Gateway, Range{WiFi_GAT4, 0, 255},                305},
    {When::WiFi_Device,  Range{WiFi_Port, 0, 65535, 10000},       306},
    {When::WiFi_Dhcp,    Range{WiFi_DHCP_First_IP1, 0, 255},      307},
    {When::WiFi_Dhcp,    Range{WiFi_DHCP_First_IP2, 0, 255},      308},
    {When::WiFi_Dhcp,    Range{WiFi_DHCP_First_IP3, 0, 255},      309},
    {When::WiFi_Dhcp,    Range{WiFi_DHCP_First_IP4, 0, 255},      310},
    {When::WiFi_Dhcp,    Range{WiFi_DHCP_SM1, 0, 255},            311},
    {When::WiFi_Dhcp,    Range{WiFi_DHCP_SM2, 0, 255},            312},
    {When::WiFi_Dhcp,    Range{WiFi_DHCP_SM3, 0, 255},            313},
    {When::WiFi_Dhcp,    Range{WiFi_DHCP_SM4, 0, 255},            314},
    {When::WiFi_Dhcp,    Range{WiFi_Lease_Time, 1, 99999999},     315},
    {When::Always,       Frame{0, 2, Parity::Not_None},           261},
}};
// clang-format on

// Drop-down positions of the Wi-Fi role and the device variant.
constexpr int Access_Point = 0;
constexpr int Client_Mode = 1;
constexpr int Device_ViVu_R2 = 2;

// own_address holds for Access Point, and for Client only when automatic addressing is off. The
// DHCP rows apply to an Access Point whatever WiFi_EN_DHCP holds, and to a Client only when it is
// set.
bool Applies(When when, const General_Parameters& v)
{
    const bool wifi_device = v.position(Device_Select) == Device_ViVu_R2;
    const int role = v.position(WiFi_Type);
    const bool own_address = role == Access_Point || (role == Client_Mode && !v.flag(WiFi_IP_Auto));
    switch (when) {
    case When::Always:
        return true;
    case When::Tcp_Gateway:
        return v.flag(EN_Gateway);
    case When::WiFi_Device:
        return wifi_device;
    case When::WiFi_Address:
        return wifi_device && own_address;
    case When::WiFi_Gateway:
        return wifi_device && own_address && v.flag(WiFi_EN_Gateway);
    case When::WiFi_Dhcp:
        return wifi_device && (role == Access_Point || v.flag(WiFi_EN_DHCP));
    }
    // Not reached for the listed values; any other value is treated as not applying.
    return false;
}

bool Passes(const Range& range, const General_Parameters& v)
{
    // number gives -1 for text that is not an integer, so blank or typed-over fields fail every
    // range here, since all of them start at 0 or 1.
    const int n = v.number(range.field);
    return n >= range.min && n <= range.max && n != range.refused;
}

bool Passes(const Frame& frame, const General_Parameters& v)
{
    // Drop-down positions: data bits "8", "7"; stop bits "1", "2".
    constexpr int Data_Bits[] = { 8, 7 };
    constexpr int Stop_Bits[] = { 1, 2 };
    const int data_position = v.position(DATABITS);
    const int stop_position = v.position(StopBit_RS485);
    // A missing selection becomes -1, which no frame row names, so only a row with data_bits 0 can
    // still match on data bits.
    const int data_bits = data_position >= 0 ? Data_Bits[data_position] : -1;
    const int stop_bits = stop_position >= 0 ? Stop_Bits[stop_position] : -1;
    // Any parity code other than the one at position 0, so odd or even, counts as Not_None.
    const Parity parity = v.position(PARITY) == 0 ? Parity::None : Parity::Not_None;
    // Example: data position 0, stop position 1 and odd parity give 8, 2, Not_None, which the 322
    // row refuses. The last row, 0/2/Not_None, catches the remaining two-stop-bit frames with
    // parity (7 data bits or none selected), because the 8-bit case has already returned 322.
    const bool refused = (frame.data_bits == 0 || frame.data_bits == data_bits)
        && frame.stop_bits == stop_bits && frame.parity == parity;
    return !refused;
}

} // namespace

std::optional<int> Controllo_Dati(const General_Parameters& values)
{
    for (const Check& check : Checks) {
        if (!Applies(check.when, values))
            continue;
        // std::visit picks the Passes overload that matches the row's test type.
        const bool passes = std::visit([&](const auto& test) { return Passes(test, values); }, check.test);
        if (!passes)
            return check.message;
    }
    return std::nullopt;
}
