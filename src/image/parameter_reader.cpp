/*
 * Reads named children of one parameter root. A missing element or non-integer text becomes a
 * default or a Compile_Stop, depending on the method. Every stop goes through stop(), which builds
 * one localized message from the document name, the element name and the detail.
 */
#include "image/parameter_reader.h"

#include "base/text_rules.h"

namespace Image {

Parameter_Reader::Parameter_Reader(const Source_Document& document, pugi::xml_node root)
    : source_(document)
    , document_(document.name())
    , root_(root)
{
}

std::optional<QString> Parameter_Reader::text(const char* name) const
{
    const pugi::xml_node element = root_.child(name);
    if (!element)
        return std::nullopt;
    // A present element whose text Xml::text cannot give still yields an empty string, so it stays
    // distinct from a missing element.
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
        stop(name, source_.message(Msg_Not_Integer).arg(Quoted(value)));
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
        // The digits are appended as characters: the prefix "TCP_IP" reads TCP_IP1 to TCP_IP4.
        const QByteArray name = QByteArray(prefix) + char('1' + i);
        octets[i] = read_one(name.constData(), i);
    }
    return octets;
}

} // namespace

Parameter_Reader::Octets Parameter_Reader::octets_with_default(const char* prefix, Octets defaults) const
{
    // Each octet falls back to its own default: for example, a missing TCP_IP3 gives defaults[2].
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
        stop(name, source_.message(Msg_Is_Missing));
    // stop() never returns, so value is always engaged here.
    return std::move(*value);
}

QString Parameter_Reader::refuse_longer(const char* name, QString value, int max_chars) const
{
    // size() counts UTF-16 code units, which is what put_text writes one byte for.
    if (value.size() > max_chars)
        stop(name,
            source_.message(Msg_Too_Long).arg(QString::number(value.size()), QString::number(max_chars)));
    return value;
}

void Parameter_Reader::stop(const char* name, const QString& what) const
{
    // A null root means the document has no parameter root. The message then says so instead of
    // blaming the element itself.
    const int text = root_ ? Msg_Element : Msg_No_Parameter_Root;
    throw Compile_Stop { source_.message(text).arg(document_, QLatin1String(name), what) };
}

} // namespace Image
