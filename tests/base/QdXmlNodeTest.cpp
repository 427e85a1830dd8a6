/*
 * Checks the child cursor, assignment and deep copy of TQdXmlNode by reading its public fields.
 * CursorPos and CursorReset are read right after calls to NextChild, FindFirstChild, FindNextChild
 * and AddChild, so each test fixes where the cursor stands and not only what a call returns.
 * Assignment is shown to share the child list, while AddChildCopy builds an independent subtree. A
 * chain 300000 levels deep checks that copying, sharing and releasing a tree do not recurse.
 */
#include <gtest/gtest.h>

#include "base/QdXmlNode.h"

namespace {

// A node with one child per name, in order.
void AddChildren(TQdXmlNode& node, const QStringList& names)
{
    for (const QString& name : names)
        node.AddChild(name);
}

// Uses at(), so a wrong index throws instead of reading past the list; the node keeps ownership of
// the child whose raw pointer is returned.
TQdXmlNode* ChildAt(TQdXmlNode& node, std::size_t index)
{
    return node.Children.at(index).get();
}

} // namespace

TEST(QdXmlNodeCursor, NextChildOnAnEmptyNodeStaysResetUntilAChildArrives)
{
    TQdXmlNode node;
    // With no children NextChild returns nullptr and leaves the cursor reset, so the first child
    // added later is the first one it hands out.
    EXPECT_EQ(node.NextChild(), nullptr);
    EXPECT_TRUE(node.CursorReset);
    TQdXmlNode* child = node.AddChild("A");
    EXPECT_EQ(node.NextChild(), child);
}

TEST(QdXmlNodeCursor, AddChildAfterARunThroughResetsTheCursor)
{
    TQdXmlNode node;
    AddChildren(node, {"A", "B"});
    EXPECT_EQ(node.NextChild(), ChildAt(node, 0));
    EXPECT_EQ(node.NextChild(), ChildAt(node, 1));
    // Once past the last child the cursor does not wrap; further calls keep returning nullptr
    // until AddChild resets it.
    EXPECT_EQ(node.NextChild(), nullptr);
    EXPECT_EQ(node.NextChild(), nullptr);
    node.AddChild("C");
    EXPECT_TRUE(node.CursorReset);
    // A reset cursor holds the child count, here 3 after the third AddChild, not 0.
    EXPECT_EQ(node.CursorPos, 3u);
    EXPECT_EQ(node.NextChild(), ChildAt(node, 0));
}

TEST(QdXmlNodeCursor, AddChildKeepsACursorThatStandsOnAChild)
{
    TQdXmlNode node;
    AddChildren(node, {"A", "B"});
    // Puts the cursor on index 1. AddChild only resets a cursor that has run past the end, so the
    // new child C at index 2 comes next.
    node.FindFirstChild("B");
    node.AddChild("C");
    EXPECT_FALSE(node.CursorReset);
    EXPECT_EQ(node.CursorPos, 1u);
    EXPECT_EQ(node.NextChild(), ChildAt(node, 2));
}

TEST(QdXmlNodeCursor, FindNextChildAfterResetFindsNothing)
{
    TQdXmlNode node;
    AddChildren(node, {"A", "A"});
    node.ResetCursor();
    // FindNextChild continues a search begun by FindFirstChild; on a reset cursor there is nothing
    // to continue, so it returns nullptr.
    EXPECT_EQ(node.FindNextChild(), nullptr);
    EXPECT_TRUE(node.CursorReset);
}

TEST(QdXmlNodeCursor, FindWalksLikeNamedChildrenAndRunsThroughAtTheEnd)
{
    TQdXmlNode node;
    AddChildren(node, {"A", "B", "A", "B"});
    EXPECT_EQ(node.FindFirstChild("B"), ChildAt(node, 1));
    EXPECT_EQ(node.FindNextChild(), ChildAt(node, 3));
    // The failed search moves the cursor from 3 to 4, past the end, so NextChild also returns
    // nullptr instead of starting over.
    EXPECT_EQ(node.FindNextChild(), nullptr);
    EXPECT_EQ(node.NextChild(), nullptr);
}

TEST(QdXmlNodeCursor, AFailedFindNextLeavesTheCursorOnePastItsStart)
{
    TQdXmlNode node;
    AddChildren(node, {"A", "B", "C"});
    EXPECT_EQ(node.FindFirstChild("A"), ChildAt(node, 0));
    EXPECT_EQ(node.FindNextChild(), nullptr);
    // There is no second A after index 0, yet the failed search still moves the cursor one step to
    // 1, so NextChild hands out C at index 2, not B.
    EXPECT_EQ(node.CursorPos, 1u);
    EXPECT_EQ(node.NextChild(), ChildAt(node, 2));
}

TEST(QdXmlNodeCursor, FindFirstChildComparesNamesExactly)
{
    TQdXmlNode node;
    AddChildren(node, {"Name", "標準貫入試験"});
    // Names match case-sensitively, and a FindFirstChild that finds nothing leaves the cursor
    // reset.
    EXPECT_EQ(node.FindFirstChild("name"), nullptr);
    EXPECT_TRUE(node.CursorReset);
    EXPECT_EQ(node.FindFirstChild("標準貫入試験"), ChildAt(node, 1));
}

TEST(QdXmlNodeAssign, SharesChildrenAndKeepsTheCursorIndex)
{
    TQdXmlNode target;
    target.AddChild("old");
    {
        TQdXmlNode source;
        source.Kind = TQdXmlNode::KindDeclaration;
        source.Name = "DOCTYPE";
        source.Text = "t";
        source.Attributes.RawText = "r";
        AddChildren(source, {"A", "B"});
        source.NextChild();

        // The target takes the source's Kind, Name, Text, raw attributes and cursor index. It
        // shares the source's child list instead of copying it, and its own old child is dropped.
        target = source;
        EXPECT_EQ(target.Kind, TQdXmlNode::KindDeclaration);
        EXPECT_EQ(target.Name, "DOCTYPE");
        EXPECT_EQ(target.Text, "t");
        EXPECT_EQ(target.Attributes.RawText, "r");
        EXPECT_EQ(target.Children, source.Children);
        EXPECT_FALSE(target.CursorReset);
        EXPECT_EQ(target.CursorPos, 0u);
    }
    // The children outlive the node that created them and still name it as parent.
    ASSERT_EQ(target.Children.size(), 2u);
    // The cursor was copied at index 0, so the next child is B.
    EXPECT_EQ(target.NextChild()->Name, "B");
}

TEST(QdXmlNodeAssign, ACursorAtTheSourcesEndBecomesReset)
{
    TQdXmlNode source;
    AddChildren(source, {"A"});
    source.NextChild();
    source.NextChild();
    TQdXmlNode target;
    target = source;
    // A source cursor that has passed its last child is not carried over as an index; the target
    // starts from reset and hands out child 0 first.
    EXPECT_TRUE(target.CursorReset);
    EXPECT_EQ(target.NextChild(), ChildAt(source, 0));
}

TEST(QdXmlNodeAssign, SelfAssignmentChangesNothing)
{
    TQdXmlNode node;
    AddChildren(node, {"A", "B"});
    node.FindFirstChild("B");
    TQdXmlNode& same = node;
    node = same;
    EXPECT_EQ(node.Children.size(), 2u);
    EXPECT_EQ(node.CursorPos, 1u);
    EXPECT_FALSE(node.CursorReset);
}

TEST(QdXmlNodeCopy, CopiesADeclarationAsAnElementWithItsWholeSubtree)
{
    TQdXmlNode source;
    source.Kind = TQdXmlNode::KindDeclaration;
    source.Name = "DOCTYPE";
    source.Attributes.RawText = "ボーリング情報 SYSTEM \"BED0400.DTD\"";
    source.Text = "text";
    TQdXmlNode* child = source.AddChild("child");
    child->Kind = TQdXmlNode::KindInstruction;
    child->Text = "inner";
    child->AddChild("grandchild")->Attributes.RawText = "a='1'";

    TQdXmlNode store;
    // AddChildCopy clones the whole subtree and appends the clone. It sets every copied node's
    // Kind to KindElement and points each Parent at the new copy above it.
    TQdXmlNode* copy = store.AddChildCopy(&source);
    EXPECT_EQ(copy, ChildAt(store, 0));
    EXPECT_EQ(copy->Parent, &store);
    EXPECT_EQ(copy->Kind, TQdXmlNode::KindElement);
    EXPECT_EQ(copy->Name, "DOCTYPE");
    EXPECT_EQ(copy->Attributes.RawText, source.Attributes.RawText);
    EXPECT_EQ(copy->Text, "text");
    ASSERT_EQ(copy->Children.size(), 1u);
    TQdXmlNode* childCopy = ChildAt(*copy, 0);
    EXPECT_NE(childCopy, child);
    EXPECT_EQ(childCopy->Parent, copy);
    EXPECT_EQ(childCopy->Kind, TQdXmlNode::KindElement);
    EXPECT_EQ(childCopy->Text, "inner");
    ASSERT_EQ(childCopy->Children.size(), 1u);
    EXPECT_EQ(ChildAt(*childCopy, 0)->Attributes.RawText, "a='1'");
    EXPECT_EQ(ChildAt(*childCopy, 0)->Parent, childCopy);

    // A deep copy: changing the original leaves the copy alone.
    child->Text = "changed";
    EXPECT_EQ(childCopy->Text, "inner");
}

TEST(QdXmlNodeCopy, CopyingANodeIntoItselfCopiesItAsItWas)
{
    TQdXmlNode node;
    node.Name = "n";
    AddChildren(node, {"A"});
    // The copy is taken from the node as it stood before the call, so it holds only A and not a
    // copy of itself.
    TQdXmlNode* copy = node.AddChildCopy(&node);
    ASSERT_EQ(node.Children.size(), 2u);
    ASSERT_EQ(copy->Children.size(), 1u);
    EXPECT_EQ(ChildAt(*copy, 0)->Name, "A");
}

// Trees far deeper than the call stack could follow are built, copied, shared and
// released without recursion.
TEST(QdXmlNodeDepth, DeepChainsAreCopiedAndReleasedWithoutRecursion)
{
    constexpr int depth = 300000;
    auto top = std::make_unique<TQdXmlNode>();
    TQdXmlNode* node = top.get();
    for (int level = 0; level < depth; ++level)
        node = node->AddChild("a");

    TQdXmlNode store;
    TQdXmlNode* copy = store.AddChildCopy(top.get());
    int copiedDepth = 0;
    // Measures the copy's depth by following the first child down to the leaf.
    for (TQdXmlNode* walk = copy; !walk->Children.empty(); walk = ChildAt(*walk, 0))
        ++copiedDepth;
    EXPECT_EQ(copiedDepth, depth);

    TQdXmlNode shared;
    // shared now holds the same child list, so resetting top leaves the chain alive. Assigning an
    // empty node afterwards releases it.
    shared = *top;
    top.reset();
    EXPECT_EQ(shared.Children.size(), 1u);
    shared = TQdXmlNode();
    EXPECT_TRUE(shared.Children.empty());
}
