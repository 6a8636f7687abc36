// The ".lng" reader: decoding (byte-order marks, UTF-8, the fallback) and the
// "STRnnnn = text" lines, over a full table.
#include "base/text_table.h"
#include "fuzz_input.h"
#include "lang/language_table.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Text_Table defaults = [] {
        Text_Table table;
        Lang::Load_Default_Texts(table);
        return table;
    }();
    Text_Table table = defaults;
    Lang::Apply_Lines(table, Lang::Decode_Language_File(Fuzz::Bytes(data, size)));
    return 0;
}
