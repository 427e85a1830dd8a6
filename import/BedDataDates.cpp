/*
 * Joins date parts, so that year "2003", month "4" and day "7" give "2003-04-07".
 */
#include "import/BedDataDates.h"

namespace {

QString PaddedPart(const QString& part)
{
    if (part.size() == 1 && part[0] >= u'0' && part[0] <= u'9')
        return u'0' + part;
    return part;
}

} // namespace

QString JoinDateParts(const DateParts& parts)
{
    return parts.Year + u'-' + PaddedPart(parts.Month) + u'-' + PaddedPart(parts.Day);
}
