#pragma once

#include <QString>

namespace Tables {

// What a grid cell shows of its text. A cell holds whatever its document
// held, whole, and the document gets it back whole; but laying out a text of
// megabytes takes the grid seconds, and no cell shows more than a few hundred
// characters anyway, so the grid is given the beginning of it.
inline constexpr qsizetype Max_Shown_Length = 1000;

inline QString Display_Text(const QString& text)
{
    return text.size() > Max_Shown_Length ? text.left(Max_Shown_Length) + QChar(0x2026) : text;
}

} // namespace Tables
