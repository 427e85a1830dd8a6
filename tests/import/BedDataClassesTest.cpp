/*
 * Checks how the bed-data reader turns class families of a boring log into records: judgement
 * tables, depth and range depth class data, and the item tables for fracture degree and rock mass
 * class. Each test builds XML children with FamilyElement, Element or the local ItemTable and
 * ItemRow helpers, and loads them under a format version through the harness's Load. It then calls
 * reader methods and compares the harness's records, collected warnings and, where asked, recorded
 * message boxes. The version decides which children are required and which element names are read,
 * so most tests loop over versions and clear warnings before each load.
 */
#include <algorithm>

#include "BedDataHarness.h"
#include "TestSupport.h"
#include "import/BorXmlIo.h"

namespace {

using BedDataClassesTest = BedDataHarness;

TEST_F(BedDataClassesTest, JudgementTableRowsByVersion)
{
    // full has all four children, noClass lacks the division and has a non-numeric code, and bare
    // has only code and symbol; noClass lists its children out of order, so the read cannot depend
    // on their order.
    const QString full = FamilyElement("硬軟区分判定表", {{"コード", "910"}, {"記号", "A"}, {"区分", "中硬"}, {"説明", "ハンマーで割れる"}});
    const QString noClass = FamilyElement("硬軟区分判定表", {{"説明", "d"}, {"記号", "B"}, {"コード", "x"}});
    const QString bare = FamilyElement("硬軟区分判定表", {{"コード", "3"}, {"記号", "C"}});
    struct Case {
        std::int32_t version;
        QString family;
        std::int32_t code;
        QString symbol;
        QString division;
        QString description;
        QStringList warnings;
    };
    // A code of "x" reads as NullInt without a warning. A missing division warns at 201 but not at
    // 210, and a missing division and description both warn at 110 but not at 300. In every case
    // the read returns true and the row is kept, with empty text for what is absent.
    const Case cases[] = {
        {400, full, 910, "A", "中硬", "ハンマーで割れる", {}},
        {201, noClass, NullInt, "B", "", "d", {"硬軟区分判定表_区分は必須です"}},
        {210, noClass, NullInt, "B", "", "d", {}},
        {110, bare, 3, "C", "", "", {"硬軟区分判定表_区分は必須です", "硬軟区分判定表_説明は必須です"}},
        {300, bare, 3, "C", "", "", {}},
    };
    for (const Case& c : cases) {
        // Warnings collect in the harness, so they are cleared here to leave each case with only
        // its own.
        ClearErrorsAndWarnings();
        TBoringXmlCursor& data = Load(c.family, c.version);
        EXPECT_TRUE(reader.ReadJudgementTable(data, "硬軟区分判定表", records.HardnessTable)) << c.version;
        ASSERT_EQ(records.HardnessTable.size(), 1u) << c.version;
        const TBoringLogTable& row = records.HardnessTable[0];
        EXPECT_EQ(row.Code, c.code) << c.version;
        EXPECT_EQ(row.Symbol, c.symbol) << c.version;
        EXPECT_EQ(row.Division, c.division) << c.version;
        EXPECT_EQ(row.Description, c.description) << c.version;
        EXPECT_EQ(Warnings(), c.warnings) << c.version;
    }
}

TEST_F(BedDataClassesTest, TableRowWithoutSymbolIsDroppedAndTheClassDataStillRead)
{
    QString family;
    // Three table rows, the middle one without a symbol child, each followed by one weathering
    // data element, so table and data elements interleave in the document.
    for (const char* symbol : {"α", "", "γ"}) {
        family += *symbol ? FamilyElement("風化区分判定表", {{"コード", "1"}, {"記号", symbol}, {"区分", "k"}, {"説明", "s"}})
                          : FamilyElement("風化区分判定表", {{"コード", "2"}, {"区分", "k"}, {"説明", "s"}});
        family += FamilyElement("風化区分", {{"下端深度", "1"}, {"風化区分", "1"}});
    }
    TBoringXmlCursor& data = Load(family, 210);
    // The row without a symbol makes the table read return false, yet the other two rows are kept.
    // The data elements between them are still all read, so a failing table does not stop the data
    // family.
    EXPECT_FALSE(reader.ReadJudgementTable(data, "風化区分判定表", records.WeatheringTable));
    EXPECT_TRUE(reader.ReadDepthClassData(data, "風化区分", records.Weatherings));
    ASSERT_EQ(records.WeatheringTable.size(), 2u);
    // Index 1 holds the third row, so the dropped row leaves no gap in the table.
    EXPECT_EQ(records.WeatheringTable[1].Symbol, "γ");
    EXPECT_EQ(records.Weatherings.size(), 3u);
    EXPECT_EQ(Warnings(), QStringList{"風化区分判定表_記号は必須です"});
}

TEST_F(BedDataClassesTest, MissingClassCodeIsZeroWarnedUpTo210)
{
    // The first element has no class code child, the second has an empty one and the third has 7.
    const QString family = FamilyElement("コア形状区分", {{"下端深度", "1.5"}}) +
                           FamilyElement("コア形状区分", {{"コア形状区分", ""}, {"下端深度", "2"}}) +
                           FamilyElement("コア形状区分", {{"下端深度", "3"}, {"コア形状区分", "7"}});
    for (const std::int32_t version : {110, 200, 201, 210, 300, 400}) {
        ClearErrorsAndWarnings();
        EXPECT_TRUE(reader.ReadDepthClassData(Load(family, version), "コア形状区分", records.CoreShapes)) << version;
        std::vector<std::pair<std::int32_t, std::int32_t>> read;
        for (const TDepthIntObject& r : records.CoreShapes)
            read.emplace_back(r.Depth.Value, r.Number);
        // Depths are in units of 1/100000 m, so 1.5 gives 150000. An absent code reads as 0 and an
        // empty one as NullInt, at every version tested.
        const std::vector<std::pair<std::int32_t, std::int32_t>> expected = {{150000, 0}, {200000, NullInt}, {300000, 7}};
        EXPECT_EQ(read, expected) << version;
        // Only the absent code warns, and only at 210 and below; the read returns true at every
        // version.
        EXPECT_EQ(Warnings(), version <= 210 ? QStringList{"コア形状区分_コア形状区分は必須です"} : QStringList{}) << version;
    }
}

TEST_F(BedDataClassesTest, ClassFamiliesAreReadUnderTheirVersionsNames)
{
    // One document holds element names of two versions at once: two core shape table names, two
    // crack data names, weathering data, the alteration table and hardness data.
    const QString both = FamilyElement("コア形状区分判定表", {{"コード", "1"}, {"記号", "a"}}) +
                         FamilyElement("ボーリングコアの形状区分判定表", {{"コード", "2"}, {"記号", "b"}}) +
                         FamilyElement("割れ目区分", {{"下端深度", "1"}, {"割れ目区分", "11"}}) +
                         FamilyElement("割れ目の状態区分", {{"下端深度", "1"}, {"割れ目の状態区分", "22"}}) +
                         FamilyElement("風化区分", {{"下端深度", "1"}, {"風化区分", "33"}}) +
                         FamilyElement("熱水変質の程度区分判定表", {{"コード", "4"}, {"記号", "d"}}) +
                         FamilyElement("硬軟区分", {{"下端深度", "1"}, {"硬軟区分", "5"}});
    struct Case {
        std::int32_t version;
        std::int32_t coreShapeCode;
        std::int32_t crack;
        std::size_t weatherings;
        std::size_t alterationRows;
    };
    // At 300 the first core shape table and crack names are read, weathering data is found and the
    // alteration table is not. At 400 each of these flips, while hardness data is read at both.
    for (const Case& c : {Case{300, 1, 11, 1, 0}, Case{400, 2, 22, 0, 1}}) {
        TBoringXmlCursor& data = Load(both, c.version);
        // ClassFamilies gives each family's table and data names with the vectors to fill. Return
        // values are ignored here because only the filled records matter.
        for (const TBedDataReader::ClassFamily& family : reader.ClassFamilies()) {
            reader.ReadJudgementTable(data, family.TableName, *family.Table);
            reader.ReadDepthClassData(data, family.DataName, *family.Data);
        }
        ASSERT_EQ(records.CoreShapeTable.size(), 1u) << c.version;
        EXPECT_EQ(records.CoreShapeTable[0].Code, c.coreShapeCode) << c.version;
        ASSERT_EQ(records.Cracks.size(), 1u) << c.version;
        EXPECT_EQ(records.Cracks[0].Number, c.crack) << c.version;
        EXPECT_EQ(records.Weatherings.size(), c.weatherings) << c.version;
        EXPECT_EQ(records.AlterationTable.size(), c.alterationRows) << c.version;
        ASSERT_EQ(records.Hardnesses.size(), 1u) << c.version;
        EXPECT_EQ(records.Hardnesses[0].Number, 5) << c.version;
    }
}

// One item table: its item names, then its rows, each given as its children.
QString ItemTable(const QString& name, const QStringList& items, const QStringList& rows)
{
    QString text;
    for (const QString& item : items)
        text += Element(name + "_項目名", item);
    for (const QString& row : rows)
        text += Element(name + "_判定", row);
    return Element(name, text);
}

// Writes a row's children as code, then each description, then symbol. A null code or symbol
// leaves that child out, while an empty, non-null one writes an empty element, so tests can tell
// absent from empty.
QString ItemRow(const QString& name, const QString& code, const QString& symbol, const QStringList& descriptions)
{
    QString text = code.isNull() ? QString() : Element(name + "_コード", code);
    for (const QString& description : descriptions)
        text += Element(name + "_説明", description);
    return text + (symbol.isNull() ? QString() : Element(name + "_記号", symbol));
}

TEST_F(BedDataClassesTest, ItemTableRowWithoutCodeIsDroppedAndTheTableKept)
{
    const QString name = "破砕度判定表";
    // In the first table the middle row has no code child. The second table has no item names, one
    // row without a symbol and one with an empty code.
    const QString family =
        ItemTable(name, {"粒径", "割れ目", "状態"},
                  {ItemRow(name, "1", "A", {"a1", "a2"}), ItemRow(name, QString(), "B", {"b1", "b2"}),
                   ItemRow(name, "3", "C", {"c1", "c2"})}) +
        ItemTable(name, {}, {ItemRow(name, "9", QString(), {}), ItemRow(name, "", "Z", {})});
    // Rows missing a required child are dropped and the read returns false, but both tables are
    // still kept.
    EXPECT_FALSE(reader.ReadFractureDegreeTable(Load(family, 400)));
    ASSERT_EQ(records.FractureDegreeTables.size(), 2u);
    const TBoringLogItemTable& first = records.FractureDegreeTables[0];
    EXPECT_EQ(first.ItemNames, (QStringList{"粒径", "割れ目", "状態"}));
    ASSERT_EQ(first.Rows.size(), 2u);
    EXPECT_EQ(first.Rows[0].Code, 1);
    EXPECT_EQ(first.Rows[0].Descriptions, (QStringList{"a1", "a2"}));
    EXPECT_EQ(first.Rows[1].Symbol, "C");
    EXPECT_EQ(first.Rows[1].Descriptions, (QStringList{"c1", "c2"}));
    const TBoringLogItemTable& second = records.FractureDegreeTables[1];
    EXPECT_TRUE(second.ItemNames.isEmpty());
    ASSERT_EQ(second.Rows.size(), 1u);
    // The row kept in the second table is the one with the empty code, read as NullInt; the row
    // without a symbol is the one dropped.
    EXPECT_EQ(second.Rows[0].Code, NullInt);
    EXPECT_TRUE(second.Rows[0].Descriptions.isEmpty());
    EXPECT_EQ(Warnings(), (QStringList{"破砕度判定表_コードは必須です", "破砕度判定表_記号は必須です"}));
}

TEST_F(BedDataClassesTest, FractureDegreeMaterialIsNotDefinedUpTo300)
{
    const QString table = ItemTable("破砕度判定表", {"i"}, {ItemRow("破砕度判定表", "1", "A", {"d"})});
    const QString degree = FamilyElement("破砕度", {{"上端深度", "0"}, {"下端深度", "1"}, {"破砕度", "1"}});
    const QString badTable = ItemTable("破砕度判定表", {"i"}, {ItemRow("破砕度判定表", "1", QString(), {"d"})});
    struct Case {
        std::int32_t version;
        QString family;
        QStringList warnings;
    };
    // At 300 and 110 both families warn that they are not defined for that version, yet both are
    // still kept, as the size checks below show. With badTable the row's symbol warning comes
    // before the table's version warning. An empty document warns nothing, and at 400 both read
    // silently.
    const Case cases[] = {
        {300, table + degree, {"このバージョンにおいて破砕度判定表は定義されていません", "このバージョンにおいて破砕度は定義されていません"}},
        {110, table + degree, {"このバージョンにおいて破砕度判定表は定義されていません", "このバージョンにおいて破砕度は定義されていません"}},
        {300, badTable, {"破砕度判定表_記号は必須です", "このバージョンにおいて破砕度判定表は定義されていません"}},
        {300, "", {}},
        {400, table + degree, {}},
    };
    for (const Case& c : cases) {
        ClearErrorsAndWarnings();
        TBoringXmlCursor& data = Load(c.family, c.version);
        reader.ReadFractureDegreeTable(data);
        reader.ReadFractureDegree(data);
        EXPECT_EQ(records.FractureDegreeTables.size(), c.family.contains("破砕度判定表") ? 1u : 0u) << c.version;
        // The degree element is matched by its opening tag because the table's name contains the
        // degree name.
        EXPECT_EQ(records.FractureDegrees.size(), c.family.contains("<破砕度>") ? 1u : 0u) << c.version;
        EXPECT_EQ(Warnings(), c.warnings) << c.version;
    }
}

// Top and bottom depths of the fracture degree records, and the message boxes shown.
struct Ranges {
    std::vector<std::pair<std::int32_t, std::int32_t>> ranges;
    QStringList boxes;
    bool operator==(const Ranges&) const = default;
};

// GoogleTest finds this overload by argument-dependent lookup and uses it in failure output: each
// [top, bottom] pair, then the box count.
void PrintTo(const Ranges& r, std::ostream* os)
{
    for (const auto& [top, bottom] : r.ranges)
        *os << "[" << top << ", " << bottom << "] ";
    *os << r.boxes.size() << " box(es)";
}

TEST_F(BedDataClassesTest, FractureDegreeWithoutBottomIsRemovedAndTopsFollowTheRunningDepth)
{
    // A null pointer leaves that depth child out, while empty text writes an empty child. Every
    // element gets the class value 2.
    const auto degree = [](const char* top, const char* bottom) {
        QString text;
        if (top)
            text += Element("破砕度_上端深度", top);
        if (bottom)
            text += Element("破砕度_下端深度", bottom);
        return Element("破砕度", text + Element("破砕度_破砕度", "2"));
    };
    const QString box = "破砕度のデータで下端深度が設定されていないデータは読み込みされません";
    struct Case {
        const char* name;
        QString family;
        Ranges expected;
        QStringList warnings;
    };
    // In the first case, the first element has no bottom and is removed, so its top of 1.00 is
    // lost. The second element's empty top takes the running depth of 0, giving [0, 500000], and
    // the third's top follows the previous bottom, giving [500000, 700000]. Tops that are set are
    // kept as given (3, not 2). An unreadable top such as "a" also takes the running depth,
    // 300000. Missing top or bottom children warn as required and drop their elements, while empty
    // or unreadable bottoms give the box instead.
    const Case cases[] = {
        {"the example", degree("1.00", "") + degree("", "5.00") + degree("", "7.00"),
         {{{0, 500000}, {500000, 700000}}, {box}}, {}},
        {"all set", degree("1", "2") + degree("3", "4"), {{{100000, 200000}, {300000, 400000}}, {}}, {}},
        {"unreadable bottoms, one box", degree("0", "x") + degree("2", "3") + degree("3", "") + degree("a", "9"),
         {{{200000, 300000}, {300000, 900000}}, {box}}, {}},
        {"an element without a bottom is dropped, the rest still cleaned up",
         degree("0", nullptr) + degree("0", "") + degree(nullptr, "1") + degree("", "2"),
         {{{0, 200000}}, {box}}, {"破砕度_下端深度は必須です", "破砕度_上端深度は必須です"}},
    };
    for (const Case& c : cases) {
        ClearErrorsAndWarnings();
        // Only one box is expected per read, however many elements are removed.
        MessageRecorder recorder;
        reader.ReadFractureDegree(Load(c.family, 400));
        Ranges read{{}, recorder.Messages()};
        for (const TRangeDepthIntObject& r : records.FractureDegrees) {
            read.ranges.emplace_back(r.TopDepth.Value, r.Depth.Value);
            EXPECT_EQ(r.Number, 2) << c.name;
        }
        EXPECT_EQ(read, c.expected) << c.name;
        EXPECT_EQ(Warnings(), c.warnings) << c.name;
    }
}

TEST_F(BedDataClassesTest, RangeClassCodeMissingIsZeroWithoutWarning)
{
    const QString family = FamilyElement("破砕度", {{"上端深度", "0"}, {"下端深度", "1"}});
    for (const std::int32_t version : {110, 210, 400}) {
        ClearErrorsAndWarnings();
        // Unlike depth class data, a range element without a class code gets 0 and no warning at
        // any version tested, and the read returns true.
        EXPECT_TRUE(reader.ReadRangeDepthClassData(Load(family, version), "破砕度", records.FractureDegrees));
        ASSERT_EQ(records.FractureDegrees.size(), 1u);
        EXPECT_EQ(records.FractureDegrees[0].Number, 0);
        EXPECT_TRUE(Warnings().isEmpty()) << version;
    }
}

TEST_F(BedDataClassesTest, RockMassClassTablesAndData)
{
    const QString name = "岩級区分判定表";
    // One table row with two descriptions, then rock mass data: the first element has no class
    // code and the second has 940.
    const QString family = ItemTable(name, {"色調", "硬軟"}, {ItemRow(name, "940", "CM", {"灰", "中硬"})}) +
                           FamilyElement("岩級区分", {{"下端深度", "0.10"}}) +
                           FamilyElement("岩級区分", {{"下端深度", "11.00"}, {"岩級区分", "940"}});
    TBoringXmlCursor& data = Load(family, 210);
    EXPECT_TRUE(reader.ReadRockMassClassTable(data));
    EXPECT_TRUE(reader.ReadRockMassClass(data));
    ASSERT_EQ(records.RockMassClassTables.size(), 1u);
    EXPECT_EQ(records.RockMassClassTables[0].Rows.at(0).Descriptions, (QStringList{"灰", "中硬"}));
    ASSERT_EQ(records.RockMassClasses.size(), 2u);
    EXPECT_EQ(records.RockMassClasses[0].Number, 0);
    EXPECT_EQ(records.RockMassClasses[1].Number, 940);
    // At 210 the missing code reads as 0 and gives one warning, yet both reads return true.
    EXPECT_EQ(Warnings(), QStringList{"岩級区分_岩級区分は必須です"});
}

TEST_F(BedDataClassesTest, RealLogGivesItsDescriptionsAndClasses)
{
    TQdXmlDocument log;
    ASSERT_TRUE(LoadBoringXmlFromFile(TestDataPath("realdata/survey-brg200-bed400-utf8/DATA/BED0001.XML"), log));
    TQdXmlNode* root = nullptr;
    // The document root can have non-element children; the last element child is taken as the log
    // root.
    for (const auto& node : log.Root.Children) {
        if (node->Kind == TQdXmlNode::KindElement)
            root = node.get();
    }
    ASSERT_NE(root, nullptr);
    const auto title = std::find_if(root->Children.begin(), root->Children.end(),
                                    [](const auto& node) { return node->Name == "標題情報"; });
    // The core element must directly follow the title element among the root's children.
    ASSERT_NE(title + 1, root->Children.end());
    ASSERT_EQ((*(title + 1))->Name, "コア情報");

    // Nothing here calls Load, so the harness's version is set directly before reading.
    version.Version = 400;
    TBoringXmlCursor data((title + 1)->get());
    reader.ReadColorTone(data);
    reader.ReadObservationNotes(data);
    reader.ReadNoteFrameLines(data);
    reader.ReadLugeonTest(data);
    reader.ReadLugeonTestDetail(data);
    reader.ReadDensityConsistency(data);
    for (const TBedDataReader::ClassFamily& family : reader.ClassFamilies()) {
        EXPECT_TRUE(reader.ReadJudgementTable(data, family.TableName, *family.Table));
        EXPECT_TRUE(reader.ReadDepthClassData(data, family.DataName, *family.Data));
    }
    // Boxes are recorded only from here on, for the fracture degree and rock mass reads.
    MessageRecorder recorder;
    EXPECT_TRUE(reader.ReadFractureDegreeTable(data));
    // The log has no fracture degree data, yet both fracture degree reads return true.
    EXPECT_TRUE(reader.ReadFractureDegree(data));
    EXPECT_TRUE(reader.ReadRockMassClassTable(data));
    EXPECT_TRUE(reader.ReadRockMassClass(data));

    // Counts are those found in this log file.
    EXPECT_EQ(records.ColorTones.size(), 3u);
    EXPECT_EQ(records.ObservationNotes.size(), 2u);
    EXPECT_EQ(records.NoteFrameLines.size(), 2u);
    EXPECT_EQ(records.DensityConsistencies.size(), 2u);
    ASSERT_EQ(records.HardnessTable.size(), 4u);
    EXPECT_EQ(records.HardnessTable[0].Code, 910);
    EXPECT_EQ(records.HardnessTable[0].Division, "中硬");
    EXPECT_EQ(records.Hardnesses.size(), 5u);
    EXPECT_EQ(records.CoreShapes.size(), 3u);
    EXPECT_EQ(records.Weatherings.size(), 1u);
    ASSERT_EQ(records.RockMassClassTables.size(), 1u);
    EXPECT_EQ(records.RockMassClassTables[0].ItemNames.size(), 6);
    EXPECT_EQ(records.RockMassClassTables[0].Rows.size(), 6u);
    ASSERT_EQ(records.RockMassClasses.size(), 2u);
    EXPECT_EQ(records.RockMassClasses[0].Number, 0);
    EXPECT_EQ(records.RockMassClasses[1].Number, 940);
    EXPECT_TRUE(records.Lugeons.empty());
    EXPECT_TRUE(records.FractureDegrees.empty());
    EXPECT_TRUE(recorder.Messages().isEmpty());
    EXPECT_TRUE(Warnings().isEmpty());
}

} // namespace
