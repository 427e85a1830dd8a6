#pragma once

#include <QColor>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QTableWidget>
#include <functional>
#include <vector>

class TBasicUndoSet;

// A rectangle of grid cells, both corners included, in grid coordinates.
struct TGridRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    bool operator==(const TGridRect&) const = default;
};

// In-place editors a cell can ask for.
enum class TEditorType { Normal, Float, ComboEdit };

// The grid of texts the data-list windows edit: a spreadsheet-like table over QTableWidget.
//
// Grid coordinates count the fixed cells: column 0 is the fixed column when FixedCols is 1, row 0
// the fixed header row when FixedRows is 1, so data cells run from (FixedCols, FixedRows) to
// (ColCount - 1, RowCount - 1). The header row is the table's horizontal header, the fixed column
// its vertical header; at most one of each. Each operation is named after the grid operation the
// editors were written against (Cells, RowCount, Selection, InsertRows, ...).
//
// Events reach the window through the On... hooks, each named after the grid event it stands for;
// a hook left empty is not called.
class StringGrid : public QTableWidget {
    Q_OBJECT
public:
    // Rows are as tall as a line of the font the grid has when it is made.
    explicit StringGrid(QWidget* parent = nullptr);
    ~StringGrid() override;

    // --- size ---
    int ColCount() const;
    void SetColCount(int count);
    // Includes the fixed header row; never below FixedRows.
    int RowCount() const;
    void SetRowCount(int count);
    int FixedCols() const { return fixedCols; }
    // 0 or 1; set before the grid is sized, as they change what ColCount and RowCount count.
    void SetFixedCols(int count);
    int FixedRows() const { return fixedRows; }
    void SetFixedRows(int count);  // 0 or 1

    // --- cells ---
    // Texts of fixed and data cells; empty outside the grid. Setting a cell outside does nothing.
    QString Cells(int col, int row) const;
    void SetCells(int col, int row, const QString& text);
    // The texts of every data cell become empty; check boxes, comments and merges stay.
    void ClearNormalCells();
    // The texts of the data cells of count rows from row become empty.
    void ClearNormalRows(int row, int count);

    // --- current cell, scrolling and selection ---
    int Col() const;
    void SetCol(int col);  // a data column; the selection shrinks to the new current cell
    int Row() const;
    void SetRow(int row);  // a data row
    // The first data column scrolled into view.
    int LeftCol() const;
    void SetLeftCol(int col);
    // The selected block; the current cell when nothing is selected.
    TGridRect Selection() const;
    // Selects the block of data cells and makes its top-left corner current.
    void SetSelection(const TGridRect& rect);
    // Selects every data column of count rows from top.
    void SelectRows(int top, int count);
    // The mouse action RowSelect: a selection takes whole rows.
    bool RowSelect() const;
    void SetRowSelect(bool on);

    // --- rows ---
    // Inserts count empty data rows before row (RowCount inserts at the end).
    void InsertRows(int row, int count);
    void RemoveRows(int row, int count);

    // --- check boxes: the check-state role of a cell, whose text stays empty ---
    void AddCheckBox(int col, int row, bool state);
    void RemoveCheckBox(int col, int row);
    bool HasCheckBox(int col, int row) const;
    bool GetCheckBoxState(int col, int row) const;  // false for a cell without a check box
    void SetCheckBoxState(int col, int row, bool state);
    // Ticks (or clears) every check box of the column's data cells.
    void CheckAll(int col);
    void UnCheckAll(int col);

    // --- comments: shown as tooltip, coloured by their own role ---
    static constexpr int CommentColorRole = Qt::UserRole + 1;
    static QColor DefaultCommentColor() { return QColor(0x80, 0x80, 0x80); }  // gray
    void AddColorComment(int col, int row, const QString& comment, const QColor& color);
    void RemoveComment(int col, int row);
    QString Comments(int col, int row) const;  // empty for none
    QColor CommentColor(int col, int row) const;  // gray for a cell without one

    // What Cells, Comments, CommentColor and the check box give of one cell, read at once: what a
    // snapshot of the whole grid asks of every cell.
    struct TCellContent {
        QString Text;
        QString Comment;
        QColor CommentColor = DefaultCommentColor();
        // 0 no check box, 1 not ticked, 2 ticked.
        int CheckState = 0;
        bool operator==(const TCellContent&) const = default;
    };
    TCellContent CellContent(int col, int row) const;
    // Gives every data cell the content contentOf names for it, as the Add and Remove operations
    // would (a cell with a check box keeps no text), touching only what differs: what a restore
    // of a whole grid needs. The views hear once of the block of cells that changed.
    void SetCellContents(const std::function<const TCellContent&(int col, int row)>& contentOf);

    // --- merged cells ---
    // Merges the block of colSpan x rowSpan data cells from (col, row); merges it overlaps go.
    void MergeCells(int col, int row, int colSpan, int rowSpan);
    void SplitAllCells();
    bool IsMergedCell(int col, int row) const;
    // The top-left cell of a merged block.
    bool IsBaseCell(int col, int row) const;
    // For a base cell, its extent beyond itself (columns, rows); (0, 0) otherwise.
    QPoint CellSpan(int col, int row) const;

    // --- editing ---
    // True while an in-place editor is open.
    bool EditMode() const;
    // Opens the in-place editor on the current cell.
    void ShowInplaceEdit();
    // Writes the editor's text into its cell and closes it.
    void HideInplaceEdit();
    // The open in-place editor; none outside edit mode.
    QWidget* InplaceEditor() const { return editor; }
    std::function<TEditorType(int col, int row)> OnGetEditorType;
    // Items of the ComboEdit editor.
    std::function<QStringList(int col, int row)> OnGetEditorProp;

    // --- navigation settings and the fixed-cell query ---
    struct TNavigation {
        bool AppendOnArrowDown = false;
        bool AllowCtrlEnter = false;
    } Navigation;
    // (row, col) -> whether the cell counts as fixed for keyboard moves.
    std::function<bool(int row, int col)> OnIsFixedCell;

    // --- clipboard (text form: GridClipboardText.h) ---
    void CopySelectionToClipboard();
    void CutSelectionToClipboard();
    // The selected cells' texts become empty.
    void ClearSelectedCells();
    // Writes the clipboard block from the selection's top-left cell, then reports the filled block
    // to OnClipboardPasteDone. Rows are added below the last one for lines that reach past it;
    // cells past the last column are left out.
    void PasteSelectionFromClipboard();
    std::function<void(const TGridRect& cellRect)> OnClipboardPasteDone;

    // --- mouse ---
    // The cell under a point in the grid's own coordinates; -1 in a part outside the cells.
    QPoint MouseToCell(int x, int y) const;
    Qt::CursorShape Cursor() const { return cursorShape; }
    void SetCursor(Qt::CursorShape shape);

    // --- the undo set the grid is registered with (none when not) ---
    TBasicUndoSet* UndoSet() const { return undoSet; }
    void SetUndoSet(TBasicUndoSet* set) { undoSet = set; }

    // --- events ---
    // The key is set to 0 when handled. Keys typed into a line editor come with the grid as
    // sender; keys of a combo editor go to OnKeyPress with the combo box as sender.
    std::function<bool(QObject* sender, int& key, Qt::KeyboardModifiers shift)> OnKeyDown;
    std::function<bool(QObject* sender, int& key)> OnKeyPress;
    std::function<bool(QObject* sender, Qt::KeyboardModifiers shift, int x, int y)> OnMouseMove;
    std::function<void(QObject* sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y)> OnMouseUp;
    std::function<void(QObject* sender, int col, int row)> OnClickCell;
    std::function<bool(QObject* sender, int col, int row)> OnSelectCell;
    // The user ticked or cleared a check box (not called for changes made in code).
    std::function<void(QObject* sender, int col, int row, bool state)> OnCheckBoxClick;
    // The in-place editor is closing with value; the handler may change it, and a false valid
    // refuses the entry, leaving the cell as it was.
    std::function<void(QObject* sender, int col, int row, QString& value, bool& valid)> OnCellValidate;
    // A move past the last row appended this row (Navigation.AppendOnArrowDown).
    std::function<void(QObject* sender, int row)> OnAutoAddRow;
    // The focus came to the grid or its editor from elsewhere, or left both.
    std::function<void(QObject* sender)> OnEnter;
    std::function<void(QObject* sender)> OnExit;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class CellDelegate;
    friend class CellDelegate;

    bool IsDataCell(int col, int row) const;
    // CellContent's CheckState of an item; 0 for none.
    static int CheckStateOf(const QTableWidgetItem* cell);
    // One data cell of SetCellContents; true when anything changed.
    bool SetCellContent(int col, int row, const TCellContent& content);
    // Runs change, which sets the texts of the data cells in the block it returns, and then tells
    // the views of the whole block at once: a signal for each cell makes a large paste slow.
    void ChangeCellsAtOnce(const std::function<TGridRect()>& change);
    // The item of a data cell, made when missing.
    QTableWidgetItem* DataItem(int col, int row);
    const QTableWidgetItem* ConstDataItem(int col, int row) const;
    // The merge holding a data cell; null for none.
    const QRect* MergeAt(int col, int row) const;
    void ApplyMerges();
    // Keys of the in-place editor; true when a hook handled it.
    bool EditorKey(QWidget* editorWidget, QKeyEvent* event);
    bool Owns(const QWidget* widget) const;
    void FocusChanged(QWidget* old, QWidget* now);

    int fixedCols = 0;
    int fixedRows = 1;
    QString cornerText;
    // Merged blocks in grid coordinates; the table's spans follow them.
    std::vector<QRect> merges;
    QPointer<QWidget> editor;
    Qt::CursorShape cursorShape = Qt::ArrowCursor;
    TBasicUndoSet* undoSet = nullptr;
};
