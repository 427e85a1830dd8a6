// Borehole-log loading (bytes to tree) side by side with libxml2 reading the same bytes
// into its DOM, the file's encoding converted, and freeing it again.
#include <benchmark/benchmark.h>
#include <libxml/parser.h>
#include <malloc.h>
#include <unistd.h>

#include <QByteArray>
#include <QFile>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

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

QByteArray ReadLog(const char* encoding)
{
    return ReadTestFile(std::strcmp(encoding, "utf8") == 0 ? "realdata/survey-brg200-bed400-utf8/DATA/BED0001.XML"
                                                           : "realdata/survey-brg150-bed300-sjis/DATA/BED0001.XML");
}

// The log enlarged to about the given size: the large logs users meet, 13 MB of UTF-8 and
// 8 MB of Shift_JIS.
QByteArray EnlargedTo(const char* encoding, qsizetype bytes)
{
    const QByteArray log = ReadLog(encoding);
    return Enlarged(log, static_cast<int>(bytes / log.size()));
}

qsizetype LargeLogBytes(const char* encoding)
{
    return std::strcmp(encoding, "utf8") == 0 ? 13'000'000 : 8'000'000;
}

struct LogSet {
    std::vector<QByteArray> Logs;
    // For an enlarged log, the log it was made from: our cost per KB of each is compared.
    QByteArray Original;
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
    PeerTiming original;
    const qsizetype originalLoads = set.Original.isEmpty() ? 0 : set.Bytes() / set.Original.size();
    bool loaded = true;
    for (auto _ : state) {
        for (const QByteArray& log : set.Logs) {
            timing.TimeOurs([&] { loaded = LoadOurs(log) && loaded; });
            timing.TimePeer([&] { loaded = LoadLibxml2(log) && loaded; });
        }
        // The log it was made from, loaded as many times as it was repeated, one load
        // after another as the log's own row loads it.
        original.TimeOurs([&] {
            for (qsizetype i = 0; i < originalLoads; ++i)
                loaded = LoadOurs(set.Original) && loaded;
        });
    }
    if (!loaded)
        state.SkipWithError("a log did not load");
    timing.Report(state, "libxml2");
    state.SetBytesProcessed(state.iterations() * set.Bytes());
    if (originalLoads > 0) {
        // Our cost per KB here over that of the log it was made from.
        state.counters["per_KB_vs_1x"] = timing.Ours() / static_cast<double>(set.Bytes())
                                         / (original.Ours() / static_cast<double>(originalLoads * set.Original.size()));
    }
}

// Peak memory is measured in a fresh process per side, started from this program with the
// job in this variable, so that neither side reuses memory that the other, or anything
// run before, gave back to the heap.
constexpr char PeakJobVariable[] = "BOREHOLE_LOG_PEAK_JOB";

long StatusKilobytes(const char* field)
{
    FILE* status = std::fopen("/proc/self/status", "r");
    if (!status)
        return -1;
    char line[256];
    long value = -1;
    while (std::fgets(line, sizeof line, status)) {
        if (std::strncmp(line, field, std::strlen(field)) == 0)
            value = std::atol(line + std::strlen(field));
    }
    std::fclose(status);
    return value;
}

// The child's part, "utf8 ours" or "sjis libxml2": builds the large log, then prints the
// growth of the resident set's peak while one side loads it, and ends the process.
[[noreturn]] void RunPeakJob(const char* job)
{
    char encoding[8] = {};
    char side[16] = {};
    long growth = -1;
    if (std::sscanf(job, "%7s %15s", encoding, side) == 2) {
        const QByteArray log = EnlargedTo(encoding, LargeLogBytes(encoding));
        xmlInitParser();
        malloc_trim(0);
        // Resets the peak to the present resident set.
        if (FILE* clear = std::fopen("/proc/self/clear_refs", "w")) {
            std::fputs("5", clear);
            std::fclose(clear);
        }
        const long before = StatusKilobytes("VmRSS:");
        const bool loaded = std::strcmp(side, "ours") == 0 ? LoadOurs(log) : LoadLibxml2(log);
        if (loaded)
            growth = StatusKilobytes("VmHWM:") - before;
    }
    std::printf("%ld\n", growth);
    std::fflush(stdout);
    _exit(0);
}

// Peak growth in kilobytes of a child loading the large log on one side; -1 on failure.
double ChildPeakGrowth(const char* encoding, const char* side)
{
    char program[PATH_MAX] = {};
    if (readlink("/proc/self/exe", program, sizeof program - 1) <= 0)
        return -1;
    const std::string command = std::string(PeakJobVariable) + "='" + encoding + ' ' + side + "' '" + program + '\'';
    FILE* child = popen(command.c_str(), "r");
    if (!child)
        return -1;
    long kilobytes = -1;
    if (std::fscanf(child, "%ld", &kilobytes) != 1)
        kilobytes = -1;
    return pclose(child) == 0 ? static_cast<double>(kilobytes) : -1;
}

void PeakMemorySideBySide(benchmark::State& state, const char* encoding)
{
    double ours = 0;
    double peer = 0;
    for (auto _ : state) {
        ours = ChildPeakGrowth(encoding, "ours");
        peer = ChildPeakGrowth(encoding, "libxml2");
    }
    if (ours <= 0 || peer <= 0)
        state.SkipWithError("a child process did not measure");
    state.counters["ours_MB"] = ours * 1024 / 1e6;
    state.counters["libxml2_MB"] = peer * 1024 / 1e6;
    state.counters["ratio"] = peer > 0 ? ours / peer : 0;
}

const bool registered = [] {
    if (const char* job = std::getenv(PeakJobVariable))
        RunPeakJob(job);
    xmlInitParser();
    const QByteArray sjisLog = ReadLog("sjis");
    const QByteArray utf8Log = ReadLog("utf8");
    const std::pair<const char*, LogSet> sets[] = {
        {"all real logs",
         {{sjisLog, ReadTestFile("realdata/survey-brg150-bed300-sjis/BORING.XML"), utf8Log,
           ReadTestFile("realdata/survey-brg200-bed400-utf8/BORING.XML")},
          {}}},
        {"Shift_JIS log", {{sjisLog}, {}}},
        {"UTF-8 log", {{utf8Log}, {}}},
        {"Shift_JIS log x10", {{Enlarged(sjisLog, 10)}, sjisLog}},
        {"UTF-8 log x10", {{Enlarged(utf8Log, 10)}, utf8Log}},
        {"Shift_JIS log x100", {{Enlarged(sjisLog, 100)}, sjisLog}},
        {"UTF-8 log x100", {{Enlarged(utf8Log, 100)}, utf8Log}},
        {"Shift_JIS log 8 MB", {{EnlargedTo("sjis", LargeLogBytes("sjis"))}, sjisLog}},
        {"UTF-8 log 13 MB", {{EnlargedTo("utf8", LargeLogBytes("utf8"))}, utf8Log}},
    };
    for (const auto& [name, set] : sets) {
        benchmark::RegisterBenchmark((std::string("BoreholeLogLoad/") + name).c_str(), LoadSideBySide, set)
            ->Unit(benchmark::kMillisecond);
    }
    for (const auto& [name, encoding] : {std::pair{"Shift_JIS log 8 MB", "sjis"}, std::pair{"UTF-8 log 13 MB", "utf8"}}) {
        benchmark::RegisterBenchmark((std::string("BoreholeLogPeakMemory/") + name).c_str(), PeakMemorySideBySide,
                                     encoding)
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

} // namespace
