#include "lang/load_language.h"

#include "lang/language_files.h"
#include "lang/language_table.h"

namespace {

// Empty when the language has no file.
QString Language_File(const QString& dir_language, const QString& language)
{
    return Lang::Find_File(dir_language, language + QStringLiteral(".lng"));
}

} // namespace

void Load_Language(Text_Table& table, const QString& dir_language, QString& language_name)
{
    // Every load starts from English, so whatever the chosen file leaves out
    // is English and nothing of a previously loaded language survives.
    Lang::Load_Default_Texts(table);

    const QString chosen = Language_File(dir_language, language_name);
    if (!chosen.isEmpty()) {
        // A file that exists but cannot be read leaves the English texts;
        // the table is whole either way.
        Lang::Read_Language_File(table, chosen);
        return;
    }

    language_name = QStringLiteral("English");
    const QString english = Language_File(dir_language, language_name);
    if (!english.isEmpty())
        Lang::Read_Language_File(table, english);
}
