#pragma once

#include <QString>
#include <vector>

#include "label/TVeltropData.h"
#include "ui/DataListWindow.h"

// "試験データ一覧": the rows of a bottle document that belong to its layer treatment, one grid row
// each, with a print box in the first column. Cell edits go straight into the document; Delete,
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

    // The document until the window closes; none afterwards.
    TVeltropData* Document;
    // The document row that each grid data row shows.
    std::vector<int> ShownRows;

    QMenu* mSetup;
    QAction* msSetup;
    QAction* amCheckAll;
    QAction* amUncheckAll;

protected:
    void ReadGrid() override;
    void Refill() override { RebuildShownRows(); }
    void ReleaseDocument() override { Document = nullptr; }
    void DataSheetCellValidate(int col, int row, QString& value, bool& valid) override;

private:
    void DataSheetCheckBoxClick(int col, int row, bool state);
    // Every grid line above the appended one gets a document row, listed and printed; the appended
    // line gets a ticked print box.
    void DataSheetAutoAddRow(int row);
    // Appends new document rows until count grid lines are listed, each with a ticked print box.
    void ListRowsUpTo(int count);
    // The row of a shared text takes the new one; with other listed rows holding the same old
    // text, the user is asked whether they change too.
    void UpdateSharedText(int col, int documentRow, const QString& newText);
    void SetAllPrinted(bool print);
    // The sheets fitted to the rows now to print, then the main window's page count and preview.
    void FitSheetsToPrintFlags();
    void msSetupClick();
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
