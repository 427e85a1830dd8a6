/*
 * Implements how managers keep their steps and how the history walks its entries. A manager keeps
 * its steps in a vector with one Current index. Push pairs the target's last step with a fresh
 * snapshot, hands that pair to the history as an entry, and then drops any step that neither an
 * entry nor a target still reaches. The history moves its index over the entries and passes each
 * Undo or Redo to ApplyStep. ApplyStep finds the step in its manager, makes it Current and
 * restores its target. Shared pointers tie each step's lifetime to the manager's list and to the
 * entries that name it.
 */
#include "ui/Qdundoredo.h"

#include <algorithm>

TQdBasicUndoRedoObjectManager::TQdBasicUndoRedoObjectManager(TQdUndoHistory* history, QObject* target)
    : history(history)
{
    if (target)
        targets.append(target);
}

TQdBasicUndoRedoObjectManager::~TQdBasicUndoRedoObjectManager()
{
    ReleaseSteps();
}

void TQdBasicUndoRedoObjectManager::ReleaseSteps()
{
    // Unlisted first, so no step still held by a history entry points back at this manager.
    for (const TQdUndoStep& step : steps)
        step->Manager = nullptr;
    steps.clear();
    current = -1;
}

qsizetype TQdBasicUndoRedoObjectManager::FindLastStep(const QObject* target) const
{
    // Searches backward from Current only, so steps after Current, left behind by an undo, are
    // never taken as a target's last step.
    for (qsizetype i = current; i >= 0; --i) {
        if (steps[static_cast<std::size_t>(i)]->Target == target)
            return i;
    }
    return -1;
}

bool TQdBasicUndoRedoObjectManager::Push(QObject* target)
{
    if (!RecordEntry(target))
        return false;
    ReleaseUnreachableSteps();
    return true;
}

bool TQdBasicUndoRedoObjectManager::RecordEntry(QObject* target)
{
    const qsizetype found = FindLastStep(target);
    if (found < 0)
        return false;
    TQdUndoStep before = steps[static_cast<std::size_t>(found)];
    TQdUndoStep after = StepToSave(*before);
    after->Manager = this;
    TQdUndoEntry entry{before, after};
    // The snapshot goes into after before it is listed, so a failed SaveState leaves Steps and
    // Current as they were.
    if (!SaveState(target, *after, entry))
        return false;
    AppendStep(after);
    history->Add(std::move(entry));
    return true;
}

void TQdBasicUndoRedoObjectManager::ReleaseUnreachableSteps()
{
    std::vector<bool> keep(steps.size(), false);
    // Keeps Current and each target's last step at or before it. For example, with steps A(t1),
    // B(t2), C(t1) and Current 2, B and C stay, and A goes unless an entry still holds it.
    if (current >= 0)
        keep[static_cast<std::size_t>(current)] = true;
    for (const QObject* target : std::as_const(targets)) {
        const qsizetype last = FindLastStep(target);
        if (last >= 0)
            keep[static_cast<std::size_t>(last)] = true;
    }
    // Walks from the end, so erasing at k leaves the indices below k, still to be visited,
    // unchanged.
    for (qsizetype k = static_cast<qsizetype>(steps.size()) - 1; k >= 0; --k) {
        // Held only by this list: no history entry names the step.
        if (!keep[static_cast<std::size_t>(k)] && steps[static_cast<std::size_t>(k)].use_count() == 1)
            ReleaseStepAt(k);
    }
}

void TQdBasicUndoRedoObjectManager::ReleaseStepAt(qsizetype k)
{
    steps[static_cast<std::size_t>(k)]->Manager = nullptr;
    steps.erase(steps.begin() + k);
    // Current moves down with its step when an earlier step is erased.
    if (current > k)
        --current;
}

bool TQdBasicUndoRedoObjectManager::AppendStep(TQdUndoStep step)
{
    steps.push_back(std::move(step));
    current = static_cast<qsizetype>(steps.size()) - 1;
    return true;
}

void TQdBasicUndoRedoObjectManager::AttachStep(std::unique_ptr<TQdBasicUndoRedoObject> step, QObject* target)
{
    step->Manager = this;
    step->Target = target;
    if (!targets.contains(target))
        targets.append(target);
    AppendStep(TQdUndoStep(std::move(step)));
}

void TQdBasicUndoRedoObjectManager::ResetSteps(std::unique_ptr<TQdBasicUndoRedoObject> step, QObject* target)
{
    targets.clear();
    ReleaseSteps();
    AttachStep(std::move(step), target);
}

qsizetype TQdBasicUndoRedoObjectManager::IndexOfStep(const TQdBasicUndoRedoObject* step) const
{
    if (current >= 0 && steps[static_cast<std::size_t>(current)].get() == step)
        return current;
    const auto it = std::find_if(steps.begin(), steps.end(),
                                 [step](const TQdUndoStep& listed) { return listed.get() == step; });
    return it == steps.end() ? -1 : static_cast<qsizetype>(it - steps.begin());
}

bool TQdUndoHistory::Add(TQdUndoEntry entry)
{
    // Drops the redoable tail. For example, with five entries and the index at 2 after two undos,
    // entries 3 and 4 go; with the index at -1, every entry goes.
    entries.erase(entries.begin() + (currentIndex + 1), entries.end());
    entries.push_back(std::move(entry));
    // Popping from the front drops the oldest entries; the index is then set to the new last
    // entry.
    while (entries.size() > static_cast<std::size_t>(MaxEntries))
        entries.pop_front();
    currentIndex = static_cast<int>(entries.size()) - 1;
    return true;
}

bool TQdUndoHistory::Undo()
{
    if (currentIndex < 0 || currentIndex >= static_cast<int>(entries.size()))
        return false;
    // A copy, so the steps outlive anything the restore does to the history.
    const TQdUndoEntry entry = entries[static_cast<std::size_t>(currentIndex)];
    busy = true;
    const bool ok = UndoEntry(entry);
    busy = false;
    // On failure the index stays, so the next Undo tries the same entry again.
    if (ok)
        --currentIndex;
    return ok;
}

bool TQdUndoHistory::Redo()
{
    if (currentIndex + 1 >= static_cast<int>(entries.size()))
        return false;
    const TQdUndoEntry entry = entries[static_cast<std::size_t>(currentIndex + 1)];
    busy = true;
    const bool ok = RedoEntry(entry);
    busy = false;
    if (ok)
        ++currentIndex;
    return ok;
}

void TQdUndoHistory::Clear()
{
    entries.clear();
    currentIndex = -1;
}

bool TQdUndoHistory::ApplyStep(const TQdUndoStep& step, const TQdUndoStep& other)
{
    TQdBasicUndoRedoObjectManager* manager = step ? step->Manager : nullptr;
    const qsizetype index = manager ? manager->IndexOfStep(step.get()) : -1;
    // The step is no longer listed. Its counterpart is made Current in its own manager where that
    // manager still lists it, and nothing is restored.
    if (index < 0) {
        if (other && other->Manager) {
            const qsizetype otherIndex = other->Manager->IndexOfStep(other.get());
            if (otherIndex >= 0)
                other->Manager->MakeCurrent(otherIndex);
        }
        return false;
    }
    manager->MakeCurrent(index);
    // A step whose target has left Targets, as after ResetSteps, still becomes Current and returns
    // true, but restores nothing.
    if (manager->Targets().contains(step->Target))
        manager->RestoreState(step->Target, *step);
    return true;
}
