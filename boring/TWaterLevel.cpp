#include "boring/TWaterLevel.h"

#include <algorithm>

bool DateTextLess(const QString& a, const QString& b)
{
    // char16_t is unsigned, so this is the ordinal order of the code units.
    const QStringView left(a);
    const QStringView right(b);
    return std::lexicographical_compare(left.utf16(), left.utf16() + left.size(), right.utf16(),
        right.utf16() + right.size());
}
