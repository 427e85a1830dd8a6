/*
 * Tests water-level reading: the keyword step that turns words in a kind remark into a kind code,
 * and the joining of year, month and day texts into a date. It also covers the 1.10 reader and the
 * reader for later versions, whose child names, required children and kind handling depend on the
 * version and on whether the document is extended. Documents are built with Level and passed to
 * the reader through Load. A level missing a required child is dropped with a warning while the
 * others are kept, and the reader then returns false.
 */
#include "BedDataHarness.h"
#include "import/BedDataDates.h"
#include "import/BedDataWaterLevel.h"

namespace {

using BedDataWaterLevelTest = BedDataHarness;

// Wraps child name and text pairs as one 孔内水位 element through FamilyElement.
QString Level(std::initializer_list<std::pair<QString, QString>> children)
{
    return FamilyElement("孔内水位", children);
}

// A 1.10 water level of 1998; attributes (with a leading blank) go into its start tag.
QString LevelV110(const QString& month, const QString& day, const QString& attributes = QString())
{
    const QString level = Level({{"測定年", "1998"}, {"測定月", month}, {"測定日", day}, {"掘削深度", "5"},
                                 {"孔内水位", "1.5"}, {"水位種別", "不圧"}});
    // The attributes are inserted right after the text <孔内水位, inside the start tag, so this relies
    // on that tag coming first; the copy is needed because level is const.
    return QString(level).insert(QStringLiteral("<孔内水位").size(), attributes);
}

TEST_F(BedDataWaterLevelTest, TakeKeywordCodeRemovesOneOccurrenceAndOneFollowingComma)
{
    const struct {
        QString text;
        QString keyword;
        std::int32_t code;
        std::int32_t result;
        QString left;
    } cases[] = {
        {"不圧清水不圧", "不圧", 2, 2, "清水不圧"},
        {"清水,,A", "清水", 10, 10, ",A"},
        {"A,清水", "清水", 10, 10, "A,"},
        {"清水，メモ", "清水", 10, 10, "，メモ"},
        {"清水、メモ", "清水", 10, 10, "、メモ"},
        {"清水 ,メモ", "清水", 10, 10, " ,メモ"},
        {"泥水", "清水", 10, 0, "泥水"},
        {"", "清水", 10, 0, ""},
    };
    // Only the first occurrence goes, plus one ASCII comma directly after it. A second comma, a
    // comma before the keyword, a full-width comma or 、, and a comma after a blank all stay. The
    // keyword's code is returned when it is found; otherwise the result is 0 and the text is
    // unchanged.
    for (const auto& c : cases) {
        QString text = c.text;
        EXPECT_EQ(TakeKeywordCode(text, c.keyword, c.code), c.result) << c.text.toStdString();
        EXPECT_EQ(text, c.left) << c.text.toStdString();
    }
}

TEST_F(BedDataWaterLevelTest, KeywordStepSetsKindCodeAndCleansRemark)
{
    const struct {
        QString remark;
        std::int32_t code;
        QString left;
    } cases[] = {
        {"清水", 10, ""},
        {"泥水,被圧", 23, ""},
        {"清水,泥水", 10, "泥水"},
        {"被圧,不圧", 2, "被圧,"},
        {"自噴,宙水", 4, "自噴,"},
        {"清水 メモ", 10, " メモ"},
        {"清水位、不圧", 12, "位、"},
        {"清水, ", 10, ""},
        {"清水,A", 10, "A"},
        {"水位無し", 1, ""},
        {"泥水水位なし", 21, ""},
        {"A", 0, "A"},
        {" ,, ", 0, ""},
        {"", 0, ""},
        {"　", 0, "　"},
    };
    // The expected codes read as sums: 清水 gives 10, 泥水 20, 水位無し or 水位なし 1, 不圧 2 and 被圧 3. So 泥水,被圧
    // is 23 and 清水位、不圧 is 10 + 2 = 12. In 清水,泥水, 被圧,不圧 and 自噴,宙水 only one word is taken and the
    // other stays. A leftover of only ASCII blanks and commas becomes empty, but a full-width
    // blank stays.
    for (const auto& c : cases) {
        TWaterLevel level;
        level.KindRemark = c.remark;
        TakeWaterLevelKeywords(level);
        EXPECT_EQ(level.KindCode, c.code) << c.remark.toStdString();
        EXPECT_EQ(level.KindRemark, c.left) << c.remark.toStdString();
    }
}

TEST_F(BedDataWaterLevelTest, DatePartsJoinWithOneDigitMonthAndDayPadded)
{
    const struct {
        DateParts parts;
        QString joined;
    } cases[] = {
        {{"1998", "7", "3"}, "1998-07-03"},
        {{"2004", "12", "05"}, "2004-12-05"},
        {{"98", "4", "1"}, "98-04-01"},
        {{"2003", "", "1"}, "2003--01"},
        {{"2003", "４", "x"}, "2003-４-x"},
        {{"", "", ""}, "--"},
    };
    // A month or day of one digit gets a leading 0; any other text, whether empty or full-width,
    // passes unchanged between the hyphens.
    for (const auto& c : cases)
        EXPECT_EQ(JoinDateParts(c.parts), c.joined) << c.joined.toStdString();
}

TEST_F(BedDataWaterLevelTest, V110DatedPaddedDrawnByAttributeKindAsRemark)
{
    const struct {
        QString attributes;
        bool draw;
    } cases[] = {
        {" draw=\"0\"", false}, {" draw=\"1\"", true}, {" draw=\"\"", true}, {"", true}, {" draw=\"00\"", true},
    };
    // Only draw="0" turns drawing off; 1, empty, a missing attribute and 00 all keep it on.
    for (const auto& c : cases) {
        EXPECT_TRUE(reader.ReadWaterLevelV110(Load(LevelV110("7", "3", c.attributes), 110)));
        ASSERT_EQ(records.WaterLevels.size(), 1u) << c.attributes.toStdString();
        const TWaterLevel& level = records.WaterLevels[0];
        EXPECT_EQ(level.Draw, c.draw) << c.attributes.toStdString();
        EXPECT_EQ(level.MeasuringDate, "1998-07-03");
        // 1.5 m in units of 1/100000 m.
        EXPECT_EQ(level.WaterLevel.Value, 150000);
        EXPECT_EQ(level.KindRemark, "不圧");
        // 1.10 has no kind code, so the kind text is kept as the remark and the code stays
        // NullInt.
        EXPECT_EQ(level.KindCode, NullInt);
        EXPECT_EQ(level.DrillingStateCode, -1);
    }
    // Warnings are not cleared in the loop, so this covers all five reads.
    EXPECT_TRUE(Warnings().isEmpty());
}

TEST_F(BedDataWaterLevelTest, V110LevelWithoutDrilledDepthIsDroppedAndTheOthersRead)
{
    const QString noDepth = Level({{"測定年", "1998"}, {"測定月", "8"}, {"測定日", "1"}, {"孔内水位", "2"},
                                   {"水位種別", "被圧"}});
    // The middle level lacks 掘削深度; the other two are stored in document order with their dates
    // padded.
    EXPECT_FALSE(reader.ReadWaterLevelV110(Load(LevelV110("12", "31") + noDepth + LevelV110("1", "2"), 110)));
    ASSERT_EQ(records.WaterLevels.size(), 2u);
    EXPECT_EQ(records.WaterLevels[0].MeasuringDate, "1998-12-31");
    EXPECT_EQ(records.WaterLevels[1].MeasuringDate, "1998-01-02");
    EXPECT_EQ(Warnings(), QStringList{"孔内水位_掘削深度は必須です"});
}

TEST_F(BedDataWaterLevelTest, ReadByVersionAndDocumentKind)
{
    const QString required = "孔内水位_水位種別コードは必須です";
    const QString undefined = "このバージョンにおいて孔内水位_水位種別コードは定義されていません";
    const QString digging = Level({{"測定年月日", "2001-05-14"}, {"掘削状況コード", "3"}, {"掘削状況", "掘削中"},
                                   {"孔内水位", "2.77"}, {"水位種別コード", "2"}, {"水位種別備考", "清水,不圧"}});
    // The 4.00 level uses the 削孔 names and lists its children in another order.
    const QString boring = Level({{"水位種別備考", "清水,不圧"}, {"孔内水位", "2.77"}, {"水位種別コード", "2"},
                                  {"削孔状況", "削孔中"}, {"削孔状況コード", "3"}, {"測定年月日", "2021-05-14"}});
    const QString boringBare = Level({{"測定年月日", "2021-05-14"}, {"削孔状況コード", "3"}, {"孔内水位", "2.77"}});
    // An empty 孔内水位 text does not drop the level.
    const QString diggingBare = Level({{"測定年月日", "2001-05-14"}, {"掘削状況コード", "9"}, {"孔内水位", ""}});
    // Standard 4.00 does not define the kind-code child, so it warns and takes the kind from the
    // remark's keywords: 清水,不圧 gives 10 + 2 = 12 and leaves the remark empty. Extended 4.00 and
    // 3.00 keep the written code 2 and the remark. With no remark the keyword step gives 0, and
    // extended 4.00 without a code child leaves NullInt. The code is required at 2.00 but not at
    // 2.01.
    const struct {
        const char* name;
        std::int32_t version;
        bool extended;
        QString family;
        std::int32_t state;
        QString stateText;
        std::int32_t kind;
        QString remark;
        QStringList warnings;
    } cases[] = {
        {"3.00", 300, false, digging, 3, "掘削中", 2, "清水,不圧", {}},
        {"standard 4.00: keywords, code child not defined", 400, false, boring, 3, "削孔中", 12, "", {undefined}},
        {"extended 4.00 keeps code and remark", 400, true, boring, 3, "削孔中", 2, "清水,不圧", {}},
        {"standard 4.00 without remark", 400, false, boringBare, 3, "", 0, "", {}},
        {"extended 4.00 without code", 400, true, boringBare, 3, "", NullInt, "", {}},
        {"2.00 without code", 200, false, diggingBare, 9, "", NullInt, "", {required}},
        {"2.01 without code", 201, false, diggingBare, 9, "", NullInt, "", {}},
    };
    for (const auto& c : cases) {
        ClearErrorsAndWarnings();
        EXPECT_TRUE(reader.ReadWaterLevel(Load(c.family, c.version, c.extended))) << c.name;
        ASSERT_EQ(records.WaterLevels.size(), 1u) << c.name;
        const TWaterLevel& level = records.WaterLevels[0];
        EXPECT_EQ(level.DrillingStateCode, c.state) << c.name;
        EXPECT_EQ(level.DrillingState, c.stateText) << c.name;
        EXPECT_EQ(level.KindCode, c.kind) << c.name;
        EXPECT_EQ(level.KindRemark, c.remark) << c.name;
        EXPECT_TRUE(level.Draw) << c.name;
        EXPECT_EQ(Warnings(), c.warnings) << c.name;
    }
}

TEST_F(BedDataWaterLevelTest, StateCodesOutsideTheListBecomeMinusOne)
{
    const struct {
        QString text;
        std::int32_t code;
    } cases[] = {{"1", 1}, {"4", 4}, {"9", 9}, {"0", -1}, {"5", -1}, {"8", -1}, {"", -1}, {"a", -1}, {"-1", -1}};
    // Only the listed codes 1, 4 and 9 survive; 0, 5, 8, empty, non-numeric and negative texts
    // become -1.
    for (const auto& c : cases) {
        const QString family = Level({{"測定年月日", "2001-05-14"}, {"掘削状況コード", c.text}, {"孔内水位", "1"}});
        EXPECT_TRUE(reader.ReadWaterLevel(Load(family, 300)));
        ASSERT_EQ(records.WaterLevels.size(), 1u);
        EXPECT_EQ(records.WaterLevels[0].DrillingStateCode, c.code) << c.text.toStdString();
    }
}

TEST_F(BedDataWaterLevelTest, StateNamedByVersionAndMissingKeysDropOnlyTheirLevel)
{
    // The date texts only tell the levels apart; the third level lacks 孔内水位.
    const QString digging = Level({{"測定年月日", "a"}, {"掘削状況コード", "1"}, {"孔内水位", "1"}});
    const QString boring = Level({{"測定年月日", "b"}, {"削孔状況コード", "1"}, {"孔内水位", "1"}});
    const QString noLevel = Level({{"測定年月日", "c"}, {"削孔状況コード", "1"}, {"掘削状況コード", "1"}});

    const struct {
        std::int32_t version;
        QString kept;
        QString stateCode;
    } cases[] = {{400, "b", "孔内水位_削孔状況コード"}, {300, "a", "孔内水位_掘削状況コード"}};
    for (const auto& c : cases) {
        ClearErrorsAndWarnings();
        EXPECT_FALSE(reader.ReadWaterLevel(Load(digging + boring + noLevel, c.version)));
        ASSERT_EQ(records.WaterLevels.size(), 1u) << c.version;
        EXPECT_EQ(records.WaterLevels[0].MeasuringDate, c.kept) << c.version;
        // The missing state code is reported before the third level's missing 孔内水位, in document
        // order.
        EXPECT_EQ(Warnings(), (QStringList{c.stateCode + "は必須です", "孔内水位_孔内水位は必須です"})) << c.version;
    }
}

} // namespace
