/*
 * Shows the sample rows of a TVeltropData as a list window. Each grid line below the header is one
 * listed row of Document->labels, with a print box and text columns; rows that IsListed rejects
 * stay in labels but out of the grid. ShownRows maps each line to its index in labels or to NoRow,
 * and RowIds gives each line's row a lasting id. TakenBack keeps rows that left the grid by id,
 * and RowIdsOfStates ties each undo step to the ids its lines held. A typed cell changes one row
 * through DataSheetCellValidate and TakeTypedCell, while Delete, Cut, Paste and Undo rebuild
 * labels from every line through ReadLines and ArrangeRows.
 */
#include "ui/Datadlg.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <type_traits>
#include <utility>

#include <QAction>
#include <QHash>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

#include "base/MessageSink.h"
#include "base/QdClock.h"
#include "base/Zelvodatacheck.h"
#include "ui/Cnveltropmain.h"
#include "ui/Datasetupdlg.h"
#include "ui/QuestionBox.h"
#include "ui/StringGrid.h"

namespace {

// These are the grid's columns in order; SampleColumns lists its entries in this same order, and
// SampleColumnCount is the number of columns.
enum SampleColumn {
    PrintCol = 0,
    SurveyCol,
    SiteCol,
    StDepthCol,
    EdDepthCol,
    LayerCol,
    NValueCol,
    DateCol,
    CompanyCol,
    SampleColumnCount
};

const std::vector<TDataListWindow::Column>& SampleColumns()
{
    // Built once; only the two depth columns get the float editor.
    static const std::vector<TDataListWindow::Column> columns = {
        {u"☑", 27, false},      {u"調査名", 308, false}, {u"孔番", 77, false},
        {u"開始深度", 64, true}, {u"終了深度", 61, true}, {u"土質", 132, false},
        {u"N値", 71, false},     {u"採取日", 100, false}, {u"業者名", 158, false},
    };
    return columns;
}

QPointer<TDataDialog>& TheWindow()
{
    // The QPointer becomes null once the window is deleted, as it is after closing.
    static QPointer<TDataDialog> window;
    return window;
}

QString& SharedField(TLabelData& row, int col)
{
    // Any column other than the survey and site columns gives the company field; callers pass only
    // these three columns.
    return col == SurveyCol ? row.survey : col == SiteCol ? row.site : row.company;
}

// A conversion that remembers what it gave for each value during one pass: the rows of a list
// share few dates, each of which is then read or written once.
template <typename From, typename To>
class RememberedConversion {
public:
    // The conversion is a plain function pointer. From may be a reference type, and the key is its
    // plain type.
    explicit RememberedConversion(To (*convert)(From)) : convert(convert) {}
    To operator()(const std::remove_cvref_t<From>& value)
    {
        auto found = known.constFind(value);
        // For example, FillGrid passes each row's date: the first row with a given date formats
        // it, and every later row with the same value gets the stored text.
        if (found == known.cend())
            found = known.insert(value, convert(value));
        return *found;
    }

private:
    To (*convert)(From);
    QHash<std::remove_cvref_t<From>, To> known;
};

bool IsListed(const TLabelData& row, TProcMultiLayer treatment)
{
    // sub_num 0 is listed under every treatment. Otherwise Single lists only -1, and any other
    // treatment lists everything but -1: sub_num 2 shows only under a treatment other than Single,
    // and -1 only under Single.
    if (row.sub_num == 0)
        return true;
    return treatment == TProcMultiLayer::Single ? row.sub_num == -1 : row.sub_num != -1;
}

// Reads the text cells of grid lines into rows, for one read-back: the clock and each run of
// equal date texts are read once.
class LineReader {
public:
    explicit LineReader(const StringGrid& grid) : grid(grid) {}

    // Some text cell of the line holds text.
    bool HasText(int r) const
    {
        // The print column is left out, so a line whose only content is a ticked box counts as
        // empty.
        for (int col = SurveyCol; col < SampleColumnCount; ++col)
            if (!grid.Cells(col, r).isEmpty())
                return true;
        return false;
    }
    // Raises ERefusedCell for a depth or a date that the line cannot take.
    void Read(int r, TLabelData& row)
    {
        // A line without a box reads as not printed.
        row.print = grid.HasCheckBox(PrintCol, r) && grid.GetCheckBoxState(PrintCol, r);
        row.survey = grid.Cells(SurveyCol, r);
        row.site = grid.Cells(SiteCol, r);
        row.show_st_depth = TDataListWindow::DepthOfCell(grid, StDepthCol, r);
        row.show_ed_depth = TDataListWindow::DepthOfCell(grid, EdDepthCol, r);
        row.layer = grid.Cells(LayerCol, r);
        row.show_n_text = grid.Cells(NValueCol, r);
        // Each distinct date text is converted once, then refused if the text was not blank but
        // gave no date.
        row.date = TDataListWindow::CheckedDateOfCell(grid, DateCol, r, date(grid.Cells(DateCol, r)));
        row.company = grid.Cells(CompanyCol, r);
    }

private:
    const StringGrid& grid;
    const FixedToday today;
    RememberedConversion<const QString&, TDateTime> date{&TextToDate};
};

}  // namespace

TDataDialog::TDataDialog(QWidget* owner, TVeltropData& document)
    : TDataListWindow(owner, QStringLiteral("試験データ一覧"), SampleColumns(),
                      QStringLiteral("名前をつけて保存(&A)...")),
      Document(&document)
{
    // The menu bar's height is added so that the client area keeps its height.
    resize(1027, 612 + menuBar()->sizeHint().height());
    DataSheet->OnCheckBoxClick = [this](QObject*, int col, int row, bool state) {
        Handle([&] { DataSheetCheckBoxClick(col, row, state); });
    };
    DataSheet->OnAutoAddRow = [this](QObject*, int row) { Handle([&] { DataSheetAutoAddRow(row); }); };

    amCheckAll = new QAction(QStringLiteral("全てをチェックする(&H)"), this);
    amUncheckAll = new QAction(QStringLiteral("全てのチェックを取り消す(&N)"), this);
    connect(amCheckAll, &QAction::triggered, this, [this] { Handle([this] { SetAllPrinted(true); }); });
    connect(amUncheckAll, &QAction::triggered, this, [this] { Handle([this] { SetAllPrinted(false); }); });
    // Both the Edit menu and the context menu get the two check commands after their own items.
    for (QMenu* menu : {mView, DialogPopupMenu}) {
        menu->addSeparator();
        menu->addActions({amCheckAll, amUncheckAll});
    }
    mSetup = new QMenu(QStringLiteral("設定(&S)"), this);
    msSetup = mSetup->addAction(QStringLiteral("データ設定(&S)"));
    connect(msSetup, &QAction::triggered, this, [this] { Handle([this] { msSetupClick(); }); });
    // Inserted before Help, so the Settings menu comes after Edit.
    menuBar()->insertMenu(H1->menuAction(), mSetup);

    UndoSet.AddGrid(DataSheet);
}

void TDataDialog::RebuildShownRows()
{
    // Listed rows get lines in labels order. For example, labels that are listed, unlisted,
    // unlisted, listed give ShownRows {0, 3}, UnlistedBefore {0, 2} and UnlistedCount 2.
    ShownRows.clear();
    UnlistedBefore.clear();
    UnlistedCount = 0;
    for (int i = 0; i < int(Document->labels.size()); ++i) {
        if (IsListed(Document->labels[i], Document->proc_m_layer)) {
            ShownRows.push_back(i);
            UnlistedBefore.push_back(UnlistedCount);
        } else {
            ++UnlistedCount;
        }
    }
    // Ids start again from 0, one per line. Rows taken back and ids tied to earlier undo steps are
    // dropped, since they refer to lines of the old list.
    RowIds.resize(ShownRows.size());
    std::iota(RowIds.begin(), RowIds.end(), 0);
    NextRowId = int(RowIds.size());
    TakenBack.clear();
    RowIdsOfStates.clear();
    FillGrid();
    // The filled grid is added to the undo set again, and the current step is tied to these ids.
    UndoSet.AddGrid(DataSheet);
    GridStateRecorded();
}

void TDataDialog::FillGrid()
{
    const int fixed = DataSheet->FixedRows();
    // There is always at least one line, so an empty list still has a line to type into, with a
    // ticked box.
    DataSheet->SetRowCount(fixed + std::max<int>(1, int(ShownRows.size())));
    if (ShownRows.empty()) {
        DataSheet->ClearNormalCells();
        DataSheet->AddCheckBox(PrintCol, fixed, true);
        return;
    }
    // Every cell of a listed row is set below, so none is cleared first: a cell whose text
    // stays the same then does not change at all.
    RememberedConversion dateText(&TDataListWindow::DateCellText);
    for (int i = 0; i < int(ShownRows.size()); ++i) {
        const TLabelData& row = Document->labels[ShownRows[i]];
        const int r = fixed + i;
        DataSheet->AddCheckBox(PrintCol, r, row.print);
        // cells[PrintCol] is never written, because the loop starts at SurveyCol; the box holds
        // the print flag.
        const QString cells[SampleColumnCount] = {QString(),
                                                  row.survey,
                                                  row.site,
                                                  row.show_st_depth.ToText(),
                                                  row.show_ed_depth.ToText(),
                                                  row.layer,
                                                  row.show_n_text,
                                                  dateText(row.date),
                                                  row.company};
        for (int col = SurveyCol; col < SampleColumnCount; ++col)
            DataSheet->SetCells(col, r, cells[col]);
    }
}

TGridCells TDataDialog::ReadGrid()
{
    return ReadLines(RowIds);
}

TGridCells TDataDialog::ReadUndoneGrid()
{
    // After an Undo the lines show the step gone back to, so that step's own ids tell which row
    // each line held. When no ids were kept for it, the current ones are used.
    const std::vector<int>* kept = RowIdsOfState(CurrentGridState());
    return ReadLines(kept ? *kept : RowIds);
}

TGridCells TDataDialog::ReadLines(const std::vector<int>& wereIds)
{
    const int fixed = DataSheet->FixedRows();
    const int gridLines = DataSheet->RowCount() - fixed;
    // Sized to cover both the grid lines and the lines that had rows, so ArrangeRows finds an
    // entry, possibly empty, for every shown row even after lines were deleted.
    std::vector<std::optional<TLineRow>> lineRows(std::max<std::size_t>(gridLines, ShownRows.size()));
    std::vector<int> newLines;
    // Every line is converted before the first row changes.
    LineReader lines(*DataSheet);
    for (int line = 0; line < gridLines; ++line) {
        // A line without text gets no row, whatever its box says.
        if (!lines.HasText(fixed + line))
            continue;
        // A line past the old ids has no known row.
        TLineRow lineRow = RowForLine(line, line < int(wereIds.size()) ? wereIds[line] : NoRow);
        lines.Read(fixed + line, lineRow.row);
        // A line with no known row becomes a new printed row; its ticked box is added after the
        // arrangement.
        if (lineRow.id == NoRow) {
            lineRow.row.print = true;
            newLines.push_back(fixed + line);
        }
        lineRows[line] = std::move(lineRow);
    }
    ArrangeRows(std::move(lineRows));
    TGridCells changed;
    for (int r : newLines) {
        DataSheet->AddCheckBox(PrintCol, r, true);
        changed.emplace_back(PrintCol, r);
    }
    RememberedConversion dateText(&TDataListWindow::DateCellText);
    // Each row's date is written back in list form, so a typed or pasted date text is replaced by
    // the yyyy/mm/dd form.
    for (int line = 0; line < int(ShownRows.size()); ++line)
        if (ShownRows[std::size_t(line)] != NoRow)
            ShowDate(DateCol, fixed + line, dateText(Document->labels[std::size_t(ShownRows[std::size_t(line)])].date),
                     changed);
    Document->UpdateSheets();
    return changed;
}

TDataDialog::TLineRow TDataDialog::RowForLine(int line, int id) const
{
    // When the line still holds the same row, its document row is copied, so fields that the grid
    // does not show survive the read. A row taken back earlier returns with those fields, and any
    // other line becomes a new label.
    if (id != NoRow && line < int(RowIds.size()) && RowIds[std::size_t(line)] == id)
        return {id, Document->labels[std::size_t(ShownRows[std::size_t(line)])]};
    if (const auto taken = TakenBack.find(id); taken != TakenBack.end())
        return {id, taken->second};
    return {NoRow, TVeltropData::NewLabel()};
}

void TDataDialog::ArrangeRows(std::vector<std::optional<TLineRow>> lineRows)
{
    // First pass: every row that no longer stands on its old line moves into TakenBack under its
    // id, so an Undo can bring it back.
    std::vector<TLabelData>& labels = Document->labels;
    std::vector<bool> listed(labels.size(), false);
    for (std::size_t line = 0; line < ShownRows.size(); ++line) {
        if (ShownRows[line] == NoRow)
            continue;
        listed[std::size_t(ShownRows[line])] = true;
        const std::optional<TLineRow>& stays = lineRows[line];
        if (!stays || stays->id != RowIds[line])
            TakenBack.insert_or_assign(RowIds[line], std::move(labels[std::size_t(ShownRows[line])]));
    }
    std::vector<TLabelData> arranged;
    arranged.reserve(labels.size() + lineRows.size());
    std::vector<int> shown;
    std::vector<int> ids;
    std::size_t next = 0;
    int unlistedPassed = 0;
    const auto passUnlisted = [&](int count) {
        // Moves unlisted rows into arranged until count of them have passed. Listed rows in labels
        // are skipped, because they come from lineRows instead.
        for (; unlistedPassed < count && next < labels.size(); ++next) {
            if (!listed[next]) {
                arranged.push_back(std::move(labels[next]));
                ++unlistedPassed;
            }
        }
    };
    // Second pass: labels is rebuilt in line order, and each line's row is preceded by the
    // unlisted rows that stood before that line. For example, lines A, new N, B over labels A, X
    // (unlisted), B with UnlistedBefore {0, 1} give A, X, N, B and ShownRows {0, 2, 3}.
    for (std::size_t line = 0; line < lineRows.size(); ++line) {
        std::optional<TLineRow>& lineRow = lineRows[line];
        if (!lineRow) {
            shown.push_back(NoRow);
            ids.push_back(NoRow);
            continue;
        }
        if (lineRow->id == NoRow)
            lineRow->id = NextRowId++;
        // A row back in the document is no longer kept as taken back.
        TakenBack.erase(lineRow->id);
        passUnlisted(UnlistedRowsBefore(int(line)));
        shown.push_back(int(arranged.size()));
        ids.push_back(lineRow->id);
        arranged.push_back(std::move(lineRow->row));
    }
    // Unlisted rows after the last line keep their place at the end.
    passUnlisted(UnlistedCount);
    // Empty lines at the end keep no entries.
    while (!shown.empty() && shown.back() == NoRow) {
        shown.pop_back();
        ids.pop_back();
    }
    labels = std::move(arranged);
    ShownRows = std::move(shown);
    RowIds = std::move(ids);
}

int TDataDialog::UnlistedRowsBefore(int line) const
{
    // Lines past those recorded at the last rebuild come after every unlisted row.
    return line < int(UnlistedBefore.size()) ? UnlistedBefore[std::size_t(line)] : UnlistedCount;
}

int TDataDialog::PlaceOfLine(int line) const
{
    int place = UnlistedRowsBefore(line);
    for (int above = 0; above < line && above < int(ShownRows.size()); ++above)
        place += ShownRows[std::size_t(above)] == NoRow ? 0 : 1;
    return place;
}

std::vector<int>* TDataDialog::RowIdsOfState(const TQdUndoStep& step)
{
    // Steps are compared by identity. An expired step never matches, and a null step finds
    // nothing.
    for (auto& [kept, ids] : RowIdsOfStates)
        if (step && kept.lock() == step)
            return &ids;
    return nullptr;
}

void TDataDialog::GridStateRecorded()
{
    const TQdUndoStep step = CurrentGridState();
    if (!step)
        return;
    // Steps that the undo manager let go of can no longer be gone back to.
    std::erase_if(RowIdsOfStates, [](const auto& kept) { return kept.first.expired(); });
    // A step gone back to again gets the present ids; any other step gets a new entry.
    if (std::vector<int>* ids = RowIdsOfState(step))
        *ids = RowIds;
    else
        RowIdsOfStates.emplace_back(step, RowIds);
    ForgetRowsNoStateHolds();
}

void TDataDialog::ForgetRowsNoStateHolds()
{
    if (TakenBack.empty())
        return;
    // Every id is below NextRowId, which therefore sizes the table.
    std::vector<bool> held(std::size_t(NextRowId), false);
    for (const auto& kept : RowIdsOfStates)
        for (int id : kept.second)
            if (id != NoRow)
                held[std::size_t(id)] = true;
    // A taken row that no step's lines hold can never come back through Undo, so it is dropped.
    std::erase_if(TakenBack, [&held](const auto& taken) { return !held[std::size_t(taken.first)]; });
}

void TDataDialog::DataSheetCellValidate(int col, int row, QString& value, bool& valid)
{
    // Columns past the list are left to the grid's own check.
    if (col >= SampleColumnCount)
        return;
    // Any text for the print column other than "false", in any letter case, becomes "true".
    if (col == PrintCol && value.compare(QStringLiteral("false"), Qt::CaseInsensitive) != 0)
        value = QStringLiteral("true");
    else if (col == StDepthCol || col == EdDepthCol)
        valid = CheckDepthText(value);
    else if (col == DateCol)
        valid = CheckDateText(value);
    if (!valid)
        return;
    // A line whose texts do not convert keeps the cell as it was.
    bool taken = false;
    // If a line does not convert, Handle catches the exception, taken stays false and the cell is
    // refused. With no document nothing is taken either.
    Handle([&] {
        TakeTypedCell(col, row - DataSheet->FixedRows(), value);
        taken = true;
    });
    valid = taken;
}

void TDataDialog::TakeTypedCell(int col, int line, const QString& text)
{
    // A print box holds no text: a line without text has no row whatever its box says.
    if (col == PrintCol)
        return;
    // listed is the labels index of the line's row, or NoRow for a line without one.
    const int r = DataSheet->FixedRows() + line;
    const int listed = line < int(ShownRows.size()) ? ShownRows[std::size_t(line)] : NoRow;
    LineReader lines(*DataSheet);
    // The line as it is once the cell holds the text.
    const QString before = DataSheet->Cells(col, r);
    DataSheet->SetCells(col, r, text);
    const bool hasText = lines.HasText(r);
    // There are four cases: a line that gains its first text gets a new row, a line that loses its
    // last text loses its row, a line with a row changes one field, and a line with neither row
    // nor text changes nothing.
    if (listed == NoRow && hasText) {
        // Every text of the line, pasted ones too, goes into the new row.
        TLabelData row = TVeltropData::NewLabel();
        try {
            lines.Read(r, row);
        } catch (...) {
            // A refused text leaves the cell as it was, and the error goes on to
            // DataSheetCellValidate.
            DataSheet->SetCells(col, r, before);
            throw;
        }
        row.print = true;
        MakeRowOfLine(line, std::move(row));
    } else if (listed != NoRow && !hasText) {
        TakeRowOutOfLine(line);
    } else if (listed != NoRow) {
        TLabelData& editedRow = Document->labels[std::size_t(listed)];
        switch (col) {
        // Survey, site and company texts may be shared with other rows, which UpdateSharedText may
        // offer to change too.
        case SurveyCol:
        case SiteCol:
        case CompanyCol:
            UpdateSharedText(col, listed, text);
            break;
        case StDepthCol:
            // The text passed CheckDepthText before reaching here.
            editedRow.show_st_depth = text;
            break;
        case EdDepthCol:
            editedRow.show_ed_depth = text;
            break;
        case LayerCol:
            editedRow.layer = text;
            break;
        case NValueCol:
            editedRow.show_n_text = text;
            break;
        case DateCol:
            editedRow.date = TextToDate(text);
            break;
        }
    } else {
        return;
    }
    FitSheetsToRows();
}

int TDataDialog::MakeRowOfLine(int line, TLabelData row)
{
    // A line past the shown ones first gets empty entries up to it.
    if (line >= int(ShownRows.size())) {
        ShownRows.resize(std::size_t(line) + 1, NoRow);
        RowIds.resize(std::size_t(line) + 1, NoRow);
    }
    // The row goes where PlaceOfLine puts it, and every index at or after that place moves down by
    // one.
    const int place = PlaceOfLine(line);
    std::vector<TLabelData>& labels = Document->labels;
    labels.insert(labels.begin() + place, std::move(row));
    for (int& index : ShownRows)
        index += index >= place ? 1 : 0;
    ShownRows[std::size_t(line)] = place;
    RowIds[std::size_t(line)] = NextRowId++;
    DataSheet->AddCheckBox(PrintCol, DataSheet->FixedRows() + line, true);
    return place;
}

void TDataDialog::TakeRowOutOfLine(int line)
{
    const int place = ShownRows[std::size_t(line)];
    std::vector<TLabelData>& labels = Document->labels;
    // The row is kept under its id, so an Undo that brings the line's text back returns the same
    // row.
    TakenBack.insert_or_assign(RowIds[std::size_t(line)], std::move(labels[std::size_t(place)]));
    labels.erase(labels.begin() + place);
    // Indexes after the removed row move up by one; the line itself stays, now empty.
    for (int& index : ShownRows)
        index -= index > place ? 1 : 0;
    ShownRows[std::size_t(line)] = NoRow;
    RowIds[std::size_t(line)] = NoRow;
}

void TDataDialog::DataSheetAutoAddRow(int row)
{
    // row may lie past the last grid row, so it is clamped to the last row.
    const int appended = std::min(row, DataSheet->RowCount() - 1);
    if (!DataSheet->HasCheckBox(PrintCol, appended))
        DataSheet->AddCheckBox(PrintCol, appended, true);
}

void TDataDialog::UpdateSharedText(int col, int documentRow, const QString& newText)
{
    const QString oldText = SharedField(Document->labels[documentRow], col);
    // Counting stops at two, because only whether another shown row shares the old text matters.
    int holders = 0;
    for (int index : ShownRows)
        if (index != NoRow && SharedField(Document->labels[index], col) == oldText && ++holders == 2)
            break;
    // An empty old text, or one that no other row holds, changes only the edited row without
    // asking.
    if (oldText.isEmpty() || holders < 2) {
        SharedField(Document->labels[documentRow], col) = newText;
        return;
    }
    const QString question = col == SurveyCol ? QStringLiteral("他の同じ調査名も更新しますか?")
                             : col == SiteCol ? QStringLiteral("他の同じ地点名・孔番も更新しますか?")
                                              : QStringLiteral("他の同じ調査者も更新しますか?");
    // Answering No changes only the edited row.
    if (!AskYesNo(question)) {
        SharedField(Document->labels[documentRow], col) = newText;
        return;
    }
    const LineReader lines(*DataSheet);
    std::vector<int> emptied;
    for (int i = 0; i < int(ShownRows.size()); ++i) {
        if (ShownRows[i] == NoRow)
            continue;
        QString& field = SharedField(Document->labels[ShownRows[i]], col);
        if (field != oldText)
            continue;
        field = newText;
        DataSheet->SetCells(col, DataSheet->FixedRows() + i, newText);
        // Only an empty new text can leave a line without text.
        if (!lines.HasText(DataSheet->FixedRows() + i))
            emptied.push_back(i);
    }
    // A line left without text has no row, as after any other change.
    for (int line : emptied)
        TakeRowOutOfLine(line);
}

void TDataDialog::DataSheetCheckBoxClick(int col, int row, bool state)
{
    if (col != PrintCol)
        return;
    // k counts lines from the first line under the header.
    const int k = row - DataSheet->FixedRows();
    if (k < 0 || k >= int(ShownRows.size()) || ShownRows[k] == NoRow) {
        // A line without a row has nothing to print: its box stays as it was.
        DataSheet->SetCheckBoxState(col, row, !state);
        return;
    }
    // The click becomes its own undo step, and then the sheets follow the new flags.
    Document->labels[ShownRows[k]].print = state;
    RecordGridChange();
    FitSheetsToRows();
}

void TDataDialog::SetAllPrinted(bool print)
{
    for (int index : ShownRows)
        if (index != NoRow)
            Document->labels[index].print = print;
    // The grid's boxes are set to match in one call for the whole column.
    if (print)
        DataSheet->CheckAll(PrintCol);
    else
        DataSheet->UnCheckAll(PrintCol);
    RecordGridChange();
    FitSheetsToRows();
}

void TDataDialog::FitSheetsToRows()
{
    // Positions switched off stay off, as after an import.
    Document->UpdateSheets();
    MainFormRedraw(parentWidget());
}

void TDataDialog::msSetupClick()
{
    // The list is rebuilt from the document: a cell being typed goes into it first.
    EndCellEdit();
    // A cancelled setup dialog changes nothing.
    if (!ExecuteDataSetupDialog(this, *Document))
        return;
    Document->ApplyDataSetup();
    // The setup may change the layer treatment, and with it which rows IsListed admits; hence the
    // full rebuild, which also restarts the row ids.
    RebuildShownRows();
    // The layer treatment sets the print flags afresh.
    FitSheetsToRows();
}

void ShowDataDialog(QWidget* owner, TVeltropData& document)
{
    // An open window is only shown again and raised, and it keeps its document.
    ShowOneWindow(TheWindow(), owner, document);
}

void RefreshDataDialog()
{
    RefreshOneWindow(TheWindow());
}

void CloseDataDialog()
{
    CloseOneWindow(TheWindow());
}

void FollowDataDialog(TBasicVeltropData* document)
{
    // The window stays open only if the new document is a TVeltropData.
    FollowOneWindow<TDataDialog, TVeltropData>(TheWindow(), document);
}
