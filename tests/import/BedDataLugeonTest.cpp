/*
 * Exercises the Lugeon test and Lugeon detail readers of the bed-data reader on small XML
 * fragments that are built here and loaded by the harness at a chosen version. LugeonTest and
 * Stage each build one element. Each test passes the loaded cursor to ReadLugeonTest or
 * ReadLugeonTestDetail, then checks records.Lugeons or records.LugeonDetails, the reader's return
 * value and the collected warnings. The cases pin down which children each version defines or
 * requires, how values are parsed and printed, and that both readers can take their families from
 * one cursor that holds them interleaved.
 */
#include "BedDataHarness.h"

namespace {

using BedDataLugeonTest = BedDataHarness;

using Children = std::vector<std::pair<QString, QString>>;

// A "ルジオン試験" with every key child, minus the items in `without`, plus `extra` at the end.
QString LugeonTest(const QString& number, const Children& extra = {}, const QStringList& without = {})
{
    Children children = {{"試験番号", number},     {"上端深度", "10.00"},     {"下端深度", "15.00"},
                         {"圧力管理方法コード", "1"}, {"圧力最大スケール", "2"}, {"注入量最大スケール", "50"},
                         {"圧力開始点", "0.0125"},  {"注入量開始点", "1.5"},  {"ルジオン値区分", "3"},
                         {"ルジオン値", "12.345"},    {"限界圧力", "0.98"}};
    // Removal runs before the extras are appended, so a key child can be dropped and then given
    // again through `extra` to move it to the end, as the second test of
    // OptionalAndUnreadableChildren does.
    std::erase_if(children, [&without](const auto& child) { return without.contains(child.first); });
    children.insert(children.end(), extra.begin(), extra.end());
    QString text;
    for (const auto& [item, value] : children)
        text += Element("ルジオン試験_" + item, value);
    return Element("ルジオン試験", text);
}

// Worked values: depths 10.00 and 15.00 are stored as 1000000 and 1500000, a scale of 100000 per
// unit. 0.0125 prints as 0.013, 1.5 as 1.50, 12.345 as 12.35 and 0.98 as 0.980, so each field
// keeps its own number of decimals. The head-loss corrections are absent here and stay null
// without a warning.
TEST_F(BedDataLugeonTest, TestSectionReadWithEveryMember)
{
    EXPECT_TRUE(reader.ReadLugeonTest(Load(LugeonTest("7", {{"圧力管理方法", "段階昇圧"}}), 300)));
    ASSERT_EQ(records.Lugeons.size(), 1u);
    const TLugeon& test = records.Lugeons[0];
    EXPECT_EQ(test.TestNumber, 7);
    EXPECT_EQ(test.TopDepth.Value, 1000000);
    EXPECT_EQ(test.Depth.Value, 1500000);
    EXPECT_EQ(test.PressureControlCode, 1);
    EXPECT_EQ(test.PressureControl, "段階昇圧");
    EXPECT_EQ(test.PressureMaxScale, 2);
    EXPECT_EQ(test.InjectionMaxScale, 50);
    EXPECT_EQ(test.PressureStart.ToText(), "0.013");
    EXPECT_EQ(test.InjectionStart.ToText(), "1.50");
    EXPECT_EQ(test.LugeonValueClass, 3);
    EXPECT_EQ(test.LugeonValue.ToText(), "12.35");
    EXPECT_EQ(test.CriticalPressure.ToText(), "0.980");
    EXPECT_TRUE(test.PipeHeadLossCorrection.IsNull());
    EXPECT_TRUE(Warnings().isEmpty());
}

// Head-loss corrections are read at 200 and 201. At 210 and 400 each occurrence is warned as
// undefined and left null, yet the reader still returns true. At 110 they are read, but the whole
// family is warned as undefined, once for two elements. Either exponent letter is accepted: 1.5E-3
// prints as 1.50E-03 and 2.25e1 as 2.25E+01.
TEST_F(BedDataLugeonTest, HeadLossCorrectionsAndTheWholeFamilyByVersion)
{
    const Children headLoss = {{"損失水頭補正値_注水管", "1.5E-3"}, {"損失水頭補正値_パッカー", "2.25e1"}};
    const QString pipeUndefined = "このバージョンにおいてルジオン試験_損失水頭補正値_注水管は定義されていません";
    const QString packerUndefined = "このバージョンにおいてルジオン試験_損失水頭補正値_パッカーは定義されていません";
    const QString familyUndefined = "このバージョンにおいてルジオン試験は定義されていません";
    struct Case {
        std::int32_t version;
        QString family;
        bool read;
        QStringList warnings;
    };
    const Case cases[] = {
        {201, LugeonTest("1", headLoss), true, {}},
        {200, LugeonTest("1", headLoss) + LugeonTest("2"), true, {}},
        {110, LugeonTest("1", headLoss) + LugeonTest("2"), true, {familyUndefined}},
        {210, LugeonTest("1", headLoss), false, {pipeUndefined, packerUndefined}},
        {400, LugeonTest("1", headLoss) + LugeonTest("2", {headLoss[1]}), false,
         {pipeUndefined, packerUndefined, packerUndefined}},
        // a child held twice is warned twice; where it is defined the first one is read
        {210, LugeonTest("1", {headLoss[0], headLoss[0], headLoss[1]}), false,
         {pipeUndefined, pipeUndefined, packerUndefined}},
        {201, LugeonTest("1", {headLoss[0], {"損失水頭補正値_注水管", "9.9E9"}, headLoss[1]}), true, {}},
    };
    for (const Case& c : cases) {
        ClearErrorsAndWarnings();
        EXPECT_TRUE(reader.ReadLugeonTest(Load(c.family, c.version))) << c.version;
        ASSERT_FALSE(records.Lugeons.empty()) << c.version;
        const TLugeon& first = records.Lugeons[0];
        // Only the first test is compared. In the 400 case the packer child of the second test
        // adds the third warning, so warnings follow document order across tests.
        EXPECT_EQ(first.PipeHeadLossCorrection.ToText(), c.read ? "1.50E-03" : "") << c.version;
        EXPECT_EQ(first.PackerHeadLossCorrection.ToText(), c.read ? "2.25E+01" : "") << c.version;
        EXPECT_EQ(Warnings(), c.warnings) << c.version;
    }
}

// Unparsable values become null without a warning and do not make the reader return false: the
// test numbers "x" and "" both give NullInt, and a Lugeon value of 1.2.3 is null. The optional
// 圧力管理方法 is absent from the first test and reads as empty.
TEST_F(BedDataLugeonTest, OptionalAndUnreadableChildren)
{
    const QString family = LugeonTest("x", {}, {"圧力管理方法"}) +
                           LugeonTest("", {{"圧力管理方法コード", "9"}, {"ルジオン値", "1.2.3"}}, {"圧力管理方法コード", "ルジオン値"});
    EXPECT_TRUE(reader.ReadLugeonTest(Load(family, 400)));
    ASSERT_EQ(records.Lugeons.size(), 2u);
    EXPECT_EQ(records.Lugeons[0].TestNumber, NullInt);
    EXPECT_TRUE(records.Lugeons[0].PressureControl.isEmpty());
    EXPECT_EQ(records.Lugeons[1].TestNumber, NullInt);
    EXPECT_EQ(records.Lugeons[1].PressureControlCode, 9) << "children in any order";
    EXPECT_TRUE(records.Lugeons[1].LugeonValue.IsNull());
    EXPECT_TRUE(Warnings().isEmpty());
}

// A missing key child drops only its own test. The reader returns false, and the tests before and
// after it are kept in order, so test 3 ends up at index 1.
TEST_F(BedDataLugeonTest, TestWithoutAKeyChildIsDroppedAndTheOthersRead)
{
    const QString family = LugeonTest("1") + LugeonTest("2", {}, {"限界圧力"}) + LugeonTest("3");
    EXPECT_FALSE(reader.ReadLugeonTest(Load(family, 210)));
    ASSERT_EQ(records.Lugeons.size(), 2u);
    EXPECT_EQ(records.Lugeons[1].TestNumber, 3);
    EXPECT_EQ(Warnings(), QStringList{"ルジオン試験_限界圧力は必須です"});

    ClearErrorsAndWarnings();
    EXPECT_FALSE(reader.ReadLugeonTest(Load(LugeonTest("1", {}, {"上端深度"}), 110)));
    EXPECT_TRUE(records.Lugeons.empty());
    EXPECT_EQ(Warnings(), QStringList{"ルジオン試験_上端深度は必須です"}) << "no closing warning over an empty list";
}

// One "ルジオン試験詳細データ" with its pressure under the given item name.
QString Stage(const QString& number, const QString& pressureItem, const QString& pressure = "0.5")
{
    // The item names are given without a prefix; the warnings below show them prefixed with the
    // family name.
    return FamilyElement("ルジオン試験詳細データ", {{"試験番号", number}, {pressureItem, pressure}, {"注入量", "3.456"}});
}

// The pressure child is 注入圧力 at 110 and 201 and 有効圧力 at 210 and 400. A stage that uses the other
// name is dropped with the required warning for the expected name, and the reader returns false.
// Stages keep document order and duplicate test numbers, as 1, 1, 2, 1 shows, and an empty number
// gives NullInt. At 110 the stages are read but the family is warned as undefined, and the reader
// still returns true.
TEST_F(BedDataLugeonTest, StagePressureNamedByVersion)
{
    const QString injection = "注入圧力";
    const QString effective = "有効圧力";
    struct Case {
        std::int32_t version;
        QString family;
        bool complete;
        std::vector<std::int32_t> numbers;
        QStringList warnings;
    };
    const Case cases[] = {
        {201, Stage("1", injection) + Stage("1", injection) + Stage("2", injection) + Stage("1", injection), true,
         {1, 1, 2, 1}, {}},
        {201, Stage("1", injection) + Stage("2", effective) + Stage("9", injection), false, {1, 9},
         {"ルジオン試験詳細データ_注入圧力は必須です"}},
        {210, Stage("1", injection) + Stage("2", effective), false, {2}, {"ルジオン試験詳細データ_有効圧力は必須です"}},
        {400, Stage("", effective), true, {NullInt}, {}},
        {110, Stage("1", injection) + Stage("2", injection), true, {1, 2},
         {"このバージョンにおいてルジオン試験詳細データは定義されていません"}},
    };
    for (const Case& c : cases) {
        ClearErrorsAndWarnings();
        EXPECT_EQ(reader.ReadLugeonTestDetail(Load(c.family, c.version)), c.complete) << c.version;
        std::vector<std::int32_t> numbers;
        for (const TLugeonDetailData& stage : records.LugeonDetails) {
            numbers.push_back(stage.TestNumber);
            // Every stage is given 0.5 and 3.456, which print as 0.500 and 3.46.
            EXPECT_EQ(stage.Pressure.ToText(), "0.500") << c.version;
            EXPECT_EQ(stage.InjectionQuantity.ToText(), "3.46") << c.version;
        }
        EXPECT_EQ(numbers, c.numbers) << c.version;
        EXPECT_EQ(Warnings(), c.warnings) << c.version;
    }
}

// Two detail stages and two tests alternate, with an unrelated element between them. Each reader
// collects only its own family from the same cursor, and the cursor's Restart flag is expected to
// be set afterwards.
TEST_F(BedDataLugeonTest, BothReadersShareTheDataCursor)
{
    TBoringXmlCursor& data =
        Load(Stage("1", "有効圧力") + LugeonTest("1") + "<相対密度稠度/>" + Stage("1", "有効圧力") + LugeonTest("2"), 300);
    EXPECT_TRUE(reader.ReadLugeonTest(data));
    EXPECT_TRUE(reader.ReadLugeonTestDetail(data));
    EXPECT_EQ(records.Lugeons.size(), 2u);
    EXPECT_EQ(records.LugeonDetails.size(), 2u);
    EXPECT_TRUE(data.Restart);
}

} // namespace
