/*
 * Checks the default values of the drilling record types and that their core-length lists copy as
 * independent values. Integer members start at NullInt, -1 or 0 depending on the field, and tags
 * start at 99 or 0. Fixed-point members start not set, each with a fixed count of decimals, and
 * assigning text to one rounds it to that count.
 */
#include <gtest/gtest.h>

#include "RecordFieldChecks.h"
#include "boring/DrillingRecords.h"

TEST(DrillingRecords, Defaults)
{
    const TPoreSizeProtection protection;
    const TDrillingCoreInfo core;
    const TPressingCondition pressing;
    const TWaterSupply water;
    const TFaultFractureClass fault;
    const TCoreLengthInfo lengths;
    const TCoreMass mass;
    ExpectIntFields({
        {"TPoreSizeProtection.Diameter", protection.Diameter, NullInt},
        {"TPoreSizeProtection.ProtectionCode", protection.ProtectionCode, -1},
        {"TDrillingCoreInfo.DrillingSpeed", core.DrillingSpeed.Value, NullInt},
        {"TDrillingCoreInfo.DrillingSpeed tag", core.DrillingSpeed.Tag, 99},
        {"TDrillingCoreInfo.DrilledLength", core.DrilledLength.Value, NullInt},
        {"TDrillingCoreInfo.DrilledLength tag", core.DrilledLength.Tag, 0},
        {"TDrillingCoreInfo.CoreLength", core.CoreLength, NullInt},
        {"TDrillingCoreInfo.RecoveryRate", core.RecoveryRate.Value, NullInt},
        {"TDrillingCoreInfo.RecoveryRate tag", core.RecoveryRate.Tag, 99},
        {"TWaterSupply.SupplyQuantity", water.SupplyQuantity, NullInt},
        {"TWaterSupply.DrainageQuantity", water.DrainageQuantity, NullInt},
        {"TWaterSupply.FluidCode", water.FluidCode, -1},
        {"TFaultFractureClass.TopDepth", fault.TopDepth.Value, 0},
        {"TFaultFractureClass.Depth", fault.Depth.Value, NullInt},
        {"TFaultFractureClass.PropertyCode", fault.PropertyCode, -1},
        {"TCoreLengthInfo.MaxCoreLength tag", lengths.MaxCoreLength.Tag, 0},
        {"TCoreLengthInfo.RQD", lengths.RQD.Value, NullInt},
        {"TCoreLengthInfo.RQD tag", lengths.RQD.Tag, 0},
    });
    ExpectNotSetDecimals({
        {"TPressingCondition.Pressure", pressing.Pressure, 4},
        {"TWaterSupply.Pressure", water.Pressure, 4},
        {"TCoreMass.Mass", mass.Mass, 1},
    });
    EXPECT_TRUE(lengths.CoreLengths.empty());

    // Pressure keeps four decimals, so the fifth digit rounds up: 0.12345 becomes 0.1235.
    TPressingCondition read;
    read.Pressure = QStringLiteral("0.12345");
    EXPECT_EQ(read.Pressure.ToText(), "0.1235");
}

TEST(DrillingRecords, CoreLengthsAreCopiedElementByElement)
{
    TCoreLengthInfo source;
    for (int length : {120, 85, 230})
        source.CoreLengths.emplace_back(length);
    // Changing the copy's middle length to 1 must leave the source's 85, so the copy owns its own
    // elements.
    TCoreLengthInfo copy = source;
    copy.CoreLengths[1] = 1;
    EXPECT_EQ(source.CoreLengths[1].Value, 85);

    TCoreLengthInfo one;
    one.Depth = TDepth(500000);
    one.CoreLengths.emplace_back(40);
    // Assigning a one-element list over a three-element one must shrink the list to one entry and
    // also carry over the depth of 500000.
    copy = one;
    ASSERT_EQ(copy.CoreLengths.size(), 1u);
    EXPECT_EQ(copy.CoreLengths[0].Value, 40);
    EXPECT_EQ(copy.Depth.Value, 500000);

    TCoreLengthInfo& alias = copy;
    // Self-assignment through a reference must leave the single length of 40 intact.
    copy = alias;
    ASSERT_EQ(copy.CoreLengths.size(), 1u);
    EXPECT_EQ(copy.CoreLengths[0].Value, 40);
}
