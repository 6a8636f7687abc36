/*
 * Bounds-checked reading and writing of language table entries; an out-of-range index never
 * touches texts_.
 */
#include "base/text_table.h"

const QString& Text_Table::operator[](int index) const
{
    static const QString empty;
    return index >= 0 && index < texts_.size() ? texts_[index] : empty;
}

void Text_Table::set(int index, const QString& text)
{
    if (index >= 0 && index < texts_.size())
        texts_[index] = text;
}
