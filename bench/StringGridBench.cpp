#include <benchmark/benchmark.h>

#include <QAction>

#include "peers/PeerTiming.h"
#include "ui/Datadlg.h"
#include "ui/GridClipboardText.h"
#include "ui/StringGrid.h"

namespace {

constexpr int dataRows = 10000;
constexpr int columns = 9;

void FillGrid(StringGrid& grid)
{
    grid.SetColCount(columns);
    grid.SetRowCount(dataRows + 1);
    for (int r = 1; r <= dataRows; ++r) {
        for (int c = 0; c < columns; ++c)
            grid.SetCells(c, r, QStringLiteral("cell %1-%2").arg(r).arg(c));
    }
}

void BM_FillStringGrid(benchmark::State& state)
{
    for (auto _ : state) {
        StringGrid grid;
        FillGrid(grid);
        benchmark::DoNotOptimize(grid.Cells(columns - 1, dataRows));
    }
}
BENCHMARK(BM_FillStringGrid)->Unit(benchmark::kMillisecond);

// Every data cell to clipboard text and pasted back over itself.
void BM_StringGridClipboardRoundTrip(benchmark::State& state)
{
    StringGrid grid;
    FillGrid(grid);
    for (auto _ : state) {
        grid.SelectRows(1, dataRows);
        grid.CopySelectionToClipboard();
        grid.PasteSelectionFromClipboard();
    }
}
BENCHMARK(BM_StringGridClipboardRoundTrip)->Unit(benchmark::kMillisecond);

void BM_ClipboardTextJoinAndSplit(benchmark::State& state)
{
    QList<QStringList> rows;
    for (int r = 0; r < dataRows; ++r) {
        QStringList cells;
        for (int c = 0; c < columns; ++c)
            cells.append(QStringLiteral("cell %1-%2").arg(r).arg(c));
        rows.append(cells);
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(SplitClipboardText(JoinClipboardText(rows)));
}
BENCHMARK(BM_ClipboardTextJoinAndSplit)->Unit(benchmark::kMillisecond);

void FillSampleRows(TVeltropData& document, int rows)
{
    for (int i = 0; i < rows; ++i) {
        TLabelData& row = document.labels[document.AddNewLabel()];
        row.survey = QStringLiteral("調査 %1").arg(i / 100);
        row.site = QStringLiteral("No.%1").arg(i / 20);
        row.show_st_depth = QString::number(i % 20 + 1) + QStringLiteral(".15");
        row.show_ed_depth = QString::number(i % 20 + 1) + QStringLiteral(".45");
        row.layer = QStringLiteral("砂質シルト");
        row.show_n_text = QStringLiteral("12");
        row.date = 45000 + i % 30;
    }
}

// The sample data window listing 10,000 rows, and its read-back of the whole grid (run by an Undo
// with nothing to undo), which converts every row before it changes the document; beside it the
// floor, a new grid filled with the same texts.
void BM_SampleDataWindowFillAndReadBack(benchmark::State& state)
{
    TVeltropData document;
    FillSampleRows(document, dataRows);
    TDataDialog window(nullptr, document);
    window.RebuildShownRows();
    std::vector<QString> texts;
    for (int r = 1; r <= dataRows; ++r) {
        for (int c = 0; c < columns; ++c)
            texts.push_back(window.DataSheet->Cells(c, r));
    }
    PeerTiming timing;
    for (auto _ : state) {
        timing.TimeOurs([&] {
            window.RebuildShownRows();
            window.amUndo->trigger();
        });
        timing.TimePeer([&] {
            StringGrid grid;
            grid.SetColCount(columns);
            grid.SetRowCount(dataRows + 1);
            auto text = texts.begin();
            for (int r = 1; r <= dataRows; ++r) {
                for (int c = 0; c < columns; ++c)
                    grid.SetCells(c, r, *text++);
            }
            benchmark::DoNotOptimize(grid.Cells(columns - 1, dataRows));
        });
    }
    timing.Report(state, "grid_fill");
    benchmark::DoNotOptimize(document.labels.back().survey);
}
BENCHMARK(BM_SampleDataWindowFillAndReadBack)->Unit(benchmark::kMillisecond);

// The sample data window listing 40,000 rows, shown, its grid with the focus, every line's texts
// copied to the clipboard.
struct ListOf40000Lines {
    static constexpr int lines = 40000;
    static constexpr int lastCol = columns - 1;

    ListOf40000Lines()
    {
        FillSampleRows(document, lines);
        window.show();
        grid.setFocus();
        window.RebuildShownRows();
        grid.SetSelection({1, 1, lastCol, lines});
        grid.CopySelectionToClipboard();
    }

    TVeltropData document;
    TDataDialog window{nullptr, document};
    StringGrid& grid = *window.DataSheet;
};

// 40,000 lines pasted over a list of as many lines, all but the last of which a Delete, a typed
// cell and its Undo left empty: every line gets a row again, made in one pass over the rows.
void BM_SampleDataWindowPasteIntoEmptiedList(benchmark::State& state)
{
    ListOf40000Lines list;
    constexpr int lines = ListOf40000Lines::lines;
    constexpr int lastCol = ListOf40000Lines::lastCol;
    TDataDialog& window = list.window;
    StringGrid& grid = list.grid;
    for (auto _ : state) {
        state.PauseTiming();
        window.RebuildShownRows();
        grid.SetSelection({1, 1, lastCol, lines - 1});
        window.amDelete->trigger();
        QString typed = QStringLiteral("砂");
        bool valid = true;
        grid.OnCellValidate(&grid, 5, 1, typed, valid);
        window.amUndo->trigger();
        grid.SetSelection({1, 1, 1, 1});
        state.ResumeTiming();
        window.amPaste->trigger();
    }
    if (list.document.labels.size() != std::size_t(lines))
        state.SkipWithError("the pasted lines did not all become rows");
}
BENCHMARK(BM_SampleDataWindowPasteIntoEmptiedList)->Unit(benchmark::kMillisecond)->Iterations(5);

// Undo of a change to every line of a 40,000-line list: a Delete of all but the last line, or a
// paste of the lines one line lower, each made afresh on the list as filled.
void BM_SampleDataWindowUndo(benchmark::State& state)
{
    const bool paste = state.range(0) == 1;
    ListOf40000Lines list;
    TDataDialog& window = list.window;
    StringGrid& grid = list.grid;
    const QString firstSurvey = grid.Cells(1, 1);
    for (auto _ : state) {
        state.PauseTiming();
        window.RebuildShownRows();
        if (paste) {
            grid.SetSelection({1, 2, 1, 2});
            window.amPaste->trigger();
        } else {
            grid.SetSelection({1, 1, ListOf40000Lines::lastCol, ListOf40000Lines::lines - 1});
            window.amDelete->trigger();
        }
        state.ResumeTiming();
        window.amUndo->trigger();
    }
    if (list.document.labels.size() != std::size_t(ListOf40000Lines::lines) || grid.Cells(1, 1) != firstSurvey)
        state.SkipWithError("the Undo did not bring the list back");
}
BENCHMARK(BM_SampleDataWindowUndo)->ArgName("paste")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
