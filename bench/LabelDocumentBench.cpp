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

// A paginated document of 10,000 rows and a file name for it in a folder of its own.
struct DocumentOnDisk {
    DocumentOnDisk()
    {
        FillRows(document, 10000);
        document.UpdateSheets();
    }

    QTemporaryDir dir;
    TestLabelDocument document;
    QString path = dir.filePath(QStringLiteral("labels.slm"));
};

void SaveDocument(benchmark::State& state)
{
    DocumentOnDisk saved;
    for (auto _ : state) {
        if (!saved.document.SaveToFile(saved.path))
            state.SkipWithError("save failed");
    }
}
BENCHMARK(SaveDocument)->Unit(benchmark::kMillisecond);

void LoadDocument(benchmark::State& state)
{
    DocumentOnDisk saved;
    if (!saved.document.SaveToFile(saved.path))
        state.SkipWithError("save failed");
    for (auto _ : state) {
        TestLabelDocument read;
        if (!read.LoadFromFile(saved.path))
            state.SkipWithError("load failed");
        benchmark::DoNotOptimize(read.Rows.size());
    }
}
BENCHMARK(LoadDocument)->Unit(benchmark::kMillisecond);

} // namespace
