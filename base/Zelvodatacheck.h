#pragma once

#include <QString>
#include <QStringView>

#include "base/ZelvoNumUtil.h"

// The number that a cell or element text holds: after blanks and control characters are trimmed, an
// optional sign, then ASCII digits with at most one "." (no exponent, no grouping). Any other text
// gives defaultValue, as does a number beyond the range of a double. A point with no digit reads as 0.
double TextToNumber(const QString& text, double defaultValue);
// Whether the text has the form that TextToNumber reads as a number (one beyond the range of a
// double aside), without converting it.
bool IsPlainNumberText(QStringView text);

// The date that the trimmed text holds, at midnight, or 0 when it holds none (see ParseDateText).
TDateTime TextToDate(const QString& text);
