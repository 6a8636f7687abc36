#pragma once

#include "image/device_images.h"

#include <QString>

#include <pugixml.hpp>

#include <optional>

namespace Image {

// Thrown to stop a compile step; reason names the document, the element or
// row, and the text. Bank A catches it and goes on with a warning; anywhere
// else it ends the update action.
struct Compile_Stop {
    QString reason;
};

// A text in double quotes, as the messages show a value; control characters
// are escaped (\n, \r, \t, \xHH) so the message keeps to one line.
QString Quoted(const QString& text);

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

} // namespace Image
