// The settings file reader, as at start-up: "Quellator.xml" beside the
// executable, then the active configuration resolved inside "PROJECTS".
#include "app/settings_file.h"
#include "base/shared_state.h"
#include "base/startup.h"
#include "base/text_rules.h"
#include "fuzz_input.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Fuzz::Write_Input("Quellator.xml", data, size);
    Shared_State state;
    state.Dir_Exe = Fuzz::Scratch_Folder();
    state.Dir_Projects = state.Dir_Exe + QStringLiteral("/PROJECTS");
    Read_Settings(state);
    Resolve_Project_Dir(state);
    // Whatever the file says, the active configuration stays inside PROJECTS.
    if (!state.Project_Dir.isEmpty() && !Is_Plain_Name(state.Project_Name))
        std::abort();
    return 0;
}
