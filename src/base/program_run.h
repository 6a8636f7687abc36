#pragma once

#include "base/program_launch.h"

#include <QObject>
#include <QString>

class QProcess;

// One run of an external program, started directly (no shell) in a chosen
// working folder. ended() is emitted as soon as the program has ended. A run
// that is given up (destroyed while the program still runs) leaves the
// program running: an updater that is still writing a device must never be
// killed because the configurator stopped waiting for it.
class Program_Run : public QObject {
    Q_OBJECT
public:
    Program_Run();
    ~Program_Run() override;

    // Starts the plan's program. False, with the system's reason, when it
    // cannot be started.
    bool start(const Program_Launch::Plan& plan, const QString& working_folder, QString* reason);

    bool running() const;
    // After ended(): true when the program exited by itself (not by a signal).
    bool exited_normally() const;
    int exit_status() const;
    QString error_text() const;

signals:
    void ended();

private:
    QProcess* process_ = nullptr;
};
