/*
 * Wraps pugixml loading, reading and saving for the configurator's documents. Loads read the file
 * into bytes through Fs, parse them with fixed options and turn the parser result into a Status.
 * Readers return optional QString, so a missing node differs from empty text. Writers store Qt
 * text as UTF-8. Saves serialize through to_bytes and write with Fs::write_file_atomic.
 */
#include "base/xml_layer.h"

#include "base/file_system.h"

#include <sstream>

namespace Xml {
namespace {

constexpr unsigned Parse_Options
    = pugi::parse_default | pugi::parse_comments | pugi::parse_pi | pugi::parse_ws_pcdata_single;

Status From_Parse_Result(const pugi::xml_parse_result& result)
{
    if (result)
        return Status::success();
    // The offset is the parser's byte position of the error, counted from the start of the buffer.
    return Status::failure(
        QStringLiteral("%1 (at byte %2)").arg(QString::fromUtf8(result.description())).arg(result.offset));
}

QString Utf8(const char* s)
{
    return QString::fromUtf8(s);
}

} // namespace

Status load_file(pugi::xml_document& doc, const QString& path)
{
    QByteArray bytes;
    QString reason;
    if (!Fs::read_file(path, bytes, &reason)) {
        // Resetting keeps a failed read from leaving the previous document's nodes in doc.
        doc.reset();
        return Status::failure(reason);
    }
    return load_bytes(doc, bytes);
}

Status load_bytes(pugi::xml_document& doc, const QByteArray& bytes)
{
    // load_buffer copies the bytes into the document, so doc stays valid after the local bytes of
    // load_file are gone. encoding_auto picks the encoding from a byte-order mark or the first
    // bytes.
    return From_Parse_Result(
        doc.load_buffer(bytes.constData(), size_t(bytes.size()), Parse_Options, pugi::encoding_auto));
}

pugi::xml_node first_node(const pugi::xml_document& doc)
{
    return doc.first_child();
}

pugi::xml_node top_element(const pugi::xml_document& doc, const char* name)
{
    return doc.child(name);
}

std::optional<QString> text(pugi::xml_node element)
{
    if (!element || element.type() != pugi::node_element)
        return std::nullopt;
    QString joined;
    // Comments and processing instructions, which the parse options keep, fall to default and are
    // skipped, so "a<!--x-->b" gives "ab".
    for (pugi::xml_node child : element.children()) {
        switch (child.type()) {
        case pugi::node_pcdata:
        case pugi::node_cdata:
            joined += Utf8(child.value());
            break;
        case pugi::node_element:
            return std::nullopt;
        default:
            break;
        }
    }
    // An element with no children arrives here and returns an empty string, not nullopt.
    return joined;
}

std::optional<QString> child_text(pugi::xml_node parent, const char* name)
{
    return text(parent.child(name));
}

std::optional<QString> attribute(pugi::xml_node element, const char* name)
{
    const pugi::xml_attribute a = element.attribute(name);
    if (!a)
        return std::nullopt;
    return Utf8(a.value());
}

pugi::xml_node append_element(pugi::xml_node parent, const char* name)
{
    return parent.append_child(name);
}

pugi::xml_node append_text_element(pugi::xml_node parent, const char* name, const QString& text)
{
    pugi::xml_node element = parent.append_child(name);
    // With an empty text no data node is added, so the element is saved empty and text() reads it
    // back as an empty string.
    if (!text.isEmpty())
        element.append_child(pugi::node_pcdata).set_value(text.toUtf8().constData());
    return element;
}

void append_attribute(pugi::xml_node element, const char* name, const QString& value)
{
    // The UTF-8 buffer lives until the end of the statement, and set_value copies it.
    element.append_attribute(name).set_value(value.toUtf8().constData());
}

void append_version_comment(pugi::xml_document& doc)
{
    doc.append_child(pugi::node_comment).set_value(Version_Comment);
}

QByteArray to_bytes(const pugi::xml_document& doc)
{
    std::ostringstream out;
    // The empty indent and format_raw put everything on one line, so two saves of the same tree
    // give the same bytes, which save_file_if_changed relies on.
    doc.save(out, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
    const std::string s = out.str();
    return QByteArray(s.data(), qsizetype(s.size()));
}

Status save_file(const pugi::xml_document& doc, const QString& path)
{
    QString reason;
    if (!Fs::write_file_atomic(path, to_bytes(doc), &reason))
        return Status::failure(reason);
    return Status::success();
}

Status save_file_if_changed(const pugi::xml_document& doc, const QString& path)
{
    const QByteArray bytes = to_bytes(doc);
    QByteArray on_disk;
    // A file that cannot be read, such as one that does not exist yet, counts as changed and is
    // written.
    if (Fs::read_file(path, on_disk) && on_disk == bytes)
        return Status::success();
    QString reason;
    if (!Fs::write_file_atomic(path, bytes, &reason))
        return Status::failure(reason);
    return Status::success();
}

} // namespace Xml
