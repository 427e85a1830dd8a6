/*
 * Builds the frame that the data-list windows share: a grid laid out from Column specs whose
 * events go to GridCommands, and the File, Edit and Help menus. Delete, Cut, Paste and Undo each
 * run a grid command whose accept callback calls the derived window's read-back. A read-back that
 * throws ERefusedCell refuses the change; otherwise the undo state is recorded and the main
 * window's preview is redrawn. A typed cell goes through DataSheetCellValidate and becomes its own
 * undo step. Handlers run through Handle, so once HasDocument is false most of them do nothing,
 * and static helpers turn cell texts into depths and dates or refuse them.
 */
#include "ui/DataListWindow.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QCloseEvent>
#include <QShowEvent>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>

#include <memory>
#include <optional>

#include "base/EConvertError.h"
#include "base/FormatDateTime.h"
#include "base/TextTrim.h"
#include "base/ZelvoNumUtil.h"
#include "base/Zelvodatacheck.h"
#include "ui/Cnveltropmain.h"
#include "ui/FormFont.h"
#include "ui/Manual.h"
#include "ui/StringGrid.h"
#include "ui/WindowCentring.h"

TDataListWindow::TDataListWindow(QWidget* owner, const QString& caption, const std::vector<Column>& columns,
                                 const QString& saveAsCaption)
    // Kept over its owner as a tool window is, but not of Qt's tool kind: in a tool window Qt lets
    // the owner's shortcuts work, its menu letters among them, and Alt+F would open the owner's menu.
    : QMainWindow(owner, Qt::Dialog)
{
    setWindowTitle(caption);
    // Before the grid is made, which sizes its rows by the font.
    SetFormFont(*this);

    DataSheet = new StringGrid(this);
    DataSheet->SetFixedCols(0);
    DataSheet->SetFixedRows(1);
    DataSheet->SetColCount(int(columns.size()));
    // Two rows: the header row and one empty line to type into before any document fills the grid.
    DataSheet->SetRowCount(2);
    for (int col = 0; col < int(columns.size()); ++col) {
        DataSheet->SetCells(col, 0, QString::fromUtf16(columns[col].header));
        DataSheet->setColumnWidth(col, columns[col].width);
    }
    // Arrow Down past the last line appends a new line.
    DataSheet->Navigation.AppendOnArrowDown = true;
    DataSheet->Navigation.AllowCtrlEnter = false;
    // The columns are captured by value, so the callback does not depend on the constructor's
    // argument. A column past the list, or one not marked depth, gets the normal editor.
    DataSheet->OnGetEditorType = [columns](int col, int) {
        return col < int(columns.size()) && columns[col].depth ? TEditorType::Float : TEditorType::Normal;
    };
    setCentralWidget(DataSheet);

    // The grid's events go to the grid commands, which move and remember the cells.
    DataSheet->OnEnter = [this](QObject* sender) { GridCommands.GridEnter(sender); };
    DataSheet->OnExit = [this](QObject* sender) { GridCommands.GridExit(sender); };
    DataSheet->OnClipboardPasteDone = [this](const TGridRect& rect) {
        GridCommands.GridClipboardPasteDone(DataSheet, rect);
    };
    DataSheet->OnKeyPress = [this](QObject* sender, int& key) { return GridCommands.GridKeyPress(sender, key); };
    DataSheet->OnKeyDown = [this](QObject* sender, int& key, Qt::KeyboardModifiers shift) {
        return GridCommands.GridKeyDown(sender, key, shift);
    };
    DataSheet->OnMouseMove = [this](QObject* sender, Qt::KeyboardModifiers shift, int x, int y) {
        return GridCommands.GridMouseMove(sender, shift, x, y);
    };
    DataSheet->OnMouseUp = [this](QObject* sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x,
                                  int y) { GridCommands.GridMouseUp(sender, button, shift, x, y); };
    DataSheet->OnSelectCell = [this](QObject* sender, int col, int row) {
        GridCommands.GridSelectCell(sender, col, row);
        return true;
    };
    DataSheet->OnClickCell = [this](QObject* sender, int col, int row) { GridCommands.GridClickCell(sender, col, row); };
    DataSheet->OnCellValidate = [this](QObject*, int col, int row, QString& value, bool& valid) {
        // This is read before the check because the check may rewrite value, for example a date
        // into its list form. The comparison is therefore with the text the cell will finally
        // hold, and an unchanged text records no step.
        const QString before = DataSheet->Cells(col, row);
        DataSheetCellValidate(col, row, value, valid);
        // Otherwise Undo would go back past the typed text to the step before it.
        if (valid && value != before && HasDocument()) {
            // The cell is given the text before the step is recorded, so the recorded state
            // already holds it.
            DataSheet->SetCells(col, row, value);
            RecordGridChange();
        }
    };

    amDelete = MakeEditAction(QStringLiteral("削除(&D)"), QStringLiteral("削除|選択部分を消去します"),
                              QKeySequence(Qt::Key_Delete));
    amCut = MakeEditAction(QStringLiteral("切り取り(&T)"),
                           QStringLiteral("切り取り|選択部分を切り取ってクリップボードに入れます"),
                           QKeySequence(Qt::CTRL | Qt::Key_X));
    amCopy = MakeEditAction(QStringLiteral("コピー(&C)"),
                            QStringLiteral("コピー|選択部分をコピーしてクリップボードに入れます"),
                            QKeySequence(Qt::CTRL | Qt::Key_C));
    amPaste = MakeEditAction(QStringLiteral("貼り付け(&P)"), QStringLiteral("貼り付け|クリップボードの内容を挿入します"),
                             QKeySequence(Qt::CTRL | Qt::Key_V));
    amUndo = MakeEditAction(QStringLiteral("元に戻す(&U)"), QStringLiteral("元に戻す|直前の操作を元に戻します"),
                            QKeySequence(Qt::CTRL | Qt::Key_Z));
    // A Delete, Cut or Paste records its step after the read-back, so the step holds what the
    // read-back changed in the grid; after an Undo those changes go into the step gone back to.
    const auto readGrid = [this] { ReadGrid(); };
    connect(amDelete, &QAction::triggered, this, [this, readGrid] {
        RunEditAction(&TZelvoAdvStringCheckGridByUndo::DeleteSelection, readGrid, QStringLiteral("削除しませんでした。"));
    });
    connect(amCut, &QAction::triggered, this, [this, readGrid] {
        RunEditAction(&TZelvoAdvStringCheckGridByUndo::CutSelection, readGrid, QStringLiteral("切り取りませんでした。"));
    });
    connect(amPaste, &QAction::triggered, this, [this, readGrid] {
        RunEditAction(&TZelvoAdvStringCheckGridByUndo::PasteSelection, readGrid,
                      QStringLiteral("貼り付けませんでした。"));
    });
    connect(amUndo, &QAction::triggered, this, [this] {
        RunEditAction(&TZelvoAdvStringCheckGridByUndo::Undo, [this] { KeepCellsInCurrentState(ReadUndoneGrid()); },
                      QStringLiteral("元に戻しませんでした。"));
    });
    // Copy changes nothing: no read-back, no redraw.
    connect(amCopy, &QAction::triggered, this, [this] {
        // Copy works on whichever control has the focus; with none it does nothing.
        Handle([this] {
            if (QWidget* control = focusWidget())
                GridCommands.CopySelection(control);
        });
    });

    mFile = menuBar()->addMenu(QStringLiteral("ファイル(&F)"));
    // The main window's commands. After New, Open or an import the main window refills this window or
    // closes it, after which it does nothing more.
    const auto addCommand = [this](QMenu* menu, const QString& caption, void (*command)(QWidget*)) {
        // Each command gets this window's parent, from which the MainForm functions look for the
        // main window.
        QAction* item = menu->addAction(caption);
        connect(item, &QAction::triggered, this,
                [this, command] { Handle([this, command] { command(parentWidget()); }); });
        return item;
    };
    mfNew = addCommand(mFile, QStringLiteral("新規作成(&N)"), MainFormNew);
    mfLoad = addCommand(mFile, QStringLiteral("読み込み(&L)"), MainFormLoad);
    mfSave = addCommand(mFile, QStringLiteral("上書き保存(&S)"), MainFormSave);
    mfSaveAs = addCommand(mFile, saveAsCaption, MainFormSaveAs);
    mFile->addSeparator();
    mfImport = mFile->addMenu(QStringLiteral("インポート(&I)..."));
    mfiBoringMan = addCommand(mfImport, QStringLiteral("ボーリング管理ファイルをインポート(&M)"),
                              MainFormImportBoringManagement);
    mfiBoringXml = addCommand(mfImport, QStringLiteral("BORING.XMLをインポート(&X)"), MainFormImportBoringXml);
    mfImport->addSeparator();
    mfiBedFile = addCommand(mfImport, QStringLiteral("柱状図ファイルをインポート(&B)"), MainFormImportBedFiles);
    mFile->addSeparator();
    mfClose = mFile->addAction(QStringLiteral("閉じる(&C)"));
    // Closing goes through closeEvent, so a cell still being typed reaches the document.
    connect(mfClose, &QAction::triggered, this, &QWidget::close);
    mView = menuBar()->addMenu(QStringLiteral("編集(&E)"));
    mView->addActions({amDelete, amCut, amCopy, amPaste});
    mView->addSeparator();
    mView->addAction(amUndo);
    // The context menu shares its action objects with the Edit menu, so both run the same
    // handlers.
    DialogPopupMenu = new QMenu(this);
    DialogPopupMenu->addActions({amDelete, amCut, amCopy, amPaste});
    DialogPopupMenu->addSeparator();
    DialogPopupMenu->addAction(amUndo);
    DataSheet->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(DataSheet, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { DialogPopupMenu->popup(DataSheet->viewport()->mapToGlobal(at)); });
    H1 = menuBar()->addMenu(QStringLiteral("ヘルプ(&H)"));
    mhManual = H1->addAction(QStringLiteral("マニュアル(&M)"));
    // Not run through Handle, so the manual opens even after the window has let go of its
    // document.
    connect(mhManual, &QAction::triggered, this, [] { OpenManual(ManualFileName); });
}

// The grid goes while this window is whole: its handlers reach the grid commands.
TDataListWindow::~TDataListWindow()
{
    delete DataSheet;
}

// Makes an action whose hint is split at its first bar. For "A|B" the tool tip is "A" and the
// status tip is "B". A hint without a bar gives indexOf -1, so left(-1) and mid(0) both return the
// whole hint.
QAction* TDataListWindow::MakeEditAction(const QString& caption, const QString& hint, const QKeySequence& shortcut)
{
    auto* action = new QAction(caption, this);
    const qsizetype bar = hint.indexOf(u'|');
    action->setToolTip(hint.left(bar));
    action->setStatusTip(hint.mid(bar + 1));
    action->setShortcut(shortcut);
    // With window context the key acts only while this window is active. Adding the action to the
    // window makes the key work here even when no menu is open.
    action->setShortcutContext(Qt::WindowShortcut);
    addAction(action);
    return action;
}

namespace {

// What the clipboard holds, in every format, to be put back.
std::unique_ptr<QMimeData> ClipboardCopy()
{
    // An empty clipboard gives an empty copy. Each format's bytes are copied, so the copy stands
    // on its own when the clipboard's content is replaced.
    auto copy = std::make_unique<QMimeData>();
    if (const QMimeData* held = QApplication::clipboard()->mimeData())
        for (const QString& format : held->formats())
            copy->setData(format, held->data(format));
    return copy;
}

}  // namespace

void TDataListWindow::RunEditAction(TEditCommand command, const std::function<void()>& readBack,
                                    const QString& notDone)
{
    Handle([&] {
        std::optional<ERefusedCell> refused;
        // A refused Cut leaves the clipboard as it found it.
        std::unique_ptr<QMimeData> clipboard;
        // Cut is recognised by comparing member pointers, and the clipboard is saved before the
        // command writes to it.
        if (command == static_cast<TEditCommand>(&TZelvoAdvStringCheckGridByUndo::CutSelection))
            clipboard = ClipboardCopy();
        // The grid command calls accept after changing the grid, and the read-back runs inside it.
        // An ERefusedCell turns into a false answer and is kept in refused for the message.
        const TAcceptChange accept = [&] {
            try {
                readBack();
                return true;
            } catch (const ERefusedCell& cell) {
                refused = cell;
                return false;
            }
        };
        // With no focused control no command runs, but the read-back still does.
        if (QWidget* control = focusWidget())
            (GridCommands.*command)(control, accept);
        else
            accept();
        if (refused) {
            if (clipboard)
                QApplication::clipboard()->setMimeData(clipboard.release());
            // The cell's message is followed by notDone, which names the command that was not
            // done. A refused change is neither recorded nor redrawn.
            ShowMessageBox(refused->Message + notDone);
            return;
        }
        // A change that stood is recorded for the derived window, and the main window's preview is
        // redrawn to show it.
        GridStateRecorded();
        MainFormRedraw(parentWidget());
    });
}

void TDataListWindow::KeepCellsInCurrentState(const TGridCells& cells)
{
    // Only an undo object of this type holds cell texts; any other step, or none, leaves nothing
    // to update.
    auto* state = dynamic_cast<TZelvoAdvStringCheckGridUndoObject*>(CurrentGridState().get());
    if (cells.empty() || !state)
        return;
    // A step whose row count differs from the grid cannot take single cells, so it is replaced by
    // a snapshot of the whole grid.
    if (int(state->Rows.size()) != DataSheet->RowCount()) {
        state->TakeSnapshot(*DataSheet);
        return;
    }
    for (const QPoint& cell : cells)
        state->UpdateCell(*DataSheet, cell.x(), cell.y(), DataSheet->Cells(cell.x(), cell.y()));
}

TQdUndoStep TDataListWindow::CurrentGridState() const
{
    const TZelvoAdvStringCheckGridUndoManager* manager = UndoSet.Manager();
    // No manager and a current index of -1 both give no step.
    const qsizetype current = manager ? manager->Current() : -1;
    return current >= 0 ? manager->Steps()[std::size_t(current)] : nullptr;
}

void TDataListWindow::ShowDate(int col, int row, const QString& text, TGridCells& changed)
{
    // An unchanged cell is left alone and stays out of changed, so only real changes reach the
    // undo step.
    if (DataSheet->Cells(col, row) == text)
        return;
    DataSheet->SetCells(col, row, text);
    changed.emplace_back(col, row);
}

void TDataListWindow::EndCellEdit()
{
    // Ends the edit by hiding the in-place editor; once the document is gone this does nothing.
    Handle([this] { DataSheet->HideInplaceEdit(); });
}

void EndCellEditsOfListWindows(const QWidget& owner)
{
    // Only the direct children of owner are searched.
    for (TDataListWindow* window : owner.findChildren<TDataListWindow*>(Qt::FindDirectChildrenOnly))
        window->EndCellEdit();
}

void TDataListWindow::RecordGridChange()
{
    Handle([this] {
        // RecordChange takes the grid as it is now; GridStateRecorded then lets the derived window
        // tie its own state to that step.
        UndoSet.Manager()->RecordChange(DataSheet);
        GridStateRecorded();
    });
}

namespace {

// The depth of a plain decimal number within a depth's range; none for any other text.
std::optional<TDepth> DepthOfText(const QString& text)
{
    // The text check comes first, so only plain number texts reach the conversion, which can still
    // throw for a value outside a depth's range.
    if (!IsPlainNumberText(text))
        return std::nullopt;
    TDepth depth;
    try {
        depth = text;
    } catch (const EConvertError&) {
        return std::nullopt;
    }
    return depth;
}

bool IsBlank(const QString& text)
{
    // Blank means nothing is left after TrimControls.
    return TrimControls(text).isEmpty();
}

}  // namespace

ERefusedCell::ERefusedCell(const StringGrid& grid, int col, int row, TKind kind)
    : EQdException(QStringLiteral("%1 行目の %2 '%3' は%4ではありません。")
                       .arg(QString::number(row - grid.FixedRows() + 1),
                            // The caption in the header row; none without one.
                            grid.Cells(col, grid.FixedRows() - 1), grid.Cells(col, row),
                            kind == NotADate ? QStringLiteral("日付") : QStringLiteral("数値")))
{
}

bool TDataListWindow::CheckDepthText(const QString& text)
{
    return DepthOfText(text).has_value();
}

TDepth TDataListWindow::DepthOfCell(const StringGrid& grid, int col, int row)
{
    const QString text = grid.Cells(col, row);
    // A blank depth cell is no error; it gives a default TDepth.
    if (IsBlank(text))
        return TDepth();
    const std::optional<TDepth> depth = DepthOfText(text);
    if (!depth)
        throw ERefusedCell(grid, col, row, ERefusedCell::NotANumber);
    return *depth;
}

TDateTime TDataListWindow::CheckedDateOfCell(const StringGrid& grid, int col, int row, TDateTime date)
{
    // A zero date is an error only when the cell held text; a blank cell's zero simply means no
    // date.
    if (IsZeroFloat(date) && !IsBlank(grid.Cells(col, row)))
        throw ERefusedCell(grid, col, row, ERefusedCell::NotADate);
    return date;
}

bool TDataListWindow::CheckDateText(QString& text)
{
    const double date = TextToDate(text);
    // A text that gives no date is emptied as well as refused.
    if (IsZeroFloat(date)) {
        text.clear();
        return false;
    }
    text = DateCellText(date);
    return true;
}

QString TDataListWindow::DateCellText(double date)
{
    // A zero date gives an empty cell, so a missing date shows as blank.
    return IsZeroFloat(date) ? QString() : FormatDateTime(QStringLiteral("yyyy/mm/dd"), date);
}

void TDataListWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // A spontaneous show comes from the window system, for instance when a minimised window is
    // restored. Only a show() call centres and refills the window.
    if (event->spontaneous())
        return;
    // An owner near the edge of the screen would push part of the window off it.
    if (QWidget* owner = parentWidget(); owner && owner->screen())
        move(CentredPosition(frameGeometry().size(), SeenFrameGeometry(*owner->window()),
            owner->screen()->availableGeometry()));
    // Each show() call refills, so a window shown again shows the document as it is now.
    Handle([this] { Refill(); });
}

void TDataListWindow::closeEvent(QCloseEvent* event)
{
    // The text of a cell being typed goes into the document before the window lets go of it.
    EndCellEdit();
    // EndCellEdit goes through Handle and needs the document, so it must run before
    // ReleaseDocument lets go of it.
    ReleaseDocument();
    QMainWindow::closeEvent(event);
}
