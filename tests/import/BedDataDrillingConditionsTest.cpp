/*
 * Tests the readers of drilling conditions: core tube and bit, feed pressure, rotation speed and
 * water supply. It checks in which versions the tube and bit names are warned about, how decimal
 * pressures are scaled and empty values left null, and how the fluid code is taken per version.
 * From 4.00 that code can also come from a keyword fluid text. It also checks that a supply
 * lacking a required child is dropped while the other supplies are kept.
 */
#include "BedDataHarness.h"

namespace {

using BedDataDrillingConditionsTest = BedDataHarness;

TEST_F(BedDataDrillingConditionsTest, TubeAndBitNamesWarnedAboutOnlyIn200And201)
{
    const QString tube = "コアチューブビット_コアチューブ名は必須です";
    const QString bit = "コアチューブビット_ビット名は必須です";
    const QString bare = FamilyElement("コアチューブビット", {{"下端深度", "3"}});
    const QString named = FamilyElement("コアチューブビット", {{"ビット名", "メタル"}, {"コアチューブ名", "シングル"},
                                                               {"下端深度", "4"}});
    // Only 200 and 201 warn about a missing tube or bit name. In every version the record is still
    // read.
    const struct {
        std::int32_t version;
        QString family;
        QStringList warnings;
    } cases[] = {
        {200, bare, {tube, bit}}, {201, bare, {tube, bit}}, {210, bare, {}}, {300, bare, {}}, {400, bare, {}},
        {201, named, {}},
    };
    for (const auto& c : cases) {
        ClearErrorsAndWarnings();
        EXPECT_TRUE(reader.ReadTubeBit(Load(c.family, c.version)));
        ASSERT_EQ(records.TubeBits.size(), 1u);
        EXPECT_EQ(Warnings(), c.warnings) << c.version;
    }
    // After the loop the list holds the last case's record, the named one at depth 4, so the names
    // and the depth 400000 are checked on it.
    EXPECT_EQ(records.TubeBits[0].TubeName, "シングル");
    EXPECT_EQ(records.TubeBits[0].BitName, "メタル");
    EXPECT_EQ(records.TubeBits[0].Depth.Value, 400000);
}

TEST_F(BedDataDrillingConditionsTest, PressureAndRotationSpeedAsGiven)
{
    const QString family = FamilyElement("給圧条件", {{"下端深度", "1"}, {"給圧", "12.34567"}}) +
                           FamilyElement("給圧条件", {{"下端深度", "2"}, {"給圧", ""}}) +
                           FamilyElement("回転数", {{"下端深度", "1"}, {"回転数", "120"}}) +
                           FamilyElement("回転数", {{"下端深度", "2"}, {"回転数", ""}});
    TBoringXmlCursor& data = Load(family, 300);
    EXPECT_TRUE(reader.ReadPressingCondition(data));
    EXPECT_TRUE(reader.ReadRotationSpeed(data));
    ASSERT_EQ(records.PressingConditions.size(), 2u);
    // 12.34567 is kept to four decimals: 123456.7 rounds to 123457, with Digits 4. An empty
    // pressure is null and an empty rotation speed is NullInt, and neither draws a warning.
    EXPECT_EQ(records.PressingConditions[0].Pressure.Value, 123457);
    EXPECT_EQ(records.PressingConditions[0].Pressure.Digits, 4);
    EXPECT_TRUE(records.PressingConditions[1].Pressure.IsNull());
    ASSERT_EQ(records.RotationSpeeds.size(), 2u);
    EXPECT_EQ(records.RotationSpeeds[0].Number, 120);
    EXPECT_EQ(records.RotationSpeeds[1].Number, NullInt);
    EXPECT_TRUE(Warnings().isEmpty());
}

// Builds one 送水条件 element with pressure 0.1, supply 6 and drainage 5 fixed, plus the given depth
// and fluid code. A 送水種類 child is added only when a fluid text is passed.
QString Supply(const QString& depth, const QString& code, std::optional<QString> fluid = std::nullopt)
{
    QString children = Element("送水条件_下端深度", depth) + Element("送水条件_送水圧", "0.1") +
                       Element("送水条件_送水量", "6") + Element("送水条件_排水量", "5") +
                       Element("送水条件_送水種類コード", code);
    if (fluid)
        children += Element("送水条件_送水種類", *fluid);
    return Element("送水条件", children);
}

TEST_F(BedDataDrillingConditionsTest, FluidCodesByVersionThenWholeTextKeywordsFrom400)
{
    // A code known to the version is kept and any other becomes -1: 4 is refused at 300 but taken
    // at 400, and 7, 0 and an empty code are refused at 400. From 400 a fluid text that is exactly
    // 界面活性剤 or 増粘剤 sets the code to 4 or 5 over the written one and leaves the name empty. Any
    // other text, and every text before 400, keeps the code and is stored as the name.
    const struct {
        std::int32_t version;
        QString code;
        std::optional<QString> fluid;
        std::int32_t expected;
        QString name;
    } cases[] = {
        {200, "1", std::nullopt, 1, ""},
        {300, "9", std::nullopt, 9, ""},
        {300, "4", std::nullopt, -1, ""},
        {400, "4", std::nullopt, 4, ""},
        {400, "5", std::nullopt, 5, ""},
        {400, "7", std::nullopt, -1, ""},
        {400, "0", std::nullopt, -1, ""},
        {400, "", std::nullopt, -1, ""},
        {400, "1", "界面活性剤", 4, ""},
        {400, "", "増粘剤", 5, ""},
        {400, "1", "清水", 1, "清水"},
        {400, "2", "増粘剤入り", 2, "増粘剤入り"},
        {300, "1", "界面活性剤", 1, "界面活性剤"},
        {210, "3", "泥水", 3, "泥水"},
    };
    // Warnings are not cleared between cases, so none of these cases may warn.
    for (const auto& c : cases) {
        EXPECT_TRUE(reader.ReadWaterSupply(Load(Supply("2", c.code, c.fluid), c.version)));
        ASSERT_EQ(records.WaterSupplies.size(), 1u);
        const TWaterSupply& supply = records.WaterSupplies[0];
        const std::string what = std::to_string(c.version) + " " + c.code.toStdString() + " "
                                 + c.fluid.value_or("none").toStdString();
        EXPECT_EQ(supply.FluidCode, c.expected) << what;
        EXPECT_EQ(supply.FluidName, c.name) << what;
        // 0.1 is held as 1000, the same four-decimal scaling as the feed pressure.
        EXPECT_EQ(supply.Pressure.Value, 1000);
        EXPECT_EQ(supply.SupplyQuantity, 6);
        EXPECT_EQ(supply.DrainageQuantity, 5);
    }
    EXPECT_TRUE(Warnings().isEmpty());
}

TEST_F(BedDataDrillingConditionsTest, SupplyWithoutAKeyChildIsDroppedAndTheOthersRead)
{
    const QString noDrainage = FamilyElement("送水条件", {{"下端深度", "3"}, {"送水圧", "0.2"}, {"送水量", "7"},
                                                          {"送水種類コード", "2"}});
    // The middle supply lacks 排水量, so it alone is dropped, leaving the supplies at depths 2 and 4,
    // the latter with code 3. The empty 回転数 that follows has no depth, so that read fails too and
    // adds no record. Both warnings appear in reading order.
    TBoringXmlCursor& data = Load(Supply("2", "1") + noDrainage + Supply("4", "3") + "<回転数/>", 400);
    EXPECT_FALSE(reader.ReadWaterSupply(data));
    EXPECT_FALSE(reader.ReadRotationSpeed(data));
    ASSERT_EQ(records.WaterSupplies.size(), 2u);
    EXPECT_EQ(records.WaterSupplies[1].FluidCode, 3);
    EXPECT_TRUE(records.RotationSpeeds.empty());
    EXPECT_EQ(Warnings(), (QStringList{"送水条件_排水量は必須です", "回転数_下端深度は必須です"}));
}

} // namespace
