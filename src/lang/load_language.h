#pragma once

class QString;
class Text_Table;

// Fills the table with the English texts, then applies the file of
// language_name from dir_language. When that file is missing the language
// becomes "English" (language_name is changed, so the settings file remembers
// what is really shown) and "English.lng", when present, adjusts the built-in
// texts.
void Load_Language(Text_Table& table, const QString& dir_language, QString& language_name);
