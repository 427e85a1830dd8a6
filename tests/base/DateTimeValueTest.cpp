#include <gtest/gtest.h>

#include <limits>

#include "base/DateTimeValue.h"

TEST(DateTimeValue, DaysConvertBothWaysAndValuesWithoutADayGiveNone)
{
    struct Case {
        double value;
        QDate day;
    };
    const Case cases[] = {
        {0.0, QDate(1899, 12, 30)},
        {43586.75, QDate(2019, 5, 1)}, // the time of day is dropped
        {-1.5, QDate(1899, 12, 29)},   // toward zero, as the integer part
        {2958465.0, QDate(9999, 12, 31)},
        {std::numeric_limits<double>::quiet_NaN(), QDate()},
        {std::numeric_limits<double>::infinity(), QDate()},
        {1e300, QDate()},
        {-1e300, QDate()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(DateOfDateTime(c.value), c.day);
        if (c.day.isValid()) {
            EXPECT_EQ(DateOfDateTime(DateTimeOfDate(c.day)), c.day);
        }
    }
    EXPECT_EQ(DateTimeOfDate(QDate(2019, 5, 1)), 43586.0);
}
