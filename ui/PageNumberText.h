#pragma once

#include <QString>

// The page number a page edit holds; fallback for text that is no number. A run of digits too
// long for an int stands for the largest int: it is still a page past any document's end, so it
// is compared and cut to the pages like any other number.
int PageNumberOfText(const QString& text, int fallback);
