#pragma once

#include <QDate>

#include "base/ZelvoNumUtil.h"

// Conversions between date values (days since 1899-12-30) and calendar days.

// The calendar day of a date value, its time of day dropped (toward zero, as the value's
// integer part); an invalid QDate for values no calendar day has (NaN, infinities, far beyond
// the years 1 to 9999).
QDate DateOfDateTime(TDateTime value);

// The date value of a calendar day at midnight.
TDateTime DateTimeOfDate(const QDate& day);
