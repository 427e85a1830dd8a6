// The title sections that describe the survey, the borehole and its position.
#include "TitleHarness.h"

namespace {

using TitleBasicSectionsTest = TitleHarness;

TEST_F(TitleBasicSectionsTest, BasicInformationWritesTheFlagOnlyWhenReadToItsEnd)
{
    const QString standard = Element("適用規格", "JIS A 0205-2012");
    const QString flag = WithChildren("公開フラグ", {{"公開フラグ_備考", "非公開"}, {"公開フラグ_コード", "0"}});
    // From 4.00, or at 3.00 when extended, 公開フラグ is read and may come before 適用規格; a failed read
    // leaves flag 1 and an empty remark, so the remark of a flag element is kept only when the
    // reading succeeds.
    const struct {
        std::int32_t version;
        bool extended;
        QString children;
        bool result;
        std::int32_t flag;
        QString remark;
    } cases[] = {
        {300, false, standard, true, 1, ""},
        {300, false, standard + flag, true, 1, ""}, // 3.00 ignores the flag
        {400, false, flag + standard, true, 0, "非公開"},
        {300, true, standard + flag, true, 0, "非公開"},
        {400, false, standard, false, 1, ""},
        {300, true, standard, false, 1, ""},
        {400, false, flag, false, 1, ""}, // no standard: nothing read, no warning
        {400, false, standard + WithChildren("公開フラグ", {{"公開フラグ_備考", "x"}}), false, 1, ""},
        {400, false, standard + WithChildren("公開フラグ", {{"公開フラグ_コード", ""}}), true, NullInt, ""},
        {400, false, standard + WithChildren("公開フラグ", {{"公開フラグ_コード", "$1.5"}}), true, NullInt, ""},
    };
    // An empty code, or one that is not a plain number as "$1.5", still succeeds but stores
    // NullInt as the flag.
    for (const auto& c : cases) {
        Load(Element("基礎情報", c.children), c.version, 2);
        EXPECT_EQ(ReadBasicInfo(Section("基礎情報"), info, version, c.extended), c.result) << c.children.toStdString();
        EXPECT_EQ(info.PublishFlag, c.flag) << c.children.toStdString();
        EXPECT_EQ(info.PublishRemark, c.remark) << c.children.toStdString();
        // Even the failed cases warn of nothing; a missing 適用規格 or 公開フラグ is told only by the
        // result.
        EXPECT_TRUE(Warnings().isEmpty()) << c.children.toStdString();
    }
}

TEST_F(TitleBasicSectionsTest, ElementChecksWarnAndStoreNothing)
{
    // Both sections exist but are empty, and the survey reader gets a null node; each reader
    // returns false with its own warning, in call order.
    Load("<基礎情報/><標題情報/>", 400, 2);
    EXPECT_FALSE(ReadBasicInfo(Section("基礎情報"), info, version, false));
    EXPECT_FALSE(ReadSurveyBasicInfo(nullptr, info, version));
    EXPECT_FALSE(ReadLongitudeLatitudeInfo(Section("標題情報"), info, version));
    EXPECT_FALSE(ReadBoringBasicInfo(Section("基礎情報"), info, version));
    EXPECT_EQ(Warnings(), (QStringList{"基礎情報中にデータが存在しません", "調査基本情報がありません",
                                       "経度緯度情報がありません", "ボーリング基本情報がありません"}));
    // A failed read leaves the agency as loaded and the single default entry in
    // LongitudeLatitudes.
    EXPECT_EQ(version.Agency, 2);
    EXPECT_EQ(info.LongitudeLatitudes.size(), 1u);
}

QString SurveyBasicInfo(const QString& purpose)
{
    // A complete survey section; purpose is inserted as whole element text, so a case can give the
    // element with an attribute.
    return Element("調査基本情報", Element("事業工事名", "事業") + Element("調査名", "調査") + purpose
                                        + Element("調査対象", "5") + Element("ボーリング名", "B-1")
                                        + Element("ボーリング総数", "3") + Element("ボーリング連番", "0002"));
}

TEST_F(TitleBasicSectionsTest, SurveyPurposeSetsTheAgencyOrIsShiftedForTheMinistryOfAgriculture)
{
    const QString attributed = R"(<調査目的 code="x">62</調査目的>)";
    // agencyBefore is the agency held before reading, agency the one expected after and stored the
    // purpose kept. At 2.00 and 2.01 with agency 3 the purpose is shifted by 50, as 12 → 62, 49 →
    // 99 and 120 → 170, while 99 is kept; at 2.10 it is not shifted. A purpose with an attribute
    // sets no agency.
    const struct {
        std::int32_t version;
        std::int32_t agencyBefore;
        QString purpose;
        std::int32_t agency;
        std::int32_t stored;
    } cases[] = {
        {110, 1, Element("調査目的", "62"), 1, 62},
        {200, 2, Element("調査目的", "50"), 2, 50},
        {201, 2, Element("調査目的", "51"), 3, 51},
        {200, 2, Element("調査目的", "100"), 2, 100},
        {210, 1, Element("調査目的", "5"), 2, 5},
        {300, 1, Element("調査目的", "62"), 3, 62},
        {300, 1, Element("調査目的", "120"), 1, 120},
        {300, 1, Element("調査目的", ""), 2, NullInt},
        {300, 1, Element("調査目的", "x"), 2, NullInt},
        {400, 2, Element("調査目的", "62"), 3, 62},
        {400, 2, attributed, 2, 62},
        {400, 9999, Element("調査目的", "30"), 2, 30},
        {200, 3, Element("調査目的", "12"), 3, 62},
        {201, 3, Element("調査目的", "49"), 3, 99},
        {200, 3, Element("調査目的", "99"), 3, 99},
        {201, 3, Element("調査目的", "120"), 3, 170},
        {200, 3, Element("調査目的", ""), 3, NullInt},
        {200, 3, Element("調査目的", "2147483647"), 3, NullInt}, // the shift would overflow
        {210, 3, Element("調査目的", "12"), 3, 12},
    };
    // Each case loads a new document with its own version and agency; an empty or non-numeric
    // purpose at 3.00 stores NullInt yet sets agency 2, as the 3.00 cases with "" and "x" show.
    for (const auto& c : cases) {
        Load(SurveyBasicInfo(c.purpose), c.version, c.agencyBefore);
        EXPECT_TRUE(ReadSurveyBasicInfo(Section("調査基本情報"), info, version)) << c.purpose.toStdString();
        EXPECT_EQ(version.Agency, c.agency) << c.version << " " << c.purpose.toStdString();
        EXPECT_EQ(info.SurveyPurpose.Value, c.stored) << c.version << " " << c.purpose.toStdString();
    }
    // Checked once after the loop, on the last case's reading: the other children are read
    // whatever the purpose, and "0002" becomes serial number 2.
    EXPECT_EQ(info.ProjectName, "事業");
    EXPECT_EQ(info.SurveyName, "調査");
    EXPECT_EQ(info.SurveyTarget.Value, 5);
    EXPECT_EQ(info.BoringName, "B-1");
    EXPECT_EQ(info.BoringCount, 3);
    EXPECT_EQ(info.BoringSerialNumber, 2);
    EXPECT_TRUE(Warnings().isEmpty());
}

TEST_F(TitleBasicSectionsTest, SurveyBasicInfoStopsSilentlyAtAMissingChildAndWarnsOfTheProjectUpTo200)
{
    // Lacks 事業工事名, ボーリング名 and ボーリング連番; at 2.00 only the project name is warned of, at 2.01
    // nothing.
    const QString withoutProject
        = WithChildren("調査基本情報", {{"調査名", "調査"}, {"調査目的", "62"}, {"調査対象", "1"}, {"ボーリング総数", "1"}});
    for (const std::int32_t number : {200, 201}) {
        Load(withoutProject, number, 2);
        EXPECT_FALSE(ReadSurveyBasicInfo(Section("調査基本情報"), info, version));
        EXPECT_EQ(Warnings(), number == 200 ? QStringList{"事業工事名がありません"} : QStringList{});
        // Read up to the missing borehole name, the agency change included.
        EXPECT_EQ(version.Agency, 3);
        // Children before the missing borehole name are stored; those after it, as ボーリング総数, are
        // not.
        EXPECT_EQ(info.SurveyTarget.Value, 1);
        EXPECT_EQ(info.BoringName, "");
        EXPECT_EQ(info.BoringCount, NullInt);
    }
}

// A complete "経度緯度情報", with children replaced, one dropped and others added.
QString Position(std::initializer_list<std::pair<QString, QString>> replaced, const QString& dropped = QString(),
                 const QString& extra = QString())
{
    // Defaults: longitude 135, 30, 15.25 and latitude "-0", 30, 0.
    std::vector<std::pair<QString, QString>> children = {
        {"経度_度", "135"}, {"経度_分", "30"},   {"経度_秒", "15.25"}, {"緯度_度", "-0"},
        {"緯度_分", "30"},  {"緯度_秒", "0"},    {"取得方法コード", "1"}, {"読取精度コード", "4"},
        {"測地系", "2"},
    };
    QString text;
    // A replacement also applies to a child that is then dropped, but the dropped child is left
    // out either way; extra goes before all children.
    for (auto& [name, value] : children) {
        for (const auto& [newName, newValue] : replaced) {
            if (newName == name)
                value = newValue;
        }
        if (name != dropped)
            text += Element(name, value);
    }
    return Element("経度緯度情報", extra + text);
}

TEST_F(TitleBasicSectionsTest, LongitudeAndLatitudeMakeOneEntryWithTheirAngles)
{
    Load(Position({}), 400, 2);
    ASSERT_TRUE(ReadLongitudeLatitudeInfo(Section("経度緯度情報"), info, version));
    ASSERT_EQ(info.LongitudeLatitudes.size(), 1u);
    const TLongitudeLatitudeInfo& entry = info.LongitudeLatitudes.front();
    // Angles are in ten-thousandths of a second: 135 × 3600 + 30 × 60 + 15.25 = 487815.25 seconds
    // gives 4878152500.
    EXPECT_EQ(entry.Longitude.Angle, 4878152500);
    // The sign of "-0" degrees applies to the whole angle: 30 minutes is 1800 seconds, so
    // -18000000, while DegreeText keeps "-0".
    EXPECT_EQ(entry.Latitude.Angle, -18000000);
    EXPECT_EQ(entry.Latitude.DegreeText, "-0");
    EXPECT_EQ(entry.AcquisitionMethodCode, 1);
    EXPECT_EQ(entry.PrecisionCode, 4);
    EXPECT_EQ(entry.GeodeticDatum, 2);
    EXPECT_EQ(entry.VersionCode, 4000002);
    EXPECT_TRUE(Warnings().isEmpty());
}

TEST_F(TitleBasicSectionsTest, BadAngleTextsLeaveTheAngleUnsetAndTheEntryStored)
{
    // Seconds are rounded to four decimals before the range check: 59.99994 gives 599999, but
    // 59.99995 rounds to 60 and is out of range. 180 degrees is allowed, 59' 59.9999" giving
    // 6480000000 + 35400000 + 599999 = 6515999999, yet 181, a fractional degree or 60 minutes are
    // not.
    const struct {
        QString degrees;
        QString minutes;
        QString seconds;
        std::int64_t angle;
    } cases[] = {
        {"0", "0", "59.99994", 599999},
        {"0", "0", "59.99995", NullInt64},
        {"135.5", "0", "0", NullInt64},
        {"181", "0", "0", NullInt64},
        {"180", "59", "59.9999", 6515999999},
        {"1", "60", "0", NullInt64},
        {"1", "0", "abc", NullInt64},
        {"1", "0", "", NullInt64},
        {"$1.5", "0", "1", NullInt64},
        {"1", "0", "99999999999999999999.5", NullInt64},
    };
    for (const auto& c : cases) {
        // Only the longitude changes; the rest of the position is valid, so the entry and its
        // datum are stored whatever the angle.
        Load(Position({{"経度_度", c.degrees}, {"経度_分", c.minutes}, {"経度_秒", c.seconds}}), 300, 1);
        EXPECT_TRUE(ReadLongitudeLatitudeInfo(Section("経度緯度情報"), info, version)) << c.seconds.toStdString();
        ASSERT_EQ(info.LongitudeLatitudes.size(), 1u);
        EXPECT_EQ(info.LongitudeLatitudes.front().Longitude.Angle, c.angle) << c.degrees.toStdString() << " "
                                                                            << c.seconds.toStdString();
        // SecondText keeps the text as written, even when no angle could be made from it.
        EXPECT_EQ(info.LongitudeLatitudes.front().Longitude.SecondText, c.seconds);
        EXPECT_EQ(info.LongitudeLatitudes.front().GeodeticDatum, 2);
    }
}

TEST_F(TitleBasicSectionsTest, AnIncompletePositionIsDroppedWithItsWarningAndTheNextOneStored)
{
    // Three positions: the first lacks 測地系, the second has an empty 取得方法コード, the third lacks 経度_秒.
    Load(Position({{"測地系", "1"}}, "測地系") + Position({{"取得方法コード", ""}}) + Position({}, "経度_秒"), 400, 2);
    const std::vector<TQdXmlNode*> entries = Sections("経度緯度情報");
    ASSERT_EQ(entries.size(), 3u);

    // A missing required child fails the whole position: the default entry with datum -1 stays,
    // and no angle read before the failure is kept.
    EXPECT_FALSE(ReadLongitudeLatitudeInfo(entries[0], info, version));
    ASSERT_EQ(info.LongitudeLatitudes.size(), 1u);
    EXPECT_EQ(info.LongitudeLatitudes.front().GeodeticDatum, -1); // the default entry stays
    EXPECT_EQ(info.LongitudeLatitudes.front().Longitude.Angle, NullInt64);

    // An empty code is not a missing child: the entry is stored with NullInt. The third position
    // then fails and leaves that entry in place.
    EXPECT_TRUE(ReadLongitudeLatitudeInfo(entries[1], info, version));
    EXPECT_FALSE(ReadLongitudeLatitudeInfo(entries[2], info, version));
    ASSERT_EQ(info.LongitudeLatitudes.size(), 1u);
    EXPECT_EQ(info.LongitudeLatitudes.front().GeodeticDatum, 2);
    EXPECT_EQ(info.LongitudeLatitudes.front().AcquisitionMethodCode, NullInt);
    EXPECT_EQ(Warnings(), (QStringList{"測地系は必須です", "経度_秒は必須です"}));
}

TEST_F(TitleBasicSectionsTest, AcquisitionMethodTextIsNotDefinedUpTo201)
{
    // A full position with 取得方法説明 added before its children.
    const QString position = Position({}, QString(), Element("取得方法説明", "GPS"));
    for (const std::int32_t number : {201, 210}) {
        Load(position, number, 1);
        EXPECT_TRUE(ReadLongitudeLatitudeInfo(Section("経度緯度情報"), info, version));
        EXPECT_EQ(info.LongitudeLatitudes.front().AcquisitionMethodText, number == 201 ? "" : "GPS");
        EXPECT_EQ(Warnings(), number == 201 ? QStringList{"このバージョンにおいて取得方法説明は定義されていません"}
                                            : QStringList{});
    }
}

using Pairs = std::vector<std::pair<QString, QString>>;

TEST_F(TitleBasicSectionsTest, LocalCoordinatesTakeTheFormOfTheirVersion)
{
    const QString all = WithChildren("ローカル座標", {{"Z座標", "3"}, {"Z座標定義", "標高"}, {"X座標定義", "北"},
                                                {"X座標", "1"}, {"Y座標定義", "東"}, {"Y座標", "2"}});
    const QString withoutZ = WithChildren("ローカル座標", {{"X座標定義", "北"}, {"X座標", "1"}, {"Y座標定義", "東"},
                                                     {"Y座標", "2"}, {"Z座標定義", "標高"}});
    const QString sparse = WithChildren("ローカル座標", {{"Y座標", "12.5"}, {"X座標定義", ""}, {"X座標", "1"},
                                                   {"Z座標定義", "標高"}});
    const QString couple = WithChildren("ローカル座標", {{"座標", "10"}, {"座標定義", "杭"}, {"座標定義", "次"}, {"座標", "11"}});
    // Up to 2.01 the pairs follow X, Y, Z whatever the order in the element, as all shows, and
    // 2.00 refuses couple; at 1.10 a missing Z座標 stops the reading after Y. At 2.01 there are
    // always three pairs: an empty or missing definition becomes the coordinate's element name, as
    // "X座標", and a missing value stays empty, so couple gives three empty pairs. From 3.00 the
    // first 座標定義 and first 座標 make one pair; 4.00 refuses the X/Y/Z form.
    const struct {
        std::int32_t version;
        QString element;
        bool result;
        Pairs pairs;
    } cases[] = {
        {200, all, true, {{"北", "1"}, {"東", "2"}, {"標高", "3"}}},
        {110, withoutZ, false, {{"北", "1"}, {"東", "2"}}},
        {200, couple, false, {}},
        {201, all, true, {{"北", "1"}, {"東", "2"}, {"標高", "3"}}},
        {201, sparse, true, {{"X座標", "1"}, {"Y座標", "12.5"}, {"標高", ""}}},
        {201, couple, true, {{"", ""}, {"", ""}, {"", ""}}},
        {300, couple, true, {{"杭", "10"}}},
        {400, all, false, {}},
    };
    for (const auto& c : cases) {
        Load(c.element, c.version, 1);
        EXPECT_EQ(ReadLocalCoordinates(Section("ローカル座標"), info, version), c.result) << c.version;
        EXPECT_EQ(info.LocalCoordinates, c.pairs) << c.version << c.element.toStdString();
        // Only 4.00 warns, for its missing 座標定義; the failures at 1.10 and 2.00 are silent.
        EXPECT_EQ(Warnings(), c.version == 400 ? QStringList{"座標定義は必須です"} : QStringList{}) << c.version;
    }
}

TEST_F(TitleBasicSectionsTest, RepeatedLocalCoordinatesKeepOnePairPerCompleteElement)
{
    // From 2.10 each element is read on its own: B lacks 座標 and the empty one has no data, so each
    // warns and adds nothing, while C gives its pair though 座標 comes first.
    Load(WithChildren("ローカル座標", {{"座標定義", "A"}, {"座標", "1"}}) + WithChildren("ローカル座標", {{"座標定義", "B"}})
             + "<ローカル座標/>" + WithChildren("ローカル座標", {{"座標", "3"}, {"座標定義", "C"}}),
         210, 1);
    for (TQdXmlNode* element : Sections("ローカル座標"))
        ReadLocalCoordinates(element, info, version);
    EXPECT_EQ(info.LocalCoordinates, (Pairs{{"A", "1"}, {"C", "3"}}));
    EXPECT_EQ(Warnings(), (QStringList{"座標は必須です", "ローカル座標中にデータが存在しません"}));
}

QString BoringBasic(const QString& length, const QString& style, const QString& extra)
{
    // length and style name the children, which are spelled differently by version; 孔口標高 6.68 is
    // stored as 668000.
    return Element("ボーリング基本情報", Element("孔口標高", "6.68") + Element(length, "16.43")
                                              + Element(style, "1") + extra);
}

TEST_F(TitleBasicSectionsTest, BoringBasicInfoReadsTheNamesOfItsVersion)
{
    // Each version reads its own angle and direction names: 掘進角度 up to 3.00, 12.345 kept as 1235
    // with two digits, and 角度 at 4.00; for direction 掘進方位 at 1.10, 掘進方向 at 2.10 and 3.00, 方位 at
    // 4.00, each value times 100. 地盤勾配 is present so no case warns of it.
    const QString attitude = Element("掘進角度", "12.345") + Element("角度", "1") + Element("掘進方位", "2")
                             + Element("掘進方向", "3") + Element("方位", "4") + Element("地盤勾配", "30.00");
    const struct {
        std::int32_t version;
        QString element;
        bool result;
        std::int32_t totalLength;
        bool autoLength;
        std::int32_t angle;
        std::int32_t direction;
        std::int32_t style;
    } cases[] = {
        {110, BoringBasic("総掘進長", "地質柱状図様式", attitude), true, 1643000, false, 1235, 200, 0x0002},
        // Stopped at the log style: the automatic-length flag before it is read (absent: false).
        {110, BoringBasic("総掘進長", "柱状図様式", attitude), false, 1643000, false, NullInt, NullInt, 0},
        {210, BoringBasic("総掘進長", "柱状図様式", attitude), true, 1643000, false, 1235, 300, 0x0002},
        {300, BoringBasic("総掘進長", "柱状図様式", attitude), true, 1643000, false, 1235, 300, 0x0002},
        {400, BoringBasic("総削孔長", "柱状図様式", attitude), true, 1643000, false, 100, 400, 0x0020},
        // Stopped at the total length: the flag keeps its default.
        {400, BoringBasic("総掘進長", "柱状図様式", attitude), false, NullInt, true, NullInt, NullInt, 0},
    };
    // A wrong style name at 1.10 or a wrong length name at 4.00 stops the reading there, leaving
    // the later values unset and the style flags 0, without a warning.
    for (const auto& c : cases) {
        Load(c.element, c.version, 1);
        EXPECT_EQ(ReadBoringBasicInfo(Section("ボーリング基本情報"), info, version), c.result) << c.version;
        EXPECT_EQ(info.CollarElevation.Value, 668000);
        EXPECT_EQ(info.TotalLength.Value, c.totalLength) << c.version;
        EXPECT_EQ(info.AutoTotalLength, c.autoLength) << c.version;
        EXPECT_EQ(info.Angle.Value, c.angle) << c.version;
        EXPECT_EQ(info.Angle.Digits, 2);
        EXPECT_EQ(info.Direction.Value, c.direction) << c.version;
        EXPECT_EQ(info.LogStyleFlags, c.style) << c.version;
        EXPECT_TRUE(Warnings().isEmpty()) << c.version;
    }
}

TEST_F(TitleBasicSectionsTest, LogStyleCodesMapByVersionGroup)
{
    // Codes map to flags by version group, as "11" to 0x0002 at 3.00 and 0x0010 at 4.00; "9" and
    // "99" give 0x1002 in both. Codes with no mapping, empty ones or those that are not whole
    // numbers give 0, and the reading still succeeds.
    const struct {
        QString code;
        std::int32_t upToV300;
        std::int32_t aboveV300;
    } cases[] = {
        {"1", 0x0002, 0x0020},  {"2", 0x0001, 0x0008},  {"3", 0x0004, 0x0080},  {"9", 0x1002, 0x1002},
        {"11", 0x0002, 0x0010}, {"12", 0x0002, 0x0020}, {"21", 0x0001, 0x0008}, {"31", 0x0004, 0x0040},
        {"32", 0x0004, 0x0080}, {"99", 0x1002, 0x1002}, {"13", 0, 0},           {"0", 0, 0},
        {"-1", 0, 0},           {"", 0, 0},             {"1.5", 0, 0},          {"100", 0, 0},
    };
    for (const auto& c : cases) {
        for (const std::int32_t number : {300, 400}) {
            // The length name follows the version: 総掘進長 at 3.00, 総削孔長 at 4.00.
            Load(Element("ボーリング基本情報", Element("孔口標高", "1") + Element(number == 300 ? "総掘進長" : "総削孔長", "1")
                                                  + Element("柱状図様式", c.code)),
                 number, 1);
            EXPECT_TRUE(ReadBoringBasicInfo(Section("ボーリング基本情報"), info, version));
            EXPECT_EQ(info.LogStyleFlags, number == 300 ? c.upToV300 : c.aboveV300) << c.code.toStdString() << " " << number;
        }
    }
}

TEST_F(TitleBasicSectionsTest, BoringBasicInfoOptionalChildren)
{
    // At 2.00 "true" sets the automatic length, and a missing 地盤勾配 is warned of though the result
    // is true; "True" at 1.10 and "1" at 2.01 leave it false, and a slope of "x" is neither stored
    // nor warned of.
    const struct {
        std::int32_t version;
        QString extra;
        bool autoLength;
        QStringList warnings;
    } cases[] = {
        {200, Element("削孔長の自動計算", "true"), true, {"地盤勾配は必須です"}},
        {110, Element("削孔長の自動計算", "True") + Element("地盤勾配", "x"), false, {}},
        {201, Element("削孔長の自動計算", "1"), false, {}},
        {300, "", false, {}},
    };
    for (const auto& c : cases) {
        // 1.10 names the style 地質柱状図様式; 柱状図様式 there would stop the reading.
        const QString style = c.version == 110 ? "地質柱状図様式" : "柱状図様式";
        Load(Element("ボーリング基本情報",
                     Element("孔口標高", "") + Element("総掘進長", "5") + Element(style, "2") + c.extra),
             c.version, 1);
        EXPECT_TRUE(ReadBoringBasicInfo(Section("ボーリング基本情報"), info, version)) << c.version;
        EXPECT_TRUE(info.CollarElevation.IsNull()) << c.version; // present, empty: not set
        EXPECT_EQ(info.AutoTotalLength, c.autoLength) << c.version;
        EXPECT_TRUE(info.GroundSlope.IsNull()) << c.version;
        EXPECT_EQ(Warnings(), c.warnings) << c.version;
    }
}

} // namespace
