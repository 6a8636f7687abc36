#pragma once

#include <QString>

// Fixed facts about the software and its maker.
namespace Product {

inline constexpr const char* SW_Code = "ZE48731";
inline constexpr const char* SW_Version = "2.505";
inline constexpr const char* SW_Description = "Modbus TCP Slave / Modbus Master - Converter";
inline constexpr const char* Document_Code = "MN48731";
inline constexpr const char* Maker_Domain = QUELLATOR_MAKER_DOMAIN;

inline QString Title_Text()
{
    return QString::fromLatin1(Maker_Domain)
        + QStringLiteral(" - Configurator ZE48731 - Modbus TCP Slave / Modbus Master ");
}

// The maker's web address, as the links show it.
inline QString Maker_Address()
{
    return QStringLiteral("http://") + QString::fromLatin1(Maker_Domain);
}

inline QString Home_Page()
{
    return Maker_Address() + QStringLiteral("/HOME/default.asp?frompg=ZE48731");
}

} // namespace Product
