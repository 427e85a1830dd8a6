/*
 * Installs a fixed date source in 2026 while an instance lives and restores the previous source on
 * destruction; copying is deleted so that restore happens once.
 */
#pragma once

#include <QDate>

#include "base/QdClock.h"

// Today is in 2026 while it lives.
class ClockIn2026 {
public:
    ClockIn2026() { previous = SetDateSource([] { return QDate(2026, 5, 20); }); }
    ~ClockIn2026() { SetDateSource(previous); }
    ClockIn2026(const ClockIn2026&) = delete;
    ClockIn2026& operator=(const ClockIn2026&) = delete;

private:
    DateSource previous;
};
