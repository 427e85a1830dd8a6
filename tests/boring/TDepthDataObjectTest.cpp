/*
 * Checks the depth-keyed record types: their default values, that copies own their fields, and how
 * they are ordered. Ordering compares only the bottom Depth, and not-set depths come before every
 * set one. The last test sorts thousands of records that mix not-set depths, INT32_MIN and many
 * equal depths, so the comparator is exercised through std::sort on a large range.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "boring/TDepthDataObject.h"

TEST(DepthRecords, DefaultsAndIndependentCopies)
{
    const TRangeDepthTextObject record;
    EXPECT_EQ(record.Depth.ToText(), QString());
    // A new range record starts with TopDepth at zero, printed with two decimals, while Depth is
    // not set and prints empty.
    EXPECT_EQ(record.TopDepth.ToText(), "0.00");
    EXPECT_EQ(record.Depth.Kind, 0x11202);
    EXPECT_EQ(record.TopDepth.Kind, 0x11202);
    EXPECT_EQ(TDepthIntObject().Number, 0);
    EXPECT_EQ(TRangeDepthIntObject().Number, 0);

    TDepthTextObject source;
    source.Depth = TDepth(100000);
    source.Text = QStringLiteral("礫混じり砂");
    // The copy is changed after it is made, and the source must keep its text and depth, so the
    // two share no storage.
    TDepthTextObject copy = source;
    copy.Text += QStringLiteral("x");
    copy.Depth = TDepth(5);
    EXPECT_EQ(source.Text, QStringLiteral("礫混じり砂"));
    EXPECT_EQ(source.Depth.Value, 100000);
}

TEST(DepthRecords, OrderIsByBottomDepthOnly)
{
    TRangeDepthTextObject a;
    TRangeDepthTextObject b;
    a.Depth = TDepth(250000);
    b.Depth = TDepth(250000);
    a.TopDepth = TDepth(100000);
    b.TopDepth = TDepth(200000);
    a.Text = QStringLiteral("a");
    // The bottoms are equal while the tops and texts differ, and neither record is less than the
    // other, so tops and text never break a tie.
    EXPECT_FALSE(a < b);
    EXPECT_FALSE(b < a);

    TRangeDepthIntObject unset;
    TRangeDepthIntObject shallow;
    shallow.Depth = TDepth(-100000);
    // An unset depth sorts before even a negative set depth, and two unset depths compare equal.
    EXPECT_TRUE(unset < shallow);
    EXPECT_FALSE(shallow < unset);
    EXPECT_FALSE(unset < TRangeDepthIntObject());
}

TEST(DepthRecords, UnsetDepthsSortFirst)
{
    std::vector<TDepthIntObject> records(4);
    records[0].Depth = TDepth(QStringLiteral("2.5"));
    records[1].Depth = TDepth();
    records[2].Depth = TDepth(QStringLiteral("1.0"));
    // "2.50000" and "2.5" parse to the same scaled value, so records 0 and 3 tie and std::sort may
    // leave them in either order. That is why the last check accepts both orders.
    records[3].Depth = TDepth(QStringLiteral("2.50000"));
    for (int i = 0; i < 4; ++i)
        records[i].Number = i;
    std::sort(records.begin(), records.end());
    EXPECT_EQ(records[0].Number, 1);
    EXPECT_EQ(records[1].Number, 2);
    EXPECT_TRUE((records[2].Number == 0 && records[3].Number == 3)
                || (records[2].Number == 3 && records[3].Number == 0));
}

// Many unset and equal keys: a comparator that is no strict weak order makes the
// introsort of large ranges read out of bounds, which the sanitizers catch.
TEST(DepthRecords, LargeListsWithManyUnsetDepthsSortSafely)
{
    std::mt19937 random(12345);
    std::vector<TRangeDepthTextObject> records(5000);
    for (TRangeDepthTextObject& record : records) {
        // A pick of 0 gives unset, 1 gives INT32_MIN, and 2 or 3 gives a multiple of 1000 below
        // 2,000,000. The fixed seed makes every run identical.
        const unsigned pick = random() % 4;
        if (pick == 0)
            record.Depth = TDepth();
        else if (pick == 1)
            record.Depth = TDepth(INT32_MIN);
        else
            record.Depth = TDepth(static_cast<std::int32_t>(random() % 2000) * 1000);
    }
    std::sort(records.begin(), records.end());
    EXPECT_TRUE(std::is_sorted(records.begin(), records.end()));
    const auto firstSet = std::find_if(records.begin(), records.end(),
                                       [](const auto& r) { return !r.Depth.IsNull(); });
    EXPECT_TRUE(std::all_of(firstSet, records.end(), [](const auto& r) { return !r.Depth.IsNull(); }));
    // INT32_MIN counts as a set depth here: it is the smallest value after all the unset records.
    EXPECT_EQ(firstSet->Depth.Value, INT32_MIN);
}
