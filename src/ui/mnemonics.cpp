/*
 * Texts are handled in order, so earlier texts get first pick of letters; each chosen letter goes
 * into used, lower-cased, so later texts skip it in either case.
 */
#include "ui/mnemonics.h"

QStringList With_Mnemonics(const QStringList& texts, const QString& taken)
{
    QString used = taken.toLower();
    QStringList shown;
    shown.reserve(texts.size());
    for (const QString& text : texts) {
        QString escaped = text;
        // Doubling ampersands first keeps them literal; every index below is in the escaped text.
        escaped.replace(QLatin1Char('&'), QStringLiteral("&&"));
        // The first letter of a word is the easiest to guess, then any letter.
        qsizetype at = -1;
        // Pass 0 takes only word starts, pass 1 any letter or digit. With "o" taken, "Open file"
        // becomes "Open &file".
        for (int pass = 0; pass < 2 && at < 0; ++pass) {
            for (qsizetype i = 0; i < escaped.size(); ++i) {
                const QChar c = escaped[i];
                if (!c.isLetterOrNumber() || used.contains(c.toLower()))
                    continue;
                const bool word_start = i == 0 || !escaped[i - 1].isLetterOrNumber();
                if (pass == 0 && !word_start)
                    continue;
                at = i;
                break;
            }
        }
        if (at >= 0) {
            used += escaped[at].toLower();
            escaped.insert(at, QLatin1Char('&'));
        }
        shown << escaped;
    }
    return shown;
}
