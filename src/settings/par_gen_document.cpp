/*
 * Reads and writes the general-parameters XML. Reading loads the bytes, takes the document's first
 * node as the root and fills a fresh General_Parameters element by element, normalising the
 * integer kinds on the way. Writing rebuilds the whole document from the values' texts and hands
 * it to Xml::save_file.
 */
#include "settings/par_gen_document.h"

#include "base/file_system.h"
#include "base/text_rules.h"

using namespace Par_Gen;

namespace {

General_Parameters Read_Root(pugi::xml_node root)
{
    General_Parameters values;
    for (int i = 0; i < Element_Count; ++i) {
        const auto e = Element(i);
        const std::optional<QString> stored = Xml::child_text(root, Elements[e].name);
        if (!stored)
            continue;
        if (Elements[e].kind == Kind::Field_Text) {
            values.set_text(e, *stored);
            continue;
        }
        const std::optional<int> value = Read_Int(*stored);
        if (!value)
            continue;
        if (Elements[e].kind == Kind::Flag) {
            // Only 1 is on, so a stored "2" is written back as "0".
            values.set_flag(e, *value == 1);
        } else {
            // Going through the position applies the element's rule for values
            // outside its list and for unknown codes.
            values.set_text(e, QString::number(*value));
            // Example: MODE stored as "7" is outside its two entries and becomes "0", and BAUD
            // stored as "20" becomes "-1".
            values.set_position(e, values.position(e));
        }
    }
    // A stored "0" switches the idle time off whatever time it holds; the
    // device sees no idle time then, so the window shows none.
    const auto enable_delay = Xml::child_text(root, Elements[Enable_Delay_From_Last_Byte].name);
    // Example: Enable_Delay_From_Last_Byte "0" with an idle time of "500" sets the idle time to
    // "0", so the derived flag is also written back as "0".
    if (enable_delay && Read_Int(*enable_delay) == 0)
        values.set_text(Delay_From_Last_Byte, QStringLiteral("0"));
    return values;
}

Par_Gen_Read From_Loaded(const pugi::xml_document& doc, Xml::Status status)
{
    if (!status)
        return { General_Parameters(), status };
    return { Read_Root(Xml::first_node(doc)), status };
}

} // namespace

Par_Gen_Read Read_ParGen(const QString& path)
{
    // A missing file is not an error and returns the default result.
    if (!Fs::file_exists(path))
        return {};
    QByteArray bytes;
    QString reason;
    if (!Fs::read_file(path, bytes, &reason))
        return { General_Parameters(), Xml::Status::failure(reason) };
    Par_Gen_Read read = Read_ParGen_Bytes(bytes);
    // Only parse failures get the path added here, because read_file's reason already starts with
    // it.
    if (!read.status)
        read.status.reason = QStringLiteral("%1: %2").arg(path, read.status.reason);
    return read;
}

Par_Gen_Read Read_ParGen_Bytes(const QByteArray& bytes)
{
    pugi::xml_document doc;
    const Xml::Status status = Xml::load_bytes(doc, bytes);
    return From_Loaded(doc, status);
}

void Build_ParGen(const General_Parameters& values, pugi::xml_document& doc)
{
    doc.reset();
    pugi::xml_node root = Xml::append_element(doc, Root_Name);
    Xml::append_version_comment(doc);
    for (int i = 0; i < Element_Count; ++i)
        Xml::append_text_element(root, Elements[i].name, values.text(Element(i)));
}

Xml::Status Save_ParGen(const General_Parameters& values, const QString& path)
{
    pugi::xml_document doc;
    Build_ParGen(values, doc);
    return Xml::save_file(doc, path);
}
