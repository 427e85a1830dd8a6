/*
 * Wraps a QTableWidget as a spreadsheet-like grid addressed by (col, row), with an optional fixed
 * first row and column that are drawn as the horizontal and vertical headers rather than table
 * cells. Public coordinates are shifted by fixedCols and fixedRows before they reach the table.
 * Merged blocks are kept in merges in grid coordinates and applied again as spans after each size
 * or row change. Text, check boxes and coloured comments live in item roles; bulk changes run with
 * the model's signals blocked and then announce one dataChanged. Editors, keys, mouse and focus
 * are passed to the optional On... callbacks.
 */
#include "ui/StringGrid.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <algorithm>

#include "ui/GridClipboardText.h"

// Makes the in-place editors, keeps track of the open one and hands its keys to the grid first.
class StringGrid::CellDelegate : public QStyledItemDelegate {
public:
    // The delegate is parented to the grid, so it is deleted with it; grid is kept to reach the
    // callbacks and the fixed offsets.
    explicit CellDelegate(StringGrid* grid) : QStyledItemDelegate(grid), grid(grid) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override
    {
        // Model indexes exclude the fixed row and column, so they are shifted back before the
        // callbacks see them: model row 0 is grid row 1 when fixedRows is 1.
        const int col = index.column() + grid->fixedCols;
        const int row = index.row() + grid->fixedRows;
        const TEditorType type = grid->OnGetEditorType ? grid->OnGetEditorType(col, row) : TEditorType::Normal;
        QWidget* made = nullptr;
        // The combo is editable, so text outside the offered items can still be typed.
        if (type == TEditorType::ComboEdit) {
            auto* combo = new QComboBox(parent);
            combo->setEditable(true);
            if (grid->OnGetEditorProp)
                combo->addItems(grid->OnGetEditorProp(col, row));
            made = combo;
        } else {
            auto* edit = new QLineEdit(parent);
            edit->setFrame(false);
            if (type == TEditorType::Float) {
                // Allows an optional sign, digits, at most one point and more digits, so partial
                // input such as "-" or "." stays valid while typing; the pattern is built once and
                // shared by every float editor.
                static const QRegularExpression number(QStringLiteral("[+-]?[0-9]*\\.?[0-9]*"));
                edit->setValidator(new QRegularExpressionValidator(number, edit));
            }
            made = edit;
        }
        // Recorded as the open editor; EditMode, HideInplaceEdit and destroyEditor all rely on
        // this record.
        grid->editor = made;
        return made;
    }

    void setModelData(QWidget* editorWidget, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        QString value;
        // Only combo and line editors go through OnCellValidate; any other editor falls back to
        // the default write.
        if (auto* combo = qobject_cast<QComboBox*>(editorWidget))
            value = combo->currentText();
        else if (auto* line = qobject_cast<QLineEdit*>(editorWidget))
            value = line->text();
        else
            return QStyledItemDelegate::setModelData(editorWidget, model, index);
        // OnCellValidate may clear valid to reject the value, and the cell then keeps its old
        // text.
        bool valid = true;
        if (grid->OnCellValidate)
            grid->OnCellValidate(grid, index.column() + grid->fixedCols, index.row() + grid->fixedRows, value, valid);
        if (valid)
            model->setData(index, value, Qt::EditRole);
    }

    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override
    {
        // The check state is read before and after the default handling to tell a toggle from any
        // other event; a cell without a box has an invalid state and never fires OnCheckBoxClick.
        const QVariant before = index.data(Qt::CheckStateRole);
        const bool handled = QStyledItemDelegate::editorEvent(event, model, option, index);
        const QVariant after = index.data(Qt::CheckStateRole);
        if (handled && before.isValid() && after != before && grid->OnCheckBoxClick)
            grid->OnCheckBoxClick(grid, index.column() + grid->fixedCols, index.row() + grid->fixedRows,
                                  after.toInt() == Qt::Checked);
        return handled;
    }

    void destroyEditor(QWidget* editorWidget, const QModelIndex& index) const override
    {
        // The record is cleared only when it is this editor, since a newer editor may already have
        // replaced it.
        if (grid->editor == editorWidget)
            grid->editor = nullptr;
        QStyledItemDelegate::destroyEditor(editorWidget, index);
    }

protected:
    // Key presses in the open editor reach the grid's handlers first; a true answer consumes the
    // key before the delegate's own Tab, Enter and Escape handling sees it.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            auto* widget = qobject_cast<QWidget*>(watched);
            if (widget && grid->EditorKey(widget, static_cast<QKeyEvent*>(event)))
                return true;
        }
        return QStyledItemDelegate::eventFilter(watched, event);
    }

private:
    StringGrid* grid;
};

StringGrid::StringGrid(QWidget* parent) : QTableWidget(parent)
{
    setItemDelegate(new CellDelegate(this));
    // ContiguousSelection keeps the selection to a single rectangle, which is what Selection reads
    // as the first range.
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
    setTabKeyNavigation(true);
    // One line of text a row, as in a spreadsheet: what does not fit is cut short, not wrapped.
    setWordWrap(false);
    // Row height is the font's line height plus 8 pixels of padding.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    verticalHeader()->setVisible(false);
    // Tracking on both viewports makes OnMouseMove fire with no button held; the filter installed
    // next passes the vertical header's moves and releases to the same hooks.
    viewport()->setMouseTracking(true);
    verticalHeader()->viewport()->setMouseTracking(true);
    verticalHeader()->viewport()->installEventFilter(this);

    connect(this, &QTableWidget::cellClicked, this, [this](int row, int column) {
        if (OnClickCell)
            OnClickCell(this, column + fixedCols, row + fixedRows);
    });
    // A click on the vertical header is reported as a click in the fixed column 0.
    connect(verticalHeader(), &QHeaderView::sectionClicked, this, [this](int row) {
        if (OnClickCell)
            OnClickCell(this, 0, row + fixedRows);
    });
    connect(this, &QTableWidget::currentCellChanged, this, [this](int row, int column, int, int) {
        // Clearing the current cell gives -1, which is not passed on.
        if (row >= 0 && column >= 0 && OnSelectCell)
            OnSelectCell(this, column + fixedCols, row + fixedRows);
    });
    // Focus is followed application-wide so that moving into the open editor, a child of the grid,
    // does not count as leaving it.
    connect(qApp, &QApplication::focusChanged, this, &StringGrid::FocusChanged);
}

StringGrid::~StringGrid()
{
    // Losing the focus on the way out must not reach a grid that is no longer whole, nor the
    // window's handlers behind it.
    disconnect(qApp, &QApplication::focusChanged, this, &StringGrid::FocusChanged);
}

// --- size ---

int StringGrid::ColCount() const
{
    // The fixed column is the header, not a table column, so it is added back: fixedCols 1 and 5
    // table columns give 6.
    return columnCount() + fixedCols;
}

void StringGrid::SetColCount(int count)
{
    // A count no larger than the fixed columns leaves zero table columns.
    setColumnCount(std::max(0, count - fixedCols));
    // Merges that reach a removed column are dropped whole rather than trimmed: count 4 drops a
    // merge over columns 2 to 4.
    std::erase_if(merges, [count](const QRect& m) { return m.right() >= count; });
    ApplyMerges();
}

int StringGrid::RowCount() const
{
    return rowCount() + fixedRows;
}

void StringGrid::SetRowCount(int count)
{
    setRowCount(std::max(0, count - fixedRows));
    std::erase_if(merges, [count](const QRect& m) { return m.bottom() >= count; });
    ApplyMerges();
}

void StringGrid::SetFixedCols(int count)
{
    // Only 0 or 1 is kept because a fixed line is drawn as a header: 3 becomes 1.
    fixedCols = std::clamp(count, 0, 1);
    verticalHeader()->setVisible(fixedCols == 1);
}

void StringGrid::SetFixedRows(int count)
{
    fixedRows = std::clamp(count, 0, 1);
    horizontalHeader()->setVisible(fixedRows == 1);
}

// --- cells ---

bool StringGrid::IsDataCell(int col, int row) const
{
    // True only inside the table proper, outside the fixed row and column.
    return col >= fixedCols && col < ColCount() && row >= fixedRows && row < RowCount();
}

// Creates an empty item on demand so roles can be set on a cell the table has never filled;
// callers check IsDataCell first.
QTableWidgetItem* StringGrid::DataItem(int col, int row)
{
    QTableWidgetItem* cell = item(row - fixedRows, col - fixedCols);
    if (!cell) {
        cell = new QTableWidgetItem;
        setItem(row - fixedRows, col - fixedCols, cell);
    }
    return cell;
}

const QTableWidgetItem* StringGrid::ConstDataItem(int col, int row) const
{
    // Never creates an item; null both outside the data area and for a cell never filled.
    return IsDataCell(col, row) ? item(row - fixedRows, col - fixedCols) : nullptr;
}

QString StringGrid::Cells(int col, int row) const
{
    // Past the last row or column the table itself has no item: the read-back of a whole grid
    // asks for every cell, and each count costs a call into the model.
    if (col < 0 || row < 0)
        return QString();
    // The top-left corner has no header item, so its text is kept in cornerText.
    if (row < fixedRows && col < fixedCols)
        return cornerText;
    // In the fixed row a cell reads its column's header; in the fixed column it reads its row's
    // header.
    if (row < fixedRows) {
        const QTableWidgetItem* header = horizontalHeaderItem(col - fixedCols);
        return header ? header->text() : QString();
    }
    if (col < fixedCols) {
        const QTableWidgetItem* header = verticalHeaderItem(row - fixedRows);
        return header ? header->text() : QString();
    }
    const QTableWidgetItem* cell = item(row - fixedRows, col - fixedCols);
    return cell ? cell->text() : QString();
}

void StringGrid::SetCells(int col, int row, const QString& text)
{
    // Unlike Cells, writes outside the grid are ignored.
    if (col < 0 || row < 0 || col >= ColCount() || row >= RowCount())
        return;
    if (row < fixedRows && col < fixedCols) {
        cornerText = text;
    } else if (row < fixedRows) {
        setHorizontalHeaderItem(col - fixedCols, new QTableWidgetItem(text));
    } else if (col < fixedCols) {
        setVerticalHeaderItem(row - fixedRows, new QTableWidgetItem(text));
    } else {
        // An empty text for a cell without an item creates none, so clearing untouched cells adds
        // no items.
        QTableWidgetItem* cell = item(row - fixedRows, col - fixedCols);
        if (cell)
            cell->setText(text);
        else if (!text.isEmpty())
            setItem(row - fixedRows, col - fixedCols, new QTableWidgetItem(text));
    }
}

void StringGrid::ClearNormalCells()
{
    ClearNormalRows(fixedRows, RowCount() - fixedRows);
}

void StringGrid::ClearNormalRows(int row, int count)
{
    // The range is clipped to the data rows: ClearNormalRows(0, 3) with one fixed row clears rows
    // 1 and 2 only. Only text is cleared; check boxes and comments stay.
    for (int r = std::max(row, fixedRows); r < std::min(row + count, RowCount()); ++r) {
        for (int c = fixedCols; c < ColCount(); ++c)
            SetCells(c, r, QString());
    }
}

// --- current cell, scrolling and selection ---

int StringGrid::Col() const
{
    // With no current cell the first data column is reported.
    return currentColumn() < 0 ? fixedCols : currentColumn() + fixedCols;
}

void StringGrid::SetCol(int col)
{
    // Keeps the current row, or the first one when there is none; ignored when the table has no
    // rows.
    if (col >= fixedCols && col < ColCount() && rowCount() > 0)
        setCurrentCell(std::max(currentRow(), 0), col - fixedCols);
}

int StringGrid::Row() const
{
    return currentRow() < 0 ? fixedRows : currentRow() + fixedRows;
}

void StringGrid::SetRow(int row)
{
    if (row >= fixedRows && row < RowCount() && columnCount() > 0)
        setCurrentCell(row - fixedRows, std::max(currentColumn(), 0));
}

int StringGrid::LeftCol() const
{
    // With ScrollPerItem the scroll bar value counts columns, so it maps straight to the first
    // visible column.
    return horizontalScrollBar()->value() + fixedCols;
}

void StringGrid::SetLeftCol(int col)
{
    horizontalScrollBar()->setValue(col - fixedCols);
}

TGridRect StringGrid::Selection() const
{
    // With nothing selected the current cell is returned as a one-cell rectangle.
    const QList<QTableWidgetSelectionRange> ranges = selectedRanges();
    if (ranges.isEmpty())
        return {Col(), Row(), Col(), Row()};
    const QTableWidgetSelectionRange& range = ranges.first();
    return {range.leftColumn() + fixedCols, range.topRow() + fixedRows, range.rightColumn() + fixedCols,
            range.bottomRow() + fixedRows};
}

void StringGrid::SetSelection(const TGridRect& rect)
{
    // The rectangle is clipped to the data area and shifted to table coordinates: {0,0,9,9} on a 5
    // by 5 grid with one fixed row and column selects table cells 0 to 3 both ways.
    const int left = std::max(rect.Left, fixedCols) - fixedCols;
    const int top = std::max(rect.Top, fixedRows) - fixedRows;
    const int right = std::min(rect.Right, ColCount() - 1) - fixedCols;
    const int bottom = std::min(rect.Bottom, RowCount() - 1) - fixedRows;
    if (left > right || top > bottom)
        return;
    // The current index moves to the top-left without touching the selection, so the range set
    // next is the only one selected.
    clearSelection();
    selectionModel()->setCurrentIndex(model()->index(top, left), QItemSelectionModel::NoUpdate);
    setRangeSelected(QTableWidgetSelectionRange(top, left, bottom, right), true);
}

void StringGrid::SelectRows(int top, int count)
{
    // Spans all data columns; a count of 0 or less gives Bottom above Top, which SetSelection
    // ignores.
    SetSelection({fixedCols, top, ColCount() - 1, top + count - 1});
}

bool StringGrid::RowSelect() const
{
    return selectionBehavior() == QAbstractItemView::SelectRows;
}

void StringGrid::SetRowSelect(bool on)
{
    setSelectionBehavior(on ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
    // Turning row selection on selects the current row at once rather than at the next click.
    if (on && currentRow() >= 0)
        SelectRows(Row(), 1);
}

// --- rows ---

void StringGrid::InsertRows(int row, int count)
{
    // The insertion point is clipped to the data rows: a row in the fixed area inserts at the
    // first data row, one past the end appends.
    const int at = std::clamp(row, fixedRows, RowCount());
    if (count <= 0)
        return;
    model()->insertRows(at - fixedRows, count);
    // Merges at or below the insertion point move down; merges straddling it grow: inserting 2
    // rows at row 3 turns a merge over rows 2 to 4 into rows 2 to 6.
    for (QRect& m : merges) {
        if (m.top() >= at)
            m.translate(0, count);
        else if (m.bottom() >= at)
            m.setBottom(m.bottom() + count);
    }
    ApplyMerges();
}

void StringGrid::RemoveRows(int row, int count)
{
    const int from = std::max(row, fixedRows);
    const int to = std::min(row + count, RowCount());  // one past the last removed
    if (from >= to)
        return;
    model()->removeRows(from - fixedRows, to - from);
    const int removed = to - from;
    for (QRect& m : merges) {
        // Each edge above the cut stays, each below moves up by removed, and each inside collapses
        // to the cut, so a merge wholly inside gets height 0. Removing rows 3 and 4 turns a merge
        // over rows 2 to 5 into rows 2 to 3.
        const int top = m.top() < from ? m.top() : (m.top() >= to ? m.top() - removed : from);
        const int bottom = m.bottom() < from ? m.bottom() : (m.bottom() >= to ? m.bottom() - removed : from - 1);
        m.setTop(top);
        m.setBottom(bottom);
    }
    // Merges emptied by the removal, or shrunk to a single cell, are dropped.
    std::erase_if(merges, [](const QRect& m) { return m.height() <= 0 || (m.height() == 1 && m.width() == 1); });
    ApplyMerges();
}

// --- check boxes ---

void StringGrid::AddCheckBox(int col, int row, bool state)
{
    if (!IsDataCell(col, row))
        return;
    QTableWidgetItem* cell = DataItem(col, row);
    // Setting flags tells the view of a change even when they stay the same.
    if (!(cell->flags() & Qt::ItemIsUserCheckable))
        cell->setFlags(cell->flags() | Qt::ItemIsUserCheckable);
    cell->setCheckState(state ? Qt::Checked : Qt::Unchecked);
    // A check-box cell holds no text; SetCellContent likewise writes empty text whenever a check
    // state is given.
    cell->setText(QString());
}

void StringGrid::RemoveCheckBox(int col, int row)
{
    if (!IsDataCell(col, row) || !HasCheckBox(col, row))
        return;
    QTableWidgetItem* cell = DataItem(col, row);
    // Clearing the role itself, not just the state, is what makes HasCheckBox false again.
    cell->setData(Qt::CheckStateRole, QVariant());
    cell->setFlags(cell->flags() & ~Qt::ItemIsUserCheckable);
}

bool StringGrid::HasCheckBox(int col, int row) const
{
    const QTableWidgetItem* cell = ConstDataItem(col, row);
    // A cell has a check box exactly when its check-state role holds a value, whatever its flags.
    return cell && cell->data(Qt::CheckStateRole).isValid();
}

bool StringGrid::GetCheckBoxState(int col, int row) const
{
    // A cell without a check box reads as not ticked.
    const QTableWidgetItem* cell = ConstDataItem(col, row);
    return cell && cell->checkState() == Qt::Checked;
}

void StringGrid::SetCheckBoxState(int col, int row, bool state)
{
    // Cells without a box are left alone, so CheckAll and UnCheckAll never add boxes.
    if (HasCheckBox(col, row))
        DataItem(col, row)->setCheckState(state ? Qt::Checked : Qt::Unchecked);
}

void StringGrid::CheckAll(int col)
{
    for (int r = fixedRows; r < RowCount(); ++r)
        SetCheckBoxState(col, r, true);
}

void StringGrid::UnCheckAll(int col)
{
    for (int r = fixedRows; r < RowCount(); ++r)
        SetCheckBoxState(col, r, false);
}

// --- comments ---

void StringGrid::AddColorComment(int col, int row, const QString& comment, const QColor& color)
{
    if (!IsDataCell(col, row))
        return;
    QTableWidgetItem* cell = DataItem(col, row);
    // The comment is stored as the tool tip, so hovering shows it; the colour goes in its own
    // role.
    cell->setToolTip(comment);
    cell->setData(CommentColorRole, color);
}

void StringGrid::RemoveComment(int col, int row)
{
    const QTableWidgetItem* existing = ConstDataItem(col, row);
    // Setting a role that a cell lacks to nothing would still add it to the cell and tell the views.
    if (!existing || (!existing->data(Qt::ToolTipRole).isValid() && !existing->data(CommentColorRole).isValid()))
        return;
    QTableWidgetItem* cell = DataItem(col, row);
    cell->setData(Qt::ToolTipRole, QVariant());
    cell->setData(CommentColorRole, QVariant());
}

QString StringGrid::Comments(int col, int row) const
{
    const QTableWidgetItem* cell = ConstDataItem(col, row);
    return cell ? cell->toolTip() : QString();
}

QColor StringGrid::CommentColor(int col, int row) const
{
    const QTableWidgetItem* cell = ConstDataItem(col, row);
    const QVariant color = cell ? cell->data(CommentColorRole) : QVariant();
    return color.isValid() ? color.value<QColor>() : DefaultCommentColor();
}

// Header and corner cells give only their text; data cells give text, comment, colour and check
// state, and a data cell never filled gives an empty content.
StringGrid::TCellContent StringGrid::CellContent(int col, int row) const
{
    TCellContent content;
    if (!IsDataCell(col, row)) {
        content.Text = Cells(col, row);
        return content;
    }
    const QTableWidgetItem* cell = item(row - fixedRows, col - fixedCols);
    if (!cell)
        return content;
    content.Text = cell->text();
    content.Comment = cell->toolTip();
    const QVariant color = cell->data(CommentColorRole);
    if (color.isValid())
        content.CommentColor = color.value<QColor>();
    content.CheckState = CheckStateOf(cell);
    return content;
}

int StringGrid::CheckStateOf(const QTableWidgetItem* cell)
{
    const QVariant check = cell ? cell->data(Qt::CheckStateRole) : QVariant();
    // Codes the box as 0 for none, 1 for unchecked and 2 for checked, as TCellContent::CheckState
    // does; any other state, partial included, counts as 1.
    return !check.isValid() ? 0 : check.toInt() == Qt::Checked ? 2 : 1;
}

// Restores every data cell from contentOf with the model quiet, then announces one change over the
// smallest rectangle holding the cells that changed.
void StringGrid::SetCellContents(const std::function<const TCellContent&(int col, int row)>& contentOf)
{
    ChangeCellsAtOnce([&] {
        // Starts inverted, left past the last column and right at -1, so the first changed cell
        // sets all four edges and no change leaves nothing to announce.
        TGridRect changed{ColCount(), RowCount(), -1, -1};
        for (int r = fixedRows; r < RowCount(); ++r) {
            for (int c = fixedCols; c < ColCount(); ++c) {
                if (!SetCellContent(c, r, contentOf(c, r)))
                    continue;
                changed = {std::min(changed.Left, c), std::min(changed.Top, r), std::max(changed.Right, c),
                           std::max(changed.Bottom, r)};
            }
        }
        return changed;
    });
}

bool StringGrid::SetCellContent(int col, int row, const TCellContent& content)
{
    // Each role is read once: a restore compares every cell of the grid.
    const QTableWidgetItem* cell = item(row - fixedRows, col - fixedCols);
    // A cell with a check box is given empty text whatever content.Text holds.
    const QString text = content.CheckState == 0 ? content.Text : QString();
    const bool textChanges = (cell ? cell->text() : QString()) != text;
    const QVariant comment = cell ? cell->data(Qt::ToolTipRole) : QVariant();
    const QVariant color = cell ? cell->data(CommentColorRole) : QVariant();
    // An empty comment means none, a change only when a tool tip or colour is present; otherwise
    // both text and colour must match, and a missing stored colour differs from any given one.
    const bool commentChanges = content.Comment.isEmpty()
                                    ? comment.isValid() || color.isValid()
                                    : comment.toString() != content.Comment || color != QVariant(content.CommentColor);
    const bool boxChanges = CheckStateOf(cell) != content.CheckState;
    if (textChanges)
        SetCells(col, row, text);
    if (commentChanges && content.Comment.isEmpty())
        RemoveComment(col, row);
    else if (commentChanges)
        AddColorComment(col, row, content.Comment, content.CommentColor);
    if (boxChanges && content.CheckState == 0)
        RemoveCheckBox(col, row);
    else if (boxChanges)
        AddCheckBox(col, row, content.CheckState == 2);
    // Tells SetCellContents whether to widen the changed rectangle.
    return textChanges || commentChanges || boxChanges;
}

// --- merged cells ---

void StringGrid::MergeCells(int col, int row, int colSpan, int rowSpan)
{
    // The block is in grid coordinates, with right() equal to col + colSpan - 1, so both corners
    // must be data cells.
    const QRect block(col, row, colSpan, rowSpan);
    if (colSpan < 1 || rowSpan < 1 || (colSpan == 1 && rowSpan == 1) || !IsDataCell(col, row)
        || !IsDataCell(block.right(), block.bottom()))
        return;
    // Merges that overlap the new block are removed whole, so the block shares no cell with
    // another merge.
    std::erase_if(merges, [&block](const QRect& m) { return m.intersects(block); });
    merges.push_back(block);
    ApplyMerges();
}

void StringGrid::SplitAllCells()
{
    merges.clear();
    ApplyMerges();
}

const QRect* StringGrid::MergeAt(int col, int row) const
{
    // Linear search; the first merge containing the cell is returned.
    const auto it = std::find_if(merges.begin(), merges.end(), [col, row](const QRect& m) { return m.contains(col, row); });
    return it == merges.end() ? nullptr : &*it;
}

bool StringGrid::IsMergedCell(int col, int row) const
{
    return MergeAt(col, row) != nullptr;
}

bool StringGrid::IsBaseCell(int col, int row) const
{
    const QRect* m = MergeAt(col, row);
    return m && m->left() == col && m->top() == row;
}

QPoint StringGrid::CellSpan(int col, int row) const
{
    // The span counts the cells beyond the base: a 3 by 2 merge gives (2,1) at its top-left cell
    // and (0,0) at every other cell.
    return IsBaseCell(col, row) ? QPoint(MergeAt(col, row)->width() - 1, MergeAt(col, row)->height() - 1) : QPoint(0, 0);
}

void StringGrid::ApplyMerges()
{
    // All spans are cleared and rebuilt from merges, shifted from grid to table coordinates, so
    // merges stays the one record of merged cells.
    clearSpans();
    for (const QRect& m : merges)
        setSpan(m.top() - fixedRows, m.left() - fixedCols, m.height(), m.width());
}

// --- editing ---

bool StringGrid::EditMode() const
{
    return !editor.isNull();
}

void StringGrid::ShowInplaceEdit()
{
    // Opens the delegate's editor on the current cell; createEditor records it in editor.
    if (currentIndex().isValid())
        edit(currentIndex());
}

void StringGrid::HideInplaceEdit()
{
    if (QWidget* open = editor.data()) {
        // The text is committed through setModelData, and so through OnCellValidate, before the
        // editor closes; NoHint leaves the current cell where it is.
        commitData(open);
        closeEditor(open, QAbstractItemDelegate::NoHint);
    }
}

bool StringGrid::EditorKey(QWidget* editorWidget, QKeyEvent* event)
{
    int key = event->key();
    // Keys in a combo editor go to OnKeyPress with the combo, keys in a line editor to OnKeyDown
    // as if pressed on the grid.
    if (auto* combo = qobject_cast<QComboBox*>(editorWidget))
        return OnKeyPress && OnKeyPress(combo, key);
    return OnKeyDown && OnKeyDown(this, key, event->modifiers());
}

// --- clipboard ---

void StringGrid::CopySelectionToClipboard()
{
    // The text is gathered row by row from the rectangle Selection reports, and JoinClipboardText
    // makes one clipboard string of it.
    const TGridRect s = Selection();
    QList<QStringList> rows;
    for (int r = s.Top; r <= s.Bottom; ++r) {
        QStringList cells;
        for (int c = s.Left; c <= s.Right; ++c)
            cells.append(Cells(c, r));
        rows.append(cells);
    }
    QApplication::clipboard()->setText(JoinClipboardText(rows));
}

void StringGrid::CutSelectionToClipboard()
{
    // Copy runs first so the clipboard holds the text before the cells are emptied.
    CopySelectionToClipboard();
    ClearSelectedCells();
}

void StringGrid::ClearSelectedCells()
{
    // Only text is cleared; check boxes and comments of the selected cells stay.
    ChangeCellsAtOnce([this] {
        const TGridRect s = Selection();
        for (int r = s.Top; r <= s.Bottom; ++r) {
            for (int c = s.Left; c <= s.Right; ++c)
                SetCells(c, r, QString());
        }
        return s;
    });
}

void StringGrid::PasteSelectionFromClipboard()
{
    const QList<QStringList> rows = SplitClipboardText(QApplication::clipboard()->text());
    const TGridRect s = Selection();
    // filled starts one column and one row short of the top-left, so an empty clipboard leaves it
    // empty and no OnClipboardPasteDone follows.
    TGridRect filled{s.Left, s.Top, s.Left - 1, s.Top - 1};
    // Every line lands, as in a spreadsheet: rows are added below the last one where needed.
    if (s.Top + rows.size() > RowCount())
        SetRowCount(s.Top + static_cast<int>(rows.size()));
    ChangeCellsAtOnce([&] {
        for (qsizetype i = 0; i < rows.size(); ++i) {
            const int r = s.Top + static_cast<int>(i);
            // No columns are added: values past the last column are dropped.
            for (qsizetype j = 0; j < rows[i].size() && s.Left + j < ColCount(); ++j) {
                const int c = s.Left + static_cast<int>(j);
                // Cells hidden under a merge take no value but still count toward filled; only a
                // merge's base cell is written.
                if (!IsMergedCell(c, r) || IsBaseCell(c, r))
                    SetCells(c, r, rows[i][j]);
                filled.Right = std::max(filled.Right, c);
            }
            // Two lines of three values pasted at (2,5) fill columns 2 to 4 and rows 5 to 6, given
            // that many columns.
            filled.Bottom = r;
        }
        return filled;
    });
    if (filled.Right >= filled.Left && filled.Bottom >= filled.Top && OnClipboardPasteDone)
        OnClipboardPasteDone(filled);
}

void StringGrid::ChangeCellsAtOnce(const std::function<TGridRect()>& change)
{
    TGridRect changed;
    {
        // Blocking the model's signals stops a repaint per cell, and every other listener on the
        // model misses the single changes; the blocker ends at the brace, before the one
        // dataChanged below.
        const QSignalBlocker quiet(model());
        changed = change();
    }
    // Right below Left or Bottom above Top means nothing changed, and no signal is sent.
    if (changed.Right >= changed.Left && changed.Bottom >= changed.Top)
        emit model()->dataChanged(model()->index(changed.Top - fixedRows, changed.Left - fixedCols),
                                  model()->index(changed.Bottom - fixedRows, changed.Right - fixedCols));
}

// --- mouse ---

QPoint StringGrid::MouseToCell(int x, int y) const
{
    // x and y are in the grid's own coordinates, as the mouse hooks give them; the fixed headers
    // map to column 0 or row 0 and -1 means no cell.
    const QRect cells = viewport()->geometry();
    int col = -1;
    int row = -1;
    if (fixedCols == 1 && !verticalHeader()->isHidden() && x >= verticalHeader()->geometry().left()
        && x <= verticalHeader()->geometry().right()) {
        col = 0;
    } else if (x >= cells.left() && x <= cells.right()) {
        // columnAt takes viewport coordinates, hence the shift by the viewport's left edge.
        const int c = columnAt(x - cells.left());
        col = c < 0 ? -1 : c + fixedCols;
    }
    if (fixedRows == 1 && !horizontalHeader()->isHidden() && y >= horizontalHeader()->geometry().top()
        && y <= horizontalHeader()->geometry().bottom()) {
        row = 0;
    } else if (y >= cells.top() && y <= cells.bottom()) {
        const int r = rowAt(y - cells.top());
        row = r < 0 ? -1 : r + fixedRows;
    }
    return {col, row};
}

void StringGrid::SetCursor(Qt::CursorShape shape)
{
    // Set on both viewports so the shape holds over the fixed column too; cursorShape keeps it to
    // read back.
    cursorShape = shape;
    viewport()->setCursor(shape);
    verticalHeader()->viewport()->setCursor(shape);
}

// --- events ---

void StringGrid::keyPressEvent(QKeyEvent* event)
{
    int key = event->key();
    // OnKeyDown sees each key first; true consumes it, otherwise the table moves or edits as
    // usual.
    if (OnKeyDown && OnKeyDown(this, key, event->modifiers())) {
        event->accept();
        return;
    }
    QTableWidget::keyPressEvent(event);
}

void StringGrid::mouseMoveEvent(QMouseEvent* event)
{
    // Mapped from the viewport to the grid so positions match MouseToCell and the header's events.
    const QPoint at = viewport()->mapTo(this, event->position().toPoint());
    if (OnMouseMove)
        OnMouseMove(this, event->modifiers(), at.x(), at.y());
    QTableWidget::mouseMoveEvent(event);
}

void StringGrid::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint at = viewport()->mapTo(this, event->position().toPoint());
    // cellClicked, and so OnClickCell, comes from the base release handling and therefore fires
    // before OnMouseUp.
    QTableWidget::mouseReleaseEvent(event);
    if (OnMouseUp)
        OnMouseUp(this, event->button(), event->modifiers(), at.x(), at.y());
}

bool StringGrid::eventFilter(QObject* watched, QEvent* event)
{
    // The fixed column is the vertical header: its pointer events go to the same hooks.
    if (watched == verticalHeader()->viewport()
        && (event->type() == QEvent::MouseMove || event->type() == QEvent::MouseButtonRelease)) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const QPoint at = verticalHeader()->viewport()->mapTo(this, mouse->position().toPoint());
        if (event->type() == QEvent::MouseMove && OnMouseMove)
            OnMouseMove(this, mouse->modifiers(), at.x(), at.y());
        if (event->type() == QEvent::MouseButtonRelease && OnMouseUp)
            OnMouseUp(this, mouse->button(), mouse->modifiers(), at.x(), at.y());
    }
    // The event is still passed on, so the header handles its own clicks after the hooks.
    return QTableWidget::eventFilter(watched, event);
}

bool StringGrid::Owns(const QWidget* widget) const
{
    // The grid owns itself and every descendant, the open editor included.
    return widget && (widget == this || isAncestorOf(widget));
}

void StringGrid::FocusChanged(QWidget* old, QWidget* now)
{
    // OnEnter fires only when focus comes from outside the grid, OnExit only when it goes outside;
    // moves between the grid and its editor fire neither.
    const bool had = Owns(old);
    const bool has = Owns(now);
    if (!had && has && OnEnter)
        OnEnter(this);
    if (had && !has && OnExit)
        OnExit(this);
}
