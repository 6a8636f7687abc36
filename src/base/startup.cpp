/*
 * Fills the folder, product-text and active-configuration fields of Shared_State. Set_Folders must
 * run before Resolve_Project_Dir or Activate_Project, because both join names onto Dir_Projects.
 * Resolve_Project_Dir leaves the document paths to a later Set_Files call, while Activate_Project
 * builds them itself.
 */
#include "base/startup.h"

#include "base/file_system.h"
#include "base/product.h"
#include "base/shared_state.h"
#include "base/text_rules.h"

void Set_Folders(Shared_State& state, const QString& dir_exe)
{
    state.Dir_Exe = dir_exe;
    state.Dir_Master = Fs::join(dir_exe, QStringLiteral("MASTER"));
    if (!Fs::dir_exists(state.Dir_Master))
        Fs::make_dir(state.Dir_Master);
    state.Dir_Projects = Fs::join(dir_exe, QStringLiteral("PROJECTS"));
    if (!Fs::dir_exists(state.Dir_Projects))
        Fs::make_dir(state.Dir_Projects);
    state.Dir_Language = Fs::join(dir_exe, QStringLiteral("LANGUAGE"));
    if (!Fs::dir_exists(state.Dir_Language))
        Fs::make_dir(state.Dir_Language);
}

void Set_Product_Texts(Shared_State& state)
{
    state.Title_Text = Product::Title_Text();
    state.SW_Code = QString::fromLatin1(Product::SW_Code);
    state.SW_Description = QString::fromLatin1(Product::SW_Description);
}

void Resolve_Project_Dir(Shared_State& state)
{
    const QString dir = Fs::join(state.Dir_Projects, state.Project_Name);
    // Is_Plain_Name keeps a remembered name such as ".." or "a/b" from making a folder outside
    // PROJECTS active. Project_Name is left as it was either way.
    if (Is_Plain_Name(state.Project_Name) && Fs::dir_exists(dir))
        state.Project_Dir = dir;
    else
        state.Project_Dir.clear();
}

void Set_Files(Shared_State& state)
{
    state.File_ParGen = Fs::join(state.Project_Dir, QStringLiteral("ParGen.xml"));
    state.File_Var = Fs::join(state.Project_Dir, QStringLiteral("var.xml"));
    state.File_EnableFunctions = Fs::join(state.Project_Dir, QStringLiteral("EnableFunctions.xml"));
}

void Activate_Project(Shared_State& state, const QString& name)
{
    state.Project_Name = name;
    // An empty name clears Project_Dir rather than pointing it at PROJECTS itself. The name is not
    // checked here; TFNew_Project tests it with Is_Plain_Name before calling.
    state.Project_Dir = name.isEmpty() ? QString() : Fs::join(state.Dir_Projects, name);
    Set_Files(state);
}
