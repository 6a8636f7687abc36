#pragma once

#include <QByteArray>
#include <QString>

class Text_Table;

namespace Lang {

// One line of a language file: «STR0042 = text». A text that starts or ends
// with a blank is fenced with pilcrows («STR0044 = ¶ / ¶»), because the reader
// trims blanks at both ends of a text.
QString Language_File_Line(int index, const QString& text);

// The whole table as a language file: UTF-8 with a byte-order mark, a few
// remark lines on top, then one line per entry in index order.
QByteArray Language_File_Bytes(const Text_Table& table, const QString& heading);

} // namespace Lang
