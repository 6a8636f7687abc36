#pragma once

#include "tables/translate_block.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <optional>

namespace Tables {

// Delimited text as spreadsheet programs exchange it (RFC 4180): fields that
// hold the separator, a quote, a line break or blanks at an end are quoted,
// quotes inside doubled. Blanks around unquoted fields belong to the field,
// because a cell keeps its text exactly as typed.
namespace Csv {

// The rows of UTF-8 text. A line break ends a row whatever its form (CR LF,
// LF or CR); an empty line is a row of one empty field; the line break after
// the last row is optional. Empty when the text cannot be read; reason then
// says why.
std::optional<Text_Block> Parse(QByteArrayView utf8, char separator, QString* reason = nullptr);

// Every row ended by line_end.
QByteArray Write(const Text_Block& rows, char separator, QByteArrayView line_end);

// The separator of a CSV file: the one of comma, semicolon and tab that
// occurs most often, outside quotes, on the first line (comma on a tie or
// when there is none).
char Detect_Separator(QByteArrayView bytes);

} // namespace Csv

// A block as spreadsheet programs put it on the clipboard and take it from
// there: tab-separated cells, one line per row.
QString Clipboard_Text(const Text_Block& block);
Text_Block Clipboard_Block(const QString& text);

// What reading a CSV file for the grid gave.
struct Csv_Import {
    enum class Problem { None, Not_Utf8, Not_Csv, No_Rows };
    Problem problem = Problem::None;
    QString reason; // the parser's reason for Not_Csv
    Translate_Table table; // the file's rows from row 1, the rest empty
    int rows = 0; // rows taken into the table
    int rows_left_out = 0; // rows past the table's last row
    bool header = false; // the first line was a header and was skipped
    char separator = ',';
};

// Reads a CSV file of the grid's seven text columns ("Data Type" to
// "Mnemonic"), UTF-8 with or without a byte order mark, separated by commas,
// semicolons or tabs. A first line whose "Data Type" is no data type and whose
// "Slave ID TCP" is text rather than a number is a header, in whatever
// language it was written. Missing cells are empty, cells past the seventh are
// ignored, and empty lines at the end of the file do not count as rows.
Csv_Import Read_Translate_Csv(QByteArrayView bytes);

// The used part of the table as OK stores it, as a CSV file: UTF-8 with a
// byte order mark (spreadsheet programs then read it as UTF-8), commas, CR LF,
// a header line of headings (the seven text columns' headings), data types as
// their item texts.
QByteArray Write_Translate_Csv(const Translate_Table& table, const QStringList& headings);

} // namespace Tables
