#include "image/source_documents.h"

#include "app/text_rules.h"
#include "platform/file_system.h"

#include <cstring>
#include <iterator>

namespace Image {

namespace {

QString Quoted(const QString& text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

} // namespace

Source_Document::Source_Document(const char* file_name, QString path)
    : name_(QString::fromLatin1(file_name))
    , path_(std::move(path))
    , exists_(Fs::file_exists(path_))
{
}

const pugi::xml_document& Source_Document::parsed()
{
    if (!loaded_) {
        status_ = Xml::load_file(doc_, path_);
        loaded_ = true;
    }
    if (!status_)
        throw Compile_Stop {
            QStringLiteral("%1 is not a readable XML document: %2").arg(name_, status_.reason)};
    return doc_;
}

Source_Documents::Source_Documents(const Document_Paths& paths)
    : par_gen("ParGen.xml", paths.par_gen)
    , var("var.xml", paths.var)
    , functions("EnableFunctions.xml", paths.enable_functions)
{
}

Parameter_Reader::Parameter_Reader(const Source_Document& document, pugi::xml_node root)
    : document_(document.name())
    , root_(root)
{
}

std::optional<QString> Parameter_Reader::text(const char* name) const
{
    const pugi::xml_node element = root_.child(name);
    if (!element)
        return std::nullopt;
    return Xml::text(element).value_or(QString());
}

bool Parameter_Reader::is_text(const char* name, QStringView expected) const
{
    const std::optional<QString> value = text(name);
    return value && *value == expected;
}

int Parameter_Reader::strict(const char* name) const
{
    const QString value = required_text(name);
    const std::optional<int> number = Read_Int(value);
    if (!number)
        stop(name, QStringLiteral("is not an integer: ") + Quoted(value));
    return *number;
}

int Parameter_Reader::with_default(const char* name, int def) const
{
    const std::optional<QString> value = text(name);
    return value ? Str_To_Int_Def(*value, def) : def;
}

int Parameter_Reader::required_with_default(const char* name, int def) const
{
    return Str_To_Int_Def(required_text(name), def);
}

namespace {

template <typename Read_One> Parameter_Reader::Octets Read_Octets(const char* prefix, Read_One read_one)
{
    Parameter_Reader::Octets octets {};
    for (int i = 0; i < 4; ++i) {
        const QByteArray name = QByteArray(prefix) + char('1' + i);
        octets[i] = read_one(name.constData(), i);
    }
    return octets;
}

} // namespace

Parameter_Reader::Octets Parameter_Reader::octets_with_default(const char* prefix, Octets defaults) const
{
    return Read_Octets(prefix, [&](const char* name, int i) { return with_default(name, defaults[i]); });
}

Parameter_Reader::Octets Parameter_Reader::octets_required_with_default(
    const char* prefix, Octets defaults) const
{
    return Read_Octets(
        prefix, [&](const char* name, int i) { return required_with_default(name, defaults[i]); });
}

QString Parameter_Reader::required_text(const char* name) const
{
    std::optional<QString> value = text(name);
    if (!value)
        stop(name, QStringLiteral("is missing"));
    return std::move(*value);
}

QString Parameter_Reader::refuse_longer(const char* name, QString value, int max_chars) const
{
    if (value.size() > max_chars)
        stop(name,
            QStringLiteral("holds %1 characters; at most %2 fit the device's field")
                .arg(value.size())
                .arg(max_chars));
    return value;
}

void Parameter_Reader::stop(const char* name, const QString& what) const
{
    if (!root_)
        throw Compile_Stop {QStringLiteral("%1 has no element \"General_Parameter\", so element \"%2\" %3")
                                .arg(document_, QLatin1String(name), what)};
    throw Compile_Stop {QStringLiteral("%1: element \"%2\" %3").arg(document_, QLatin1String(name), what)};
}

pugi::xml_node Table_Root(Source_Document& document)
{
    return Xml::first_node(document.parsed());
}

int Row_Count(pugi::xml_node table_root, int limit)
{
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
    throw Compile_Stop {QStringLiteral("%1 row %2: attribute \"%3\" is missing")
                            .arg(*document)
                            .arg(row + 1)
                            .arg(QLatin1String(name))};
}

void Row_Attribute::stop_not_integer() const
{
    throw Compile_Stop {QStringLiteral("%1 row %2: attribute \"%3\" is not an integer: %4")
                            .arg(*document)
                            .arg(row + 1)
                            .arg(QLatin1String(name), Quoted(QString::fromUtf8(value ? value : "")))};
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
    Row_Attribute a {
        &document.name(), row_index, name, attribute ? attribute.value() : nullptr, std::nullopt};
    if (a.value)
        a.number = Read_Int_Utf8(a.value);
    return a;
}

} // namespace Image
