#include "base/QdClock.h"

namespace {

QDate SystemDate()
{
    return QDate::currentDate();
}

DateSource& CurrentSource()
{
    static DateSource source = SystemDate;
    return source;
}

} // namespace

DateSource SetDateSource(DateSource source)
{
    if (!source)
        source = SystemDate;
    DateSource previous = std::move(CurrentSource());
    CurrentSource() = std::move(source);
    return previous;
}

QDate CurrentDate()
{
    return CurrentSource()();
}
