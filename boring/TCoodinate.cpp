/*
 * Converts between a coordinate's degree, minute and second texts and one signed angle in 1/10000
 * arc-second, using a four-decimal TFixFloat for the seconds both ways.
 */
#include "boring/TCoodinate.h"
#include "base/TextTrim.h"

#include <algorithm>
#include <cstdlib>

#include "boring/TFixFloat.h"

namespace {

constexpr std::int64_t UnitsPerSecond = 10000;
constexpr std::int64_t UnitsPerMinute = 60 * UnitsPerSecond;

} // namespace

bool TCoodinate::Calculate()
{
    const std::int32_t degrees = IntegerFromText(DegreeText).value_or(NullInt);
    const std::int32_t minutes = IntegerFromText(MinuteText).value_or(NullInt);
    TFixFloat seconds(4, NullInt, KindFixFloat);
    seconds.FromText(SecondText);

    // Seconds must stay under one minute: 60.0000 s is Value 600000, equal to UnitsPerMinute, and
    // is rejected.
    const bool valid = degrees >= -180 && degrees <= 180 && minutes >= 0 && minutes <= 59
        && !seconds.IsNull() && seconds.Value >= 0 && seconds.Value < UnitsPerMinute;
    if (!valid) {
        Angle = NullInt64;
        return false;
    }
    // "-0" degrees still put the angle west or south.
    const bool negative = degrees < 0
        || (degrees == 0 && TrimControls(DegreeText).toString().startsWith(u'-'));
    // For 135, 30 and 15.5 this gives (135 x 60 + 30) x 600000 + 155000 = 4,878,155,000.
    const std::int64_t magnitude
        = (std::int64_t{std::abs(degrees)} * 60 + minutes) * UnitsPerMinute + seconds.Value;
    Angle = negative ? -magnitude : magnitude;
    return true;
}

QString TCoodinate::ToText(int decimals) const
{
    if (Angle == NullInt64)
        return QString();
    const std::uint64_t magnitude
        = Angle < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(Angle) : static_cast<std::uint64_t>(Angle);
    const TFixFloat seconds(4, static_cast<std::int32_t>(magnitude % UnitsPerMinute), KindFixFloat);
    // With 4,878,155,000 the seconds get 155000, and 487815 whole seconds split into 135 degrees
    // and 30 minutes.
    const std::uint64_t wholeSeconds = magnitude / UnitsPerSecond;
    const std::uint64_t degrees = wholeSeconds / 3600;
    const std::uint64_t minutes = wholeSeconds % 3600 / 60;
    return QString::number(degrees) + QChar(0x00B0) + QString::number(minutes) + QChar(0x2032)
        + seconds.ToText(std::clamp(decimals, 0, 4)) + QChar(0x2033);
}
