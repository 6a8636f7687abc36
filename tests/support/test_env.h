#pragma once

#include "base/file_system.h"
#include "base/shared_state.h"
#include "base/startup.h"
#include "fake_services.h"
#include "lang/language_table.h"
#include "ui/ui_context.h"

#include <QTemporaryDir>

// A fresh executable folder in a temporary directory, the English texts, and
// fake message boxes: what a window needs to be created in a test.
struct Test_Env {
    QTemporaryDir dir;
    Shared_State state;
    Fake_Message_Boxes messages;
    Fake_Url_Opener urls;
    Window_Registry windows;
    Ui_Context ctx { state, messages, urls, windows };

    Test_Env()
    {
        Set_Folders(state, dir.path());
        Set_Product_Texts(state);
        state.Last_IP_Address = QStringLiteral("192.168.2.205");
        state.Language_Name = QStringLiteral("English");
        Lang::Load_Default_Texts(state.Language_Table);
    }

    // Creates the configuration folder (with "bin") and makes it active.
    QString open_project(const QString& name)
    {
        Fs::make_path(Fs::join(Fs::join(state.Dir_Projects, name), QStringLiteral("bin")));
        Activate_Project(state, name);
        return state.Project_Dir;
    }
};
