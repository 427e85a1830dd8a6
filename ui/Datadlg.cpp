#include "ui/Datadlg.h"

#include <algorithm>
#include <optional>
#include <type_traits>
#include <utility>

#include <QAction>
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
    static const std::vector<TDataListWindow::Column> columns = {
        {u"☑", 27, false},      {u"調査名", 308, false}, {u"孔番", 77, false},
        {u"開始深度", 64, true}, {u"終了深度", 61, true}, {u"土質", 132, false},
        {u"N値", 71, false},     {u"採取日", 100, false}, {u"業者名", 158, false},
    };
    return columns;
}

QPointer<TDataDialog>& TheWindow()
{
    static QPointer<TDataDialog> window;
    return window;
}

QString& SharedField(TLabelData& row, int col)
{
    return col == SurveyCol ? row.survey : col == SiteCol ? row.site : row.company;
}

// A conversion that remembers its last value: the rows of one test or borehole mostly share
// their date, which is then written or read once.
template <typename From, typename To>
class LastConversion {
public:
    explicit LastConversion(To (*convert)(From)) : convert(convert) {}
    const To& operator()(const std::remove_cvref_t<From>& value)
    {
        if (!last || last->first != value)
            last.emplace(value, convert(value));
        return last->second;
    }

private:
    To (*convert)(From);
    std::optional<std::pair<std::remove_cvref_t<From>, To>> last;
};

bool IsListed(const TLabelData& row, TProcMultiLayer treatment)
{
    if (row.sub_num == 0)
        return true;
    return treatment == TProcMultiLayer::Single ? row.sub_num == -1 : row.sub_num != -1;
}

}  // namespace

TDataDialog::TDataDialog(QWidget* owner, TVeltropData& document)
    : TDataListWindow(owner, QStringLiteral("試験データ一覧"), SampleColumns(),
                      QStringLiteral("名前をつけて保存(&A)...")),
      Document(&document)
{
    resize(1027, 612 + menuBar()->sizeHint().height());
    DataSheet->OnCheckBoxClick = [this](QObject*, int col, int row, bool state) {
        Handle([&] { DataSheetCheckBoxClick(col, row, state); });
    };
    DataSheet->OnAutoAddRow = [this](QObject*, int row) { Handle([&] { DataSheetAutoAddRow(row); }); };

    amCheckAll = new QAction(QStringLiteral("全てをチェックする(&H)"), this);
    amUncheckAll = new QAction(QStringLiteral("全てのチェックを取り消す(&N)"), this);
    connect(amCheckAll, &QAction::triggered, this, [this] { Handle([this] { SetAllPrinted(true); }); });
    connect(amUncheckAll, &QAction::triggered, this, [this] { Handle([this] { SetAllPrinted(false); }); });
    for (QMenu* menu : {mView, DialogPopupMenu}) {
        menu->addSeparator();
        menu->addActions({amCheckAll, amUncheckAll});
    }
    mSetup = new QMenu(QStringLiteral("設定(&S)"), this);
    msSetup = mSetup->addAction(QStringLiteral("データ設定(&S)"));
    connect(msSetup, &QAction::triggered, this, [this] { Handle([this] { msSetupClick(); }); });
    menuBar()->insertMenu(H1->menuAction(), mSetup);

    UndoSet.AddGrid(DataSheet);
}

void TDataDialog::RebuildShownRows()
{
    ShownRows.clear();
    for (int i = 0; i < int(Document->labels.size()); ++i)
        if (IsListed(Document->labels[i], Document->proc_m_layer))
            ShownRows.push_back(i);
    FillGrid();
    UndoSet.AddGrid(DataSheet);
}

void TDataDialog::FillGrid()
{
    const int fixed = DataSheet->FixedRows();
    DataSheet->SetRowCount(fixed + std::max<int>(1, int(ShownRows.size())));
    if (ShownRows.empty()) {
        DataSheet->ClearNormalCells();
        DataSheet->AddCheckBox(PrintCol, fixed, true);
        return;
    }
    // Every cell of a listed row is set below, so none is cleared first: a cell whose text
    // stays the same then does not change at all.
    LastConversion dateText(&TDataListWindow::DateCellText);
    for (int i = 0; i < int(ShownRows.size()); ++i) {
        const TLabelData& row = Document->labels[ShownRows[i]];
        const int r = fixed + i;
        DataSheet->AddCheckBox(PrintCol, r, row.print);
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

void TDataDialog::ReadGrid()
{
    // Every row is converted before the first one changes.
    std::vector<std::pair<int, TLabelData>> changed;
    const FixedToday today;
    LastConversion date(&TextToDate);
    const int fixed = DataSheet->FixedRows();
    for (int i = 0; i < int(ShownRows.size()) && fixed + i < DataSheet->RowCount(); ++i) {
        const int r = fixed + i;
        bool empty = true;
        for (int col = SurveyCol; col < SampleColumnCount && empty; ++col)
            empty = DataSheet->Cells(col, r).isEmpty();
        if (empty)
            continue;
        TLabelData row = Document->labels[ShownRows[i]];
        row.print = DataSheet->HasCheckBox(PrintCol, r) && DataSheet->GetCheckBoxState(PrintCol, r);
        row.survey = DataSheet->Cells(SurveyCol, r);
        row.site = DataSheet->Cells(SiteCol, r);
        row.show_st_depth = DataSheet->Cells(StDepthCol, r);
        row.show_ed_depth = DataSheet->Cells(EdDepthCol, r);
        row.layer = DataSheet->Cells(LayerCol, r);
        row.show_n_text = DataSheet->Cells(NValueCol, r);
        row.date = date(DataSheet->Cells(DateCol, r));
        row.company = DataSheet->Cells(CompanyCol, r);
        changed.emplace_back(ShownRows[i], std::move(row));
    }
    for (auto& [index, row] : changed)
        Document->labels[index] = std::move(row);
    Document->ResetSheets();
}

void TDataDialog::DataSheetCellValidate(int col, int row, QString& value, bool& valid)
{
    if (col >= SampleColumnCount)
        return;
    if (col == PrintCol && value.compare(QStringLiteral("false"), Qt::CaseInsensitive) != 0)
        value = QStringLiteral("true");
    else if (col == StDepthCol || col == EdDepthCol)
        valid = CheckDepthText(value);
    else if (col == DateCol)
        valid = CheckDateText(value);
    if (!valid)
        return;
    Handle([&] {
        const int k = row - DataSheet->FixedRows();
        ListRowsUpTo(k + 1);
        if (col == PrintCol)
            return;
        TLabelData& edited = Document->labels[ShownRows[k]];
        switch (col) {
        case SurveyCol:
        case SiteCol:
        case CompanyCol:
            UpdateSharedText(col, ShownRows[k], value);
            break;
        case StDepthCol:
            edited.show_st_depth = value;
            break;
        case EdDepthCol:
            edited.show_ed_depth = value;
            break;
        case LayerCol:
            edited.layer = value;
            break;
        case NValueCol:
            edited.show_n_text = value;
            break;
        case DateCol:
            edited.date = TextToDate(value);
            break;
        }
        Document->ResetSheets();
        MainFormRedraw(parentWidget());
    });
}

void TDataDialog::ListRowsUpTo(int count)
{
    while (int(ShownRows.size()) < count) {
        ShownRows.push_back(Document->AddNewLabel());
        // A row typed below the list is printed, and its box shows it.
        DataSheet->AddCheckBox(PrintCol, DataSheet->FixedRows() + int(ShownRows.size()) - 1, true);
    }
}

void TDataDialog::DataSheetAutoAddRow(int row)
{
    const int appended = std::min(row, DataSheet->RowCount() - 1);
    ListRowsUpTo(appended - DataSheet->FixedRows());
    // The new line shows the print box its row will get once something is typed into it.
    if (!DataSheet->HasCheckBox(PrintCol, appended))
        DataSheet->AddCheckBox(PrintCol, appended, true);
}

void TDataDialog::UpdateSharedText(int col, int documentRow, const QString& newText)
{
    const QString oldText = SharedField(Document->labels[documentRow], col);
    int holders = 0;
    for (int index : ShownRows)
        if (SharedField(Document->labels[index], col) == oldText && ++holders == 2)
            break;
    if (oldText.isEmpty() || holders < 2) {
        SharedField(Document->labels[documentRow], col) = newText;
        return;
    }
    const QString question = col == SurveyCol ? QStringLiteral("他の同じ調査名も更新しますか?")
                             : col == SiteCol ? QStringLiteral("他の同じ地点名・孔番も更新しますか?")
                                              : QStringLiteral("他の同じ調査者も更新しますか?");
    if (!AskYesNo(question)) {
        SharedField(Document->labels[documentRow], col) = newText;
        return;
    }
    for (int i = 0; i < int(ShownRows.size()); ++i) {
        QString& field = SharedField(Document->labels[ShownRows[i]], col);
        if (field != oldText)
            continue;
        field = newText;
        DataSheet->SetCells(col, DataSheet->FixedRows() + i, newText);
    }
}

void TDataDialog::DataSheetCheckBoxClick(int col, int row, bool state)
{
    if (col != PrintCol)
        return;
    const int k = row - DataSheet->FixedRows();
    if (k < 0 || k >= int(ShownRows.size())) {
        ShowMessageBox(QStringLiteral("リストのインデックス範囲外です :%1:%2").arg(k).arg(ShownRows.size()));
        return;
    }
    Document->labels[ShownRows[k]].print = state;
    RecordGridChange();
    FitSheetsToPrintFlags();
}

void TDataDialog::SetAllPrinted(bool print)
{
    for (int index : ShownRows)
        Document->labels[index].print = print;
    if (print)
        DataSheet->CheckAll(PrintCol);
    else
        DataSheet->UnCheckAll(PrintCol);
    RecordGridChange();
    FitSheetsToPrintFlags();
}

void TDataDialog::FitSheetsToPrintFlags()
{
    // Positions switched off stay off, as after an import.
    Document->UpdateSheets();
    MainFormRedraw(parentWidget());
}

void TDataDialog::msSetupClick()
{
    if (!ExecuteDataSetupDialog(this, *Document))
        return;
    Document->ApplyDataSetup();
    RebuildShownRows();
    // The layer treatment sets the print flags afresh.
    FitSheetsToPrintFlags();
}

void ShowDataDialog(QWidget* owner, TVeltropData& document)
{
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
    FollowOneWindow<TDataDialog, TVeltropData>(TheWindow(), document);
}
