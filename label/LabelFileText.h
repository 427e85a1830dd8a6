#pragma once

#include <QString>

#include "base/ZelvoNumUtil.h"

// The text forms of decimal numbers and dates in label documents. They do not follow the
// machine's regional settings, so that a file reads back the same on any machine:
// numbers with "." before two decimals, dates as yyyy/mm/dd.

// Two decimals, halves away from zero: 8.4 gives "8.40". A value that is not set (NullDouble)
// gives the empty text; one that is no finite number gives "0.00", so that every written text
// reads back.
QString LabelNumberToText(double value);
// A decimal number with "." as the number readers of the system take it (blanks around it
// allowed); the empty or blank text gives NullDouble. Raises EConvertError for any other text.
double LabelTextToNumber(const QString& text);

// The day as yyyy/mm/dd, the time of day dropped. 0 (no date) gives 1899/12/30, and so does a
// value that is no day of the years 1 to 9999.
QString LabelDateToText(TDateTime date);
// Year, month and day joined by "/" (blanks around the text allowed), at midnight: 1899/12/30
// gives 0. Raises EConvertError for any other text, the empty text included.
TDateTime LabelTextToDate(const QString& text);
// The date of a row: as LabelTextToDate, except that the empty text is no date (0), so that a
// row without a date, or with an empty one, reads back.
TDateTime LabelTextToRowDate(const QString& text);
