#pragma once

#include "base/xml_layer.h"

#include <QString>

// What the update windows hand to the updater programs beside the executable:
// the job document "Ethernet_Update.xml" and the command lines.
namespace Updater_Jobs {

inline constexpr const char* Ethernet_Updater = "Ethernet_Update.exe";
inline constexpr const char* Tcp_Updater = "TCP_48739_Update.exe";
inline constexpr const char* Serial_Updater = "Ser_48731_Update.exe";
inline constexpr const char* Usb_Updater = "USB_48739_Update.exe";
inline constexpr const char* Job_File = "Ethernet_Update.xml";

// The four options of every update window.
struct Update_Options {
    bool firmware = true; // CB_Firmware
    bool read_firmware = true; // CB_Read_Firm
    bool configuration = true; // CB_Conf
    bool read_configuration = true; // CB_Read_Conf
};

// "FW " or "NO ", "FR " or "NO ", "PW " or "NO ", "PR " or "NO ".
QString Options_Text(const Update_Options& options);

// The two forms of the job document: the wired device's and the Wi-Fi B2's.
enum class Job_Form { Standard, Wifi_B2 };

struct Job {
    Job_Form form = Job_Form::Standard;
    QString address; // the device's IP address as typed
    Update_Options options;
    QString dir_master;
    QString project_dir;
};

// Builds "Ethernet_Update.xml" into doc (its old content is discarded).
void Build_Ethernet_Update(const Job& job, pugi::xml_document& doc);
// Builds and saves it atomically to the path.
Xml::Status Save_Ethernet_Update(const Job& job, const QString& path);

// Command line of "TCP_48739_Update.exe": the address, the port, the options
// and the two folders in quotes; the configuration's "bin" folder without a
// trailing separator.
QString Tcp_Command_Line(const QString& address, const Update_Options& options, const QString& dir_master,
    const QString& project_dir);

// Command line of the serial and USB updaters: "\\.\" + the port's name, the
// options and the two folders in quotes; here the "bin" folder ends with a
// separator.
QString Com_Command_Line(const QString& port, const Update_Options& options, const QString& dir_master,
    const QString& project_dir);

} // namespace Updater_Jobs
