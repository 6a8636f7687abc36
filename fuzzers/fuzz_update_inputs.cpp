// What the update windows take from outside: the parameter string split into
// an updater's arguments, the typed device address, and the ICMP packets that
// arrive while a ping waits. The first byte chooses which.
#include "base/pinger.h"
#include "base/program_launch.h"
#include "fuzz_input.h"
#include "update/tfboottcp.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const QByteArray rest = Fuzz::Bytes(data + 1, size - 1);
    switch (data[0] % 3) {
    case 0: {
        // The quotes only group: none reaches an argument.
        for (const QString& argument : Program_Launch::Split_Arguments(QString::fromUtf8(rest)))
            if (argument.contains(u'"'))
                std::abort();
        break;
    }
    case 1: {
        // An address the pinger takes is one the window takes too.
        const QString text = QString::fromUtf8(rest);
        QString a, b, c, d;
        const bool window_takes = TFBootTCP::Valid_IP(text, a, b, c, d);
        if (Parse_Ipv4(text) && !window_takes)
            std::abort();
        break;
    }
    default: {
        if (rest.size() < 4)
            break;
        const auto flags = static_cast<unsigned char>(rest[0]);
        const std::uint32_t address = 0x7F000001;
        const std::uint32_t sender = (flags & 4) ? address : 0x0A000001;
        const std::optional<int> bytes = Match_Echo_Reply(rest.mid(1), flags & 1, address, sender, flags & 2,
            std::uint16_t(rest[1]), std::uint16_t(rest[2]));
        if (bytes && (*bytes < 0 || *bytes > rest.size()))
            std::abort();
        break;
    }
    }
    return 0;
}
