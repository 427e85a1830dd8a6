/*
 * Tests TRockSoil, a stratum holding a name, a symbol, two-slot name parts of names, symbols and
 * tagged codes, and a vector of rock class lists. ComposeFromGeologyParts and
 * ComposeFromSoilRockParts turn the part codes into one class list and build the composed name and
 * symbol. ComposeNameParts goes the other way: it splits the name and symbol according to the
 * first class list and derives the part codes. A failed composition either marks part codes
 * through their tags or keeps an earlier classification.
 */
#include <gtest/gtest.h>

#include <vector>

#include "TestSupport.h"
#include "boring/TRockSoil.h"

namespace {

// Selects which composition method a table case calls.
enum class Codes { Geology, SoilRock };

// Expected Rock and Lithofacies values of one resulting class.
struct ExpectedClass {
    std::int32_t rock;
    std::int32_t lithofacies;
};

// Fills both slots, and gives both codes tag 0.
TRockSoil StratumWithParts(const QString& name1, const QString& name2, const QString& symbol1,
    const QString& symbol2, std::int32_t code1, std::int32_t code2)
{
    TRockSoil stratum;
    stratum.NameParts.Names = {name1, name2};
    stratum.NameParts.Symbols = {symbol1, symbol2};
    stratum.NameParts.Codes = {TTaggedInt(code1, 0), TTaggedInt(code2, 0)};
    return stratum;
}

TRockClass ClassWithRock(std::int32_t rock)
{
    TRockClass rockClass;
    rockClass.Rock = TTaggedInt(rock, 0);
    return rockClass;
}

} // namespace

TEST(RockSoil, ComposeFromNameParts)
{
    struct Case {
        const char* name;
        Codes codes;
        QString name1, name2, symbol1, symbol2;
        std::int32_t code1, code2;
        bool result;
        QString composedName, composedSymbol;
        std::int32_t kind;
        std::vector<ExpectedClass> classes;
        std::int32_t tag1, tag2; // tags of the name-part codes afterwards
    };
    const std::int32_t none = NullInt;
    // Two parts of the same slot make a Kind 2 list with one class per part. The name is joined
    // with "・", and two-character names get "互層" appended unless the second name already ends in
    // it. Codes from two different slots combine into one Kind 1 class holding both a rock and a
    // lithofacies. A code that does not convert yields one class with nothing set. Geology codes
    // keep their tags on failure, whereas soil-rock codes tag the failing part with 1.
    const Case cases[] = {
        {"one-character parts of one slot", Codes::Geology, "砂", "礫", "", "", 101, 211, true, "砂・礫", "・", 2,
            {{521111000, none}, {531100000, none}}, 0, 0},
        {"two-character parts of one slot", Codes::Geology, "砂岩", "泥岩", "", "", 101, 211, true,
            "砂岩・泥岩互層", "・", 2, {{521111000, none}, {531100000, none}}, 0, 0},
        {"a name already ending in the alternation", Codes::Geology, "砂岩", "泥岩互層", "", "", 101, 211, true,
            "砂岩・泥岩互層", "・", 2, {{521111000, none}, {531100000, none}}, 0, 0},
        {"1.10 codes of two slots make one class", Codes::Geology, "砂岩", "風化", "", "", 101, 1, true, "砂岩",
            "", 1, {{521111000, 599200002}}, 0, 0},
        {"1.10 second part not given", Codes::Geology, "砂岩", "", "", "", 101, none, true, "砂岩", "", 1,
            {{521111000, none}}, 0, 0},
        {"1.10 code that does not convert is not marked", Codes::Geology, "砂岩", "", "", "", 5, none, false,
            "砂岩", "", 1, {{none, none}}, 0, 0},
        {"1.10 second code that does not convert", Codes::Geology, "砂", "礫", "", "", 101, 5, false, "砂・礫",
            "・", 1, {{none, none}}, 0, 0},
        {"2.x parts of one slot", Codes::SoilRock, "砂岩", "泥岩", "Ss", "Ms", 1100, 1101, true, "砂岩・泥岩互層",
            "Ss・Ms", 2, {{531111000, none}, {521111000, none}}, 0, 0},
        {"2.x codes of two slots join the names", Codes::SoilRock, "砂岩", "凝灰質", "Ss", "Tf", 1100, 12010,
            true, "砂岩・凝灰質", "Ss", 1, {{531111000, 210000000}}, 0, 0},
        {"2.x code that does not convert is marked", Codes::SoilRock, "砂岩", "", "Ss", "", 2500, none, false,
            "砂岩", "Ss", 1, {{none, none}}, 1, 0},
        {"2.x second code without rock code is marked", Codes::SoilRock, "砂岩", "混在岩", "Ss", "Mx", 1100,
            20170, false, "砂岩・混在岩互層", "Ss・Mx", 1, {{none, none}}, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TRockSoil stratum = StratumWithParts(c.name1, c.name2, c.symbol1, c.symbol2, c.code1, c.code2);
        const bool result =
            c.codes == Codes::Geology ? stratum.ComposeFromGeologyParts() : stratum.ComposeFromSoilRockParts();
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(stratum.Name, c.composedName);
        EXPECT_EQ(stratum.Symbol, c.composedSymbol);
        // Composition always leaves exactly one class list, even when it fails.
        ASSERT_EQ(stratum.RockClassLists.size(), 1u);
        const TRockClassList& list = stratum.RockClassLists.front();
        EXPECT_EQ(list.Kind, c.kind);
        ASSERT_EQ(list.Classes.size(), c.classes.size());
        for (std::size_t i = 0; i < c.classes.size(); ++i) {
            EXPECT_EQ(list.Classes[i].Rock.Value, c.classes[i].rock) << "class " << i;
            EXPECT_EQ(list.Classes[i].Lithofacies.Value, c.classes[i].lithofacies) << "class " << i;
            EXPECT_TRUE(list.Classes[i].MetamorphicRock.IsNull());
            // The rock tag is 0 after success and stays at the default 99 after failure.
            EXPECT_EQ(list.Classes[i].Rock.Tag, c.result ? 0 : 99) << "class " << i;
        }
        EXPECT_EQ(stratum.NameParts.Codes[0].Tag, c.tag1);
        EXPECT_EQ(stratum.NameParts.Codes[1].Tag, c.tag2);
        // Composition changes only the tags of the part codes, never their values.
        EXPECT_EQ(stratum.NameParts.Codes[0].Value, c.code1);
    }
}

TEST(RockSoil, FailedCompositionKeepsAClassifiedStratumAsItIs)
{
    // The stratum already holds a MixedLayer list with one class, and a failed composition must
    // leave that list exactly as it was.
    TRockSoil classified = StratumWithParts("砂岩", "", "", "", 5, NullInt);
    TRockClassList earlier;
    earlier.Kind = TRockClassList::MixedLayer;
    earlier.Add(ClassWithRock(531111000));
    classified.AddRockClassList(earlier);
    EXPECT_FALSE(classified.ComposeFromGeologyParts());
    ASSERT_EQ(classified.RockClassLists.size(), 1u);
    EXPECT_EQ(classified.RockClassLists[0].Kind, TRockClassList::MixedLayer);
    ASSERT_EQ(classified.RockClassLists[0].Classes.size(), 1u);
    EXPECT_EQ(classified.RockClassLists[0].Classes[0].Rock.Value, 531111000);

    TRockSoil emptyList = StratumWithParts("砂岩", "", "", "", 5, NullInt);
    emptyList.AddRockClassList(earlier);
    // When the existing list is present but empty, a failed composition puts one class into it
    // with nothing set.
    emptyList.RockClassLists[0].Clear();
    EXPECT_FALSE(emptyList.ComposeFromGeologyParts());
    ASSERT_EQ(emptyList.RockClassLists.size(), 1u);
    ASSERT_EQ(emptyList.RockClassLists[0].Classes.size(), 1u);
    EXPECT_TRUE(emptyList.RockClassLists[0].Classes[0].Rock.IsNull());
}

TEST(RockSoil, RockClassListsByIndexAndIndependentCopies)
{
    TRockSoil stratum;
    // On a stratum with no lists, index 0 creates an empty SingleLayer list, while any other index
    // returns null without creating anything.
    EXPECT_EQ(stratum.GetRockClassList(1), nullptr);
    EXPECT_EQ(stratum.GetRockClassList(-1), nullptr);
    EXPECT_TRUE(stratum.RockClassLists.empty());
    TRockClassList* first = stratum.GetRockClassList(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Kind, TRockClassList::SingleLayer);
    EXPECT_EQ(first->GetCount(), 0);
    EXPECT_EQ(stratum.GetRockClassList(1), nullptr);
    // A repeated call returns the same list while no list has been added in between.
    EXPECT_EQ(stratum.GetRockClassList(0), first);

    first->Add(ClassWithRock(521111000));
    // The copy is deep: clearing its lists and renaming its parts leaves the source unchanged.
    TRockSoil copy = stratum;
    copy.ClearRockClassLists();
    copy.NameParts.Names[0] = "x";
    ASSERT_EQ(stratum.RockClassLists.size(), 1u);
    EXPECT_EQ(stratum.RockClassLists[0].Classes[0].Rock.Value, 521111000);
    EXPECT_TRUE(stratum.NameParts.Names[0].isEmpty());

    stratum.NameParts.Names[1] = "泥岩";
    stratum.NameParts.Codes[1] = TTaggedInt(1101, 1);
    // NameParts.Clear empties the names, unsets the codes and resets their tags to 0.
    stratum.NameParts.Clear();
    EXPECT_TRUE(stratum.NameParts.Names[1].isEmpty());
    EXPECT_TRUE(stratum.NameParts.Codes[1].IsNull());
    EXPECT_EQ(stratum.NameParts.Codes[1].Tag, 0);
}

TEST(RockSoil, ComposeNameParts)
{
    struct Case {
        const char* title;
        std::int32_t kind;
        std::vector<std::int32_t> rocks;
        QString name, symbol;
        int mode;
        bool result;
        QString name1, name2, symbol1, symbol2;
        std::int32_t code1, code2;
        int messages;
    };
    const std::int32_t none = NullInt;
    // The mode changes which code a rock maps to. With mode 32, rock 532100000 gives 3000, and
    // with mode 0 it gives 11020, while 531111000 gives 1100 under modes 32 and 1. Alternating
    // names and symbols are split at "・", dropping "互層". A symbol without the separator goes whole
    // into the first slot. A missing class leaves its code not set and reports one access message.
    // The mixed layer keeps its name whole and gets symbol Mx and code 20170 with no classes.
    const Case cases[] = {
        {"mixed layer", 3, {}, "混在岩", "", 32, true, "混在岩", "", "Mx", "", 20170, none, 0},
        {"single layer", 1, {531111000}, "砂岩", "Ss", 32, true, "砂岩", "", "Ss", "", 1100, none, 0},
        {"alternative numbering", 1, {532100000}, "泥岩", "Ms", 32, true, "泥岩", "", "Ms", "", 3000, none, 0},
        {"own numbering", 1, {532100000}, "泥岩", "Ms", 0, true, "泥岩", "", "Ms", "", 11020, none, 0},
        {"own numbering elsewhere alike", 1, {531111000}, "砂岩", "Ss", 1, true, "砂岩", "", "Ss", "", 1100, none,
            0},
        {"alternating beds", 2, {531111000, 521111000}, "砂岩・泥岩互層", "Ss・Ms", 32, true, "砂岩", "泥岩", "Ss",
            "Ms", 1100, 1101, 0},
        {"alternating beds without a symbol", 2, {531111000, 521111000}, "砂・礫", "", 32, true, "砂", "礫", "",
            "", 1100, 1101, 0},
        {"a symbol without the separator", 2, {531111000, 521111000}, "砂・礫", "SG", 32, true, "砂", "礫", "SG",
            "", 1100, 1101, 0},
        {"single layer without a class", 1, {}, "砂岩", "Ss", 32, true, "砂岩", "", "Ss", "", none, none, 1},
        {"alternating beds with one class", 2, {531111000}, "砂岩・泥岩互層", "Ss・Ms", 32, true, "砂岩", "泥岩",
            "Ss", "Ms", 1100, none, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        MessageRecorder recorder;
        TRockSoil stratum;
        stratum.Name = c.name;
        stratum.Symbol = c.symbol;
        // A tagged second code is planted so that each case proves ComposeNameParts replaces it
        // and resets the tags to 0.
        stratum.NameParts.Codes[1] = TTaggedInt(4000, 1); // replaced by the new name parts
        TRockClassList list;
        list.Kind = c.kind;
        for (std::int32_t rock : c.rocks)
            list.Add(ClassWithRock(rock));
        stratum.AddRockClassList(list);

        EXPECT_EQ(stratum.ComposeNameParts(c.mode), c.result);
        const TRockSoilNameParts& parts = stratum.NameParts;
        EXPECT_EQ(parts.Names[0], c.name1);
        EXPECT_EQ(parts.Names[1], c.name2);
        EXPECT_EQ(parts.Symbols[0], c.symbol1);
        EXPECT_EQ(parts.Symbols[1], c.symbol2);
        EXPECT_EQ(parts.Codes[0].Value, c.code1);
        EXPECT_EQ(parts.Codes[1].Value, c.code2);
        EXPECT_EQ(parts.Codes[0].Tag, 0);
        EXPECT_EQ(parts.Codes[1].Tag, 0);
        // The message count equals the number of classes the list was missing.
        EXPECT_EQ(recorder.Messages().size(), c.messages);
        for (const QString& message : recorder.Messages())
            EXPECT_EQ(message, "error rockclass access");
    }
}

TEST(RockSoil, ComposeNamePartsLeavesThePartsWhenItCannotSplit)
{
    TRockSoil stratum;
    stratum.NameParts.Names = {QStringLiteral("砂岩"), QStringLiteral("泥岩")};
    stratum.NameParts.Codes[0] = TTaggedInt(1100, 1);
    // With no list, the call returns false and, unlike GetRockClassList(0), creates none.
    EXPECT_FALSE(stratum.ComposeNameParts(32)); // no list at all
    EXPECT_TRUE(stratum.RockClassLists.empty());

    TRockClassList alternating;
    alternating.Kind = TRockClassList::AlternatingBeds;
    alternating.Add(ClassWithRock(531111000));
    alternating.Add(ClassWithRock(521111000));
    stratum.AddRockClassList(alternating);
    // For alternating beds, a name without the separator or an empty name cannot be split, so the
    // call returns false and the old parts, codes and tags stay.
    for (const QString& name : {QStringLiteral("砂岩泥岩互層"), QString()}) {
        stratum.Name = name;
        EXPECT_FALSE(stratum.ComposeNameParts(32));
        EXPECT_EQ(stratum.NameParts.Names[1], "泥岩");
        EXPECT_EQ(stratum.NameParts.Codes[0].Value, 1100);
        EXPECT_EQ(stratum.NameParts.Codes[0].Tag, 1);
    }
}
