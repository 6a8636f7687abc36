/*
 * Turns a text table into the bytes of a language file: each entry becomes one «STRnnnn = text»
 * line, fenced with pilcrows when it is empty, starts or ends with a blank, starts with a pilcrow
 * or holds «/#/».
 */
#include "lang/language_file_writer.h"

#include "base/text_rules.h"
#include "base/text_table.h"

namespace Lang {

QString Language_File_Line(int index, const QString& text)
{
    // The index field ends one character before "=", so the blank before "="
    // is required.
    QString line = QStringLiteral("STR%1 = ").arg(index, 4, 10, QLatin1Char('0'));
    const bool fenced = text.isEmpty() || Is_Blank(text.front()) || Is_Blank(text.back())
        || text.startsWith(QChar(0x00B6)) || text.contains(QLatin1String("/#/"));
    if (fenced)
        return line + QChar(0x00B6) + text + QChar(0x00B6);
    return line + text;
}

QByteArray Language_File_Bytes(const Text_Table& table, const QString& heading)
{
    QString content = heading;
    if (!content.isEmpty() && !content.endsWith(QLatin1Char('\n')))
        content += QLatin1Char('\n');
    for (int i = 0; i < table.size(); ++i)
        content += Language_File_Line(i, table[i]) + QStringLiteral("\r\n");
    // The UTF-8 mark makes Decode_Language_File read the file as UTF-8, whatever characters it
    // holds.
    return QByteArray("\xEF\xBB\xBF") + content.toUtf8();
}

} // namespace Lang
