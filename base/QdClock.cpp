#include "base/QdClock.h"

#include "base/ReplaceableFunction.h"

namespace {

ReplaceableFunction<QDate()>& Source()
{
    static ReplaceableFunction<QDate()> source(&QDate::currentDate);
    return source;
}

} // namespace

DateSource SetDateSource(DateSource source)
{
    return Source().Replace(std::move(source));
}

QDate CurrentDate()
{
    return Source()();
}
