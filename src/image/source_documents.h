#pragma once

#include "image/device_images.h"

#include <QString>

#include <pugixml.hpp>

#include <array>
#include <optional>

namespace Image {

// Thrown to stop a compile step; reason names the document, the element or
// row, and the text. Bank A catches it and goes on with a warning; anywhere
// else it ends the update action.
struct Compile_Stop {
    QString reason;
};

// One document of the configuration. It is read from disk at most once per
// compile and the parsed tree is handed to every step that reads it, so all
// steps see the same bytes.
class Source_Document {
public:
    Source_Document(const char* file_name, QString path);

    const QString& name() const { return name_; }
    bool exists() const { return exists_; }

    // The parsed document; a file that cannot be read or is not well-formed
    // XML stops the step that asks.
    const pugi::xml_document& parsed();

private:
    QString name_;
    QString path_;
    bool exists_ = false;
    bool loaded_ = false;
    Xml::Status status_;
    pugi::xml_document doc_;
};

struct Source_Documents {
    explicit Source_Documents(const Document_Paths& paths);

    Source_Document par_gen;
    Source_Document var;
    Source_Document functions;
};

// The children of the parameter root of ParGen.xml, found by name, read in the
// ways the image layouts name. Every failure names the element and its text.
class Parameter_Reader {
public:
    Parameter_Reader(const Source_Document& document, pugi::xml_node root);

    // The element's text; nothing when the element is missing. An element that
    // holds other elements instead of text counts as empty text.
    std::optional<QString> text(const char* name) const;
    // The element's text is exactly this ("01" or " 1" is not "1"); a missing
    // element is not.
    bool is_text(const char* name, QStringView expected) const;

    // Strict: a missing element or text that is not an integer stops.
    int strict(const char* name) const;
    // With a default: a missing element or text that is not an integer gives def.
    int with_default(const char* name, int def) const;
    // Required, with a default: a missing element stops; text that is not an
    // integer gives def.
    int required_with_default(const char* name, int def) const;
    // Required text: a missing element stops; the text as it is.
    QString required_text(const char* name) const;

    // The four octets of an address, the elements prefix + "1" to "4", most
    // significant first, each read on its own like the single values above.
    using Octets = std::array<int, 4>;
    Octets octets_with_default(const char* prefix, Octets defaults) const;
    Octets octets_required_with_default(const char* prefix, Octets defaults) const;

    // A text for a Short_Text_Field of max_chars characters; a longer one stops
    // rather than being cut, so the device never gets a name or pass phrase
    // that differs from the user's.
    QString refuse_longer(const char* name, QString value, int max_chars) const;

    [[noreturn]] void stop(const char* name, const QString& what) const;

private:
    QString document_;
    pugi::xml_node root_;
};

// The rows of a table document (var.xml, EnableFunctions.xml): the child nodes
// of its first top-level node, in document order.
pugi::xml_node Table_Root(Source_Document& document);
// The number of rows, at most limit.
int Row_Count(pugi::xml_node table_root, int limit);

// One attribute of a table row as found: missing, or its text and what the
// integer rule reads from it. The text stays the parser's UTF-8 until a message
// needs it: the rows are read by the ten thousand.
struct Row_Attribute {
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
