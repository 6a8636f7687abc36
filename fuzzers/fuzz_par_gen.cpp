// The general parameters reader ("ParGen.xml").
#include "fuzz_input.h"
#include "settings/par_gen_document.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Read_ParGen_Bytes(Fuzz::Bytes(data, size));
    return 0;
}
