#pragma once

#include "base/text_table.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace Lang {

// Number of entries of the table; a language file addresses 0 to Table_Size - 1.
// Entries 0 to 599 are the original table that existing language files
// address; the program's own texts follow from 600 up.
inline constexpr int Table_Size = 800;
inline constexpr int Original_Size = 600;
// The longest text a language file gives an entry; the rest of a longer one
// is dropped. The longest English text has about 100 characters, and the
// cost of laying a label or a button out grows with its text: a line of
// megabytes would hold a window up for seconds.
inline constexpr int Max_Text_Length = 1000;

// Empties the table and fills it with the built-in English texts.
void Load_Default_Texts(Text_Table& table);

// Applies the lines of a language file. A file that cannot be read leaves
// the table as it is and returns false.
bool Read_Language_File(Text_Table& table, const QString& path);

// Applies the lines of an already decoded language file.
void Apply_Lines(Text_Table& table, const QString& content);

// The built-in English text of an index (0 to 599).
const char* Default_Text(int index);

// Decodes the bytes of a language file: a UTF-8, UTF-16 LE or UTF-16 BE
// byte-order mark decides; without one, valid UTF-8 is read as UTF-8 and
// anything else as Windows-1252.
QString Decode_Language_File(const QByteArray& bytes);

} // namespace Lang
