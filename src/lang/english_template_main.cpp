// quellator-lang-template FILE: writes the built-in English texts as a
// language file, every entry of the table, for translators to start from.

#include "base/file_system.h"
#include "base/text_table.h"
#include "lang/language_file_writer.h"
#include "lang/language_table.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fputs("Usage: quellator-lang-template FILE\n", stderr);
        return 2;
    }
    Text_Table table;
    Lang::Load_Default_Texts(table);
    const QString heading = QStringLiteral(
        "English - the built-in texts of every entry, a template for translators.\r\n"
        "Each entry is one line «STRnnnn = text»; a text that starts or ends with a blank\r\n"
        "is fenced with pilcrows («STR0044 = ¶ / ¶»); «/#/» starts a remark.\r\n");
    QString reason;
    if (!Fs::write_file_atomic(
            QString::fromLocal8Bit(argv[1]), Lang::Language_File_Bytes(table, heading), &reason)) {
        std::fprintf(stderr, "quellator-lang-template: %s\n", reason.toLocal8Bit().constData());
        return 1;
    }
    return 0;
}
