/*
 * Builds the three documents of a full configuration as byte strings for the benchmarks that write
 * them into a temporary folder. Full_Par_Gen is a template whose %1 is filled with QString::arg
 * before use. Full_Var generates 2000 rows whose attributes cycle through fixed ranges, and
 * All_Functions lists eleven function codes, each enabled. Every document closes its root element
 * and then carries the same version comment.
 */
#pragma once

// The documents of a full configuration, as the windows write them: every
// setting, 2000 translate rows, all functions enabled.

#include <QByteArray>
#include <QString>

// ParGen.xml as the settings window writes it; %1 is Device_Select.
inline constexpr const char* Full_Par_Gen
    = "<General_Parameter><Device_Select>%1</Device_Select><MODE>1</MODE><TCP_IP1>192</TCP_IP1><TCP_IP2>168</"
      "TCP_IP2>"
      "<TCP_IP3>0</TCP_IP3><TCP_IP4>10</TCP_IP4><TCP_SUB1>255</TCP_SUB1><TCP_SUB2>255</"
      "TCP_SUB2><TCP_SUB3>255</"
      "TCP_SUB3>"
      "<TCP_SUB4>0</TCP_SUB4><TCP_GAT1>192</TCP_GAT1><TCP_GAT2>168</TCP_GAT2><TCP_GAT3>0</"
      "TCP_GAT3><TCP_GAT4>1</TCP_GAT4>"
      "<TCP_PORT>502</TCP_PORT><EN_Gateway>1</EN_Gateway><UDP_Port>0</UDP_Port><Enable_AA55>0</Enable_AA55>"
      "<Cancel_AA55>0</Cancel_AA55><NoFrame_RTU_Timeout>0</NoFrame_RTU_Timeout><Fast_Boot>0</Fast_Boot>"
      "<SSID>plant_floor</SSID><Password>secret</Password><Protection_Type>3</Protection_Type><SEL_SER>0</"
      "SEL_SER>"
      "<BAUD>7</BAUD><PARITY>0</PARITY><DATABITS>0</DATABITS><TIME_OUT>1000</TIME_OUT><StopBit_RS485>0</"
      "StopBit_RS485>"
      "<Delay_From_Last_Byte>0</Delay_From_Last_Byte><Enable_Delay_From_Last_Byte>0</"
      "Enable_Delay_From_Last_Byte>"
      "<Time_Between_Byte>0</Time_Between_Byte><Modbus_Filter>0</Modbus_Filter><WiFi_Type>0</WiFi_Type>"
      "<WiFi_IP_Auto>0</WiFi_IP_Auto><WiFi_IP1>192</WiFi_IP1><WiFi_IP2>168</WiFi_IP2><WiFi_IP3>0</WiFi_IP3>"
      "<WiFi_IP4>11</WiFi_IP4><WiFi_SM1>255</WiFi_SM1><WiFi_SM2>255</WiFi_SM2><WiFi_SM3>255</WiFi_SM3>"
      "<WiFi_SM4>0</WiFi_SM4><WiFi_EN_Gateway>0</WiFi_EN_Gateway><WiFi_GAT1>192</WiFi_GAT1><WiFi_GAT2>168</"
      "WiFi_GAT2>"
      "<WiFi_GAT3>0</WiFi_GAT3><WiFi_GAT4>1</WiFi_GAT4><WiFi_Port>502</WiFi_Port><WiFi_EN_WPS>0</WiFi_EN_WPS>"
      "<WiFi_SSID>line_3</WiFi_SSID><WiFi_PWD>pass phrase</WiFi_PWD><WiFi_Secure_Type>2</WiFi_Secure_Type>"
      "<WiFi_EN_DHCP>1</WiFi_EN_DHCP><WiFi_DHCP_First_IP1>192</WiFi_DHCP_First_IP1>"
      "<WiFi_DHCP_First_IP2>168</WiFi_DHCP_First_IP2><WiFi_DHCP_First_IP3>0</WiFi_DHCP_First_IP3>"
      "<WiFi_DHCP_First_IP4>200</WiFi_DHCP_First_IP4><WiFi_DHCP_SM1>255</WiFi_DHCP_SM1><WiFi_DHCP_SM2>255</"
      "WiFi_DHCP_SM2>"
      "<WiFi_DHCP_SM3>255</WiFi_DHCP_SM3><WiFi_DHCP_SM4>0</WiFi_DHCP_SM4><WiFi_Lease_Time>86400</"
      "WiFi_Lease_Time>"
      "<WiFi_Name>node</WiFi_Name><WiFi_Max_Client>0</WiFi_Max_Client><WiFi_Channel>1</WiFi_Channel>"
      "</General_Parameter><!--SW_VERSION = 2.505-->";

// Each attribute is derived from the row index i; for i = 1000 this gives DATA_TYPE 1, TCP_ADD_DEV
// 13, TCP_ADDRESS 30000, RTU_ADD_DEV 1, RTU_ADDRESS 40001 (20000 % 20000 is 0) and N_POINT 1.
// TCP_ADDRESS reaches at most 1999 * 30 = 59970, so its modulo never wraps, and RTU_ADDRESS stays
// within 40001 to 59981.
inline QByteArray Full_Var()
{
    QByteArray xml = "<TCP_TO_RTU>";
    // Each row is formatted as a QString with seven arg calls, then converted to UTF-8 and
    // appended to the byte array.
    for (int i = 0; i < 2000; ++i)
        xml += QStringLiteral(
            "<row DATA_TYPE=\"%1\" TCP_ADD_DEV=\"%2\" TCP_ADDRESS=\"%3\" RTU_ADD_DEV=\"%4\" "
            "RTU_ADDRESS=\"%5\" N_POINT=\"%6\" MNEMONIC=\"point %7\"/>")
                   .arg(i % 4 + 1)
                   .arg(i % 247 + 1)
                   .arg(i * 30 % 65536)
                   .arg(i % 200 + 1)
                   .arg(40001 + i * 20 % 20000)
                   .arg(i % 100 + 1)
                   .arg(i)
                   .toUtf8();
    // The version comment follows the closing root tag, outside the element.
    return xml + "</TCP_TO_RTU><!--SW_VERSION = 2.505-->";
}

inline QByteArray All_Functions()
{
    QByteArray xml = "<EnabledFunctions>";
    // Eleven distinct codes, each written as one enabled row with an empty mnemonic.
    for (int code : { 1, 2, 3, 4, 5, 6, 7, 15, 16, 17, 23 })
        xml += "<row FunNum=\"" + QByteArray::number(code) + "\" Enabled=\"Y\" Mnemonic=\"\"/>";
    return xml + "</EnabledFunctions><!--SW_VERSION = 2.505-->";
}
