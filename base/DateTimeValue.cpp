#include "base/DateTimeValue.h"

#include <cmath>

namespace {

const qint64 DayZero = QDate(1899, 12, 30).toJulianDay();

// Far enough to reach every year from 1 to 9999, small enough that the cast is defined.
constexpr double LargestDayOffset = 5.0e6;

} // namespace

QDate DateOfDateTime(TDateTime value)
{
    if (!std::isfinite(value) || std::fabs(value) > LargestDayOffset)
        return {};
    return QDate::fromJulianDay(DayZero + static_cast<qint64>(std::trunc(value)));
}

TDateTime DateTimeOfDate(const QDate& day)
{
    return static_cast<TDateTime>(day.toJulianDay() - DayZero);
}
