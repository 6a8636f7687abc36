#include "lang/language_table.h"

#include "base/file_system.h"
#include "base/text_rules.h"

#include <QStringDecoder>

#include <array>

namespace Lang {

namespace {

void Apply_Line(Text_Table& table, QStringView raw);

} // namespace

void Load_Default_Texts(Text_Table& table)
{
    QStringList texts;
    texts.reserve(Table_Size);
    for (int i = 0; i < Table_Size; ++i)
        texts.append(QString::fromUtf8(Default_Text(i)));
    table.assign(std::move(texts));
}

bool Read_Language_File(Text_Table& table, const QString& path)
{
    QByteArray bytes;
    if (!Fs::read_file(path, bytes))
        return false;
    Apply_Lines(table, Decode_Language_File(bytes));
    return true;
}

void Apply_Lines(Text_Table& table, const QString& content)
{
    // A line ends at CR, at LF or at the pair; the empty "line" between CR and
    // LF is ignored like any other empty line, so one split on either serves.
    const QStringView all(content);
    qsizetype begin = 0;
    for (qsizetype i = 0; i <= all.size(); ++i) {
        if (i == all.size() || all[i] == u'\r' || all[i] == u'\n') {
            Apply_Line(table, all.sliced(begin, i - begin));
            begin = i + 1;
        }
    }
}

namespace {

void Apply_Line(Text_Table& table, QStringView raw)
{
    const QString line = Trim_Blanks(raw);
    if (!line.startsWith(QLatin1String("STR")))
        return;

    // The index field stops one character short of the first "=": files are
    // written as «STR0042 = text», and the blank before "=" is what is left
    // out. Existing files rely on this, so «STR12=x» must keep meaning entry 1.
    const qsizetype equals = line.indexOf(u'=');
    if (equals < 0)
        return;
    constexpr qsizetype field_start = 3;
    const qsizetype field_length = equals - 1 - field_start;
    if (field_length <= 0)
        return;
    const std::optional<int> index
        = Read_Int(Trim_Blanks(QStringView(line).sliced(field_start, field_length)));
    if (!index || *index < 0 || *index >= table.size())
        return;

    // An empty text means "not translated": the entry keeps what it had.
    QString text = Trim_Blanks(QStringView(line).sliced(equals + 1));
    if (text.isEmpty())
        return;

    // "/#/" starts a translator's remark.
    const qsizetype remark = text.indexOf(QLatin1String("/#/"));
    if (remark >= 0)
        text = Trim_Blanks(QStringView(text).first(remark));

    // Trimming would eat the blanks that joined texts need ("Page ", " / "),
    // so a text can be fenced with pilcrows: «¶ to ¶» keeps both blanks.
    constexpr char16_t pilcrow = u'\u00B6';
    if (text.startsWith(QChar(pilcrow)))
        text.remove(0, 1);
    const qsizetype fence = text.indexOf(QChar(pilcrow));
    if (fence >= 0)
        text.truncate(fence);

    if (text.size() > Max_Text_Length) {
        // Never half of a character outside the basic plane.
        const bool split_pair = text[Max_Text_Length - 1].isHighSurrogate();
        text.truncate(Max_Text_Length - (split_pair ? 1 : 0));
    }
    table.set(*index, text);
}

// Windows-1252 differs from Latin-1 only in 0x80 to 0x9F. The five bytes it
// leaves undefined are passed through as the C1 controls of the same code,
// as the Windows converter does. Kept as our own table because Qt offers this
// code page only when it is built with ICU.
constexpr std::array<char16_t, 32> Cp1252_80_9F = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, //
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, //
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, //
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, //
};

QString Decode_Windows_1252(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        text[i] = QChar(byte >= 0x80 && byte <= 0x9F ? Cp1252_80_9F[byte - 0x80] : char16_t(byte));
    }
    return text;
}

QString Decode_With(QStringConverter::Encoding encoding, QByteArrayView bytes)
{
    QStringDecoder decoder(encoding, QStringConverter::Flag::Stateless);
    return decoder.decode(bytes);
}

} // namespace

QString Decode_Language_File(const QByteArray& bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return Decode_With(QStringConverter::Utf8, QByteArrayView(bytes).sliced(3));
    if (bytes.startsWith("\xFF\xFE"))
        return Decode_With(QStringConverter::Utf16LE, QByteArrayView(bytes).sliced(2));
    if (bytes.startsWith("\xFE\xFF"))
        return Decode_With(QStringConverter::Utf16BE, QByteArrayView(bytes).sliced(2));

    // Files without a mark come from editors that save in the Western 8-bit
    // code page, or from newer ones that save UTF-8 without a mark. Text in
    // that code page with any letter above 0x7F is practically never valid
    // UTF-8, so validity tells the two apart.
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    return Decode_Windows_1252(bytes);
}

} // namespace Lang
