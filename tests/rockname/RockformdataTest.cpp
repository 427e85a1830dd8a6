/*
 * Tests build small rock-form dictionaries by hand and check how lookups answer on them. Add
 * creates a node under a parent, sets its type and names, then indexes it with IndexNode; AddGroup
 * nodes get code 0 and are never indexed. The tests cover FindByName on shared, primary, uncoded
 * and near names, CollectMatches as a substring search over a subtree, user-form lookups by text
 * and by suffix, and how nested RockFormDictionaryOverride objects change what GetInstance
 * returns.
 */
#include <gtest/gtest.h>

#include <initializer_list>

#include "rockname/Rockformdata.h"

namespace {

struct NodeSpec {
    QString text;
    std::int32_t code;
    std::initializer_list<const char16_t*> names;
    // Left out of a three-member brace list, so most specs below are not primary.
    bool primary = false;
};

// Adds a node under parent with the names given, indexed as the file reader does.
TRockFormData* Add(TRockFormDatas& dictionary, TBasicRockFormData* parent, const NodeSpec& spec, std::int32_t type)
{
    // AddNode takes no type, so Type is set right after; the second text is always empty here.
    TRockFormData* node = parent->AddNode(spec.text, QString(), spec.code);
    node->Type = type;
    for (const char16_t* name : spec.names)
        node->AddName(QString::fromUtf16(name));
    // Runs once per node, after all its names are added; spec.primary is passed through, and the
    // first test expects the later of two primaries for one name to answer.
    dictionary.IndexNode(node, spec.primary);
    return node;
}

// Groups get code 0 and skip IndexNode; the second test expects a group's text not to be found by
// name.
TRockFormData* AddGroup(TRockFormDatas& dictionary, const QString& text, std::int32_t type)
{
    TRockFormData* group = dictionary.AddNode(text, QString(), 0);
    group->Type = type;
    return group;
}

TUserRockFormData UserEntry(const QString& text, std::int32_t code, std::int32_t type, bool enabled)
{
    TUserRockFormData entry;
    entry.Text = text;
    entry.Code = code;
    entry.Type = type;
    entry.Enabled = enabled;
    return entry;
}

// 砂岩 is held by a nested child as well as two siblings, and no node is primary, so the entry lists
// all three in the order added and has no Primary.
TEST(RockFormIndex, SharedNamesListEveryCodedNodeInReadingOrderAndTheLastPrimaryAnswers)
{
    TRockFormDatas dictionary;
    TRockFormData* rocks = AddGroup(dictionary, QStringLiteral("岩石"), RockFormRock);
    TRockFormData* first = Add(dictionary, rocks, {QStringLiteral("a"), 100, {u"砂岩"}}, RockFormRock);
    TRockFormData* child = Add(dictionary, first, {QStringLiteral("b"), 101, {u"砂岩", u"細粒砂岩"}}, RockFormRock);
    TRockFormData* third = Add(dictionary, rocks, {QStringLiteral("c"), 102, {u"砂岩"}}, RockFormRock);
    TRockFormData* forms = AddGroup(dictionary, QStringLiteral("岩相"), RockFormForm);
    // Both 礫 nodes are primary; the one added later must win, and the third, plain node still
    // joins the list.
    TRockFormData* earlyPrimary = Add(dictionary, forms, {QStringLiteral("d"), 200, {u"礫"}, true}, RockFormForm);
    TRockFormData* latePrimary = Add(dictionary, forms, {QStringLiteral("e"), 201, {u"礫"}, true}, RockFormForm);
    Add(dictionary, forms, {QStringLiteral("f"), 202, {u"礫"}}, RockFormForm);

    TRockFormNameEntry sandstone;
    ASSERT_TRUE(dictionary.FindByName(QStringLiteral("砂岩"), &sandstone));
    EXPECT_EQ(sandstone.Primary, nullptr);
    EXPECT_EQ(sandstone.Nodes, (std::vector<TRockFormData*>{first, child, third}));
    EXPECT_EQ(child->Parent, first);
    EXPECT_EQ(first->Parent, rocks);
    EXPECT_EQ(rocks->Parent, nullptr);

    TRockFormNameEntry gravel;
    ASSERT_TRUE(dictionary.FindByName(QStringLiteral("礫"), &gravel));
    EXPECT_NE(gravel.Primary, earlyPrimary);
    EXPECT_EQ(gravel.Primary, latePrimary);
    EXPECT_EQ(gravel.Nodes.size(), 3u);
    // Nodes keeps adding order, so index 0 is the first primary (code 200) even though Primary
    // points at the later one.
    EXPECT_EQ(gravel.GetNode(0)->Code, 200);
    EXPECT_EQ(gravel.GetNode(0)->Type, RockFormForm);
}

// A node with code 0 has its names left out, a coded child still indexes a name it shares with
// that node, and a name listed twice on one node is listed twice in the entry.
TEST(RockFormIndex, UncodedNodesGroupTextsAndNearNamesAreNotFound)
{
    TRockFormDatas dictionary;
    TRockFormData* rocks = AddGroup(dictionary, QStringLiteral("岩石"), RockFormRock);
    TRockFormData* uncoded = Add(dictionary, rocks, {QStringLiteral("x"), 0, {u"泥岩", u"頁岩"}}, RockFormRock);
    TRockFormData* coded = Add(dictionary, uncoded, {QStringLiteral("y"), 300, {u"頁岩", u"Tuff"}}, RockFormRock);
    Add(dictionary, rocks, {QStringLiteral("z"), 301, {u"粘板岩", u"粘板岩"}}, RockFormRock);

    TRockFormNameEntry entry;
    EXPECT_FALSE(dictionary.FindByName(QStringLiteral("泥岩"), &entry));
    // The failed lookup leaves the fresh entry's list empty.
    EXPECT_TRUE(entry.Nodes.empty());
    ASSERT_TRUE(dictionary.FindByName(QStringLiteral("頁岩"), &entry));
    EXPECT_EQ(entry.Nodes, std::vector<TRockFormData*>{coded});
    ASSERT_TRUE(dictionary.FindByName(QStringLiteral("粘板岩"), &entry));
    EXPECT_EQ(entry.Nodes.size(), 2u);
    // Both slots hold the one node that listed 粘板岩 twice.
    EXPECT_EQ(entry.GetNode(0), entry.GetNode(1));

    // Matching is exact: a group's text, another letter case, full-width letters, a trailing space
    // and the empty string all miss. A null out-pointer is accepted.
    for (const QString& name : {QStringLiteral("岩石"), QStringLiteral("tuff"), QStringLiteral("Ｔｕｆｆ"),
                                QStringLiteral("頁岩 "), QString()})
        EXPECT_FALSE(dictionary.FindByName(name, nullptr)) << name.toStdString();
    EXPECT_TRUE(dictionary.FindByName(QStringLiteral("Tuff"), nullptr));
}

// Substring search over the subtree: the uncoded parent is skipped though its name holds 岩, the
// child shows up once though both its names do, the grandchild below it is reached, and 花崗 is
// passed over.
TEST(RockFormIndex, CollectMatchesFindsCodedNodesWhoseNamesHoldTheText)
{
    TRockFormDatas dictionary;
    TRockFormData* rocks = AddGroup(dictionary, QStringLiteral("岩石"), RockFormRock);
    TRockFormData* parent = Add(dictionary, rocks, {QStringLiteral("p"), 0, {u"砂岩"}}, RockFormRock);
    TRockFormData* child = Add(dictionary, parent, {QStringLiteral("c"), 11, {u"泥岩", u"砂質泥岩"}}, RockFormRock);
    TRockFormData* grandchild = Add(dictionary, child, {QStringLiteral("g"), 12, {u"礫岩"}}, RockFormRock);
    Add(dictionary, rocks, {QStringLiteral("s"), 13, {u"花崗"}}, RockFormRock);

    TRockFormNameEntry results;
    rocks->CollectMatches(QStringLiteral("岩"), results);
    EXPECT_EQ(results.Nodes, (std::vector<TRockFormData*>{child, grandchild}));
    EXPECT_EQ(results.Primary, nullptr);

    TRockFormNameEntry none;
    // An empty text adds nothing, and the test expects the dictionary-level call to add nothing
    // either.
    rocks->CollectMatches(QString(), none);
    dictionary.CollectMatches(QStringLiteral("岩"), none);
    EXPECT_TRUE(none.Nodes.empty());
}

// The disabled entry still answers an exact text lookup, with Enabled false, but the suffix lookup
// passes it over and returns the enabled 岩 entry that ends the text.
TEST(RockFormUserLookups, DisabledEntriesAreFoundByTextButNotBySuffix)
{
    TRockFormDatas dictionary;
    dictionary.UserForms.SetItems({UserEntry(QStringLiteral("風化岩"), 501, RockFormForm, false),
                                   UserEntry(QStringLiteral("岩"), 502, RockFormRock, true)});
    TUserRockFormData found;
    ASSERT_TRUE(dictionary.FindUserForm(QStringLiteral("風化岩"), found));
    EXPECT_EQ(found.Code, 501);
    EXPECT_FALSE(found.Enabled);
    ASSERT_TRUE(dictionary.FindUserFormBySuffix(QStringLiteral("風化岩"), found));
    EXPECT_EQ(found.Code, 502);
    EXPECT_EQ(found.Text, QStringLiteral("岩"));
}

// Overrides nest: leaving the inner scope restores the outer dictionary, not a default one.
TEST(RockFormInstance, AnInstalledDictionaryIsReturnedUntilItsOverrideEnds)
{
    TRockFormDatas outer;
    TRockFormDatas inner;
    {
        RockFormDictionaryOverride installOuter(outer);
        EXPECT_EQ(TRockFormDatas::GetInstance(), &outer);
        {
            RockFormDictionaryOverride installInner(inner);
            EXPECT_EQ(TRockFormDatas::GetInstance(), &inner);
        }
        EXPECT_EQ(TRockFormDatas::GetInstance(), &outer);
    }
    // Nothing read: the dictionaries stay as they were made.
    EXPECT_TRUE(outer.Children.empty());
    EXPECT_TRUE(inner.UserForms.GetItems().empty());
}

} // namespace
