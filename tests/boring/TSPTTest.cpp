/*
 * Tests standard penetration test records. TSPT holds three blow-count and penetration pairs plus
 * totals. DepthBelow moves a depth by a number of millimetres. TSPTDetail adds up its entries'
 * penetrations and sets its end Depth from TopDepth. Any result that cannot be computed or does
 * not fit the depth range is left not set.
 */
#include <gtest/gtest.h>

#include <vector>

#include "boring/TSPT.h"

namespace {

// When no cumulative value is given, the entry leaves it not set.
TSPTDetailData Entry(std::int32_t penetration, std::int32_t cumulative = NullInt)
{
    TSPTDetailData entry;
    entry.Penetration = penetration;
    entry.CumulativePenetration = cumulative;
    return entry;
}

} // namespace

TEST(SPTRecords, NewTestHasNothingSetAndClearKeepsTheDepths)
{
    TSPT test;
    EXPECT_TRUE(test.TotalBlowCount.IsNull());
    EXPECT_EQ(test.TotalBlowCount.Tag, 0);
    EXPECT_TRUE(test.TotalPenetration.IsNull());
    EXPECT_EQ(test.TotalPenetration.Tag, 0);
    EXPECT_EQ(test.TopDepth.Value, 0);
    EXPECT_TRUE(test.Depth.IsNull());
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(test.BlowCounts[i].IsNull());
        EXPECT_TRUE(test.Penetrations[i].IsNull());
    }

    test.TopDepth = TDepth(150000);
    test.Depth = TDepth(180000);
    test.Flag = true;
    test.BlowCounts[1] = TTaggedInt(7, 1);
    test.TotalPenetration = TTaggedInt(300, 1);
    test.Remark = QStringLiteral("貫入不能");
    test.IntValue2 = 4;
    // Clear resets the measurements, tags, Flag, Remark and IntValue2, but keeps TopDepth and
    // Depth.
    test.Clear();
    EXPECT_EQ(test.TopDepth.Value, 150000);
    EXPECT_EQ(test.Depth.Value, 180000);
    EXPECT_FALSE(test.Flag);
    EXPECT_TRUE(test.BlowCounts[1].IsNull());
    EXPECT_EQ(test.BlowCounts[1].Tag, 0);
    EXPECT_TRUE(test.TotalPenetration.IsNull());
    EXPECT_TRUE(test.Remark.isEmpty());
    EXPECT_EQ(test.IntValue2, NullInt);
}

TEST(SPTRecords, DepthBelowStaysNotSetWhenItCannotBeComputed)
{
    struct Case {
        const char* name;
        std::int32_t start;
        std::int64_t millimetres;
        std::int32_t expected;
    };
    // One millimetre is 100 scaled units, so 300 mm below 150000 gives 180000. 21474837 mm from
    // zero would be 2147483700 units, which is past INT32_MAX, so the result is not set. A
    // negative distance moves up.
    const Case cases[] = {
        {"300 mm below 1.50 m", 150000, 300, 180000},
        {"upwards", 150000, -300, 120000},
        {"start not set", NullInt, 300, NullInt},
        {"penetration not set", 150000, NullInt, NullInt},
        {"beyond the depth range", 0, 21474837, NullInt},
        {"penetration beyond 32 bits", 0, std::int64_t{1} << 40, NullInt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DepthBelow(TDepth(c.start), c.millimetres).Value, c.expected);
    }
}

TEST(SPTRecords, CumulativePenetrationAndEndDepth)
{
    struct Case {
        const char* name;
        std::int32_t top;
        std::vector<TSPTDetailData> entries;
        std::vector<std::int32_t> cumulative;
        std::int32_t depth;
    };
    // Trace: the sums run 100, then 150. The entry without penetration is skipped and keeps its
    // own 77, and the end is 100000 plus 150 mm, giving 115000. In the overflow case, 2e9 plus 2e9
    // passes 32 bits, so that entry and every later one stay not set, even though the -3000 would
    // bring the sum back into range.
    const Case cases[] = {
        {"an entry without penetration keeps its cumulative value", 100000,
            {Entry(100), Entry(NullInt, 77), Entry(50)}, {100, 77, 150}, 115000},
        {"no entries: the end is the start", 250000, {}, {}, 250000},
        {"start not set", NullInt, {Entry(100)}, {100}, NullInt},
        {"sums beyond 32 bits are not set", 0, {Entry(2000000000), Entry(2000000000), Entry(-3000)},
            {2000000000, NullInt, NullInt}, NullInt},
        {"an end depth beyond the depth range is not set", 0, {Entry(30000000)}, {30000000}, NullInt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TSPTDetail detail;
        detail.TopDepth = TDepth(c.top);
        for (const TSPTDetailData& entry : c.entries)
            detail.AddData(entry);
        detail.UpdateCumulativePenetration();
        ASSERT_EQ(detail.Data.size(), c.cumulative.size());
        for (std::size_t i = 0; i < c.cumulative.size(); ++i)
            EXPECT_EQ(detail.Data[i].CumulativePenetration.Value, c.cumulative[i]) << "entry " << i;
        EXPECT_EQ(detail.Depth.Value, c.depth);
        // Depth keeps 5 digits even when it is not set.
        EXPECT_EQ(detail.Depth.Digits, 5);
    }
}

TEST(SPTRecords, DetailCopiesAreIndependentAndClearDataKeepsTheRest)
{
    TSPTDetail source;
    // A new detail starts with IntValue at -1.
    EXPECT_EQ(source.IntValue, -1);
    source.TopDepth = TDepth(100000);
    source.AddData(Entry(100));
    source.AddData(Entry(200));
    source.UpdateCumulativePenetration();

    // The copy owns its entries, so changing them leaves the source unchanged.
    TSPTDetail copy = source;
    copy.Data[0].Penetration = 5;
    copy.Data[1].Rejected = true;
    EXPECT_EQ(source.Data[0].Penetration.Value, 100);
    EXPECT_FALSE(source.Data[1].Rejected);

    source.IntValue = 3;
    // ClearData removes the entries but keeps TopDepth, IntValue and the already computed Depth of
    // 130000, which is 100000 plus 300 mm.
    source.ClearData();
    EXPECT_TRUE(source.Data.empty());
    EXPECT_EQ(source.TopDepth.Value, 100000);
    EXPECT_EQ(source.Depth.Value, 130000);
    EXPECT_EQ(source.IntValue, 3);
}
