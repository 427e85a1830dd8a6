/*
 * Drives ReadBedData over whole data sections. A sample of every family, under every version's
 * element name, is interleaved and also written in reversed family order. Each section is read for
 * every version, as both a standard and an extended document, and each list's size is compared
 * with a table. Newer forms are written more times than older ones, so a list's size tells which
 * form a version read. Further tests check that lists end sorted before the core lists are joined,
 * how standard documents join split core lengths and RQDs, and that an empty or null section reads
 * nothing.
 */
#include <algorithm>
#include <array>
#include <utility>

#include "BedDataHarness.h"
#include "FakeRockDictionary.h"

namespace {

// The strata are analysed by name: a small dictionary stands in for the shipped one.
class BedDataDriverTest : public BedDataHarness {
protected:
    FakeRockDictionary dictionary;
};

// An element of a family, written `copies` times, every child holding the same text.
struct FamilySample {
    QString element;
    // Child names are given in full, prefix included. An empty list makes the element hold its
    // text directly.
    QStringList children;
    // InterleavedSection writes at most four copies, so counts above 4 are cut to 4.
    int copies;
};

// Joins the prefix, an underscore and each item: prefix 色調 with item 下端深度 gives 色調_下端深度. The
// prefix need not be the element's own name, as for 地盤材料の工学的分類, whose children carry 地盤分類.
QStringList Children(const QString& prefix, std::initializer_list<const char*> items)
{
    QStringList names;
    for (const char* item : items)
        names << prefix + QLatin1Char('_') + QString::fromUtf8(item);
    return names;
}

// One element of every family, under every version's name. Where versions name a family or
// lay out its children differently, the older form is written once and each newer one more
// often (twice, three times, four times), so the size of a list tells which form was read.
std::vector<FamilySample> EveryFamily()
{
    // Makes a sample whose children carry the element's own name as prefix, written once unless a
    // count is given.
    const auto same = [](const char* name, std::initializer_list<const char*> items, int copies = 1) {
        const QString element = QString::fromUtf8(name);
        return FamilySample{element, Children(element, items), copies};
    };
    // The copy counts act as a version marker. 地質区分 is written once, 土質岩種区分 twice, 岩石土区分 three
    // times and 工学的地質区分名現場土質名 four times, so RockSoils is expected as 1, 2, 3 or 4 long, one size
    // per column. コア掘進情報 mixes children of two prefixes.
    std::vector<FamilySample> families = {
        same("地質区分", {"深度", "地質名称1", "地質コード1"}),
        same("土質岩種区分", {"下端深度", "土質岩種区分1", "分類コード1"}, 2),
        same("岩石土区分", {"下端深度", "岩石土名"}, 3),
        same("工学的地質区分名現場土質名", {"下端深度", "工学的地質区分名現場土質名"}, 4),
        same("色調", {"下端深度", "状態", "コード"}),
        same("色調", {"下端深度", "色調名"}, 2),
        same("観察記事", {"上端深度", "下端深度"}),
        same("観察記事枠線", {"下端深度"}),
        same("標準貫入試験", {"開始深度", "合計打撃回数", "合計貫入量"}),
        same("標準貫入試験詳細データ", {"開始深度"}),
        same("ルジオン試験", {"試験番号", "上端深度", "下端深度", "圧力管理方法コード", "圧力最大スケール",
                                "注入量最大スケール", "圧力開始点", "注入量開始点", "ルジオン値区分", "ルジオン値",
                                "限界圧力"}),
        same("ルジオン試験詳細データ", {"試験番号", "注入圧力", "有効圧力", "注入量"}),
        same("相対密度稠度", {"下端深度"}),
        same("硬軟区分判定表", {"コード", "記号"}),
        same("硬軟区分", {"下端深度"}),
        same("破砕度判定表", {"項目名"}),
        same("破砕度", {"上端深度", "下端深度"}),
        same("孔内水平載荷試験", {"試験深度", "試験方法コード", "初期圧", "降伏圧", "変形係数"}),
        same("孔内載荷試験", {"試験深度", "試験方法コード", "初期圧", "降伏圧", "変形係数"}, 2),
        same("透水試験", {"上端深度", "下端深度", "試験コード", "透水係数"}),
        same("P波試験", {"上端深度", "下端深度", "速度"}),
        same("S波試験", {"上端深度", "下端深度", "速度"}),
        same("その他原位置試験", {"試験方法", "試験名", "上端深度", "下端深度", "試験結果"}),
        same("採取試料", {"上端深度", "下端深度", "試料番号", "採取方法コード"}),
        same("試料採取", {"上端深度", "下端深度", "試料番号", "採取方法コード"}, 2),
        same("土質試験結果", {"試料番号"}),
        same("地盤分類", {"下端深度"}),
        {"地盤材料の工学的分類", Children("地盤分類", {"下端深度"}), 2},
        same("地質時代", {"上端深度", "下端深度"}),
        same("地層区分", {"上端深度", "下端深度"}),
        same("地層岩体区分", {"上端深度", "下端深度"}, 2),
        same("孔内水位", {"測定年", "測定月", "測定日", "掘削深度", "孔内水位", "水位種別"}),
        same("孔内水位", {"測定年月日", "掘削状況コード", "削孔状況コード", "孔内水位"}, 2),
        same("掘削工程", {"測定年", "測定月", "測定日", "掘進深度"}),
        same("掘削工程", {"測定年月日", "掘進深度"}, 2),
        same("削孔工程", {"測定年月日", "削孔深度"}, 3),
        // The later form has no texts of protection and water supply, but the 1.10 form has
        // every child of the later one: the later reader takes both.
        same("孔径孔壁保護", {"上端深度", "下端深度", "孔径", "孔壁保護", "送水条件"}),
        same("孔径孔壁保護", {"下端深度", "孔径"}, 2),
        {"コア掘進情報",
         Children("コア掘進情報", {"下端深度", "掘進速度", "掘進長"}) +
             Children("コア採取率", {"コア採取長", "採取率", "開始時間", "終了時間"}),
         3},
        same("掘進速度", {"下端深度", "掘進速度"}),
        same("削孔速度", {"下端深度", "削孔速度"}, 2),
        same("コアチューブビット", {"下端深度"}),
        same("給圧条件", {"下端深度", "給圧"}),
        same("回転数", {"下端深度", "回転数"}),
        same("送水条件", {"下端深度", "送水圧", "送水量", "排水量", "送水種類コード"}, 2),
        same("断層区分", {"上端深度", "下端深度"}),
        same("断層破砕帯区分", {"上端深度", "下端深度"}, 2),
        same("コア長情報", {"下端深度", "最大コア長", "RQD"}, 2),
        same("コア採取率", {"下端深度", "採取率"}),
        same("最大コア長", {"下端深度", "コア長"}),
        same("RQD", {"下端深度", "RQD"}),
        same("コア質量", {"下端深度"}),
        same("岩級区分判定表", {"項目名"}),
        same("岩級区分", {"下端深度"}),
        same("保孔管", {"下端深度", "種別コード"}),
        same("計測機器", {"上端深度", "下端深度", "機器種別"}),
        same("地下水検層試験", {"試験番号", "上端深度", "下端深度", "掘削深度", "孔内水位", "試験方法コード",
                                 "電解質溶液濃度", "測定時間"}),
        same("トレーサーによる地下水流動層検層", {"検層番号", "上端深度", "下端深度", "削孔深度", "孔内水位",
                                                   "検層方法コード", "電解質溶液濃度", "測定時間"},
             2),
        same("地下水検層試験詳細データ", {"試験番号", "測定深度"}),
        same("トレーサーによる地下水流動層検層詳細データ", {"検層番号", "測定深度"}, 2),
        same("地下水検層試験判定結果", {"上端深度", "下端深度", "地下水検層結果"}),
        same("トレーサーによる地下水流動層検層判定結果", {"上端深度", "下端深度", "地下水流動層検層結果"}, 2),
        same("備考", {"タイトル", "上端深度", "下端深度", "備考内容"}),
        same("フリー情報", {}),
    };
    // The simple judgement tables and class data: up to 3.00 once, in 4.00 twice.
    const std::pair<const char*, const char*> renamed[] = {
        {"コア形状区分", "ボーリングコアの形状区分"},
        {"割れ目区分", "割れ目の状態区分"},
        {"風化区分", "風化の程度区分"},
        {"変質区分", "熱水変質の程度区分"},
    };
    int copies = 1;
    // Each pair adds a judgement table, named with 判定表 appended, and its class data, under both
    // names.
    for (const auto& [upToV300, v400] : renamed) {
        for (const char* name : {upToV300, v400}) {
            families.push_back(same((std::string(name) + "判定表").c_str(), {"コード", "記号"}, copies));
            families.push_back(same(name, {"下端深度"}, copies));
            // copies flips between 1 and 2 after each name, so within every pair the older name is
            // written once and the newer twice. For example, コア形状区分 is written once and
            // ボーリングコアの形状区分 twice.
            copies = 3 - copies;
        }
    }
    return families;
}

// The copies of every family, round by round (every family's first copy, then every second
// one, ...), so the families stand interleaved. Copy k holds the text 5 - k in every child:
// each family stands in descending order of depth and date.
QString InterleavedSection(const std::vector<FamilySample>& families)
{
    QStringList elements;
    for (int copy = 1; copy <= 4; ++copy) {
        for (const FamilySample& family : families) {
            // A family drops out of the rounds beyond its copy count.
            if (copy > family.copies)
                continue;
            const QString text = QString::number(5 - copy);
            QString children;
            for (const QString& child : family.children)
                children += Element(child, text);
            // A family without children, such as フリー情報, holds the number as its own text.
            elements << Element(family.element, family.children.isEmpty() ? text : children);
        }
    }
    return elements.join(QString());
}

// Turns a list's size, whatever its size type, into std::size_t, so every entry shares one
// function pointer type.
std::size_t Size(const auto& list) { return static_cast<std::size_t>(list.size()); }

// Expands to the list's name as a string and a lambda without captures returning the list's size;
// such a lambda converts to the size pointer of ListSizes.
#define LIST(name) #name, [](const TBoringLogRecords& r) { return Size(r.name); }

// The expected size of each list per document type: 1.10, 2.00 to 2.10, 3.00, 4.00.
struct ListSizes {
    const char* list;
    std::size_t (*size)(const TBoringLogRecords&);
    // Indexed by Column.
    std::array<std::size_t, 4> sizes;
    // The core lists differ between the two document kinds.
    enum { Both, Standard, Extended } kinds = Both;
};

const ListSizes ExpectedSizes[] = {
    {LIST(RockSoils), {1, 2, 3, 4}},
    {LIST(ColorTones), {1, 2, 2, 2}},
    {LIST(ObservationNotes), {1, 1, 1, 1}},
    {LIST(NoteFrameLines), {1, 1, 1, 1}},
    {LIST(SPTs), {1, 1, 1, 1}},
    {LIST(SPTDetails), {1, 1, 1, 1}},
    {LIST(Lugeons), {1, 1, 1, 1}},
    {LIST(LugeonDetails), {1, 1, 1, 1}},
    {LIST(DensityConsistencies), {1, 1, 1, 1}},
    {LIST(HardnessTable), {1, 1, 1, 1}},
    {LIST(Hardnesses), {1, 1, 1, 1}},
    {LIST(CoreShapeTable), {1, 1, 1, 2}},
    {LIST(CoreShapes), {1, 1, 1, 2}},
    {LIST(CrackTable), {1, 1, 1, 2}},
    {LIST(Cracks), {1, 1, 1, 2}},
    {LIST(WeatheringTable), {1, 1, 1, 2}},
    {LIST(Weatherings), {1, 1, 1, 2}},
    {LIST(AlterationTable), {1, 1, 1, 2}},
    {LIST(Alterations), {1, 1, 1, 2}},
    {LIST(FractureDegreeTables), {1, 1, 1, 1}},
    {LIST(FractureDegrees), {1, 1, 1, 1}},
    {LIST(PoreLoadings), {1, 1, 1, 2}},
    {LIST(Permeabilities), {1, 1, 1, 1}},
    {LIST(PWaves), {1, 1, 1, 1}},
    {LIST(SWaves), {1, 1, 1, 1}},
    {LIST(SiteTests), {1, 1, 1, 1}},
    {LIST(Samplings), {1, 2, 2, 2}},
    {LIST(GroundClasses), {1, 2, 2, 2}},
    {LIST(GeologicalAges), {1, 1, 1, 1}},
    {LIST(StratumNames), {1, 2, 2, 2}},
    {LIST(WaterLevels), {1, 2, 2, 2}},
    {LIST(DrillingProgresses), {1, 2, 2, 3}},
    {LIST(PoreSizeProtections), {1, 3, 3, 3}},
    // Standard: the drilling speeds ("掘進速度" once, "削孔速度" twice) joined with one recovery;
    // extended: "コア掘進情報".
    {LIST(DrillingCoreInfos), {0, 1, 1, 2}, ListSizes::Standard},
    {LIST(DrillingCoreInfos), {0, 3, 3, 3}, ListSizes::Extended},
    {LIST(TubeBits), {0, 1, 1, 1}},
    {LIST(PressingConditions), {0, 1, 1, 1}},
    {LIST(RotationSpeeds), {0, 1, 1, 1}},
    // 1.10 takes its water supply from the hole diameter.
    {LIST(WaterSupplies), {1, 2, 2, 2}},
    {LIST(FaultFractureClasses), {1, 2, 2, 2}},
    {LIST(CoreLengthInfos), {0, 1, 1, 1}, ListSizes::Standard},
    {LIST(CoreLengthInfos), {0, 2, 2, 2}, ListSizes::Extended},
    {LIST(CoreMasses), {0, 0, 0, 1}},
    {LIST(RockMassClassTables), {0, 1, 1, 1}},
    {LIST(RockMassClasses), {0, 1, 1, 1}},
    {LIST(ProtectionTubes), {0, 1, 1, 1}},
    {LIST(MeasuringEquipments), {0, 1, 1, 1}},
    {LIST(GroundwaterFlows), {0, 1, 1, 2}},
    {LIST(GroundwaterFlowDetails), {0, 1, 1, 2}},
    {LIST(GroundwaterFlowResults), {0, 1, 1, 2}},
    {LIST(Remarks), {0, 1, 1, 1}},
    {LIST(FreeInfos), {1, 1, 1, 1}},
};

#undef LIST

// Maps a version to its column in ListSizes::sizes. 200, 201, 210 and any unlisted number share
// column 1.
std::size_t Column(std::int32_t version)
{
    switch (version) {
    case 110:
        return 0;
    case 300:
        return 2;
    case 400:
        return 3;
    default:
        return 1;
    }
}

TEST_F(BedDataDriverTest, ReadsTheFamiliesOfEachVersionAndKind)
{
    std::vector<FamilySample> families = EveryFamily();
    const QString forward = InterleavedSection(families);
    // The reversed section starts each round with the last family, so the sizes must not depend on
    // the order in which families appear.
    std::reverse(families.begin(), families.end());
    const QString backward = InterleavedSection(families);
    for (const QString& section : {forward, backward}) {
        for (const std::int32_t number : {110, 200, 201, 210, 300, 400}) {
            for (const bool extended : {false, true}) {
                const std::string name = std::to_string(number) + (extended ? " extended" : " standard") +
                                         (&section == &forward ? "" : ", families reversed");
                // Only the parent of the loaded cursor, the data section node, is handed to
                // ReadBedData.
                TQdXmlNode* dataSection = Load(section, number).Parent;
                TBoringLogRecords read;
                TBoringVersion version(number);
                EXPECT_TRUE(ReadBedData(dataSection, &read, &version, extended)) << name;
                for (const ListSizes& expected : ExpectedSizes) {
                    // An entry for one document kind is skipped when the other kind is read;
                    // entries marked Both are checked for either kind.
                    if (expected.kinds != ListSizes::Both && (expected.kinds == ListSizes::Extended) != extended)
                        continue;
                    EXPECT_EQ(expected.size(read), expected.sizes[Column(number)]) << name << ": " << expected.list;
                }
            }
        }
    }
}

TEST_F(BedDataDriverTest, ListsEndSortedBeforeTheCoreListsAreJoined)
{
    // Every family stands in descending order of depth and date.
    TQdXmlNode* dataSection = Load(InterleavedSection(EveryFamily()), 400).Parent;
    TBoringVersion version(400);
    ReadBedData(dataSection, &records, &version, false);
    ASSERT_EQ(records.DrillingProgresses.size(), 3u);
    // 削孔工程 is written three times with the dates 4, 3 and 2. Sorted, the list starts with "2" and
    // ends with "4".
    EXPECT_EQ(records.DrillingProgresses[0].MeasuringDate.toStdString(), "2");
    EXPECT_EQ(records.DrillingProgresses[2].MeasuringDate.toStdString(), "4");
    ASSERT_EQ(records.RockSoils.size(), 4u);
    EXPECT_EQ(records.RockSoils[0].Depth.Value, 100000);
    EXPECT_EQ(records.RockSoils[3].Depth.Value, 400000);
    ASSERT_EQ(records.ColorTones.size(), 2u);
    EXPECT_EQ(records.ColorTones[0].Depth.Value, 300000);
    // In a standard 4.00 document the core records come from 削孔速度, written twice at depths 4 and
    // 3, which sort to 300000 and 400000. The single コア採取率, at depth 4 with rate 4, joins only the
    // 400000 record, so the 300000 record keeps NullInt.
    ASSERT_EQ(records.DrillingCoreInfos.size(), 2u);
    EXPECT_EQ(records.DrillingCoreInfos[0].Depth.Value, 300000);
    EXPECT_EQ(records.DrillingCoreInfos[1].Depth.Value, 400000);
    EXPECT_EQ(records.DrillingCoreInfos[1].RecoveryRate.Value, 4);
    EXPECT_EQ(records.DrillingCoreInfos[0].RecoveryRate.Value, NullInt);
}

// The depth and values of a joined core-length record; NullInt for a value not set.
struct CoreLength {
    std::int32_t depth;
    std::int32_t maxLength;
    std::int32_t rqd;
    bool operator==(const CoreLength&) const = default;
};

// GoogleTest uses this overload to print a CoreLength in failure messages.
void PrintTo(const CoreLength& c, std::ostream* out)
{
    *out << "(" << c.depth << ", " << c.maxLength << ", " << c.rqd << ")";
}

TEST_F(BedDataDriverTest, StandardLogsJoinTheSplitCoreLengths)
{
    const auto length = [](const char* depth, const char* value) {
        return FamilyElement("最大コア長", {{"下端深度", depth}, {"コア長", value}});
    };
    const auto rqd = [](const char* depth, const char* value) {
        return FamilyElement("RQD", {{"下端深度", depth}, {"RQD", value}});
    };
    // With two lengths at one depth, the RQD joins only the first. With two RQDs at one depth, the
    // later one holds. An RQD at a depth without a length becomes a record of its own with a null
    // length. Records come out ascending by depth even when written in descending order.
    const struct {
        const char* name;
        QString section;
        std::vector<CoreLength> joined;
    } cases[] = {
        {"two lengths at one depth: the RQD goes to the first", length("2", "10") + length("2", "20") + rqd("2", "70"),
         {{200000, 10, 70}, {200000, 20, NullInt}}},
        {"two RQDs at one depth: the later one holds", length("2", "10") + rqd("2", "70") + rqd("2", "80"),
         {{200000, 10, 80}}},
        {"an RQD without a length at its depth", length("3", "10") + rqd("1", "70"),
         {{100000, NullInt, 70}, {300000, 10, NullInt}}},
        {"lengths in descending order, joined in depth order", length("3", "30") + length("1", "10") + rqd("3", "90"),
         {{100000, 10, NullInt}, {300000, 30, 90}}},
    };
    for (const auto& c : cases) {
        TQdXmlNode* dataSection = Load(c.section, 300).Parent;
        TBoringLogRecords read;
        read.CoreLengthInfos.emplace_back(); // what the lists held before is replaced
        TBoringVersion version(300);
        ReadBedData(dataSection, &read, &version, false);
        std::vector<CoreLength> joined;
        for (const TCoreLengthInfo& info : read.CoreLengthInfos)
            joined.push_back({info.Depth.Value, info.MaxCoreLength.Value, info.RQD.Value});
        EXPECT_EQ(joined, c.joined) << c.name;
    }
}

TEST_F(BedDataDriverTest, EmptyOrMissingDataSectionReadsNothing)
{
    // Loading an empty text gives a data section without children; a null section pointer is tried
    // as well.
    TQdXmlNode* empty = Load(QString(), 400).Parent;
    for (TQdXmlNode* dataSection : {empty, static_cast<TQdXmlNode*>(nullptr)}) {
        for (const bool extended : {false, true}) {
            ClearErrorsAndWarnings();
            TBoringLogRecords read;
            TBoringVersion version(400);
            // Both the empty and the null section count as success and leave every checked list
            // empty.
            EXPECT_TRUE(ReadBedData(dataSection, &read, &version, extended));
            EXPECT_TRUE(read.RockSoils.empty());
            EXPECT_TRUE(read.SPTs.empty());
            EXPECT_TRUE(read.CoreLengthInfos.empty());
            EXPECT_TRUE(read.DrillingCoreInfos.empty());
            EXPECT_TRUE(read.FreeInfos.isEmpty());
            // An empty section still lacks its strata; without one nothing is read to warn about.
            EXPECT_EQ(Warnings().size(), dataSection != nullptr ? 1 : 0);
        }
    }
}

} // namespace
