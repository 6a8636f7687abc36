/*
 * Prepares a launch plan for the named program, reports any plan that cannot run, then starts the
 * program and blocks in a modal progress dialog. Two things accept the dialog: the run's ended
 * signal and the single-shot bound timer; the one-second tick only refreshes the seconds label.
 * Afterwards the run's state picks the closing message: still running, an abnormal end, or the
 * exit status, shown as information for zero and as a warning otherwise. Every text is looked up
 * by number in the shared state.
 */
#include "ui/program_runner.h"

#include "base/program_launch.h"
#include "base/program_run.h"
#include "base/shared_state.h"
#include "ui/message_boxes.h"
#include "ui/window_header.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Numbers of the language texts in the shared state's text table.
constexpr int Txt_Title = 600;
constexpr int Txt_Waiting = 601;
constexpr int Txt_Seconds = 602;
constexpr int Txt_Exit_Status = 603;
constexpr int Txt_Abnormal_End = 604;
constexpr int Txt_Still_Running = 605;
constexpr int Txt_Cannot_Start = 606;
constexpr int Txt_Needs_Wine = 607;
constexpr int Txt_Not_Runnable = 608;

// The modal dialog shown while an updater runs. It cannot be closed by the
// user: it ends when the program ends or the wait reaches its bound.
class Progress_Dialog : public QDialog {
public:
    explicit Progress_Dialog(QWidget* parent)
        : QDialog(parent)
    {
        setObjectName(QStringLiteral("Program_Progress"));
        // The close and help buttons are taken off the title bar, so the window offers no way to
        // close it.
        setWindowFlags((windowFlags() | Qt::CustomizeWindowHint) & ~Qt::WindowCloseButtonHint
            & ~Qt::WindowContextHelpButtonHint);
        setModal(true);
    }

    // Escape and closing the window both go through reject(); ignoring it leaves only accept() to
    // end the dialog.
    void reject() override { }
};

} // namespace

Program_Runner::Program_Runner(const Shared_State& state, Message_Boxes& messages, int limit_ms)
    : state_(state)
    , messages_(messages)
    , limit_ms_(limit_ms)
{
}

Program_Runner::Outcome Program_Runner::Start_Program(
    QWidget* parent, const QString& NomeSW, const QString& Parameter, bool)
{
    using Program_Launch::Kind;
    // Only a Native or Windows plan goes on to a start; every other kind gets its own error box.
    const Program_Launch::Plan plan = Program_Launch::Prepare(NomeSW, Parameter, Program_Launch::Find_Wine());
    switch (plan.kind) {
    case Kind::Missing:
        messages_.error(parent, state_.Text(Txt_Cannot_Start).arg(NomeSW, plan.reason));
        return Outcome::Not_Started;
    case Kind::Needs_Wine:
        messages_.error(parent, state_.Text(Txt_Needs_Wine).arg(NomeSW));
        return Outcome::Not_Started;
    case Kind::Not_Runnable:
        messages_.error(parent, state_.Text(Txt_Not_Runnable).arg(NomeSW, plan.reason));
        return Outcome::Not_Started;
    case Kind::Native:
    case Kind::Windows:
        break;
    }

    Program_Run run;
    QString reason;
    // A start that fails after a good plan gives its reason to the same error text as a missing
    // program.
    if (!run.start(plan, state_.Dir_Exe, &reason)) {
        messages_.error(parent, state_.Text(Txt_Cannot_Start).arg(NomeSW, reason));
        return Outcome::Not_Started;
    }
    // Started only after a successful start, so the seconds count the program's own run.
    QElapsedTimer clock;
    clock.start();

    Progress_Dialog dialog(parent);
    dialog.setWindowTitle(state_.Text(Txt_Title));
    QLabel* waiting = Make_Plain_Label(&dialog, QStringLiteral("L_Waiting"));
    waiting->setText(state_.Text(Txt_Waiting));
    QLabel* program = Make_Plain_Label(&dialog, QStringLiteral("L_Program"));
    program->setText(NomeSW);
    QLabel* seconds = Make_Plain_Label(&dialog, QStringLiteral("L_Seconds"));
    auto* bar = new QProgressBar(&dialog);
    bar->setObjectName(QStringLiteral("PB_Program"));
    // A range of 0 to 0 shows a busy bar with no percentage.
    bar->setRange(0, 0);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(waiting);
    layout->addWidget(program);
    layout->addWidget(seconds);
    layout->addWidget(bar);
    dialog.setMinimumWidth(420);

    // Whole seconds by truncation: 2999 ms shows 2.
    const auto show_seconds = [&] { seconds->setText(state_.Text(Txt_Seconds).arg(clock.elapsed() / 1000)); };
    show_seconds();
    QTimer tick;
    tick.setInterval(1000);
    QObject::connect(&tick, &QTimer::timeout, &dialog, show_seconds);
    tick.start();
    QTimer bound;
    bound.setSingleShot(true);
    // Precise, so the wait ends close to limit_ms_ rather than within a coarse timer's slack.
    bound.setTimerType(Qt::PreciseTimer);
    QObject::connect(&bound, &QTimer::timeout, &dialog, &QDialog::accept);
    bound.start(limit_ms_);
    QObject::connect(&run, &Program_Run::ended, &dialog, &QDialog::accept);

    // The program may have ended already, before anything could notice it.
    if (run.running())
        dialog.exec();
    // Stopped so neither fires while the message boxes below run their own event loops.
    tick.stop();
    bound.stop();

    if (run.running()) {
        // Rounds the bound up to whole seconds: the default 150000 ms gives 150, and 1500 ms gives
        // 2.
        const int limit_s = (limit_ms_ + 999) / 1000;
        messages_.warning(parent, state_.Text(Txt_Still_Running).arg(limit_s));
        return Outcome::Still_Running;
    }
    // A program that crashed or was killed has no meaningful exit status, so only its error text
    // is shown.
    if (!run.exited_normally())
        messages_.warning(parent, state_.Text(Txt_Abnormal_End).arg(run.error_text()));
    else if (run.exit_status() == 0)
        messages_.information(parent, state_.Text(Txt_Exit_Status).arg(0));
    else
        messages_.warning(parent, state_.Text(Txt_Exit_Status).arg(run.exit_status()));
    return Outcome::Finished;
}
