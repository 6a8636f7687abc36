#pragma once

#include "base/shared_state.h"
#include "ui/message_boxes.h"
#include "ui/url_opener.h"
#include "ui/window_registry.h"

// What every window is handed when it is created: the shared state and the
// services it talks to the user and the desktop through.
struct Ui_Context {
    Shared_State& state;
    Message_Boxes& messages;
    Url_Opener& urls;
    Window_Registry& windows;
};
