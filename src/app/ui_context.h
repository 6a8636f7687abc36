#pragma once

#include "app/shared_state.h"
#include "app/window_registry.h"
#include "platform/message_boxes.h"
#include "platform/url_opener.h"

// What every window is handed when it is created: the shared state and the
// services it talks to the user and the desktop through.
struct Ui_Context {
    Shared_State& state;
    Message_Boxes& messages;
    Url_Opener& urls;
    Window_Registry& windows;
};
