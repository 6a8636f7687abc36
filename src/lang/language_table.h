#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace Lang {

// Number of entries of the table; a language file addresses 0 to Table_Size - 1.
inline constexpr int Table_Size = 600;

// The indexed table of every text the user reads. Filled with the built-in
// English texts, then replaced entry by entry from a ".lng" file.
class Table {
public:
    // The text at index (0 to 599). An index outside the table gives an empty
    // text: no window asks for one, and none may crash for it.
    const QString& operator[](int index) const;
    const QString& text(int index) const { return (*this)[index]; }

    int size() const { return int(texts_.size()); }
    void clear() { texts_.clear(); }

    // Empties the table and appends the 600 built-in English texts.
    void Load_Default_Texts();

    // Applies the lines of a language file. A file that cannot be read leaves
    // the table as it is and returns false.
    bool Read_Language_File(const QString& path);

    // Applies the lines of an already decoded language file.
    void Apply_Lines(const QString& content);

private:
    void Apply_Line(QStringView line);

    QStringList texts_;
};

// The built-in English text of an index (0 to 599).
const char* Default_Text(int index);

// Decodes the bytes of a language file: a UTF-8, UTF-16 LE or UTF-16 BE
// byte-order mark decides; without one, valid UTF-8 is read as UTF-8 and
// anything else as Windows-1252.
QString Decode_Language_File(const QByteArray& bytes);

} // namespace Lang
