/*
 * Reads integers and trims text by the configurator's rules, and checks configuration names.
 * Read_Int walks the text once: spaces, sign, base prefix, then digits through Digit_Value. It
 * keeps the magnitude in 64 bits so the 32-bit range can be checked before narrowing.
 * Str_To_Int_Def only adds a default on top of it.
 */
#include "base/text_rules.h"

#include <cstdint>
#include <limits>

namespace {

// Gives the value of a digit in base 10 or 16, or -1. Letters are valued before the base is looked
// at, so 'B' in base 10 gives 11, which the final test turns into -1.
int Digit_Value(QChar c, int base)
{
    const char16_t u = c.unicode();
    int v = -1;
    if (u >= '0' && u <= '9')
        v = u - '0';
    else if (u >= 'a' && u <= 'f')
        v = u - 'a' + 10;
    else if (u >= 'A' && u <= 'F')
        v = u - 'A' + 10;
    return v < base ? v : -1;
}

} // namespace

std::optional<int> Read_Int(QStringView text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && text[i] == u' ')
        ++i;
    bool negative = false;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    int base = 10;
    if (i < n && text[i] == u'$') {
        base = 16;
        ++i;
    } else if (i < n && (text[i] == u'x' || text[i] == u'X')) {
        base = 16;
        ++i;
    } else if (i + 1 < n && text[i] == u'0' && (text[i + 1] == u'x' || text[i + 1] == u'X')) {
        base = 16;
        i += 2;
    }
    if (i >= n)
        return std::nullopt;

    // Accumulate the magnitude; anything past 2^31 cannot be a 32-bit value.
    constexpr std::int64_t limit = std::int64_t(std::numeric_limits<int>::max()) + 1;
    std::int64_t magnitude = 0;
    for (; i < n; ++i) {
        const int d = Digit_Value(text[i], base);
        if (d < 0)
            return std::nullopt;
        magnitude = magnitude * base + d;
        // The limit is 2^31, so "-2147483648" passes with a magnitude of exactly 2^31. Stopping
        // here also keeps the 64-bit magnitude from overflowing on long digit strings.
        if (magnitude > limit)
            return std::nullopt;
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    // Only the positive side can exceed int: "2147483648" has magnitude 2^31, which is allowed
    // above but refused here.
    if (value > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(value);
}

int Str_To_Int_Def(QStringView text, int def)
{
    return Read_Int(text).value_or(def);
}

QString Trim_Blanks(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    // A text made only of blanks gives an empty string, because end stops at begin.
    while (begin < end && Is_Blank(text[begin]))
        ++begin;
    while (end > begin && Is_Blank(text[end - 1]))
        --end;
    return text.mid(begin, end - begin).toString();
}

bool Is_Plain_Name(QStringView name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
        && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'));
}
