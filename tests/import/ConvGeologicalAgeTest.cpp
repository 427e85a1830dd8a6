/*
 * Checks two conversions from older geological-age numbers to nine-digit age codes.
 * ConvertGeologicalAgeCode must map each five-digit code in the table to its partner and every
 * other value tried to 0. ConvertGeologicalAgeClass maps the first version's class numbers 1 and
 * 2, and gives 0 for the rest tried. Both must return NullInt unchanged, so an unset value stays
 * distinct from one with no equivalent.
 */
#include <gtest/gtest.h>

#include "base/ZelvoNumUtil.h"
#include "import/ConvGeologicalAge.h"

namespace {

// One row: the old code and the value the conversion must return. A Code of 0, as for 12000, marks
// a listed old code that has no equivalent.
struct AgeCase {
    std::int32_t OldCode;
    std::int32_t Code;
};

// Every 5-digit code that has an equivalent, as the older scheme numbered them.
constexpr AgeCase AgeTable[] = {
    {10000, 110000000}, {11000, 111000000}, {11100, 111010000}, {11101, 111010010},
    {11102, 111010020}, {11103, 111010030}, {11200, 111020000}, {11210, 111021000},
    {11211, 111021010}, {11212, 111021020}, {11213, 111021030}, {11220, 111022000},
    {11221, 111022010}, {11223, 111022030}, {11230, 111023000}, {12000, 0},
    {13000, 113000000}, {12100, 113010000}, {12110, 113011000}, {12130, 113013000},
    {12200, 113020000}, {12210, 113021000}, {12220, 113022000}, {12230, 113023000},
    {14000, 114000000}, {12300, 114010000}, {12310, 114011000}, {12330, 114013000},
    {12400, 114020000}, {12410, 114021000}, {12420, 114022000}, {12430, 114023000},
    {12500, 114030000}, {12510, 114031000}, {12530, 114033000}, {20000, 120000000},
    {21000, 121000000}, {21010, 121100000}, {21030, 121200000}, {22000, 122000000},
    {22010, 122010000}, {22020, 122020000}, {22030, 122030000}, {23000, 123000000},
    {23010, 123010000}, {23020, 123020000}, {23030, 123030000}, {30000, 130000000},
    {31000, 131000000}, {31010, 131010000}, {31020, 131020000}, {31030, 131030000},
    {32000, 132000000}, {32010, 132110000}, {32020, 132120000}, {32030, 132230000},
    {33000, 133000000}, {33010, 133010000}, {33020, 133020000}, {33030, 133030000},
    {34000, 134000000}, {35000, 135000000}, {35010, 135010000}, {35020, 135020000},
    {35030, 135030000}, {36000, 136000000}, {36010, 136010000}, {36020, 136020000},
    {36030, 136030000},
};

TEST(ConvGeologicalAge, EveryOldCodeGivesItsAgeCode)
{
    // The old code is streamed into the failure message so a mismatch names its row. The rows are
    // not in numeric order, since 12100 to 12530 map to codes starting 113 and 114.
    for (const AgeCase& c : AgeTable)
        EXPECT_EQ(ConvertGeologicalAgeCode(c.OldCode, QString()), c.Code) << c.OldCode;
}

// -11100 shows that a negated valid code is not accepted. 111010000 shows that an already
// converted code is not taken as old input.
TEST(ConvGeologicalAge, CodesWithoutEquivalentGiveZero)
{
    // 11222 lies between listed sub-epochs; 99999 marks ages the old scheme lacks.
    for (std::int32_t value : {99999, 0, 12345, 11222, 12120, -1, -11100, 111010000})
        EXPECT_EQ(ConvertGeologicalAgeCode(value), 0) << value;
    EXPECT_EQ(ConvertGeologicalAgeCode(NullInt), NullInt);
}

TEST(ConvGeologicalAge, EraClassOfFirstVersion)
{
    // Class 1 gives the same code as old code 11100 in the table, and class 2 the same as 11200.
    EXPECT_EQ(ConvertGeologicalAgeClass(1, QStringLiteral("完新世")), 111010000);
    EXPECT_EQ(ConvertGeologicalAgeClass(2), 111020000);
    for (std::int32_t value : {999, 3, 0, -1})
        EXPECT_EQ(ConvertGeologicalAgeClass(value), 0) << value;
    EXPECT_EQ(ConvertGeologicalAgeClass(NullInt), NullInt);
}

} // namespace
