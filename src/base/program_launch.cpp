/*
 * Turns a program path and a parameter string into a Plan for starting the program without a
 * shell. Prepare splits the parameters with Split_Arguments, then checks the path in a fixed
 * order: it must exist, be a file and open for reading; a leading "MZ" then picks wine, and only
 * otherwise is the executable bit tested. Find_Wine supplies the wine path that Prepare expects.
 */
#include "base/program_launch.h"

#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace Program_Launch {

QStringList Split_Arguments(const QString& parameter)
{
    QStringList arguments;
    QString current;
    bool in_token = false;
    bool in_quotes = false;
    for (const QChar c : parameter) {
        // A quote toggles quoting and marks a token as started, which is how "" yields an empty
        // argument; a blank inside quotes is kept, so a "b c" gives a and b c.
        if (c == u'"') {
            in_quotes = !in_quotes;
            in_token = true;
        } else if (c == u' ' && !in_quotes) {
            if (in_token)
                arguments.append(current);
            current.clear();
            in_token = false;
        } else {
            current.append(c);
            in_token = true;
        }
    }
    if (in_token)
        arguments.append(current);
    return arguments;
}

QString Find_Wine()
{
    return QStandardPaths::findExecutable(QStringLiteral("wine"));
}

Plan Prepare(const QString& NomeSW, const QString& parameter, const QString& wine)
{
    Plan plan;
    // Arguments are split before any check, so even a failed plan carries them.
    plan.arguments = Split_Arguments(parameter);
    const QFileInfo info(NomeSW);
    if (!info.exists()) {
        plan.kind = Kind::Missing;
        plan.reason = QStringLiteral("No such file or directory");
        return plan;
    }
    if (!info.isFile()) {
        plan.kind = Kind::Not_Runnable;
        plan.reason = QStringLiteral("Is a directory");
        return plan;
    }
    QFile file(NomeSW);
    if (!file.open(QIODevice::ReadOnly)) {
        plan.kind = Kind::Not_Runnable;
        plan.reason = file.errorString();
        return plan;
    }
    // The updaters delivered for the Windows platform start with the DOS
    // header; they run here only through Wine, whatever their permissions say.
    if (file.read(2) == "MZ") {
        if (wine.isEmpty()) {
            plan.kind = Kind::Needs_Wine;
            return plan;
        }
        plan.kind = Kind::Windows;
        plan.program = wine;
        // Wine gets the absolute program path as its first argument, ahead of the split
        // parameters.
        plan.arguments.prepend(info.absoluteFilePath());
        return plan;
    }
    if (!info.isExecutable()) {
        plan.kind = Kind::Not_Runnable;
        plan.reason = QStringLiteral("Permission denied");
        return plan;
    }
    plan.kind = Kind::Native;
    plan.program = info.absoluteFilePath();
    return plan;
}

} // namespace Program_Launch
