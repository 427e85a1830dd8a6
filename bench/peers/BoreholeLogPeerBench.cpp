// Borehole-log loading (bytes to tree) side by side with libxml2 reading the same bytes
// into its DOM, the file's encoding converted, and freeing it again.
#include <benchmark/benchmark.h>
#include <libxml/parser.h>

#include <QByteArray>
#include <QFile>

#include "AllocationMeter.h"
#include "PeerTiming.h"
#include "base/QdErrorList.h"
#include "import/BorXmlIo.h"

namespace {

QByteArray ReadTestFile(const char* relative)
{
    QFile file(QStringLiteral(PROJECT_SOURCE_DIR "/testdata/") + QLatin1String(relative));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The log with the content of its root element repeated: the same shape, times larger.
QByteArray Enlarged(const QByteArray& log, int times)
{
    const qsizetype docType = log.indexOf("<!DOCTYPE");
    const qsizetype rootStart = log.indexOf('<', log.indexOf('>', docType) + 1);
    const qsizetype bodyStart = log.indexOf('>', rootStart) + 1;
    const qsizetype bodyEnd = log.lastIndexOf("</");
    const QByteArray body = log.mid(bodyStart, bodyEnd - bodyStart);
    QByteArray out = log.left(bodyStart);
    for (int i = 0; i < times; ++i)
        out += body;
    return out + log.mid(bodyEnd);
}

struct LogSet {
    std::vector<QByteArray> Logs;
    qsizetype Bytes() const
    {
        qsizetype total = 0;
        for (const QByteArray& log : Logs)
            total += log.size();
        return total;
    }
};

bool LoadOurs(const QByteArray& bytes)
{
    TQdXmlDocument document;
    const bool loaded = LoadBoringXmlFromStream(bytes, document, QStringLiteral("BED0001.XML"));
    ClearErrorsAndWarnings();
    return loaded;
}

bool LoadLibxml2(const QByteArray& bytes)
{
    xmlDocPtr document = xmlReadMemory(bytes.constData(), static_cast<int>(bytes.size()), nullptr, nullptr,
                                       XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_HUGE);
    xmlFreeDoc(document);
    return document != nullptr;
}

void LoadSideBySide(benchmark::State& state, const LogSet& set)
{
    PeerTiming timing;
    bool loaded = true;
    for (auto _ : state) {
        for (const QByteArray& log : set.Logs) {
            timing.TimeOurs([&] { loaded = LoadOurs(log) && loaded; });
            timing.TimePeer([&] { loaded = LoadLibxml2(log) && loaded; });
        }
    }
    if (!loaded)
        state.SkipWithError("a log did not load");
    timing.Report(state, "libxml2");
    state.SetBytesProcessed(state.iterations() * set.Bytes());
}

// Peak memory growth while one log loads; the bytes themselves are held before.
void PeakMemorySideBySide(benchmark::State& state, const QByteArray& log)
{
    std::size_t ours = 0;
    std::size_t peer = 0;
    for (auto _ : state) {
        AllocationMeter::Start();
        LoadOurs(log);
        ours = AllocationMeter::PeakGrowth();
        AllocationMeter::Start();
        LoadLibxml2(log);
        peer = AllocationMeter::PeakGrowth();
        AllocationMeter::Stop();
    }
    state.counters["ours_MB"] = static_cast<double>(ours) / 1e6;
    state.counters["libxml2_MB"] = static_cast<double>(peer) / 1e6;
    state.counters["ratio"] = peer > 0 ? static_cast<double>(ours) / static_cast<double>(peer) : 0;
}

const bool registered = [] {
    xmlInitParser();
    const QByteArray sjisLog = ReadTestFile("realdata/survey-brg150-bed300-sjis/DATA/BED0001.XML");
    const QByteArray utf8Log = ReadTestFile("realdata/survey-brg200-bed400-utf8/DATA/BED0001.XML");
    const LogSet sets[] = {
        {{sjisLog, ReadTestFile("realdata/survey-brg150-bed300-sjis/BORING.XML"), utf8Log,
          ReadTestFile("realdata/survey-brg200-bed400-utf8/BORING.XML")}},
        {{sjisLog}},
        {{utf8Log}},
        {{Enlarged(sjisLog, 10)}},
        {{Enlarged(utf8Log, 10)}},
        {{Enlarged(sjisLog, 100)}},
        {{Enlarged(utf8Log, 100)}},
    };
    const char* names[] = {"all real logs", "Shift_JIS log", "UTF-8 log", "Shift_JIS log x10",
                           "UTF-8 log x10", "Shift_JIS log x100", "UTF-8 log x100"};
    for (std::size_t i = 0; i < std::size(sets); ++i) {
        benchmark::RegisterBenchmark((std::string("BoreholeLogLoad/") + names[i]).c_str(), LoadSideBySide, sets[i])
            ->Unit(benchmark::kMillisecond);
    }
    for (const auto& [name, log] : {std::pair{"Shift_JIS log x100", Enlarged(sjisLog, 100)},
                                    std::pair{"UTF-8 log x100", Enlarged(utf8Log, 100)}}) {
        benchmark::RegisterBenchmark((std::string("BoreholeLogPeakMemory/") + name).c_str(), PeakMemorySideBySide,
                                     log)
            ->Iterations(1);
    }
    return true;
}();

} // namespace
