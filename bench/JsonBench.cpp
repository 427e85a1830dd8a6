// Saving and loading a JSON document of 10,000 label rows.

#include <benchmark/benchmark.h>

#include "base/QdJson.h"
#include "base/Zelvosaveutil.h"

#include <QTemporaryDir>

namespace {

// Both benchmarks build the same document, so the load reads exactly what the save writes.
constexpr int RowCount = 10000;

void BuildDocument(TQdJsonObject& root)
{
    auto setup = std::make_shared<TQdJsonObject>("paper_setup");
    root.Add(setup);
    setup->Add(NewJsonInteger("margin_top", 875));
    setup->Add(NewJsonBoolean("portrait", true));
    auto labels = std::make_shared<TQdJsonArray>("labels");
    root.Add(labels);
    for (int i = 0; i < RowCount; ++i) {
        auto row = std::make_shared<TQdJsonObject>();
        labels->Add(row);
        // One row in seven is not printed: rows 0, 7, 14 and so on get false.
        row->Add(NewJsonBoolean("print", i % 7 != 0));
        row->Add(NewJsonString("survey", QStringLiteral("県道改良工事に伴う地質調査")));
        row->Add(NewJsonString("site", QStringLiteral("No.%1").arg(i)));
        // Depths are written as text with five decimals: row 3 gives "1.50000" and "1.80000".
        row->Add(NewJsonString("st_depth", QString::number(i * 0.5, 'f', 5)));
        row->Add(NewJsonString("ed_depth", QString::number(i * 0.5 + 0.3, 'f', 5)));
        // The quotes in this text have to be escaped when the document is saved.
        row->Add(NewJsonString("layer", QStringLiteral("砂質シルト \"細砂混じり\"")));
        row->Add(NewJsonInteger("total_count", i % 60));
    }
}

// The text built whole, then written through a temporary file, as the label documents save.
bool SaveDocument(const TQdJsonObject& root, const QString& path)
{
    QByteArray text;
    root.SaveToStream(text);
    return SaveBytesByTempFile(path, text);
}

void BM_JsonSaveToFile(benchmark::State& state)
{
    QTemporaryDir dir;
    TQdJsonObject root;
    BuildDocument(root);
    const QString path = dir.filePath("bench.slm");
    // The document is built once, outside the loop, so only building the text and writing it are
    // timed. Each pass overwrites the same file.
    for (auto _ : state)
        benchmark::DoNotOptimize(SaveDocument(root, path));
}
BENCHMARK(BM_JsonSaveToFile)->Unit(benchmark::kMillisecond);

void BM_JsonLoadFromFile(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("bench.slm");
    {
        TQdJsonObject root;
        BuildDocument(root);
        if (!SaveDocument(root, path)) {
            state.SkipWithError("could not write the document");
            return;
        }
    }
    for (auto _ : state) {
        // Each load starts from a new, empty object.
        TQdJsonObject loaded;
        benchmark::DoNotOptimize(loaded.LoadFromFile(path));
    }
}
BENCHMARK(BM_JsonLoadFromFile)->Unit(benchmark::kMillisecond);

} // namespace
