#pragma once

#include <QList>
#include <QObject>
#include <deque>
#include <memory>
#include <vector>

// The undo and redo engine: steps record a target's state, a manager copies, saves and restores
// the steps of its kind of target, and a history keeps at most ten changes as pairs of steps.
// It knows nothing about grids; everything runs on the user-interface thread.

class TQdBasicUndoRedoObjectManager;
class TQdUndoHistory;
struct TQdUndoEntry;

// The state of one target at one moment; derived classes add the state itself.
class TQdBasicUndoRedoObject {
public:
    explicit TQdBasicUndoRedoObject(TQdBasicUndoRedoObjectManager* manager) : Manager(manager) {}
    TQdBasicUndoRedoObject(const TQdBasicUndoRedoObject& other) = default;
    TQdBasicUndoRedoObject& operator=(const TQdBasicUndoRedoObject&) = delete;
    virtual ~TQdBasicUndoRedoObject() = default;

    // The manager that lists the step; none until one does, and again once it lets the step go.
    TQdBasicUndoRedoObjectManager* Manager = nullptr;
    // The object whose state the step records; not owned.
    QObject* Target = nullptr;
};

// A step is kept alive by its manager's list and by every history entry that names it.
using TQdUndoStep = std::shared_ptr<TQdBasicUndoRedoObject>;

// Copies, saves and restores the steps of one kind of target, and lists every step it made.
class TQdBasicUndoRedoObjectManager {
public:
    // A target given here becomes the first of Targets.
    TQdBasicUndoRedoObjectManager(TQdUndoHistory* history, QObject* target);
    TQdBasicUndoRedoObjectManager(const TQdBasicUndoRedoObjectManager&) = delete;
    TQdBasicUndoRedoObjectManager& operator=(const TQdBasicUndoRedoObjectManager&) = delete;
    // Steps that history entries still hold survive without a manager and can no longer be applied.
    virtual ~TQdBasicUndoRedoObjectManager();

    // A new step of the same kind holding a copy of the given step's state.
    virtual TQdUndoStep CloneStep(const TQdBasicUndoRedoObject& step) = 0;
    // The new step of the same kind that SaveState records into after a change of before's
    // target: a copy of before, for a manager whose SaveState may record only part of the state.
    virtual TQdUndoStep StepToSave(const TQdBasicUndoRedoObject& before) { return CloneStep(before); }
    // Records the present state of target into step; false when it cannot.
    virtual bool SaveState(QObject* target, TQdBasicUndoRedoObject& step, const TQdUndoEntry& entry) = 0;
    // Puts the state recorded in step back into target.
    virtual void RestoreState(QObject* target, TQdBasicUndoRedoObject& step) = 0;

    // The index in Steps of the last step of target at or before Current; -1 for none.
    qsizetype FindLastStep(const QObject* target) const;
    // Records a change of target that has already happened: the step found by FindLastStep is
    // the entry's Before, a fresh snapshot its After. False, changing nothing, when the manager
    // has no step for target or the snapshot fails. Afterwards the steps that nothing can apply
    // again (held by no history entry, and neither Current nor a target's last step before it)
    // are released, so memory stays bounded by the history.
    bool Push(QObject* target);
    // Appends the step to Steps and makes it Current; always true.
    bool AppendStep(TQdUndoStep step);
    // Takes a new step over: this manager lists it for target, target joins Targets when new,
    // and the step becomes Current.
    void AttachStep(std::unique_ptr<TQdBasicUndoRedoObject> step, QObject* target);
    // Lets every step and target go, so entries made before can no longer be applied, then
    // attaches the step as the only one.
    void ResetSteps(std::unique_ptr<TQdBasicUndoRedoObject> step, QObject* target);

    TQdUndoHistory* History() const { return history; }
    const QList<QObject*>& Targets() const { return targets; }
    const std::vector<TQdUndoStep>& Steps() const { return steps; }
    // Index in Steps of the step last made or applied; -1 for none.
    qsizetype Current() const { return current; }
    // The index of the step in Steps, -1 when this manager does not list it.
    qsizetype IndexOfStep(const TQdBasicUndoRedoObject* step) const;
    // Makes a listed step Current.
    void MakeCurrent(qsizetype index) { current = index; }

protected:
    void ReleaseUnreachableSteps();

private:
    bool RecordEntry(QObject* target);
    void ReleaseSteps();
    // Takes the step at index k, never Current, out of Steps; Current keeps its step.
    void ReleaseStepAt(qsizetype k);

    TQdUndoHistory* history;
    QList<QObject*> targets;
    std::vector<TQdUndoStep> steps;
    qsizetype current = -1;
};

// One change: the state of one target before it and after it.
struct TQdUndoEntry {
    TQdUndoStep Before;
    TQdUndoStep After;
};

// The last ten changes, oldest first, and the entry the next Undo reverts.
class TQdUndoHistory {
public:
    static constexpr int MaxEntries = 10;

    TQdUndoHistory() = default;
    TQdUndoHistory(const TQdUndoHistory&) = delete;
    TQdUndoHistory& operator=(const TQdUndoHistory&) = delete;
    ~TQdUndoHistory() { Clear(); }

    // Drops the entries that could have been redone, appends the entry, keeps the newest ten
    // and makes the new entry the one to undo. Always true.
    bool Add(TQdUndoEntry entry);
    // Puts the current entry's Before back. False, the index unchanged, when there is nothing
    // to undo or the step's manager no longer lists it.
    bool Undo();
    // Puts the next entry's After back, as Undo.
    bool Redo();
    void Clear();

    bool UndoEntry(const TQdUndoEntry& entry) { return ApplyStep(entry.Before, entry.After); }
    bool RedoEntry(const TQdUndoEntry& entry) { return ApplyStep(entry.After, entry.Before); }

    const std::deque<TQdUndoEntry>& Entries() const { return entries; }
    // The entry the next Undo reverts; -1 when there is nothing to undo.
    int CurrentIndex() const { return currentIndex; }
    // True while Undo or Redo is applying an entry.
    bool Busy() const { return busy; }

private:
    // Restores step through its manager and makes it that manager's Current. A step its manager
    // no longer lists restores nothing: other becomes Current where it is still listed, and
    // the result is false.
    static bool ApplyStep(const TQdUndoStep& step, const TQdUndoStep& other);

    std::deque<TQdUndoEntry> entries;
    int currentIndex = -1;
    bool busy = false;
};

// The undo history of one window.
class TBasicUndoSet {
public:
    TBasicUndoSet() : TBasicUndoSet(nullptr) {}
    TBasicUndoSet(const TBasicUndoSet&) = delete;
    TBasicUndoSet& operator=(const TBasicUndoSet&) = delete;
    virtual ~TBasicUndoSet() = default;

    TQdUndoHistory* History() const { return history; }

protected:
    // A set over a history that another owns; with none, the set makes its own.
    explicit TBasicUndoSet(TQdUndoHistory* shared)
        : ownHistory(shared ? nullptr : std::make_unique<TQdUndoHistory>()), history(shared ? shared : ownHistory.get())
    {
    }

private:
    std::unique_ptr<TQdUndoHistory> ownHistory;
    TQdUndoHistory* history;
};
