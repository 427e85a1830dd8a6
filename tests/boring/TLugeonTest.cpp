/*
 * Checks the default values and copy behaviour of Lugeon test records, their stage rows and
 * density-consistency records. The table helpers take a field name with each value, so a failure
 * names the field that differs. Fixed-point fields are checked for being not set with the expected
 * digit count, and exponential fields for being not set.
 */
#include <gtest/gtest.h>

#include "RecordFieldChecks.h"
#include "boring/TLugeon.h"

TEST(LugeonAndDensityRecords, Defaults)
{
    const TLugeon lugeon;
    const TLugeonDetailData stage;
    const TDensityConsistency density;
    // TopDepth starts at zero while Depth is not set, and the codes start at -1 while the counts
    // and scales start not set.
    ExpectIntFields({
        {"TLugeon.TopDepth", lugeon.TopDepth.Value, 0},
        {"TLugeon.Depth", lugeon.Depth.Value, NullInt},
        {"TLugeon.TestNumber", lugeon.TestNumber, NullInt},
        {"TLugeon.PressureControlCode", lugeon.PressureControlCode, -1},
        {"TLugeon.PressureMaxScale", lugeon.PressureMaxScale, NullInt},
        {"TLugeon.InjectionMaxScale", lugeon.InjectionMaxScale, NullInt},
        {"TLugeon.LugeonValueClass", lugeon.LugeonValueClass, -1},
        {"TLugeonDetailData.TestNumber", stage.TestNumber, NullInt},
        {"TDensityConsistency.Depth", density.Depth.Value, NullInt},
        {"TDensityConsistency.RelativeDensityCode", density.RelativeDensityCode.Value, NullInt},
        {"TDensityConsistency.ConsistencyCode", density.ConsistencyCode.Value, NullInt},
    });
    // The number in each entry is the field's digit count, the same 3 that is confirmed for
    // PressureStart after the copy below.
    ExpectNotSetDecimals({
        {"TLugeon.PressureStart", lugeon.PressureStart, 3},
        {"TLugeon.InjectionStart", lugeon.InjectionStart, 2},
        {"TLugeon.LugeonValue", lugeon.LugeonValue, 2},
        {"TLugeon.CriticalPressure", lugeon.CriticalPressure, 3},
        {"TLugeonDetailData.Pressure", stage.Pressure, 3},
        {"TLugeonDetailData.InjectionQuantity", stage.InjectionQuantity, 2},
    });
    ExpectNotSetExponentials({&lugeon.PipeHeadLossCorrection, &lugeon.PackerHeadLossCorrection});
    EXPECT_TRUE(lugeon.PressureControl.isEmpty());
    EXPECT_TRUE(density.RelativeDensityState.isEmpty());
    EXPECT_TRUE(density.ConsistencyState.isEmpty());
}

TEST(LugeonAndDensityRecords, CopiesKeepDecimalsAndNotSetValues)
{
    TLugeon source;
    source.Depth = TDepth(1200000);
    source.LugeonValue = QStringLiteral("12.345");
    source.PipeHeadLossCorrection = QStringLiteral("1.23E-05");

    TLugeon target;
    target.PressureStart = QStringLiteral("9.5");
    // Whole-record assignment copies every field, including unset ones, so the PressureStart set
    // on the target becomes not set again while keeping its 3 digits.
    target = source;
    // "12.345" stored with 2 digits rounds to 1235 and prints "12.35".
    EXPECT_EQ(target.LugeonValue.ToText(), "12.35");
    EXPECT_EQ(target.PipeHeadLossCorrection.ToText(), "1.23E-05");
    EXPECT_TRUE(target.PressureStart.IsNull());
    EXPECT_EQ(target.PressureStart.Digits, 3);

    TLugeon& alias = target;
    // Self-assignment through a reference leaves every field as it was.
    target = alias;
    EXPECT_EQ(target.Depth.Value, 1200000);
    EXPECT_EQ(target.LugeonValue.Value, 1235);
}
