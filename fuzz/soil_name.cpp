// Stratum name parts through the soil name classification: no crash, no undefined behaviour,
// and the caller's text is never changed.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include <QString>

#include "rockname/SoilNameClassification.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString before = text;
    // Start codes: none, one of a soil group, and the ends of the code range.
    for (int start : {0, 532110000, 2147483647, -2147483647 - 1}) {
        int kind = 0;
        int code = start;
        ClassifySoilName(text, kind, code);
    }
    if (text != before)
        std::abort();
    return 0;
}
