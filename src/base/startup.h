#pragma once

struct Shared_State;
class QString;

// Sets Dir_Exe and the folders beside it, creating "MASTER", "PROJECTS" and
// "LANGUAGE" when they are missing (one level each; a failure shows later,
// where the folder is used).
void Set_Folders(Shared_State& state, const QString& dir_exe);

// Sets the texts that do not come from the language table: Title_Text,
// SW_Code, SW_Description.
void Set_Product_Texts(Shared_State& state);

// Makes the remembered configuration active when its folder still exists;
// otherwise no configuration is active and Project_Name keeps the name.
void Resolve_Project_Dir(Shared_State& state);

// Builds File_ParGen, File_Var and File_EnableFunctions from Project_Dir.
void Set_Files(Shared_State& state);

// Makes the configuration of this name active (Project_Name, Project_Dir and
// the file paths); an empty name leaves none active.
void Activate_Project(Shared_State& state, const QString& name);
