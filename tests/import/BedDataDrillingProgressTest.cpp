/*
 * Tests the readers of drilling progress across versions. Documents of version 1.10 go through
 * ReadDrillingProgressV110, where the date comes from separate year, month and day children. Later
 * versions go through ReadDrillingProgress with a single date child. Each case compares the
 * returned flag, the dates, the drilled depths, the casing counts, the first casing depth and the
 * warnings. Together these show which element name each version reads, when a missing casing depth
 * is warned about, and how a record lacking a required child is dropped.
 */
#include "BedDataHarness.h"

namespace {

using BedDataDrillingProgressTest = BedDataHarness;

TEST_F(BedDataDrillingProgressTest, ElementsReadPerVersion)
{
    const QString digging = "掘削工程";
    const QString boring = "削孔工程";
    // In 1.10 the month and day are padded to two digits and joined with dashes; the year is left
    // as written, and an empty month stays empty ("98--01"). A non-numeric depth ("x") reads as
    // null, and each 1.10 record here has one casing entry without a depth. Up to 3.00 the family
    // read is 掘削工程, and in 4.00 it is 削孔工程. Of two casing depths only the first, 2.5, is kept.
    const struct {
        const char* what;
        std::int32_t version;
        QString families;
        bool result;
        QStringList dates;
        std::vector<double> depths;  // drilled depth per record
        std::vector<int> casings;    // casing entries per record
        double firstCasing;          // depth of the first record's casing, when it has one with a depth
        QStringList warnings;
    } cases[] = {
        {"1.10 parts padded, one casing entry without depth", 110,
         FamilyElement(digging, {{"測定年", "1998"}, {"測定月", "7"}, {"測定日", "3"}, {"掘進深度", "4.5"}})
             + FamilyElement(digging, {{"測定年", "1998"}, {"測定月", "12"}, {"測定日", "05"}, {"掘進深度", "x"}}),
         true, {"1998-07-03", "1998-12-05"}, {4.5, -1}, {1, 1}, -1, {}},
        {"1.10 missing day: dropped with its warning, the next one read", 110,
         FamilyElement(digging, {{"測定年", "2004"}, {"測定月", "4"}, {"掘進深度", "1"}})
             + FamilyElement(digging, {{"測定年", "98"}, {"測定月", ""}, {"測定日", "1"}, {"掘進深度", "2"}}),
         false, {"98--01"}, {2}, {1}, -1, {"掘削工程_測定日は必須です"}},
        {"2.00 without casing warns", 200,
         FamilyElement(digging, {{"測定年月日", "2003-05-01"}, {"掘進深度", "3"}}), true, {"2003-05-01"}, {3}, {0},
         -1, {"掘削工程_ケーシング下端深度は必須です"}},
        {"2.10 without casing is silent", 210,
         FamilyElement(digging, {{"測定年月日", "2003-05-01"}, {"掘進深度", "3"}}), true, {"2003-05-01"}, {3}, {0},
         -1, {}},
        {"3.00 two casings keep the first; 削孔工程 not read", 300,
         FamilyElement(digging, {{"測定年月日", ""}, {"ケーシング下端深度", "2.5"}, {"掘進深度", "3"},
                                 {"ケーシング下端深度", "9"}})
             + FamilyElement(boring, {{"測定年月日", "2003-05-02"}, {"削孔深度", "1"}}),
         true, {""}, {3}, {1}, 2.5, {}},
        {"4.00 read under 削孔工程 only", 400,
         FamilyElement(digging, {{"測定年月日", "2003-05-01"}, {"掘進深度", "3"}})
             + FamilyElement(boring, {{"測定年月日", "2003-05-02"}, {"削孔深度", "1"}, {"ケーシング下端深度", "1"}}),
         true, {"2003-05-02"}, {1}, {1}, 1, {}},
        {"4.00 missing depth dropped", 400, FamilyElement(boring, {{"測定年月日", "2003-05-02"}}), false, {}, {}, {},
         -1, {"削孔工程_削孔深度は必須です"}},
        {"no element", 200, QString(), true, {}, {}, {}, -1, {}},
    };
    for (const auto& c : cases) {
        ClearErrorsAndWarnings();
        TBoringXmlCursor& data = Load(c.families, c.version);
        const bool result =
            c.version == 110 ? reader.ReadDrillingProgressV110(data) : reader.ReadDrillingProgress(data);
        EXPECT_EQ(result, c.result) << c.what;
        QStringList dates;
        std::vector<double> depths;
        std::vector<int> casings;
        for (const TDrillingProgress& progress : records.DrillingProgresses) {
            dates << progress.MeasuringDate;
            // A null depth is mapped to -1 so that absent values can stand in the expected
            // vectors.
            depths.push_back(progress.DrillingDepth.IsNull() ? -1 : progress.DrillingDepth.ToDouble());
            casings.push_back(static_cast<int>(progress.Casings.size()));
        }
        EXPECT_EQ(dates, c.dates) << c.what;
        EXPECT_EQ(depths, c.depths) << c.what;
        EXPECT_EQ(casings, c.casings) << c.what;
        // The first casing depth is compared only when the first record has a casing; a null depth
        // becomes -1, as for the drilled depth.
        if (!records.DrillingProgresses.empty() && !records.DrillingProgresses[0].Casings.empty()) {
            const TDepth& casing = records.DrillingProgresses[0].Casings[0].BottomDepth;
            EXPECT_EQ(casing.IsNull() ? -1 : casing.ToDouble(), c.firstCasing) << c.what;
        }
        EXPECT_EQ(Warnings(), c.warnings) << c.what;
    }
}

} // namespace
