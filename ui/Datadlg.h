#pragma once

#include <QString>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "label/TVeltropData.h"
#include "ui/DataListWindow.h"

// "試験データ一覧": the rows of a bottle document that belong to its layer treatment, one grid row
// each, with a print box in the first column. After every change the listed rows are exactly the
// lines with text: a line that loses its last text loses its row, and a line that gets text
// without having a row gets a new one, printed. Cell edits go straight into the document; Delete,
// Cut, Paste and Undo are read back as a whole, and only when every cell converts. A survey name,
// site or company changed from a text that other listed rows also hold may change those too.
class TDataDialog : public TDataListWindow {
    Q_OBJECT
public:
    TDataDialog(QWidget* owner, TVeltropData& document);

    // The rows to list, by sub_num: 0 always; -1 (a whole test spanning layers) only under the
    // single treatment, the layer parts only under the others. Then the grid is filled afresh and
    // becomes the undo baseline.
    void RebuildShownRows();
    void FillGrid();
    // What RefreshDataDialog runs.
    void Refresh() { RebuildShownRows(); }
    bool HasDocument() const override { return Document != nullptr; }
    // How many rows taken out of the document an Undo may still bring back.
    std::size_t KeptRowCount() const { return TakenBack.size(); }

    // The document until the window closes; none afterwards.
    TVeltropData* Document;
    // The document row that each grid data row shows; NoRow for a line without text. Lines below
    // the last entry have no row either.
    std::vector<int> ShownRows;
    static constexpr int NoRow = -1;

    QMenu* mSetup;
    QAction* msSetup;
    QAction* amCheckAll;
    QAction* amUncheckAll;

protected:
    // Each line with text keeps its row.
    TGridCells ReadGrid() override;
    // Each line with text gets the row it had in the state the grid went back to.
    TGridCells ReadUndoneGrid() override;
    void Refill() override { RebuildShownRows(); }
    void ReleaseDocument() override { Document = nullptr; }
    void DataSheetCellValidate(int col, int row, QString& value, bool& valid) override;

private:
    void DataSheetCheckBoxClick(int col, int row, bool state);
    // The appended line gets the ticked print box that its row will have once it holds text.
    void DataSheetAutoAddRow(int row);
    // A typed cell: the line's row takes the text, or the line gets its row, or loses it when no
    // text is left.
    void TakeTypedCell(int col, int line, const QString& text);
    // Puts the row of a line that has none in its place and ticks the line's print box; its index.
    int MakeRowOfLine(int line, TLabelData row);
    // The line's row leaves the document; an Undo may bring it back.
    void TakeRowOutOfLine(int line);
    // The read-back: the texts of every line with text go into its row, the row with the id that
    // wereIds gives the line (a new one, printed and ticked, where there is none); listed lines
    // without text lose their rows. The cells it changed: new rows' boxes, dates.
    TGridCells ReadLines(const std::vector<int>& wereIds);
    // The document index at which the row of the line belongs: after the rows of the lines
    // above it that have one, and after the unlisted rows that the list passed over before it.
    int PlaceOfLine(int line) const;
    // The unlisted document rows before the line's place, as they were when the list was made.
    int UnlistedRowsBefore(int line) const;
    // What one grid line holds after a read-back: its row (with the row's id, NoRow for a new one).
    struct TLineRow {
        int id;
        TLabelData row;
    };
    // The row with the id that the line has in the state the grid shows: the line's row now, a
    // row taken out of the document before, or a new one.
    TLineRow RowForLine(int line, int id) const;
    // The document's rows become the lines' rows, in line order, with the unlisted rows in their
    // places; a line without one has no row. A row that leaves its line is kept in TakenBack.
    void ArrangeRows(std::vector<std::optional<TLineRow>> lineRows);
    // Keeps the ids of the lines' rows for the undo manager's current step.
    void GridStateRecorded() override;
    // Lets go of the rows taken out that no state still kept holds, so that no Undo can bring
    // them back.
    void ForgetRowsNoStateHolds();
    // The ids of the lines' rows kept for the step; none when none are kept.
    std::vector<int>* RowIdsOfState(const TQdUndoStep& step);
    // The row of a shared text takes the new one; with other listed rows holding the same old
    // text, the user is asked whether they change too.
    void UpdateSharedText(int col, int documentRow, const QString& newText);
    void SetAllPrinted(bool print);
    // The sheets fitted to the rows now to print, switched-off places kept, then the main
    // window's page count and preview.
    void FitSheetsToRows();
    void msSetupClick();

    // For each line the list was made with, how many unlisted document rows came before its row;
    // the unlisted rows never change while the list stands.
    std::vector<int> UnlistedBefore;
    int UnlistedCount = 0;
    // Each row the window lists gets an id for as long as the list stands, the same on the same
    // line in every state of the grid: RowIds holds it for each line of ShownRows (NoRow where
    // there is no row), RowIdsOfStates for each undo step that is still kept. An Undo back to a
    // state gives each line with text the row it had then, with what the grid does not show.
    std::vector<int> RowIds;
    int NextRowId = 0;
    std::vector<std::pair<std::weak_ptr<const TQdBasicUndoRedoObject>, std::vector<int>>> RowIdsOfStates;
    // The rows that left the document while the list stands, by id, for an Undo to bring back.
    std::map<int, TLabelData> TakenBack;
};

// Shows the one sample data window, made on first use for the document; a window that exists is
// only shown again and keeps its document.
void ShowDataDialog(QWidget* owner, TVeltropData& document);
// Lists the rows afresh and refills the grid, when the window exists.
void RefreshDataDialog();
// Closes the window, when it exists; it no longer touches the document afterwards.
void CloseDataDialog();
// Follows the main window's document: the sample data window shows it when it is of its kind, else closes.
void FollowDataDialog(TBasicVeltropData* document);
