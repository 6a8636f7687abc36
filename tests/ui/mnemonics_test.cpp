/*
 * Checks With_Mnemonics, which takes texts and letters already taken and puts an ampersand before
 * a free letter in each text. A word's first letter is tried first, then any letter, and letters
 * are matched without regard to case. No letter is marked when all are taken, and a literal
 * ampersand is doubled.
 */
#include "ui/mnemonics.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char* what;
    QStringList texts;
    QString taken;
    QStringList shown;
};

class MnemonicsTest : public testing::TestWithParam<Case> { };

TEST_P(MnemonicsTest, GivesEachTextAFreeLetter)
{
    EXPECT_EQ(With_Mnemonics(GetParam().texts, GetParam().taken), GetParam().shown);
}

const Case cases[] = {
    { "first letters when free", { "New", "Open" }, {}, { "&New", "&Open" } },
    { "a later word's first letter before any letter", { "Open", "Open Table" }, {},
        { "&Open", "Open &Table" } },
    { "any free letter when no word start is free", { "Set", "Send" }, {}, { "&Set", "S&end" } },
    { "case does not make a letter free", { "Abc", "aB" }, {}, { "&Abc", "a&B" } },
    { "none when every letter is taken", { "ab", "b", "ba" }, {}, { "&ab", "&b", "ba" } },
    { "letters taken elsewhere are avoided", { "Open" }, "o", { "O&pen" } },
    { "an ampersand stays visible", { "Save & Send", "S" }, {}, { "&Save && Send", "S" } },
    { "empty text", { "" }, {}, { "" } },
};

// Cases are named by index because GoogleTest allows only letters, digits and underscores in
// parameter names.
INSTANTIATE_TEST_SUITE_P(Cases, MnemonicsTest, testing::ValuesIn(cases),
    [](const testing::TestParamInfo<Case>& info) { return "case" + std::to_string(info.index); });

} // namespace
