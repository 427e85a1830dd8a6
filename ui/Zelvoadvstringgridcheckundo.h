#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include "ui/Qdundoredo.h"
#include "ui/Zelvoadvstringgrid.h"

// Undo for the data-list grids: whole-grid snapshots as steps, their manager, the undo set of one
// window, and the edit commands that record a snapshot after each change of cells or rows.

// A step of another kind reached the grid manager; nothing is recorded.
class EGridSnapshotError : public std::logic_error {
public:
    EGridSnapshotError() : std::logic_error("not a grid snapshot") {}
};

// One cell of a snapshot.
struct TGridCellState {
    // Text, comment with its colour (empty for none) and check box.
    StringGrid::TCellContent Content;
    // 0 not merged, 1 the base cell of a merged block, 2 a cell the block covers.
    std::int32_t MergeKind = 0;
    // The block's width and height for a base cell, 0 otherwise.
    std::int32_t ColSpan = 0;
    std::int32_t RowSpan = 0;
    bool operator==(const TGridCellState&) const = default;
};

// A snapshot of a whole grid, fixed cells included.
class TZelvoAdvStringCheckGridUndoObject : public TQdBasicUndoRedoObject {
public:
    using TQdBasicUndoRedoObject::TQdBasicUndoRedoObject;

    void TakeSnapshot(const StringGrid& grid);
    // The rows the grid has below the snapshot's, which a move past the last row appends without a
    // step of its own, join it; a grid of another size is taken whole.
    void TakeAppendedRows(const StringGrid& grid);
    // Puts size, texts, comments, check boxes and merges back; the fixed cells keep their texts.
    void RestoreSnapshot(StringGrid& grid) const;
    // Refreshes one cell's text, comment and check box from the grid.
    void UpdateCell(const StringGrid& grid, int col, int row, const QString& text);

    // One list of cells per row.
    std::vector<std::vector<TGridCellState>> Rows;
};

class TZelvoAdvStringCheckGridUndoManager : public TQdBasicUndoRedoObjectManager {
public:
    using TQdBasicUndoRedoObjectManager::TQdBasicUndoRedoObjectManager;

    // Raises EGridSnapshotError for a step that is not a grid snapshot.
    TQdUndoStep CloneStep(const TQdBasicUndoRedoObject& step) override;
    // An empty snapshot of before's target, as SaveState takes the whole grid; raises
    // EGridSnapshotError as CloneStep does.
    TQdUndoStep StepToSave(const TQdBasicUndoRedoObject& before) override;
    // False when step is no snapshot, target no grid, or the snapshot failed.
    bool SaveState(QObject* target, TQdBasicUndoRedoObject& step, const TQdUndoEntry& entry) override;
    // A restore that fails part way leaves the grid as far as it got.
    void RestoreState(QObject* target, TQdBasicUndoRedoObject& step) override;

    // Makes the grid the only target, with its present state as the only step.
    virtual void AddTarget(StringGrid* grid);
    // Records an edit of one cell whose new text is given.
    virtual bool RecordCellEdit(StringGrid* grid, int col, int row, const QString& text);
    virtual bool RecordChange(StringGrid* grid) { return Push(grid); }
    virtual bool RecordDeletion(StringGrid* grid) { return Push(grid); }
    // The grid's last step takes the rows that the grid appended below it since, so that it holds
    // what the grid shows before the next command.
    void TakeAppendedRows(StringGrid* grid);
    // Puts the grid's last step back into it.
    void RestoreLastStep(StringGrid* grid);
};

// The undo set of one window: a manager over its own history or one shared with other sets.
class TZelvoAdvStringCheckGridUndoSet : public TBasicUndoSet {
public:
    // Without a history the set makes its own.
    explicit TZelvoAdvStringCheckGridUndoSet(TQdUndoHistory* shared = nullptr);
    ~TZelvoAdvStringCheckGridUndoSet() override;

    // Empties the history and makes the grid's present state the baseline that the last possible
    // Undo returns to; the grid then finds this set through its UndoSet.
    virtual void AddGrid(StringGrid* grid);

    TZelvoAdvStringCheckGridUndoManager* Manager() const { return manager.get(); }
    bool Shared() const { return shared; }

private:
    bool shared;
    std::unique_ptr<TZelvoAdvStringCheckGridUndoManager> manager;
    QList<QPointer<StringGrid>> grids;
};

// Asked right after a command changed the grid, or an Undo put a step back, before anything is
// recorded: whether the change stands. It may raise; the change is then taken back too.
using TAcceptChange = std::function<bool()>;

// The edit commands with undo: Delete, Cut and Paste outside edit mode, and the row commands
// always, record the grid after the change; Copy and the in-place editor record nothing. No
// exception leaves a command or Undo, except one that accept raises.
class TZelvoAdvStringCheckGridByUndo : public TZelvoAdvStringGrid {
public:
    StringGrid* DeleteSelection(QWidget* control) override;
    StringGrid* CutSelection(QWidget* control) override;
    StringGrid* PasteSelection(QWidget* control) override;
    StringGrid* InsertRows(QWidget* control, TGridRect& rect) override;
    StringGrid* InsertPasteRows(QWidget* control, TGridRect& rect) override;
    StringGrid* DeleteRows(QWidget* control, TGridRect& rect) override;
    // Delete, Cut and Paste whose change is recorded only when accept, asked after the command
    // whether or not it found a grid, agrees. A change it refuses is taken back: the grid shows
    // again what it showed before, and the history is as it was.
    StringGrid* DeleteSelection(QWidget* control, const TAcceptChange& accept);
    StringGrid* CutSelection(QWidget* control, const TAcceptChange& accept);
    StringGrid* PasteSelection(QWidget* control, const TAcceptChange& accept);

    // The grid, whether or not there was anything to undo or redo.
    virtual StringGrid* Undo(QWidget* control);
    virtual StringGrid* Redo(QWidget* control);
    // An Undo after which accept is asked; one it refuses is redone, so that the grid and the
    // history are as they were.
    StringGrid* Undo(QWidget* control, const TAcceptChange& accept);

private:
    // Undo or Redo on the grid's history, when the grid has a set; whether a step was applied.
    static bool Replay(StringGrid* grid, bool (TQdUndoHistory::*step)());
    enum class Recording { OutsideEditMode, Always };
    template <typename Command>
    StringGrid* Recorded(QWidget* control, Recording when, Command command, const TAcceptChange& accept = {});
};
