#include <algorithm>

#include "BedDataHarness.h"
#include "ShippedDictionaryFixture.h"

namespace {

// The strata are analysed with the shipped dictionary, installed as the dictionary of the run.
class BedDataRealLogsTest : public ShippedDictionaryFixtureOn<BedDataHarness> {
protected:
    RockFormDictionaryOverride installed{dictionary};
};

template <typename List>
bool Sorted(const List& list)
{
    return std::is_sorted(list.begin(), list.end());
}

// The whole data section of each real log, read as an import reads it: the version from the
// DTD file name of its DOCTYPE, standard (none of them says expand="true").
TEST_F(BedDataRealLogsTest, RealDataSectionsGiveTheirCounts)
{
    const struct {
        const char* path;
        std::size_t spts;
        std::size_t strata;
    } cases[] = {
        {"realdata/survey-brg150-bed300-sjis/DATA/BED0001.XML", 16, 9},
        {"realdata/survey-brg150-bed300-sjis/DATA/BED0002.XML", 17, 8},
        {"realdata/survey-brg200-bed400-utf8/DATA/BED0001.XML", 11, 2},
        {"realdata/survey-brg200-bed400-utf8/DATA/BED0002.XML", 9, 5},
        {"realdata/survey-brg200-bed400-utf8/DATA/BED0003.XML", 19, 4},
        {"realdata/survey-brg200-bed400-utf8/DATA/BED0004.XML", 0, 3},
    };
    for (const auto& c : cases) {
        ClearErrorsAndWarnings();
        TBoringXmlCursor* log = LoadLog(c.path, 0);
        ASSERT_NE(log, nullptr);
        TBoringVersion version(ReadDtdVersion(GetDocTypeDtdFileName(*document)).Digits.toInt());
        TBoringLogRecords read;
        EXPECT_TRUE(ReadBedData(log->Parent, &read, &version, false)) << c.path;

        EXPECT_EQ(read.SPTs.size(), c.spts) << c.path;
        EXPECT_EQ(read.RockSoils.size(), c.strata) << c.path;
        EXPECT_TRUE(Sorted(read.RockSoils)) << c.path;
        EXPECT_TRUE(Sorted(read.SPTs)) << c.path;
        EXPECT_TRUE(Sorted(read.ObservationNotes)) << c.path;
        EXPECT_TRUE(Sorted(read.ColorTones)) << c.path;
        EXPECT_TRUE(Sorted(read.Samplings)) << c.path;
        EXPECT_TRUE(Sorted(read.WaterLevels)) << c.path;
        EXPECT_TRUE(Sorted(read.DrillingProgresses)) << c.path;
        EXPECT_TRUE(Sorted(read.PoreSizeProtections)) << c.path;
        EXPECT_TRUE(Sorted(read.CoreLengthInfos)) << c.path;
        EXPECT_TRUE(Sorted(read.DrillingCoreInfos)) << c.path;
        EXPECT_TRUE(Warnings().isEmpty()) << c.path << ": " << Warnings().join(u'\n').toStdString();
    }
    EXPECT_TRUE(messages.Messages().isEmpty()) << messages.Messages().join(u'\n').toStdString();
}

} // namespace
