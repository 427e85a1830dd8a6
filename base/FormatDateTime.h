#pragma once

#include <QString>

#include "base/ZelvoNumUtil.h"

// The day of a TDateTime written by a pattern, the same on every machine. Letters, in either case:
//   yyyy  the year in four digits (a run of three or more y); y and yy give its last two digits
//   mm    the month in two digits; m the month
//   dd    the day in two digits; d the day
//   gg    the name of the Japanese era (平成); g its first character (平)
//   ee    the year within that era in two digits; e (E) the year within the era
// Every other character is copied, and so are runs of m or d longer than two. An empty pattern
// gives the short date form "yyyy/mm/dd". The era comes from EraTable; a day before the first era
// has none, and its era texts are empty. The time of day is ignored. A value that is no day of the
// years 1 to 9999 gives the empty text.
QString FormatDateTime(const QString& pattern, TDateTime date);
