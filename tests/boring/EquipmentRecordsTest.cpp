/*
 * Checks the default values of the equipment, groundwater and remark records, and that their
 * integer reading lists are copied by value. Codes start at -1, counts and bottom depths at
 * NullInt, top depths at 0, and lists and texts start empty.
 */
#include <gtest/gtest.h>

#include "RecordFieldChecks.h"
#include "boring/EquipmentRecords.h"

TEST(EquipmentRecords, Defaults)
{
    const TProtectionTube tube;
    const TMeasuringEquipment equipment;
    const TGroundwaterFlow flow;
    const TGroundwaterFlowDetail detail;
    const TRemark remark;
    ExpectIntFields({
        {"TProtectionTube.KindCode", tube.KindCode, -1},
        {"TMeasuringEquipment.TopDepth", equipment.TopDepth.Value, 0},
        {"TMeasuringEquipment.Depth", equipment.Depth.Value, NullInt},
        {"TGroundwaterFlow.TopDepth", flow.TopDepth.Value, 0},
        {"TGroundwaterFlow.TestNumber", flow.TestNumber, NullInt},
        {"TGroundwaterFlow.DrillingDepth", flow.DrillingDepth.Value, NullInt},
        {"TGroundwaterFlow.WaterLevel", flow.WaterLevel.Value, NullInt},
        {"TGroundwaterFlow.MethodCode", flow.MethodCode, -1},
        {"TGroundwaterFlowDetail.TestNumber", detail.TestNumber, NullInt},
        {"TRemark.TopDepth", remark.TopDepth.Value, 0},
    });
    ExpectNotSetDecimals({{"TGroundwaterFlow.Concentration", flow.Concentration, 1}});
    EXPECT_TRUE(flow.MeasuringTimes.empty());
    EXPECT_TRUE(detail.Resistivities.empty());
    EXPECT_TRUE(remark.Title.isEmpty());
    EXPECT_TRUE(remark.Content.isEmpty());
}

TEST(EquipmentRecords, ReadingListsAreCopiedByValue)
{
    TGroundwaterFlow source;
    source.MeasuringTimes = {10, 20};
    TGroundwaterFlow copy = source;
    // Growing the copy's list to three entries must leave the source at two.
    copy.MeasuringTimes.push_back(30);
    EXPECT_EQ(source.MeasuringTimes.size(), 2u);

    TGroundwaterFlow five;
    five.MeasuringTimes = {1, 2, 3, 4, 5};
    // Assigning the two-entry list over a five-entry one must replace it entirely, with no
    // trailing entries left over.
    five = source;
    EXPECT_EQ(five.MeasuringTimes, (std::vector<std::int32_t>{10, 20}));

    TGroundwaterFlowDetail detail;
    detail.Resistivities = {1234};
    TGroundwaterFlowDetail other;
    other.Resistivities = {1, 2, 3};
    // The same holds for resistivities: three entries are replaced by the single 1234.
    other = detail;
    EXPECT_EQ(other.Resistivities, (std::vector<std::int32_t>{1234}));
}
