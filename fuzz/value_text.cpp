// Number texts of borehole logs read into the value types: no crash, no undefined behaviour,
// and a fixed-point value prints back to a text that reads as the same value.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include <QStringList>

#include "base/EConvertError.h"
#include "boring/TCoodinate.h"
#include "boring/TExponential.h"
#include "boring/TFixFloat.h"

namespace {

void ReadFixed(std::uint16_t digits, const QString& text)
{
    TFixFloat number(digits, NullInt, KindFixFloat);
    try {
        number.FromText(text);
    } catch (const EConvertError&) {
        return;
    }
    TFixFloat again(digits, 0, KindFixFloat);
    again.FromText(number.ToText());
    if (again.Value != number.Value)
        std::abort();
    for (int decimals = 0; decimals <= 16; ++decimals)
        number.ToText(decimals);
    number.ToDouble();
    TFixFloat other(static_cast<std::uint16_t>(9 - digits), 0, KindFixFloat);
    other = number.ToDouble();
    if ((number < other && other < number) || (number < number))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    TaInt integer;
    integer = text;
    integer.ToText();
    for (std::uint16_t digits = 1; digits <= 8; ++digits)
        ReadFixed(digits, text);

    TDepth depth;
    try {
        depth = text;
    } catch (const EConvertError&) {
    }
    depth.ToText();

    TExponential exponential(2, 2, NullInt);
    try {
        exponential = text;
    } catch (const EConvertError&) {
    }
    exponential.ToText();

    const QStringList parts = text.split(u'|');
    TCoodinate coordinate;
    coordinate.DegreeText = parts.value(0);
    coordinate.MinuteText = parts.value(1);
    coordinate.SecondText = parts.value(2);
    try {
        coordinate.Calculate();
    } catch (const EConvertError&) {
    }
    for (int decimals = -1; decimals <= 5; ++decimals)
        coordinate.ToText(decimals);
    return 0;
}
