/*
 * Reads a page edit as an int, mapping digit-only text that overflows to INT_MAX and empty or
 * other unreadable text to fallback.
 */
#include "ui/PageNumberText.h"

#include <algorithm>
#include <limits>

int PageNumberOfText(const QString& text, int fallback)
{
    bool ok = false;
    const int page = text.toInt(&ok);
    if (ok)
        return page;
    const bool digitsOnly =
        !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    return digitsOnly ? std::numeric_limits<int>::max() : fallback;
}
