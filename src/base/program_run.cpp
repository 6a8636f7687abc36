#include "base/program_run.h"

#include <QProcess>

Program_Run::Program_Run() = default;

Program_Run::~Program_Run()
{
    if (!process_)
        return;
    if (process_->state() == QProcess::NotRunning) {
        delete process_;
        return;
    }
    // A QProcess kills its program when it is destroyed. This one is left to
    // finish on its own and is released only then (at the program's exit it is
    // simply never destroyed, so the updater keeps running).
    QObject::disconnect(process_, nullptr, this, nullptr);
    QProcess* process = process_;
    QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
}

bool Program_Run::start(const Program_Launch::Plan& plan, const QString& working_folder, QString* reason)
{
    process_ = new QProcess;
    process_->setProgram(plan.program);
    process_->setArguments(plan.arguments);
    process_->setWorkingDirectory(working_folder);
    // The updater's own output goes where the configurator's would go.
    process_->setProcessChannelMode(QProcess::ForwardedChannels);
    process_->setInputChannelMode(QProcess::ForwardedInputChannel);
    connect(process_, &QProcess::finished, this, &Program_Run::ended);
    process_->start();
    if (!process_->waitForStarted(-1)) {
        if (reason)
            *reason = process_->errorString();
        return false;
    }
    return true;
}

bool Program_Run::running() const
{
    return process_ && process_->state() != QProcess::NotRunning;
}

bool Program_Run::exited_normally() const
{
    return process_ && process_->exitStatus() == QProcess::NormalExit;
}

int Program_Run::exit_status() const
{
    return process_ ? process_->exitCode() : -1;
}

QString Program_Run::error_text() const
{
    return process_ ? process_->errorString() : QString();
}
