// The enabled functions reader ("EnableFunctions.xml").
#include "fuzz_input.h"
#include "tables/enable_functions_document.h"

// The reader takes a path, so each input is first written to the scratch file.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Tables::Read_Enable_Functions(Fuzz::Write_Input("EnableFunctions.xml", data, size));
    return 0;
}
