/*
 * Gives StringGrid undo and redo by whole-grid snapshots. A TZelvoAdvStringCheckGridUndoObject
 * keeps every cell's content and merge role, row by row. The manager creates, clones, saves and
 * restores these steps in the history the undo set holds. TZelvoAdvStringCheckGridByUndo wraps the
 * base grid commands in Recorded, so a change that succeeds and is accepted pushes a new snapshot,
 * while Undo and Redo replay the history. AddGrid must run first: it clears the history and takes
 * the grid's first step, which RecordCellEdit, TakeAppendedRows and RestoreLastStep all look up.
 */
#include "ui/Zelvoadvstringgridcheckundo.h"

#include "ui/Zelvoadvstringgridhelper.h"

// --- snapshot ---

namespace {

std::vector<TGridCellState> SnapshotRow(const StringGrid& grid, int r)
{
    std::vector<TGridCellState> cells;
    cells.reserve(static_cast<std::size_t>(grid.ColCount()));
    for (int c = 0; c < grid.ColCount(); ++c) {
        TGridCellState cell;
        cell.Content = grid.CellContent(c, r);
        // CellSpan counts the cells beyond the base, so a span of (1,0) is stored as ColSpan 2,
        // RowSpan 1. Kind 2 marks a cell covered by another's merge.
        if (grid.IsBaseCell(c, r)) {
            cell.MergeKind = 1;
            cell.ColSpan = grid.CellSpan(c, r).x() + 1;
            cell.RowSpan = grid.CellSpan(c, r).y() + 1;
        } else if (grid.IsMergedCell(c, r)) {
            cell.MergeKind = 2;
        }
        cells.push_back(std::move(cell));
    }
    return cells;
}

}  // namespace

void TZelvoAdvStringCheckGridUndoObject::TakeSnapshot(const StringGrid& grid)
{
    // Takes every row and column, fixed ones included.
    Rows.clear();
    Rows.reserve(static_cast<std::size_t>(grid.RowCount()));
    for (int r = 0; r < grid.RowCount(); ++r)
        Rows.push_back(SnapshotRow(grid, r));
}

void TZelvoAdvStringCheckGridUndoObject::TakeAppendedRows(const StringGrid& grid)
{
    // The stored step is extended only when it has the same columns and no more rows than the
    // grid; otherwise it is taken anew.
    if (Rows.empty() || static_cast<int>(Rows.front().size()) != grid.ColCount()
        || static_cast<int>(Rows.size()) > grid.RowCount()) {
        TakeSnapshot(grid);
        return;
    }
    // For example, a 10-row step on a 12-row grid gains rows 10 and 11. The rows already stored
    // are not read again.
    for (int r = static_cast<int>(Rows.size()); r < grid.RowCount(); ++r)
        Rows.push_back(SnapshotRow(grid, r));
}

void TZelvoAdvStringCheckGridUndoObject::RestoreSnapshot(StringGrid& grid) const
{
    // The sizes are set first, so every cell the callback below asks for exists in Rows. An empty
    // snapshot leaves the column count.
    grid.SetRowCount(static_cast<int>(Rows.size()));
    if (!Rows.empty())
        grid.SetColCount(static_cast<int>(Rows.front().size()));
    // Only the cells that differ are touched, and the view hears of them once: emptying and
    // refilling every cell, each with its own notice, made the Undo of a long list slow.
    grid.SetCellContents([this](int col, int row) -> const StringGrid::TCellContent& {
        return Rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)].Content;
    });
    // The merges become exactly those of the snapshot, so a merge made since goes too.
    grid.SplitAllCells();
    // Only base cells in the data area are merged again.
    for (int r = grid.FixedRows(); r < static_cast<int>(Rows.size()); ++r) {
        const std::vector<TGridCellState>& cells = Rows[static_cast<std::size_t>(r)];
        for (int c = grid.FixedCols(); c < static_cast<int>(cells.size()); ++c) {
            const TGridCellState& cell = cells[static_cast<std::size_t>(c)];
            if (cell.MergeKind == 1)
                grid.MergeCells(c, r, cell.ColSpan, cell.RowSpan);
        }
    }
}

void TZelvoAdvStringCheckGridUndoObject::UpdateCell(const StringGrid& grid, int col, int row, const QString& text)
{
    // A cell outside the snapshot is ignored.
    if (row < 0 || col < 0 || row >= static_cast<int>(Rows.size())
        || col >= static_cast<int>(Rows[static_cast<std::size_t>(row)].size()))
        return;
    TGridCellState& cell = Rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
    cell.Content = grid.CellContent(col, row);
    // The cell's other content comes from the grid, its text from the argument.
    cell.Content.Text = text;
}

// --- manager ---

namespace {

const TZelvoAdvStringCheckGridUndoObject& GridSnapshot(const TQdBasicUndoRedoObject& step)
{
    const auto* snapshot = dynamic_cast<const TZelvoAdvStringCheckGridUndoObject*>(&step);
    // A step of another type raises EGridSnapshotError.
    if (!snapshot)
        throw EGridSnapshotError();
    return *snapshot;
}

}  // namespace

TQdUndoStep TZelvoAdvStringCheckGridUndoManager::CloneStep(const TQdBasicUndoRedoObject& step)
{
    return std::make_shared<TZelvoAdvStringCheckGridUndoObject>(GridSnapshot(step));
}

TQdUndoStep TZelvoAdvStringCheckGridUndoManager::StepToSave(const TQdBasicUndoRedoObject& before)
{
    // Called only for the type check; the new step is empty apart from its manager and Target.
    GridSnapshot(before);
    auto step = std::make_shared<TZelvoAdvStringCheckGridUndoObject>(this);
    step->Target = before.Target;
    return step;
}

bool TZelvoAdvStringCheckGridUndoManager::SaveState(QObject* target, TQdBasicUndoRedoObject& step, const TQdUndoEntry&)
{
    auto* snapshot = dynamic_cast<TZelvoAdvStringCheckGridUndoObject*>(&step);
    auto* grid = qobject_cast<StringGrid*>(target);
    if (!snapshot || !grid)
        return false;
    // A failure to take the snapshot is reported as false and is not passed on.
    try {
        snapshot->TakeSnapshot(*grid);
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

void TZelvoAdvStringCheckGridUndoManager::RestoreState(QObject* target, TQdBasicUndoRedoObject& step)
{
    auto* snapshot = dynamic_cast<TZelvoAdvStringCheckGridUndoObject*>(&step);
    auto* grid = qobject_cast<StringGrid*>(target);
    if (!snapshot || !grid)
        return;
    try {
        snapshot->RestoreSnapshot(*grid);
    } catch (const std::exception&) {
        // The Undo still counts as done; the grid stays as far as the restore got.
    }
}

void TZelvoAdvStringCheckGridUndoManager::AddTarget(StringGrid* grid)
{
    // The first step has no manager; ResetSteps starts the grid's steps from it.
    auto step = std::make_unique<TZelvoAdvStringCheckGridUndoObject>(nullptr);
    step->TakeSnapshot(*grid);
    ResetSteps(std::move(step), grid);
}

bool TZelvoAdvStringCheckGridUndoManager::RecordCellEdit(StringGrid* grid, int col, int row, const QString& text)
{
    const qsizetype found = FindLastStep(grid);
    // False when the grid has no step yet or it is not a grid snapshot.
    if (found < 0)
        return false;
    const TQdUndoStep before = Steps()[static_cast<std::size_t>(found)];
    const auto* previous = dynamic_cast<const TZelvoAdvStringCheckGridUndoObject*>(before.get());
    if (!previous)
        return false;
    auto clone = std::make_shared<TZelvoAdvStringCheckGridUndoObject>(*previous);
    clone->Manager = this;
    // If the shape is unchanged, only the one cell is patched; otherwise the whole grid is read.
    if (static_cast<int>(clone->Rows.size()) == grid->RowCount()
        && (clone->Rows.empty() || static_cast<int>(clone->Rows.front().size()) == grid->ColCount()))
        clone->UpdateCell(*grid, col, row, text);
    else
        clone->TakeSnapshot(*grid);
    AppendStep(clone);
    // The history entry pairs the old step with the new, so Undo returns to the state before the
    // edit.
    History()->Add({before, clone});
    ReleaseUnreachableSteps();
    return true;
}

void TZelvoAdvStringCheckGridUndoManager::TakeAppendedRows(StringGrid* grid)
{
    const qsizetype last = FindLastStep(grid);
    if (last < 0)
        return;
    if (auto* snapshot = dynamic_cast<TZelvoAdvStringCheckGridUndoObject*>(Steps()[static_cast<std::size_t>(last)].get()))
        snapshot->TakeAppendedRows(*grid);
}

void TZelvoAdvStringCheckGridUndoManager::RestoreLastStep(StringGrid* grid)
{
    const qsizetype last = FindLastStep(grid);
    // Used to take back a refused change.
    if (last >= 0)
        RestoreState(grid, *Steps()[static_cast<std::size_t>(last)]);
}

// --- undo set ---

TZelvoAdvStringCheckGridUndoSet::TZelvoAdvStringCheckGridUndoSet(TQdUndoHistory* sharedHistory)
    : TBasicUndoSet(sharedHistory), shared(sharedHistory != nullptr)
{
}

TZelvoAdvStringCheckGridUndoSet::~TZelvoAdvStringCheckGridUndoSet()
{
    // QPointer drops grids already destroyed; a grid moved to another set is left alone.
    for (const QPointer<StringGrid>& grid : std::as_const(grids)) {
        if (grid && grid->UndoSet() == this)
            grid->SetUndoSet(nullptr);
    }
}

void TZelvoAdvStringCheckGridUndoSet::AddGrid(StringGrid* grid)
{
    if (!grid)
        return;
    // The first grid creates the manager, with its window as the form unless the grid is itself a
    // window.
    if (!manager) {
        QWidget* form = grid->window();
        manager = std::make_unique<TZelvoAdvStringCheckGridUndoManager>(History(), form != grid ? form : nullptr);
    }
    // Every added grid clears the whole shared history, other grids' steps too.
    History()->Clear();
    manager->AddTarget(grid);
    grid->SetUndoSet(this);
    if (!grids.contains(grid))
        grids.append(grid);
}

// --- commands ---

namespace {

TZelvoAdvStringCheckGridUndoSet* SetOf(const StringGrid* grid)
{
    // Null for a null grid or one whose set is of another type.
    return grid ? dynamic_cast<TZelvoAdvStringCheckGridUndoSet*>(grid->UndoSet()) : nullptr;
}

// Whether accept lets a change stand; when it refuses or raises, goBack runs first.
bool Accepted(const TAcceptChange& accept, const std::function<void()>& goBack)
{
    // Without a check every change stands.
    if (!accept)
        return true;
    bool accepted = false;
    try {
        accepted = accept();
    } catch (...) {
        // The change is taken back before the exception goes on.
        goBack();
        throw;
    }
    if (!accepted)
        goBack();
    return accepted;
}

}  // namespace

template <typename Command>
StringGrid* TZelvoAdvStringCheckGridByUndo::Recorded(QWidget* control, Recording when, Command command,
                                                     const TAcceptChange& accept)
{
    StringGrid* grid = FindAdvStringGrid(control);
    TZelvoAdvStringCheckGridUndoSet* set = SetOf(grid);
    // Each of set, manager and grid may be missing; then nothing is recorded.
    TZelvoAdvStringCheckGridUndoManager* manager = set ? set->Manager() : nullptr;
    // In edit mode the in-place editor does the work and no cell of the grid changes.
    const bool cells = manager && (when == Recording::Always || !IsEditMode(grid));
    // What the grid shows now is what a refused change goes back to.
    if (cells && accept)
        manager->TakeAppendedRows(grid);
    // An exception from the command leaves done false.
    bool done = false;
    try {
        done = command() != nullptr;
    } catch (const std::exception&) {
        // Whatever the command did stays; it is simply not recorded.
    }
    // Accepted runs first, so even a command that did nothing can be refused. Its exception leaves
    // Recorded.
    if (!Accepted(accept, [&] { if (cells) manager->RestoreLastStep(grid); }) || !done || !cells)
        return grid;
    try {
        // The snapshot is taken after the change.
        manager->Push(grid);
    } catch (const std::exception&) {
        // The change stays without a step.
    }
    return grid;
}

StringGrid* TZelvoAdvStringCheckGridByUndo::DeleteSelection(QWidget* control)
{
    // An empty check lets the change stand.
    return DeleteSelection(control, {});
}

StringGrid* TZelvoAdvStringCheckGridByUndo::CutSelection(QWidget* control)
{
    return CutSelection(control, {});
}

StringGrid* TZelvoAdvStringCheckGridByUndo::PasteSelection(QWidget* control)
{
    return PasteSelection(control, {});
}

StringGrid* TZelvoAdvStringCheckGridByUndo::DeleteSelection(QWidget* control, const TAcceptChange& accept)
{
    return Recorded(control, Recording::OutsideEditMode, [&] { return TZelvoAdvStringGrid::DeleteSelection(control); },
                    accept);
}

StringGrid* TZelvoAdvStringCheckGridByUndo::CutSelection(QWidget* control, const TAcceptChange& accept)
{
    return Recorded(control, Recording::OutsideEditMode, [&] { return TZelvoAdvStringGrid::CutSelection(control); },
                    accept);
}

StringGrid* TZelvoAdvStringCheckGridByUndo::PasteSelection(QWidget* control, const TAcceptChange& accept)
{
    return Recorded(control, Recording::OutsideEditMode, [&] { return TZelvoAdvStringGrid::PasteSelection(control); },
                    accept);
}

StringGrid* TZelvoAdvStringCheckGridByUndo::InsertRows(QWidget* control, TGridRect& rect)
{
    // Row commands are recorded even in edit mode, since they change cells of the grid.
    return Recorded(control, Recording::Always, [&] { return TZelvoAdvStringGrid::InsertRows(control, rect); });
}

StringGrid* TZelvoAdvStringCheckGridByUndo::InsertPasteRows(QWidget* control, TGridRect& rect)
{
    return Recorded(control, Recording::Always, [&] { return TZelvoAdvStringGrid::InsertPasteRows(control, rect); });
}

StringGrid* TZelvoAdvStringCheckGridByUndo::DeleteRows(QWidget* control, TGridRect& rect)
{
    return Recorded(control, Recording::Always, [&] { return TZelvoAdvStringGrid::DeleteRows(control, rect); });
}

StringGrid* TZelvoAdvStringCheckGridByUndo::Undo(QWidget* control)
{
    return Undo(control, {});
}

StringGrid* TZelvoAdvStringCheckGridByUndo::Undo(QWidget* control, const TAcceptChange& accept)
{
    StringGrid* grid = FindAdvStringGrid(control);
    TZelvoAdvStringCheckGridUndoSet* set = SetOf(grid);
    // What the grid shows now is what the Redo of a refused Undo goes back to.
    if (set && set->Manager() && accept)
        set->Manager()->TakeAppendedRows(grid);
    // A refused Undo is redone only if it happened.
    const bool undone = Replay(grid, &TQdUndoHistory::Undo);
    Accepted(accept, [&] {
        if (undone)
            Replay(grid, &TQdUndoHistory::Redo);
    });
    return grid;
}

StringGrid* TZelvoAdvStringCheckGridByUndo::Redo(QWidget* control)
{
    StringGrid* grid = FindAdvStringGrid(control);
    // Redo runs with no check.
    Replay(grid, &TQdUndoHistory::Redo);
    return grid;
}

bool TZelvoAdvStringCheckGridByUndo::Replay(StringGrid* grid, bool (TQdUndoHistory::*step)())
{
    TZelvoAdvStringCheckGridUndoSet* set = SetOf(grid);
    if (!set)
        return false;
    try {
        // Calls the history's Undo or Redo through the member pointer; false with no set or on an
        // exception.
        return (set->History()->*step)();
    } catch (const std::exception&) {
        // Nothing more was done; the grid stays as it is.
        return false;
    }
}
