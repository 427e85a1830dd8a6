// The title sections of the parties, the drilling equipment and the derrick.
#include "TitleHarness.h"

namespace {

using TitleEquipmentSectionsTest = TitleHarness;

// The first child of the title is passed whatever its name, so the last case shows the reader
// rejecting a section with another name. Children may come in any order, and an empty code gives
// NullInt while the other codes still load. Case two shows that once reading stops, no code is
// stored, not even the later 80, and no warning is given.
TEST_F(TitleEquipmentSectionsTest, SurveyLocationStopsSilentlyAtTheFirstMissingChild)
{
    // Each row holds the section markup, the expected return, the address, the codes in SiteCode1
    // to SiteCode3 order, and the warnings.
    const struct {
        QString element;
        bool result;
        QString address;
        std::int32_t codes[3];
        QStringList warnings;
    } cases[] = {
        {WithChildren("調査位置", {{"コード3次", "80"}, {"コード2次", ""}, {"コード1次", "13"}, {"調査位置住所", "町"}}), true, "町",
         {13, NullInt, 80}, {}},
        {WithChildren("調査位置", {{"調査位置住所", "町"}, {"コード1次", "x"}, {"コード3次", "80"}}), false, "町",
         {NullInt, NullInt, NullInt}, {}},
        {WithChildren("調査位置", {{"コード1次", "1"}, {"コード2次", "2"}, {"コード3次", "3"}}), false, "",
         {NullInt, NullInt, NullInt}, {}},
        {"<調査位置/>", false, "", {NullInt, NullInt, NullInt}, {"調査位置中にデータが存在しません"}},
        {"<発注機関/>", false, "", {NullInt, NullInt, NullInt}, {"調査位置がありません"}},
    };
    // Load rebuilds the document and a fresh record for each row, so nothing from one case carries
    // into the next.
    for (const auto& c : cases) {
        Load(c.element, 300);
        EXPECT_EQ(ReadSurveyLocation(title->Children.at(0).get(), info), c.result) << c.element.toStdString();
        EXPECT_EQ(info.SiteAddress, c.address);
        EXPECT_EQ(info.SiteCode1, c.codes[0]) << c.element.toStdString();
        EXPECT_EQ(info.SiteCode2, c.codes[1]) << c.element.toStdString();
        EXPECT_EQ(info.SiteCode3, c.codes[2]) << c.element.toStdString();
        EXPECT_EQ(Warnings(), c.warnings);
    }
}

// Agency 3 before 2.10 reads the office name in 2.00, and in 2.01 the standard name with the
// office code. Every other combination reads the standard pair. A missing name fails. An empty or
// fractional code still succeeds, storing a null code. None of these cases warns.
TEST_F(TitleEquipmentSectionsTest, OrderingAgencyNamesFollowAgencyAndVersion)
{
    const QString standard = WithChildren("発注機関", {{"発注機関名称", "県"}, {"テクリスコード", "12345"}});
    const QString office = WithChildren("発注機関", {{"発注者機関事務所名", "事務所"}, {"発注者機関コード", "7"}});
    const QString mixed = WithChildren("発注機関", {{"発注者機関コード", "7"}, {"発注機関名称", "局"}});
    const struct {
        std::int32_t version;
        std::int32_t agency;
        QString element;
        bool result;
        QString name;
        std::int32_t code;
    } cases[] = {
        {210, 1, standard, true, "県", 12345},
        {200, 2, standard, true, "県", 12345},
        {200, 3, office, true, "事務所", 7},
        {200, 3, standard, false, "", NullInt},
        {201, 3, mixed, true, "局", 7},
        {201, 3, standard, false, "県", NullInt},
        {210, 3, standard, true, "県", 12345}, // the agriculture ministry's names end with 2.01
        {300, -1, WithChildren("発注機関", {{"テクリスコード", "1"}}), false, "", NullInt},
        {300, 1, WithChildren("発注機関", {{"発注機関名称", "県"}, {"テクリスコード", ""}}), true, "県", NullInt},
        {300, 1, WithChildren("発注機関", {{"発注機関名称", "県"}, {"テクリスコード", "1.5"}}), true, "県", NullInt},
    };
    for (const auto& c : cases) {
        Load(c.element, c.version, c.agency);
        // The version carries the agency set by Load, and that agency chooses which element names
        // are looked for.
        EXPECT_EQ(ReadOrderingAgency(Section("発注機関"), info, version), c.result) << c.version << c.element.toStdString();
        EXPECT_EQ(info.OrdererName, c.name) << c.version << c.element.toStdString();
        EXPECT_EQ(info.OrdererCode.Value, c.code) << c.version << c.element.toStdString();
        EXPECT_TRUE(Warnings().isEmpty());
    }
}

// ReadSurveyBasicInfo must run first. Purpose 61 turns agency 2 into 3, so ReadOrderingAgency then
// expects the office names, which this section holds.
TEST_F(TitleEquipmentSectionsTest, AnAgencyChangedByTheSurveyPurposeSwitchesTheOrdererNames)
{
    // Every basic-info child is present and empty except the purpose, so only the purpose can move
    // the agency.
    Load(Element("調査基本情報", Element("事業工事名", "") + Element("調査名", "") + Element("調査目的", "61")
                                     + Element("調査対象", "") + Element("ボーリング名", "")
                                     + Element("ボーリング総数", "") + Element("ボーリング連番", ""))
             + WithChildren("発注機関", {{"発注者機関事務所名", "事務所"}, {"発注者機関コード", "7"}}),
         200, 2);
    ReadSurveyBasicInfo(Section("調査基本情報"), info, version);
    EXPECT_EQ(version.Agency, 3);
    EXPECT_TRUE(ReadOrderingAgency(Section("発注機関"), info, version));
    EXPECT_EQ(info.OrdererName, "事務所");
    EXPECT_EQ(info.OrdererCode.Value, 7);
}

// The name is required and the capacity is kept as written text. For agency 3 in 2.00 and 2.01,
// the method element is skipped with a warning and the method stays -1; 2.10 reads it again. An
// empty or full-width method gives NullInt without a warning.
TEST_F(TitleEquipmentSectionsTest, DrillingMachineMethodIsNotDefinedForTheAgricultureMinistryIn200And201)
{
    const QString full = WithChildren("試錐機", {{"試錐機_方法", "3"}, {"試錐機_能力", "7.5"}, {"試錐機_名称", "機"}});
    const struct {
        std::int32_t version;
        std::int32_t agency;
        QString element;
        bool result;
        QString name;
        QString capacity;
        std::int32_t method;
        QStringList warnings;
    } cases[] = {
        {210, 1, full, true, "機", "7.5", 3, {}},
        {201, 2, full, true, "機", "7.5", 3, {}},
        {201, 3, full, true, "機", "7.5", -1, {"このバージョンにおいて試錐機_方法は定義されていません"}},
        {200, 3, full, true, "機", "7.5", -1, {"このバージョンにおいて試錐機_方法は定義されていません"}},
        {210, 3, full, true, "機", "7.5", 3, {}},
        {210, 1, WithChildren("試錐機", {{"試錐機_能力", "7.5"}, {"試錐機_方法", "3"}}), false, "", "", -1, {}},
        {300, 1, WithChildren("試錐機", {{"試錐機_名称", "機"}, {"試錐機_方法", ""}}), true, "機", "", NullInt, {}},
        {300, 1, WithChildren("試錐機", {{"試錐機_名称", "機"}, {"試錐機_方法", "１"}}), true, "機", "", NullInt, {}},
        {300, 1, WithChildren("試錐機", {{"試錐機_名称", "機"}}), true, "機", "", -1, {}},
    };
    for (const auto& c : cases) {
        Load(c.element, c.version, c.agency);
        // With no name child the read returns false and stores nothing, even though capacity and
        // method are present.
        EXPECT_EQ(ReadDrillingMachine(Section("試錐機"), info, version), c.result) << c.version << c.element.toStdString();
        EXPECT_EQ(info.MachineName, c.name);
        EXPECT_EQ(info.MachineCapacity, c.capacity);
        EXPECT_EQ(info.MachineMethod, c.method) << c.version << " " << c.agency << c.element.toStdString();
        EXPECT_EQ(Warnings(), c.warnings) << c.version << " " << c.agency;
    }
}

// Capacities become integers. A leading space is accepted, so " 8" gives 8. Decimal, exponent,
// empty, full-width, overflowing or prefixed text is stored as NullInt, yet the read still returns
// true. Of the two pump name children, the first, "P", is kept.
TEST_F(TitleEquipmentSectionsTest, EngineAndPumpCapacitiesAreIntegers)
{
    const struct {
        QString capacity;
        std::int32_t stored;
    } cases[] = {
        {"8", 8},           {" 8", 8},        {"7.5", NullInt},          {"1e5", NullInt},
        {"", NullInt},      {"８", NullInt},  {"99999999999999999999", NullInt}, {"$1.5", NullInt},
    };
    for (const auto& c : cases) {
        Load(WithChildren("エンジン", {{"エンジン_単位", "PS"}, {"エンジン_能力", c.capacity}, {"エンジン_名称", "E"}})
                 + WithChildren("ポンプ", {{"ポンプ_名称", "P"}, {"ポンプ_名称", "second"}, {"ポンプ_能力", c.capacity}}),
             110);
        EXPECT_TRUE(ReadEngine(Section("エンジン"), info));
        EXPECT_TRUE(ReadPump(Section("ポンプ"), info));
        EXPECT_EQ(info.EngineCapacity, c.stored) << c.capacity.toStdString();
        EXPECT_EQ(info.PumpCapacity, c.stored) << c.capacity.toStdString();
        EXPECT_EQ(info.EngineName, "E");
        EXPECT_EQ(info.EngineUnit, "PS");
        EXPECT_EQ(info.PumpName, "P");
        EXPECT_EQ(info.PumpUnit, "");
    }
    // A childless section gives the no-data warning, and a null node gives the missing-section
    // warning; the warnings are listed in call order.
    Load("<ポンプ/>", 400);
    EXPECT_FALSE(ReadPump(Section("ポンプ"), info));
    EXPECT_FALSE(ReadEngine(nullptr, info));
    EXPECT_EQ(Warnings(), (QStringList{"ポンプ中にデータが存在しません", "エンジンがありません"}));
    EXPECT_EQ(info.PumpCapacity, NullInt);
}

// Version 1.10 expects the short spelling and later versions the long one. The other spelling
// fails with a warning naming the expected element, and the code stays -1. A missing name is
// reported as required in 1.10 and 2.00 but not in 2.01. Without a code child, 4.00 fails
// silently.
TEST_F(TitleEquipmentSectionsTest, HammerToolExpectsTheNameOfItsVersion)
{
    // "ハンマ" without the long vowel mark U+30FC is the 1.10 spelling.
    const QString short110 = QStringView(u"\u30CF\u30F3\u30DE\u843D\u4E0B\u7528\u5177").toString();
    const QString later = QStringView(u"\u30CF\u30F3\u30DE\u30FC\u843D\u4E0B\u7528\u5177").toString();
    const auto tool = [](const QString& name, const QString& code, bool withName) {
        return Element(name, Element(name + "_コード", code) + (withName ? Element(name + "_名称", "半自動") : QString()));
    };
    const struct {
        std::int32_t version;
        QString element;
        bool result;
        std::int32_t code;
        QString name;
        QStringList warnings;
    } cases[] = {
        {110, tool(short110, "2", true), true, 2, "半自動", {}},
        {110, tool(later, "2", true), false, -1, "", {short110 + "がありません"}},
        {200, tool(short110, "2", true), false, -1, "", {later + "がありません"}},
        {110, tool(short110, "", false), true, NullInt, "", {short110 + "_名称は必須です"}},
        {200, tool(later, "x", false), true, NullInt, "", {later + "_名称は必須です"}},
        {201, tool(later, "3", false), true, 3, "", {}},
        {400, Element(later, Element(later + "_名称", "半自動")), false, -1, "", {}},
    };
    for (const auto& c : cases) {
        Load(c.element, c.version);
        // The reader gets the first child whatever its name, which is how a wrong spelling reaches
        // it.
        EXPECT_EQ(ReadHammerDropTool(title->Children.at(0).get(), info, version), c.result) << c.version;
        EXPECT_EQ(info.HammerToolCode, c.code) << c.version << c.element.toStdString();
        EXPECT_EQ(info.HammerToolName, c.name) << c.version << c.element.toStdString();
        EXPECT_EQ(Warnings(), c.warnings) << c.version << c.element.toStdString();
    }
}

// Code 2 is read in every version, and only versions up to 2.00 warn that the name is missing.
TEST_F(TitleEquipmentSectionsTest, NValueToolNameIsRequiredUpTo200)
{
    for (const std::int32_t number : {110, 200, 201, 400}) {
        Load(WithChildren("N値記録用具", {{"N値記録用具_コード", "2"}}), number);
        EXPECT_TRUE(ReadNValueRecordingTool(Section("N値記録用具"), info, version));
        EXPECT_EQ(info.NValueToolCode, 2);
        EXPECT_EQ(Warnings(), number <= 200 ? QStringList{"N値記録用具_名称は必須です"} : QStringList{}) << number;
    }
    // Without the code child the read fails, and the name is not stored even though it is present.
    Load(WithChildren("N値記録用具", {{"N値記録用具_名称", "野帳"}}), 300);
    EXPECT_FALSE(ReadNValueRecordingTool(Section("N値記録用具"), info, version));
    EXPECT_EQ(info.NValueToolCode, -1);
    EXPECT_EQ(info.NValueToolName, "");
}

TEST_F(TitleEquipmentSectionsTest, DerrickAndHarbourItemsByVersion)
{
    const QString harbour = WithChildren("港湾局指定コード", {{"調査者", "d"}, {"櫓種類コード", "2"}, {"建設局", "a"},
                                                        {"都道府県", "b"}, {"櫓種類名称", "名"}});
    const QString derrick = WithChildren("櫓種類", {{"櫓種類名称", "名"}, {"櫓種類コード", "3"}, {"港名", "c"}});
    const struct {
        std::int32_t version;
        QString element;
        std::int32_t code;
        QStringList texts; // bureau, prefecture, port, investigator, derrick name
        QStringList warnings;
    } cases[] = {
        {200, harbour, 2, {"a", "b", "", "d", ""}, {"港名は必須です"}},
        {201, harbour, 2, {"a", "b", "", "d", ""}, {}},
        {110, "<港湾局指定コード/>", -1, {"", "", "", "", ""},
         {"櫓種類コードは必須です", "建設局は必須です", "都道府県は必須です", "港名は必須です", "調査者は必須です"}},
        {201, "<港湾局指定コード/>", -1, {"", "", "", "", ""}, {}},
        {300, derrick, 3, {"", "", "", "", "名"}, {}},
        {300, WithChildren("櫓種類", {{"櫓種類コード", ""}, {"櫓種類名称", ""}}), -1, {"", "", "", "", ""}, {}},
        {400, WithChildren("櫓種類", {{"櫓種類コード", "-2147483640"}}), -1, {"", "", "", "", ""}, {}},
        {210, WithChildren("櫓種類", {{"櫓種類コード", "1.5"}}), -1, {"", "", "", "", ""}, {}},
    };
    for (const auto& c : cases) {
        Load(c.element, c.version);
        // The reader returns true in every case, even with warnings or an empty section, so only
        // the stored values and the warnings tell the cases apart.
        EXPECT_TRUE(ReadDerrickAndHarbourInfo(title->Children.at(0).get(), info, version));
        EXPECT_EQ(info.DerrickCode, c.code) << c.version << c.element.toStdString();
        EXPECT_EQ((QStringList{info.ConstructionBureau, info.Prefecture, info.PortName, info.Investigator,
                               info.DerrickName}),
                  c.texts)
            << c.version << c.element.toStdString();
        EXPECT_EQ(Warnings(), c.warnings) << c.version;
    }
}

} // namespace
