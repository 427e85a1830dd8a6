/*
 * Tests how strata are built from the 1.10 地質区分 family and the 2.x 土質岩種区分 family. A code that
 * converts fills the stratum's rock slots directly; otherwise the name is analysed into rocks. A
 * missing key child drops its element with a warning and makes the read fail, and an empty list
 * also warns that the family is missing. A nameless stratum at the same depth as the one before it
 * is skipped. The last test checks that 2.x name parts are rebuilt from the analysis, while 1.10
 * keeps them as read.
 */
#include "StrataHarness.h"

namespace {

using BedDataGeologyClassTest = StrataHarness;

// The rock the analysis gives for the last name of the analysed 1.10 case, which matches no rock.
constexpr int NoRock = 999999999;
// Old codes that convert: geology code 2 (a rock code), classification code 13010 (a lithofacies
// code). 95 and 41090 stand for rocks without a code, so they do not convert.
constexpr int GeologyCode2Rock = 534110100;
// What code 91 converts to in 1.10; it fills the second part of the alternating-beds case.
constexpr int GeologyCode91Rock = 999010002;
constexpr int Classification13010Form = 599200004;

// Wraps the children in one 地質区分 element, each child named with the family prefix.
QString Geology(std::initializer_list<std::pair<QString, QString>> children)
{
    return FamilyElement("地質区分", children);
}

QString SoilRock(std::initializer_list<std::pair<QString, QString>> children)
{
    return FamilyElement("土質岩種区分", children);
}

TEST_F(BedDataGeologyClassTest, StrataComposedOrAnalysed)
{
    // Code 41090 converts to no rock, so this stratum is analysed from its name. It is reused in
    // two 2.10 cases.
    const QString sandstoneNoCode =
        SoilRock({{"下端深度", "2"}, {"土質岩種区分1", "砂岩"}, {"分類コード1", "41090"}});
    // Each case gives a label, a version, the family texts, the expected read result, the strata
    // and the warnings. Only 2.00 warns, in table order, about absent children beyond the first
    // part; 2.01 and 2.10 stay silent. A family of the other version is ignored, so 2.10 with only
    // 地質区分 warns that 土質岩種区分 is missing.
    const StrataCase cases[] = {
        {"1.10 convertible code: composed, not analysed", 110,
         Geology({{"深度", "1.5"}, {"地質名称1", "砂岩"}, {"地質コード1", "2"}}), true,
         {{1.5, "砂岩", "", {{1, {{Slot{GeologyCode2Rock, 0}, Unset, Unset, Unset}}}}}}, {}},
        {"1.10 two parts of one slot: alternating beds", 110,
         Geology({{"深度", "3"}, {"地質名称1", "砂岩"}, {"地質コード1", "2"}, {"地質名称2", "泥岩"},
                  {"地質コード2", "91"}}),
         // The symbols are joined like the names, though 1.10 gives none.
         true, {{3, "砂岩・泥岩互層", "・", {{2, {RockOnly(GeologyCode2Rock, 0), RockOnly(GeologyCode91Rock, 0)}}}}}, {}},
        {"1.10 code without a rock, an empty code, a code that is no integer: analysed", 110,
         Geology({{"深度", "1"}, {"地質名称1", "砂岩"}, {"地質コード1", "95"}})
             + Geology({{"深度", "2"}, {"地質名称1", "泥岩"}, {"地質コード1", ""}})
             + Geology({{"深度", "3"}, {"地質名称1", "不明"}, {"地質コード1", "2.0"}}),
         true,
         {{1, "砂岩", "", {{1, {RockOnly(Sandstone, 0)}}}},
          {2, "泥岩", "", {{1, {RockOnly(Mudstone, 0)}}}},
          {3, "不明", "", {{1, {RockOnly(NoRock, 0)}}}}},
         {}},
        {"1.10 missing code: dropped with its warning, the next one read", 110,
         Geology({{"深度", "1"}, {"地質名称1", "砂岩"}})
             + Geology({{"深度", "2"}, {"地質名称1", "砂岩"}, {"地質コード1", "2"}}),
         false, {{2, "砂岩", "", {{1, {RockOnly(GeologyCode2Rock, 0)}}}}}, {"地質区分_地質コード1は必須です"}},
        {"1.10 every element dropped: the list is empty, so it is missing too", 110,
         Geology({{"深度", "1"}, {"地質コード1", "2"}}), false, {},
         {"地質区分_地質名称1は必須です", "地質区分がありません"}},
        {"1.10 none", 110, QString(), true, {}, {"地質区分がありません"}},
        {"2.10 none", 210, Geology({{"深度", "1"}, {"地質名称1", "砂岩"}, {"地質コード1", "2"}}), true, {},
         {"土質岩種区分がありません"}},
        {"2.00 every child: composed, no warning", 200,
         SoilRock({{"下端深度", "1"}, {"土質岩種区分1", "表土"}, {"土質岩種記号1", "Ts"}, {"分類コード1", "13010"},
                   {"土質岩種区分2", ""}, {"土質岩種記号2", ""}, {"分類コード2", ""}}),
         true, {{1, "表土", "Ts", {{1, {{Unset, Slot{Classification13010Form, 0}, Unset, Unset}}}}}}, {}},
        {"2.00 absent optional children warned in order, the stratum kept", 200,
         SoilRock({{"下端深度", "1"}, {"土質岩種区分1", "表土"}, {"分類コード1", "13010"}}), true,
         {{1, "表土", "", {{1, {{Unset, Slot{Classification13010Form, 0}, Unset, Unset}}}}}},
         {"土質岩種区分_土質岩種記号1は必須です", "土質岩種区分_土質岩種区分2は必須です",
          "土質岩種区分_土質岩種記号2は必須です", "土質岩種区分_分類コード2は必須です"}},
        {"2.01 the same silent", 201,
         SoilRock({{"下端深度", "1"}, {"土質岩種区分1", "表土"}, {"分類コード1", "13010"}}), true,
         {{1, "表土", "", {{1, {{Unset, Slot{Classification13010Form, 0}, Unset, Unset}}}}}}, {}},
        {"2.00 a second name without its code: the first part alone", 200,
         SoilRock({{"下端深度", "1"}, {"土質岩種区分1", "表土"}, {"土質岩種記号1", "Ts"}, {"分類コード1", "13010"},
                   {"土質岩種区分2", "砂岩"}, {"土質岩種記号2", "ss"}}),
         true, {{1, "表土", "Ts", {{1, {{Unset, Slot{Classification13010Form, 0}, Unset, Unset}}}}}},
         {"土質岩種区分_分類コード2は必須です"}},
        {"2.10 code without a rock: analysed", 210, sandstoneNoCode, true,
         {{2, "砂岩", "", {{1, {RockOnly(Sandstone, 0)}}}}}, {}},
        {"2.01 analysed alternating beds", 201,
         SoilRock({{"下端深度", "4"}, {"土質岩種区分1", "砂岩・泥岩互層"}, {"土質岩種記号1", "ss・ms"},
                   {"分類コード1", "x"}}),
         true, {{4, "砂岩・泥岩互層", "ss・ms", {{2, {RockOnly(Sandstone, 0), RockOnly(Mudstone, 0)}}}}}, {}},
        {"2.10 missing depth dropped, the next one read", 210,
         SoilRock({{"土質岩種区分1", "砂岩"}, {"分類コード1", "13010"}}) + sandstoneNoCode, false,
         {{2, "砂岩", "", {{1, {RockOnly(Sandstone, 0)}}}}}, {"土質岩種区分_下端深度は必須です"}},
    };
    ExpectStrata(cases);
}

TEST_F(BedDataGeologyClassTest, UnnamedStratumAtTheDepthBeforeIsSkipped)
{
    const auto geology = [](const QString& depth, const QString& name, const QString& code) {
        return Geology({{"深度", depth}, {"地質名称1", name}, {"地質コード1", code}});
    };
    const auto soilRock = [](const QString& depth, const QString& name, const QString& code) {
        return SoilRock({{"下端深度", depth}, {"土質岩種区分1", name}, {"分類コード1", code}});
    };
    // An empty name is not analysed: the composition's placeholder stays.
    const std::vector<ListSummary> placeholder = {{1, {{Unset, Unset, Unset, Unset}}}};
    const std::vector<ListSummary> composed = {{1, {RockOnly(GeologyCode2Rock, 0)}}};
    // Depths are compared by value, so 1 and 1.00 match, and two not-set depths match each other.
    // Only a nameless stratum is skipped, and only when its depth equals the one before it. A
    // nameless first stratum still composes from its code.
    const struct {
        const char* what;
        std::int32_t version;
        QString families;
        std::vector<StratumSummary> strata;
    } cases[] = {
        {"empty name first: kept", 110, geology("1", "", "2"), {{1, "", "", composed}}},
        {"empty name, same depth: skipped", 110, geology("1", "砂岩", "2") + geology("1.00", "", "95"),
         {{1, "砂岩", "", composed}}},
        {"empty name, other depth: kept", 110, geology("1", "砂岩", "2") + geology("2", "", "95"),
         {{1, "砂岩", "", composed}, {2, "", "", placeholder}}},
        {"a name, same depth: kept", 110, geology("1", "砂岩", "2") + geology("1", "砂岩", "2"),
         {{1, "砂岩", "", composed}, {1, "砂岩", "", composed}}},
        {"two depths not set are the same", 210, soilRock("", "砂岩", "x") + soilRock("?", "", "x"),
         {{-1, "砂岩", "", {{1, {RockOnly(Sandstone, 0)}}}}}},
    };
    for (const auto& c : cases) {
        ClearErrorsAndWarnings();
        // No key child is missing in these cases, so every read succeeds.
        EXPECT_TRUE(ReadStrata(c.version, c.families)) << c.what;
        EXPECT_EQ(Summarize(records.RockSoils), c.strata) << c.what;
    }
}

TEST_F(BedDataGeologyClassTest, NamePartsRebuiltFromTheAnalysisIn2xOnly)
{
    const struct {
        const char* what;
        std::int32_t version;
        QString families;
        std::array<QString, 2> names;
        std::array<QString, 2> symbols;
        std::array<int, 2> codes;
    } cases[] = {
        {"1.10 keeps them as read", 110,
         Geology({{"深度", "1"}, {"地質名称1", "砂岩"}, {"地質コード1", "95"}}), {"砂岩", ""}, {"", ""}, {95, NullInt}},
        {"2.x converted: as read", 210,
         SoilRock({{"下端深度", "1"}, {"土質岩種区分1", "表土"}, {"土質岩種記号1", "Ts"}, {"分類コード1", "13010"}}),
         {"表土", ""}, {"Ts", ""}, {13010, NullInt}},
        {"2.x analysed single layer", 210,
         SoilRock({{"下端深度", "1"}, {"土質岩種区分1", "砂岩"}, {"土質岩種記号1", "ss"}, {"分類コード1", "41090"}}),
         {"砂岩", ""}, {"ss", ""}, {99999, NullInt}},
        {"2.x analysed alternating beds: split at the dot", 201,
         SoilRock({{"下端深度", "4"}, {"土質岩種区分1", "砂岩・泥岩互層"}, {"土質岩種記号1", "ss・ms"},
                   {"分類コード1", "x"}}),
         {"砂岩", "泥岩"}, {"ss", "ms"}, {99999, 99999}},
    };
    // 1.10 keeps its read names and codes, 95 included, and a converted 2.x stratum keeps them
    // too. An analysed one takes its parts from the analysis: alternating beds split at the dot,
    // and each analysed code becomes 99999.
    for (const auto& c : cases) {
        ClearErrorsAndWarnings();
        EXPECT_TRUE(ReadStrata(c.version, c.families)) << c.what;
        ASSERT_EQ(records.RockSoils.size(), 1u) << c.what;
        const TRockSoilNameParts& parts = records.RockSoils[0].NameParts;
        EXPECT_EQ(parts.Names, c.names) << c.what;
        EXPECT_EQ(parts.Symbols, c.symbols) << c.what;
        EXPECT_EQ(parts.Codes[0].Value, c.codes[0]) << c.what;
        // The second code stays not set when only one part was read.
        EXPECT_EQ(parts.Codes[1].Value, c.codes[1]) << c.what;
    }
}

} // namespace
