#pragma once

#include <QMainWindow>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <functional>
#include <utility>
#include <vector>

#include "base/EQdException.h"
#include "base/ZelvoNumUtil.h"
#include "boring/TFixFloat.h"
#include "ui/HandlerGuard.h"
#include "ui/Zelvoadvstringgridcheckundo.h"

class QAction;
class TBasicVeltropData;
class QMenu;
class StringGrid;

// A cell that a read-back of a list cannot take: a depth that is no number, a date text that is no
// date. The message names the cell by its line as the user counts them, its column's caption and
// its text; the command that met it says what it did not do.
class ERefusedCell : public EQdException {
public:
    enum TKind { NotANumber, NotADate };
    ERefusedCell(const StringGrid& grid, int col, int row, TKind kind);
};

// Grid cells as (column, row).
using TGridCells = std::vector<QPoint>;

// What the two data-list windows share: a modeless window over its owner whose client is one grid
// with a fixed header row, the edit actions with their menu and context menu, the manual in a Help
// menu, and the grid commands with their undo set. A derived window fills the grid and reads it
// back into its document.
class TDataListWindow : public QMainWindow {
    Q_OBJECT
public:
    struct Column {
        const char16_t* header;
        int width;
        // A depth: the float editor.
        bool depth;
    };

    // saveAsCaption: the two windows spell Save As differently.
    TDataListWindow(QWidget* owner, const QString& caption, const std::vector<Column>& columns,
                    const QString& saveAsCaption);
    ~TDataListWindow() override;

    // Whether a depth cell may take the text: a plain decimal number within a depth's range; empty
    // is refused.
    static bool CheckDepthText(const QString& text);
    // What a read-back takes from a depth cell: not set for a blank text; raises ERefusedCell for a
    // text that CheckDepthText refuses.
    static TDepth DepthOfCell(const StringGrid& grid, int col, int row);
    // What a read-back takes from a date cell whose text gives date: 0 for a blank text; raises
    // ERefusedCell when a text that is not blank gives no date.
    static TDateTime CheckedDateOfCell(const StringGrid& grid, int col, int row, TDateTime date);
    // Whether a date cell may take the text; an accepted date is rewritten "yyyy/mm/dd", a refused
    // one emptied. Empty is refused.
    static bool CheckDateText(QString& text);
    // A date cell's text: "yyyy/mm/dd", empty for no date.
    static QString DateCellText(double date);

    StringGrid* DataSheet;
    TZelvoAdvStringCheckGridByUndo GridCommands;
    TZelvoAdvStringCheckGridUndoSet UndoSet;
    QMenu* mFile;
    QMenu* mView;
    QMenu* H1;
    QMenu* DialogPopupMenu;
    QAction* mfNew;
    QAction* mfLoad;
    QAction* mfSave;
    QAction* mfSaveAs;
    QMenu* mfImport;
    QAction* mfiBoringMan;
    QAction* mfiBoringXml;
    QAction* mfiBedFile;
    QAction* mfClose;
    QAction* amDelete;
    QAction* amCut;
    QAction* amCopy;
    QAction* amPaste;
    QAction* amUndo;
    QAction* mhManual;

    // Whether the window still edits a document: none once it is closing.
    virtual bool HasDocument() const = 0;
    // Ends the editing of an open cell as Return does: the cell's check applies, and a text it
    // accepts goes into the document.
    void EndCellEdit();

protected:
    // The grid into the document after Delete, Cut and Paste, and the sheets fitted to the rows
    // with the places switched off kept; then each date cell shows the document's date in the
    // list's form. Raises ERefusedCell, with nothing changed, for the first cell it cannot take.
    // The cells it changed in the grid.
    virtual TGridCells ReadGrid() = 0;
    // The same after an Undo, which leaves the document's rows exactly what the grid shows.
    virtual TGridCells ReadUndoneGrid() { return ReadGrid(); }
    // The grid's present state has just been recorded as an undo step, or an Undo went back to
    // one: the undo manager's current step.
    virtual void GridStateRecorded() {}
    // The undo manager's current step; none before the first.
    TQdUndoStep CurrentGridState() const;
    // A date cell shows text, the document's date in the list's form; a cell that changes joins
    // changed.
    void ShowDate(int col, int row, const QString& text, TGridCells& changed);
    // The grid filled afresh from the document, as when the window is shown.
    virtual void Refill() = 0;
    // Checks an edited cell's text and takes it into the document; a false valid refuses it. A
    // text that changed the cell becomes one undo step once the cell holds it.
    virtual void DataSheetCellValidate(int col, int row, QString& value, bool& valid) = 0;
    // Records the grid as it is now as one undo step, for a change that no edit command records.
    void RecordGridChange();
    // The window lets go of its document when it closes.
    virtual void ReleaseDocument() = 0;
    // Runs the work as an event handler: only while there is a document, and no exception
    // leaves it.
    template <class Work>
    void Handle(Work&& work)
    {
        if (HasDocument())
            RunGuarded(std::forward<Work>(work));
    }

    // Shown over the middle of the owner, whole on its screen where it fits, and filled.
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    using TEditCommand = StringGrid* (TZelvoAdvStringCheckGridByUndo::*)(QWidget*, const TAcceptChange&);
    // An edit action on the control that has the focus, then the read-back and the redraw. A
    // read-back that refuses a cell takes the command back and says so, ending with notDone.
    void RunEditAction(TEditCommand command, const std::function<void()>& readBack, const QString& notDone);
    // The cells that the read-back after an Undo changed go into the step gone back to, so that
    // going back to it again shows them.
    void KeepCellsInCurrentState(const TGridCells& cells);
    QAction* MakeEditAction(const QString& caption, const QString& hint, const QKeySequence& shortcut);
};

// Ends the editing of an open cell in each list window of the owner, so that a command of the
// owner works on what was typed.
void EndCellEditsOfListWindows(const QWidget& owner);

// The one window of a kind: ShowOneWindow makes it for the document unless an open one exists,
// which is only shown again and keeps its document; a closing window counts as gone.
template <class Window, class Document>
void ShowOneWindow(QPointer<Window>& window, QWidget* owner, Document& document)
{
    if (!window || !window->HasDocument()) {
        window = new Window(owner, document);
        window->setAttribute(Qt::WA_DeleteOnClose);
    }
    window->show();
    window->raise();
    window->activateWindow();
}

template <class Window>
void RefreshOneWindow(const QPointer<Window>& window)
{
    if (window && window->HasDocument())
        window->Refresh();
}

// After the main window's document changed: an open window refills on the document when it is of
// the window's kind and closes otherwise, so that it never touches a document that is gone. A
// window closed from within its own handler is deleted only after that handler.
template <class Window, class Document>
void FollowOneWindow(const QPointer<Window>& window, TBasicVeltropData* document)
{
    if (!window || !window->HasDocument())
        return;
    if (auto* same = dynamic_cast<Document*>(document)) {
        window->Document = same;
        window->Refresh();
    } else {
        // The window's document may be gone already: not even the cell being typed reaches it.
        window->Document = nullptr;
        window->close();
    }
}

// The window is deleted later, but no longer touches its document from now on.
template <class Window>
void CloseOneWindow(const QPointer<Window>& window)
{
    if (window)
        window->close();
}
