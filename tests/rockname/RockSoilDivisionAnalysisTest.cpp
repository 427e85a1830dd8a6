/*
 * Tests the analysis of a stratum's rock and soil division name. NormalizeRockSoilBrackets trims
 * the text and maps full-width brackets and the half-width dot. ParseRockSoilName splits a name
 * into a list kind (1 single, 2 for names ending in 互層, 3 for 混在層) and one or two rock classes.
 * AnalyzeRockSoil runs both on a TRockSoil: a stratum with no usable stored codes takes the parsed
 * list, and otherwise its stored codes are tagged 0 where the name confirms them and 1 where it
 * does not. Each test holds a FakeRockDictionary member for the names and a MessageRecorder for
 * the messages.
 */
#include <gtest/gtest.h>

#include <vector>

#include "FakeRockDictionary.h"
#include "TestSupport.h"
#include "boring/TRockSoil.h"
#include "rockname/RockSoilNameAnalysis.h"

namespace {

using D = FakeRockDictionary;

const Slot none;
const Slot sandstone{D::Sandstone, 0};
const Slot mudstone{D::Mudstone, 0};

class RockSoilDivisionAnalysis : public ::testing::Test {
protected:
    FakeRockDictionary fake;
    MessageRecorder messages;
};

struct NormalCase {
    QString Text;
    bool Changed;
    QString Normal;
};

TEST_F(RockSoilDivisionAnalysis, BracketsAndTheHalfWidthDotAreMappedAfterTrimming)
{
    // Blanks and tabs are trimmed, but a leading ideographic space stays. The result is true only
    // when a character was mapped, so trimming alone returns false: full-width parentheses become
    // ASCII ones and the half-width middle dot becomes the full-width one.
    const NormalCase cases[] = {
        {u"砂岩"_qs, false, u"砂岩"_qs},
        {u" 砂岩\t"_qs, false, u"砂岩"_qs},
        {u"　砂岩"_qs, false, u"　砂岩"_qs},
        {u" 砂岩（泥岩） "_qs, true, u"砂岩(泥岩)"_qs},
        {u"砂岩･泥岩"_qs, true, u"砂岩・泥岩"_qs},
        {QString(), false, QString()},
    };
    for (const NormalCase& c : cases) {
        QString text = c.Text;
        EXPECT_EQ(NormalizeRockSoilBrackets(text), c.Changed) << c.Text.toStdString();
        EXPECT_EQ(text, c.Normal) << c.Text.toStdString();
    }
}

struct ParseCase {
    QString Name;
    int Kind;
    std::vector<Slots> Classes;
};

TEST_F(RockSoilDivisionAnalysis, NamesParseIntoOneEntryOrTwoInTheOrderOfTheText)
{
    const Slots sandstoneOnly{sandstone, none, none, none};
    const Slots mudstoneOnly{mudstone, none, none, none};
    const std::vector<Slots> sandstoneThenMudstone{sandstoneOnly, mudstoneOnly};
    // Separators such as the dot, commas, a hyphen or none at all split two constituents in text
    // order. A 互層 or 混在層 ending must close the name for kind 2 or 3, and a trailing blank leaves
    // it at kind 1; in 砂岩優勢泥岩 without an ending, the class is mudstone.
    const ParseCase cases[] = {
        {u"砂岩"_qs, 1, {sandstoneOnly}},
        // The note fills only the slots the name leaves empty, without the counterpart check.
        {u"砂岩(泥岩)"_qs, 1, {sandstoneOnly}},
        {u"砂岩(縞)"_qs, 1, {{sandstone, Slot{D::Banded, 0}, none, none}}},
        {u"砂岩(片岩)"_qs, 1, {{sandstone, none, Slot{D::Schist, 0}, none}}},
        {u"(砂岩)"_qs, 1, {sandstoneOnly}},
        {u"砂岩(泥岩)互層"_qs, 1, {sandstoneOnly}},
        // A single-layer name uses its first constituent only.
        {u"砂岩・泥岩"_qs, 1, {sandstoneOnly}},
        {u"砂岩優勢泥岩"_qs, 1, {mudstoneOnly}},
        {u"泥岩混在岩"_qs, 1, {mudstoneOnly}},
        // A blank after the layer word hides it.
        {u"砂岩・泥岩互層 "_qs, 1, {sandstoneOnly}},
        {u"砂岩・泥岩互層"_qs, 2, sandstoneThenMudstone},
        {u"砂岩泥岩互層"_qs, 2, sandstoneThenMudstone},
        {u"砂岩優勢泥岩互層"_qs, 2, sandstoneThenMudstone},
        {u"砂岩・泥岩混在層"_qs, 3, sandstoneThenMudstone},
        {u"砂岩、泥岩互層"_qs, 2, sandstoneThenMudstone},
        {u"砂岩,泥岩互層"_qs, 2, sandstoneThenMudstone},
        {u"砂岩-泥岩互層"_qs, 2, sandstoneThenMudstone},
        {u"砂岩，泥岩互層"_qs, 2, sandstoneThenMudstone},
        {u"砂岩･泥岩互層"_qs, 2, sandstoneThenMudstone},
        // A form takes no rock slot: both constituents' names fill the first.
        {u"縞・砂岩互層"_qs, 2, {{sandstone, Slot{D::Banded, 0}, none, none}, Slots{}}},
        {u"縞互層"_qs, 2, {{none, Slot{D::Banded, 0}, none, none}, Slots{}}},
    };
    for (const ParseCase& c : cases) {
        TRockClassList out;
        ASSERT_TRUE(ParseRockSoilName(c.Name, &out)) << c.Name.toStdString();
        EXPECT_EQ(out.Kind, c.Kind) << c.Name.toStdString();
        EXPECT_EQ(SlotsIn(out), c.Classes) << c.Name.toStdString();
    }
    // An empty name fails to parse and leaves the list with no classes.
    TRockClassList untouched;
    EXPECT_FALSE(ParseRockSoilName(QString(), &untouched));
    EXPECT_EQ(untouched.GetCount(), 0);
}

// The normalised text is written back only when a character was mapped: " 砂岩 " keeps its blanks,
// while " 砂岩･泥岩互層 " loses them because its dot was mapped.
TEST_F(RockSoilDivisionAnalysis, TheNameIsRewrittenOnlyWhenACharacterWasMapped)
{
    const struct {
        QString Name;
        QString After;
    } cases[] = {
        {u" 砂岩 "_qs, u" 砂岩 "_qs},
        {u"砂岩（泥岩）"_qs, u"砂岩(泥岩)"_qs},
        {u" 砂岩･泥岩互層 "_qs, u"砂岩・泥岩互層"_qs},
    };
    for (const auto& c : cases) {
        TRockSoil stratum;
        stratum.Name = c.Name;
        AnalyzeRockSoil(&stratum);
        EXPECT_EQ(stratum.Name, c.After);
    }

    // A stratum with no name keeps its stored kind-2 list of one empty class unchanged and records
    // no message.
    TRockSoil empty;
    empty.AddRockClassList(ListOf(2, {Slots{}}));
    AnalyzeRockSoil(&empty);
    ASSERT_EQ(empty.RockClassLists.size(), 1u);
    EXPECT_EQ(SlotsIn(empty.RockClassLists.front()), (std::vector<Slots>{Slots{}}));
    EXPECT_TRUE(messages.Messages().isEmpty());
}

TEST_F(RockSoilDivisionAnalysis, AStratumWithoutStoredCodesTakesTheParsedList)
{
    const Slot tagged{NullInt, 1};
    // Stratum 0 has no lists, stratum 1 one empty list, and stratum 2 two lists whose first class
    // holds only tags with no values. Each ends with the single parsed kind-2 list in place of
    // whatever it held.
    std::vector<TRockSoil> strata(3);
    strata[1].AddRockClassList(ListOf(1, {}));
    strata[2].AddRockClassList(ListOf(3, {{tagged, tagged, none, none}, {mudstone, none, none, none}}));
    strata[2].AddRockClassList(ListOf(1, {{mudstone, none, none, none}}));
    for (TRockSoil& stratum : strata) {
        stratum.Name = u"砂岩・泥岩互層"_qs;
        AnalyzeRockSoil(&stratum);
        ASSERT_EQ(stratum.RockClassLists.size(), 1u);
        EXPECT_EQ(stratum.RockClassLists.front().Kind, 2);
        EXPECT_EQ(SlotsIn(stratum.RockClassLists.front()),
                  (std::vector<Slots>{{sandstone, none, none, none}, {mudstone, none, none, none}}));
    }
    EXPECT_TRUE(messages.Messages().isEmpty());
}

struct CompareCase {
    const char* What;
    QString Name;
    TRockClassList Stored;
    std::vector<Slots> Tagged;
    int Messages;
};

TEST_F(RockSoilDivisionAnalysis, StoredCodesAreConfirmedOrQuestionedByTheName)
{
    // Stored slots carry tag 5, so every rewritten tag is visible: 0 for confirmed and 1 for
    // questioned.
    const Slot storedSandstone{D::Sandstone, 5};
    const Slot storedShale{D::Shale, 5};
    const Slot storedForm{D::Banded, 5};
    const Slot unsetTagged{NullInt, 5};
    // When the stored kind matches the parsed kind, slots are compared one by one: sandstone is
    // confirmed with 0, the banded form the name lacks gets 1, and empty slots end as NullInt with
    // tag 0. When the kinds differ, each set slot gets 1, while the tagged empty slot keeps its 5
    // and empty slots stay as they were.
    const CompareCase cases[] = {
        {"same kind, one constituent", u"砂岩"_qs, ListOf(1, {{storedSandstone, storedForm, unsetTagged, none}}),
         {{Slot{D::Sandstone, 0}, Slot{D::Banded, 1}, Slot{NullInt, 0}, Slot{NullInt, 0}}}, 0},
        {"same kind, two constituents", u"砂岩・泥岩互層"_qs,
         ListOf(2, {{storedSandstone, none, none, none}, {storedShale, none, none, none}}),
         {{Slot{D::Sandstone, 0}, Slot{NullInt, 0}, Slot{NullInt, 0}, Slot{NullInt, 0}},
          {Slot{D::Shale, 1}, Slot{NullInt, 0}, Slot{NullInt, 0}, Slot{NullInt, 0}}},
         0},
        {"other kinds", u"砂岩"_qs, ListOf(2, {{storedSandstone, none, unsetTagged, none}, {storedShale, none, none, none}}),
         {{Slot{D::Sandstone, 1}, none, unsetTagged, none}, {Slot{D::Shale, 1}, none, none, none}}, 0},
        {"other kinds, one constituent", u"砂岩・泥岩互層"_qs, ListOf(1, {{storedSandstone, none, none, none}}),
         {{Slot{D::Sandstone, 1}, none, none, none}}, 0},
        // The stored layer lacks its second constituent: the list's access message, once.
        {"a layer of one constituent", u"砂岩・泥岩互層"_qs, ListOf(2, {{storedSandstone, none, none, none}}),
         {{Slot{D::Sandstone, 0}, Slot{NullInt, 0}, Slot{NullInt, 0}, Slot{NullInt, 0}}}, 1},
    };
    for (const CompareCase& c : cases) {
        messages.Clear();
        TRockSoil stratum;
        stratum.Name = c.Name;
        stratum.AddRockClassList(c.Stored);
        // Every stratum also gets a second stored list, which the analysis must leave alone, shale
        // with tag 5 included.
        stratum.AddRockClassList(ListOf(1, {{storedShale, none, none, none}}));
        AnalyzeRockSoil(&stratum);
        ASSERT_EQ(stratum.RockClassLists.size(), 2u) << c.What;
        EXPECT_EQ(stratum.RockClassLists[0].Kind, c.Stored.Kind) << c.What;
        EXPECT_EQ(SlotsIn(stratum.RockClassLists[0]), c.Tagged) << c.What;
        EXPECT_EQ(SlotsIn(stratum.RockClassLists[1]), (std::vector<Slots>{{storedShale, none, none, none}})) << c.What;
        // QStringList(n, text) builds n copies of the message, so a count of 0 requires that no
        // message was recorded.
        EXPECT_EQ(messages.Messages(), QStringList(c.Messages, u"error rockclass access"_qs)) << c.What;
    }
}

} // namespace
