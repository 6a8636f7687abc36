/*
 * Keeps every element as its written text, filled from the element table's defaults, and reads
 * that text through views that depend on the kind: flag, number and drop-down position. The flag
 * and position setters store normalised text, while set_text stores anything as given.
 */
#include "settings/general_parameters.h"

#include "base/text_rules.h"

using namespace Par_Gen;

General_Parameters::General_Parameters()
{
    for (int e = 0; e < Element_Count; ++e)
        texts_[e] = QString::fromLatin1(Elements[e].default_text);
}

QString General_Parameters::text(Element e) const
{
    if (e == Enable_Delay_From_Last_Byte)
        return number(Delay_From_Last_Byte) >= 1 ? QStringLiteral("1") : QStringLiteral("0");
    return texts_[e];
}

void General_Parameters::set_text(Element e, const QString& text)
{
    texts_[e] = text;
}

bool General_Parameters::flag(Element e) const
{
    return Read_Int(text(e)) == 1;
}

void General_Parameters::set_flag(Element e, bool on)
{
    texts_[e] = on ? QStringLiteral("1") : QStringLiteral("0");
}

int General_Parameters::position(Element e) const
{
    const Element_Row& row = Elements[e];
    const int stored = number(e);
    // Example: PARITY holding "3" is position 1, and a code not in the table, such as "5", falls
    // back to position 0.
    if (row.kind == Kind::Code) {
        for (int p = 0; p < int(row.codes.size()); ++p)
            if (row.codes[p] == stored)
                return p;
        return 0;
    }
    // BAUD holding "11" lies outside its 11 entries and reads -1, while Device_Select holding "5"
    // reads 0 because its row asks for the first entry.
    if (stored >= 0 && stored < row.list_size)
        return stored;
    return row.outside == Outside::First_Entry ? 0 : -1;
}

void General_Parameters::set_position(Element e, int position)
{
    const Element_Row& row = Elements[e];
    if (row.kind == Kind::Code) {
        const bool listed = position >= 0 && position < int(row.codes.size());
        texts_[e] = QString::number(row.codes[listed ? position : 0]);
        return;
    }
    const bool listed = position >= 0 && position < row.list_size;
    texts_[e] = QString::number(listed ? position : -1);
}

int General_Parameters::number(Element e) const
{
    return Str_To_Int_Def(texts_[e], -1);
}

bool General_Parameters::operator==(const General_Parameters& other) const
{
    // Compares through text, so the derived Enable_Delay_From_Last_Byte is equal whenever the idle
    // times are, whatever text was stored for it.
    for (int e = 0; e < Element_Count; ++e)
        if (text(Element(e)) != other.text(Element(e)))
            return false;
    return true;
}
