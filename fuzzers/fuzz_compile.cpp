// The whole image compile over three documents. The input is the three
// documents one after the other, each ended by the separator below (a missing
// part is a missing document).
#include "fuzz_input.h"
#include "image/device_images.h"

#include <QFile>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const char* const Names[] = { "ParGen.xml", "var.xml", "EnableFunctions.xml" };
    const QByteArray input = Fuzz::Bytes(data, size);
    const QByteArray separator("\n@@@\n");
    qsizetype from = 0;
    for (const char* name : Names) {
        const QString path = Fuzz::Scratch_Folder() + QLatin1Char('/') + QLatin1String(name);
        QFile::remove(path);
        if (from > input.size())
            continue;
        qsizetype end = input.indexOf(separator, from);
        if (end < 0)
            end = input.size();
        const QByteArray part = input.mid(from, end - from);
        Fuzz::Write_Input(name, reinterpret_cast<const uint8_t*>(part.constData()), size_t(part.size()));
        from = end + separator.size();
    }
    const Image::Compile_Result result
        = Image::Compile_Device_Images(Image::Document_Paths::In_Folder(Fuzz::Scratch_Folder()));
    if (result.ok && result.bank_a.size() != Image::Bank_A_Size)
        std::abort();
    return 0;
}
