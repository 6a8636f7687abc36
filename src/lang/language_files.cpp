#include "lang/language_files.h"

#include "base/file_system.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace Lang {

namespace {

QFileInfoList Regular_Files(const QString& folder)
{
    // Hidden files count too: the platform the files come from lists them.
    return QDir(folder).entryInfoList(QDir::Files | QDir::Hidden, QDir::NoSort);
}

} // namespace

QStringList List_Language_Files(const QString& dir_language)
{
    QStringList names;
    for (const QFileInfo& info : Regular_Files(dir_language)) {
        const QString name = info.fileName();
        if (name.endsWith(QLatin1String(".lng"), Qt::CaseInsensitive))
            names.append(name);
    }
    // Names equal but for case (only possible here, not where the files come
    // from) keep a fixed order among themselves.
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int c = a.compare(b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
    return names;
}

QString Find_File(const QString& folder, const QString& file_name)
{
    const QString exact = Fs::join(folder, file_name);
    if (Fs::file_exists(exact))
        return exact;
    for (const QFileInfo& info : Regular_Files(folder))
        if (info.fileName().compare(file_name, Qt::CaseInsensitive) == 0)
            return info.filePath();
    return {};
}

QString Language_Of_File(const QString& file_name)
{
    return file_name.chopped(std::min<qsizetype>(4, file_name.size()));
}

} // namespace Lang
