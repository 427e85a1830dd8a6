/*
 * Checks the bottle-label rows that BuildBottleLabels derives from logs made in memory, along with
 * the two steps it is built on, MakeCumulativeBlows and FillLabelPart. A test's sample runs from
 * 15 cm above its start to 5 cm below its end; 5.15–5.45 m gives 5.00–5.50 m. When a stratum
 * boundary lies inside the sample, the sample is split into numbered parts. Each part gets the
 * blows found by interpolating the cumulative table over its share of the test's depth. A whole
 * row then follows, numbered -1, with the test's totals.
 */
#include <gtest/gtest.h>

#include <QDate>
#include <vector>

#include "BoringLogBuilder.h"
#include "base/DateTimeValue.h"
#include "label/BottleLabelBuilder.h"

namespace {

// What a row of the import holds, besides the title texts and the date.
struct ExpectedRow {
    // The depths are given as metre texts; an empty text means the depth is not set.
    const char* st;
    const char* ed;
    QString layer;
    double count1;
    std::int32_t length1;
    std::int32_t count2;
    std::int32_t length2;
    // This is the part's number; -1 marks the whole row, and 0 marks a test that was not split.
    std::int32_t sub;
    bool print;
};

// Checks the rows and their order against the expected rows, using the same depth parser that the
// log builder uses.
void ExpectRows(const std::vector<TLabelData>& rows, const std::vector<ExpectedRow>& expected)
{
    ASSERT_EQ(rows.size(), expected.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "row " << i);
        const TLabelData& row = rows[i];
        const ExpectedRow& want = expected[i];
        EXPECT_EQ(row.st_depth, Metres(want.st)) << row.st_depth.ToText(5).toStdString();
        EXPECT_EQ(row.ed_depth, Metres(want.ed)) << row.ed_depth.ToText(5).toStdString();
        EXPECT_EQ(row.layer, want.layer);
        // NullDouble is a sentinel and is compared exactly. Real counts use a tolerance because
        // interpolated values such as 0.6 and 9.9 are not exact in binary.
        if (want.count1 == NullDouble)
            EXPECT_EQ(row.count1, NullDouble);
        else
            EXPECT_NEAR(row.count1, want.count1, 1e-12);
        EXPECT_EQ(row.length1, want.length1);
        EXPECT_EQ(row.count2, want.count2);
        EXPECT_EQ(row.length2, want.length2);
        EXPECT_EQ(row.sub_num, want.sub);
        EXPECT_EQ(row.print, want.print);
    }
}

// A fresh document is made on each call, so no labels from an earlier build can leak in. The
// defaults are no multi-layer handling and no joined names.
std::vector<TLabelData> Build(const TBoringLogData& log, TProcMultiLayer proc = TProcMultiLayer::Without,
                              bool merge = false)
{
    TVeltropData document;
    document.proc_m_layer = proc;
    document.merge_soil_names = merge;
    BuildBottleLabels(log, document);
    return document.labels;
}

// A log of one test and the given strata.
struct LogOfOneTest : TitledLog {
    LogOfOneTest(std::initializer_list<TRockSoil> layers, const TSPT& test)
    {
        log.Records.RockSoils = layers;
        log.Records.SPTs = {test};
    }
};

// Intervals of 100 mm give the cumulative points (0,0), (3,100), (7,200) and (12,300), and the
// sample runs from 5.00 to 5.50 m.
const TSPT WorkedTest = PenetrationTest("5.15", "5.45", {3, 4, 5});
const QString A = QStringLiteral("A");
const QString B = QStringLiteral("B");
const QString C = QStringLiteral("C");

// The test starts 150 mm above the 5.30 m boundary. The first part takes all 3 blows of the first
// interval plus half of the 4 in the second, which is 5.0. The second part takes the remaining
// 7.0.
TEST(BuildBottleLabels, SplitsTheWorkedExampleAtTheLayerBoundaryUnderEveryOption)
{
    const LogOfOneTest fixture({Layer("5.30", A), Layer("7.00", B)}, WorkedTest);
    const TBoringLogData& log = fixture.log;
    struct Case {
        TProcMultiLayer proc;
        bool merge;
        bool partPrint;
        QString wholeLayer;
    };
    // Under Single, the parts are not printed and the whole row is printed. The other two options
    // print the parts instead. Whether the whole row's name is joined follows the merge flag.
    const Case cases[] = {
        {TProcMultiLayer::Single, false, false, B},
        {TProcMultiLayer::Without, false, true, B},
        {TProcMultiLayer::Within, true, true, QStringLiteral("A/B")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "proc " << static_cast<int>(c.proc));
        ExpectRows(Build(log, c.proc, c.merge),
                   {{"5.00", "5.30", A, 5.0, 150, NullInt, NullInt, 1, c.partPrint},
                    {"5.30", "5.50", B, 7.0, 150, 5, 150, 2, c.partPrint},
                    {"5.00", "5.50", c.wholeLayer, 12.0, 300, 12, 300, -1, !c.partPrint}});
    }
}

TEST(BuildBottleLabels, FillsTitleTextsTestRangeAndTotalsOnEveryRow)
{
    // The line breaks in the name check that texts are copied unchanged, not trimmed or flattened.
    LogOfOneTest fixture({Layer("5.30", QStringLiteral("砂岩\r\n(泥岩)")), Layer("7.00", B)},
                                      WorkedTest);
    TBoringLogData& log = fixture.log;
    log.Info.SurveyName = QStringLiteral("調査\r\n二行目");
    TVeltropData document;
    BuildBottleLabels(log, document);
    ASSERT_EQ(document.labels.size(), 3u);
    EXPECT_EQ(document.labels[0].layer, QStringLiteral("砂岩\r\n(泥岩)"));
    for (const TLabelData& row : document.labels) {
        EXPECT_EQ(row.survey, QStringLiteral("調査\r\n二行目"));
        EXPECT_EQ(row.site, QStringLiteral("B-1"));
        EXPECT_EQ(row.company, QStringLiteral("地質調査株式会社"));
        EXPECT_EQ(row.test_st_depth, Metres("5.15"));
        EXPECT_EQ(row.test_ed_depth, Metres("5.45"));
        EXPECT_EQ(row.total_count, 12);
        EXPECT_EQ(row.total_length, 300);
        EXPECT_EQ(row.sampling_st_depth, Metres("5.00"));
        EXPECT_EQ(row.sampling_ed_depth, Metres("5.50"));
        // Every part carries the whole test's figures, so a row printed on its own still shows the
        // full N value.
        EXPECT_EQ(row.show_n_text, QStringLiteral("12"));
    }
}

TEST(BuildBottleLabels, DatesEachTestByTheFirstProgressReachingToWithin15cmOfItsSample)
{
    struct Case {
        const char* top;        // the sample starts 15 cm higher
        const char* firstDepth; // of the first of two records; the second reaches 8.00 m
        int day;
    };
    // With a first record at 3.00 m, a test starting at 3.25 m (sample from 3.10 m) is dated by
    // that record. A test starting at 3.30 m (sample from 3.15 m) falls to the next record.
    const Case cases[] = {
        {"3.30", "3.00", 2}, // sampled from 3.15 m
        {"3.40", "3.00", 2},
        {"3.25", "3.00", 1}, // sampled from 3.10 m
        {"1.15", "3.00", 1}, // sampled from 1.00 m
        {"1.30", "", 2},     // a record without a depth is passed
        {"9.30", "3.00", 2}, // the last record reaches every depth
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.top);
        LogOfOneTest fixture({}, PenetrationTest(c.top, "", {1, 1, 1}));
        TBoringLogData& log = fixture.log;
        log.Records.DrillingProgresses = {Progress("2020-01-01", c.firstDepth), Progress("2020-01-02", "8.00")};
        const std::vector<TLabelData> rows = Build(log);
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].date, DateTimeOfDate(QDate(2020, 1, c.day)));
    }
}

// The three tests, in depth order, take the three records in turn. The last record reaches below
// 9.00 m, but its date text is not a date, so that row's date is 0.0.
TEST(BuildBottleLabels, MovesTheDateCursorForwardAcrossTests)
{
    TitledLog fixture;
    TBoringLogData& log = fixture.log;
    log.Records.SPTs = {PenetrationTest("1.15", "1.45", {1, 1, 1}), PenetrationTest("5.15", "5.45", {1, 1, 1}),
                        PenetrationTest("9.15", "9.45", {1, 1, 1})};
    log.Records.DrillingProgresses = {Progress("2020-01-01", "2.00"), Progress("2020-01-02", "6.00"),
                                      Progress("no date", "7.00")};
    const std::vector<TLabelData> rows = Build(log);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].date, DateTimeOfDate(QDate(2020, 1, 1)));
    EXPECT_EQ(rows[1].date, DateTimeOfDate(QDate(2020, 1, 2)));
    EXPECT_EQ(rows[2].date, 0.0);
}

// Without any strata the name stays empty and the part number is 0. Without any progress records
// the date is 0.0.
TEST(BuildBottleLabels, GivesOneRowPerTestWithoutStrataOrProgressAndNoneWithoutTests)
{
    TitledLog fixture;
    TBoringLogData& log = fixture.log;
    EXPECT_TRUE(Build(log).empty());

    // Blows of 10, 20 and 30 give a total of 60 and a sample from 7.00 to 7.50 m.
    log.Records.SPTs = {WorkedTest, PenetrationTest("7.15", "7.45", {10, 20, 30})};
    for (TProcMultiLayer proc : {TProcMultiLayer::Single, TProcMultiLayer::Without}) {
        const std::vector<TLabelData> rows = Build(log, proc, true);
        ExpectRows(rows, {{"5.00", "5.50", "", 12.0, 300, 12, 300, 0, true},
                          {"7.00", "7.50", "", 60.0, 300, 60, 300, 0, true}});
        EXPECT_EQ(rows[0].date, 0.0);
    }
}

TEST(BuildBottleLabels, KeepsATestInOneLayerWhenBoundariesLieOnTheEndsOfItsSample)
{
    struct Case {
        const char* name;
        std::initializer_list<TRockSoil> layers;
        QString layer;
    };
    // A boundary at 5.00 m has nothing above it inside the sample. A boundary at 5.50 m has
    // nothing below it. A sample below every stratum takes the name of the last stratum.
    const Case cases[] = {
        {"boundary at the sampling start is passed", {Layer("5.00", A), Layer("7.00", B)}, B},
        {"boundary at the sampling end makes no part", {Layer("5.50", A), Layer("7.00", B)}, A},
        {"test below the last stratum's bottom", {Layer("2.00", A), Layer("3.00", B)}, B},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectRows(Build(LogOfOneTest(c.layers, WorkedTest).log, TProcMultiLayer::Single, true),
                   {{"5.00", "5.50", c.layer, 12.0, 300, 12, 300, 0, true}});
    }
}

// The part from 5.00 to 5.10 m lies above the test's 5.15 m start, so it gets no blows and does
// not advance the counter. Both the empty part and the part below it are therefore numbered 1.
TEST(BuildBottleLabels, GivesAPartAboveTheTestsOwnStartNoBlowsAndKeepsItsCounter)
{
    ExpectRows(Build(LogOfOneTest({Layer("5.10", A), Layer("7.00", B)}, WorkedTest).log),
               {{"5.00", "5.10", A, NullDouble, 0, NullInt, 0, 1, true},
                {"5.10", "5.50", B, 12.0, 300, 12, 300, 1, true},
                {"5.00", "5.50", B, 12.0, 300, 12, 300, -1, false}});
}

// Interpolating 3 blows per 100 mm gives 1.5 blows for the 50 mm from 5.15 to 5.20 m and 0.6 blows
// for the 20 mm from 5.20 to 5.22 m. The last part takes the remaining 12 − 2.1 = 9.9. Only the
// first and last names, A and C, are joined.
TEST(BuildBottleLabels, InterpolatesAPartInsideOneSegmentAndJoinsOnlyTheFirstAndLastNames)
{
    ExpectRows(Build(LogOfOneTest({Layer("5.20", A), Layer("5.22", B), Layer("7.00", C)}, WorkedTest).log,
                     TProcMultiLayer::Within, true),
               {{"5.00", "5.20", A, 1.5, 50, NullInt, NullInt, 1, true},
                {"5.20", "5.22", B, 0.6, 20, NullInt, 0, 2, true},
                {"5.22", "5.50", C, 9.9, 230, 9, 230, 2, true},
                {"5.00", "5.50", QStringLiteral("A/C"), 12.0, 300, 12, 300, -1, false}});
}

// Neither identical names nor an empty second name are merged away or skipped; both are joined as
// they stand.
TEST(BuildBottleLabels, JoinsNamesAsTheyAreEvenWhenEqualOrEmpty)
{
    const QString n = QStringLiteral("N");
    const std::vector<TLabelData> same = Build(LogOfOneTest({Layer("5.30", n), Layer("7.00", n)}, WorkedTest).log,
                                               TProcMultiLayer::Without, true);
    EXPECT_EQ(same.back().layer, QStringLiteral("N/N"));
    const std::vector<TLabelData> unnamed = Build(
        LogOfOneTest({Layer("5.30", A), Layer("7.00", QString())}, WorkedTest).log, TProcMultiLayer::Without, true);
    EXPECT_EQ(unnamed.back().layer, QStringLiteral("A/"));
    EXPECT_EQ(unnamed[1].layer, QString());
}

// With no blows for any interval, the table cannot be split. Both parts stay empty and share
// number 1, and the whole row, numbered 0, is printed alongside them.
TEST(BuildBottleLabels, GivesPartsWithoutBlowsAWholeRowOfItsOwnWhenOnlyTotalsAreKnown)
{
    const TSPT totalsOnly = PenetrationTest("5.15", "5.45", {NullInt, NullInt, NullInt}, {NullInt, NullInt, NullInt}, 12, 300);
    ExpectRows(Build(LogOfOneTest({Layer("5.30", A), Layer("7.00", B)}, totalsOnly).log, TProcMultiLayer::Within),
               {{"5.00", "5.30", A, NullDouble, 0, NullInt, 0, 1, true},
                {"5.30", "5.50", B, NullDouble, 0, NullInt, 0, 1, true},
                {"5.00", "5.50", B, 12.0, 300, 12, 300, 0, true}});
}

// The detail record at 5.15 m gives the points (2,100), (9,200) and (20,300). The part down to
// 5.30 m covers 150 mm: 2 + 7/2 = 5.5 blows, which leaves 14.5. The record at 2.15 m has a
// different start and is ignored.
TEST(BuildBottleLabels, TakesTheDetailRecordOfTheSameStartOverTheIntervals)
{
    LogOfOneTest fixture({Layer("5.30", A), Layer("7.00", B)}, WorkedTest);
    TBoringLogData& log = fixture.log;
    log.Records.SPTDetails = {Detail("2.15", {{50, 300}}),
                              Detail("5.15", {{2, 100}, {9, 200}, {20, 300}})};
    ExpectRows(Build(log),
               {{"5.00", "5.30", A, 5.5, 150, NullInt, NullInt, 1, true},
                {"5.30", "5.50", B, 14.5, 150, 11, 150, 2, true},
                {"5.00", "5.50", B, 12.0, 300, 12, 300, -1, false}});
}

TEST(BuildBottleLabels, LeavesRowsOfTestsWithoutDepthsFreeOfArithmetic)
{
    TitledLog fixture;
    TBoringLogData& log = fixture.log;
    log.Records.RockSoils = {Layer("5.30", A), Layer("7.00", B)};
    // The first test has no top and no totals, so its parts and its whole row have no counts. The
    // second test has no bottom, yet its one row still carries the totals computed from its
    // intervals.
    log.Records.SPTs = {PenetrationTest("", "5.45", {3, 4, 5}, {100, 100, 100}, NullInt, NullInt),
                        PenetrationTest("6.15", "", {3, 4, 5})};
    ExpectRows(Build(log),
               {{"", "5.30", A, NullDouble, 0, NullInt, 0, 1, true},
                {"5.30", "5.45", B, NullDouble, 0, NullInt, 0, 1, true},
                {"", "5.45", B, NullDouble, NullInt, NullInt, NullInt, 0, true},
                {"6.00", "", B, 12.0, 300, 12, 300, 0, true}});
}

TEST(BuildBottleLabels, MatchesTestsAt10000mAndBelowWithTheLastLayerAndProgress)
{
    // Both the stratum and the progress records end far above the test, so the last entry of each
    // applies.
    LogOfOneTest fixture({Layer("5.00", A), Layer("8.00", B)}, PenetrationTest("10000.15", "10000.45", {1, 1, 1}));
    TBoringLogData& log = fixture.log;
    log.Records.DrillingProgresses = {Progress("2020-01-01", "3.00"), Progress("2020-01-02", "9.00")};
    const std::vector<TLabelData> rows = Build(log);
    ExpectRows(rows, {{"10000.00", "10000.50", B, 3.0, 300, 3, 300, 0, true}});
    EXPECT_EQ(rows[0].date, DateTimeOfDate(QDate(2020, 1, 2)));
}

// The (blows, cumulative penetration) points of a table.
std::vector<std::pair<int, int>> PointsOf(const TSPTDetail& table)
{
    std::vector<std::pair<int, int>> points;
    for (const TSPTDetailData& point : table.Data)
        points.emplace_back(point.BlowCount.Value, point.CumulativePenetration.Value);
    return points;
}

TEST(MakeCumulativeBlows, BuildsTheTableFromTheIntervalsOrTheDetailRecord)
{
    using Points = std::vector<std::pair<int, int>>;
    struct Case {
        const char* name;
        TSPT test;
        std::vector<TSPTDetail> details;
        Points points;
    };
    // An interval with zero penetration folds its blows into the next point. An interval without
    // blows is dropped along with its penetration, so the 5 blows land at 200 mm. Detail entries
    // are dropped if they lack blows or position, or if their position does not advance beyond the
    // previous point, as with (0,0) and (3,60). A rejected entry is still kept.
    const Case cases[] = {
        {"intervals", WorkedTest, {}, {{0, 0}, {3, 100}, {7, 200}, {12, 300}}},
        {"an interval without penetration hands its blows on",
         PenetrationTest("5.15", "5.45", {3, 4, 5}, {100, 0, 200}, 12, 300), {}, {{0, 0}, {3, 100}, {12, 300}}},
        {"an interval without blows is skipped",
         PenetrationTest("5.15", "5.45", {3, NullInt, 5}, {100, 100, 100}, 8, 300), {}, {{0, 0}, {3, 100}, {8, 200}}},
        {"a detail record of another start is not used", WorkedTest, {Detail("5.10", {{30, 300}})},
         {{0, 0}, {3, 100}, {7, 200}, {12, 300}}},
        {"detail entries without blows, position or progress are left out, rejected ones kept",
         WorkedTest,
         {Detail("5.15", {{NullInt, 50}, {0, 0}, {2, 60}, {3, 60}, {4, NullInt}, {9, 250, true}, {10, 300}})},
         {{0, 0}, {2, 60}, {9, 250}, {10, 300}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TSPTDetail table;
        // A stale entry is placed in the table first, so the check also shows that the table is
        // rebuilt from scratch.
        table.AddData(TSPTDetailData());
        MakeCumulativeBlows(c.test, c.details, table);
        EXPECT_EQ(PointsOf(table), c.points);
        EXPECT_EQ(table.TopDepth, c.test.TopDepth);
        EXPECT_EQ(table.Depth, c.test.Depth);
    }
}

// In each of these cases the part is named and starts at its own depth, but it gets no blows,
// lengths of 0 and no change to its counter.
TEST(FillLabelPart, GivesNoBlowsToPartsTheTableCannotReach)
{
    TSPTDetail table;
    MakeCumulativeBlows(WorkedTest, {}, table);
    TSPTDetail empty;
    // With every interval lacking blows, this table holds only its origin point.
    MakeCumulativeBlows(PenetrationTest("5.15", "5.45", {NullInt, NullInt, NullInt}), {}, empty);
    struct Case {
        const char* name;
        const char* start;
        const char* end;
        const TSPTDetail& table;
    };
    const Case cases[] = {
        {"table of its start alone", "5.20", "5.40", empty},
        {"ends less than 1 mm below the test's start", "5.00", "5.15099", table},
        {"starts below the last point", "5.46", "5.50", table},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TLabelData row;
        int counter = 3;
        EXPECT_FALSE(FillLabelPart(row, Metres(c.start), Metres(c.end), counter, A, c.table));
        EXPECT_EQ(counter, 3);
        EXPECT_EQ(row.sub_num, 3);
        EXPECT_EQ(row.layer, A);
        EXPECT_EQ(row.st_depth, Metres(c.start));
        EXPECT_EQ(row.count1, NullDouble);
        EXPECT_EQ(row.count2, NullInt);
        EXPECT_EQ(row.length1, 0);
        EXPECT_EQ(row.length2, 0);
    }
}

TEST(FillLabelPart, TakesTheLastPointForAPartReachingPastItAndNothingWhenNoBlowsFollow)
{
    TSPTDetail table;
    // The points are (0,0), (3,100) and (7,200). From 5.20 m, 50 mm into the test, the part runs
    // past the last point: 7 − 1.5 = 5.5 blows over 150 mm.
    MakeCumulativeBlows(PenetrationTest("5.15", "5.35", {3, 4, 0}, {100, 100, 0}, 7, 200), {}, table);
    TLabelData row;
    int counter = 1;
    EXPECT_TRUE(FillLabelPart(row, Metres("5.20"), Metres("5.50"), counter, A, table));
    EXPECT_DOUBLE_EQ(row.count1, 5.5);
    EXPECT_EQ(row.count2, 4);
    EXPECT_EQ(row.length1, 150);
    EXPECT_EQ(row.length2, 150);
    EXPECT_EQ(counter, 2);

    // From the last point on, no blows are left for the part.
    EXPECT_TRUE(FillLabelPart(row, Metres("5.35"), Metres("5.50"), counter, A, table));
    EXPECT_EQ(row.count1, NullDouble);
    EXPECT_EQ(row.count2, NullInt);
    EXPECT_EQ(row.length1, NullInt);
    EXPECT_EQ(row.length2, NullInt);
    EXPECT_EQ(counter, 3);
}

} // namespace
