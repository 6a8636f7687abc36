#pragma once

#include <QString>

#include <ostream>

// Lets GoogleTest show the texts of a failed comparison instead of the bytes
// of the QString object.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << "\"" << text.toStdString() << "\"";
}
