#pragma once

#include "base/text_table.h"

#include <QString>

// Everything the windows share for the whole run. One instance, owned by the
// application shell and handed to every window.
struct Shared_State {
    Text_Table Language_Table;

    QString Dir_Exe; // folder of the executable, no trailing separator
    QString Dir_Master; // Dir_Exe + "/MASTER"
    QString Dir_Projects; // Dir_Exe + "/PROJECTS"
    QString Dir_Language; // Dir_Exe + "/LANGUAGE"

    // The active configuration. Project_Dir is empty exactly when none is
    // active; Project_Name may still hold a remembered name then.
    QString Project_Name;
    QString Project_Dir;

    QString File_ParGen;
    QString File_Var;
    QString File_EnableFunctions;

    QString Title_Text;
    QString SW_Code;
    QString SW_Description;

    QString Last_IP_Address;
    QString Language_Name;
    bool Enable_Internet = false;
    bool Enable_Update = false;

    // The text of Language_Table at index.
    const QString& Text(int index) const { return Language_Table[index]; }
};
