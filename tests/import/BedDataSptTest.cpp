/*
 * Checks how the bed-data reader turns 標準貫入試験 and 標準貫入試験詳細データ elements into SPT and SPT-detail
 * records. Helpers build each element from child suffixes and texts. Load hands the text to the
 * reader as a cursor for a given version, and each test compares the records, their tagged values
 * and the warnings. Depths come out in units of 1/100000 m, so 5.00 becomes 500000. An end depth
 * is the start plus 100 per unit of stored total or last cumulative penetration. An element
 * lacking a required child is dropped with a warning while the rest are still read, and the reader
 * then returns false.
 */
#include "BedDataHarness.h"
#include "TestSupport.h"
#include "import/BorXmlIo.h"

namespace {

using BedDataSptTest = BedDataHarness;

// One "標準貫入試験" from child name suffixes and texts, in the order given.
QString Spt(std::initializer_list<std::pair<QString, QString>> children)
{
    // Children are written in exactly the order given, which lets a case shuffle them to show the
    // reader does not depend on child order.
    QString text;
    for (const auto& [item, value] : children)
        text += Element("標準貫入試験_" + item, value);
    return Element("標準貫入試験", text);
}

// One expected tagged integer: its value and the tag the reader should attach to it.
struct TaggedExpectation {
    std::int32_t value;
    std::int32_t tag;
};

// EXPECT rather than ASSERT, so a wrong value does not hide a wrong tag, and each failure is
// labelled with the case name.
void ExpectTagged(const TTaggedInt& actual, TaggedExpectation expected, const char* what)
{
    EXPECT_EQ(actual.Value, expected.value) << what;
    EXPECT_EQ(actual.Tag, expected.tag) << what;
}

TEST_F(BedDataSptTest, TestsReadScaledAndMarkedByVersion)
{
    // An interval the document leaves out is expected as NullInt with tag 0.
    constexpr TaggedExpectation notSet{NullInt, 0};
    // One table row: a document version, the element text, and the expected start, three interval
    // blow counts and penetrations, both totals and the end depth.
    struct Case {
        const char* name;
        std::int32_t version;
        QString element;
        std::int32_t start;
        std::array<TaggedExpectation, 3> blows;
        std::array<TaggedExpectation, 3> penetrations;
        TaggedExpectation totalBlows;
        TaggedExpectation totalPenetration;
        std::int32_t end;
    };
    // In the first row, 3.00 gives penetrations in centimetres: 10 becomes 100, start 5.00 becomes
    // 500000, and the end is 500000 + 300 × 100 = 530000. Its totals 15 and 300 equal 4+5+6 and 3
    // × 100 and are expected with tag 0, while each interval carries tag 1. The 2.10 row also
    // scales: 5 becomes 50, and 725000 + 50 × 100 = 730000.
    const Case cases[] = {
        {"3.00 in centimetres", 300,
         Spt({{"開始深度", "5.00"}, {"0_10打撃回数", "4"}, {"0_10貫入量", "10"}, {"10_20打撃回数", "5"},
              {"10_20貫入量", "10"}, {"20_30打撃回数", "6"}, {"20_30貫入量", "10"}, {"合計打撃回数", "15"},
              {"合計貫入量", "30"}, {"備考", "r"}}),
         500000, {{{4, 1}, {5, 1}, {6, 1}}}, {{{100, 1}, {100, 1}, {100, 1}}}, {15, 0}, {300, 0}, 530000},
        {"4.00 in millimetres, children in another order", 400,
         Spt({{"備考", "r"}, {"合計貫入量", "300"}, {"200_300貫入量", "100"}, {"200_300打撃回数", "6"},
              {"100_200貫入量", "100"}, {"100_200打撃回数", "5"}, {"0_100貫入量", "100"}, {"0_100打撃回数", "4"},
              {"合計打撃回数", "15"}, {"開始深度", "5"}}),
         500000, {{{4, 1}, {5, 1}, {6, 1}}}, {{{100, 1}, {100, 1}, {100, 1}}}, {15, 0}, {300, 0}, 530000},
        {"2.10 ended in the first interval", 210,
         Spt({{"開始深度", "7.25"}, {"0_10打撃回数", "50"}, {"0_10貫入量", "5"}, {"合計打撃回数", "50"},
              {"合計貫入量", "5"}}),
         725000, {{{50, 1}, notSet, notSet}}, {{{50, 1}, notSet, notSet}}, {50, 0}, {50, 0}, 730000},
        {"totals the owner wrote keep their tag", 300,
         "<標準貫入試験><標準貫入試験_開始深度>1</標準貫入試験_開始深度>"
         "<標準貫入試験_0_10打撃回数>10</標準貫入試験_0_10打撃回数>"
         "<標準貫入試験_10_20打撃回数>10</標準貫入試験_10_20打撃回数>"
         "<標準貫入試験_20_30打撃回数>10</標準貫入試験_20_30打撃回数>"
         "<標準貫入試験_合計打撃回数>50</標準貫入試験_合計打撃回数>"
         "<標準貫入試験_合計貫入量 OWNER=\"X\">30</標準貫入試験_合計貫入量></標準貫入試験>",
         100000, {{{10, 1}, {10, 1}, {10, 1}}}, {{notSet, notSet, notSet}}, {50, 1}, {300, 0}, 130000},
        {"empty totals, a decimal interval", 300,
         Spt({{"開始深度", "2"}, {"0_10貫入量", "2.5"}, {"合計打撃回数", "0"}, {"合計貫入量", ""}}), 200000,
         {{notSet, notSet, notSet}}, {{{NullInt, 99}, notSet, notSet}}, {0, 0}, {NullInt, 99}, 200000},
        {"penetrations beyond 32 bits once in millimetres", 300,
         Spt({{"開始深度", "1"}, {"0_10貫入量", "300000000"}, {"合計打撃回数", "1"}, {"合計貫入量", "300000000"}}),
         100000, {{notSet, notSet, notSet}}, {{{NullInt, 1}, notSet, notSet}}, {1, 1}, {NullInt, 1}, 100000},
        {"an end beyond the depth range", 400,
         Spt({{"開始深度", "20000"}, {"合計打撃回数", "1"}, {"合計貫入量", "2000000"}}), 2000000000,
         {{notSet, notSet, notSet}}, {{notSet, notSet, notSet}}, {1, 1}, {2000000, 1}, NullInt},
        {"start depths the depth cannot hold", 300,
         Spt({{"開始深度", "99999"}, {"合計打撃回数", "1"}, {"合計貫入量", "30"}}) +
             Spt({{"開始深度", "$1.5"}, {"合計打撃回数", "1"}, {"合計貫入量", "30"}}),
         NullInt, {{notSet, notSet, notSet}}, {{notSet, notSet, notSet}}, {1, 1}, {300, 1}, NullInt},
    };
    // Later rows push the ranges. 300000000 cm is 3000000000 mm, past the 32-bit limit, so it
    // becomes NullInt with tag 1. A start of 20000 fits as 2000000000, but adding 2000000 × 100
    // overflows, so the end is NullInt. 99999 m and the non-number $1.5 leave the start NullInt.
    // The decimal 2.5 and the empty total are expected as NullInt with tag 99.
    for (const Case& c : cases) {
        // Cleared per row so that the final check sees only this row's warnings.
        ClearErrorsAndWarnings();
        TBoringXmlCursor& data = Load(c.element, c.version);
        // Every row has a start and both totals, so reading succeeds; values out of range or
        // unreadable are tagged, not refused.
        EXPECT_TRUE(reader.ReadSpt(data)) << c.name;
        ASSERT_FALSE(records.SPTs.empty()) << c.name;
        // All records are checked, because the last row's element holds two tests and both must
        // give the same values.
        for (const TSPT& test : records.SPTs) {
            EXPECT_EQ(test.TopDepth.Value, c.start) << c.name;
            for (std::size_t i = 0; i < 3; ++i) {
                ExpectTagged(test.BlowCounts[i], c.blows[i], c.name);
                ExpectTagged(test.Penetrations[i], c.penetrations[i], c.name);
            }
            ExpectTagged(test.TotalBlowCount, c.totalBlows, c.name);
            ExpectTagged(test.TotalPenetration, c.totalPenetration, c.name);
            EXPECT_EQ(test.Depth.Value, c.end) << c.name;
        }
        // Not even the overflowing or decimal rows warn; their problems show only as NullInt and
        // tags.
        EXPECT_TRUE(Warnings().isEmpty()) << c.name;
    }
}

TEST_F(BedDataSptTest, TestWithoutAKeyChildIsDroppedAndTheOthersRead)
{
    QString family;
    // Five tests at 1 to 5 m; only the third lacks 合計貫入量.
    for (int i = 1; i <= 5; ++i) {
        const QString depth = QString::number(i);
        family += i == 3 ? Spt({{"開始深度", depth}, {"合計打撃回数", "1"}})
                         : Spt({{"開始深度", depth}, {"合計打撃回数", "1"}, {"合計貫入量", "1"}});
    }
    // One missing required child makes ReadSpt return false, yet the other four are stored.
    EXPECT_FALSE(reader.ReadSpt(Load(family, 400)));
    ASSERT_EQ(records.SPTs.size(), 4u);
    // Index 2 now holds the test that started at 4 m, the one after the dropped test.
    EXPECT_EQ(records.SPTs[2].TopDepth.Value, 400000);
    EXPECT_EQ(records.SPTs[3].TotalPenetration.Tag, 1) << "tests after the dropped one are marked too";
    // Exactly one warning, naming the missing child.
    EXPECT_EQ(Warnings(), QStringList{"標準貫入試験_合計貫入量は必須です"});
}

// One "標準貫入試験詳細データ": its start depth and blow entries given as element texts.
QString Detail(const QString& start, const QStringList& entries)
{
    // A null start leaves the start-depth child out entirely, which is how a detail without 開始深度
    // is built; an empty non-null string would still write the child.
    QString text = start.isNull() ? QString() : Element("標準貫入試験詳細データ_開始深度", start);
    for (const QString& entry : entries)
        text += Element("標準貫入試験詳細データ_打撃", entry);
    return Element("標準貫入試験詳細データ", text);
}

// The children of one blow entry; an empty text leaves that child out, "-" writes it empty.
QString Blow(const QString& count, const QString& penetration, const QString& cumulative,
             const QString& remark = QString())
{
    QString text;
    // Children are written in this fixed order: count, penetration, cumulative penetration,
    // remark.
    const std::pair<const char*, QString> children[] = {
        {"打撃回数", count}, {"貫入量", penetration}, {"累積貫入量", cumulative}, {"備考", remark}};
    for (const auto& [item, value] : children) {
        if (!value.isEmpty())
            text += Element(QString("標準貫入試験詳細データ_") + item, value == "-" ? QString() : value);
    }
    return text;
}

TEST_F(BedDataSptTest, DetailRecomputesCumulativePenetrationAndEndDepth)
{
    // The first detail writes cumulative values 10, 20, 30, but its penetrations 10, 15, 5 run to
    // 10, 25, 30, which is what must be stored. The second writes its middle penetration empty,
    // and there the written 12 and the following written 15 stand. The third has no blows.
    const QString family = Detail("10.00", {Blow("3", "10", "10"), Blow("4", "15", "20"), Blow("5", "5", "30")}) +
                           Detail("12", {Blow("3", "10", "10"), Blow("4", "-", "12", "止め"), Blow("5", "5", "15")}) +
                           Detail("14", {});
    EXPECT_TRUE(reader.ReadSptDetail(Load(family, 300)));
    ASSERT_EQ(records.SPTDetails.size(), 3u);
    const auto cumulative = [](const TSPTDetail& detail) {
        std::vector<std::int32_t> values;
        for (const TSPTDetailData& blow : detail.Data)
            values.push_back(blow.CumulativePenetration.Value);
        return values;
    };
    EXPECT_EQ(cumulative(records.SPTDetails[0]), (std::vector<std::int32_t>{10, 25, 30}));
    // Start plus last cumulative penetration × 100: 1000000 + 30 × 100 = 1003000.
    EXPECT_EQ(records.SPTDetails[0].Depth.Value, 1003000);
    EXPECT_EQ(cumulative(records.SPTDetails[1]), (std::vector<std::int32_t>{10, 12, 15}));
    // A blow with an empty penetration is kept, its remark included.
    EXPECT_EQ(records.SPTDetails[1].Data[1].Remark, "止め");
    // 1200000 + 15 × 100 = 1201500.
    EXPECT_EQ(records.SPTDetails[1].Depth.Value, 1201500);
    EXPECT_TRUE(records.SPTDetails[2].Data.empty());
    // With no blows the end depth equals the start.
    EXPECT_EQ(records.SPTDetails[2].Depth.Value, 1400000);
    EXPECT_TRUE(Warnings().isEmpty());
}

TEST_F(BedDataSptTest, RejectMarkOnlyOnTheLastChildFoundInExtendedDocuments)
{
    // %1 takes the attribute text, so rows can compare yes with Yes.
    const QString onRemark = "<標準貫入試験詳細データ_打撃回数>1</標準貫入試験詳細データ_打撃回数>"
                             "<標準貫入試験詳細データ_貫入量>1</標準貫入試験詳細データ_貫入量>"
                             "<標準貫入試験詳細データ_累積貫入量>1</標準貫入試験詳細データ_累積貫入量>"
                             "<標準貫入試験詳細データ_備考 reject=\"%1\">r</標準貫入試験詳細データ_備考>";
    // No remark follows here, so the cumulative penetration is the last child of the entry.
    const QString onCumulative = "<標準貫入試験詳細データ_打撃回数>1</標準貫入試験詳細データ_打撃回数>"
                                 "<標準貫入試験詳細データ_貫入量>1</標準貫入試験詳細データ_貫入量>"
                                 "<標準貫入試験詳細データ_累積貫入量 reject=\"yes\">1</標準貫入試験詳細データ_累積貫入量>";
    // The mark sits on the entry element itself, around a whole blow.
    const QString onEntry = "<標準貫入試験詳細データ_開始深度>1</標準貫入試験詳細データ_開始深度>"
                            "<標準貫入試験詳細データ_打撃 reject=\"yes\">" + Blow("1", "1", "1", "r")
                            + "</標準貫入試験詳細データ_打撃>";
    struct Case {
        const char* name;
        QString family;
        bool extended;
        bool rejected;
    };
    // Only the exact text yes on the last child of a blow entry marks it rejected, and only in
    // extended documents. Yes, a mark on the entry element, and any mark in a standard document
    // all leave Rejected false.
    const Case cases[] = {
        {"yes on the remark", Detail("1", {onRemark.arg("yes")}), true, true},
        {"Yes on the remark", Detail("1", {onRemark.arg("Yes")}), true, false},
        {"yes on the cumulative penetration without remark", Detail("1", {onCumulative}), true, true},
        {"yes on the entry element", Element("標準貫入試験詳細データ", onEntry), true, false},
        {"standard document", Detail("1", {onRemark.arg("yes")}), false, false},
        {"standard document, cumulative penetration", Detail("1", {onCumulative}), false, false},
    };
    for (const Case& c : cases) {
        // The third argument of Load selects an extended document; the entry is read either way.
        EXPECT_TRUE(reader.ReadSptDetail(Load(c.family, 400, c.extended))) << c.name;
        ASSERT_EQ(records.SPTDetails.size(), 1u) << c.name;
        ASSERT_EQ(records.SPTDetails[0].Data.size(), 1u) << c.name;
        EXPECT_EQ(records.SPTDetails[0].Data[0].Rejected, c.rejected) << c.name;
    }
}

TEST_F(BedDataSptTest, DetailIsNotDefinedUpTo201)
{
    // Two details, the second without blows.
    const QString two = Detail("1", {Blow("1", "1", "1")}) + Detail("2", {});
    const QString undefined = "このバージョンにおいて標準貫入試験詳細データは定義されていません";
    struct Case {
        std::int32_t version;
        QString family;
        QStringList warnings;
    };
    // Versions up to 2.01 warn that details are not defined, yet both are still read. A document
    // without details gives no warning, even at 2.01.
    const Case cases[] = {
        {201, two, {undefined}},
        {110, two, {undefined}},
        {201, "", {}},
        {210, two, {}},
        {300, two, {}},
    };
    for (const Case& c : cases) {
        ClearErrorsAndWarnings();
        EXPECT_TRUE(reader.ReadSptDetail(Load(c.family, c.version))) << c.version;
        // An empty family gives no records.
        EXPECT_EQ(records.SPTDetails.size(), c.family.isEmpty() ? 0u : 2u) << c.version;
        EXPECT_EQ(Warnings(), c.warnings) << c.version;
    }
}

TEST_F(BedDataSptTest, IncompleteBlowEntryOrDetailIsDroppedAlone)
{
    // The second blow lacks its penetration child, and the second detail lacks its start depth.
    const QString family = Detail("1", {Blow("1", "10", "10"), Blow("2", "", "20"), Blow("3", "5", "25")}) +
                           Detail(QString(), {Blow("1", "1", "1")}) + Detail("3", {Blow("1", "7", "7")});
    // Version 201 also adds the not-defined warning.
    EXPECT_FALSE(reader.ReadSptDetail(Load(family, 201)));
    ASSERT_EQ(records.SPTDetails.size(), 2u);
    const TSPTDetail& first = records.SPTDetails[0];
    ASSERT_EQ(first.Data.size(), 2u);
    EXPECT_EQ(first.Data[1].BlowCount.Value, 3);
    // With the middle blow dropped, the kept penetrations 10 and 5 run to 15 rather than the
    // written 25, so the end is 100000 + 15 × 100 = 101500.
    EXPECT_EQ(first.Data[1].CumulativePenetration.Value, 15);
    EXPECT_EQ(first.Depth.Value, 101500);
    // The detail without a start is dropped whole, so index 1 is the one at 3 m.
    EXPECT_EQ(records.SPTDetails[1].TopDepth.Value, 300000);
    // Warnings come in reading order, with the version warning after the missing-child ones.
    EXPECT_EQ(Warnings(), (QStringList{"標準貫入試験詳細データ_貫入量は必須です", "標準貫入試験詳細データ_開始深度は必須です",
                                       "このバージョンにおいて標準貫入試験詳細データは定義されていません"}));
}

TEST_F(BedDataSptTest, BothReadersOnOneDataCursorSeeTheirWholeFamilies)
{
    const QString test = Spt({{"開始深度", "1"}, {"合計打撃回数", "1"}, {"合計貫入量", "1"}});
    const QString detail = Detail("1", {Blow("1", "1", "1")});
    // Tests and details are interleaved and split by a 孔内水位 element, so each reader must look past
    // the other kinds to find all of its own.
    TBoringXmlCursor& data = Load(detail + test + detail + "<孔内水位/>" + test + detail, 400);
    EXPECT_TRUE(reader.ReadSpt(data));
    // Runs on the same cursor after ReadSpt and still finds the detail written before the first
    // test.
    EXPECT_TRUE(reader.ReadSptDetail(data));
    EXPECT_TRUE(data.Restart);
    EXPECT_EQ(records.SPTs.size(), 2u);
    EXPECT_EQ(records.SPTDetails.size(), 3u);
}

TEST_F(BedDataSptTest, RealLogsReadWithoutWarning)
{
    const struct {
        const char* path;
        std::int32_t version;
        std::size_t tests;
        std::int32_t firstStart;
        std::int32_t firstPenetration;
        std::int32_t firstEnd;
    } cases[] = {
        {"realdata/survey-brg150-bed300-sjis/DATA/BED0001.XML", 300, 16, 115000, 300, 145000},
        {"realdata/survey-brg200-bed400-utf8/DATA/BED0001.XML", 400, 11, 100000, 20, 102000},
    };
    for (const auto& c : cases) {
        TQdXmlDocument log;
        ASSERT_TRUE(LoadBoringXmlFromFile(TestDataPath(c.path), log)) << c.path;
        TQdXmlNode* root = log.Root.FindFirstChild("ボーリング情報");
        ASSERT_NE(root, nullptr) << c.path;
        // The data elements are the sibling right after 標題情報 under ボーリング情報; the next assertion
        // requires that sibling to exist.
        const auto title = std::find_if(root->Children.begin(), root->Children.end(),
                                        [](const auto& child) { return child->Name == "標題情報"; });
        ASSERT_TRUE(title != root->Children.end() && title + 1 != root->Children.end()) << c.path;
        TBoringLogRecords logRecords;
        TBoringVersion logVersion(c.version);
        // A reader of its own, writing into local records for the log's version.
        TBedDataReader logReader{&logRecords, &logVersion, false};
        TBoringXmlCursor data((title + 1)->get());

        EXPECT_TRUE(logReader.ReadSpt(data)) << c.path;
        EXPECT_TRUE(logReader.ReadSptDetail(data)) << c.path;
        ASSERT_EQ(logRecords.SPTs.size(), c.tests) << c.path;
        const TSPT& first = logRecords.SPTs.front();
        EXPECT_EQ(first.TopDepth.Value, c.firstStart) << c.path;
        EXPECT_EQ(first.TotalPenetration.Value, c.firstPenetration) << c.path;
        // Real totals are expected untagged.
        EXPECT_EQ(first.TotalPenetration.Tag, 0) << c.path;
        // 3.00 log: 115000 + 300 × 100 = 145000; 4.00 log: 100000 + 20 × 100 = 102000.
        EXPECT_EQ(first.Depth.Value, c.firstEnd) << c.path;
        // Neither log holds detail data.
        EXPECT_TRUE(logRecords.SPTDetails.empty()) << c.path;
        EXPECT_TRUE(Warnings().isEmpty()) << c.path;
    }
}

} // namespace
