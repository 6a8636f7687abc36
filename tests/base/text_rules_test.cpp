#include "base/text_rules.h"

#include <QString>

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string_view>

// GoogleTest shows the text of a failed comparison rather than the object's bytes.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << "\"" << text.toStdString() << "\"";
}

namespace {

using namespace std::literals;

struct Int_Case {
    const char16_t* text;
    std::optional<int> value; // nullopt: not an integer
};

void PrintTo(const Int_Case& c, std::ostream* os)
{
    *os << "«" << QString::fromUtf16(c.text).toStdString() << "»";
}

const Int_Case Int_Cases[] = {
    // Decimal, with the blanks and signs the rule allows.
    { u"12", 12 },
    { u" 12", 12 },
    { u"   12", 12 },
    { u"12 ", std::nullopt },
    { u"\t12", std::nullopt },
    { u"1 2", std::nullopt },
    { u"+5", 5 },
    { u"-5", -5 },
    { u" -5", -5 },
    { u"- 5", std::nullopt },
    { u"+-5", std::nullopt },
    { u"0010", 10 },
    { u"0", 0 },
    { u"-0", 0 },
    { u"1.5", std::nullopt },
    { u"12a", std::nullopt },
    { u"", std::nullopt },
    { u"  ", std::nullopt },
    { u"-", std::nullopt },
    { u"+", std::nullopt },
    // Hexadecimal, every prefix and both letter cases.
    { u"$1F", 31 },
    { u"x1F", 31 },
    { u"X1f", 31 },
    { u"0x10", 16 },
    { u"0X10", 16 },
    { u"$ff", 255 },
    { u"-$10", -16 },
    { u"+x10", 16 },
    { u" $10", 16 },
    { u"$", std::nullopt },
    { u"0x", std::nullopt },
    { u"x", std::nullopt },
    { u"$G", std::nullopt },
    { u"1F", std::nullopt },
    { u"$$1", std::nullopt },
    { u"0x0x1", std::nullopt },
    { u"$-1", std::nullopt },
    { u"$1F ", std::nullopt },
    // The signed 32-bit range, in both bases.
    { u"2147483647", 2147483647 },
    { u"2147483648", std::nullopt },
    { u"-2147483648", -2147483647 - 1 },
    { u"-2147483649", std::nullopt },
    { u"4294967308", std::nullopt },
    { u"99999999999999999999", std::nullopt },
    { u"$7FFFFFFF", 2147483647 },
    { u"$80000000", std::nullopt },
    { u"-$80000000", -2147483647 - 1 },
    { u"$FFFFFFFF", std::nullopt },
    { u"$100000010", std::nullopt },
    { u"00000000000000000000012", 12 },
    // Digits of other scripts are not digits here.
    { u"\u0661\u0662", std::nullopt },
    { u"\uFF11\uFF12", std::nullopt },
};

class Integer_Rule : public testing::TestWithParam<Int_Case> { };

TEST_P(Integer_Rule, Reads_The_Text)
{
    const Int_Case& c = GetParam();
    const QString text = QString::fromUtf16(c.text);
    EXPECT_EQ(Read_Int(text), c.value);
    EXPECT_EQ(Str_To_Int_Def(text, -7), c.value.value_or(-7));
}

INSTANTIATE_TEST_SUITE_P(Cases, Integer_Rule, testing::ValuesIn(Int_Cases));

// Views, so that a case may hold code 0.
struct Trim_Case {
    std::u16string_view text;
    std::u16string_view trimmed;
};

void PrintTo(const Trim_Case& c, std::ostream* os)
{
    *os << "«" << QStringView(c.text).toString().toStdString() << "»";
}

const Trim_Case Trim_Cases[] = {
    { u"abc", u"abc" },
    { u"  abc  ", u"abc" },
    { u"\t\r\n abc \x1F\x01", u"abc" },
    { u"a  b", u"a  b" },
    { u"", u"" },
    { u" \t ", u"" },
    // Code 0 is a blank too; QString::trimmed would keep it.
    { u"\0abc\0"sv, u"abc" },
    // Only codes 0 to 32: a no-break space or "¶" is text.
    { u"\u00A0abc\u00A0", u"\u00A0abc\u00A0" },
    { u"\u00B6 abc \u00B6", u"\u00B6 abc \u00B6" },
    { u"!abc~", u"!abc~" },
};

class Trimming : public testing::TestWithParam<Trim_Case> { };

TEST_P(Trimming, Removes_Blanks_At_Both_Ends)
{
    const Trim_Case& c = GetParam();
    EXPECT_EQ(Trim_Blanks(QStringView(c.text)), QStringView(c.trimmed).toString());
}

INSTANTIATE_TEST_SUITE_P(Cases, Trimming, testing::ValuesIn(Trim_Cases));

} // namespace
