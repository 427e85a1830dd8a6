/*
 * Reads the strata of six real boring logs with the shipped rock-form dictionary installed, and
 * checks each stratum against its row in RealStrata. Logs of version 3.00 go through
 * ReadRockSoilClass and 4.00 logs through ReadEngineeringGeologyName. Either way each stratum must
 * have one single-layer class list holding one class, whose code sits in only one of four slots.
 */
#include "BedDataHarness.h"
#include "RealStrata.h"
#include "ShippedDictionaryFixture.h"

namespace {

// The real logs read with the shipped dictionary, installed as the dictionary of the run.
class BedDataStrataRealTest : public ShippedDictionaryFixtureOn<BedDataHarness> {
protected:
    // The base fixture is constructed before this member, so dictionary already exists when the
    // override takes it, and the override lasts for the whole test body.
    RockFormDictionaryOverride installed{dictionary};
};

// Linear search by name, returning nullptr when no row matches; the test turns that into a failure
// naming the stratum.
const RealStratum* RealStratumNamed(const QString& name)
{
    for (const RealStratum& row : RealStrata) {
        if (row.Name == name)
            return &row;
    }
    return nullptr;
}

TEST_F(BedDataStrataRealTest, RealLogsGiveTheirStrataConfirmedByTheirNames)
{
    const struct {
        const char* path;
        std::int32_t version;
        std::size_t strata;
        const char* firstName;
        double firstDepth;
    } cases[] = {
        {"realdata/survey-brg150-bed300-sjis/DATA/BED0001.XML", 300, 9, "表土", 0.70},
        {"realdata/survey-brg150-bed300-sjis/DATA/BED0002.XML", 300, 8, "人工材料", 1.00},
        {"realdata/survey-brg200-bed400-utf8/DATA/BED0001.XML", 400, 2, "表土", 0.10},
        {"realdata/survey-brg200-bed400-utf8/DATA/BED0002.XML", 400, 5, "盛土", 0.55},
        {"realdata/survey-brg200-bed400-utf8/DATA/BED0003.XML", 400, 4, "礫混じり粘土", 0.80},
        {"realdata/survey-brg200-bed400-utf8/DATA/BED0004.XML", 400, 3, "礫混じり粘土", 0.80},
    };
    for (const auto& c : cases) {
        ClearErrorsAndWarnings();
        TBoringXmlCursor* log = LoadLog(c.path, c.version);
        ASSERT_NE(log, nullptr);

        EXPECT_TRUE(c.version == 300 ? reader.ReadRockSoilClass(*log) : reader.ReadEngineeringGeologyName(*log))
            << c.path;
        ASSERT_EQ(records.RockSoils.size(), c.strata) << c.path;
        EXPECT_EQ(records.RockSoils[0].Name, c.firstName) << c.path;
        // Compared as an exact double, for example 0.70 for the first stratum of the first log.
        EXPECT_EQ(records.RockSoils[0].Depth.ToDouble(), c.firstDepth) << c.path;
        for (const TRockSoil& stratum : records.RockSoils) {
            const RealStratum* row = RealStratumNamed(stratum.Name);
            ASSERT_NE(row, nullptr) << c.path << " " << stratum.Name.toStdString();
            ASSERT_EQ(stratum.RockClassLists.size(), 1u) << c.path;
            const TRockClassList& list = stratum.RockClassLists.front();
            EXPECT_EQ(list.Kind, TRockClassList::SingleLayer) << c.path;
            ASSERT_EQ(list.GetCount(), 1) << c.path;
            // All four slots are checked: the row's slot must hold its code and tag, and every
            // other slot NullInt with tag 0.
            for (int slot = 1; slot <= 4; ++slot) {
                const TTaggedInt* code = list.Classes.front().CodeInSlot(slot);
                EXPECT_EQ(code->Value, slot == row->Slot ? row->Code : NullInt) << row->Name.toStdString();
                EXPECT_EQ(code->Tag, slot == row->Slot ? row->Tag : 0) << row->Name.toStdString() << " slot " << slot;
            }
        }
        EXPECT_TRUE(Warnings().isEmpty()) << c.path;
    }
    // Checked once after all logs; any collected message fails the test and is printed one per
    // line.
    EXPECT_TRUE(messages.Messages().isEmpty()) << messages.Messages().join(u'\n').toStdString();
}

} // namespace
