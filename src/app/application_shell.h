#pragma once

#include "base/shared_state.h"
#include "options/version_check.h"
#include "ui/program_runner.h"
#include "ui/ui_context.h"
#include "ui/window_registry.h"

#include <QString>

#include <memory>

class Message_Boxes;
class Pinger;
class Url_Opener;
class TFQuellatoreFirmWare;

// What the update windows talk to besides the user: a test hands them a fake
// pinger, a folder of pseudo-terminals and a short wait for the updaters.
struct Update_Platform {
    Pinger* pinger = nullptr; // nullptr: the real ICMP pinger
    QString serial_device_folder = QStringLiteral("/dev");
    int updater_limit_ms = Program_Runner::Default_Limit_Ms;
};

// What the shell hands the windows besides the state: where and when the
// version check asks, and what the update windows talk to. Tests point them
// at a local server, fakes and short limits.
struct Shell_Setup {
    Version::Check_Setup version_check;
    Version::Timer_Setup timer;
    Update_Platform update;
};

// Owns the shared state and every window for the whole run. The main window
// comes first (its creation performs the start-up and loads the language);
// the dialogs follow in a fixed order and live until the program ends.

class Application_Shell {
public:
    // When the dialogs are created: with the main window, or right after the
    // main window's first paint (the program's own start, so the user sees
    // the window sooner). Either way they exist before anything uses them.
    enum class Dialog_Creation { At_Once, After_First_Paint };

    Application_Shell(const QString& dir_exe, Message_Boxes& messages, Url_Opener& urls,
        Shell_Setup setup = {}, Dialog_Creation creation = Dialog_Creation::At_Once);
    ~Application_Shell();

    Shared_State& state() { return state_; }
    Window_Registry& windows() { return windows_; }
    Ui_Context& context() { return ctx_; }
    TFQuellatoreFirmWare& main_window() { return *main_; }
    Program_Runner& runner() { return runner_; }

private:
    void Create_Dialogs(const Shell_Setup& setup);

    Shared_State state_;
    Window_Registry windows_;
    Ui_Context ctx_;
    std::unique_ptr<Pinger> own_pinger_;
    Pinger* pinger_ = nullptr;
    Program_Runner runner_;
    std::unique_ptr<TFQuellatoreFirmWare> main_;
};
