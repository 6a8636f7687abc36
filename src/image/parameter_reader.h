#pragma once

#include "image/source_documents.h"

#include <QString>
#include <QStringView>

#include <pugixml.hpp>

#include <array>
#include <optional>

namespace Image {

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
    const Source_Document& source_;
    QString document_;
    pugi::xml_node root_;
};

} // namespace Image
