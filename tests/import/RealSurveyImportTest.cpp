// The real deliveries of testdata/realdata imported end to end: each index and each of its logs
// into new bottle and box documents, which then save and load back unchanged.
#include <gtest/gtest.h>

#include <QDate>
#include <QTemporaryDir>
#include <set>
#include <vector>

#include "LabelRowsText.h"
#include "ShippedDictionaryFixture.h"
#include "TestSupport.h"
#include "base/DateTimeValue.h"
#include "base/Zelvodatacheck.h"
#include "import/BottleLabelImport.h"
#include "import/BoxLabelImport.h"
#include "import/LabelImportLoaders.h"

namespace {

struct RealLog {
    const char* file; // in the survey's DATA folder
    const char* site;
    int wholeTestRows;
    const char* depthRange;
    QDate from; // when given: the survey period the box row shows
    QDate to;
};

struct RealSurvey {
    const char* folder;
    std::vector<RealLog> logs;
};

const RealSurvey RealSurveys[] = {
    {"realdata/survey-brg150-bed300-sjis",
     {{"BED0001.XML", "B-3", 16, "0.00 ～ 16.43m", QDate(2013, 10, 21), QDate(2013, 10, 24)},
      {"BED0002.XML", "B-4", 17, "0.00 ～ 17.45m", QDate(2013, 10, 21), QDate(2013, 10, 31)}}},
    {"realdata/survey-brg200-bed400-utf8",
     {{"BED0001.XML", "R2 BV-1", 11, "0.00 ～ 11.00m", {}, {}},
      {"BED0002.XML", "R2 BV-2", 9, "0.00 ～ 9.00m", {}, {}},
      {"BED0003.XML", "R2 BV-3", 19, "0.00 ～ 19.00m", {}, {}},
      {"BED0004.XML", "R2 BV-3(別孔)", 0, "0.00 ～ 6.50m", {}, {}}}},
};

QString SurveyPath(const RealSurvey& survey, const QString& name)
{
    return TestDataPath(QString::fromLatin1(survey.folder) + u'/' + name);
}

QString LogPath(const RealSurvey& survey, const RealLog& log)
{
    return SurveyPath(survey, QStringLiteral("DATA/") + QString::fromLatin1(log.file));
}

// Saves the document, opens the file into a new document and compares the rows.
void ExpectSavedRowsReload(const TBasicVeltropData& document, const QString& fileName)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(fileName);
    ASSERT_TRUE(document.SaveToFile(path));
    std::unique_ptr<TBasicVeltropData> reloaded = document.NewDocument();
    ASSERT_TRUE(reloaded->LoadFromFile(path));
    EXPECT_EQ(reloaded->GetPrintLabelCount(), document.GetPrintLabelCount());
    EXPECT_EQ(RowsText(*reloaded), RowsText(document));
}

class RealSurveyImport : public ShippedDictionaryFixture {};

TEST_F(RealSurveyImport, BottleRowsOfEveryLogTakeTheirTitleAndTheirDrillingDates)
{
    for (const RealSurvey& survey : RealSurveys) {
        SCOPED_TRACE(survey.folder);
        TVeltropData fromIndex;
        ASSERT_TRUE(ImportLabelsFromBoringXml(SurveyPath(survey, QStringLiteral("BORING.XML")), fromIndex));
        EXPECT_TRUE(messages.Messages().isEmpty()) << messages.Messages().join(u'\n').toStdString();

        TVeltropData fromLogs;
        for (const RealLog& expected : survey.logs) {
            SCOPED_TRACE(expected.file);
            ASSERT_TRUE(ImportLabelsFromBoringLog(LogPath(survey, expected), fromLogs));
            TBoringLogData log;
            ASSERT_TRUE(LoadBoringLog(LogPath(survey, expected), log));
            std::set<TDateTime> drillingDates;
            for (const TDrillingProgress& progress : log.Records.DrillingProgresses)
                drillingDates.insert(TextToDate(progress.MeasuringDate));
            const TDateTime from = TextToDate(log.Info.SurveyStartDate);
            const TDateTime to = TextToDate(log.Info.SurveyEndDate);

            int wholeTests = 0;
            for (const TLabelData& row : fromIndex.labels) {
                if (row.site != QString::fromUtf8(expected.site))
                    continue;
                wholeTests += row.sub_num <= 0 ? 1 : 0;
                EXPECT_EQ(row.survey, log.Info.SurveyName);
                EXPECT_EQ(row.company, log.Info.CompanyName);
                EXPECT_FALSE(row.company.isEmpty());
                EXPECT_NE(row.date, 0.0);
                EXPECT_EQ(drillingDates.count(row.date), 1u);
                EXPECT_GE(row.date, from);
                EXPECT_LE(row.date, to);
            }
            EXPECT_EQ(wholeTests, expected.wholeTestRows);
        }
        EXPECT_EQ(RowsText(fromLogs), RowsText(fromIndex));
        ExpectSavedRowsReload(fromIndex, QStringLiteral("labels.slm"));
    }
    EXPECT_TRUE(messages.Messages().isEmpty()) << messages.Messages().join(u'\n').toStdString();
}

TEST_F(RealSurveyImport, BoxRowsOfEveryLogTakeTheirTitleLengthAndPeriod)
{
    for (const RealSurvey& survey : RealSurveys) {
        SCOPED_TRACE(survey.folder);
        TVeltropBoxData fromIndex;
        ASSERT_TRUE(ImportBoxLabelsFromBoringXml(SurveyPath(survey, QStringLiteral("BORING.XML")), fromIndex));
        ASSERT_EQ(fromIndex.Labels.size(), survey.logs.size());

        TVeltropBoxData fromLogs;
        for (std::size_t i = 0; i < survey.logs.size(); ++i) {
            const RealLog& expected = survey.logs[i];
            SCOPED_TRACE(expected.file);
            ASSERT_TRUE(ImportBoxLabelsFromBoringLog(LogPath(survey, expected), fromLogs));
            TBoringLogData log;
            ASSERT_TRUE(LoadBoringLog(LogPath(survey, expected), log));

            const TBoxLabelData& row = fromIndex.Labels[i];
            EXPECT_EQ(row.site, QString::fromUtf8(expected.site));
            EXPECT_EQ(fromIndex.GetDepthRangeText(row), QString::fromUtf8(expected.depthRange));
            EXPECT_EQ(row.survey, log.Info.SurveyName);
            EXPECT_FALSE(row.survey.isEmpty());
            EXPECT_EQ(row.company, log.Info.CompanyName);
            EXPECT_FALSE(row.company.isEmpty());
            EXPECT_NE(row.date_from, 0.0);
            EXPECT_NE(row.date_to, 0.0);
            if (expected.from.isValid()) {
                EXPECT_EQ(row.date_from, DateTimeOfDate(expected.from));
                EXPECT_EQ(row.date_to, DateTimeOfDate(expected.to));
            }
        }
        EXPECT_EQ(RowsText(fromLogs), RowsText(fromIndex));
        ExpectSavedRowsReload(fromIndex, QStringLiteral("labels.slb"));
    }
    EXPECT_TRUE(messages.Messages().isEmpty()) << messages.Messages().join(u'\n').toStdString();
}

} // namespace
