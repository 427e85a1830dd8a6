/*
 * Checks how the reader fills the protection-tube and measuring-equipment lists from the 保孔管 and
 * 計測機器 families. The tests cover which kind codes survive, how depth texts become scaled integers,
 * and what happens when a key child is missing. Each test loads a document at a given version,
 * reads one family, and then inspects the harness records and warnings.
 */
#include "BedDataHarness.h"

namespace {

using BedDataEquipmentTest = BedDataHarness;

// Writes the depth and kind children in that order. An empty text still writes the child, so the
// key is present but empty.
QString Tube(const QString& depth, const QString& kind)
{
    return FamilyElement("保孔管", {{"下端深度", depth}, {"種別コード", kind}});
}

TEST_F(BedDataEquipmentTest, TubeKindsOutsideTheFiveCodesAreNone)
{
    const struct {
        QString text;
        std::int32_t kind;
    } cases[] = {{"1", 1}, {"4", 4}, {"9", 9}, {"5", -1}, {"0", -1}, {"10", -1}, {"-1", -1}, {"", -1}, {"abc", -1}};
    for (const auto& c : cases) {
        EXPECT_TRUE(reader.ReadProtectionTubes(Load(Tube("1", c.text), 400))) << c.text.toStdString();
        ASSERT_EQ(records.ProtectionTubes.size(), 1u);
        EXPECT_EQ(records.ProtectionTubes[0].KindCode, c.kind) << c.text.toStdString();
    }
}

TEST_F(BedDataEquipmentTest, TubesReadInEveryVersionAsWritten)
{
    // Where a child is repeated, the first remark is taken, and children out of table order are
    // still read. The foreign 孔内水位 element is passed over. "12,5" and ".5" give a not-set depth,
    // while 12.5 gives 1250000, so depths are stored in units of 1/100000.
    const QString family = "<保孔管><保孔管_備考>first</保孔管_備考><保孔管_備考>second</保孔管_備考>"
                           "<保孔管_種別コード>2</保孔管_種別コード><保孔管_下端深度>12.5</保孔管_下端深度></保孔管>"
                           "<孔内水位/>" + Tube("12,5", "3") + Tube("", "") + Tube(".5", "1");
    for (const std::int32_t version : {110, 200, 400}) {
        EXPECT_TRUE(reader.ReadProtectionTubes(Load(family, version))) << version;
        ASSERT_EQ(records.ProtectionTubes.size(), 4u) << version;
        EXPECT_EQ(records.ProtectionTubes[0].Depth.Value, 1250000);
        EXPECT_EQ(records.ProtectionTubes[0].KindCode, 2);
        EXPECT_EQ(records.ProtectionTubes[0].Remark, "first");
        EXPECT_EQ(records.ProtectionTubes[1].Depth.Value, NullInt);
        EXPECT_EQ(records.ProtectionTubes[1].KindCode, 3);
        EXPECT_TRUE(records.ProtectionTubes[1].Remark.isEmpty());
        EXPECT_EQ(records.ProtectionTubes[3].Depth.Value, NullInt);
    }
    EXPECT_TRUE(Warnings().isEmpty());
}

TEST_F(BedDataEquipmentTest, ElementWithoutKeyChildIsDroppedAndTheNextRead)
{
    const QString withoutDepth = FamilyElement("保孔管", {{"種別コード", "1"}});
    const QString withoutKind = FamilyElement("保孔管", {{"下端深度", "2"}, {"備考", "r"}});
    // A dropped element makes the read return false, but the walk goes on. The last tube lands at
    // index 1 with depth 3 read as 300000, and the warnings follow document order.
    EXPECT_FALSE(reader.ReadProtectionTubes(Load(Tube("1", "1") + withoutDepth + withoutKind + Tube("3", "9"), 300)));
    ASSERT_EQ(records.ProtectionTubes.size(), 2u);
    EXPECT_EQ(records.ProtectionTubes[1].Depth.Value, 300000);
    EXPECT_EQ(Warnings(), (QStringList{"保孔管_下端深度は必須です", "保孔管_種別コードは必須です"}));

    const QString equipment = FamilyElement("計測機器", {{"上端深度", "5"}, {"下端深度", "2"}, {"機器種別", "間隙水圧計 No.２"}});
    const QString withoutKindText = FamilyElement("計測機器", {{"上端深度", "1"}, {"下端深度", "2"}, {"備考", "r"}});
    ClearErrorsAndWarnings();
    EXPECT_FALSE(reader.ReadMeasuringEquipments(Load(withoutKindText + equipment, 110)));
    ASSERT_EQ(records.MeasuringEquipments.size(), 1u);
    const TMeasuringEquipment& read = records.MeasuringEquipments[0];
    EXPECT_EQ(read.TopDepth.Value, 500000) << "a top below the bottom is kept";
    EXPECT_EQ(read.Depth.Value, 200000);
    EXPECT_EQ(read.EquipmentKind, "間隙水圧計 No.２");
    EXPECT_TRUE(read.Remark.isEmpty());
    EXPECT_EQ(Warnings(), QStringList{"計測機器_機器種別は必須です"});
}

} // namespace
