#include <gtest/gtest.h>

#include <vector>

#include "FakeRockDictionary.h"
#include "rockname/RockSoilNameAnalysis.h"

namespace {

using D = FakeRockDictionary;
using Records = std::vector<TUnplacedNamePart>;

struct AnalysisCase {
    QString Name;
    int Kind;
    std::vector<Slots> Classes;
    Records Unplaced;
};

class GeologyDivisionAnalysis : public ::testing::Test {
protected:
    FakeRockDictionary fake;
};

TEST_F(GeologyDivisionAnalysis, NamesGiveOneOrTwoConstituentsAndTheirUnplacedParts)
{
    const Slot none;
    const Slot sandstone{D::Sandstone, 0};
    const Slot mudstone{D::Mudstone, 0};
    const Slot banded{D::Banded, 0};
    const Slot unknown{999999999, 0};
    const AnalysisCase cases[] = {
        {u"砂岩"_qs, 1, {{sandstone, none, none, none}}, {}},
        {u"礫岩"_qs, 1, {{Slot{D::Conglomerate, 1}, none, none, none}}, {}},
        {u"赤縞"_qs, 1, {{unknown, none, none, none}}, {{u"赤縞"_qs, u"赤縞"_qs, -1, -1}}},
        // A second rock opens a second constituent: mixed beds.
        {u"砂岩・泥岩"_qs, 3, {{sandstone, none, none, none}, {mudstone, none, none, none}}, {}},
        // No counterpart check when the analysis fills a slot itself.
        {u"片岩・砂岩"_qs, 1, {{sandstone, none, Slot{D::Schist, 0}, none}}, {}},
        // Two parts of a layered name are two constituents even when the slot was free.
        {u"砂岩・縞互層"_qs, 2, {{sandstone, none, none, none}, {none, banded, none, none}}, {}},
        // Never a third constituent.
        {u"砂岩・泥岩・頁岩互層"_qs, 2, {{sandstone, none, none, none}, {mudstone, none, none, none}},
         {{u"砂岩"_qs, u"砂岩"_qs, 1, 0}, {u"泥岩"_qs, u"泥岩"_qs, 1, 1}, {u"頁岩"_qs, u"頁岩"_qs, -1, -1}}},
        // The head of a part whose tail was recognised comes first.
        {u"砂岩泥岩互層"_qs, 2, {{sandstone, none, none, none}, {mudstone, none, none, none}}, {}},
        // One constituent found: the placeholder after it, or before it when the part was not placed.
        {u"縞互層"_qs, 2, {{none, banded, none, none}, {unknown, none, none, none}}, {}},
        {u"赤縞互層"_qs, 2, {{unknown, none, none, none}, {unknown, none, none, none}},
         {{u"赤縞"_qs, u"赤縞"_qs, -1, -1}}},
        // A single note part fills only a free slot.
        {u"砂岩(縞)"_qs, 1, {{sandstone, banded, none, none}}, {}},
        {u"砂岩(泥岩)"_qs, 1, {{sandstone, none, none, none}}, {}},
        {u"砂岩(赤縞)"_qs, 1, {{sandstone, none, none, none}},
         {{u"砂岩"_qs, u"砂岩"_qs, 1, 0}, {u"赤縞"_qs, u"赤縞"_qs, -1, -1}}},
        {u"(泥岩)"_qs, 1, {{mudstone, none, none, none}}, {{QString(), QString(), -1, -1}}},
        // A form completed by the rocks of its note; note parts it cannot use are not reported.
        {u"縞(砂岩・泥岩)"_qs, 3, {{sandstone, banded, none, none}, {mudstone, banded, none, none}}, {}},
        {u"縞(砂岩・泥岩・頁岩)"_qs, 3, {{sandstone, banded, none, none}, {mudstone, banded, none, none}}, {}},
        {u"("_qs, 1, {{unknown, none, none, none}}, {}},
    };
    for (const AnalysisCase& c : cases) {
        TRockClassList out;
        out.Add(RockClassOf({Slot{D::Shale, 5}, none, none, none}));
        Records unplaced{{u"old"_qs, u"old"_qs, 1, 1}};
        ASSERT_TRUE(AnalyzeRockSoilName(c.Name, out, unplaced)) << c.Name.toStdString();
        EXPECT_EQ(out.Kind, c.Kind) << c.Name.toStdString();
        EXPECT_EQ(SlotsIn(out), c.Classes) << c.Name.toStdString();
        EXPECT_EQ(unplaced, c.Unplaced) << c.Name.toStdString();
    }
}

TEST_F(GeologyDivisionAnalysis, AnEmptyNameLeavesBothContainersAlone)
{
    TRockClassList out;
    out.Kind = TRockClassList::MixedLayer;
    out.Add(RockClassOf({Slot{D::Shale, 5}, Slot{}, Slot{}, Slot{}}));
    Records unplaced{{u"old"_qs, u"old"_qs, 1, 1}};
    EXPECT_FALSE(AnalyzeRockSoilName(QString(), out, unplaced));
    EXPECT_EQ(out.Kind, TRockClassList::MixedLayer);
    EXPECT_EQ(SlotsIn(out), (std::vector<Slots>{{Slot{D::Shale, 5}, Slot{}, Slot{}, Slot{}}}));
    EXPECT_EQ(unplaced, (Records{{u"old"_qs, u"old"_qs, 1, 1}}));
}

} // namespace
