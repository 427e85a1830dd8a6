// The six logs of the real deliveries in testdata/realdata, loaded whole as an import loads them,
// with the shipped dictionary; and each packed into a container, as an extended document.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <iconv.h>

#include "ContainerLayout.h"
#include "ReaderTestText.h"
#include "ShippedDictionaryFixture.h"
#include "TitleSnapshot.h"
#include "base/QdErrorList.h"
#include "import/Bedio.h"
#include "import/TAdditionalDataManager.h"

namespace {

class RealLogLoadingTest : public ShippedDictionaryFixture {
protected:
    void SetUp() override
    {
        // The base set-up runs first, then InstallAddOnSupport.
        ShippedDictionaryFixture::SetUp();
        InstallAddOnSupport();
    }
    void TearDown() override
    {
        // Resets the manager singleton and empties the error and warning lists, so the next test
        // starts with neither.
        TAdditionalDataManager::ResetInstance();
        ClearErrorsAndWarnings();
    }

    RockFormDictionaryOverride installed{dictionary};
};

// Expected values for one delivered log; the last five fields are the sizes of the log's record
// lists.
struct RealLog {
    const char* Path;
    std::int32_t Version;
    std::int32_t Agency;
    const char* BoringName;
    std::int32_t TotalLength; // as the depth stores it, in 1/100000 m
    const char* Start;
    const char* End;
    const char* Company;
    std::size_t Spts;
    std::size_t Strata;
    std::size_t ColorTones;
    std::size_t ObservationNotes;
    std::size_t Samplings;
};

// Logs with Version 300 are the Shift_JIS deliveries that LogText converts; the last one has no
// SPT records.
const RealLog RealLogs[] = {
    {"realdata/survey-brg150-bed300-sjis/DATA/BED0001.XML", 300, 3, "B-3", 1643000, "2013-10-21", "2013-10-24",
     "株式会社　ワカサコンサル", 16, 9, 9, 9, 0},
    {"realdata/survey-brg150-bed300-sjis/DATA/BED0002.XML", 300, 3, "B-4", 1745000, "2013-10-21", "2013-10-31",
     "株式会社　ワカサコンサル", 17, 8, 8, 8, 2},
    {"realdata/survey-brg200-bed400-utf8/DATA/BED0001.XML", 400, 2, "R2 BV-1", 1100000, "2021-05-14", "2021-05-17",
     "株式会社サンワコン", 11, 2, 3, 2, 0},
    {"realdata/survey-brg200-bed400-utf8/DATA/BED0002.XML", 400, 2, "R2 BV-2", 900000, "2021-05-10", "2021-05-11",
     "株式会社サンワコン", 9, 5, 8, 6, 2},
    {"realdata/survey-brg200-bed400-utf8/DATA/BED0003.XML", 400, 2, "R2 BV-3", 1900000, "2021-05-10", "2021-05-24",
     "株式会社サンワコン", 19, 4, 6, 7, 3},
    {"realdata/survey-brg200-bed400-utf8/DATA/BED0004.XML", 400, 2, "R2 BV-3(別孔)", 650000, "2021-05-25",
     "2021-05-26", "株式会社サンワコン", 0, 3, 3, 3, 0},
};

TEST_F(RealLogLoadingTest, EveryRealLogLoadsWhole)
{
    for (const RealLog& real : RealLogs) {
        SCOPED_TRACE(real.Path);
        TBoringLogData log;
        // ASSERT so that the field checks never run on a log that failed to load.
        ASSERT_TRUE(LoadBedFile(TestDataPath(real.Path), log, false));
        EXPECT_EQ(log.Version.Version, real.Version);
        EXPECT_EQ(log.Version.Agency, real.Agency);
        EXPECT_FALSE(log.Info.SurveyName.isEmpty());
        EXPECT_EQ(log.Info.BoringName, real.BoringName);
        EXPECT_EQ(log.Info.TotalLength.Value, real.TotalLength);
        EXPECT_EQ(log.Info.SurveyStartDate, real.Start);
        EXPECT_EQ(log.Info.SurveyEndDate, real.End);
        EXPECT_EQ(log.Info.CompanyName, real.Company);
        EXPECT_EQ(log.Records.SPTs.size(), real.Spts);
        EXPECT_EQ(log.Records.RockSoils.size(), real.Strata);
        EXPECT_EQ(log.Records.ColorTones.size(), real.ColorTones);
        EXPECT_EQ(log.Records.ObservationNotes.size(), real.ObservationNotes);
        EXPECT_EQ(log.Records.Samplings.size(), real.Samplings);
        EXPECT_EQ(log.CoreDataFile, "");
        // A whole load must leave no warnings and no messages.
        EXPECT_EQ(Warnings(), QStringList());
        EXPECT_EQ(messages.Messages(), QStringList());
    }
}

// The log as UTF-8 text: the 3.00 deliveries are written in Shift_JIS (CP932).
QString LogText(const QByteArray& bytes, bool shiftJis)
{
    // UTF-8 deliveries need no conversion.
    if (!shiftJis)
        return QString::fromUtf8(bytes);
    iconv_t converter = iconv_open("UTF-8", "CP932");
    QByteArray in = bytes;
    // iconv writes into this fixed buffer of twice the input size; the unused tail, counted in
    // outLeft, is cut off after the conversion.
    QByteArray out(bytes.size() * 2, '\0');
    char* inPointer = in.data();
    char* outPointer = out.data();
    std::size_t inLeft = static_cast<std::size_t>(in.size());
    std::size_t outLeft = static_cast<std::size_t>(out.size());
    const std::size_t converted = iconv(converter, &inPointer, &inLeft, &outPointer, &outLeft);
    iconv_close(converter);
    // iconv returns (size_t)-1 on failure; this is checked after the converter is closed, so it is
    // closed either way.
    EXPECT_NE(converted, static_cast<std::size_t>(-1));
    out.truncate(out.size() - static_cast<qsizetype>(outLeft));
    // The XML declaration is rewritten so it names the encoding the text is now in.
    return QString::fromUtf8(out).replace("encoding=\"Shift_JIS\"", "encoding=\"UTF-8\"");
}

// The strata as the loaded log holds them: names and bottom depths.
QStringList Strata(const TBoringLogData& log)
{
    // Each stratum becomes a "name depth" string, so comparing two lists checks names, depths and
    // order together.
    QStringList strata;
    for (const TRockSoil& stratum : log.Records.RockSoils)
        strata << QString("%1 %2").arg(stratum.Name).arg(stratum.Depth.Value);
    return strata;
}

// Each log's text is compressed into one block of a container, loaded from that container, and
// compared with the same log loaded directly.
TEST_F(RealLogLoadingTest, PackedIntoAContainerTheyLoadAsExtendedDocuments)
{
    QTemporaryDir folder;
    for (const RealLog& real : RealLogs) {
        SCOPED_TRACE(real.Path);
        TBoringLogData plain;
        ASSERT_TRUE(LoadBedFile(TestDataPath(real.Path), plain, false));
        // An extended document must state whether it may be published, which 3.00 deliveries
        // do not: the program's own containers always carry the flag.
        QString text = LogText(ReadFileBytes(TestDataPath(real.Path)), real.Version == 300);
        // The flag is added at the end of the basic-information element only when it is missing,
        // so deliveries that already carry it are left as they are.
        if (!text.contains("<公開フラグ>"))
            text.replace("</基礎情報>", "<公開フラグ><公開フラグ_コード>1</公開フラグ_コード></公開フラグ></基礎情報>");
        ContainerLayout layout;
        layout.Snapshots = {Block(1, Compress(text.toUtf8()))};
        // The same path is rewritten for each log in the loop.
        const QString packed = folder.filePath("log.bdf");
        ASSERT_TRUE(WriteFileBytes(packed, layout.Build()));
        TBoringLogData extended;
        // Cleared so the warnings printed on failure belong to this load only.
        ClearErrorsAndWarnings();
        const bool loaded = LoadBedFile(packed, extended, false);
        EXPECT_TRUE(loaded) << Warnings().join(" / ").toStdString();
        // A failed load skips the comparisons, which would only repeat the failure.
        if (!loaded)
            continue;
        EXPECT_EQ(extended.Version.Version, plain.Version.Version);
        EXPECT_EQ(TitleSnapshot(extended.Info).toStdString(), TitleSnapshot(plain.Info).toStdString());
        EXPECT_EQ(extended.Records.SPTs.size(), plain.Records.SPTs.size());
        EXPECT_EQ(Strata(extended), Strata(plain));
        // Also holds the packed load to the expected stratum count, not just to the plain load.
        EXPECT_EQ(Strata(extended).size(), real.Strata);
        EXPECT_EQ(messages.Messages(), QStringList());
    }
}

} // namespace
