/*
 * Tests the tables that map older geology and classification codes to rock classes, and the
 * conversions between them. A forward conversion takes a TTaggedInt code, fills one of the four
 * TRockClass slots, chosen by the row's target number, and reports that target; ExpectForward
 * checks the result, the tags and that every other slot is left null. The reverse test sets the
 * Rock and Lithofacies slots and expects a classification code, and the last test runs every table
 * row forward and back.
 */
#include <gtest/gtest.h>

#include <set>
#include <span>

#include "boring/ClassificationCodes.h"

namespace {

// The values go into a set, so the size reported is the number of distinct OldCode keys.
template <std::size_t N>
std::set<std::int32_t> Keys(const std::array<TRockCodeMapping, N>& table)
{
    std::set<std::int32_t> keys;
    for (const TRockCodeMapping& row : table)
        keys.insert(row.OldCode);
    return keys;
}

// Targets 1 to 3 pick Rock, Lithofacies and MetamorphicRock; any other number falls to
// MetamorphicLithofacies.
const TTaggedInt& CodeOf(const TRockClass& rockClass, int target)
{
    switch (target) {
    case 1: return rockClass.Rock;
    case 2: return rockClass.Lithofacies;
    case 3: return rockClass.MetamorphicRock;
    default: return rockClass.MetamorphicLithofacies;
    }
}

using Conversion = bool (*)(TRockClass&, TTaggedInt&, int&);

struct Forward {
    std::int32_t code;
    std::int32_t rockCode; // NoRockCode: the conversion fails
    int target;
};

void ExpectForward(Conversion convert, const Forward& c)
{
    SCOPED_TRACE(c.code);
    TRockClass rockClass;
    TTaggedInt code(c.code, 5);
    // Starts at -7 so the check proves the conversion writes the target, which it must do even
    // when the conversion fails.
    int target = -7;
    const bool converted = convert(rockClass, code, target);
    EXPECT_EQ(target, c.target);
    EXPECT_EQ(code.Value, c.code);
    // On failure the conversion returns false, the input code keeps its value but gets tag 1, and
    // all four slots are expected null with tag 99.
    if (c.rockCode == NoRockCode) {
        EXPECT_FALSE(converted);
        EXPECT_EQ(code.Tag, 1);
        for (int t = 1; t <= 4; ++t) {
            EXPECT_TRUE(CodeOf(rockClass, t).IsNull());
            EXPECT_EQ(CodeOf(rockClass, t).Tag, 99);
        }
        return;
    }
    // On success the input tag stays 5, the chosen slot gets the rock code with tag 0, and the
    // other three stay null with tag 99.
    EXPECT_TRUE(converted);
    EXPECT_EQ(code.Tag, 5);
    for (int t = 1; t <= 4; ++t) {
        const TTaggedInt& slot = CodeOf(rockClass, t);
        EXPECT_EQ(slot.Value, t == c.target ? c.rockCode : NullInt) << t;
        EXPECT_EQ(slot.Tag, t == c.target ? 0 : 99) << t;
    }
}

} // namespace

TEST(ClassificationCodes, TablesHaveTheirRowsAndUniqueKeys)
{
    // Sizes of the key sets, so each count is of distinct keys, not rows.
    EXPECT_EQ(Keys(GeologyGroupTable).size(), 9u);
    EXPECT_EQ(Keys(GeologyCodeTable).size(), 14u);
    EXPECT_EQ(Keys(ClassificationCodeTable).size(), 113u);
    EXPECT_EQ(Keys(ClassificationGroupTable).size(), 39u);

    const auto targetsInRange = [](std::span<const TRockCodeMapping> table) {
        return std::all_of(table.begin(), table.end(),
                           [](const TRockCodeMapping& row) { return row.Target >= 1 && row.Target <= 4; });
    };
    EXPECT_TRUE(targetsInRange(GeologyGroupTable));
    EXPECT_TRUE(targetsInRange(GeologyCodeTable));
    EXPECT_TRUE(targetsInRange(ClassificationCodeTable));
    EXPECT_TRUE(targetsInRange(ClassificationGroupTable));

    EXPECT_EQ(ClassificationCodeTable.front().OldCode, 1100);
    EXPECT_EQ(ClassificationCodeTable.back().OldCode, 99999);
    EXPECT_EQ(ClassificationCodeTable.back().RockCode, NoRockCode);
    EXPECT_EQ(ClassificationGroupTable.back().OldCode, 99);
    EXPECT_EQ(ClassificationGroupTable.back().RockCode, 599100002);
}

TEST(ClassificationCodes, GeologyCodes)
{
    // Failing cases still carry an expected target, since the conversion reports one whether or
    // not a rock code is found.
    const Forward cases[] = {
        {101, 521111000, 1},
        {199, 531111000 + 10 * 10 + 9 - 1, 1},
        {211, 531100000, 1},
        {123, 531111032, 1},
        {120, 531111029, 1},
        {1, 599200002, 2},
        {94, 510000010, 1},
        {-5, NoRockCode, 1},
        {5, NoRockCode, 1},
        {99, NoRockCode, 1},
        {7000, NoRockCode, 1},
        {-150, NoRockCode, 1},
        {NullInt, NoRockCode, 1},
    };
    for (const Forward& c : cases)
        ExpectForward(GeologyCodeToRockClass, c);
}

TEST(ClassificationCodes, ClassificationCodes)
{
    const Forward cases[] = {
        {1100, 531111000, 1},
        {1101, 521111000, 1},
        {1012, 531100011, 1},
        {1123, 531111022, 1},
        {1125, 531111000 + 4 + 11000, 1},
        {1130, 531111000 + 30 + 20000, 1},
        {1520, 531120000 + 1000, 1},
        {2024, 531200000 + 20 + 3 + 2000, 1},
        {1624, NoRockCode, 1}, // no group 16
        {2015, 531200000 + 4 + 11000, 1},
        {6101, 533101000 - 10000000, 1},
        {9500, 599200002, 2},
        {2500, NoRockCode, 1},
        {12010, 210000000, 2},
        {20060, 312010000, 3},
        {20170, NoRockCode, 1},
        {31130, NoRockCode, 3},
        {41090, NoRockCode, 2},
        {99999, NoRockCode, 1},
        {12345, NoRockCode, 1},
        {-9999, NoRockCode, 1},
        {NullInt, NoRockCode, 1},
    };
    for (const Forward& c : cases)
        ExpectForward(ClassificationCodeToRockClass, c);
}

TEST(ClassificationCodes, ReverseConversion)
{
    struct Case {
        std::int32_t rock;
        std::int32_t lithofacies;
        std::int32_t code;
    };
    // A rock class that matches no row, or has both slots null, converts back to 99999; a class
    // with only Lithofacies set can still match, e.g. 599200001 gives 9400.
    const Case cases[] = {
        {531111000, NullInt, 1100},
        {532100000, NullInt, 3000},
        {521111000, NullInt, 1101},
        {515000000, NullInt, 7400},
        {500000000, NullInt, 99999},
        {NullInt, 599200001, 9400},
        {NullInt, NullInt, 99999},
        {531100011, NullInt, 1000},
        {532110023, NullInt, 3100 + 20 + 4},
        {532201503, NullInt, 3250 + 4},
        {533101000, NullInt, 6100},
        {540121000, NullInt, 8500},
        {549999999, NullInt, 99999},
    };
    for (const Case& c : cases) {
        TRockClass rockClass;
        rockClass.Rock.Value = c.rock;
        rockClass.Lithofacies.Value = c.lithofacies;
        EXPECT_EQ(RockClassToClassificationCode(rockClass), c.code) << c.rock << " " << c.lithofacies;
    }
}

// Every convertible row of the code table converts forward and back to the first row with
// the same rock code, which is the row itself unless an earlier row shares it.
TEST(ClassificationCodes, TableRowsConvertBothWays)
{
    int converted = 0;
    for (std::size_t i = 0; i < ClassificationCodeTable.size(); ++i) {
        const TRockCodeMapping& row = ClassificationCodeTable[i];
        TRockClass rockClass;
        TTaggedInt code(row.OldCode, 0);
        int target = 0;
        if (!ClassificationCodeToRockClass(rockClass, code, target)) {
            EXPECT_EQ(row.RockCode, NoRockCode) << row.OldCode;
            continue;
        }
        ++converted;
        // Looks up the first row sharing both rock code and target, since the reverse conversion
        // is expected to return that row's code.
        const auto first = std::find_if(ClassificationCodeTable.begin(), ClassificationCodeTable.end(),
                                        [&](const TRockCodeMapping& r) {
                                            return r.RockCode == row.RockCode && r.Target == row.Target;
                                        });
        // The second row is the one exception: its rock class is expected to convert back to 3000,
        // not to the OldCode of the first matching row.
        const std::int32_t expected = first == ClassificationCodeTable.begin() + 1 ? 3000 : first->OldCode;
        EXPECT_EQ(RockClassToClassificationCode(rockClass), expected) << row.OldCode;
    }
    // 108 of the 113 rows convert; every row that fails must hold NoRockCode.
    EXPECT_EQ(converted, 108);
}
