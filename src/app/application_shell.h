#pragma once

#include "base/shared_state.h"
#include "options/version_check.h"
#include "ui/ui_context.h"
#include "ui/window_registry.h"

#include <memory>

class Message_Boxes;
class Url_Opener;
class TFQuellatoreFirmWare;

// Owns the shared state and every window for the whole run. The main window
// comes first (its creation performs the start-up and loads the language);
// the dialogs follow in a fixed order and live until the program ends.
// Where and when the version check asks; tests point it at a local server.
struct Shell_Setup {
    Version::Check_Setup version_check;
    Version::Timer_Setup timer;
};

class Application_Shell {
public:
    Application_Shell(
        const QString& dir_exe, Message_Boxes& messages, Url_Opener& urls, Shell_Setup setup = {});
    ~Application_Shell();

    Shared_State& state() { return state_; }
    Window_Registry& windows() { return windows_; }
    Ui_Context& context() { return ctx_; }
    TFQuellatoreFirmWare& main_window() { return *main_; }

private:
    Shared_State state_;
    Window_Registry windows_;
    Ui_Context ctx_;
    std::unique_ptr<TFQuellatoreFirmWare> main_;
};
