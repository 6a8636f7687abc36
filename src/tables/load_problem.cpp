#include "tables/load_problem.h"

#include "base/file_system.h"
#include "base/text_table.h"
#include "base/xml_layer.h"

#include <QFileInfo>

#include <cstring>

namespace Tables {

namespace {

// Language_Table entries of the messages.
constexpr int Text_Not_Read = 640; // "%1 could not be read: %2"
constexpr int Text_No_Attribute = 641; // "Row %1 of %2 has no attribute %3. ..."

} // namespace

QString Load_Problem::text(const Text_Table& texts) const
{
    const QString file = QFileInfo(path).fileName();
    if (row == 0)
        return texts[Text_Not_Read].arg(file, reason);
    return texts[Text_No_Attribute].arg(QString::number(row), file, attribute);
}

std::optional<Load_Problem> Load_Document(const QString& path, pugi::xml_document& doc)
{
    doc.reset();
    if (!Fs::file_exists(path))
        return std::nullopt;
    if (const Xml::Status status = Xml::load_file(doc, path); !status) {
        doc.reset();
        return Load_Problem { path, 0, {}, status.reason };
    }
    return std::nullopt;
}

pugi::xml_object_range<pugi::xml_node_iterator> Table_Rows(const pugi::xml_document& doc)
{
    const pugi::xml_node root = Xml::first_node(doc);
    // The parser keeps the blanks of an otherwise empty element as one text
    // node, so that element texts read back exactly; here they are no row.
    const pugi::xml_node only = root.first_child();
    if (only.type() == pugi::node_pcdata && !only.next_sibling()
        && std::strspn(only.value(), " \t\r\n") == std::strlen(only.value()))
        return { root.end(), root.end() };
    return root.children();
}

} // namespace Tables
