#pragma once

#include <array>
#include <span>

// The elements of "ParGen.xml", the general parameters of one configuration:
// their names, kinds and defaults, in the order the document holds them. The
// settings window, its reader and writer, and the image compiler all take the
// names from here.
namespace Par_Gen {

inline constexpr const char* Root_Name = "General_Parameter";
inline constexpr const char* File_Name = "ParGen.xml";

// Positions of the elements in the document, named after them.
// clang-format off
enum Element : int {
    Device_Select,
    MODE,
    TCP_IP1, TCP_IP2, TCP_IP3, TCP_IP4,
    TCP_SUB1, TCP_SUB2, TCP_SUB3, TCP_SUB4,
    TCP_GAT1, TCP_GAT2, TCP_GAT3, TCP_GAT4,
    TCP_PORT,
    EN_Gateway,
    UDP_Port,
    Enable_AA55,
    Cancel_AA55,
    NoFrame_RTU_Timeout,
    Fast_Boot,
    SSID,
    Password,
    Protection_Type,
    SEL_SER,
    BAUD,
    PARITY,
    DATABITS,
    TIME_OUT,
    StopBit_RS485,
    Delay_From_Last_Byte,
    Enable_Delay_From_Last_Byte,
    Time_Between_Byte,
    Modbus_Filter,
    WiFi_Type,
    WiFi_IP_Auto,
    WiFi_IP1, WiFi_IP2, WiFi_IP3, WiFi_IP4,
    WiFi_SM1, WiFi_SM2, WiFi_SM3, WiFi_SM4,
    WiFi_EN_Gateway,
    WiFi_GAT1, WiFi_GAT2, WiFi_GAT3, WiFi_GAT4,
    WiFi_Port,
    WiFi_EN_WPS,
    WiFi_SSID,
    WiFi_PWD,
    WiFi_Secure_Type,
    WiFi_EN_DHCP,
    WiFi_DHCP_First_IP1, WiFi_DHCP_First_IP2, WiFi_DHCP_First_IP3, WiFi_DHCP_First_IP4,
    WiFi_DHCP_SM1, WiFi_DHCP_SM2, WiFi_DHCP_SM3, WiFi_DHCP_SM4,
    WiFi_Lease_Time,
    WiFi_Name,
    WiFi_Max_Client,
    WiFi_Channel,
    Element_Count
};
// clang-format on
static_assert(Element_Count == 67, "the document holds 67 elements");

enum class Kind {
    Flag, // "1" on, anything else off
    List_Index, // 0-based position in a fixed list; "-1" for no selection
    Code, // an integer with its own meaning, shown as a list position
    Field_Text, // an entry field's text as the user left it
};

// What a list index outside its list becomes when read.
enum class Outside {
    No_Selection, // the drop-down shows nothing and is written back as -1
    First_Entry, // the device variant and the mode fall back to their first entry
};

// The codes a Code element stores, by position of its drop-down. A stored code
// that is none of them reads as position 0, and no selection writes the code
// of position 0.
inline constexpr int Sel_Ser_Codes[] = { 1, 0 }; // RS232, RS485
inline constexpr int Parity_Codes[] = { 0, 3, 2 }; // NONE, ODD, EVEN

struct Element_Row {
    const char* name;
    Kind kind;
    const char* default_text;
    int list_size = 0; // List_Index: entries of the list
    Outside outside = Outside::No_Selection;
    std::span<const int> codes = {}; // Code: the code at each list position
};

// clang-format off
inline constexpr std::array<Element_Row, Element_Count> Elements{{
    {"Device_Select",               Kind::List_Index, "0",         3, Outside::First_Entry},
    {"MODE",                        Kind::List_Index, "0",         2, Outside::First_Entry},
    {"TCP_IP1",                     Kind::Field_Text, "192"},
    {"TCP_IP2",                     Kind::Field_Text, "168"},
    {"TCP_IP3",                     Kind::Field_Text, "0"},
    {"TCP_IP4",                     Kind::Field_Text, "10"},
    {"TCP_SUB1",                    Kind::Field_Text, "255"},
    {"TCP_SUB2",                    Kind::Field_Text, "255"},
    {"TCP_SUB3",                    Kind::Field_Text, "255"},
    {"TCP_SUB4",                    Kind::Field_Text, "0"},
    {"TCP_GAT1",                    Kind::Field_Text, "192"},
    {"TCP_GAT2",                    Kind::Field_Text, "168"},
    {"TCP_GAT3",                    Kind::Field_Text, "0"},
    {"TCP_GAT4",                    Kind::Field_Text, "1"},
    {"TCP_PORT",                    Kind::Field_Text, "502"},
    {"EN_Gateway",                  Kind::Flag,       "0"},
    {"UDP_Port",                    Kind::Flag,       "0"},
    {"Enable_AA55",                 Kind::Flag,       "0"},
    {"Cancel_AA55",                 Kind::Flag,       "0"},
    {"NoFrame_RTU_Timeout",         Kind::Flag,       "0"},
    {"Fast_Boot",                   Kind::Flag,       "0"},
    {"SSID",                        Kind::Field_Text, "ssid_name"},
    {"Password",                    Kind::Field_Text, ""},
    {"Protection_Type",             Kind::List_Index, "0",         4},
    {"SEL_SER",                     Kind::Code,       "0",         2, Outside::First_Entry, Sel_Ser_Codes},
    {"BAUD",                        Kind::List_Index, "7",        11},
    {"PARITY",                      Kind::Code,       "0",         3, Outside::First_Entry, Parity_Codes},
    {"DATABITS",                    Kind::List_Index, "0",         2},
    {"TIME_OUT",                    Kind::Field_Text, "1000"},
    {"StopBit_RS485",               Kind::List_Index, "0",         2},
    {"Delay_From_Last_Byte",        Kind::Field_Text, "0"},
    // Derived from the idle time when written; see General_Parameters.
    {"Enable_Delay_From_Last_Byte", Kind::Flag,       "0"},
    {"Time_Between_Byte",           Kind::Field_Text, "0"},
    {"Modbus_Filter",               Kind::Flag,       "0"},
    {"WiFi_Type",                   Kind::List_Index, "0",         2},
    {"WiFi_IP_Auto",                Kind::Flag,       "0"},
    {"WiFi_IP1",                    Kind::Field_Text, "192"},
    {"WiFi_IP2",                    Kind::Field_Text, "168"},
    {"WiFi_IP3",                    Kind::Field_Text, "0"},
    {"WiFi_IP4",                    Kind::Field_Text, "11"},
    {"WiFi_SM1",                    Kind::Field_Text, "255"},
    {"WiFi_SM2",                    Kind::Field_Text, "255"},
    {"WiFi_SM3",                    Kind::Field_Text, "255"},
    {"WiFi_SM4",                    Kind::Field_Text, "0"},
    {"WiFi_EN_Gateway",             Kind::Flag,       "0"},
    {"WiFi_GAT1",                   Kind::Field_Text, "192"},
    {"WiFi_GAT2",                   Kind::Field_Text, "168"},
    {"WiFi_GAT3",                   Kind::Field_Text, "0"},
    {"WiFi_GAT4",                   Kind::Field_Text, "1"},
    {"WiFi_Port",                   Kind::Field_Text, "502"},
    {"WiFi_EN_WPS",                 Kind::Flag,       "0"},
    {"WiFi_SSID",                   Kind::Field_Text, ""},
    {"WiFi_PWD",                    Kind::Field_Text, ""},
    {"WiFi_Secure_Type",            Kind::List_Index, "0",         4},
    {"WiFi_EN_DHCP",                Kind::Flag,       "0"},
    {"WiFi_DHCP_First_IP1",         Kind::Field_Text, "192"},
    {"WiFi_DHCP_First_IP2",         Kind::Field_Text, "168"},
    {"WiFi_DHCP_First_IP3",         Kind::Field_Text, "0"},
    {"WiFi_DHCP_First_IP4",         Kind::Field_Text, "200"},
    {"WiFi_DHCP_SM1",               Kind::Field_Text, "255"},
    {"WiFi_DHCP_SM2",               Kind::Field_Text, "255"},
    {"WiFi_DHCP_SM3",               Kind::Field_Text, "255"},
    {"WiFi_DHCP_SM4",               Kind::Field_Text, "0"},
    {"WiFi_Lease_Time",             Kind::Field_Text, "86400"},
    {"WiFi_Name",                   Kind::Field_Text, ""},
    {"WiFi_Max_Client",             Kind::List_Index, "0",        10},
    {"WiFi_Channel",                Kind::List_Index, "1",        12},
}};
// clang-format on

// Children of the root that the image compiler uses when present; the settings
// window never writes them, so its next save drops them.
inline constexpr std::array<const char*, 4> Optional_Elements { "SNMP_PUBLIC", "SNMP_PRIVATE", "OFFSET",
    "STOP_BIT" };

} // namespace Par_Gen
