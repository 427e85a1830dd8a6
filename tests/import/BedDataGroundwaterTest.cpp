/*
 * Tests ReadGroundwaterFlow for the groundwater test family, whose element and child names change
 * after version 3.00. It also tests ReadGroundwaterFlowDetail, ReadTracerFlowDetail and
 * ReadGroundwaterFlowResult for the detail and result families. Flow, Detail and Result each build
 * one element with the version's names. Cases check how measuring times, method codes,
 * concentrations and resistivities are scaled or rejected. Other cases check which missing child
 * drops an element with a warning while the others are kept.
 */
#include "BedDataHarness.h"

namespace {

using BedDataGroundwaterTest = BedDataHarness;

const QString Old = "地下水検層試験";
const QString Tracer = "トレーサーによる地下水流動層検層";

// One test of the version's names with every required child; `times` are the measuring-time
// texts, one child each; `drop` leaves out the child of that item; `extra` goes last.
QString Flow(std::int32_t version, const QString& bottom, QStringList times, const QString& drop = "",
             const QString& method = "2", const QString& concentration = "1.25", const QString& extra = "")
{
    // Versions above 3.00 use the tracer family with its 検層 and 削孔深度 names; 3.00 and earlier use
    // the older family.
    const bool tracer = version > 300;
    const QString name = tracer ? Tracer : Old;
    const QString kind = tracer ? "検層" : "試験";
    // `drop` is compared with these items before the family prefix is added, so "検層番号" only
    // matches in the tracer form and "試験番号" only in the older one.
    const std::pair<QString, QString> items[] = {
        {kind + "番号", "3"},          {"上端深度", "1"},     {tracer ? "削孔深度" : "掘削深度", "20"},
        {"下端深度", bottom},          {"孔内水位", "2.5"},   {kind + "方法コード", method},
        {"電解質溶液濃度", concentration},
    };
    QString children;
    for (const auto& [item, text] : items) {
        if (item != drop)
            children += Element(name + "_" + item, text);
    }
    for (const QString& time : times)
        children += Element(name + "_測定時間", time);
    return Element(name, children + extra);
}

TEST_F(BedDataGroundwaterTest, TestsByVersionWithTheirMeasuringTimes)
{
    const std::int32_t notSet = NullInt;
    const struct {
        std::int32_t version;
        QStringList times;
        std::vector<std::int32_t> expected;
    } cases[] = {
        {200, {"5,10,,20"}, {5, 10, notSet, 20}},
        {201, {"5,"}, {5, notSet}},
        {201, {""}, {}},
        {201, {" 7,x", "9"}, {7, notSet}},
        {210, {"5", "x"}, {5, notSet}},
        {300, {}, {}},
        {300, {"5,10"}, {notSet}},
        {400, {"1", "", "3"}, {1, notSet, 3}},
    };
    for (const auto& c : cases) {
        const std::string what = std::to_string(c.version) + " " + c.times.join('|').toStdString();
        EXPECT_TRUE(reader.ReadGroundwaterFlow(Load(Flow(c.version, "8", c.times), c.version))) << what;
        ASSERT_EQ(records.GroundwaterFlows.size(), 1u) << what;
        const TGroundwaterFlow& flow = records.GroundwaterFlows[0];
        EXPECT_EQ(flow.MeasuringTimes, c.expected) << what;
        EXPECT_EQ(flow.TestNumber, 3) << what;
        EXPECT_EQ(flow.TopDepth.Value, 100000) << what;
        EXPECT_EQ(flow.Depth.Value, 800000) << what;
        EXPECT_EQ(flow.DrillingDepth.Value, 2000000) << what;
        EXPECT_EQ(flow.WaterLevel.Value, 250000) << what;
        EXPECT_EQ(flow.MethodCode, 2) << what;
        // The concentration is kept in tenths, rounded: 1.25 becomes 12.5 and then 13.
        EXPECT_EQ(flow.Concentration.Value, 13) << what;
    }
    EXPECT_TRUE(Warnings().isEmpty());
}

TEST_F(BedDataGroundwaterTest, MethodCodeAndConcentrationConversions)
{
    const struct {
        QString method;
        std::int32_t code;
        QString concentration;
        std::int32_t tenths;
    } cases[] = {
        {"1", 1, "-1.25", -13}, {"9", 9, "0.04", 0}, {"0", -1, "", NullInt},  {"3", -1, "x", NullInt},
        {"-1", -1, "12", 120},  {"", -1, "1.25", 13}, {"a", -1, "1.25", 13},
    };
    for (const auto& c : cases) {
        reader.ReadGroundwaterFlow(Load(Flow(300, "8", {}, "", c.method, c.concentration), 300));
        ASSERT_EQ(records.GroundwaterFlows.size(), 1u);
        EXPECT_EQ(records.GroundwaterFlows[0].MethodCode, c.code) << c.method.toStdString();
        EXPECT_EQ(records.GroundwaterFlows[0].Concentration.Value, c.tenths) << c.concentration.toStdString();
    }
}

TEST_F(BedDataGroundwaterTest, OtherVersionsNamesArePassedOverAndIncompleteTestsDropped)
{
    // The family name must match the version: an older element in a 4.00 log and a tracer element
    // in a 3.00 log are both ignored without warning, and the reader still returns true.
    EXPECT_TRUE(reader.ReadGroundwaterFlow(Load(Flow(300, "8", {"1"}), 400)));
    EXPECT_TRUE(records.GroundwaterFlows.empty());
    EXPECT_TRUE(reader.ReadGroundwaterFlow(Load(Flow(400, "8", {"1"}), 300)));
    EXPECT_TRUE(records.GroundwaterFlows.empty());

    // A 4.00 test that names its drilling depth the older way lacks it.
    const QString olderDrilling = QString(Flow(400, "9", {})).replace("削孔深度", "掘削深度");
    const QString remark = Element(Tracer + "_備考", "r");
    // The first element ends with a remark child that does not disturb reading. The middle one is
    // dropped, leaving the outer two, so the second record is the one with bottom 7.
    EXPECT_FALSE(reader.ReadGroundwaterFlow(
        Load(Flow(400, "8", {}, "", "1", "1", remark) + olderDrilling + Flow(400, "7", {}), 400)));
    ASSERT_EQ(records.GroundwaterFlows.size(), 2u);
    EXPECT_EQ(records.GroundwaterFlows[1].Depth.Value, 700000);
    EXPECT_EQ(Warnings(), QStringList{Tracer + "_削孔深度は必須です"});

    // Up to 2.01 the one measuring-time child is required.
    const struct {
        std::int32_t version;
        QString drop;
        QStringList times;
        QString missing;
    } cases[] = {
        {201, "孔内水位", {"1"}, "地下水検層試験_孔内水位"},
        {200, "", {}, "地下水検層試験_測定時間"},
        {300, "電解質溶液濃度", {"1"}, "地下水検層試験_電解質溶液濃度"},
        {400, "検層番号", {"1"}, Tracer + "_検層番号"},
    };
    // Each case reads one complete test followed by one missing a required child. The broken one
    // is dropped and named in the only warning.
    for (const auto& c : cases) {
        ClearErrorsAndWarnings();
        // With drop empty and no times, the 2.00 case lacks only its measuring-time child.
        const QString broken = Flow(c.version, "9", c.times, c.drop);
        EXPECT_FALSE(reader.ReadGroundwaterFlow(Load(Flow(c.version, "8", {"1"}) + broken, c.version)));
        EXPECT_EQ(records.GroundwaterFlows.size(), 1u) << c.version;
        EXPECT_EQ(Warnings(), QStringList{c.missing + "は必須です"}) << c.version;
    }
}

// Builds a detail element numbered 4; withDepth false omits the depth child, which gets the
// element dropped.
QString Detail(bool tracer, const QString& depth, QStringList resistivities, bool withDepth = true)
{
    const QString name = tracer ? Tracer + "詳細データ" : Old + "詳細データ";
    QString children = Element(name + (tracer ? "_検層番号" : "_試験番号"), "4");
    if (withDepth)
        children += Element(name + "_測定深度", depth);
    for (const QString& value : resistivities)
        children += Element(name + "_比抵抗値", value);
    return Element(name, children);
}

// std::nullopt leaves out the result-text child, while an empty string gives an empty child that
// is kept.
QString Result(bool tracer, const QString& bottom, std::optional<QString> text)
{
    const QString name = tracer ? Tracer + "判定結果" : Old + "判定結果";
    QString children = Element(name + "_下端深度", bottom) + Element(name + "_上端深度", "0.5");
    if (text)
        children += Element(name + (tracer ? "_地下水流動層検層結果" : "_地下水検層結果"), *text);
    return Element(name, children);
}

TEST_F(BedDataGroundwaterTest, DetailResistivitiesByScaleAndResultTexts)
{
    const std::int32_t notSet = NullInt;
    // Details and results in both naming styles share one section. Each reader picks only its own
    // family by the version's name, so each of the two reads below sees two details and one or two
    // results.
    const QString families = Detail(false, "3", {"12", "12.5", ""}) + Detail(true, "3", {"12", "12.345", ""})
                             + Detail(false, "4", {}) + Detail(true, "4", {}) + Result(false, "6", "透水層")
                             + Result(true, "6", "") + Result(false, "7", "");

    TBoringXmlCursor& old = Load(families, 300);
    EXPECT_TRUE(reader.ReadGroundwaterFlowDetail(old));
    EXPECT_TRUE(reader.ReadGroundwaterFlowResult(old));
    ASSERT_EQ(records.GroundwaterFlowDetails.size(), 2u);
    // Older-style resistivities are whole numbers, so 12.5 and an empty text become NullInt.
    EXPECT_EQ(records.GroundwaterFlowDetails[0].Resistivities, (std::vector<std::int32_t>{12, notSet, notSet}));
    EXPECT_EQ(records.GroundwaterFlowDetails[0].TestNumber, 4);
    EXPECT_EQ(records.GroundwaterFlowDetails[0].Depth.Value, 300000);
    EXPECT_TRUE(records.GroundwaterFlowDetails[1].Resistivities.empty());
    ASSERT_EQ(records.GroundwaterFlowResults.size(), 2u);
    EXPECT_EQ(records.GroundwaterFlowResults[0].Text, "透水層");
    EXPECT_EQ(records.GroundwaterFlowResults[0].TopDepth.Value, 50000);
    EXPECT_EQ(records.GroundwaterFlowResults[0].Depth.Value, 600000);
    EXPECT_EQ(records.GroundwaterFlowResults[1].Text, "");

    TBoringXmlCursor& tracer = Load(families, 400);
    EXPECT_TRUE(reader.ReadTracerFlowDetail(tracer));
    EXPECT_TRUE(reader.ReadGroundwaterFlowResult(tracer));
    ASSERT_EQ(records.GroundwaterFlowDetails.size(), 2u);
    // Tracer resistivities are held in hundredths, rounded: 12 becomes 1200 and 12.345 becomes
    // 1235.
    EXPECT_EQ(records.GroundwaterFlowDetails[0].Resistivities, (std::vector<std::int32_t>{1200, 1235, notSet}));
    ASSERT_EQ(records.GroundwaterFlowResults.size(), 1u);
    EXPECT_EQ(records.GroundwaterFlowResults[0].Text, "");
    EXPECT_TRUE(Warnings().isEmpty());
}

TEST_F(BedDataGroundwaterTest, ABrokenDetailOrResultIsDroppedAndTheRestRead)
{
    // Only the detail without a depth child and the result without a text child are dropped. A
    // detail with no resistivities is kept.
    const QString families = Detail(false, "3", {"1"}) + Detail(false, "", {"1"}, false) + Detail(false, "5", {})
                             + Result(false, "6", "a") + Result(false, "7", std::nullopt) + Result(false, "8", "c");
    TBoringXmlCursor& data = Load(families, 210);
    EXPECT_FALSE(reader.ReadGroundwaterFlowDetail(data));
    EXPECT_FALSE(reader.ReadGroundwaterFlowResult(data));
    EXPECT_EQ(records.GroundwaterFlowDetails.size(), 2u);
    EXPECT_EQ(records.GroundwaterFlowResults.size(), 2u);
    // The warnings appear in the order the two readers ran.
    EXPECT_EQ(Warnings(), (QStringList{"地下水検層試験詳細データ_測定深度は必須です", "地下水検層試験判定結果_地下水検層結果は必須です"}));
}

} // namespace
