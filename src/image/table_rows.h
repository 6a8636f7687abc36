#pragma once

#include "image/source_documents.h"

#include <QString>

#include <pugixml.hpp>

#include <optional>

namespace Image {

// The rows of a table document (var.xml, EnableFunctions.xml): the child nodes
// of its first top-level node, in document order.
pugi::xml_node Table_Root(Source_Document& document);
// The number of rows, at most limit; a root holding only blanks has none.
int Row_Count(pugi::xml_node table_root, int limit);

// One attribute of a table row as found: missing, or its text and what the
// integer rule reads from it. The text stays the parser's UTF-8 until a message
// needs it: the rows are read by the ten thousand.
struct Row_Attribute {
    const Source_Document* source;
    const QString* document;
    int row; // 0-based; messages count from 1
    const char* name;
    const char* value; // nullptr when the attribute is missing
    std::optional<int> number;

    bool missing() const { return value == nullptr; }
    bool is_text(const char* expected) const;
    [[noreturn]] void stop_missing() const;
    [[noreturn]] void stop_not_integer() const;
};

Row_Attribute Read_Row_Attribute(
    const Source_Document& document, pugi::xml_node row, int row_index, const char* name);

} // namespace Image
