#pragma once

#include <QDate>
#include <functional>

// Today's date as the program sees it: the system's local date, or whatever a test has set.
using DateSource = std::function<QDate()>;

// Installs a source of today's date and returns the previous one. An empty source restores the
// system clock.
DateSource SetDateSource(DateSource source);

QDate CurrentDate();
