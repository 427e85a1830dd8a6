/*
 * Tests how 孔径孔壁保護 elements are read. ReadHoleDiameterV110, for version 1.10, makes both a
 * protection record and a water-supply record for each element at its bottom depth;
 * ReadHoleDiameter, for later versions, makes only the protection record. Cases cover how the 1.10
 * supply text becomes a fluid code and which protection codes each version keeps. Others check how
 * an element missing a required child is dropped with one warning while the rest are read.
 */
#include "BedDataHarness.h"

namespace {

using BedDataHoleDiameterTest = BedDataHarness;

QString HoleV110(const QString& bottom, const QString& supply)
{
    return FamilyElement("孔径孔壁保護", {{"上端深度", "0"}, {"下端深度", bottom}, {"孔径", "86"},
                                         {"孔壁保護", "ケーシング"}, {"送水条件", supply}});
}

TEST_F(BedDataHoleDiameterTest, V110GivesProtectionAndWaterSupplyAtOneDepth)
{
    const struct {
        QString supply;
        std::int32_t code;
        QString name;
    } cases[] = {
        {"無水", 1, ""}, {"清水", 2, ""}, {"泥水", 3, ""}, {"清水（循環）", 9, "清水（循環）"}, {"", 9, ""}, {"泥水+ベントナイト", 9, "泥水+ベントナイト"},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(reader.ReadHoleDiameterV110(Load(HoleV110("12.5", c.supply), 110)));
        ASSERT_EQ(records.PoreSizeProtections.size(), 1u);
        ASSERT_EQ(records.WaterSupplies.size(), 1u);
        const TPoreSizeProtection& hole = records.PoreSizeProtections[0];
        const TWaterSupply& supply = records.WaterSupplies[0];
        EXPECT_EQ(hole.Depth.Value, 1250000);
        EXPECT_EQ(hole.Diameter, 86);
        // In 1.10 the protection is held only as its text, so the code stays -1.
        EXPECT_EQ(hole.ProtectionCode, -1);
        EXPECT_EQ(hole.ProtectionMethod, "ケーシング");
        EXPECT_TRUE(hole.ProtectionReason.isEmpty());
        EXPECT_EQ(supply.Depth.Value, 1250000);
        EXPECT_EQ(supply.FluidCode, c.code) << c.supply.toStdString();
        EXPECT_EQ(supply.FluidName, c.name) << c.supply.toStdString();
        EXPECT_TRUE(supply.Pressure.IsNull());
        EXPECT_EQ(supply.SupplyQuantity, NullInt);
    }
    EXPECT_TRUE(Warnings().isEmpty());
}

TEST_F(BedDataHoleDiameterTest, V110ElementWithoutTopDepthGivesNeitherRecord)
{
    const QString noTop = FamilyElement("孔径孔壁保護", {{"下端深度", "5"}, {"孔径", "66"}, {"孔壁保護", "なし"},
                                                         {"送水条件", "清水"}});
    // The middle element lacks its top depth, so neither of its records is made and the two lists
    // stay paired by depth.
    EXPECT_FALSE(reader.ReadHoleDiameterV110(Load(HoleV110("3", "清水") + noTop + HoleV110("8", "泥水"), 110)));
    ASSERT_EQ(records.PoreSizeProtections.size(), 2u);
    ASSERT_EQ(records.WaterSupplies.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i)
        EXPECT_EQ(records.PoreSizeProtections[i].Depth, records.WaterSupplies[i].Depth);
    EXPECT_EQ(records.WaterSupplies[1].FluidCode, 3);
    EXPECT_EQ(Warnings(), QStringList{"孔径孔壁保護_上端深度は必須です"});
}

TEST_F(BedDataHoleDiameterTest, ProtectionCodesFilteredAndWarnedAboutOnlyIn200)
{
    const QString required = "孔径孔壁保護_孔壁保護コードは必須です";
    const struct {
        std::int32_t version;
        std::optional<QString> code;
        std::int32_t expected;
        QStringList warnings;
    } cases[] = {
        {200, "1", 1, {}},   {300, "3", 3, {}},   {400, "9", 9, {}},    {400, "4", -1, {}},
        {300, "0", -1, {}},  {210, "10", -1, {}}, {201, "-1", -1, {}}, {400, "a", -1, {}},
        {200, std::nullopt, -1, {required}},      {201, std::nullopt, -1, {}}, {300, std::nullopt, -1, {}},
    };
    for (const auto& c : cases) {
        ClearErrorsAndWarnings();
        // The 1.10 children are not read in later versions.
        QString children = Element("孔径孔壁保護_下端深度", "4.00") + Element("孔径孔壁保護_孔径", "83") +
                           Element("孔径孔壁保護_送水条件", "清水") + Element("孔径孔壁保護_孔壁保護", "x");
        if (c.code)
            children += Element("孔径孔壁保護_孔壁保護コード", *c.code);
        // No top depth is given, yet unlike in 1.10 the element is still read.
        EXPECT_TRUE(reader.ReadHoleDiameter(Load(Element("孔径孔壁保護", children), c.version)));
        ASSERT_EQ(records.PoreSizeProtections.size(), 1u);
        const TPoreSizeProtection& hole = records.PoreSizeProtections[0];
        EXPECT_EQ(hole.ProtectionCode, c.expected) << c.version << " " << c.code.value_or("none").toStdString();
        EXPECT_EQ(hole.Depth.Value, 400000);
        EXPECT_EQ(hole.Diameter, 83);
        EXPECT_TRUE(hole.ProtectionMethod.isEmpty());
        EXPECT_TRUE(records.WaterSupplies.empty());
        EXPECT_EQ(Warnings(), c.warnings) << c.version;
    }
}

TEST_F(BedDataHoleDiameterTest, MethodReasonAndDroppedElements)
{
    // A non-numeric diameter keeps its element with NullInt, whereas the element with no diameter
    // child is dropped.
    const QString full = FamilyElement("孔径孔壁保護", {{"孔壁保護実施理由", "崩壊"}, {"孔壁保護方法", "泥水"},
                                                        {"孔径", "x"}, {"下端深度", "2"}});
    const QString noDiameter = FamilyElement("孔径孔壁保護", {{"下端深度", "3"}});
    const QString bare = FamilyElement("孔径孔壁保護", {{"下端深度", "4"}, {"孔径", "66"}});
    EXPECT_FALSE(reader.ReadHoleDiameter(Load(full + noDiameter + bare, 210)));
    ASSERT_EQ(records.PoreSizeProtections.size(), 2u);
    EXPECT_EQ(records.PoreSizeProtections[0].Diameter, NullInt);
    EXPECT_EQ(records.PoreSizeProtections[0].ProtectionMethod, "泥水");
    EXPECT_EQ(records.PoreSizeProtections[0].ProtectionReason, "崩壊");
    EXPECT_EQ(records.PoreSizeProtections[1].Diameter, 66);
    EXPECT_EQ(Warnings(), QStringList{"孔径孔壁保護_孔径は必須です"});
}

} // namespace
