#pragma once

#include <QString>

class Message_Boxes;
class QWidget;
struct Shared_State;

// Runs the updater programs that lie beside the executable and waits for
// their end. While it waits, a modal progress dialog names the program and
// counts the seconds: the windows repaint, and no second update can start.
// The wait is bounded; a program still running at the bound is left running.
class Program_Runner {
public:
    static constexpr int Default_Limit_Ms = 150000;

    enum class Outcome { Not_Started, Finished, Still_Running };

    Program_Runner(const Shared_State& state, Message_Boxes& messages, int limit_ms = Default_Limit_Ms);

    // Starts NomeSW with the parameter string (split into arguments, see
    // Program_Launch::Split_Arguments) in Dir_Exe, the folder where the
    // updaters look for their job file, and waits for it. A program that cannot
    // be started is reported in an error box; afterwards the user is told how
    // the wait ended. tipo (start hidden) has no meaning for the programs run
    // here: they open no window of their own unless they choose to.
    Outcome Start_Program(
        QWidget* parent, const QString& NomeSW, const QString& Parameter, bool tipo = false);

    int limit_ms() const { return limit_ms_; }
    void set_limit_ms(int ms) { limit_ms_ = ms; }

private:
    const Shared_State& state_;
    Message_Boxes& messages_;
    int limit_ms_;
};
