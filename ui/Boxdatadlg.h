#pragma once

#include <QString>

#include "label/TVeltropBoxData.h"
#include "ui/DataListWindow.h"

// "標本箱データ": every row of a box document in one grid, one grid row per label row, without a
// print column. Every read-back makes the document's rows exactly the grid rows that hold text, in
// grid order and all printed; a typed row becomes a document row that way. A survey name, site or
// company changed from a text that other grid rows also hold may change those rows too.
class TBoxDataDialog : public TDataListWindow {
    Q_OBJECT
public:
    TBoxDataDialog(QWidget* owner, TVeltropBoxData& document);

    // The document's rows into the grid, which becomes the undo baseline.
    void FillGrid();
    // Whether a grid row other than excludedRow holds exactly text in the column.
    bool OtherRowHasText(int col, int excludedRow, const QString& text) const;
    // Every grid row other than excludedRow whose cell in the column holds oldText gets newText.
    void ReplaceInColumn(int col, int excludedRow, const QString& oldText, const QString& newText);

    // What RefreshBoxDataDialog runs.
    void Refresh() { FillGrid(); }
    bool HasDocument() const override { return Document != nullptr; }

    // The document until the window closes; none afterwards.
    TVeltropBoxData* Document;

protected:
    // The new row list is built from the whole grid before it replaces the document's.
    TGridCells ReadGrid() override;
    void Refill() override { FillGrid(); }
    void ReleaseDocument() override { Document = nullptr; }
    void DataSheetCellValidate(int col, int row, QString& value, bool& valid) override;

private:
    // Offers to change the other grid rows that hold the old text of a shared column.
    void UpdateSharedText(int col, int row, const QString& oldText, const QString& newText);
};

// Shows the one box data window, made on first use for the document; a window that exists is
// only shown again and keeps its document.
void ShowBoxDataDialog(QWidget* owner, TVeltropBoxData& document);
// Refills the window's grid from its document, when the window exists.
void RefreshBoxDataDialog();
// Closes the window, when it exists, before its document is replaced; it no longer touches the
// document afterwards.
void CloseBoxDataDialog();
// Follows the main window's document: the box data window shows it when it is of its kind, else closes.
void FollowBoxDataDialog(TBasicVeltropData* document);
