/*
 * Tests rock classification records and the list that holds them. New codes start not set with tag
 * 99. Index access outside the list returns null and reports a message. Add stores a copy of the
 * item, a copied list keeps its own items, and Clear empties the items but keeps Kind.
 */
#include <gtest/gtest.h>

#include "boring/TRockClass.h"
#include "tests/support/TestSupport.h"

namespace {

// Gives the rock code tag 0, unlike the default tag of 99.
TRockClass WithRock(std::int32_t code)
{
    TRockClass rockClass;
    rockClass.Rock = TTaggedInt(code, 0);
    return rockClass;
}

} // namespace

TEST(TRockClass, NewCodesAreNotSetWithTag99)
{
    const TRockClass rockClass;
    for (const TTaggedInt* code : {&rockClass.Rock, &rockClass.Lithofacies, &rockClass.MetamorphicRock,
                                   &rockClass.MetamorphicLithofacies}) {
        EXPECT_TRUE(code->IsNull());
        EXPECT_EQ(code->Tag, 99);
        EXPECT_EQ(code->Kind, 0x103);
    }
}

TEST(TRockClassList, IndexesOutsideTheListShowTheMessageAndGiveNull)
{
    MessageRecorder messages;
    TRockClassList list;
    EXPECT_EQ(list.Kind, 1);
    EXPECT_EQ(list.GetCount(), 0);
    // Indexing an empty list also reports a message; this is the first of the three checked below.
    EXPECT_EQ(list.GetItem(0), nullptr);

    list.Add(WithRock(531111000));
    list.Add(WithRock(532100000));
    EXPECT_EQ(list.GetItem(-1), nullptr);
    EXPECT_EQ(list.GetItem(2), nullptr);
    const QString message = QStringLiteral("error rockclass access");
    // The three messages come from index 0 on the empty list, and then from -1 and from 2 on the
    // two-item list.
    EXPECT_EQ(messages.Messages(), QStringList({message, message, message}));

    messages.Clear();
    const TRockClassList& constList = list;
    // The const overload returns valid items and reports nothing.
    ASSERT_NE(constList.GetItem(1), nullptr);
    EXPECT_EQ(constList.GetItem(1)->Rock.Value, 532100000);
    EXPECT_TRUE(messages.Messages().isEmpty());
    EXPECT_EQ(list.GetCount(), 2);
}

TEST(TRockClassList, AddCopiesAndClearKeepsTheKind)
{
    TRockClassList list;
    list.Kind = 2;
    TRockClass rockClass = WithRock(531111000);
    list.Add(rockClass);
    // Changing the local object after Add leaves the stored item untouched.
    rockClass.Rock.Value = 1;
    EXPECT_EQ(list.GetItem(0)->Rock.Value, 531111000);

    // A copy made before Clear keeps its item, its tag and its Kind.
    const TRockClassList copy(list);
    list.Clear();
    EXPECT_EQ(list.Kind, 2);
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_EQ(copy.Kind, 2);
    ASSERT_EQ(copy.GetCount(), 1);
    EXPECT_EQ(copy.GetItem(0)->Rock.Tag, 0);
}
