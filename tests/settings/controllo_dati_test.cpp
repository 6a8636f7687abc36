/*
 * Checks Controllo_Dati, which takes a General_Parameters and returns nothing when every check
 * passes, or else the message number of the first check that fails. Each case starts from the
 * default values and applies text edits, in order, through With; Wi-Fi cases prefix an edit list
 * that selects the Wi-Fi device and its role. The rows show that the checks run in a fixed order
 * whatever the order of the edits: two frame rules come before the between-bytes limit, and the
 * third frame rule after the Wi-Fi checks. A second test walks all twelve serial frames through
 * drop-down positions.
 */
#include "settings/controllo_dati.h"

#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <string>
#include <utility>
#include <vector>

using namespace Par_Gen;

namespace {

using Edits = std::vector<std::pair<Element, const char*>>;

General_Parameters With(const Edits& edits)
{
    // Starts from the defaults, which pass every check; a later edit of the same element overrides
    // an earlier one.
    General_Parameters values;
    for (const auto& [element, text] : edits)
        values.set_text(element, QString::fromUtf8(text));
    return values;
}

// Element texts that set up the Wi-Fi device in its roles.
const Edits Wifi_Ap { { Device_Select, "2" }, { WiFi_Type, "0" } };
// Device_Select 2 picks the Wi-Fi device; WiFi_Type 0 makes it an access point and 1 a client, and
// a client with an automatic address skips address, mask and gateway but not the port.
const Edits Wifi_Client { { Device_Select, "2" }, { WiFi_Type, "1" } };

// Takes the left list by value and appends the right, so the role edits are applied before the
// case's own.
Edits operator+(Edits a, const Edits& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

struct Case {
    const char* what;
    Edits edits;
    // Empty when every check is meant to pass.
    std::optional<int> message;
};

class Controllo_Dati_Cases : public ::testing::TestWithParam<Case> { };

TEST_P(Controllo_Dati_Cases, FirstFailingCheckGivesItsMessage)
{
    const Case& c = GetParam();
    // Comparing optionals checks both that a message is given and its number: in the row "first
    // failure wins" both TCP_IP1 and TCP_IP2 are bad, and 128 wins because TCP_IP1 is checked
    // first.
    EXPECT_EQ(Controllo_Dati(With(c.edits)), c.message);
}

// clang-format off
const Case Cases[] = {
    {"defaults pass",                 {},                                               std::nullopt},
    {"defaults pass on Wi-Fi",        Wifi_Ap,                                          std::nullopt},
    {"octet 255",                     {{TCP_IP1, "255"}},                               std::nullopt},
    {"octet 0",                       {{TCP_SUB4, "0"}},                                std::nullopt},
    {"octet as hex",                  {{TCP_IP1, "$FF"}},                               std::nullopt},
    {"octet 256",                     {{TCP_IP1, "256"}},                               128},
    {"octet of letters",              {{TCP_IP2, "ab"}},                                129},
    {"empty octet",                   {{TCP_IP3, ""}},                                  130},
    {"negative octet",                {{TCP_IP4, "-1"}},                                131},
    {"octet with a trailing blank",   {{TCP_SUB1, "1 "}},                               132},
    {"mask octets in step",           {{TCP_SUB3, "300"}},                              134},
    {"first failure wins",            {{TCP_IP2, "x"}, {TCP_IP1, "x"}},                 128},
    {"gateway off: not checked",      {{TCP_GAT1, "300"}},                              std::nullopt},
    {"gateway on: checked",           {{EN_Gateway, "1"}, {TCP_GAT1, "300"}},           136},
    {"gateway on: fourth octet",      {{EN_Gateway, "1"}, {TCP_GAT4, ""}},              139},
    {"port 65535",                    {{TCP_PORT, "65535"}},                            std::nullopt},
    {"port 65536",                    {{TCP_PORT, "65536"}},                            140},
    {"timeout 100000000",             {{TIME_OUT, "100000000"}},                        std::nullopt},
    {"timeout 100000001",             {{TIME_OUT, "100000001"}},                        141},
    {"idle time 60000",               {{Delay_From_Last_Byte, "60000"}},                std::nullopt},
    {"idle time 60001",               {{Delay_From_Last_Byte, "60001"}},                142},
    {"between bytes 100",             {{Time_Between_Byte, "100"}},                     std::nullopt},
    {"between bytes 101",             {{Time_Between_Byte, "101"}},                     326},
    {"frame before between bytes",    {{StopBit_RS485, "1"}, {PARITY, "3"},
                                       {Time_Between_Byte, "101"}},                     322},
    // The Wi-Fi fields count only for the Wi-Fi device.
    {"wired device ignores Wi-Fi",    {{WiFi_IP1, "x"}, {WiFi_Port, "10000"},
                                       {WiFi_DHCP_SM1, "x"}, {WiFi_Lease_Time, "0"}},   std::nullopt},
    {"Wi-Fi octet 256",               Wifi_Ap + Edits{{WiFi_IP1, "256"}},               294},
    {"Wi-Fi mask in step",            Wifi_Ap + Edits{{WiFi_SM3, "x"}},                 300},
    {"Wi-Fi client checks address",   Wifi_Client + Edits{{WiFi_IP4, "x"}},             297},
    {"Wi-Fi auto address skipped",    Wifi_Client + Edits{{WiFi_IP_Auto, "1"}, {WiFi_IP1, "x"},
                                       {WiFi_SM1, "x"}, {WiFi_EN_Gateway, "1"},
                                       {WiFi_GAT1, "x"}},                               std::nullopt},
    {"Wi-Fi role unselected",         {{Device_Select, "2"}, {WiFi_Type, "-1"},
                                       {WiFi_IP1, "x"}, {WiFi_DHCP_SM1, "x"}},          std::nullopt},
    {"Wi-Fi gateway off",             Wifi_Ap + Edits{{WiFi_GAT2, "x"}},                std::nullopt},
    {"Wi-Fi gateway on",              Wifi_Ap + Edits{{WiFi_EN_Gateway, "1"},
                                       {WiFi_GAT2, "x"}},                               303},
    {"Wi-Fi gateway, auto address",   Wifi_Client + Edits{{WiFi_IP_Auto, "1"},
                                       {WiFi_EN_Gateway, "1"}, {WiFi_GAT2, "x"}},       std::nullopt},
    {"Wi-Fi port 10000",              Wifi_Ap + Edits{{WiFi_Port, "10000"}},            306},
    {"Wi-Fi port 10000 as hex",       Wifi_Ap + Edits{{WiFi_Port, "$2710"}},            306},
    {"Wi-Fi port 9999",               Wifi_Ap + Edits{{WiFi_Port, "9999"}},             std::nullopt},
    {"Wi-Fi port 10001",              Wifi_Ap + Edits{{WiFi_Port, "10001"}},            std::nullopt},
    {"Wi-Fi port 65536",              Wifi_Ap + Edits{{WiFi_Port, "65536"}},            306},
    {"Wi-Fi port, auto address",      Wifi_Client + Edits{{WiFi_IP_Auto, "1"},
                                       {WiFi_Port, "10000"}},                           306},
    {"access point checks DHCP off",  Wifi_Ap + Edits{{WiFi_DHCP_First_IP2, "x"}},      308},
    {"DHCP mask in step",             Wifi_Ap + Edits{{WiFi_DHCP_SM4, "256"}},          314},
    {"client without DHCP",           Wifi_Client + Edits{{WiFi_DHCP_First_IP1, "x"},
                                       {WiFi_Lease_Time, "0"}},                         std::nullopt},
    {"client with DHCP",              Wifi_Client + Edits{{WiFi_EN_DHCP, "1"},
                                       {WiFi_DHCP_SM1, "x"}},                           311},
    {"lease time 0",                  Wifi_Ap + Edits{{WiFi_Lease_Time, "0"}},          315},
    {"lease time 1",                  Wifi_Ap + Edits{{WiFi_Lease_Time, "1"}},          std::nullopt},
    {"lease time 99999999",           Wifi_Ap + Edits{{WiFi_Lease_Time, "99999999"}},   std::nullopt},
    {"lease time 100000000",          Wifi_Ap + Edits{{WiFi_Lease_Time, "100000000"}},  315},
    // 7E2 passes the first two frame rules and is caught only after Wi-Fi.
    {"Wi-Fi before the last frame",   Wifi_Ap + Edits{{DATABITS, "1"}, {PARITY, "2"},
                                       {StopBit_RS485, "1"}, {WiFi_Lease_Time, "0"}},   315},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(
    Rows, Controllo_Dati_Cases, ::testing::ValuesIn(Cases), [](const ::testing::TestParamInfo<Case>& info) {
        // GoogleTest names allow only letters, digits and underscores, so every other character
        // becomes an underscore: "octet 256" gives octet_256; the descriptions differ, so the
        // names stay unique.
        std::string name;
        for (const char* p = info.param.what; *p; ++p)
            name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
        return name;
    });

struct Frame_Case {
    // "8N1" reads as 8 data bits, no parity, 1 stop bit.
    const char* frame; // data bits, parity, stop bits
    // Drop-down positions, as the table pairs them: data bits 0 for 8 and 1 for 7; parity 0 none,
    // 1 odd, 2 even; stop bits 0 for one and 1 for two.
    int data_bits_position;
    int parity_position;
    int stop_bits_position;
    std::optional<int> message;
};

// Of the twelve combinations seven pass; eight data bits with parity and two stop bits give 322,
// 7N1 gives 323, and seven data bits with parity and two stop bits give 261, the rule checked
// after the Wi-Fi fields.
TEST(Controllo_Dati_Frame, ExactlySevenFramesAreAccepted)
{
    // clang-format off
    const Frame_Case cases[] = {
        {"8N1", 0, 0, 0, std::nullopt}, {"8O1", 0, 1, 0, std::nullopt}, {"8E1", 0, 2, 0, std::nullopt},
        {"8N2", 0, 0, 1, std::nullopt}, {"8O2", 0, 1, 1, 322},          {"8E2", 0, 2, 1, 322},
        {"7N1", 1, 0, 0, 323},          {"7O1", 1, 1, 0, std::nullopt}, {"7E1", 1, 2, 0, std::nullopt},
        {"7N2", 1, 0, 1, std::nullopt}, {"7O2", 1, 1, 1, 261},          {"7E2", 1, 2, 1, 261},
    };
    // clang-format on
    for (const Frame_Case& c : cases) {
        // Names the frame in a failure's message, since all twelve run in one test.
        SCOPED_TRACE(c.frame);
        General_Parameters values;
        // Positions are set directly rather than through the texts the other table edits.
        values.set_position(DATABITS, c.data_bits_position);
        values.set_position(PARITY, c.parity_position);
        values.set_position(StopBit_RS485, c.stop_bits_position);
        EXPECT_EQ(Controllo_Dati(values), c.message);
    }
}

} // namespace
