/*
 * Gives today's date from a replaceable source, unless a FixedToday on this thread has pinned it.
 */
#include "base/QdClock.h"

#include "base/ReplaceableFunction.h"

namespace {

ReplaceableFunction<QDate()>& Source()
{
    static ReplaceableFunction<QDate()> source(&QDate::currentDate);
    return source;
}

// The date of the innermost FixedToday on this thread.
thread_local std::optional<QDate> fixedToday;

} // namespace

DateSource SetDateSource(DateSource source)
{
    return Source().Replace(std::move(source));
}

QDate CurrentDate()
{
    return fixedToday ? *fixedToday : Source()();
}

FixedToday::FixedToday() : outer(fixedToday)
{
    // When nested, this reads the outer pin, so the day stays the same; the destructor puts the
    // outer one back.
    fixedToday = CurrentDate();
}

FixedToday::~FixedToday()
{
    fixedToday = outer;
}
