/*
 * Produces what the update dialogs hand to the updater programs: the Ethernet_Update job document,
 * built with pugixml through the Xml helpers, and the command lines of the TCP and COM updaters.
 * Build_Ethernet_Update writes fixed device settings, then one Operation for each chosen write
 * option, firmware before configuration. The read options only set the read-back flag of their
 * operation. Both command lines use Options_Text, whose four tokens each end in a space, so the
 * quoted folders follow straight after it.
 */
#include "update/updater_jobs.h"

#include "base/product.h"

namespace Updater_Jobs {
namespace {

// The fields in which one operation of the job document differs.
struct Operation {
    QString file_name;
    const char* start_address;
    const char* bank_type;
    bool read_back;
    const char* write_css;
    const char* address_css;
    bool go_to_app_after;
};

void Append_Operation(pugi::xml_node operations, const Operation& op)
{
    pugi::xml_node node = Xml::append_element(operations, "Operation");
    const auto add
        = [&](const char* name, const QString& text) { Xml::append_text_element(node, name, text); };
    const auto add_latin = [&](const char* name, const char* text) { add(name, QString::fromLatin1(text)); };
    add("Ope_Protection_Enabled", QString());
    add_latin("Ope_GoToBoot_Before", "0");
    add_latin("Ope_GoToApp_Before", "0");
    add("Ope_IP_Address", QString());
    add_latin("Ope_Port", "2008");
    add_latin("Ope_Port_Sec", "2007");
    add_latin("Ope_Erase_Memory", "0");
    add("Ope_FileName", op.file_name);
    add_latin("Ope_Start_Address", op.start_address);
    add_latin("Ope_Memory_Type", "0");
    add_latin("Ope_Bank_Type", op.bank_type);
    add_latin("Ope_Read_Back", op.read_back ? "1" : "0");
    add_latin("Ope_Write_CSS", op.write_css);
    add_latin("Ope_Address_CSS", op.address_css);
    add_latin("Ope_Command_CSS", "0x0B");
    add_latin("Ope_GoToApp_After", op.go_to_app_after ? "1" : "0");
}

QString Quoted(const QString& text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

} // namespace

QString Options_Text(const Update_Options& o)
{
    QString text;
    // All options on gives "FW FR PW PR "; only firmware gives "FW NO NO NO ", with a trailing
    // space either way.
    text += QLatin1String(o.firmware ? "FW " : "NO ");
    text += QLatin1String(o.read_firmware ? "FR " : "NO ");
    text += QLatin1String(o.configuration ? "PW " : "NO ");
    text += QLatin1String(o.read_configuration ? "PR " : "NO ");
    return text;
}

void Build_Ethernet_Update(const Job& job, pugi::xml_document& doc)
{
    // Clearing first means a reused document holds only this job.
    doc.reset();
    const bool b2 = job.form == Job_Form::Wifi_B2;
    const QString domain = QString::fromLatin1(Product::Maker_Domain);
    pugi::xml_node root = Xml::append_element(doc, "Ethernet_Update");
    const auto add
        = [&](const char* name, const QString& text) { Xml::append_text_element(root, name, text); };
    add("Version", QStringLiteral("1000"));
    add("Title",
        domain
            + (b2 ? QStringLiteral(" - ZE48731-WiFi-B2 Ethernet Update")
                  : QStringLiteral(" - ZE48731 Ethernet Update")));
    add("IP_Address_Dev", job.address);
    add("Application_Port", b2 ? QStringLiteral("10000") : QStringLiteral("2007"));
    add("Boot_Port", QStringLiteral("2008"));
    add("Boot_Port_Sec", QStringLiteral("2007"));
    add("Address_Protection", QStringLiteral("0x78000"));
    pugi::xml_node protections = Xml::append_element(root, "Protections");
    Xml::append_text_element(
        protections, "Protection", b2 ? QStringLiteral("0x19F") : QStringLiteral("0x5F"));
    pugi::xml_node operations = Xml::append_element(root, "Operations");

    const Update_Options& o = job.options;
    // With neither write option chosen, Operations stays empty and only the device settings are
    // written.
    if (o.firmware) {
        const QString firmware = job.dir_master
            + (b2 ? QStringLiteral("/Sim48731_WiFi_B2.sim") : QStringLiteral("/Sim48731_K.sim"));
        // When a configuration operation follows, the device stays in its boot
        // loader for it.
        Append_Operation(
            operations, { firmware, "0x8000", "1", o.read_firmware, "1", "0x78100", !o.configuration });
    }
    if (o.configuration) {
        // The image the compiler writes is "bank_k.bin", in small letters: the
        // updater must find it on a file system that tells case apart.
        Append_Operation(operations,
            { job.project_dir + QStringLiteral("/bin/bank_k.bin"), "0x68000", "2", o.read_configuration, "0",
                "0x50100", true });
    }
}

Xml::Status Save_Ethernet_Update(const Job& job, const QString& path)
{
    pugi::xml_document doc;
    Build_Ethernet_Update(job, doc);
    return Xml::save_file(doc, path);
}

QString Tcp_Command_Line(const QString& address, const Update_Options& options, const QString& dir_master,
    const QString& project_dir)
{
    return address + QStringLiteral(" 2007 ") + Options_Text(options) + Quoted(dir_master) + QLatin1Char(' ')
        + Quoted(project_dir + QStringLiteral("/bin"));
}

QString Com_Command_Line(
    const QString& port, const Update_Options& options, const QString& dir_master, const QString& project_dir)
{
    return QStringLiteral("\\\\.\\") + port + QLatin1Char(' ') + Options_Text(options) + Quoted(dir_master)
        + QLatin1Char(' ') + Quoted(project_dir + QStringLiteral("/bin/"));
}

} // namespace Updater_Jobs
