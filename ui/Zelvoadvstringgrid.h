#pragma once

#include <QString>
#include <Qt>

#include "ui/StringGrid.h"

class QLineEdit;
class QObject;
class QWidget;

// The edit commands and keyboard and mouse handling a data-list window embeds beside its grid.
// Commands take the widget that has the focus (the grid or its in-place editor) and return the
// grid they acted on, or none. In edit mode the cell commands act on the editor's text instead of
// the cells. The row commands take whole rows only when the selection spans every data column,
// otherwise its top row, and report the rows in rect.
class TZelvoAdvStringGrid {
public:
    TZelvoAdvStringGrid() = default;
    TZelvoAdvStringGrid(const TZelvoAdvStringGrid&) = delete;
    TZelvoAdvStringGrid& operator=(const TZelvoAdvStringGrid&) = delete;
    virtual ~TZelvoAdvStringGrid() = default;

    // --- commands ---
    // Empties the selected cells.
    virtual StringGrid* DeleteSelection(QWidget* control);
    virtual StringGrid* CutSelection(QWidget* control);
    virtual StringGrid* CopySelection(QWidget* control);
    virtual StringGrid* PasteSelection(QWidget* control);
    virtual StringGrid* CopyRows(QWidget* control, TGridRect& rect);
    // Inserts as many empty rows before the first selected row as are selected.
    virtual StringGrid* InsertRows(QWidget* control, TGridRect& rect);
    // Inserts as many rows as the clipboard text has and pastes into them; none for an empty
    // clipboard.
    virtual StringGrid* InsertPasteRows(QWidget* control, TGridRect& rect);
    // Removes the rows; when every data row goes, one stays, emptied.
    virtual StringGrid* DeleteRows(QWidget* control, TGridRect& rect);

    // --- event handlers ---
    void GridEnter(QObject* sender);
    void GridExit(QObject* sender);
    // Remembers the cell and its text before editing; false when it was selected already.
    bool GridSelectCell(QObject* sender, int col, int row);
    void GridClickCell(QObject* sender, int col, int row);
    // Cursor keys, Tab and Enter; a handled key becomes 0.
    bool GridKeyDown(QObject* sender, int& key, Qt::KeyboardModifiers shift);
    // Enter in an in-place combo box whose list is closed.
    bool GridKeyPress(QObject* sender, int& key);
    // The hand cursor over the fixed column.
    bool GridMouseMove(QObject* sender, Qt::KeyboardModifiers shift, int x, int y);
    // A release over the fixed column selects the whole row; the next one elsewhere ends that.
    void GridMouseUp(QObject* sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    // Repeats the pasted block down the selection when it is two or more whole copies tall.
    void GridClipboardPasteDone(QObject* sender, const TGridRect& cellRect);

    // --- helpers ---
    // Puts the scroll position and the current column back after a row command.
    void RestoreColumn(StringGrid& grid, int leftCol);
    static bool IsEditMode(const StringGrid* grid);
    // Lines of the clipboard text; a final line break starts no line.
    static int CountClipboardRows();
    // Some data cell of the row holds text.
    static bool RowHasText(const StringGrid& grid, int row);

    // What Enter does: 1 across, 2 down, 3 down to StartCol.
    int EnterDirection = 3;
    // The column where the user began entering the row; -1 none.
    int StartCol = -1;
    Qt::KeyboardModifiers ShiftState;
    int SelectedCol = -1;
    int SelectedRow = -1;
    // The selected cell's text before any editing of it.
    QString SelectedText;
    int PreviousCol = -1;
    int PreviousRow = -1;

private:
    // A cell command: on the selected cells, or in edit mode on the editor's text.
    static StringGrid* CellCommand(QWidget* control, void (StringGrid::*onCells)(), void (*onEditor)(QLineEdit&));
    // The move steps change col and row only when they move, unless said otherwise.
    bool MovePrev(StringGrid& grid, int& col, int& row, bool wrapRows, bool wrapAround) const;
    bool MoveNext(StringGrid& grid, int& col, int& row, bool wrapRows, bool wrapAround) const;
    bool MoveUp(StringGrid& grid, int& col, int& row, bool wrap) const;
    bool MoveDown(StringGrid& grid, int& col, int& row, bool wrap) const;
    bool MoveOnEnter(StringGrid& grid, int& col, int& row);
    bool NavigateByKey(StringGrid& grid, int key, Qt::KeyboardModifiers shift, int& col, int& row);
    void MoveTo(StringGrid& grid, int col, int row) const;
};
