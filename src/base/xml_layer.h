#pragma once

#include <QByteArray>
#include <QString>

#include <pugixml.hpp>

#include <optional>

// The configurator's XML documents go through these few operations over pugixml.
// Reading keeps comments and processing instructions as nodes, so "the first
// top-level node" is really the first node of the file (a comment before the
// root is that node); an XML
// declaration is skipped. Whitespace between elements is dropped, but an element
// whose only content is whitespace keeps it, so texts read back exactly.
namespace Xml {

// Outcome of a load or a save: ok, or the parser's or the system's reason.
struct Status {
    bool ok = true;
    QString reason;

    explicit operator bool() const { return ok; }
    static Status success() { return {}; }
    static Status failure(QString why) { return { false, std::move(why) }; }
};

Status load_file(pugi::xml_document& doc, const QString& path);
Status load_bytes(pugi::xml_document& doc, const QByteArray& bytes);

// The document's first top-level node, whatever its kind (empty when none).
pugi::xml_node first_node(const pugi::xml_document& doc);
// The first top-level element with this exact name (empty when none).
pugi::xml_node top_element(const pugi::xml_document& doc, const char* name);

// The text of an element: empty for an element without content, the joined
// character data when it holds only text, nothing when the node is missing or
// holds other elements.
std::optional<QString> text(pugi::xml_node element);
// text() of the first child element of parent with this exact name.
std::optional<QString> child_text(pugi::xml_node parent, const char* name);
// The value of an attribute; nothing when the attribute is missing.
std::optional<QString> attribute(pugi::xml_node element, const char* name);

// Writing helpers: they take Qt text and store it as UTF-8.
pugi::xml_node append_element(pugi::xml_node parent, const char* name);
pugi::xml_node append_text_element(pugi::xml_node parent, const char* name, const QString& text);
void append_attribute(pugi::xml_node element, const char* name, const QString& value);

// The comment that the configuration documents carry after their root.
inline constexpr const char* Version_Comment = "SW_VERSION = 2.505";
// Appends the version comment at document level (call after adding the root).
void append_version_comment(pugi::xml_document& doc);

// The bytes a save writes: UTF-8, no declaration, no indentation.
QByteArray to_bytes(const pugi::xml_document& doc);

// Replaces the file atomically: the document goes to a temporary file in the
// same folder, which is flushed to disk and then renamed over the old one, so a
// crash or a full disk never leaves a torn file.
Status save_file(const pugi::xml_document& doc, const QString& path);

// The same, but a file that already holds exactly these bytes is left alone:
// nothing is written and nothing waits on the disk. For the settings file,
// which is saved at every close whether or not anything changed.
Status save_file_if_changed(const pugi::xml_document& doc, const QString& path);

} // namespace Xml
