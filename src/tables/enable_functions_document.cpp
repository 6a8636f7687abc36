/*
 * Reads and writes the enabled-functions document as one row element per function with FunNum,
 * Enabled and Mnemonic attributes, compiling each read row into Enabled_Functions.
 */
#include "tables/enable_functions_document.h"

#include "base/text_rules.h"

#include <array>

namespace Tables {
namespace {

// Attributes of a row element, in the order they are read and written.
enum Row_Attribute { Fun_Num, Enabled, Mnemonic };
// Indexed by Row_Attribute; the order is also the order in which the attributes are written.
constexpr std::array<const char*, 3> Attribute_Names { "FunNum", "Enabled", "Mnemonic" };

} // namespace

Enable_Functions_Load Read_Enable_Functions(const QString& path)
{
    Enable_Functions_Load load;
    pugi::xml_document doc;
    load.problem = Load_Document(path, doc);
    // Rows are counted from 1 for the problem report.
    int row = 0;
    for (pugi::xml_node element : Table_Rows(doc)) {
        ++row;
        std::array<QString, Attribute_Names.size()> values;
        for (size_t i = 0; i < Attribute_Names.size(); ++i) {
            std::optional<QString> value = Xml::attribute(element, Attribute_Names[i]);
            if (!value) {
                // The first missing attribute ends the read and replaces any earlier problem; rows
                // compiled before it stay in load.functions.
                load.problem = Load_Problem { path, row, QString::fromLatin1(Attribute_Names[i]), {} };
                return load;
            }
            values[i] = std::move(*value);
        }
        // A FunNum that is not a number is passed on as 0.
        load.functions.Compile_Row(Str_To_Int_Def(values[Fun_Num], 0), values[Enabled], values[Mnemonic]);
    }
    return load;
}

void Build_Enable_Functions(const Enabled_Functions& functions, pugi::xml_document& doc)
{
    // Starts from an empty document, so a reused doc carries nothing over.
    doc.reset();
    pugi::xml_node root = Xml::append_element(doc, "EnabledFunctions");
    Xml::append_version_comment(doc);
    // Always writes Function_Rows rows. FunNum comes from Function_Codes, and Enabled is written
    // as "Y" or "N".
    for (int r = 1; r <= Function_Rows; ++r) {
        pugi::xml_node element = Xml::append_element(root, "row");
        Xml::append_attribute(element, Attribute_Names[Fun_Num], QString::number(Function_Codes[r - 1]));
        Xml::append_attribute(element, Attribute_Names[Enabled],
            Is_Enabled(functions.row(r).enabled) ? QStringLiteral("Y") : QStringLiteral("N"));
        Xml::append_attribute(element, Attribute_Names[Mnemonic], functions.row(r).mnemonic);
    }
}

Xml::Status Write_Enable_Functions(const Enabled_Functions& functions, const QString& path)
{
    pugi::xml_document doc;
    Build_Enable_Functions(functions, doc);
    return Xml::save_file(doc, path);
}

} // namespace Tables
