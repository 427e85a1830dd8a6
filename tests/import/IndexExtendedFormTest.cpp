// The extended form of the index: the survey header, the groups of an entry, the core tables
// and the check of the entries' log files.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "IndexHarness.h"
#include "TestSupport.h"
#include "import/BoringManagementFile.h"

namespace {

using IndexExtendedFormTest = IndexHarness;

// The single message expected when one or more entries name a log file that cannot be found; the
// load raises it once for all such entries, not once per entry.
const QString FilesMissing = "いくつかの関連付けられた柱状図ファイルが見つかりません。\nファイルの関連付けを見直ししてください";

// Builds a "調査基本情報" group whose target is always "3", so the purpose test can check that only the
// purpose is shifted.
QString WithPurpose(const QString& purpose)
{
    return Element("調査基本情報", Element("調査対象", "3") + Element("調査目的", purpose));
}

// The fixture in a survey folder, with the two log files it names.
class ExtendedFixture {
public:
    // Copies the shared fixture into a fresh temporary folder. With expand false, the "
    // expand=\"true\"" attribute is cut from the bytes so the same entries are read in the plain
    // form.
    explicit ExtendedFixture(bool expand)
    {
        QByteArray bytes = ReadFileBytes(TestDataPath("index/extended-BORING.XML"));
        if (!expand)
            bytes.replace(" expand=\"true\"", "");
        // The first entry names "DATA/B-1.bdf", so the subfolder must exist before the file is
        // written, or the load would report the file missing.
        QDir(dir.path()).mkpath("DATA");
        WriteFileBytes(dir.filePath("BORING.XML"), bytes);
        // Only the existence of the two log files matters here; without them the full test would
        // see the missing-files message.
        WriteFileBytes(dir.filePath("DATA/B-1.bdf"), "log");
        WriteFileBytes(dir.filePath("B-2.bdf"), "log");
    }

    // Normalises the path so the loader gets a plain path inside the temporary folder.
    QString Path(const QString& name) const { return QDir::cleanPath(dir.filePath(name)); }

    // Removed with its contents when the fixture goes out of scope, so each test starts from an
    // untouched copy.
    QTemporaryDir dir;
};

// With every group present and both log files in place, the load must raise neither a message nor
// a warning, and it must fill each field.
TEST_F(IndexExtendedFormTest, TheExtendedFixtureFillsEveryField)
{
    ExtendedFixture fixture(true);
    MessageRecorder messages;
    ASSERT_TRUE(LoadBoringManagementFile(fixture.Path("BORING.XML"), &data));
    EXPECT_TRUE(messages.Messages().isEmpty());
    EXPECT_TRUE(Warnings().isEmpty());

    // These two come from the loader reading the file; the harness sets them itself when it reads
    // a body alone.
    EXPECT_EQ(data.AgencyCode, 2);
    EXPECT_EQ(data.VersionCode, 400);
    EXPECT_FALSE(data.BoringCountByUser);
    EXPECT_EQ(data.BoringCount, 2); // no total given: the entries listed
    EXPECT_EQ(data.SurveyName, "地質調査業務");
    EXPECT_EQ(data.ProjectName, "県道改良工事");
    EXPECT_EQ(data.OrdererName, "県土木事務所");
    // A wrapped number: Value holds it, and IsNull reports a missing one, as the plain-form test
    // checks.
    EXPECT_EQ(data.OrdererTecrisCode.Value, 12345);
    EXPECT_FALSE(data.IsPublic);
    EXPECT_EQ(data.PublicRemark, "協議中");
    EXPECT_EQ(data.GeodeticSystem, 2);
    // Lengths and elevations are stored in hundred-thousandths of a metre, so 1250000 is 12.5 m.
    EXPECT_EQ(data.ReferenceElevation.Value, 1250000);
    EXPECT_EQ(data.ReferenceElevationName, "T.P.");
    EXPECT_EQ(data.CompanyName, "地質調査株式会社");
    EXPECT_EQ(data.CompanyTel, "0776-00-0000");
    EXPECT_EQ(data.LocalCoordinateDefinitions, (std::vector<QString>{"工事座標系", "旧座標系"}));
    EXPECT_EQ(data.Comments, std::vector<QString>{"調査全体のコメント"});

    ASSERT_EQ(data.Borings.size(), 2u);
    const TBoringManagementRecord& r = data.Borings[0];
    EXPECT_EQ(r.BoringName, "B-1");
    // The entry's log file is found below the survey folder, so its name keeps the "DATA/" prefix.
    EXPECT_EQ(r.FileName, "DATA/B-1.bdf");
    EXPECT_EQ(r.ExchangeDataFileName, "BED0001.XML");
    EXPECT_EQ(r.ElectronicLogFileName, "B-1.PDF");
    EXPECT_EQ(r.SimplifiedLogFileName, "");
    // Backslashes in this text are kept as written; only a found log file name is rewritten with
    // forward slashes.
    EXPECT_EQ(r.CorePhotoManagement, "PHOTO\\B-1");
    EXPECT_EQ(r.SerialNumber, 1);
    // Agency 2 is outside the purpose shift, so 3 stays 3.
    EXPECT_EQ(r.SurveyPurpose.Value, 3);
    EXPECT_EQ(r.SurveyTarget.Value, 2);
    EXPECT_EQ(r.SurveyStartDate, "2020/04/01");
    // Dates are kept as text, so an era-style date passes through untouched.
    EXPECT_EQ(r.SurveyEndDate, "令和2年5月31日");
    // 0x20 is the flag that the readers test expects for the standard-penetration soil kind from
    // version 200 on.
    EXPECT_EQ(r.LogKind, 0x20);
    EXPECT_EQ(r.SurveyAddress, "福井県福井市");
    // Each angle part is kept as the text written, including a leading-zero part such as "00".
    EXPECT_EQ(r.LongitudeDegrees, "136");
    EXPECT_EQ(r.LongitudeMinutes, "23");
    EXPECT_EQ(r.LongitudeSeconds, "53.1311");
    EXPECT_EQ(r.LatitudeDegrees, "36");
    EXPECT_EQ(r.LatitudeMinutes, "00");
    EXPECT_EQ(r.LatitudeSeconds, "19.8341");
    EXPECT_EQ(r.PositionMethodCode, 2);
    EXPECT_EQ(r.PositionMethodNote, "地形図から読み取り");
    EXPECT_EQ(r.ReadingAccuracyCode, 1);
    // 11805000 is 118.05 m; the total length below, 1100000, is 11 m.
    EXPECT_EQ(r.CollarElevation.Value, 11805000);
    EXPECT_EQ(r.Height.Value, 12346);
    EXPECT_EQ(r.TotalLength.Value, 1100000);
    // Angle, direction and slope keep two decimals, so even a whole 90 is shown as "90.00".
    EXPECT_EQ(r.Angle.ToText(), "90.00");
    EXPECT_EQ(r.Direction.ToText(), "123.46");
    EXPECT_EQ(r.GroundSlope.ToText(), "-1.01");
    // Comparing as lists checks all five roles at once and in this fixed order, so swapped roles
    // fail.
    EXPECT_EQ(QStringList({r.ChiefEngineerName, r.SiteAgentName, r.CoreAppraiserName, r.BoringManagerName,
                           r.DeliveryManagerName}),
              QStringList({"主任一郎", "代理二郎", "鑑定三郎", "責任四郎", "管理五郎"}));
    EXPECT_EQ(QStringList({r.ChiefEngineerRegNo, r.SiteAgentRegNo, r.CoreAppraiserRegNo, r.BoringManagerRegNo,
                           r.DeliveryManagerRegNo}),
              QStringList({"G-1", "G-2", "G-3", "G-4", "M-5"}));
    EXPECT_EQ(r.HammerToolCode, 2);
    EXPECT_EQ(r.HammerToolName, "半自動落下");
    EXPECT_EQ(r.NValueToolCode, 1);
    EXPECT_EQ(r.NValueToolName, "手書き");
    EXPECT_EQ(r.MachineName, "YBM-05");
    EXPECT_EQ(r.MachineCapacity, "50m");
    EXPECT_EQ(r.MachineMethod, 1);
    EXPECT_EQ(r.EngineName, "NFAD");
    // Engine and pump capacities are whole numbers; the equipment test shows a decimal capacity
    // left unset.
    EXPECT_EQ(r.EngineCapacity, 15);
    EXPECT_EQ(r.EngineUnit, "PS");
    EXPECT_EQ(r.PumpName, "MG-10");
    EXPECT_EQ(r.PumpCapacity, 100);
    EXPECT_EQ(r.PumpUnit, "L/min");
    EXPECT_EQ(r.DerrickCode, 2);
    EXPECT_EQ(r.LocalCoordinates, (std::vector<QString>{"100.0,200.0", "300.0,400.0"}));
    EXPECT_EQ(r.BoringComments, std::vector<QString>{"孔内水位あり"});
    // The second log lies directly in the survey folder, so its name has no folder part.
    EXPECT_EQ(data.Borings[1].FileName, "B-2.bdf");
    EXPECT_EQ(data.Borings[1].ExchangeDataFileName, "BED0002.XML");

    // Core-table rows keep document order, and a row without a division gets an empty one.
    ASSERT_EQ(data.HardnessTable.size(), 2u);
    EXPECT_EQ(data.HardnessTable[0].Code, 1);
    EXPECT_EQ(data.HardnessTable[0].Symbol, "A");
    EXPECT_EQ(data.HardnessTable[0].Division, "極硬");
    EXPECT_EQ(data.HardnessTable[0].Description, "ハンマーで打つと金属音");
    EXPECT_EQ(data.HardnessTable[1].Code, 2);
    EXPECT_EQ(data.HardnessTable[1].Division, "");
    ASSERT_EQ(data.CoreShapeTable.size(), 1u);
    EXPECT_EQ(data.CoreShapeTable[0].Division, "棒状");
    ASSERT_EQ(data.CrackTable.size(), 1u);
    ASSERT_EQ(data.WeatheringTable.size(), 1u);
    EXPECT_EQ(data.WeatheringTable[0].Symbol, "γ");
    ASSERT_EQ(data.AlterationTable.size(), 1u);
    EXPECT_EQ(data.AlterationTable[0].Code, 4);
    // A fracture-degree table carries its own item names, and each row holds one description per
    // item, in the same order.
    ASSERT_EQ(data.FractureDegreeTables.size(), 1u);
    EXPECT_EQ(data.FractureDegreeTables[0].ItemNames, QStringList({"コア形状", "割れ目"}));
    ASSERT_EQ(data.FractureDegreeTables[0].Rows.size(), 1u);
    EXPECT_EQ(data.FractureDegreeTables[0].Rows[0].Symbol, "Cr1");
    EXPECT_EQ(data.FractureDegreeTables[0].Rows[0].Descriptions, QStringList({"棒状", "割れ目少"}));
    ASSERT_EQ(data.RockMassClassTables.size(), 1u);
    ASSERT_EQ(data.RockMassClassTables[0].Rows.size(), 1u);
    EXPECT_EQ(data.RockMassClassTables[0].Rows[0].Code, 5);
}

// With expand removed, the extended groups are skipped. Every field they would fill keeps the
// value a default-constructed index or record has.
TEST_F(IndexExtendedFormTest, WithoutExpandTheExtendedFieldsKeepTheirDefaults)
{
    ExtendedFixture fixture(false);
    MessageRecorder messages;
    ASSERT_TRUE(LoadBoringManagementFile(fixture.Path("BORING.XML"), &data));
    EXPECT_TRUE(messages.Messages().isEmpty());

    // Compared with a default index, since in the plain form the total is neither read nor counted
    // from the entries.
    const TBoringManagementData defaults;
    EXPECT_EQ(data.BoringCount, defaults.BoringCount);
    EXPECT_EQ(data.SurveyName, "");
    EXPECT_EQ(data.ProjectName, "");
    EXPECT_EQ(data.OrdererName, "");
    EXPECT_TRUE(data.OrdererTecrisCode.IsNull());
    // IsPublic starts true, and only the extended form can clear it.
    EXPECT_TRUE(data.IsPublic);
    EXPECT_EQ(data.PublicRemark, "");
    EXPECT_TRUE(data.ReferenceElevation.IsNull());
    EXPECT_EQ(data.ReferenceElevationName, "");
    EXPECT_EQ(data.CompanyName, "");
    EXPECT_EQ(data.CompanyTel, "");
    EXPECT_TRUE(data.LocalCoordinateDefinitions.empty());
    EXPECT_TRUE(data.HardnessTable.empty() && data.CoreShapeTable.empty() && data.CrackTable.empty()
                && data.WeatheringTable.empty() && data.AlterationTable.empty() && data.FractureDegreeTables.empty()
                && data.RockMassClassTables.empty());
    // From 2.00 the geodetic system is read in every form.
    EXPECT_EQ(data.GeodeticSystem, 2);

    ASSERT_EQ(data.Borings.size(), 2u);
    const TBoringManagementRecord& r = data.Borings[0];
    const TBoringManagementRecord plain;
    EXPECT_EQ(r.FileName, "");
    // The fixture's extended group replaced these names; read plain, the entry's own file names
    // stand.
    EXPECT_EQ(r.ElectronicLogFileName, "BRG0001.PDF");
    EXPECT_EQ(r.SimplifiedLogFileName, "BRG0001.SFC");
    EXPECT_EQ(r.CorePhotoManagement, "");
    EXPECT_TRUE(r.SurveyPurpose.IsNull() && r.SurveyTarget.IsNull());
    EXPECT_EQ(r.SurveyStartDate + r.SurveyEndDate + r.SurveyAddress + r.PositionMethodNote, "");
    EXPECT_EQ(r.PositionMethodCode, plain.PositionMethodCode);
    EXPECT_EQ(r.ReadingAccuracyCode, plain.ReadingAccuracyCode);
    EXPECT_TRUE(r.Height.IsNull() && r.Angle.IsNull() && r.Direction.IsNull() && r.GroundSlope.IsNull());
    EXPECT_EQ(r.ChiefEngineerName + r.SiteAgentName + r.CoreAppraiserName + r.BoringManagerName + r.DeliveryManagerName
                  + r.ChiefEngineerRegNo + r.SiteAgentRegNo + r.CoreAppraiserRegNo + r.BoringManagerRegNo
                  + r.DeliveryManagerRegNo,
              "");
    // Codes that are not read stay -1, while capacities stay NullInt. The equipment test relies on
    // -1 against NullInt to tell an absent group from an empty element.
    EXPECT_EQ(r.HammerToolCode, -1);
    EXPECT_EQ(r.NValueToolCode, -1);
    EXPECT_EQ(r.HammerToolName + r.NValueToolName + r.MachineName + r.MachineCapacity + r.EngineName + r.EngineUnit
                  + r.PumpName + r.PumpUnit,
              "");
    EXPECT_EQ(r.MachineMethod, -1);
    EXPECT_EQ(r.EngineCapacity, NullInt);
    EXPECT_EQ(r.PumpCapacity, NullInt);
    EXPECT_EQ(r.DerrickCode, -1);
    EXPECT_TRUE(r.LocalCoordinates.empty());
}

TEST_F(IndexExtendedFormTest, ThePurposeIsShiftedForTheAgricultureMinistrysFormats200And201)
{
    // Each case holds the agency and format as the loader would set them, the purpose text, and
    // the purpose expected after reading.
    const struct {
        std::int32_t agency;
        std::int32_t format;
        QString purpose;
        std::int32_t expected;
    } cases[] = {
        {3, 201, "3", 53},        {3, 201, "99", 99},      {3, 201, "0", 50}, {3, 201, "", NullInt},
        {3, 201, "x", NullInt},   {3, 200, "1", 51},       {2, 201, "3", 3},  {3, 400, "3", 3},
        {3, 210, "3", 3},         {3, 201, "2147483647", NullInt},
    };
    // For agency 3 and formats 200 and 201 a purpose gains 50: "3" becomes 53 and "0" becomes 50,
    // but 99 stays 99. Agency 2 or formats 210 and 400 leave the value alone. Empty and
    // non-numeric text stay NullInt, as does 2147483647, whose shift by 50 would not fit in 32
    // bits.
    for (const auto& c : cases) {
        // Version 140 and the extended form are fixed; only the agency and the format vary between
        // cases.
        Read(EntryWith(WithPurpose(c.purpose)), 140, true, c.agency, c.format);
        EXPECT_EQ(Entry().SurveyPurpose.Value, c.expected) << c.agency << " " << c.format << c.purpose.toStdString();
        EXPECT_EQ(Entry().SurveyTarget.Value, 3) << "the target is never shifted";
    }
}

// The total is read only in the extended form and only from "調査基本情報". A missing or zero total
// falls back to the number of entries unless the user flag is exactly "true".
TEST_F(IndexExtendedFormTest, TheTotalFallsBackToTheEntriesListedUnlessTheUserSetIt)
{
    const auto header = [](const QString& children) {
        // Three entries follow the header, so a fallback gives 3.
        return Element("調査基本情報", children) + EntryWith("") + EntryWith("") + EntryWith("");
    };
    const struct {
        QString body;
        bool extended;
        std::int32_t total;
        bool byUser;
    } cases[] = {
        {header(Element("ボーリング総数", "12")), true, 12, false},
        {header(""), true, 3, false},
        {header(Element("ボーリング総数", "0") + Element("総数はユーザー設定", "false")), true, 3, false},
        {header(Element("総数はユーザー設定", "true")), true, 0, true},
        {header(Element("ボーリング総数", "5") + Element("総数はユーザー設定", "True")), true, 5, false},
        {header(Element("総数はユーザー設定", "1")), true, 3, false},
        {header("<ボーリング総数/>"), true, NullInt, false},
        {header(Element("ボーリング総数", "x")), true, NullInt, false},
        {EntryWith("") + EntryWith(""), true, 0, false},
        {header(Element("ボーリング総数", "12")), false, 0, false},
    };
    // A total of 12 is taken as given, and no total gives 3, as does 0 with the flag "false". The
    // flag "true" with no total keeps 0 and sets the flag. "True" and "1" are not taken as true,
    // so 5 stays 5 and an absent total falls back. An empty or non-numeric total is NullInt and
    // does not fall back. Without the header group, or in the plain form, the total stays 0.
    for (const auto& c : cases) {
        Read(c.body, 200, c.extended);
        EXPECT_EQ(data.BoringCount, c.total) << c.body.toStdString();
        EXPECT_EQ(data.BoringCountByUser, c.byUser) << c.body.toStdString();
    }
}

// The orderer code is a signed integer, so -7 is kept and "4a" is not. The elevation needs a digit
// before any point, so ".5" fails, and "1.234567" is rounded at the fifth decimal to 123457.
TEST_F(IndexExtendedFormTest, HeaderValuesConvertOrStayNotSet)
{
    const struct {
        QString tecris;
        QString elevation;
        std::int32_t code;
        std::int32_t elevationValue;
    } cases[] = {
        {"42", "12.5", 42, 1250000},       {"", ".5", NullInt, NullInt},   {"4a", "12,5", NullInt, NullInt},
        {"-7", "", -7, NullInt},           {"1", "1.234567", 1, 123457},   {"1", "$1.5", 1, NullInt},
    };
    for (const auto& c : cases) {
        // Groups after the entries and in another order are read all the same.
        Read(EntryWith("") + Element("ボーリング基本情報", Element("基準標高", c.elevation))
                 + Element("発注機関", Element("テクリスコード", c.tecris)),
             200, true);
        EXPECT_EQ(data.OrdererTecrisCode.Value, c.code) << c.tecris.toStdString();
        EXPECT_EQ(data.ReferenceElevation.Value, c.elevationValue) << c.elevation.toStdString();
    }
}

// Each value is rounded to two decimals half away from zero: 123.456 gives 123.46, 123.454 gives
// 123.45 and -1.005 gives -1.01. A text needs digits on both sides of any point and no exponent or
// suffix, so ".5", "5.", "1e2" and "90deg" are left unset, while 400 is kept as it is.
TEST_F(IndexExtendedFormTest, GeometryIsRoundedHalfAwayFromZeroAndBadTextsAreNotSet)
{
    const struct {
        QString text;
        QString twoDecimals; // empty: not set
    } cases[] = {
        {"90", "90.00"},  {"123.456", "123.46"}, {"123.454", "123.45"}, {"-1.005", "-1.01"}, {"400", "400.00"},
        {".5", ""},       {"5.", ""},            {"90deg", ""},         {"", ""},            {"1e2", ""},
    };
    for (const auto& c : cases) {
        Read(EntryWith(Element("ボーリング基本情報", Element("角度", c.text) + Element("方位", c.text)
                                                     + Element("地盤勾配", c.text) + Element("高さ", "-0.123456"))),
             200, true);
        const TBoringManagementRecord& r = Entry();
        for (const TFixFloat* value : {&r.Angle, &r.Direction, &r.GroundSlope}) {
            EXPECT_EQ(value->IsNull() ? QString() : value->ToText(), c.twoDecimals) << c.text.toStdString();
            // Digits stays 2 even for a value left unset.
            EXPECT_EQ(value->Digits, 2);
        }
        // Height -0.123456 is rounded at the fifth decimal to -12346, which also shows that a bad
        // field does not stop the rest of its group.
        EXPECT_EQ(r.Height.Value, -12346) << "the other values of the group are still read";
    }
}

// An equipment group is read only when its key is present: the code for the hammer and the
// derrick, the name for the machine and the engine. Otherwise its fields keep -1, "" and NullInt.
// No warning is raised in either case.
TEST_F(IndexExtendedFormTest, EquipmentGroupsStopAtAMissingKeyWithoutAWarning)
{
    // An empty key element is read as NullInt but still lets the rest of its group through. A
    // decimal engine capacity is left unset while the name is kept, and the elements of a group
    // may come in any order.
    const struct {
        QString group;
        std::int32_t hammerCode;
        QString hammerName;
        std::int32_t machineMethod;
        QString engineName;
        std::int32_t engineCapacity;
        QString engineUnit;
        std::int32_t pumpCapacity;
        std::int32_t derrick;
    } cases[] = {
        {Element("ハンマー落下用具", Element("ハンマー落下用具_名称", "n")), -1, "", -1, "", NullInt, "", NullInt, -1},
        {Element("ハンマー落下用具", "<ハンマー落下用具_コード/>" + Element("ハンマー落下用具_名称", "n")), NullInt, "n", -1, "",
         NullInt, "", NullInt, -1},
        {Element("試錐機", Element("試錐機_名称", "m")), -1, "", -1, "", NullInt, "", NullInt, -1},
        {Element("試錐機", Element("試錐機_名称", "m") + "<試錐機_方法/>"), -1, "", NullInt, "", NullInt, "", NullInt, -1},
        {Element("試錐機", Element("試錐機_方法", "1")), -1, "", -1, "", NullInt, "", NullInt, -1},
        {Element("エンジン", Element("エンジン_能力", "15") + Element("エンジン_単位", "PS")), -1, "", -1, "", NullInt, "",
         NullInt, -1},
        {Element("エンジン", Element("エンジン_名称", "e") + Element("エンジン_能力", "15.5")), -1, "", -1, "e", NullInt, "",
         NullInt, -1},
        {Element("エンジン", Element("エンジン_単位", "kW") + Element("エンジン_能力", "15") + Element("エンジン_名称", "e")),
         -1, "", -1, "e", 15, "kW", NullInt, -1},
        {Element("ポンプ", Element("ポンプ_単位", "L") + Element("ポンプ_能力", "7") + Element("ポンプ_名称", "p")), -1, "",
         -1, "", NullInt, "", 7, -1},
        {"<櫓種類/>", -1, "", -1, "", NullInt, "", NullInt, -1},
        {Element("櫓種類", Element("櫓種類コード", "2")), -1, "", -1, "", NullInt, "", NullInt, 2},
        {Element("櫓種類", "<櫓種類コード/>"), -1, "", -1, "", NullInt, "", NullInt, NullInt},
    };
    // Each case reads one entry in the extended form of version 200 and checks the fields of every
    // group, so a case must leave the other groups at their defaults.
    for (const auto& c : cases) {
        Read(EntryWith(c.group), 200, true);
        const TBoringManagementRecord& r = Entry();
        EXPECT_EQ(r.HammerToolCode, c.hammerCode) << c.group.toStdString();
        EXPECT_EQ(r.HammerToolName, c.hammerName) << c.group.toStdString();
        EXPECT_EQ(r.MachineMethod, c.machineMethod) << c.group.toStdString();
        EXPECT_EQ(r.EngineName, c.engineName) << c.group.toStdString();
        EXPECT_EQ(r.EngineCapacity, c.engineCapacity) << c.group.toStdString();
        EXPECT_EQ(r.EngineUnit, c.engineUnit) << c.group.toStdString();
        EXPECT_EQ(r.PumpCapacity, c.pumpCapacity) << c.group.toStdString();
        EXPECT_EQ(r.DerrickCode, c.derrick) << c.group.toStdString();
        EXPECT_TRUE(Warnings().isEmpty());
    }
}

// In the extended form the entry's "調査基本情報" group overrides only the log names it gives:
// "group.PDF" replaces "own.PDF", while "own.SFC" stays. Of several "ファイル" elements, the first is
// taken.
TEST_F(IndexExtendedFormTest, EntryGroupsReplaceTheLogNamesAndKeepTextsAsWritten)
{
    const QString own = Element("電子柱状図", Element("電子柱状図ファイル名", "own.PDF"))
                        + Element("電子簡略柱状図", Element("電子簡略柱状図ファイル名", "own.SFC"));
    Read(EntryWith(own + Element("調査基本情報", Element("電子柱状図", "group.PDF") + Element("ファイル", "a.bdf")
                                                 + Element("ファイル", "b.bdf"))
                   + Element("経度緯度情報", Element("取得方法説明", "GPS")) + Element("調査会社", Element("調査会社_主任技師", "short"))),
         200, true);
    const TBoringManagementRecord& r = Entry();
    EXPECT_EQ(r.ElectronicLogFileName, "group.PDF");
    EXPECT_EQ(r.SimplifiedLogFileName, "own.SFC");
    EXPECT_EQ(r.FileName, "a.bdf");
    // A position group holding only its note leaves the method code at -1 but sets the reading
    // accuracy to NullInt.
    EXPECT_EQ(r.PositionMethodCode, -1);
    EXPECT_EQ(r.PositionMethodNote, "GPS");
    EXPECT_EQ(r.ReadingAccuracyCode, NullInt);
    // "調査会社_主任技師" is not an element that fills this field, so the name stays empty.
    EXPECT_EQ(r.ChiefEngineerName, "");
}

// A row missing a required code or symbol element is dropped with a warning, while a row whose
// code element is empty is kept with NullInt. Only the first "コア情報" is read, so the row with
// symbol "Z" never appears.
TEST_F(IndexExtendedFormTest, CoreTablesDropOnlyTheIncompleteClassOrJudgement)
{
    // Builds a hardness row with the given code, and with its symbol unless withSymbol is false.
    const auto hardness = [](const QString& code, const QString& symbol, bool withSymbol) {
        return Element("硬軟区分判定表", Element("硬軟区分判定表_コード", code)
                                           + (withSymbol ? Element("硬軟区分判定表_記号", symbol) : QString()));
    };
    // Builds a judgement row whose code element is named by codeName, so a wrong name leaves the
    // row without its code.
    const auto judgement = [](const QString& table, const QString& codeName, const QString& symbol) {
        return Element(table + "_判定", Element(codeName, "1") + Element(table + "_記号", symbol)
                                            + Element(table + "_説明", "d"));
    };
    const QString fracture = "破砕度判定表";
    const QString rockClass = "岩級区分判定表";
    // The "F2" and "R1" rows use wrong code names and are dropped. The weathering row has no
    // description yet is kept.
    Read(Element("コア情報",
                 hardness("1", "A", true) + hardness("2", "B", false) + hardness("", "C", true) + hardness("4", "D", true)
                     + Element(fracture, Element(fracture + "_項目名", "i1") + judgement(fracture, fracture + "_コード", "F1"))
                     + Element(fracture, Element(fracture + "_項目名", "i2") + judgement(fracture, fracture + "_記号x", "F2")
                                             + judgement(fracture, fracture + "_コード", "F3"))
                     + Element(rockClass, judgement(rockClass, rockClass + "_判定_コード", "R1")
                                              + judgement(rockClass, rockClass + "_コード", "R2"))
                     + Element("風化の程度区分判定表", Element("風化の程度区分判定表_コード", "1")
                                                       + Element("風化の程度区分判定表_記号", "w")))
             + Element("コア情報", hardness("9", "Z", true)),
         200, true);
    ASSERT_EQ(data.HardnessTable.size(), 3u);
    EXPECT_EQ(data.HardnessTable[0].Symbol, "A");
    EXPECT_EQ(data.HardnessTable[1].Code, NullInt);
    EXPECT_EQ(data.HardnessTable[1].Symbol, "C");
    EXPECT_EQ(data.HardnessTable[2].Symbol, "D");
    ASSERT_EQ(data.FractureDegreeTables.size(), 2u);
    EXPECT_EQ(data.FractureDegreeTables[1].ItemNames, QStringList{"i2"});
    ASSERT_EQ(data.FractureDegreeTables[1].Rows.size(), 1u);
    EXPECT_EQ(data.FractureDegreeTables[1].Rows[0].Symbol, "F3");
    ASSERT_EQ(data.RockMassClassTables.size(), 1u);
    ASSERT_EQ(data.RockMassClassTables[0].Rows.size(), 1u);
    EXPECT_EQ(data.RockMassClassTables[0].Rows[0].Symbol, "R2");
    EXPECT_EQ(data.WeatheringTable.size(), 1u);
    EXPECT_TRUE(data.CoreShapeTable.empty() && data.CrackTable.empty() && data.AlterationTable.empty());
    // One warning per dropped row, in document order, each naming the required element that row
    // lacked.
    EXPECT_EQ(Warnings(), QStringList({"硬軟区分判定表_記号は必須です", "破砕度判定表_コードは必須です",
                                       "岩級区分判定表_コードは必須です"}));

    // In the plain form the core information is not read at all.
    Read(Element("コア情報", hardness("1", "A", true)), 200, false);
    EXPECT_TRUE(data.HardnessTable.empty()) << "a plain index has no core information";
}

// Log names are resolved against the survey folder, case-insensitively and with either separator.
// A found file is stored by its real name relative to that folder.
TEST(IndexLogFileCheck, NamesAreLookedUpInsideTheSurveyFolderOnly)
{
    QTemporaryDir root;
    const QDir top(root.path());
    top.mkpath("survey/DATA");
    top.mkpath("elsewhere");
    const auto touch = [&](const QString& name) { ASSERT_TRUE(WriteFileBytes(top.filePath(name), "log")); };
    touch("survey/DATA/LOG1.bdf");
    touch("survey/LOG2.bdf");
    touch("LOG5.bdf");
    touch("elsewhere/LOG6.bdf");
    touch("survey/LOG6.bdf");
    const QString absolute = top.filePath("elsewhere/LOG6.bdf");
    // A file found is named below the survey folder, so that the import opens that very file.
    const struct {
        QString written;
        QString found; // empty: missing, the name stays as written
    } cases[] = {
        {"DATA\\LOG1.bdf", "DATA/LOG1.bdf"},
        {"data/log1.BDF", "DATA/LOG1.bdf"},
        {"LOG2.bdf", "LOG2.bdf"},
        {"OTHER\\LOG2.bdf", "LOG2.bdf"},
        {"NOWHERE.bdf", ""},
        {"", ""},
        {"../LOG5.bdf", ""},
        {absolute, "LOG6.bdf"},
        {"DATA", ""},
    };
    // A folder that does not exist falls back to the bare name in the survey folder, so
    // "OTHER\\LOG2.bdf" finds "LOG2.bdf". "../LOG5.bdf" is not found although that file exists one
    // level up. The absolute path is reduced to its name and finds the survey's own "LOG6.bdf".
    // The folder "DATA" does not count as a file.
    QString entries;
    for (const auto& c : cases)
        entries += Element("ボーリング情報", Element("調査基本情報", Element("ファイル", c.written)));
    // Version 2.00 with expand="true" makes the loader read each entry's "ファイル" element in the
    // extended form.
    const QString index = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE BORING SYSTEM \"BRG0200.DTD\">\n"
                                         "<BORING DTD_version=\"2.00\" expand=\"true\">%1</BORING>\n")
                              .arg(entries);
    ASSERT_TRUE(WriteFileBytes(top.filePath("survey/BORING.XML"), index.toUtf8()));

    MessageRecorder messages;
    TBoringManagementData data;
    // Missing files do not make the load fail; they raise the single message checked below.
    ASSERT_TRUE(LoadBoringManagementFile(top.filePath("survey/BORING.XML"), &data));
    EXPECT_EQ(messages.Messages(), QStringList{FilesMissing});
    ASSERT_EQ(data.Borings.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        // A name that is not found keeps its text as written.
        const QString expected = cases[i].found.isEmpty() ? cases[i].written : cases[i].found;
        EXPECT_EQ(data.Borings[i].FileName, expected) << cases[i].written.toStdString();
    }
}

} // namespace
