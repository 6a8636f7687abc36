#include "base/file_system.h"
#include "base/text_rules.h"
#include "base/text_table.h"
#include "lang/language_files.h"
#include "lang/language_table.h"
#include "qstring_print.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

const QString Language_Dir = QStringLiteral(QUELLATOR_LANGUAGE_DIR);
const QString Unset = QStringLiteral("\x01unset");

// The entries the windows read: the original table with its window texts
// (the few unread rows among them are translated all the same) and the
// program's own texts: the updater windows and messages, the configuration
// file messages, and the translate table's buttons, menu and messages.
std::vector<int> Window_Entries()
{
    std::vector<int> entries;
    for (int i = 0; i <= 326; ++i)
        entries.push_back(i);
    for (int i = 500; i <= 517; ++i)
        entries.push_back(i);
    for (int i = 600; i <= 610; ++i)
        entries.push_back(i);
    for (int i = 640; i <= 653; ++i)
        entries.push_back(i);
    entries.push_back(700);
    entries.push_back(780);
    for (int i = 740; i <= 757; ++i)
        entries.push_back(i);
    return entries;
}

// The table after the file, over a table where every entry is marked unset.
Text_Table Read_Over_Unset(const QString& path)
{
    Text_Table table;
    QStringList unset;
    for (int i = 0; i < Lang::Table_Size; ++i)
        unset << Unset;
    table.assign(unset);
    EXPECT_TRUE(Lang::Read_Language_File(table, path)) << path.toStdString();
    return table;
}

class Shipped_Language : public ::testing::TestWithParam<const char*> { };

TEST_P(Shipped_Language, SetsEveryWindowTextAndKeepsTheJoiningBlanks)
{
    const QString path = Fs::join(Language_Dir, QString::fromUtf8(GetParam()) + QStringLiteral(".lng"));
    ASSERT_TRUE(Fs::file_exists(path)) << path.toStdString();
    const Text_Table table = Read_Over_Unset(path);
    for (const int i : Window_Entries()) {
        const QString english = QString::fromUtf8(Lang::Default_Text(i));
        const QString& text = table[i];
        ASSERT_NE(text, Unset) << "entry " << i;
        ASSERT_FALSE(text.isEmpty()) << "entry " << i;
        if (Is_Blank(english.front())) {
            EXPECT_TRUE(Is_Blank(text.front())) << "entry " << i << ": " << text.toStdString();
        }
        if (Is_Blank(english.back())) {
            EXPECT_TRUE(Is_Blank(text.back())) << "entry " << i << ": " << text.toStdString();
        }
        // The program fills values into %1, %2...: a translation keeps each.
        for (int n = 1; n <= 4; ++n) {
            const QString marker = QStringLiteral("%%1").arg(n);
            EXPECT_EQ(english.contains(marker), text.contains(marker))
                << "entry " << i << ": " << text.toStdString();
        }
    }
    // The CSV dialogs' filter: the file dialog splits it at ";;" and reads the
    // patterns in brackets, so a translation keeps both.
    const QString filter = table[744];
    EXPECT_EQ(filter.count(QStringLiteral(";;")), 1) << filter.toStdString();
    EXPECT_TRUE(filter.contains(QStringLiteral("(*.csv)"))) << filter.toStdString();
    EXPECT_TRUE(filter.contains(QStringLiteral("(*)"))) << filter.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Translations, Shipped_Language,
    ::testing::Values("Deutsch", "Italiano",
        "Fran\xC3\xA7"
        "ais",
        "Espa\xC3\xB1ol"));

TEST(Shipped_English, HoldsEveryEntryExactly)
{
    const Text_Table table = Read_Over_Unset(Fs::join(Language_Dir, QStringLiteral("English.lng")));
    for (int i = 0; i < Lang::Table_Size; ++i)
        EXPECT_EQ(table[i], QString::fromUtf8(Lang::Default_Text(i))) << "entry " << i;
}

TEST(Shipped_Flags, EveryLanguageHasItsFlagAndTheDefaultIsThere)
{
    EXPECT_FALSE(Lang::Find_File(Language_Dir, QStringLiteral("DefaultFlag.bmp")).isEmpty());
    for (const QString& file : Lang::List_Language_Files(Language_Dir)) {
        const QString flag = Lang::Language_Of_File(file) + QStringLiteral(".bmp");
        EXPECT_FALSE(Lang::Find_File(Language_Dir, flag).isEmpty()) << flag.toStdString();
    }
}

} // namespace
