#pragma once

#include <QString>
#include <QStringList>

// The files of the "LANGUAGE" folder. Their names are matched without regard
// to case, as the platform the language files come from does: "deutsch.LNG"
// is a language file, and the language "Deutsch" finds it.
namespace Lang {

// The file names (with extension) of the regular files in dir_language whose
// name ends in ".lng" in any case, sorted without regard to case. Read-only
// files are listed: a language installed with the program is read-only for
// its users.
QStringList List_Language_Files(const QString& dir_language);

// The path of the file file_name in folder: the exact name when it exists,
// else the first regular file whose name matches it without regard to case;
// empty when there is none.
QString Find_File(const QString& folder, const QString& file_name);

// The language's name: its file name without the last four characters (".lng").
QString Language_Of_File(const QString& file_name);

} // namespace Lang
