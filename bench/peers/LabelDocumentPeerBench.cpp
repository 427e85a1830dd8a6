// A bottle-label document of 10,000 rows saved and loaded side by side with
// nlohmann::json dumping and parsing the same document's text, each from and to a file,
// and loaded beside QJsonDocument parsing it.
#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>

#include "PeerTiming.h"
#include "base/Zelvosaveutil.h"
#include "label/TVeltropData.h"

namespace {

// Rows as an import makes them: whole tests and their parts in layers.
void FillBottleRows(TVeltropData& document, int count)
{
    for (int i = 0; i < count; ++i) {
        TLabelData row;
        row.survey = QStringLiteral("県道改良工事に伴う地質調査");
        row.site = QStringLiteral("B-%1").arg(i / 20 + 1);
        row.company = QStringLiteral("地質調査株式会社");
        row.test_st_depth = TDepth(115000 + 100000 * (i % 20));
        row.test_ed_depth = TDepth(145000 + 100000 * (i % 20));
        row.st_depth = row.test_st_depth;
        row.ed_depth = row.test_ed_depth;
        row.layer = QStringLiteral("シルト混じり砂礫");
        row.count1 = 12.5;
        row.length1 = 300;
        row.total_count = i % 60;
        row.total_length = 300;
        row.sub_num = i % 3 == 0 ? -1 : 0;
        row.date = 46000 + i % 30;
        document.AddLabel(row);
    }
    document.UpdateSheets();
}

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The peer's text saved as our documents are: through a temporary file flushed to
// disk, the previous file kept as ".bak", so that both sides pay the same writing.
bool SaveSafely(const QString& path, const std::string& text)
{
    TSaveByTempFile save;
    if (!save.Begin(path, false))
        return false;
    QFile file(save.TempFileName);
    const bool written = file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        && file.write(text.data(), static_cast<qint64>(text.size())) == static_cast<qint64>(text.size()) && file.flush();
    file.close();
    if (!written) {
        save.Discard();
        return false;
    }
    return save.Commit(true);
}

struct BottleDocumentOnDisk {
    BottleDocumentOnDisk() { FillBottleRows(document, 10000); }

    QTemporaryDir dir;
    TVeltropData document;
    QString ours = dir.filePath(QStringLiteral("ours.slm"));
    QString peer = dir.filePath(QStringLiteral("peer.slm"));
};

void BottleDocumentSave(benchmark::State& state)
{
    BottleDocumentOnDisk disk;
    bool saved = disk.document.SaveToFile(disk.ours);
    const nlohmann::json tree = nlohmann::json::parse(ReadAll(disk.ours).toStdString());
    // One round untimed, so that neither side pays for the first touch of its memory.
    saved = SaveSafely(disk.peer, tree.dump(2)) && saved;
    PeerTiming timing;
    for (auto _ : state) {
        timing.TimeOurs([&] { saved = disk.document.SaveToFile(disk.ours) && saved; });
        timing.TimePeer([&] { saved = SaveSafely(disk.peer, tree.dump(2)) && saved; });
    }
    if (!saved)
        state.SkipWithError("save failed");
    timing.Report(state, "nlohmann");
}
BENCHMARK(BottleDocumentSave)->Unit(benchmark::kMillisecond)->MinTime(2);

// Our load of the saved document into rows beside a peer that parses the file's text;
// peerCount gives the number of rows the peer's tree holds.
template <typename PeerCount>
void CompareBottleDocumentLoad(benchmark::State& state, const char* peerName, PeerCount peerCount)
{
    BottleDocumentOnDisk disk;
    bool loaded = disk.document.SaveToFile(disk.ours);
    const auto loadOurs = [&] {
        TVeltropData read;
        loaded = read.LoadFromFile(disk.ours) && read.labels.size() == 10000 && loaded;
    };
    const auto loadPeer = [&] { loaded = peerCount(ReadAll(disk.ours)) == 10000 && loaded; };
    loadOurs();
    loadPeer();
    PeerTiming timing;
    for (auto _ : state) {
        timing.TimeOurs(loadOurs);
        timing.TimePeer(loadPeer);
    }
    if (!loaded)
        state.SkipWithError("load failed");
    timing.Report(state, peerName);
}

void BottleDocumentLoad(benchmark::State& state)
{
    CompareBottleDocumentLoad(state, "nlohmann", [](const QByteArray& text) {
        const nlohmann::json tree = nlohmann::json::parse(text.toStdString());
        return tree["labels"].size();
    });
}
BENCHMARK(BottleDocumentLoad)->Unit(benchmark::kMillisecond)->MinTime(2);

// The same load beside Qt's own JSON reader making its document of the file.
void BottleDocumentLoadAgainstQt(benchmark::State& state)
{
    CompareBottleDocumentLoad(state, "QJsonDocument", [](const QByteArray& text) {
        const QJsonDocument tree = QJsonDocument::fromJson(text);
        return static_cast<std::size_t>(tree[QStringLiteral("labels")].toArray().size());
    });
}
BENCHMARK(BottleDocumentLoadAgainstQt)->Unit(benchmark::kMillisecond)->MinTime(2);

} // namespace
