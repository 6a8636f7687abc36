#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// The one integer-reading rule of the configurator. Leading spaces are skipped,
// an optional "+" or "-" may follow, then decimal digits, or hexadecimal digits
// introduced by "$", "x", "X", "0x" or "0X". The text must end right after the
// digits: a trailing blank makes it invalid, and so does an empty text. A number
// outside the signed 32-bit range (-2147483648 to 2147483647, whatever the base)
// is invalid too, so it can never wrap into a value that looks in range.
std::optional<int> Read_Int(QStringView text);

// Read_Int with the caller's default for text that is not an integer.
int Str_To_Int_Def(QStringView text, int def);

// True when the character counts as a blank for trimming: a space or a control
// character (codes 0 to 32).
constexpr bool Is_Blank(QChar c)
{
    return c.unicode() <= 32;
}

// Removes blanks (codes 0 to 32) at both ends.
QString Trim_Blanks(QStringView text);

// True for a configuration name that names one folder inside "PROJECTS": not
// empty, not "." or "..", and without "/" or "\" (a separator on one platform
// or the other). Anything else would lead outside "PROJECTS".
bool Is_Plain_Name(QStringView name);
