// The title sections of the real deliveries in testdata/realdata, read section by section in
// the order a title is read.
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "base/QdErrorList.h"
#include "base/QdXmlDocument.h"
#include "import/BorXmlIo.h"
#include "import/TitleReaders.h"

namespace {

// Describes one delivery file: its version and agency as loaded, then the values expected after
// reading. The longitude is the stored raw angle of the first position.
struct RealLog {
    const char* path;
    std::int32_t version;
    std::int32_t agency; // as the loader sets it
    std::int32_t purpose;
    std::int32_t agencyAfter;
    const char* boringName;
    std::int32_t totalLength;
    std::int64_t longitude;
    std::int32_t publishFlag;
    std::int32_t derrickCode;
};

// The 3.00 files carry purpose 61 and move agency 1 to 3, while the 4.00 files keep agency 2.
const RealLog RealLogs[] = {
    {"realdata/survey-brg150-bed300-sjis/DATA/BED0001.XML", 300, 1, 61, 3, "B-3", 1643000, 4878444000, 1, -1},
    {"realdata/survey-brg150-bed300-sjis/DATA/BED0002.XML", 300, 1, 61, 3, "B-4", 1745000, 4878428000, 1, -1},
    {"realdata/survey-brg200-bed400-utf8/DATA/BED0001.XML", 400, 2, 1, 2, "R2 BV-1", 1100000, 4910331311, 1, 3},
    {"realdata/survey-brg200-bed400-utf8/DATA/BED0002.XML", 400, 2, 1, 2, "R2 BV-2", 900000, 4910338572, 1, 3},
    {"realdata/survey-brg200-bed400-utf8/DATA/BED0003.XML", 400, 2, 1, 2, "R2 BV-3", 1900000, 4910349593, 1, 3},
    {"realdata/survey-brg200-bed400-utf8/DATA/BED0004.XML", 400, 2, 1, 2, "R2 BV-3(別孔)", 650000, 4910349593, 1, 3},
};

// The warning list is global, so each test starts and ends with it cleared.
class TitleRealLogsTest : public ::testing::Test {
protected:
    void SetUp() override { ClearErrorsAndWarnings(); }
    void TearDown() override { ClearErrorsAndWarnings(); }
};

TEST_F(TitleRealLogsTest, TitlesReadWithoutWarning)
{
    for (const RealLog& log : RealLogs) {
        TQdXmlDocument document;
        ASSERT_TRUE(LoadBoringXmlFromFile(TestDataPath(log.path), document)) << log.path;
        TQdXmlNode* root = document.Root.FindFirstChild("ボーリング情報");
        ASSERT_NE(root, nullptr) << log.path;
        TQdXmlNode* title = root->FindFirstChild("標題情報");
        ASSERT_NE(title, nullptr) << log.path;
        TBoringLogInfo info;
        TBoringVersion version(log.version);
        version.Agency = log.agency;

        // The readers run in title order. ReadSurveyBasicInfo comes before ReadOrderingAgency
        // because it may change the agency that chooses the orderer element names.
        EXPECT_TRUE(ReadBasicInfo(root->FindFirstChild("基礎情報"), info, version, false)) << log.path;
        EXPECT_TRUE(ReadSurveyBasicInfo(title->FindFirstChild("調査基本情報"), info, version)) << log.path;
        EXPECT_TRUE(ReadLongitudeLatitudeInfo(title->FindFirstChild("経度緯度情報"), info, version)) << log.path;
        EXPECT_TRUE(ReadSurveyLocation(title->FindFirstChild("調査位置"), info)) << log.path;
        EXPECT_TRUE(ReadOrderingAgency(title->FindFirstChild("発注機関"), info, version)) << log.path;
        EXPECT_TRUE(ReadBoringBasicInfo(title->FindFirstChild("ボーリング基本情報"), info, version)) << log.path;
        EXPECT_TRUE(ReadDrillingMachine(title->FindFirstChild("試錐機"), info, version)) << log.path;
        EXPECT_TRUE(ReadEngine(title->FindFirstChild("エンジン"), info)) << log.path;
        // The hammer and N-value tool sections are read only below 4.00; for 4.00 the checks below
        // expect their untouched -1 code and empty name.
        if (log.version < 400) {
            EXPECT_TRUE(ReadHammerDropTool(title->FindFirstChild("ハンマー落下用具"), info, version)) << log.path;
            EXPECT_TRUE(ReadNValueRecordingTool(title->FindFirstChild("N値記録用具"), info, version)) << log.path;
        }
        EXPECT_TRUE(ReadPump(title->FindFirstChild("ポンプ"), info)) << log.path;
        EXPECT_TRUE(ReadDerrickAndHarbourInfo(title->FindFirstChild("櫓種類"), info, version)) << log.path;

        EXPECT_EQ(info.SurveyPurpose.Value, log.purpose) << log.path;
        EXPECT_EQ(version.Agency, log.agencyAfter) << log.path;
        EXPECT_EQ(info.BoringName, log.boringName) << log.path;
        EXPECT_EQ(info.TotalLength.Value, log.totalLength) << log.path;
        EXPECT_EQ(info.PublishFlag, log.publishFlag) << log.path;
        EXPECT_EQ(info.LongitudeLatitudes.front().Longitude.Angle, log.longitude) << log.path;
        EXPECT_TRUE(info.LocalCoordinates.empty()) << log.path;
        // Agency 3 from the purpose, yet 3.00 keeps the standard orderer names.
        EXPECT_FALSE(info.OrdererName.isEmpty()) << log.path;
        EXPECT_FALSE(info.OrdererCode.IsNull()) << log.path;
        EXPECT_NE(info.SiteCode3, NullInt) << log.path;
        EXPECT_FALSE(info.MachineName.isEmpty()) << log.path;
        EXPECT_EQ(info.MachineMethod, 3) << log.path;
        EXPECT_NE(info.EngineCapacity, NullInt) << log.path;
        EXPECT_FALSE(info.PumpUnit.isEmpty()) << log.path;
        EXPECT_EQ(info.HammerToolCode, log.version < 400 ? 2 : -1) << log.path;
        EXPECT_EQ(info.NValueToolName, log.version < 400 ? "野帳" : "") << log.path;
        EXPECT_EQ(info.DerrickCode, log.derrickCode) << log.path;
        EXPECT_EQ(info.DerrickName, "") << log.path;
        // A warning from any reader fails the file, and the message shows the first warning.
        EXPECT_TRUE(WarningList.empty()) << log.path << ": " << WarningList.front().Message.toStdString();
    }
}

} // namespace
