/*
 * Carries out the grid commands, event handlers and cursor movement declared for
 * TZelvoAdvStringGrid on a StringGrid. Cell commands pass through CellCommand, which calls either
 * a method on the grid's cells or an action on the in-place editor's line, depending on edit mode.
 * Row commands take their rows from RowsActedOn, and RestoreColumn then puts the scroll position
 * and current column back. Key handlers work out a target cell through NavigateByKey or
 * MoveOnEnter, which walk the grid with StepToAcceptable and one of the step functions, and MoveTo
 * applies the result. The handlers share StartCol, ShiftState and the Selected/Previous fields;
 * NavigateByKey sets ShiftState before MoveOnEnter reads it.
 */
#include "ui/Zelvoadvstringgrid.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>

#include "ui/GridClipboardText.h"
#include "ui/Zelvoadvstringgridhelper.h"

namespace {

// The line edit of the open in-place editor, that of an editable combo box included.
QLineEdit* EditorLine(const StringGrid& grid)
{
    QWidget* editor = grid.InplaceEditor();
    if (auto* line = qobject_cast<QLineEdit*>(editor))
        return line;
    // QComboBox::lineEdit is null for a combo box that is not editable, so such an editor yields
    // no line.
    if (auto* combo = qobject_cast<QComboBox*>(editor))
        return combo->lineEdit();
    return nullptr;
}

// The rows a row command acts on: the selection when it spans every data column, else its top row.
TGridRect RowsActedOn(const StringGrid& grid)
{
    // For example, with FixedCols 1 and ColCount 5, a selection of columns 1..4 and rows 3..6 acts
    // on rows 3..6. If the selection starts at column 2 instead, only row 3 is acted on.
    TGridRect rows = grid.Selection();
    if (rows.Left != grid.FixedCols() || rows.Right != grid.ColCount() - 1)
        rows.Bottom = rows.Top;
    return rows;
}

bool IsAcceptable(const StringGrid& grid, int col, int row)
{
    // OnIsFixedCell takes row before col. When it is set, it alone decides, and the fixed rows and
    // columns are not checked.
    if (grid.OnIsFixedCell)
        return !grid.OnIsFixedCell(row, col);
    return col >= grid.FixedCols() && row >= grid.FixedRows();
}

// One step of a move: the cell next to (col, row) in the move's direction, false when there is
// none. wrapAround says whether the step may jump from one end of the grid to the other.
using MoveStep = bool (*)(const StringGrid& grid, int col, int row, bool wrapAround, int& nextCol, int& nextRow);

// Steps on, without wrapping around again, past the cells that are not acceptable.
bool StepToAcceptable(const StringGrid& grid, int& col, int& row, bool wrapAround, MoveStep step)
{
    int c = col;
    int r = row;
    // Only the first step may wrap. Every later step stops at the grid's edge, so the walk always
    // ends.
    for (bool wrap = wrapAround;; wrap = false) {
        int nextCol = 0;
        int nextRow = 0;
        // On failure col and row are left as they were, not at the last cell passed.
        if (!step(grid, c, r, wrap, nextCol, nextRow))
            return false;
        // For example, with FixedCols 1 and ColCount 4, stepping next from (2,5) past an
        // unacceptable (3,5) reaches (1,6).
        if (IsAcceptable(grid, nextCol, nextRow)) {
            col = nextCol;
            row = nextRow;
            return true;
        }
        c = nextCol;
        r = nextRow;
    }
}

bool StepPrevWrapping(const StringGrid& grid, int col, int row, bool wrapAround, int& nextCol, int& nextRow)
{
    // Leftwards; from the first data column to the last column of the row above; from the top-left
    // data cell to the bottom-right cell only when wrapping.
    if (col > grid.FixedCols()) {
        nextCol = col - 1;
        nextRow = row;
    } else if (row > grid.FixedRows()) {
        nextCol = grid.ColCount() - 1;
        nextRow = row - 1;
    } else if (wrapAround) {
        nextCol = grid.ColCount() - 1;
        nextRow = grid.RowCount() - 1;
    } else {
        return false;
    }
    return true;
}

bool StepPrevInRow(const StringGrid& grid, int col, int row, bool, int& nextCol, int& nextRow)
{
    // Ignores wrapping; the first data column is the end.
    if (col <= grid.FixedCols())
        return false;
    nextCol = col - 1;
    nextRow = row;
    return true;
}

bool StepNextWrapping(const StringGrid& grid, int col, int row, bool wrapAround, int& nextCol, int& nextRow)
{
    // Rightwards; from the last column to the first data column of the row below; from the last
    // cell to the first data cell only when wrapping.
    if (col + 1 < grid.ColCount()) {
        nextCol = col + 1;
        nextRow = row;
    } else if (row < grid.RowCount() - 1) {
        nextCol = grid.FixedCols();
        nextRow = row + 1;
    } else if (wrapAround) {
        nextCol = grid.FixedCols();
        nextRow = grid.FixedRows();
    } else {
        return false;
    }
    return true;
}

bool StepNextInRow(const StringGrid& grid, int col, int row, bool, int& nextCol, int& nextRow)
{
    // Ignores wrapping; the last column is the end.
    if (col + 1 >= grid.ColCount())
        return false;
    nextCol = col + 1;
    nextRow = row;
    return true;
}

bool StepUp(const StringGrid& grid, int col, int row, bool wrapAround, int& nextCol, int& nextRow)
{
    // The column never changes; from the first data row it wraps to the last row.
    nextCol = col;
    if (row > grid.FixedRows())
        nextRow = row - 1;
    else if (wrapAround)
        nextRow = grid.RowCount() - 1;
    else
        return false;
    return true;
}

bool StepDown(const StringGrid& grid, int col, int row, bool wrapAround, int& nextCol, int& nextRow)
{
    // The column never changes; from the last row it wraps to the first data row.
    nextCol = col;
    if (row + 1 < grid.RowCount())
        nextRow = row + 1;
    else if (wrapAround)
        nextRow = grid.FixedRows();
    else
        return false;
    return true;
}

bool IsEnter(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// A row appended below the last one as the cursor moves past it, and reported to the window.
int AppendRow(StringGrid& grid)
{
    // The count grows first, so the callback gets the new row's index: 10 rows become 11 and row
    // 10 is reported.
    grid.SetRowCount(grid.RowCount() + 1);
    const int row = grid.RowCount() - 1;
    if (grid.OnAutoAddRow)
        grid.OnAutoAddRow(&grid, row);
    return row;
}

}  // namespace

// --- commands ---

StringGrid* TZelvoAdvStringGrid::CellCommand(QWidget* control, void (StringGrid::*onCells)(),
                                             void (*onEditor)(QLineEdit&))
{
    StringGrid* grid = FindAdvStringGrid(control);
    if (!grid)
        return nullptr;
    // If edit mode has no line edit, as with a combo box that is not editable, nothing is done but
    // the grid is still returned.
    if (!IsEditMode(grid))
        (grid->*onCells)();
    else if (QLineEdit* line = EditorLine(*grid))
        onEditor(*line);
    return grid;
}

// The lambdas capture nothing, so they convert to the plain function pointer that CellCommand
// takes.
StringGrid* TZelvoAdvStringGrid::DeleteSelection(QWidget* control)
{
    return CellCommand(control, &StringGrid::ClearSelectedCells, [](QLineEdit& line) { line.del(); });
}

StringGrid* TZelvoAdvStringGrid::CutSelection(QWidget* control)
{
    return CellCommand(control, &StringGrid::CutSelectionToClipboard, [](QLineEdit& line) { line.cut(); });
}

StringGrid* TZelvoAdvStringGrid::CopySelection(QWidget* control)
{
    return CellCommand(control, &StringGrid::CopySelectionToClipboard, [](QLineEdit& line) { line.copy(); });
}

StringGrid* TZelvoAdvStringGrid::PasteSelection(QWidget* control)
{
    return CellCommand(control, &StringGrid::PasteSelectionFromClipboard, [](QLineEdit& line) { line.paste(); });
}

StringGrid* TZelvoAdvStringGrid::CopyRows(QWidget* control, TGridRect& rect)
{
    StringGrid* grid = FindAdvStringGrid(control);
    if (!grid)
        return nullptr;
    rect = RowsActedOn(*grid);
    // Selecting the rows first makes the copy take every column of them, and leaves them selected.
    grid->SelectRows(rect.Top, rect.Bottom - rect.Top + 1);
    grid->CopySelectionToClipboard();
    return grid;
}

StringGrid* TZelvoAdvStringGrid::InsertRows(QWidget* control, TGridRect& rect)
{
    StringGrid* grid = FindAdvStringGrid(control);
    if (!grid)
        return nullptr;
    // The scroll column is read before the insert, which may scroll the grid.
    const int leftCol = grid->LeftCol();
    rect = RowsActedOn(*grid);
    grid->InsertRows(rect.Top, rect.Bottom - rect.Top + 1);
    RestoreColumn(*grid, leftCol);
    return grid;
}

StringGrid* TZelvoAdvStringGrid::InsertPasteRows(QWidget* control, TGridRect& rect)
{
    StringGrid* grid = FindAdvStringGrid(control);
    if (!grid)
        return nullptr;
    const int leftCol = grid->LeftCol();
    const int count = CountClipboardRows();
    // Null for an empty clipboard, so a caller counts the command as not done; rect is then left
    // unset.
    if (count <= 0)
        return nullptr;
    const int top = grid->Selection().Top;
    // For example, with the selection top at row 4 and three clipboard lines, rows 4..6 across all
    // data columns.
    rect = {grid->FixedCols(), top, grid->ColCount() - 1, top + count - 1};
    // Insert, then select, then paste: the paste goes where the selection is.
    grid->InsertRows(top, count);
    grid->SelectRows(top, count);
    grid->PasteSelectionFromClipboard();
    RestoreColumn(*grid, leftCol);
    return grid;
}

StringGrid* TZelvoAdvStringGrid::DeleteRows(QWidget* control, TGridRect& rect)
{
    StringGrid* grid = FindAdvStringGrid(control);
    if (!grid)
        return nullptr;
    const int leftCol = grid->LeftCol();
    rect = RowsActedOn(*grid);
    // Every data row is selected. For example, with FixedRows 1 and RowCount 6, rows 2..5 go, row
    // 1 remains and is emptied.
    if (rect.Top == grid->FixedRows() && rect.Bottom == grid->RowCount() - 1) {
        if (rect.Bottom > rect.Top)
            grid->RemoveRows(rect.Top + 1, rect.Bottom - rect.Top);
        grid->ClearNormalRows(grid->RowCount() - 1, 1);
    } else {
        grid->RemoveRows(rect.Top, rect.Bottom - rect.Top + 1);
    }
    RestoreColumn(*grid, leftCol);
    return grid;
}

// --- event handlers ---

void TZelvoAdvStringGrid::GridEnter(QObject* sender)
{
    if (StringGrid* grid = FindAdvStringGrid(sender)) {
        // StartCol restarts at the current column unless the cell is the one recorded as selected.
        if (grid->Col() != SelectedCol || grid->Row() != SelectedRow)
            StartCol = grid->Col();
    }
}

void TZelvoAdvStringGrid::GridExit(QObject*)
{
    StartCol = -1;
    // The cell left becomes the previous one, which RestoreColumn later returns to.
    PreviousCol = SelectedCol;
    PreviousRow = SelectedRow;
    SelectedCol = -1;
    SelectedRow = -1;
    SelectedText.clear();
}

bool TZelvoAdvStringGrid::GridSelectCell(QObject* sender, int col, int row)
{
    StringGrid* grid = FindAdvStringGrid(sender);
    // Selecting the same cell again leaves Previous pointing at the cell before it.
    if (!grid || (col == SelectedCol && row == SelectedRow))
        return false;
    PreviousCol = SelectedCol;
    PreviousRow = SelectedRow;
    SelectedCol = col;
    SelectedRow = row;
    SelectedText = grid->Cells(col, row);
    return true;
}

void TZelvoAdvStringGrid::GridClickCell(QObject*, int col, int)
{
    // A click starts a new row entry, so Enter in direction 3 comes back to this column.
    StartCol = col;
}

bool TZelvoAdvStringGrid::GridKeyDown(QObject* sender, int& key, Qt::KeyboardModifiers shift)
{
    // Only the grid itself qualifies, not its editor.
    auto* grid = qobject_cast<StringGrid*>(sender);
    if (!grid)
        return false;
    int col = grid->Col();
    int row = grid->Row();
    if (!NavigateByKey(*grid, key, shift, col, row))
        return false;
    key = 0;
    MoveTo(*grid, col, row);
    return true;
}

bool TZelvoAdvStringGrid::GridKeyPress(QObject* sender, int& key)
{
    auto* combo = qobject_cast<QComboBox*>(sender);
    // With the list open, Enter belongs to the list's choice.
    if (!combo || combo->view()->isVisible() || !IsEnter(key))
        return false;
    StringGrid* grid = FindAdvStringGrid(combo);
    if (!grid)
        return false;
    // Ctrl keeps the state of the last key-down.
    ShiftState.setFlag(Qt::ShiftModifier, QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ShiftModifier));
    int col = grid->Col();
    int row = grid->Row();
    if (!MoveOnEnter(*grid, col, row))
        return false;
    key = 0;
    MoveTo(*grid, col, row);
    return true;
}

bool TZelvoAdvStringGrid::GridMouseMove(QObject* sender, Qt::KeyboardModifiers, int x, int y)
{
    auto* grid = qobject_cast<StringGrid*>(sender);
    if (!grid)
        return false;
    // MouseToCell gives column -1 outside the cells; only fixed columns show the hand.
    const int col = grid->MouseToCell(x, y).x();
    grid->SetCursor(col != -1 && col < grid->FixedCols() ? Qt::PointingHandCursor : Qt::ArrowCursor);
    return true;
}

void TZelvoAdvStringGrid::GridMouseUp(QObject* sender, Qt::MouseButton, Qt::KeyboardModifiers, int x, int y)
{
    auto* grid = qobject_cast<StringGrid*>(sender);
    if (!grid)
        return;
    // The cursor that GridMouseMove set tells whether the release was over a fixed column.
    if (grid->Cursor() == Qt::PointingHandCursor) {
        // A release over the fixed column while rows are already selected changes nothing.
        if (grid->RowSelect())
            return;
        grid->SetRow(grid->MouseToCell(x, y).y());
        grid->SetCol(grid->FixedCols());
        grid->SetRowSelect(true);
    } else if (grid->RowSelect()) {
        grid->SetRowSelect(false);
    }
}

void TZelvoAdvStringGrid::GridClipboardPasteDone(QObject* sender, const TGridRect& cellRect)
{
    StringGrid* grid = FindAdvStringGrid(sender);
    if (!grid)
        return;
    const TGridRect s = grid->Selection();
    const int pasted = cellRect.Bottom - cellRect.Top + 1;
    const int selected = s.Bottom - s.Top + 1;
    // For example, two pasted rows 3..4 with rows 3..8 selected give 6/2 = 3, so rows 5..6 and
    // 7..8 receive copies. A partial or single copy is left alone.
    if (pasted <= 0 || selected == pasted || selected % pasted != 0 || selected / pasted < 2)
        return;
    for (int k = 1; k < selected / pasted; ++k) {
        for (int r = cellRect.Top; r <= cellRect.Bottom; ++r) {
            for (int c = cellRect.Left; c <= cellRect.Right; ++c)
                grid->SetCells(c, r + k * pasted, grid->Cells(c, r));
        }
    }
}

// --- helpers ---

void TZelvoAdvStringGrid::RestoreColumn(StringGrid& grid, int leftCol)
{
    // If the column has gone, the grid is left as it is.
    if (grid.ColCount() <= leftCol)
        return;
    grid.SetLeftCol(leftCol);
    if (PreviousCol >= 0 && PreviousCol < grid.ColCount()) {
        grid.SetCol(PreviousCol);
    } else {
        // With no usable previous column, the first data column is used and remembered.
        grid.SetCol(grid.FixedCols());
        PreviousCol = grid.FixedCols();
    }
}

bool TZelvoAdvStringGrid::IsEditMode(const StringGrid* grid)
{
    return grid && grid->EditMode();
}

int TZelvoAdvStringGrid::CountClipboardRows()
{
    return static_cast<int>(SplitClipboardText(QApplication::clipboard()->text()).size());
}

bool TZelvoAdvStringGrid::RowHasText(const StringGrid& grid, int row)
{
    // Fixed columns are not checked.
    for (int c = grid.FixedCols(); c < grid.ColCount(); ++c) {
        if (!grid.Cells(c, row).isEmpty())
            return true;
    }
    return false;
}

// --- navigation ---

bool TZelvoAdvStringGrid::MovePrev(StringGrid& grid, int& col, int& row, bool wrapRows, bool wrapAround) const
{
    // At the row's start col is clamped to the first data column and false returned, so col can
    // change without a move.
    if (!wrapRows && col <= grid.FixedCols()) {
        col = grid.FixedCols();
        return false;
    }
    return StepToAcceptable(grid, col, row, wrapAround, wrapRows ? StepPrevWrapping : StepPrevInRow);
}

bool TZelvoAdvStringGrid::MoveNext(StringGrid& grid, int& col, int& row, bool wrapRows, bool wrapAround) const
{
    return StepToAcceptable(grid, col, row, wrapAround, wrapRows ? StepNextWrapping : StepNextInRow);
}

bool TZelvoAdvStringGrid::MoveUp(StringGrid& grid, int& col, int& row, bool wrap) const
{
    if (!wrap && row <= grid.FixedRows()) {
        row = grid.FixedRows();
        return false;
    }
    return StepToAcceptable(grid, col, row, wrap, StepUp);
}

bool TZelvoAdvStringGrid::MoveDown(StringGrid& grid, int& col, int& row, bool wrap) const
{
    // With AppendOnArrowDown, wrap is ignored; the appended row is not checked for acceptability,
    // and the column stays.
    if (!grid.Navigation.AppendOnArrowDown)
        return StepToAcceptable(grid, col, row, wrap, StepDown);
    // With no acceptable cell below, a row is appended and taken as it is.
    if (StepToAcceptable(grid, col, row, false, StepDown))
        return true;
    row = AppendRow(grid);
    return true;
}

bool TZelvoAdvStringGrid::MoveOnEnter(StringGrid& grid, int& col, int& row)
{
    // Ctrl+Enter returns false, so GridKeyDown leaves the key for the editor.
    if (grid.EditMode() && grid.Navigation.AllowCtrlEnter && ShiftState.testFlag(Qt::ControlModifier))
        return false;
    const bool shift = ShiftState.testFlag(Qt::ShiftModifier);
    // 1 wraps through rows and around the grid; 2 stops at the top and bottom; 3 goes down one
    // row.
    switch (EnterDirection) {
    case 1:
        if (shift)
            MovePrev(grid, col, row, true, true);
        else
            MoveNext(grid, col, row, true, true);
        break;
    case 2:
        if (shift)
            MoveUp(grid, col, row, false);
        else
            MoveDown(grid, col, row, false);
        break;
    case 3:
        if (shift) {
            MoveUp(grid, col, row, false);
            break;
        }
        // For example, with StartCol 2, at (5,7) with 20 rows, Enter goes to (2,8). On the last
        // row with no appending the row stays, but the column still jumps.
        col = StartCol >= grid.FixedCols() && StartCol < grid.ColCount() ? StartCol : grid.Col();
        if (grid.Row() < grid.RowCount() - 1) {
            row = grid.Row() + 1;
        } else if (grid.Navigation.AppendOnArrowDown) {
            row = AppendRow(grid);
        }
        break;
    // Any other direction consumes the key without moving or closing the editor.
    default:
        return true;
    }
    // The editor closes before MoveTo changes the cell.
    grid.HideInplaceEdit();
    return true;
}

bool TZelvoAdvStringGrid::NavigateByKey(StringGrid& grid, int key, Qt::KeyboardModifiers shift, int& col, int& row)
{
    // Stored for MoveOnEnter, and for GridKeyPress, which updates only Shift.
    ShiftState = shift;
    if (key == Qt::Key_Backtab || (key == Qt::Key_Tab && shift.testFlag(Qt::ShiftModifier))) {
        // Key_Backtab may arrive without the Shift flag; setting it makes Enter handling that
        // reads ShiftState see a backward move.
        ShiftState.setFlag(Qt::ShiftModifier);
        MovePrev(grid, col, row, true, true);
        StartCol = col;
        return true;
    }
    if (key == Qt::Key_Tab) {
        // Tab leaves StartCol, so Enter in direction 3 returns to where the row entry began.
        // Shift+Tab and the arrows restart it.
        MoveNext(grid, col, row, true, true);
        return true;
    }
    if (IsEnter(key))
        return MoveOnEnter(grid, col, row);
    if (key != Qt::Key_Left && key != Qt::Key_Up && key != Qt::Key_Right && key != Qt::Key_Down)
        return false;
    // In edit mode the arrows stay with the editor.
    if (grid.EditMode())
        return false;
    if (key == Qt::Key_Left)
        MovePrev(grid, col, row, false, false);
    else if (key == Qt::Key_Up)
        MoveUp(grid, col, row, false);
    else if (key == Qt::Key_Right)
        MoveNext(grid, col, row, false, false);
    else
        MoveDown(grid, col, row, false);
    StartCol = col;
    return true;
}

void TZelvoAdvStringGrid::MoveTo(StringGrid& grid, int col, int row) const
{
    // The column is set before the row; nothing is set when the cell is unchanged.
    if (col != grid.Col() || row != grid.Row()) {
        grid.SetCol(col);
        grid.SetRow(row);
    }
}
