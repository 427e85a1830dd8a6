// The stated codes of the real strata (RealStrata.h), confirmed by their names through the shipped
// dictionary.
#include <gtest/gtest.h>

#include "RealStrata.h"
#include "ShippedDictionaryFixture.h"
#include "boring/TRockSoil.h"
#include "rockname/RockSoilNameAnalysis.h"
#include "rockname/Rockformdata.h"

namespace {

// The shipped dictionary, as the dictionary of the run.
class RealStratumNames : public ShippedDictionaryFixture {
protected:
    // As a member, this override is constructed after the ShippedDictionaryFixture base, so the
    // base's dictionary already exists when it is handed over, and it is destroyed before that
    // base.
    RockFormDictionaryOverride installed{dictionary};
};

TEST_F(RealStratumNames, TheStatedCodesAreConfirmedByTheNames)
{
    for (const RealStratum& row : RealStrata) {
        TRockClass stated;
        *stated.CodeInSlot(row.Slot) = TTaggedInt(row.Code, 1);
        TRockClassList list;
        list.Add(stated);
        TRockSoil stratum;
        stratum.Name = row.Name;
        stratum.AddRockClassList(list);

        // The stratum already holds a list with the stated code, so the name is checked against
        // that code and no freshly parsed list is installed.
        AnalyzeRockSoil(&stratum);

        EXPECT_EQ(stratum.Name, row.Name);
        ASSERT_EQ(stratum.RockClassLists.size(), 1u);
        const TRockClassList& analysed = stratum.RockClassLists.front();
        ASSERT_EQ(analysed.GetCount(), 1) << row.Name.toStdString();
        // All four slots are checked: only the stated slot keeps its code, now with the row's tag;
        // every other slot must stay NullInt with tag 0.
        for (int slot = 1; slot <= 4; ++slot) {
            const TTaggedInt* code = analysed.Classes.front().CodeInSlot(slot);
            EXPECT_EQ(code->Value, slot == row.Slot ? row.Code : NullInt) << row.Name.toStdString();
            EXPECT_EQ(code->Tag, slot == row.Slot ? row.Tag : 0) << row.Name.toStdString() << " slot " << slot;
        }
    }
    // The message check comes after the loop, so a message raised by any row fails the test, and
    // the joined text shows it.
    EXPECT_TRUE(messages.Messages().isEmpty()) << messages.Messages().join(u'\n').toStdString();
}

} // namespace
