#include "lang/language_table.h"

// Placeholder until the language table lands.
namespace Lang {

const QString& Table::operator[](int index) const
{
    static const QString empty;
    return index >= 0 && index < texts_.size() ? texts_[index] : empty;
}

void Table::Load_Default_Texts()
{
    texts_.clear();
    for (int i = 0; i < Table_Size; ++i)
        texts_.append(QString::fromUtf8(Default_Text(i)));
}

bool Table::Read_Language_File(const QString&) { return false; }
void Table::Apply_Lines(const QString&) {}
const char* Default_Text(int) { return " "; }
QString Decode_Language_File(const QByteArray& bytes) { return QString::fromUtf8(bytes); }

} // namespace Lang
