// The integer rule: never a crash, and a value it accepts reads back the same
// from its decimal and hexadecimal spellings.
#include "base/text_rules.h"
#include "fuzz_input.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(Fuzz::Bytes(data, size));
    const std::optional<int> value = Read_Int(text);
    if (Str_To_Int_Def(text, -7) != value.value_or(-7))
        std::abort();
    if (value) {
        if (Read_Int(QString::number(*value)) != value)
            std::abort();
        const qint64 v = *value;
        const QString hex
            = (v < 0 ? QStringLiteral("-$") : QStringLiteral("$")) + QString::number(v < 0 ? -v : v, 16);
        if (Read_Int(hex) != value)
            std::abort();
    }
    return 0;
}
