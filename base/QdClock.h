#pragma once

#include <QDate>
#include <functional>
#include <optional>

// Today's date as the program sees it: the system's local date, or whatever a test has set.
using DateSource = std::function<QDate()>;

// Installs a source of today's date and returns the previous one. An empty source restores the
// system clock.
DateSource SetDateSource(DateSource source);

QDate CurrentDate();

// While one lives, CurrentDate on its thread gives the date it read when it began: a pass over
// thousands of date texts reads the clock once, and each text of the pass sees the same day.
class FixedToday {
public:
    FixedToday();
    FixedToday(const FixedToday&) = delete;
    FixedToday& operator=(const FixedToday&) = delete;
    ~FixedToday();

private:
    std::optional<QDate> outer;
};
