/*
 * Reads six real boring logs, two of version 3.00 and four of 4.00, through eight bed-data readers
 * in turn on one cursor. It then compares the number of records each family gives. It also checks
 * the first drilling-progress date, that no fault-fracture classes appear, and a few fields of
 * every water level.
 */
#include "BedDataHarness.h"

namespace {

using BedDataWaterDrillingRealTest = BedDataHarness;

TEST_F(BedDataWaterDrillingRealTest, RealLogsGiveTheirCounts)
{
    // Expected counts per log; the 3.00 logs hold only water levels and drilling progresses.
    const struct {
        const char* path;
        std::int32_t version;
        std::size_t waterLevels;
        std::size_t holes;
        std::size_t tubeBits;
        std::size_t pressings;
        std::size_t rotations;
        std::size_t supplies;
        std::size_t progresses;
        const char* firstProgressDate;
    } cases[] = {
        {"realdata/survey-brg150-bed300-sjis/DATA/BED0001.XML", 300, 3, 0, 0, 0, 0, 0, 4, "2013-10-21"},
        {"realdata/survey-brg150-bed300-sjis/DATA/BED0002.XML", 300, 2, 0, 0, 0, 0, 0, 6, "2013-10-21"},
        {"realdata/survey-brg200-bed400-utf8/DATA/BED0001.XML", 400, 3, 1, 1, 4, 4, 4, 2, "2021-05-14"},
        {"realdata/survey-brg200-bed400-utf8/DATA/BED0002.XML", 400, 5, 1, 2, 5, 5, 4, 2, "2021-05-10"},
        {"realdata/survey-brg200-bed400-utf8/DATA/BED0003.XML", 400, 8, 1, 2, 5, 5, 5, 4, "2021-05-20"},
        {"realdata/survey-brg200-bed400-utf8/DATA/BED0004.XML", 400, 0, 1, 0, 0, 0, 0, 2, "2021-05-25"},
    };
    for (const auto& c : cases) {
        ClearErrorsAndWarnings();
        TBoringXmlCursor* log = LoadLog(c.path, c.version);
        ASSERT_NE(log, nullptr);
        // All eight readers below share this one cursor, in the order written.
        TBoringXmlCursor& data = *log;

        EXPECT_TRUE(reader.ReadWaterLevel(data)) << c.path;
        EXPECT_TRUE(reader.ReadDrillingProgress(data)) << c.path;
        EXPECT_TRUE(reader.ReadHoleDiameter(data)) << c.path;
        EXPECT_TRUE(reader.ReadTubeBit(data)) << c.path;
        EXPECT_TRUE(reader.ReadPressingCondition(data)) << c.path;
        EXPECT_TRUE(reader.ReadRotationSpeed(data)) << c.path;
        EXPECT_TRUE(reader.ReadWaterSupply(data)) << c.path;
        EXPECT_TRUE(reader.ReadFaultFractureClass(data)) << c.path;
        EXPECT_EQ(records.WaterLevels.size(), c.waterLevels) << c.path;
        // Hole diameters are stored in PoreSizeProtections.
        EXPECT_EQ(records.PoreSizeProtections.size(), c.holes) << c.path;
        EXPECT_EQ(records.TubeBits.size(), c.tubeBits) << c.path;
        EXPECT_EQ(records.PressingConditions.size(), c.pressings) << c.path;
        EXPECT_EQ(records.RotationSpeeds.size(), c.rotations) << c.path;
        EXPECT_EQ(records.WaterSupplies.size(), c.supplies) << c.path;
        EXPECT_TRUE(records.FaultFractureClasses.empty()) << c.path;
        // Asserted because the next line reads element 0; every log here holds at least two
        // progresses.
        ASSERT_EQ(records.DrillingProgresses.size(), c.progresses) << c.path;
        EXPECT_EQ(records.DrillingProgresses[0].MeasuringDate, c.firstProgressDate) << c.path;
        for (const TWaterLevel& level : records.WaterLevels) {
            // The 3.00 logs give the code beside its words; the 4.00 logs write no kind remark,
            // in which the keyword step finds nothing.
            EXPECT_EQ(level.KindCode, c.version == 400 ? 0 : 12) << c.path;
            EXPECT_EQ(level.KindRemark, c.version == 400 ? "" : "清水位、不圧") << c.path;
            // Every real level has a state code in the accepted list; -1 would mark one outside
            // it.
            EXPECT_NE(level.DrillingStateCode, -1) << c.path;
            EXPECT_FALSE(level.WaterLevel.IsNull()) << c.path;
        }
        EXPECT_TRUE(Warnings().isEmpty()) << c.path;
    }
}

} // namespace
