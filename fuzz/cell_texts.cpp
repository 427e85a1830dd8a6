// Date and number texts of cells and borehole logs: any text gives a result, never a crash.
#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "base/Qdgengo.h"
#include "base/Zelvodatacheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    // The first byte chooses how the rest is read: as UTF-8, or as raw UTF-16 code units.
    const char* rest = reinterpret_cast<const char*>(data + 1);
    QString text;
    if (data[0] & 1) {
        std::u16string units((size - 1) / 2, u'\0');
        std::memcpy(units.data(), rest, units.size() * 2);
        text = QString::fromStdU16String(units);
    } else {
        text = QString::fromUtf8(rest, static_cast<qsizetype>(size - 1));
    }
    TDateTime date = 0;
    ParseDateText(text, date);
    TextToDate(text);
    TextToNumber(text, NullDouble);
    EraYearTextToYear(text.isEmpty() ? QStringLiteral("0") : text);
    return 0;
}
