#include "tables/translate_csv.h"

#include "base/text_rules.h"

#include <QStringDecoder>

#include <algorithm>
#include <array>

#include <csv.h>

namespace Tables {
namespace Csv {
namespace {

// Collects libcsv's fields and rows.
struct Reader {
    Text_Block rows;
    std::vector<QString> fields;
    int last_end = 0; // the character that ended the last row

    static void Field(void* bytes, size_t length, void* self)
    {
        static_cast<Reader*>(self)->fields.push_back(
            QString::fromUtf8(static_cast<const char*>(bytes), qsizetype(length)));
    }

    // Called for every line break outside quotes, and at the end for a last
    // row without one (c = -1).
    static void Row(int c, void* self)
    {
        auto* r = static_cast<Reader*>(self);
        if (r->fields.empty()) {
            // The LF of a CR LF pair, or nothing after the last line break.
            if (c == -1 || (c == CSV_LF && r->last_end == CSV_CR)) {
                r->last_end = 0;
                return;
            }
            r->fields.emplace_back();
        }
        r->rows.push_back(std::move(r->fields));
        r->fields.clear();
        r->last_end = c;
    }
};

// Blanks around an unquoted field are part of it.
int No_Space(unsigned char)
{
    return 0;
}

bool Needs_Quotes(QByteArrayView field, char separator)
{
    if (field.isEmpty())
        return false;
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    if (blank(field.front()) || blank(field.back()))
        return true;
    return std::any_of(field.begin(), field.end(),
        [separator](char c) { return c == separator || c == '"' || c == '\r' || c == '\n'; });
}

void Append_Field(QByteArray& out, const QString& text, char separator)
{
    const QByteArray field = text.toUtf8();
    if (!Needs_Quotes(field, separator)) {
        out += field;
        return;
    }
    const qsizetype at = out.size();
    const size_t size = csv_write(nullptr, 0, field.constData(), size_t(field.size()));
    out.resize(at + qsizetype(size));
    csv_write(out.data() + at, size, field.constData(), size_t(field.size()));
}

} // namespace

std::optional<Text_Block> Parse(QByteArrayView utf8, char separator, QString* reason)
{
    csv_parser parser;
    if (csv_init(&parser, CSV_REPALL_NL) != 0) {
        if (reason)
            *reason = QString::fromLatin1(csv_strerror(CSV_ENOMEM));
        return std::nullopt;
    }
    csv_set_delim(&parser, static_cast<unsigned char>(separator));
    csv_set_space_func(&parser, No_Space);
    // Growing the field buffer in bigger steps keeps long quoted fields cheap.
    csv_set_blk_size(&parser, 1024);

    Reader reader;
    const size_t length = size_t(utf8.size());
    const bool parsed = csv_parse(&parser, utf8.data(), length, Reader::Field, Reader::Row, &reader) == length
        && csv_fini(&parser, Reader::Field, Reader::Row, &reader) == 0;
    const int error = csv_error(&parser);
    csv_free(&parser);
    if (!parsed || error != CSV_SUCCESS) {
        if (reason)
            *reason = QString::fromLatin1(csv_strerror(error));
        return std::nullopt;
    }
    return std::move(reader.rows);
}

QByteArray Write(const Text_Block& rows, char separator, QByteArrayView line_end)
{
    QByteArray out;
    for (const std::vector<QString>& row : rows) {
        for (size_t i = 0; i < row.size(); ++i) {
            if (i > 0)
                out += separator;
            Append_Field(out, row[i], separator);
        }
        out += line_end;
    }
    return out;
}

char Detect_Separator(QByteArrayView bytes)
{
    constexpr std::array<char, 3> candidates { ',', ';', '\t' };
    std::array<int, 3> counts {};
    bool quoted = false;
    for (const char c : bytes) {
        if (c == '"') {
            // A doubled quote inside quotes toggles twice and changes nothing.
            quoted = !quoted;
            continue;
        }
        if (quoted)
            continue;
        if (c == '\r' || c == '\n')
            break;
        for (size_t i = 0; i < candidates.size(); ++i)
            counts[i] += c == candidates[i];
    }
    const auto most = std::max_element(counts.begin(), counts.end());
    return *most == 0 ? ',' : candidates[size_t(most - counts.begin())];
}

} // namespace Csv

namespace {

// Spreadsheet programs end every row of a copied block with a line break.
constexpr QByteArrayView Clipboard_Line_End("\n");
constexpr QByteArrayView Csv_Line_End("\r\n");
constexpr QByteArrayView Utf8_Bom("\xEF\xBB\xBF");

// A header names its columns; a row of data has a data type or a slave ID.
bool Is_Header(const std::vector<QString>& first)
{
    if (first.size() < 2)
        return false;
    const QString slave_id_tcp = Trim_Blanks(first[1]);
    return Pasted_Data_Type_Code(first[0]) == 0 && !slave_id_tcp.isEmpty() && !Read_Int(slave_id_tcp);
}

bool Is_Blank_Row(const std::vector<QString>& row)
{
    return std::all_of(
        row.begin(), row.end(), [](const QString& cell) { return Trim_Blanks(cell).isEmpty(); });
}

} // namespace

QString Clipboard_Text(const Text_Block& block)
{
    return QString::fromUtf8(Csv::Write(block, '\t', Clipboard_Line_End));
}

Text_Block Clipboard_Block(const QString& text)
{
    // Parsing in memory cannot fail short of memory.
    return Csv::Parse(text.toUtf8(), '\t').value_or(Text_Block {});
}

Csv_Import Read_Translate_Csv(QByteArrayView bytes)
{
    Csv_Import result;
    if (bytes.startsWith(Utf8_Bom))
        bytes = bytes.sliced(Utf8_Bom.size());

    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    (void)QString(utf8.decode(bytes));
    if (utf8.hasError()) {
        result.problem = Csv_Import::Problem::Not_Utf8;
        return result;
    }

    result.separator = Csv::Detect_Separator(bytes);
    std::optional<Text_Block> rows = Csv::Parse(bytes, result.separator, &result.reason);
    if (!rows) {
        result.problem = Csv_Import::Problem::Not_Csv;
        return result;
    }
    while (!rows->empty() && Is_Blank_Row(rows->back()))
        rows->pop_back();
    if (!rows->empty() && Is_Header(rows->front())) {
        result.header = true;
        rows->erase(rows->begin());
    }
    if (rows->empty()) {
        result.problem = Csv_Import::Problem::No_Rows;
        return result;
    }
    const int count = int(rows->size());
    result.rows = std::min(count, Translate_Rows);
    result.rows_left_out = count - result.rows;
    result.table = Table_Of(*rows);
    return result;
}

QByteArray Write_Translate_Csv(const Translate_Table& table, const QStringList& headings)
{
    Text_Block rows;
    const int used = table.Used_Rows();
    rows.reserve(used + 1);
    rows.emplace_back(headings.begin(), headings.end());
    for (int r = 1; r <= used; ++r) {
        std::vector<QString>& line = rows.emplace_back(table.row(r).begin(), table.row(r).end());
        // A text OK's check would refuse stays as it is, to be fixed later.
        if (const int code = Data_Type_Code(line[0]))
            line[0] = Data_Type_Items()[code - 1];
    }
    return Utf8_Bom.toByteArray() + Csv::Write(rows, ',', Csv_Line_End);
}

} // namespace Tables
