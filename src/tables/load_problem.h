#pragma once

#include <QString>

#include <pugixml.hpp>

#include <optional>

class Text_Table;

namespace Tables {

// Why the reading of a table document stopped early. Everything read before
// the problem stays in the editor, so the user can still see and fix it.
struct Load_Problem {
    QString path;
    // 1-based position of the element that lacks an attribute; 0 when the
    // file as a whole could not be read or parsed.
    int row = 0;
    QString attribute;
    // The system's or the parser's reason when row is 0.
    QString reason;

    // The text shown to the user in an error box, in the language of texts.
    QString text(const Text_Table& texts) const;
};

// Loads a table document. A missing file leaves doc empty, which reads as a
// document without rows, and is no problem: a new configuration has none.
std::optional<Load_Problem> Load_Document(const QString& path, pugi::xml_document& doc);

// The rows of a loaded table document: the child nodes of its first top-level
// node, in document order. A root holding nothing but blanks (an empty table
// laid out over several lines) has no rows, as the image compiler reads it.
pugi::xml_object_range<pugi::xml_node_iterator> Table_Rows(const pugi::xml_document& doc);

} // namespace Tables
