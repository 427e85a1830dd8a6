/*
 * Tests the bottle- and box-label imports against a temporary survey folder, with the global log
 * and index loaders swapped for fakes that log each call and decide the outcome from the file
 * name. FakeSurvey installs the fakes when built and puts the previous loaders back when
 * destroyed, so each test builds its own survey and finishes with it before the next.
 * ImportBothKinds runs the bottle and box index imports on one survey and checks that they agree,
 * so a single set of expectations covers both kinds. The cases cover how listed names are found on
 * disk, links leading out of the index folder, messages for missing or failing logs, the result
 * value, and what the file-report sink is told.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <stdexcept>
#include <vector>

#include "TestSupport.h"
#include "base/MessageSink.h"
#include "import/BottleLabelImport.h"
#include "import/BoxLabelImport.h"
#include "import/LabelImportLoaders.h"

namespace {

// Suffix of the message for a log that was not found; the tests put the name as the index wrote it
// in front of it.
const QString NotFound = QStringLiteral("が見つかりませんでした");
// Suffix of the message for a log whose loader returned false or threw; the tests put the full
// path that was tried in front of it.
const QString Failed = QStringLiteral("の読み込みに失敗しました");

// The two names an index record can give for one log; the tests show that fileName wins whenever
// it is not empty, and exchangeDataFileName is used only when fileName is empty.
struct Entry {
    QString fileName;
    QString exchangeDataFileName;
};

// A survey folder on disk whose files the fake loaders read: the index lists the entries given,
// and a log file holds nothing but says by its name how it loads: "BAD" in the name fails the
// load, "THROW" throws, "NOTEST" gives a log without a test, any other gives a log of one test;
// the borehole name of a log read is the file's name.
class FakeSurvey {
public:
    FakeSurvey()
    {
        // The setter returns the loader it replaces, which is kept so the destructor can put it
        // back; the lambda captures this, so the survey must outlive any import that runs while it
        // is installed.
        previousLog = SetBoringLogLoader([this](const QString& fileName, TBoringLogData& log) {
            if (beforeLoad)
                beforeLoad();
            // Recorded before the outcome is decided, so failing and throwing logs are listed too;
            // tests compare this path with the canonical path of the file on disk.
            loaded << fileName;
            const QString name = QFileInfo(fileName).fileName();
            // THROW is tested before BAD, so a name holding both throws.
            if (name.contains(QStringLiteral("THROW")))
                throw std::runtime_error("log reader");
            if (name.contains(QStringLiteral("BAD")))
                return false;
            // Borehole name, which becomes the label's site, is the bare name of the path the
            // import passed in; for a link that stays inside the folder, this is the target's
            // name.
            log.Info.BoringName = name;
            if (name.contains(QStringLiteral("NOTEST")))
                return true;
            // One standard penetration test is enough for a bottle label; logs named NOTEST return
            // before this point.
            TSPT test;
            test.TopDepth = TDepth(115000);
            test.Depth = TDepth(145000);
            log.Records.SPTs.push_back(test);
            return true;
        });
        previousIndex = SetBoringIndexLoader([this](const QString& fileName, TBoringManagementData& index) {
            // Kept so tests can check that the import reads the index path it was given.
            indexFile = fileName;
            if (!indexReadable)
                return false;
            // Records follow the order of entries, and the imported sites follow that same order;
            // no entries gives an index with no boreholes.
            for (const Entry& entry : entries) {
                TBoringManagementRecord record;
                record.FileName = entry.fileName;
                record.ExchangeDataFileName = entry.exchangeDataFileName;
                index.Borings.push_back(record);
            }
            return true;
        });
    }
    // Restores both loaders so later tests get the previous ones back.
    ~FakeSurvey()
    {
        SetBoringLogLoader(previousLog);
        SetBoringIndexLoader(previousIndex);
    }

    // Makes an empty file at the path below the survey folder.
    QString AddFile(const QString& relativePath)
    {
        const QString path = dir.filePath(relativePath);
        // Creates missing parent folders, so a path such as "DATA/B01.XML" works in a new survey.
        QDir().mkpath(QFileInfo(path).absolutePath());
        EXPECT_TRUE(WriteFileBytes(path, QByteArray()));
        return path;
    }
    // Only handed to the fake index loader; no such file is ever written to disk.
    QString IndexPath() const { return dir.filePath(QStringLiteral("BORING.XML")); }

    // The survey folder; it is removed when the object is destroyed.
    QTemporaryDir dir;
    std::vector<Entry> entries;
    // False makes the fake index loader fail without adding any records.
    bool indexReadable = true;
    QString indexFile;
    QStringList loaded;
    // Runs as a log is about to be read, after the walk has checked it.
    std::function<void()> beforeLoad;
    // Collects the messages the imports report while the survey exists; ImportBothKinds reads and
    // clears it between the two kinds.
    MessageRecorder messages;

private:
    BoringLogLoader previousLog;
    BoringIndexLoader previousIndex;
};

// One overload for each document kind, because the two kinds keep their rows in differently named
// members.
QStringList SitesOf(const TVeltropData& document)
{
    QStringList sites;
    for (const TLabelData& row : document.labels)
        sites << row.site;
    return sites;
}

QStringList SitesOf(const TVeltropBoxData& document)
{
    QStringList sites;
    for (const TBoxLabelData& row : document.Labels)
        sites << row.site;
    return sites;
}

// Imports the survey's index into a new document of each kind; both must give the same sites
// and messages.
struct Imported {
    bool result;
    QStringList sites;
    QStringList messages;
};

// Runs the bottle import first and saves its messages, then clears the recorder so the box
// import's messages can be compared on their own; returns the box side once the two sides have
// been checked equal.
Imported ImportBothKinds(FakeSurvey& survey)
{
    TVeltropData bottles;
    const bool bottleResult = ImportLabelsFromBoringXml(survey.IndexPath(), bottles);
    const QStringList bottleMessages = survey.messages.Messages();
    // Without this, the box import's list would also hold the bottle messages and the comparison
    // would fail.
    survey.messages.Clear();
    TVeltropBoxData boxes;
    const bool boxResult = ImportBoxLabelsFromBoringManagement(survey.IndexPath(), boxes);
    EXPECT_EQ(bottleResult, boxResult);
    EXPECT_EQ(SitesOf(bottles), SitesOf(boxes));
    EXPECT_EQ(bottleMessages, survey.messages.Messages());
    return {boxResult, SitesOf(boxes), survey.messages.Messages()};
}

TEST(LabelIndexImport, SkipsAMissingLogWithItsMessageAndImportsTheOthers)
{
    FakeSurvey survey;
    survey.AddFile(QStringLiteral("DATA/B01.XML"));
    survey.AddFile(QStringLiteral("DATA/B03.XML"));
    // Empty extended-form names, so each exchange-data name is looked up, here inside DATA.
    survey.entries = {{{}, QStringLiteral("B01.XML")}, {{}, QStringLiteral("B02.XML")}, {{}, QStringLiteral("B03.XML")}};
    const Imported imported = ImportBothKinds(survey);
    EXPECT_TRUE(imported.result);
    // B02 is skipped and the others keep their order: B01 comes before B03.
    EXPECT_EQ(imported.sites, QStringList({QStringLiteral("B01.XML"), QStringLiteral("B03.XML")}));
    EXPECT_EQ(imported.messages, QStringList{QStringLiteral("B02.XML") + NotFound});
    EXPECT_EQ(survey.indexFile, survey.IndexPath());
}

// Each case builds a new survey with the one entry; when a log is found, the loader must have been
// given its canonical path. For example, "bed0001.xml" is found as data/BED0001.XML even though
// both the folder and the file differ in case.
TEST(LabelIndexImport, FindsEachListedNameAsTheWalkLooksForIt)
{
    struct Case {
        const char* what;
        Entry entry;
        QString onDisk;   // below the survey folder; empty for none
        QString message;  // empty when the log is imported
    };
    const Case cases[] = {
        {"the extended-form name is preferred", {QStringLiteral("E.XML"), QStringLiteral("X.XML")},
         QStringLiteral("E.XML"), {}},
        {"the extended-form name alone counts, also when missing",
         {QStringLiteral("E.XML"), QStringLiteral("X.XML")}, QStringLiteral("X.XML"), QStringLiteral("E.XML") + NotFound},
        {"the exchange-data name stands in for an empty extended-form name", {{}, QStringLiteral("X.XML")},
         QStringLiteral("X.XML"), {}},
        {"a relative name below the index's folder", {QStringLiteral("sub\\B01.XML"), {}},
         QStringLiteral("sub/B01.XML"), {}},
        {"a relative name found by its bare name in DATA", {QStringLiteral("sub\\B01.XML"), {}},
         QStringLiteral("DATA/B01.XML"), {}},
        {"a name found nowhere is quoted as written", {QStringLiteral("sub\\B01.XML"), {}}, {},
         QStringLiteral("sub\\B01.XML") + NotFound},
        {"letter case as on Windows", {{}, QStringLiteral("bed0001.xml")}, QStringLiteral("data/BED0001.XML"), {}},
        {"an absolute name counts by its bare name", {QStringLiteral("C:\\survey\\DATA\\B01.XML"), {}},
         QStringLiteral("DATA/B01.XML"), {}},
        {"a drive and colon part off the bare name", {QStringLiteral("C:B01.XML"), {}}, QStringLiteral("DATA/B01.XML"), {}},
        {"a climbing name counts by its bare name", {QStringLiteral("../../B01.XML"), {}}, QStringLiteral("B01.XML"), {}},
        {"both names empty", {}, {}, NotFound},
        {"a folder is no log", {{}, QStringLiteral("B01.XML")}, QStringLiteral("DATA/B01.XML/x"),
         QStringLiteral("B01.XML") + NotFound},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakeSurvey survey;
        if (!c.onDisk.isEmpty())
            survey.AddFile(c.onDisk);
        survey.entries = {c.entry};
        const Imported imported = ImportBothKinds(survey);
        EXPECT_TRUE(imported.result);
        if (c.message.isEmpty()) {
            EXPECT_TRUE(imported.messages.isEmpty()) << imported.messages.join(u'\n').toStdString();
            // The import hands the loader the resolved canonical path, not the name written in the
            // index.
            EXPECT_EQ(survey.loaded.value(0), QFileInfo(survey.dir.filePath(c.onDisk)).canonicalFilePath());
        } else {
            EXPECT_EQ(imported.messages, QStringList{c.message});
            // A log that cannot be found never reaches the loader.
            EXPECT_TRUE(survey.loaded.isEmpty());
        }
    }
}

// A file with the listed name in the current folder must not count; the lookup goes from the
// index's folder only.
TEST(LabelIndexImport, NeverLooksInTheCurrentFolder)
{
    FakeSurvey survey;
    QTemporaryDir elsewhere;
    ASSERT_TRUE(WriteFileBytes(elsewhere.filePath(QStringLiteral("B01.XML")), QByteArray()));
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(elsewhere.path()));
    survey.entries = {{{}, QStringLiteral("B01.XML")}};
    const Imported imported = ImportBothKinds(survey);
    // Restored before the checks run, so a failed expectation does not leave the working folder
    // changed.
    QDir::setCurrent(previous);
    EXPECT_TRUE(imported.result);
    EXPECT_EQ(imported.messages, QStringList{QStringLiteral("B01.XML") + NotFound});
}

// A loader that returns false and one that throws give the same message, built from the full path
// tried, and the import goes on to B03.
TEST(LabelIndexImport, ReportsALogThatFailsByThePathTriedAndGoesOn)
{
    FakeSurvey survey;
    const QString bad = survey.AddFile(QStringLiteral("DATA/BAD.XML"));
    const QString throwing = survey.AddFile(QStringLiteral("DATA/THROW.XML"));
    survey.AddFile(QStringLiteral("DATA/B03.XML"));
    survey.entries = {{{}, QStringLiteral("BAD.XML")}, {{}, QStringLiteral("THROW.XML")}, {{}, QStringLiteral("B03.XML")}};
    const Imported imported = ImportBothKinds(survey);
    EXPECT_TRUE(imported.result);
    EXPECT_EQ(imported.sites, QStringList{QStringLiteral("B03.XML")});
    EXPECT_EQ(imported.messages, QStringList({bad + Failed, throwing + Failed}));
}

// True as long as the index lists boreholes, even when none of them yields a label.
TEST(LabelIndexImport, IsTrueWithAMessagePerLogWhenEveryLogIsMissing)
{
    FakeSurvey survey;
    survey.entries = {{{}, QStringLiteral("B01.XML")}, {{}, QStringLiteral("B02.XML")}};
    const Imported imported = ImportBothKinds(survey);
    EXPECT_TRUE(imported.result);
    EXPECT_TRUE(imported.sites.isEmpty());
    EXPECT_EQ(imported.messages, QStringList({QStringLiteral("B01.XML") + NotFound, QStringLiteral("B02.XML") + NotFound}));
}

TEST(LabelIndexImport, IsFalseWithoutMessageForAnIndexUnreadOrWithoutBoreholes)
{
    // A readable index with no entries and an unreadable index both give false, no message, and no
    // log read.
    for (const bool readable : {true, false}) {
        SCOPED_TRACE(readable);
        FakeSurvey survey;
        survey.indexReadable = readable;
        const Imported imported = ImportBothKinds(survey);
        EXPECT_FALSE(imported.result);
        EXPECT_TRUE(imported.messages.isEmpty());
        EXPECT_TRUE(survey.loaded.isEmpty());
    }
}

// Single-log imports add one row after the rows already there: one prefilled bottle row plus one
// new gives 2, and three box rows plus one gives 4. A failed load adds nothing, and neither case
// reports a message.
TEST(LabelLogImport, AppendsAfterTheRowsThereOrNothingWhenTheLogFails)
{
    FakeSurvey survey;
    const QString good = survey.AddFile(QStringLiteral("B01.XML"));
    for (const QString& name : {good, survey.dir.filePath(QStringLiteral("BAD.XML")),
                                survey.dir.filePath(QStringLiteral("THROW.XML"))}) {
        SCOPED_TRACE(name.toStdString());
        const bool readable = name == good;
        TVeltropData bottles;
        bottles.AddNewLabel();
        EXPECT_EQ(ImportLabelsFromBoringLog(name, bottles), readable);
        EXPECT_EQ(bottles.labels.size(), readable ? 2u : 1u);
        TVeltropBoxData boxes;
        boxes.Labels.resize(3);
        EXPECT_EQ(ImportBoxLabelsFromBoringLog(name, boxes), readable);
        EXPECT_EQ(boxes.Labels.size(), readable ? 4u : 3u);
        // On failure the last row is one of the untouched rows from resize, so its site is empty.
        EXPECT_EQ(boxes.Labels.back().site, readable ? QStringLiteral("B01.XML") : QString());
    }
    EXPECT_TRUE(survey.messages.Messages().isEmpty());
}

// An absolute link to a file outside the survey, and a folder link "sub" that leads outside, are
// both refused, even though the files they reach exist; the relative link to other/B.XML stays
// inside and is read.
TEST(LabelIndexImport, RefusesALinkThatLeadsOutOfTheIndexFolder)
{
    FakeSurvey survey;
    QTemporaryDir elsewhere;
    const QString outside = elsewhere.filePath(QStringLiteral("B.XML"));
    ASSERT_TRUE(WriteFileBytes(outside, QByteArray()));
    ASSERT_TRUE(QDir(elsewhere.path()).mkdir(QStringLiteral("DATA")));
    ASSERT_TRUE(WriteFileBytes(elsewhere.filePath(QStringLiteral("DATA/B04.XML")), QByteArray()));
    survey.AddFile(QStringLiteral("other/B.XML"));
    const QString leaving = survey.dir.filePath(QStringLiteral("DATA/B01.XML"));
    const QString staying = survey.dir.filePath(QStringLiteral("DATA/B02.XML"));
    survey.AddFile(QStringLiteral("DATA/B03.XML"));
    ASSERT_TRUE(QFile::link(outside, leaving));
    ASSERT_TRUE(QFile::link(QStringLiteral("../other/B.XML"), staying));
    // A folder on the way that is a link out counts as well.
    ASSERT_TRUE(QFile::link(elsewhere.filePath(QStringLiteral("DATA")), survey.dir.filePath(QStringLiteral("sub"))));
    survey.entries = {{{}, QStringLiteral("B01.XML")}, {{}, QStringLiteral("B02.XML")}, {{}, QStringLiteral("B03.XML")},
                      {QStringLiteral("sub/B04.XML"), {}}};
    const Imported imported = ImportBothKinds(survey);
    EXPECT_TRUE(imported.result);
    // A link that stays inside is read as the file it leads to.
    EXPECT_EQ(imported.sites, QStringList({QStringLiteral("B.XML"), QStringLiteral("B03.XML")}));
    // Suffix of the message for a link that leads out of the index file's folder; the message puts
    // the path below the survey folder in front of it, not the link's target.
    const QString outsideLink = QStringLiteral("は索引ファイルのフォルダの外を指すリンクのため、読み込みませんでした");
    EXPECT_EQ(imported.messages,
              QStringList({leaving + outsideLink, survey.dir.filePath(QStringLiteral("sub/B04.XML")) + outsideLink}));
}

// The link points inside when it is checked and is swapped to point outside just before the loader
// runs; the loader must still get the file that was checked.
TEST(LabelIndexImport, ReadsTheFileALinkLedToWhenCheckedThoughTheLinkIsSwappedBeforeTheRead)
{
    FakeSurvey survey;
    QTemporaryDir elsewhere;
    const QString outside = elsewhere.filePath(QStringLiteral("B.XML"));
    ASSERT_TRUE(WriteFileBytes(outside, "outside"));
    ASSERT_TRUE(WriteFileBytes(survey.AddFile(QStringLiteral("other/B.XML")), "inside"));
    ASSERT_TRUE(QDir(survey.dir.path()).mkpath(QStringLiteral("DATA")));
    const QString link = survey.dir.filePath(QStringLiteral("DATA/B01.XML"));
    ASSERT_TRUE(QFile::link(QStringLiteral("../other/B.XML"), link));
    // As another program could between the check and the read.
    survey.beforeLoad = [&] {
        QFile::remove(link);
        QFile::link(outside, link);
    };
    survey.entries = {{{}, QStringLiteral("B01.XML")}};
    TVeltropData bottles;
    EXPECT_TRUE(ImportLabelsFromBoringXml(survey.IndexPath(), bottles));
    EXPECT_TRUE(survey.messages.Messages().isEmpty()) << survey.messages.Messages().join(u'\n').toStdString();
    // Confirms the swap really took place, so the check below means something.
    ASSERT_EQ(QFileInfo(link).symLinkTarget(), outside);
    ASSERT_EQ(survey.loaded.size(), 1);
    // The file read holds "inside", so the path handed to the loader is the target fixed when the
    // link was checked, not the link itself.
    EXPECT_EQ(ReadFileBytes(survey.loaded[0]), QByteArray("inside"));
}

// Of 2000 files, every tenth is listed in lower case; all 200 must be found, and the sites are the
// upper-case names, because the site comes from the file's name on disk.
TEST(LabelIndexImport, FindsEveryLogOfALargeDeliveryInTheWrongLetterCase)
{
    FakeSurvey survey;
    QStringList expected;
    for (int i = 0; i < 2000; ++i) {
        // Zero-padded to four digits: i = 10 gives "BED0010.XML".
        const QString name = QStringLiteral("BED%1.XML").arg(i, 4, 10, QChar(u'0'));
        survey.AddFile(QStringLiteral("DATA/") + name);
        if (i % 10 == 0) {
            survey.entries.push_back({{}, name.toLower()});
            expected << name;
        }
    }
    const Imported imported = ImportBothKinds(survey);
    EXPECT_TRUE(imported.result);
    EXPECT_TRUE(imported.messages.isEmpty());
    EXPECT_EQ(imported.sites, expected);
}

// What the imports report of the files that gave no label, one line each: "unread" or "no label",
// the path and the reason.
class FileReports {
public:
    // Installs a sink that turns each report into one line and keeps the previous sink so the
    // destructor can restore it.
    FileReports()
    {
        previous = SetImportFileSink([this](TFileOutcome outcome, const QString& path, const QString& reason) {
            // For example, "unread GONE.XML (reason)"; any outcome other than Unread is written as
            // "no label".
            lines << (outcome == TFileOutcome::Unread ? QStringLiteral("unread ") : QStringLiteral("no label ")) + path +
                         QStringLiteral(" (") + reason + u')';
        });
    }
    ~FileReports() { SetImportFileSink(previous); }
    // Not copyable: the sink captures this, and a copy would restore the previous sink a second
    // time.
    FileReports(const FileReports&) = delete;
    FileReports& operator=(const FileReports&) = delete;

    QStringList lines;

private:
    ImportFileSink previous;
};

// A bottle import reports each log it read that has no test, chosen or listed, apart from the
// files it could not read; box labels come from any log read. A chosen file not read is left to
// the caller, which knows what it chose.
TEST(LabelImportReports, ALogWithoutATestGivesNoBottleLabel)
{
    FakeSurvey survey;
    const QString good = survey.AddFile(QStringLiteral("DATA/B01.XML"));
    const QString noTest = survey.AddFile(QStringLiteral("DATA/NOTEST.XML"));
    const QString bad = survey.AddFile(QStringLiteral("DATA/BAD.XML"));
    survey.entries = {{{}, QStringLiteral("B01.XML")}, {{}, QStringLiteral("NOTEST.XML")},
                      {{}, QStringLiteral("GONE.XML")}, {{}, QStringLiteral("BAD.XML")}};
    // Only the bottle import reports a log that has no test; box labels are still made from such a
    // log.
    const QString noLabel = QStringLiteral("no label ") + noTest + QStringLiteral(" (標準貫入試験がありません)");
    // A missing log is reported by its name as listed, and a failed one by its full path.
    const QStringList unread = {QStringLiteral("unread GONE.XML (見つかりませんでした)"),
                                QStringLiteral("unread ") + bad + QStringLiteral(" (読み込みに失敗しました)")};
    // Shared by all cases, so rows pile up between them; only the reports are checked.
    TVeltropData bottles;
    TVeltropBoxData boxes;
    const struct {
        const char* name;
        std::function<bool()> import;
        QStringList reports;
    } cases[] = {
        {"index into bottles", [&] { return ImportLabelsFromBoringXml(survey.IndexPath(), bottles); },
         QStringList{noLabel} + unread},
        {"index into boxes", [&] { return ImportBoxLabelsFromBoringXml(survey.IndexPath(), boxes); }, unread},
        {"log without a test into bottles", [&] { return ImportLabelsFromBoringLog(noTest, bottles); }, {noLabel}},
        {"log without a test into boxes", [&] { return ImportBoxLabelsFromBoringLog(noTest, boxes); }, {}},
        {"log with a test into bottles", [&] { return ImportLabelsFromBoringLog(good, bottles); }, {}},
        {"log not read into bottles", [&] { return ImportLabelsFromBoringLog(bad, bottles); }, {}},
    };
    // A new FileReports for each case, so its lines hold only that import's reports; the old one
    // restores the previous sink before the next case installs its own.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FileReports reports;
        // The result is ignored here; other tests check results.
        c.import();
        EXPECT_EQ(reports.lines, c.reports);
    }
}

} // namespace
