#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCryptographicHash>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <memory>

#include "label/TVeltropData.h"
#include "label/TVeltropSetting.h"
#include "ui/Datadlg.h"
#include "ui/StringGrid.h"
#include "ui/Veltropmain.h"

namespace {

// A large real-sized bottle document: 84,000 rows write about 61 MB, under the file cap.
constexpr int LargeRows = 84000;

void FillLargeDocument(TVeltropData& document)
{
    for (int i = 0; i < LargeRows; ++i) {
        TLabelData& row = document.labels[document.AddNewLabel()];
        row.survey = QStringLiteral("一般国道改良工事に伴う地質調査業務委託 その%1").arg(i / 2000 + 1);
        row.site = QStringLiteral("No.%1").arg(i + 1);
        row.company = QStringLiteral("株式会社 地質調査事務所");
        row.test_st_depth = TDepth(100000 * (i % 40 + 1) + 15000);
        row.test_ed_depth = TDepth(100000 * (i % 40 + 1) + 45000);
        row.sampling_st_depth = row.test_st_depth;
        row.sampling_ed_depth = row.test_ed_depth;
        row.show_st_depth = row.test_st_depth;
        row.show_ed_depth = row.test_ed_depth;
        row.layer = QStringLiteral("礫混じり砂質シルト");
        row.count1 = 12;
        row.length1 = 300;
        row.total_count = 12;
        row.total_length = 300;
        row.show_n_text = QStringLiteral("12");
        row.date = 45000 + i % 30;
    }
    document.UpdateSheets();
}

// The program's main window with the large document opened from a file, in a home folder of its
// own, and optionally the sample data window on it.
class LargeDocumentWindow {
public:
    explicit LargeDocumentWindow(benchmark::State& state, bool withDataWindow)
        : previousHome(qgetenv("HOME"))
    {
        qputenv("HOME", QFile::encodeName(home.path()));
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, home.filePath(QStringLiteral("user-settings")));
        setting = std::make_unique<TVeltropSetting>();
        const QString file = home.filePath(QStringLiteral("large.slm"));
        {
            TVeltropData document;
            FillLargeDocument(document);
            document.SaveToFile(file);
        }
        state.counters["file_MB"] = static_cast<double>(QFileInfo(file).size()) / 1e6;
        form = std::make_unique<TVeltropMainForm>(QStringList{file});
        form->resize(601, 850);
        form->show();
        QCoreApplication::processEvents();
        if (withDataWindow) {
            form->mvDataList->trigger();
            window = form->findChild<TDataDialog*>();
        }
        QCoreApplication::processEvents();
    }
    ~LargeDocumentWindow()
    {
        form.reset();
        setting.reset();
        qputenv("HOME", previousHome);
    }

    QTemporaryDir home;
    QByteArray previousHome;
    std::unique_ptr<TVeltropSetting> setting;
    std::unique_ptr<TVeltropMainForm> form;
    TDataDialog* window = nullptr;
};

// What follows a command: the events it left, the title's refresh among them.
void Settle()
{
    QCoreApplication::processEvents();
}

// Forth and back between the first two pages.
void BM_LargeDocumentPageTurn(benchmark::State& state)
{
    LargeDocumentWindow large(state, false);
    bool forth = true;
    for (auto _ : state) {
        (forth ? large.form->NextButton : large.form->BeforeButton)->click();
        Settle();
        forth = !forth;
    }
}
BENCHMARK(BM_LargeDocumentPageTurn)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

// The print box of the first row in the sample data window, off and on again.
void BM_LargeDocumentTick(benchmark::State& state)
{
    LargeDocumentWindow large(state, true);
    StringGrid& grid = *large.window->DataSheet;
    bool ticked = true;
    for (auto _ : state) {
        ticked = !ticked;
        grid.SetCheckBoxState(0, 1, ticked);
        grid.OnCheckBoxClick(&grid, 0, 1, ticked);
        Settle();
    }
}
BENCHMARK(BM_LargeDocumentTick)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

// A site typed into the first row of the sample data window, as a person does.
void BM_LargeDocumentTypedCell(benchmark::State& state)
{
    LargeDocumentWindow large(state, true);
    StringGrid& grid = *large.window->DataSheet;
    constexpr int siteColumn = 2;
    int typed = 0;
    for (auto _ : state) {
        grid.setFocus();
        grid.SetRow(1);
        grid.SetCol(siteColumn);
        grid.ShowInplaceEdit();
        if (auto* editor = qobject_cast<QLineEdit*>(grid.InplaceEditor()))
            editor->setText(QStringLiteral("B-%1").arg(++typed));
        grid.HideInplaceEdit();
        Settle();
    }
}
BENCHMARK(BM_LargeDocumentTypedCell)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

// What the title's mark costs after a change now, at most: the document against the copy kept at
// the last save, unchanged, so that every row is compared. The copy shares the document's texts
// until they change; the worst case, two documents built apart, shares none.
void BM_LargeDocumentTextComparison(benchmark::State& state)
{
    TVeltropData document;
    FillLargeDocument(document);
    const std::unique_ptr<TBasicVeltropData> copy = document.CopyDocument();
    TVeltropData builtApart;
    FillLargeDocument(builtApart);
    const TBasicVeltropData& saved = state.range(0) ? builtApart : *copy;
    for (auto _ : state)
        benchmark::DoNotOptimize(document.WritesSameTextAs(saved));
}
BENCHMARK(BM_LargeDocumentTextComparison)->ArgName("built_apart")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// What it cost before, after every redraw: the whole text written and hashed.
void BM_LargeDocumentTextWrittenAndHashed(benchmark::State& state)
{
    TVeltropData document;
    FillLargeDocument(document);
    for (auto _ : state) {
        QByteArray text;
        document.SaveToStream(text);
        benchmark::DoNotOptimize(QCryptographicHash::hash(text, QCryptographicHash::Sha256));
    }
}
BENCHMARK(BM_LargeDocumentTextWrittenAndHashed)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
