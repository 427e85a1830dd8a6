/*
 * Tests that dated records order by their date text alone, compared code unit by code unit as
 * plain strings rather than as dates. An empty text sorts first, "2010-10-5" sorts before
 * "2010-9-5", a prefix sorts before its extension, and upper case sorts before lower case.
 * TWaterLevel and TDrillingProgress must both agree with DateTextLess on every case. The second
 * test checks default field values and that copying a TDrillingProgress copies its casing list by
 * value.
 */
#include <gtest/gtest.h>

#include "boring/TWaterLevel.h"

TEST(DatedRecords, DateTextsCompareByCodeUnit)
{
    struct Case {
        QString a;
        QString b;
        bool less;
    };
    const Case cases[] = {
        {QString(), QStringLiteral("2010-01-01"), true},
        {QStringLiteral("2010-01-01"), QString(), false},
        {QStringLiteral("2010-10-5"), QStringLiteral("2010-9-5"), true},
        {QStringLiteral("2010-1-5"), QStringLiteral("2010-10-5"), true},
        {QStringLiteral("2019-10-01"), QStringLiteral("2019-9-30"), true},
        {QStringLiteral("2010-01"), QStringLiteral("2010-01-01"), true},
        {QStringLiteral("2010-01-01"), QStringLiteral("2010-01-01"), false},
        // A character beyond the 16-bit range is a surrogate pair, below U+E000 code unit by code unit.
        {QStringLiteral("2010-01-01\U0001F600"), QStringLiteral("2010-01-01\uFF10"), true},
        {QStringLiteral("2010-01-01\uFF10"), QStringLiteral("2010-01-01\U0001F600"), false},
        // Letter case is not folded.
        {QStringLiteral("H22"), QStringLiteral("h21"), true},
    };
    for (const Case& c : cases) {
        // The trace names the pair in any failure from the three checks below.
        SCOPED_TRACE(qPrintable(c.a + QStringLiteral(" < ") + c.b));
        EXPECT_EQ(DateTextLess(c.a, c.b), c.less);
        TWaterLevel a;
        TWaterLevel b;
        a.MeasuringDate = c.a;
        b.MeasuringDate = c.b;
        // A large level on one side only shows that the level plays no part in the ordering.
        a.WaterLevel = TDepth(900000); // only the date counts
        EXPECT_EQ(a < b, c.less);
        TDrillingProgress x;
        TDrillingProgress y;
        x.MeasuringDate = c.a;
        y.MeasuringDate = c.b;
        EXPECT_EQ(x < y, c.less);
    }
}

TEST(DatedRecords, DefaultsAndCopies)
{
    const TWaterLevel level;
    EXPECT_EQ(level.DrillingStateCode, -1);
    EXPECT_EQ(level.KindCode, NullInt);
    EXPECT_TRUE(level.WaterLevel.IsNull());
    EXPECT_TRUE(level.Draw);

    TDrillingProgress progress;
    EXPECT_TRUE(progress.MeasuringDate.isEmpty());
    EXPECT_TRUE(progress.DrillingDepth.IsNull());
    EXPECT_TRUE(progress.Casings.empty());

    TCasingDepth casing;
    EXPECT_TRUE(casing.BottomDepth.IsNull());
    EXPECT_EQ(casing.IntValue, NullInt);
    casing.BottomDepth = TDepth(250000);
    casing.IntValue = 7;
    progress.Casings.push_back(casing);
    // The copy gets its own casing vector, so the change at the next step must not reach the
    // original.
    TDrillingProgress copy = progress;
    ASSERT_EQ(copy.Casings.size(), 1u);
    EXPECT_EQ(copy.Casings[0].BottomDepth.Value, 250000);
    EXPECT_EQ(copy.Casings[0].IntValue, 7);
    copy.Casings[0].BottomDepth = TDepth(1);
    EXPECT_EQ(progress.Casings[0].BottomDepth.Value, 250000);
}
