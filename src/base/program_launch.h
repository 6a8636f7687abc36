#pragma once

#include <QString>
#include <QStringList>

// How an external program is started: never through a shell, always as a
// program file with a list of arguments.
namespace Program_Launch {

// Splits a parameter string the way the updaters expect it: arguments are
// separated by blanks outside double quotes; the quotes are removed and only
// group; a backslash is an ordinary character (so "\\.\COM3" arrives as typed).
// "" gives an empty argument; an empty or all-blank string gives none.
QStringList Split_Arguments(const QString& parameter);

enum class Kind {
    Native, // an executable file: run as it is
    Windows, // a Windows program ("MZ") and Wine is at hand: run through wine
    Needs_Wine, // a Windows program, but no wine on the PATH
    Missing, // no such file
    Not_Runnable, // a file that is neither
};

struct Plan {
    Kind kind = Kind::Missing;
    QString program; // what QProcess starts
    QStringList arguments;
    QString reason; // the system's reason when the file cannot be used
};

// Decides how NomeSW is run with the parameter string. wine is the path of
// the Wine loader, empty when it is not installed (see Find_Wine).
Plan Prepare(const QString& NomeSW, const QString& parameter, const QString& wine);

// The wine program on the PATH, empty when there is none.
QString Find_Wine();

} // namespace Program_Launch
