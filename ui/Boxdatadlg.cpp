/*
 * Backs the single box-data window, a list grid over the label rows of a TVeltropBoxData document.
 * FillGrid writes the document's rows below the fixed rows. An accepted cell edit runs inside
 * Handle: it may first offer to update matching cells in a shared column, then stores the cell,
 * reads the whole grid back into the document, rewrites the date cells in their normal form and
 * asks the main window to redraw. A guarded pointer holds the one window, and the free functions
 * at the end pass it to the shared window helpers.
 */
#include "ui/Boxdatadlg.h"

#include <QMenuBar>
#include <QPointer>
#include <vector>

#include "base/Zelvodatacheck.h"
#include "ui/Cnveltropmain.h"
#include "ui/QuestionBox.h"
#include "ui/StringGrid.h"

namespace {

// The values are grid column indexes, so their order must match the entries of BoxColumns and the
// cells array built in FillGrid.
enum BoxColumn {
    SurveyCol = 0,
    SiteCol,
    StDepthCol,
    EdDepthCol,
    DateFromCol,
    DateToCol,
    CompanyCol,
    NumberCol,
    BoxColumnCount
};

const std::vector<TDataListWindow::Column>& BoxColumns()
{
    // Each entry is a caption, a width and a flag; only the two depth columns set the flag to
    // true.
    static const std::vector<TDataListWindow::Column> columns = {
        {u"調査名", 311, false},         {u"孔番", 87, false},           {u"開始深度", 65, true},
        {u"終了深度", 64, true},         {u"調査開始年月日", 107, false}, {u"調査終了年月日", 107, false},
        {u"業者名", 163, false},         {u"ページ番号", 80, false},
    };
    return columns;
}

QPointer<TBoxDataDialog>& TheWindow()
{
    // QPointer turns null when the window is destroyed, so the helpers see a closed window as
    // absent instead of as a dangling pointer.
    static QPointer<TBoxDataDialog> window;
    return window;
}

}  // namespace

TBoxDataDialog::TBoxDataDialog(QWidget* owner, TVeltropBoxData& document)
    : TDataListWindow(owner, QStringLiteral("標本箱データ"), BoxColumns(),
                      QStringLiteral("名前を付けて保存(&A)...")),
      Document(&document)
{
    // The menu bar's height is added so the area below it keeps the same height, whatever menu
    // height the platform uses.
    resize(1008, 414 + menuBar()->sizeHint().height());
    UndoSet.AddGrid(DataSheet);
}

void TBoxDataDialog::FillGrid()
{
    const std::vector<TBoxLabelData>& rows = Document->Labels;
    const int fixed = DataSheet->FixedRows();
    // The grid keeps at least one normal row, so an empty document still has a row to type into:
    // with 0 labels and 1 fixed row the count is 2.
    DataSheet->SetRowCount(fixed + std::max<int>(1, int(rows.size())));
    DataSheet->ClearNormalCells();
    for (int i = 0; i < int(rows.size()); ++i) {
        const TBoxLabelData& row = rows[i];
        const QString cells[BoxColumnCount] = {row.survey,
                                               row.site,
                                               row.st_depth.ToText(),
                                               row.ed_depth.ToText(),
                                               DateCellText(row.date_from),
                                               DateCellText(row.date_to),
                                               row.company,
                                               row.number};
        for (int col = 0; col < BoxColumnCount; ++col)
            DataSheet->SetCells(col, fixed + i, cells[col]);
    }
    UndoSet.AddGrid(DataSheet);
}

TGridCells TBoxDataDialog::ReadGrid()
{
    std::vector<TBoxLabelData> rows;
    std::vector<int> gridRows;
    // Rows without text are skipped, so blank rows between entries drop out: text in grid rows 1
    // and 3 gives two labels.
    for (int r = DataSheet->FixedRows(); r < DataSheet->RowCount(); ++r) {
        if (!TZelvoAdvStringGrid::RowHasText(*DataSheet, r))
            continue;
        TBoxLabelData row;
        row.survey = DataSheet->Cells(SurveyCol, r);
        row.site = DataSheet->Cells(SiteCol, r);
        row.st_depth = DepthOfCell(*DataSheet, StDepthCol, r);
        row.ed_depth = DepthOfCell(*DataSheet, EdDepthCol, r);
        row.date_from = CheckedDateOfCell(*DataSheet, DateFromCol, r, TextToDate(DataSheet->Cells(DateFromCol, r)));
        row.date_to = CheckedDateOfCell(*DataSheet, DateToCol, r, TextToDate(DataSheet->Cells(DateToCol, r)));
        row.company = DataSheet->Cells(CompanyCol, r);
        row.number = DataSheet->Cells(NumberCol, r);
        rows.push_back(std::move(row));
        // gridRows remembers which grid row each label came from, so the loop below writes each
        // date back to its own row even after blank rows were skipped.
        gridRows.push_back(r);
    }
    Document->Labels = std::move(rows);
    TGridCells changed;
    for (std::size_t i = 0; i < gridRows.size(); ++i) {
        // Each date cell is shown again in the form DateCellText gives, and the cells ShowDate
        // collects in changed are returned to the caller.
        ShowDate(DateFromCol, gridRows[i], DateCellText(Document->Labels[i].date_from), changed);
        ShowDate(DateToCol, gridRows[i], DateCellText(Document->Labels[i].date_to), changed);
    }
    Document->UpdateSheets();
    return changed;
}

void TBoxDataDialog::DataSheetCellValidate(int col, int row, QString& value, bool& valid)
{
    if (col >= BoxColumnCount)
        return;
    // Only depth and date columns are checked here; the text columns keep the valid flag they came
    // in with.
    if (col == StDepthCol || col == EdDepthCol)
        valid = CheckDepthText(value);
    else if (col == DateFromCol || col == DateToCol)
        valid = CheckDateText(value);
    // Rejected text returns before anything is written, so the document and the other rows stay as
    // they were.
    if (!valid)
        return;
    Handle([&] {
        const QString oldText = GridCommands.SelectedText;
        // An empty old text skips the question, so filling a blank cell never offers to fill every
        // other blank cell in the column.
        if (!oldText.isEmpty() && (col == SurveyCol || col == SiteCol || col == CompanyCol))
            UpdateSharedText(col, row, oldText, value);
        // The read-back takes the edited cell with its accepted text.
        DataSheet->SetCells(col, row, value);
        ReadGrid();
        MainFormRedraw(parentWidget());
    });
}

bool TBoxDataDialog::OtherRowHasText(int col, int excludedRow, const QString& text) const
{
    // The scan starts below the fixed rows, so header captions never count as a match.
    for (int r = DataSheet->FixedRows(); r < DataSheet->RowCount(); ++r)
        if (r != excludedRow && DataSheet->Cells(col, r) == text)
            return true;
    return false;
}

void TBoxDataDialog::ReplaceInColumn(int col, int excludedRow, const QString& oldText, const QString& newText)
{
    for (int r = DataSheet->FixedRows(); r < DataSheet->RowCount(); ++r)
        if (r != excludedRow && DataSheet->Cells(col, r) == oldText)
            DataSheet->SetCells(col, r, newText);
}

void TBoxDataDialog::UpdateSharedText(int col, int row, const QString& oldText, const QString& newText)
{
    // The question is asked only when another row holds the old text: survey "A" in rows 1 and 3,
    // with row 1 edited to "B", asks, and "yes" makes row 3 "B" too.
    if (!OtherRowHasText(col, row, oldText))
        return;
    const QString question = col == SurveyCol  ? QStringLiteral("他の同じ調査名も更新しますか?")
                             : col == SiteCol ? QStringLiteral("他の同じ地点名・孔番も更新しますか?")
                                              : QStringLiteral("他の同じ調査者も更新しますか?");
    if (AskYesNo(question))
        ReplaceInColumn(col, row, oldText, newText);
}

void ShowBoxDataDialog(QWidget* owner, TVeltropBoxData& document)
{
    ShowOneWindow(TheWindow(), owner, document);
}

void RefreshBoxDataDialog()
{
    RefreshOneWindow(TheWindow());
}

void CloseBoxDataDialog()
{
    CloseOneWindow(TheWindow());
}

void FollowBoxDataDialog(TBasicVeltropData* document)
{
    FollowOneWindow<TBoxDataDialog, TVeltropBoxData>(TheWindow(), document);
}
