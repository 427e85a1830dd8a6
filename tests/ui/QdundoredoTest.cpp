/*
 * Tests the undo history with a manager whose steps save one integer from a Counter target. The
 * fixture gives the manager a first step that holds the counter's value. Each Change sets the
 * counter and pushes a snapshot, so every history entry pairs a Before step with an After step.
 * The tests then call Undo and Redo and read CurrentIndex, Entries and the manager's Steps. They
 * check that the history keeps only ten entries, that a new change drops what could have been
 * redone, that undo is refused after ResetSteps or once the manager is gone, and that a failed
 * snapshot changes nothing.
 */
#include <gtest/gtest.h>

#include "ui/Qdundoredo.h"

namespace {

// A target whose whole state is one number.
struct Counter : QObject {
    int value = 0;
};

struct NumberStep : TQdBasicUndoRedoObject {
    using TQdBasicUndoRedoObject::TQdBasicUndoRedoObject;
    int value = 0;
};

class NumberManager : public TQdBasicUndoRedoObjectManager {
public:
    using TQdBasicUndoRedoObjectManager::TQdBasicUndoRedoObjectManager;

    // Entries hold steps by shared pointer, so the clone is a NumberStep copy behind the base
    // type; the dynamic_cast throws std::bad_cast if a step of another class reaches it.
    TQdUndoStep CloneStep(const TQdBasicUndoRedoObject& step) override
    {
        return std::make_shared<NumberStep>(dynamic_cast<const NumberStep&>(step));
    }
    // A false return stands for a snapshot that could not be taken; AFailedSnapshotChangesNothing
    // uses it to check that Push then records nothing.
    bool SaveState(QObject* target, TQdBasicUndoRedoObject& step, const TQdUndoEntry&) override
    {
        if (failSave)
            return false;
        dynamic_cast<NumberStep&>(step).value = static_cast<Counter*>(target)->value;
        return true;
    }
    void RestoreState(QObject* target, TQdBasicUndoRedoObject& step) override
    {
        // Stored so that RedoPutsTheAfterStateBack can check that the history reports itself busy
        // while a step is applied and idle afterwards.
        busySeen = History()->Busy();
        static_cast<Counter*>(target)->value = dynamic_cast<NumberStep&>(step).value;
    }

    bool failSave = false;
    bool busySeen = false;
};

class UndoHistoryTest : public ::testing::Test {
protected:
    // ResetSteps needs a step for the present state before any Push; here that state is the
    // counter's 0, which the first entry's Before then restores.
    UndoHistoryTest()
    {
        auto first = std::make_unique<NumberStep>(nullptr);
        first->value = counter.value;
        manager.ResetSteps(std::move(first), &counter);
    }

    // Sets the counter and records the change.
    bool Change(int value)
    {
        counter.value = value;
        return manager.Push(&counter);
    }
    void Changes(int from, int to)
    {
        for (int v = from; v <= to; ++v)
            ASSERT_TRUE(Change(v));
    }
    // Reads the value that entry `index` restores on Redo; indexes count from the oldest entry
    // kept, not from the first change made.
    int EntryAfter(std::size_t index) const
    {
        return static_cast<const NumberStep&>(*history.Entries()[index].After).value;
    }

    TQdUndoHistory history;
    Counter counter;
    // Declared after history and counter, so it is built after both and destroyed before both,
    // while it still points at them.
    NumberManager manager{&history, nullptr};
};

TEST_F(UndoHistoryTest, ANewHistoryHasNothingToUndoOrRedo)
{
    EXPECT_FALSE(history.Undo());
    EXPECT_FALSE(history.Redo());
    EXPECT_EQ(history.CurrentIndex(), -1);
}

TEST_F(UndoHistoryTest, ElevenChangesKeepTheLastTen)
{
    Changes(1, 11);
    ASSERT_EQ(history.Entries().size(), 10u);
    EXPECT_EQ(history.CurrentIndex(), 9);
    // The first change, 0 to 1, was dropped: entry 0 is now the change 1 to 2 and entry 9 the
    // change 10 to 11.
    EXPECT_EQ(EntryAfter(0), 2);
    EXPECT_EQ(EntryAfter(9), 11);
    for (int i = 0; i < 10; ++i)
        ASSERT_TRUE(history.Undo());
    EXPECT_EQ(counter.value, 1);  // the first change itself can no longer be undone
    EXPECT_FALSE(history.Undo());
}

TEST_F(UndoHistoryTest, AChangeAfterUndosDropsWhatCouldHaveBeenRedone)
{
    Changes(1, 10);
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(history.Undo());
    // Ten entries with After values 1 to 10; three Undos leave index 6, whose After value is 7.
    EXPECT_EQ(history.CurrentIndex(), 6);
    EXPECT_EQ(counter.value, 7);
    ASSERT_TRUE(Change(50));
    // Entries 7 to 9 are discarded and the new entry goes in at index 7, leaving 8.
    EXPECT_EQ(history.Entries().size(), 8u);
    EXPECT_EQ(history.CurrentIndex(), 7);
    EXPECT_FALSE(history.Redo());
    // Before of the new entry is the state the Undo restored.
    ASSERT_TRUE(history.Undo());
    EXPECT_EQ(counter.value, 7);
}

TEST_F(UndoHistoryTest, AChangeAfterEverythingWasUndoneStartsAfresh)
{
    Changes(1, 3);
    while (history.Undo()) {
    }
    EXPECT_EQ(history.CurrentIndex(), -1);
    EXPECT_EQ(counter.value, 0);
    ASSERT_TRUE(Change(9));
    // With the index at -1, all three old entries are dropped before the new one is added.
    EXPECT_EQ(history.Entries().size(), 1u);
    EXPECT_EQ(history.CurrentIndex(), 0);
    ASSERT_TRUE(history.Undo());
    EXPECT_EQ(counter.value, 0);
    EXPECT_FALSE(history.Undo());
}

TEST_F(UndoHistoryTest, RedoPutsTheAfterStateBack)
{
    Changes(1, 2);
    ASSERT_TRUE(history.Undo());
    EXPECT_EQ(counter.value, 1);
    ASSERT_TRUE(history.Redo());
    EXPECT_EQ(counter.value, 2);
    EXPECT_EQ(history.CurrentIndex(), 1);
    EXPECT_FALSE(history.Redo());
    EXPECT_TRUE(manager.busySeen);
    EXPECT_FALSE(history.Busy());
}

TEST_F(UndoHistoryTest, AChangeRightAfterAnUndoUndoesToWhatTheUndoMade)
{
    Changes(1, 2);
    ASSERT_TRUE(history.Undo());
    // Typed over the restored state without a record, then a recorded change.
    ASSERT_TRUE(Change(5));
    ASSERT_TRUE(history.Undo());
    // Undoing the 5 restores 1, the state the Undo had left, and not 2; the next Undo restores the
    // seed value 0.
    EXPECT_EQ(counter.value, 1);
    ASSERT_TRUE(history.Undo());
    EXPECT_EQ(counter.value, 0);
}

TEST_F(UndoHistoryTest, AChangeOfATargetTheManagerDoesNotKnowIsNotRecorded)
{
    Counter stranger;
    EXPECT_FALSE(manager.Push(&stranger));
    EXPECT_TRUE(history.Entries().empty());
    EXPECT_EQ(manager.Steps().size(), 1u);
}

TEST_F(UndoHistoryTest, EntriesMadeBeforeAResetCannotBeUndone)
{
    Changes(1, 2);
    auto fresh = std::make_unique<NumberStep>(nullptr);
    fresh->value = 2;
    manager.ResetSteps(std::move(fresh), &counter);
    EXPECT_EQ(manager.Steps().size(), 1u);
    counter.value = 7;
    EXPECT_FALSE(history.Undo());
    EXPECT_EQ(history.CurrentIndex(), 1);
    EXPECT_EQ(counter.value, 7);
    EXPECT_FALSE(history.Undo());  // the same entry keeps blocking the way
}

TEST_F(UndoHistoryTest, AFailedSnapshotChangesNothing)
{
    Changes(1, 2);
    manager.failSave = true;
    counter.value = 3;
    EXPECT_FALSE(manager.Push(&counter));
    EXPECT_EQ(history.Entries().size(), 2u);
    EXPECT_EQ(history.CurrentIndex(), 1);
    // The two earlier snapshots still count: the seed and two pushes make 3 steps, and Current
    // stays at 2.
    EXPECT_EQ(manager.Steps().size(), 3u);
    EXPECT_EQ(manager.Current(), 2);
}

TEST_F(UndoHistoryTest, StepsOutliveTheirManagerButCanNoLongerBeApplied)
{
    TQdUndoHistory own;
    auto other = std::make_unique<NumberManager>(&own, &counter);
    other->AttachStep(std::make_unique<NumberStep>(nullptr), &counter);
    counter.value = 4;
    ASSERT_TRUE(other->Push(&counter));
    // Destroying the manager clears the Manager pointer of every step the history still holds, so
    // Undo can no longer apply them.
    other.reset();
    for (const TQdUndoEntry& entry : own.Entries())
        EXPECT_EQ(entry.Before->Manager, nullptr);
    EXPECT_FALSE(own.Undo());
    EXPECT_EQ(counter.value, 4);
}

}  // namespace
