// Hostile deliveries at the sizes they were found at, through the label imports and the save the
// File menu runs: each must import, or be refused, in a bounded time. peak_rss_mb is the peak of
// the whole process: run one case alone (--benchmark_filter) to read it for that case.
#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <memory>
#include <random>

#include <sys/resource.h>
#include <unistd.h>

#include "base/MessageSink.h"
#include "base/QdErrorList.h"
#include "import/BottleLabelImport.h"
#include "import/BoxLabelImport.h"
#include "label/TVeltropData.h"
#include "label/TVeltropSetting.h"
#include "rockname/DictionaryFile.h"
#include "rockname/Userrockformdata.h"
#include "ShippedDictionary.h"

namespace {

const QString RealSurvey = QStringLiteral(PROJECT_SOURCE_DIR "/testdata/realdata/survey-brg200-bed400-utf8");

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool WriteAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A real 4.00 log with the given elements added at the end of its data section.
QByteArray RealLogWith(const QByteArray& added)
{
    QByteArray log = ReadAll(RealSurvey + QStringLiteral("/DATA/BED0001.XML"));
    const qsizetype end = log.lastIndexOf("</コア情報>");
    return end < 0 ? QByteArray() : log.insert(end, added);
}

// Drilling speeds and core recoveries at alternating centimetres: no depth pairs, so a join
// that searches the records made so far walks all of them for every recovery.
QByteArray SpeedsAndRecoveries(int each)
{
    QByteArray added;
    for (int i = 0; i < each; ++i) {
        const QByteArray speedDepth = QByteArray::number(0.01 * (2 * i + 1), 'f', 2);
        const QByteArray recoveryDepth = QByteArray::number(0.01 * (2 * i + 2), 'f', 2);
        added += "<削孔速度><削孔速度_下端深度>" + speedDepth + "</削孔速度_下端深度><削孔速度_削孔速度>120</削孔速度_削孔速度></削孔速度>\n"
                 "<コア採取率><コア採取率_下端深度>" + recoveryDepth + "</コア採取率_下端深度><コア採取率_採取率>95</コア採取率_採取率></コア採取率>\n";
    }
    return RealLogWith(added);
}

QByteArray EmptyElements(qsizetype bytes)
{
    QByteArray added;
    added.reserve(bytes);
    while (added.size() < bytes)
        added += "<a/>";
    return RealLogWith(added);
}

void SilenceMessages()
{
    static const bool silenced = [] {
        SetMessageSink([](const QString&) {});
        return true;
    }();
    (void)silenced;
}

void ReportPeakMemory(benchmark::State& state)
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_mb"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// The memory the process holds now.
double ResidentMegabytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> pages = statm.readAll().split(' ');
    return pages.size() > 1 ? pages[1].toDouble() * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0) : 0;
}

// The file written once per process, in a folder that lives as long.
QString WrittenOnce(const QString& name, const QByteArray& bytes)
{
    static QTemporaryDir dir;
    const QString path = dir.filePath(name);
    if (!QFile::exists(path))
        WriteAll(path, bytes);
    return path;
}

template <typename Document, typename Import>
void ImportLog(benchmark::State& state, const QString& path, Import import)
{
    SilenceMessages();
    state.counters["file_mb"] = static_cast<double>(QFile(path).size()) / (1024.0 * 1024.0);
    for (auto _ : state) {
        Document document;
        benchmark::DoNotOptimize(import(path, document));
        ClearErrorsAndWarnings();
    }
    ReportPeakMemory(state);
}

// 80,000 of each (24 MB) imports; 200,000 of each (60 MB) passes the byte cap but not the
// element cap.
void BoxImportOfSpeedsAndRecoveries(benchmark::State& state)
{
    const int each = static_cast<int>(state.range(0));
    const QString path = WrittenOnce(QStringLiteral("speeds%1.XML").arg(each), SpeedsAndRecoveries(each));
    ImportLog<TVeltropBoxData>(state, path, ImportBoxLabelsFromBoringLog);
}
BENCHMARK(BoxImportOfSpeedsAndRecoveries)->Arg(80'000)->Arg(200'000)->Unit(benchmark::kMillisecond)->Iterations(2);

void BottleImportOfSpeedsAndRecoveries(benchmark::State& state)
{
    const int each = static_cast<int>(state.range(0));
    const QString path = WrittenOnce(QStringLiteral("speeds%1.XML").arg(each), SpeedsAndRecoveries(each));
    ImportLog<TVeltropData>(state, path, ImportLabelsFromBoringLog);
}
BENCHMARK(BottleImportOfSpeedsAndRecoveries)->Arg(80'000)->Arg(200'000)->Unit(benchmark::kMillisecond)->Iterations(2);

// 60 MB of empty elements in the data section: refused at the element cap.
void BottleImportOfEmptyElements(benchmark::State& state)
{
    const QString path = WrittenOnce(QStringLiteral("empty.XML"), EmptyElements(60 * 1024 * 1024));
    ImportLog<TVeltropData>(state, path, ImportLabelsFromBoringLog);
}
BENCHMARK(BottleImportOfEmptyElements)->Unit(benchmark::kMillisecond)->Iterations(2);

// The real index of four logs made into one of 2,000 entries naming their logs in lower case,
// beside 20,000 files in DATA (the named logs copies of a real one, the others empty).
QString LargeDeliveryInTheWrongCase()
{
    static QTemporaryDir dir;
    static const QString index = [] {
        const QString data = dir.filePath(QStringLiteral("DATA"));
        QDir().mkpath(data);
        const QByteArray log = ReadAll(RealSurvey + QStringLiteral("/DATA/BED0001.XML"));
        QByteArray real = ReadAll(RealSurvey + QStringLiteral("/BORING.XML"));
        const qsizetype first = real.indexOf("<ボーリング情報>");
        const qsizetype afterFirst = real.indexOf("</ボーリング情報>") + qsizetype(sizeof("</ボーリング情報>") - 1);
        const QByteArray entry = real.mid(first, afterFirst - first);
        QByteArray entries;
        for (int i = 0; i < 20'000; ++i) {
            const QByteArray name = QStringLiteral("BED%1.XML").arg(i, 5, 10, QChar(u'0')).toLatin1();
            const bool named = i % 10 == 0;
            WriteAll(data + u'/' + QString::fromLatin1(name), named ? log : QByteArray());
            if (named)
                entries += QByteArray(entry).replace("BED0001.XML", name.toLower());
        }
        const qsizetype last = real.lastIndexOf("</ボーリング情報>") + qsizetype(sizeof("</ボーリング情報>") - 1);
        real.replace(first, last - first, entries);
        const QString path = dir.filePath(QStringLiteral("BORING.XML"));
        WriteAll(path, real);
        return path;
    }();
    return index;
}

void BoxImportOfAnIndexInTheWrongCase(benchmark::State& state)
{
    ImportLog<TVeltropBoxData>(state, LargeDeliveryInTheWrongCase(), ImportBoxLabelsFromBoringXml);
}
BENCHMARK(BoxImportOfAnIndexInTheWrongCase)->Unit(benchmark::kMillisecond)->Iterations(2);

void BottleImportOfAnIndexInTheWrongCase(benchmark::State& state)
{
    ImportLog<TVeltropData>(state, LargeDeliveryInTheWrongCase(), ImportLabelsFromBoringXml);
}
BENCHMARK(BottleImportOfAnIndexInTheWrongCase)->Unit(benchmark::kMillisecond)->Iterations(2);

// The real log with its strata replaced by ten, each named 砂岩 followed by the given number of 層.
QByteArray LogOfLayeredStrata(int layers)
{
    QByteArray log = ReadAll(RealSurvey + QStringLiteral("/DATA/BED0001.XML"));
    const QByteArray open = "<工学的地質区分名現場土質名>";
    const QByteArray close = "</工学的地質区分名現場土質名>";
    const qsizetype first = log.indexOf(open);
    const qsizetype firstEnd = log.indexOf(close, first) + close.size();
    const qsizetype lastEnd = log.lastIndexOf(close) + close.size();
    if (first < 0 || firstEnd < first || lastEnd < firstEnd)
        return QByteArray();
    // The first stratum holds 表土 down to 0.10 m.
    const QByteArray stratum = log.mid(first, firstEnd - first);
    const QByteArray name = "砂岩" + QString(layers, u'層').toUtf8();
    QByteArray strata;
    for (int i = 1; i <= 10; ++i)
        strata += QByteArray(stratum).replace(">0.10<", ">" + QByteArray::number(i) + ".00<").replace("表土", name);
    return log.replace(first, lastEnd - first, strata);
}

// A shared UserRockForm.json of forms of 層 repeated from the given length down to one, longest
// first: no shorter form ending a name can stand in for a longer one.
QByteArray SharedLayerForms(int longest)
{
    QByteArray rocks = "{\"rocks\": [";
    for (int length = longest; length >= 1; --length) {
        rocks += "{\"type\": \"form\", \"text\": \"" + QString(length, u'層').toUtf8() + "\", \"code\": 599200003}";
        rocks += length > 1 ? ",\n" : "]}";
    }
    return rocks;
}

// A home folder of its own whose setting data folder points at a shared data folder holding the
// given UserRockForm.json, and the shipped dictionary with the user's own file (when one is given)
// loaded and the shared entries merged through their local copy, installed while it lives.
class SharedUserFormsHome {
public:
    explicit SharedUserFormsHome(const QByteArray& sharedForms, const QByteArray& ownForms = QByteArray())
        : previousHome(qgetenv("HOME"))
    {
        qputenv("HOME", QFile::encodeName(home.path()));
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, home.filePath(QStringLiteral("user-settings")));
        setting = std::make_unique<TVeltropSetting>();
        const QString shared = home.filePath(QStringLiteral("shared"));
        sharedFileBytes = sharedForms.size();
        TUserRockFormDatas& users = shipped.dictionary.UserForms;
        merged = QDir().mkpath(shared) && WriteAll(shared + QStringLiteral("/UserRockForm.json"), sharedForms)
                 && WriteAll(setting->GetSettingDataFolder(QStringLiteral("FNX_shared.dat")),
                             "{\"path\": \"" + shared.toUtf8() + "\"}")
                 && (ownForms.isEmpty() || (WriteAll(users.GetFilePath(false), ownForms) && users.Load(false)))
                 && users.MergeShared(true);
    }
    ~SharedUserFormsHome()
    {
        setting.reset();
        qputenv("HOME", previousHome);
    }
    SharedUserFormsHome(const SharedUserFormsHome&) = delete;
    SharedUserFormsHome& operator=(const SharedUserFormsHome&) = delete;

    QTemporaryDir home;
    QByteArray previousHome;
    std::unique_ptr<TVeltropSetting> setting;
    ShippedDictionary shipped;
    qsizetype sharedFileBytes = 0;
    bool merged = false;
};

// Ten strata of 砂岩 and 400,000 層 (12 MB) against a shared dictionary of 2,900 forms of 層
// (12.8 MB, under its cap), each form ending every trailing-層 try of the names.
void BottleImportOfLayeredNamesWithSharedForms(benchmark::State& state)
{
    SharedUserFormsHome home(SharedLayerForms(2900));
    if (!home.merged || home.shipped.dictionary.UserForms.GetItems().size() != 2900) {
        state.SkipWithError("the shared dictionary was not merged");
        return;
    }
    state.counters["shared_mb"] = static_cast<double>(home.sharedFileBytes) / (1024.0 * 1024.0);
    const QString path = WrittenOnce(QStringLiteral("layered.XML"), LogOfLayeredStrata(400'000));
    ImportLog<TVeltropData>(state, path, ImportLabelsFromBoringLog);
}
BENCHMARK(BottleImportOfLayeredNamesWithSharedForms)->Unit(benchmark::kMillisecond)->Iterations(1);

// Letters that repeat only every 676 characters, so that a long form of them shares no long
// stretch with a name.
QString Letters(qsizetype count)
{
    QString letters;
    letters.reserve(count);
    for (qsizetype i = 0; i < count; ++i)
        letters += QChar(static_cast<char16_t>(u'a' + (i * 7 + i / 26) % 26));
    return letters;
}

// The forms that makeForms gives, indexed and looked up as the name analysis looks them up: once
// by the whole name and once for every trailing-層 try of 砂岩 and 400,000 層. The forms are handed
// over as a loaded file's are; the index's time and the process's peak memory, and how far the
// peak rose over what was in use before the forms were indexed.
template <typename MakeForms>
void IndexAndLookUp(benchmark::State& state, MakeForms makeForms)
{
    const QString name = QStringLiteral("砂岩") + QString(400'000, u'層');
    double before = -1;
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<TUserRockFormData> forms = makeForms();
        if (before < 0)
            before = ResidentMegabytes();
        state.ResumeTiming();
        TUserRockFormDatas users;
        users.SetItems(std::move(forms));
        TUserRockFormData found;
        benchmark::DoNotOptimize(users.FindBySuffix(name, found));
        benchmark::DoNotOptimize(users.FindBySuffixEach(name, 2).size());
    }
    ReportPeakMemory(state);
    state.counters["added_mb"] = state.counters["peak_rss_mb"] - before;
}

// One user form of 16 million characters, about what a dictionary file under its cap can hold.
void IndexOneLongUserForm(benchmark::State& state)
{
    TUserRockFormData form;
    form.Text = Letters(16'000'000);
    form.Code = 201000000;
    IndexAndLookUp(state, [&form] { return std::vector<TUserRockFormData>{form}; });
}
BENCHMARK(IndexOneLongUserForm)->Unit(benchmark::kMillisecond)->Iterations(2);

// 190,000 different forms of 80 random letters, about what a dictionary file under its cap can
// hold: forms that share little more than their first few letters.
void IndexManyUserForms(benchmark::State& state)
{
    IndexAndLookUp(state, [] {
        std::mt19937 random(67);
        std::vector<TUserRockFormData> forms(190'000);
        for (TUserRockFormData& form : forms) {
            form.Text.resize(80);
            for (QChar& letter : form.Text)
                letter = QChar(static_cast<char16_t>(u'a' + random() % 26));
            form.Code = 201000000;
        }
        return forms;
    });
}
BENCHMARK(IndexManyUserForms)->Unit(benchmark::kMillisecond)->Iterations(2);

// The real log's import with the user dictionaries read first, from a UserRockForm.json of one
// form of 16.7 million letters, just under the cap, as both the user's own file and the shared one.
void BottleImportWithOneLongUserForm(benchmark::State& state)
{
    const QByteArray head = "{\"rocks\": [{\"type\": \"rock\", \"code\": 201000000, \"text\": \"";
    const QByteArray tail = "\"}]}";
    const QByteArray forms = head + Letters(MaxDictionaryFileBytes - head.size() - tail.size()).toLatin1() + tail;
    SilenceMessages();
    std::size_t rows = 0;
    for (auto _ : state) {
        SharedUserFormsHome home(forms, forms);
        // The shared copy of the own text is read and left out.
        if (!home.merged || home.shipped.dictionary.UserForms.GetItems().size() != 1) {
            state.SkipWithError("the user dictionaries were not read");
            return;
        }
        TVeltropData document;
        benchmark::DoNotOptimize(ImportLabelsFromBoringLog(RealSurvey + QStringLiteral("/DATA/BED0001.XML"), document));
        rows = document.labels.size();
        ClearErrorsAndWarnings();
    }
    state.counters["rows"] = static_cast<double>(rows);
    ReportPeakMemory(state);
}
BENCHMARK(BottleImportWithOneLongUserForm)->Unit(benchmark::kMillisecond)->Iterations(1);

// A document whose rows would save as about 115 MB: refused before anything is written.
void SaveOverTheCap(benchmark::State& state)
{
    SilenceMessages();
    TVeltropData document;
    const QString note = QString(2000, QChar(u'砂'));
    for (int i = 0; i < 19'000; ++i) {
        const int row = document.AddNewLabel();
        document.labels[static_cast<std::size_t>(row)].site = QStringLiteral("B-%1").arg(i);
        document.labels[static_cast<std::size_t>(row)].survey = note;
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("large.slm"));
    bool saved = false;
    for (auto _ : state)
        saved = document.SaveToFile(path);
    if (saved || QFile::exists(path))
        state.SkipWithError("the document was saved");
    ReportPeakMemory(state);
}
BENCHMARK(SaveOverTheCap)->Unit(benchmark::kMillisecond)->Iterations(2);

// A bottle document of a few rows with one more member holding the given number of empty
// arrays, three bytes each: 20 million make 60 MB, under the byte cap, refused at the node cap.
void OpenDocumentWithEmptyArrays(benchmark::State& state)
{
    SilenceMessages();
    const std::int64_t arrays = state.range(0);
    const QString path = WrittenOnce(QStringLiteral("arrays%1.slm").arg(arrays), [arrays] {
        TVeltropData document;
        for (int i = 0; i < 3; ++i)
            document.labels[static_cast<std::size_t>(document.AddNewLabel())].site = QStringLiteral("B-%1").arg(i);
        QByteArray text;
        document.SaveToStream(text);
        QByteArray member = ",\r\n  \"extra\": [";
        member.reserve(arrays * 3 + 32);
        for (std::int64_t i = 0; i < arrays; ++i)
            member += i == 0 ? "[]" : ",[]";
        member += "]";
        return text.insert(text.lastIndexOf('}') - 2, member);
    }());
    state.counters["file_mb"] = static_cast<double>(QFile(path).size()) / (1024.0 * 1024.0);
    bool opened = false;
    for (auto _ : state) {
        TVeltropData document;
        opened = document.LoadFromFile(path);
    }
    state.counters["opened"] = opened ? 1 : 0;
    ReportPeakMemory(state);
}
BENCHMARK(OpenDocumentWithEmptyArrays)->Arg(2'500'000)->Arg(20'000'000)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
