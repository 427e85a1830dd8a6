/*
 * Checks the dictionary the build ships, loaded by the fixture: four groups typed 1 to 4 in order
 * with the last one empty, each name in the source JSON finding one node with that node's code and
 * its group's type, and each code of the classification tables sitting only in the group of its
 * Target, save codes skipped by IsComputedSoilCode or equal to NoRockCode.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "ShippedDictionaryFixture.h"
#include "TestSupport.h"
#include "base/QdJson.h"
#include "boring/ClassificationCodes.h"
#include "rockname/Rockformdata.h"

namespace {

// Soil codes that the soil-name coding computes itself, so the dictionary must not answer them.
bool IsComputedSoilCode(std::int32_t code)
{
    // code / 100000 keeps the first four digits of a nine-digit code: 531120003 gives 5311, in the
    // set.
    static const std::set<std::int32_t> soilGroups = {5311, 5312, 5321, 5322, 5323, 5331, 5401};
    // code / 10000000 == 52 takes all of 520000000 to 529999999; the last test is a closed range.
    return soilGroups.contains(code / 100000) || code / 10000000 == 52 || (code >= 510000000 && code <= 510000230);
}

class ShippedDictionaryTest : public ShippedDictionaryFixture {};

TEST_F(ShippedDictionaryTest, HoldsTheFourGroupsInOrder)
{
    ASSERT_EQ(dictionary.Children.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(dictionary.Children[i]->Type, static_cast<std::int32_t>(i + 1));
    EXPECT_TRUE(dictionary.Children[3]->Children.empty());
}

TEST_F(ShippedDictionaryTest, EveryNameOfTheSourceAnswersWithItsNodesCodeAndGroup)
{
    TQdJsonObject source;
    ASSERT_TRUE(source.LoadFromFile(TestDataPath(QStringLiteral("../rockname/RockFormData.json"))));
    const TQdJsonArray* groups = source.GetArray(QStringLiteral("rock_forms"));
    ASSERT_NE(groups, nullptr);
    int names = 0;
    for (int g = 0; g < groups->GetCount(); ++g) {
        const TQdJsonObject* group = groups->GetObject(g);
        const std::int32_t type = RockFormTypeFromText(group->GetString(QStringLiteral("type"), QString()));
        const TQdJsonArray* nodes = group->GetArray(QStringLiteral("childs"));
        for (int n = 0; n < nodes->GetCount(); ++n) {
            const TQdJsonObject* node = nodes->GetObject(n);
            const TQdJsonArray* nodeNames = node->GetArray(QStringLiteral("names"));
            // Nodes with no names array are skipped; names counts every name checked, to match the
            // total of 16.
            for (int i = 0; nodeNames && i < nodeNames->GetCount(); ++i, ++names) {
                const QString name = nodeNames->GetItem(i)->AsString();
                TRockFormNameEntry entry;
                ASSERT_TRUE(dictionary.FindByName(name, &entry)) << name.toStdString();
                // Exactly one node per name, so no name in the source is shared between nodes.
                ASSERT_EQ(entry.Nodes.size(), 1u) << name.toStdString();
                EXPECT_EQ(entry.GetNode(0)->Code, node->GetInteger(QStringLiteral("code"), 0)) << name.toStdString();
                EXPECT_EQ(entry.GetNode(0)->Type, type) << name.toStdString();
            }
        }
    }
    EXPECT_EQ(names, 16);
}

TEST_F(ShippedDictionaryTest, HoldsEveryTableCodeInTheGroupOfItsTargetExceptComputedSoilCodes)
{
    // Only direct children of the groups are looked at, and a code found in two groups gets two
    // types.
    std::map<std::int32_t, std::set<std::int32_t>> typesOfCode;
    for (const auto& group : dictionary.Children) {
        for (const auto& node : group->Children)
            typesOfCode[node->Code].insert(node->Type);
    }
    const auto check = [&](const auto& table) {
        for (const TRockCodeMapping& row : table) {
            // operator[] gives an empty set for a code absent from the dictionary, which is what a
            // skipped code must have.
            const bool kept = row.RockCode != NoRockCode && !IsComputedSoilCode(row.RockCode);
            EXPECT_EQ(typesOfCode[row.RockCode], kept ? std::set<std::int32_t>{row.Target} : std::set<std::int32_t>{})
                << row.OldCode << " -> " << row.RockCode;
        }
    };
    check(GeologyGroupTable);
    check(GeologyCodeTable);
    check(ClassificationCodeTable);
    check(ClassificationGroupTable);
    // One code checked directly: its only group is RockFormRock.
    EXPECT_EQ(typesOfCode[534100000], std::set<std::int32_t>{RockFormRock});
}

} // namespace
