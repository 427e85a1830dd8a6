#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "tests/label/TestLabelDocument.h"

namespace {

// Rows as an import makes them: every row filled, one in three not printed.
void FillRows(TestLabelDocument& document, int count)
{
    document.AddRows(count, {true, true, false});
    for (TestLabelRow& row : document.Rows) {
        row.survey = QStringLiteral("県道改良工事に伴う地質調査");
        row.st_depth = TDepth(115000);
        row.ed_depth = TDepth(145000);
        row.company = QStringLiteral("地質調査株式会社");
    }
}

void PaginateRows(benchmark::State& state)
{
    TestLabelDocument document;
    FillRows(document, 100000);
    for (auto _ : state) {
        document.ResetSheets();
        // One position off on the first sheet shifts every later row.
        document.Sheets.front().SetPrintable(0, 0, false);
        document.UpdateSheets();
        benchmark::DoNotOptimize(document.Sheets.size());
    }
}
BENCHMARK(PaginateRows)->Unit(benchmark::kMillisecond);

void SaveDocument(benchmark::State& state)
{
    QTemporaryDir dir;
    TestLabelDocument document;
    FillRows(document, 10000);
    document.UpdateSheets();
    const QString path = dir.filePath(QStringLiteral("labels.slm"));
    for (auto _ : state) {
        if (!document.SaveToFile(path))
            state.SkipWithError("save failed");
    }
}
BENCHMARK(SaveDocument)->Unit(benchmark::kMillisecond);

void LoadDocument(benchmark::State& state)
{
    QTemporaryDir dir;
    TestLabelDocument document;
    FillRows(document, 10000);
    document.UpdateSheets();
    const QString path = dir.filePath(QStringLiteral("labels.slm"));
    if (!document.SaveToFile(path))
        state.SkipWithError("save failed");
    for (auto _ : state) {
        TestLabelDocument read;
        if (!read.LoadFromFile(path))
            state.SkipWithError("load failed");
        benchmark::DoNotOptimize(read.Rows.size());
    }
}
BENCHMARK(LoadDocument)->Unit(benchmark::kMillisecond);

} // namespace
