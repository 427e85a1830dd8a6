/*
 * Checks that BuildBoxLabel appends one title row to a box document, filling in its survey texts,
 * depth range and survey dates.
 */
#include <gtest/gtest.h>

#include <QDate>

#include "BoringLogBuilder.h"
#include "base/DateTimeValue.h"
#include "label/BoxLabelBuilder.h"

namespace {

TEST(BuildBoxLabel, AppendsOneRowOfTheTitleAfterTheRowsThere)
{
    TitledLog fixture;
    TBoringLogData& log = fixture.log;
    log.Info.SurveyName = QStringLiteral("調査\r\n二行目");
    log.Info.TotalLength = Metres("15.45");
    log.Info.SurveyStartDate = QStringLiteral("2019-04-01");
    // The spaces around the date check that period texts are trimmed before they are read as
    // dates.
    log.Info.SurveyEndDate = QStringLiteral(" 2019-04-12 ");
    TVeltropBoxData document;
    // The three rows already present must be kept, and the new row goes after them.
    document.Labels.resize(3);
    BuildBoxLabel(log, document);

    ASSERT_EQ(document.Labels.size(), 4u);
    const TBoxLabelData& row = document.Labels.back();
    EXPECT_TRUE(row.print);
    EXPECT_EQ(row.survey, QStringLiteral("調査\r\n二行目"));
    EXPECT_EQ(row.site, QStringLiteral("B-1"));
    EXPECT_EQ(row.company, QStringLiteral("地質調査株式会社"));
    EXPECT_EQ(row.date_from, DateTimeOfDate(QDate(2019, 4, 1)));
    EXPECT_EQ(row.date_to, DateTimeOfDate(QDate(2019, 4, 12)));
    EXPECT_EQ(row.number, QString());
    EXPECT_EQ(document.GetDepthRangeText(row), QStringLiteral("0.00 ～ 15.45m"));
}

TEST(BuildBoxLabel, LeavesAMissingLengthUnsetAndPeriodsThatAreNoDatesAtZero)
{
    TBoringLogData log;
    // A period text that is not a date leaves both dates at 0.0, and the dates text is then empty.
    log.Info.SurveyStartDate = QStringLiteral("未定");
    TVeltropBoxData document;
    BuildBoxLabel(log, document);

    ASSERT_EQ(document.Labels.size(), 1u);
    const TBoxLabelData& row = document.Labels[0];
    EXPECT_EQ(row.st_depth, TDepth(0));
    EXPECT_TRUE(row.ed_depth.IsNull());
    EXPECT_EQ(row.date_from, 0.0);
    EXPECT_EQ(row.date_to, 0.0);
    EXPECT_EQ(document.GetDatesText(row), QString());
}

} // namespace
