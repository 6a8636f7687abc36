/*
 * Reads and writes the settings file beside the executable. Read_Settings first resets every field
 * to its default, then overrides each value the file holds, so a missing file, an unreadable
 * document or a missing element leaves that default in place. Write_Settings rebuilds the whole
 * document from the state, in the same group and item layout the reader expects. It hands the
 * document to Xml::save_file_if_changed and returns that status.
 */
#include "app/settings_file.h"

#include "base/file_system.h"
#include "base/shared_state.h"
#include "base/text_rules.h"

namespace {

const QString Default_Ip_Address = QStringLiteral("192.168.2.205");
const QString Default_Language = QStringLiteral("English");

// Looks up the group, then the item under it. pugixml gives an empty node for a missing group
// rather than failing, so an absent group behaves like an absent item.
std::optional<QString> Value(pugi::xml_node root, const char* group, const char* item)
{
    return Xml::child_text(root.child(group), item);
}

// Applied before every read, so nothing from an earlier read survives a file that lacks that
// value.
void Set_Defaults(Shared_State& state)
{
    state.Project_Name.clear();
    state.Project_Dir.clear();
    state.Last_IP_Address = Default_Ip_Address;
    state.Language_Name = Default_Language;
    state.Enable_Internet = false;
    state.Enable_Update = false;
}

QString Flag_Text(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

QString Settings_File_Path(const Shared_State& state)
{
    return Fs::join(state.Dir_Exe, QStringLiteral("Quellator.xml"));
}

void Read_Settings(Shared_State& state)
{
    Set_Defaults(state);
    const QString path = Settings_File_Path(state);
    if (!Fs::file_exists(path))
        return;
    pugi::xml_document doc;
    if (!Xml::load_file(doc, path))
        return;
    // The root's name is not checked: the file is ours, only its values matter.
    const pugi::xml_node root = doc.document_element();

    // A missing projectname gives an empty name, meaning no configuration is active.
    state.Project_Name = Value(root, "lastproj", "projectname").value_or(QString());
    // A stored name that is not one folder inside "PROJECTS" ("../..", a path)
    // was not written by us and must not make a folder outside it active.
    if (!Is_Plain_Name(state.Project_Name))
        state.Project_Name.clear();
    state.Last_IP_Address = Value(root, "lastipadd", "ipaddress").value_or(Default_Ip_Address);
    state.Language_Name = Value(root, "lastlang", "language").value_or(Default_Language);
    // Only the exact text "1" switches an option on.
    state.Enable_Internet = Value(root, "lastinternet", "enable_internet") == QStringLiteral("1");
    state.Enable_Update = Value(root, "lastinternet", "enable_update") == QStringLiteral("1");
}

Xml::Status Write_Settings(const Shared_State& state)
{
    pugi::xml_document doc;
    pugi::xml_node root = Xml::append_element(doc, "Conf_Settings");
    Xml::append_text_element(Xml::append_element(root, "lastproj"), "projectname", state.Project_Name);
    Xml::append_text_element(Xml::append_element(root, "lastipadd"), "ipaddress", state.Last_IP_Address);
    Xml::append_text_element(Xml::append_element(root, "lastlang"), "language", state.Language_Name);
    pugi::xml_node internet = Xml::append_element(root, "lastinternet");
    // Both flags are written as "1" or "0", and "1" is the only text Read_Settings takes as on.
    Xml::append_text_element(internet, "enable_internet", Flag_Text(state.Enable_Internet));
    Xml::append_text_element(internet, "enable_update", Flag_Text(state.Enable_Update));
    return Xml::save_file_if_changed(doc, Settings_File_Path(state));
}
