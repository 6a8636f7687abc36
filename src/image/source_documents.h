#pragma once

#include "image/device_images.h"

#include <QString>

#include <pugixml.hpp>

class Text_Table;

#include <optional>

namespace Image {

// Thrown to stop a compile step; reason names the document, the element or
// row, and the text. Bank A catches it and goes on with a warning; anywhere
// else it ends the update action.
struct Compile_Stop {
    QString reason;
};

// The language table's text at index: from texts when given, else the
// built-in English one (the command-line compile has no language).
QString Message(const Text_Table* texts, int index);

// Language_Table entries of the compile's messages.
enum Message_Text : int {
    Msg_Not_Readable = 643, // "%1 is not a readable XML document: %2"
    Msg_Element = 644, // '%1: element "%2" %3'
    Msg_No_Parameter_Root = 645, // '%1 has no element "General_Parameter", so element "%2" %3'
    Msg_Is_Missing = 646,
    Msg_Not_Integer = 647, // "is not an integer: %1"
    Msg_Too_Long = 648, // "holds %1 characters; at most %2 fit the device's field"
    Msg_Attribute_Missing = 649, // '%1 row %2: attribute "%3" is missing'
    Msg_Attribute_Not_Integer = 650, // '%1 row %2: attribute "%3" is not an integer: %4'
    Msg_Bank_A_Incomplete = 651, // "bank_A.bin is incomplete, the rest of it is zero: %1"
    Msg_File_In_The_Way = 652, // "%1: a file of that name is in the way"
    Msg_Folder_Not_Created = 653, // "%1: the folder cannot be created"
};

// A text in double quotes, as the messages show a value; control characters
// are escaped (\n, \r, \t, \xHH) so the message keeps to one line.
QString Quoted(const QString& text);

// One document of the configuration. It is read from disk at most once per
// compile and the parsed tree is handed to every step that reads it, so all
// steps see the same bytes.
class Source_Document {
public:
    Source_Document(const char* file_name, QString path, const Text_Table* texts = nullptr);

    const QString& name() const { return name_; }
    // The text of a message of the compile, in the language of the table given.
    QString message(int index) const { return Message(texts_, index); }
    bool exists() const { return exists_; }

    // The parsed document; a file that cannot be read or is not well-formed
    // XML stops the step that asks.
    const pugi::xml_document& parsed();

private:
    QString name_;
    QString path_;
    const Text_Table* texts_ = nullptr;
    bool exists_ = false;
    bool loaded_ = false;
    Xml::Status status_;
    pugi::xml_document doc_;
};

struct Source_Documents {
    explicit Source_Documents(const Document_Paths& paths, const Text_Table* texts = nullptr);

    Source_Document par_gen;
    Source_Document var;
    Source_Document functions;
};

} // namespace Image
