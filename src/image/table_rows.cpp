#include "image/table_rows.h"

#include "base/text_rules.h"

#include <cstring>
#include <iterator>

namespace Image {

pugi::xml_node Table_Root(Source_Document& document)
{
    return Xml::first_node(document.parsed());
}

int Row_Count(pugi::xml_node table_root, int limit)
{
    // The parser keeps the blanks of an otherwise empty root as one text node;
    // such a table has no rows.
    const pugi::xml_node first = table_root.first_child();
    if (first.type() == pugi::node_pcdata && !first.next_sibling()
        && std::strspn(first.value(), " \t\r\n") == std::strlen(first.value()))
        return 0;
    int count = 0;
    for (auto row = table_root.first_child(); row && count < limit; row = row.next_sibling())
        ++count;
    return count;
}

bool Row_Attribute::is_text(const char* expected) const
{
    return value && std::strcmp(value, expected) == 0;
}

void Row_Attribute::stop_missing() const
{
    throw Compile_Stop {
        source->message(Msg_Attribute_Missing).arg(*document, QString::number(row + 1), QLatin1String(name))
    };
}

void Row_Attribute::stop_not_integer() const
{
    throw Compile_Stop { source->message(Msg_Attribute_Not_Integer)
                             .arg(*document, QString::number(row + 1), QLatin1String(name),
                                 Quoted(QString::fromUtf8(value ? value : ""))) };
}

namespace {

// The integer rule over the parser's UTF-8 text. A short ASCII text is widened
// on the stack instead of becoming a QString; anything else takes the long way.
std::optional<int> Read_Int_Utf8(const char* text)
{
    char16_t wide[32];
    qsizetype n = 0;
    for (const char* c = text; *c; ++c) {
        if (n == qsizetype(std::size(wide)) || static_cast<unsigned char>(*c) >= 0x80)
            return Read_Int(QString::fromUtf8(text));
        wide[n++] = char16_t(*c);
    }
    return Read_Int(QStringView(wide, n));
}

} // namespace

Row_Attribute Read_Row_Attribute(
    const Source_Document& document, pugi::xml_node row, int row_index, const char* name)
{
    const pugi::xml_attribute attribute = row.attribute(name);
    Row_Attribute a { &document, &document.name(), row_index, name, attribute ? attribute.value() : nullptr,
        std::nullopt };
    if (a.value)
        a.number = Read_Int_Utf8(a.value);
    return a;
}

} // namespace Image
