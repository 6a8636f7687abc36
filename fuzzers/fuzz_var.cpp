// The translate table reader ("var.xml").
#include "fuzz_input.h"
#include "tables/var_document.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Tables::Read_Var(Fuzz::Write_Input("var.xml", data, size));
    return 0;
}
