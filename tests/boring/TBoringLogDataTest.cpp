/*
 * Tests that SortByDepth orders each depth-keyed list of the boring log records by bottom depth,
 * keeps equal depths in insertion order, and leaves tables, Lugeon stages and free texts in
 * document order. Helpers build records carrying only a depth and read the depths back. A fold
 * expression applies the same check to any number of lists at once. Further tests check the empty
 * state of a new log and concrete orderings for text depths, depth ranges and measuring dates.
 */
#include <gtest/gtest.h>

#include <vector>

#include "boring/TBoringLogData.h"

namespace {

// Depths in metres as the readers would set them; NullInt for not set.
template <typename Record>
void AppendDepths(std::vector<Record>& list, std::initializer_list<std::int32_t> depths)
{
    for (std::int32_t depth : depths) {
        // Only Depth is set; every other member keeps its default.
        Record record;
        record.Depth = TDepth(depth);
        list.push_back(record);
    }
}

template <typename Record>
std::vector<std::int32_t> DepthsOf(const std::vector<Record>& list)
{
    std::vector<std::int32_t> depths;
    for (const Record& record : list)
        depths.push_back(record.Depth.Value);
    return depths;
}

// Fills every depth list with the same unordered depths, then checks every list's order.
template <typename... Lists>
void ExpectEachSorted(TBoringLogRecords& records, Lists&... lists)
{
    (AppendDepths(lists, {300000, NullInt, -50000, 100000}), ...);
    // Every list received 3.00 m, not set, -0.50 m and 1.00 m in that order, at 100000 per metre
    // as in the remark example below. After sorting, not set must come first, followed by
    // ascending values.
    records.SortByDepth();
    const std::vector<std::int32_t> sorted{NullInt, -50000, 100000, 300000};
    // The pack expands in argument order, so list i in a failure message is the i-th list passed
    // in.
    const std::vector<std::vector<std::int32_t>> results{DepthsOf(lists)...};
    for (std::size_t i = 0; i < results.size(); ++i)
        EXPECT_EQ(results[i], sorted) << "list " << i;
}

} // namespace

TEST(BoringLogData, NewLogIsEmpty)
{
    TBoringLogData log;
    EXPECT_EQ(log.Version.Version, 0);
    EXPECT_EQ(log.Version.Agency, -1);
    // Version 0 with agency -1 gives the code -1.
    EXPECT_EQ(log.Version.GetVersionCode(), -1);
    EXPECT_EQ(log.Info.PublishFlag, 1);
    // A new log already holds one position entry, unlike its other lists.
    EXPECT_EQ(log.Info.LongitudeLatitudes.size(), 1u);
    EXPECT_TRUE(log.AddOns.Datas.empty());
    EXPECT_TRUE(log.CoreDataFile.isEmpty());
    // Sorting a log whose lists are all empty must succeed and leave them empty.
    log.Records.SortByDepth();
    EXPECT_TRUE(log.Records.RockSoils.empty());
    EXPECT_TRUE(log.Records.WaterLevels.empty());
    EXPECT_TRUE(log.Records.FreeInfos.isEmpty());
}

TEST(BoringLogData, SortByDepthOrdersEveryDepthList)
{
    TBoringLogRecords r;
    // Every depth-keyed list of TBoringLogRecords is passed here, so a list that SortByDepth
    // leaves unsorted fails under its own index.
    ExpectEachSorted(r, r.RockSoils, r.ColorTones, r.ObservationNotes, r.NoteFrameLines, r.SPTs, r.SPTDetails,
        r.Lugeons, r.DensityConsistencies, r.Hardnesses, r.CoreShapes, r.Cracks, r.Weatherings, r.Alterations,
        r.FractureDegrees, r.RockMassClasses, r.PoreLoadings, r.Permeabilities, r.PWaves, r.SWaves, r.SiteTests,
        r.Samplings, r.GroundClasses, r.GeologicalAges, r.StratumNames, r.PoreSizeProtections,
        r.DrillingCoreInfos, r.TubeBits, r.PressingConditions, r.RotationSpeeds, r.WaterSupplies,
        r.FaultFractureClasses, r.CoreLengthInfos, r.CoreMasses, r.ProtectionTubes, r.MeasuringEquipments,
        r.GroundwaterFlows, r.GroundwaterFlowDetails, r.GroundwaterFlowResults, r.Remarks);
}

TEST(BoringLogData, SortByDepthExamples)
{
    struct Stratum {
        const char* depth; // empty: not set
        const char* name;
    };
    TBoringLogRecords records;
    // Depth is assigned from text: the empty text leaves it not set, and 2.50000 parses to the
    // same depth as 2.5.
    for (const Stratum& s : {Stratum{"2.5", "a"}, Stratum{"", "b"}, Stratum{"1.0", "c"}, Stratum{"2.50000", "d"}}) {
        TRockSoil stratum;
        stratum.Depth = QString::fromUtf8(s.depth);
        stratum.Name = QString::fromUtf8(s.name);
        records.RockSoils.push_back(stratum);
    }

    // Only bottom depths count: 10.00-12.00 m sorts after 11.00-11.50 m.
    TRemark deep;
    deep.TopDepth = TDepth(1000000);
    deep.Depth = TDepth(1200000);
    deep.Title = "deep";
    TRemark shallow;
    shallow.TopDepth = TDepth(1100000);
    shallow.Depth = TDepth(1150000);
    shallow.Title = "shallow";
    // deep is added first but has the larger bottom depth, 12.00 m against 11.50 m, so it must end
    // up second.
    records.Remarks = {deep, shallow};

    // Water levels and drilling progresses have no depth and are ordered by their measuring-date
    // text instead; the same three texts go into both lists.
    for (const char* date : {"2019-9-30", "2019-10-01", ""}) {
        TWaterLevel level;
        level.MeasuringDate = QString::fromUtf8(date);
        records.WaterLevels.push_back(level);
        TDrillingProgress progress;
        progress.MeasuringDate = level.MeasuringDate;
        records.DrillingProgresses.push_back(progress);
    }

    records.SortByDepth();

    QStringList names;
    for (const TRockSoil& stratum : records.RockSoils)
        names << stratum.Name;
    // Not set sorts first (b), then 1.0 (c); a and d share 2.5 m and keep the order in which they
    // were added.
    EXPECT_EQ(names, QStringList({"b", "c", "a", "d"})); // equal depths stay in document order
    EXPECT_EQ(records.Remarks[0].Title, "shallow");
    EXPECT_EQ(records.Remarks[1].Title, "deep");
    // Expected order: the empty date first, then the two dates in reverse of the order they were
    // added.
    const QStringList dates{"", "2019-10-01", "2019-9-30"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(records.WaterLevels[i].MeasuringDate, dates[i]);
        EXPECT_EQ(records.DrillingProgresses[i].MeasuringDate, dates[i]);
    }
}

TEST(BoringLogData, TablesStagesAndFreeInformationKeepDocumentOrder)
{
    TBoringLogRecords records;
    // The codes are out of order and include NullInt, so any sort applied to these lists would
    // change their order.
    const std::vector<std::int32_t> codes{3, NullInt, 1, 2};
    std::vector<TBoringLogTable>* tables[] = {&records.HardnessTable, &records.CoreShapeTable, &records.CrackTable,
        &records.WeatheringTable, &records.AlterationTable};
    for (std::int32_t code : codes) {
        TLugeonDetailData stage;
        stage.TestNumber = code;
        stage.Pressure = QStringLiteral("0.5");
        records.LugeonDetails.push_back(stage);
        TBoringLogTable row;
        row.Code = code;
        for (std::vector<TBoringLogTable>* table : tables)
            table->push_back(row);
        TBoringLogItemTable itemTable;
        itemTable.Rows.resize(1);
        itemTable.Rows[0].Code = code;
        records.FractureDegreeTables.push_back(itemTable);
        records.RockMassClassTables.push_back(itemTable);
        records.FreeInfos << QString::number(code);
    }

    records.SortByDepth();

    for (std::size_t i = 0; i < codes.size(); ++i) {
        // Tags any failure below with the row index.
        SCOPED_TRACE(i);
        EXPECT_EQ(records.LugeonDetails[i].TestNumber, codes[i]);
        for (const std::vector<TBoringLogTable>* table : tables)
            EXPECT_EQ((*table)[i].Code, codes[i]);
        EXPECT_EQ(records.FractureDegreeTables[i].Rows[0].Code, codes[i]);
        EXPECT_EQ(records.RockMassClassTables[i].Rows[0].Code, codes[i]);
        EXPECT_EQ(records.FreeInfos[static_cast<int>(i)], QString::number(codes[i]));
    }
}
