// The real deliveries of testdata/realdata imported end to end: each index and each of its logs
// into new bottle and box documents, which then save and load back unchanged; and copies of a
// delivery changed as other real deliveries are made, which import the same rows.
#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <set>
#include <vector>

#include "ContainerLayout.h"
#include "LabelRowsText.h"
#include "ShippedDictionaryFixture.h"
#include "TestSupport.h"
#include "base/DateTimeValue.h"
#include "base/Zelvodatacheck.h"
#include "import/BottleLabelImport.h"
#include "import/BoxLabelImport.h"
#include "import/LabelImportLoaders.h"

namespace {

// Expected facts about one log of a delivery. The bottle test finds a log's index rows by
// comparing their site with this site text.
struct RealLog {
    const char* file; // in the survey's DATA folder
    const char* site;
    // The number of index rows for this site whose sub_num is zero or below; the separate-hole log
    // of the UTF-8 delivery expects none.
    int wholeTestRows;
    // The exact text GetDepthRangeText gives for the log's box row, with its separator and unit.
    const char* depthRange;
    QDate from; // when given: the survey period the box row shows
    // Checked only when from is valid. The UTF-8 delivery leaves both dates default-constructed,
    // so its box rows only need non-zero dates.
    QDate to;
};

// One delivery is a folder holding the index BORING.XML and a DATA folder with its logs.
struct RealSurvey {
    const char* folder;
    std::vector<RealLog> logs;
};

// The order of logs matters to the box test, which compares the i-th box row of the index import
// with the i-th log listed here.
const RealSurvey RealSurveys[] = {
    {"realdata/survey-brg150-bed300-sjis",
     {{"BED0001.XML", "B-3", 16, "0.00 ～ 16.43m", QDate(2013, 10, 21), QDate(2013, 10, 24)},
      {"BED0002.XML", "B-4", 17, "0.00 ～ 17.45m", QDate(2013, 10, 21), QDate(2013, 10, 31)}}},
    {"realdata/survey-brg200-bed400-utf8",
     {{"BED0001.XML", "R2 BV-1", 11, "0.00 ～ 11.00m", {}, {}},
      {"BED0002.XML", "R2 BV-2", 9, "0.00 ～ 9.00m", {}, {}},
      {"BED0003.XML", "R2 BV-3", 19, "0.00 ～ 19.00m", {}, {}},
      {"BED0004.XML", "R2 BV-3(別孔)", 0, "0.00 ～ 6.50m", {}, {}}}},
};

// Folder names are ASCII, so fromLatin1 is enough; TestDataPath resolves the result under the test
// data.
QString SurveyPath(const RealSurvey& survey, const QString& name)
{
    return TestDataPath(QString::fromLatin1(survey.folder) + u'/' + name);
}

// Logs sit in DATA, so BED0002.XML of the first delivery resolves to its folder plus
// DATA/BED0002.XML.
QString LogPath(const RealSurvey& survey, const RealLog& log)
{
    return SurveyPath(survey, QStringLiteral("DATA/") + QString::fromLatin1(log.file));
}

// Saves the document, opens the file into a new document and compares the rows.
void ExpectSavedRowsReload(const TBasicVeltropData& document, const QString& fileName)
{
    // The saved file lives only as long as this function, because the temporary folder is removed
    // when dir goes out of scope.
    QTemporaryDir dir;
    const QString path = dir.filePath(fileName);
    ASSERT_TRUE(document.SaveToFile(path));
    // The saved document's NewDocument makes the document to load into, so this helper serves both
    // the bottle and the box documents.
    std::unique_ptr<TBasicVeltropData> reloaded = document.NewDocument();
    ASSERT_TRUE(reloaded->LoadFromFile(path));
    // Count and rows are compared separately, so a failure shows whether rows were lost or only
    // changed.
    EXPECT_EQ(reloaded->GetPrintLabelCount(), document.GetPrintLabelCount());
    EXPECT_EQ(RowsText(*reloaded), RowsText(document));
}

// messages, checked throughout, comes from ShippedDictionaryFixture.
class RealSurveyImport : public ShippedDictionaryFixture {};

TEST_F(RealSurveyImport, BottleRowsOfEveryLogTakeTheirTitleAndTheirDrillingDates)
{
    // Each delivery is imported twice. The whole index goes into fromIndex, and each log in turn
    // goes into fromLogs. Every index row is checked against the log whose site it carries.
    for (const RealSurvey& survey : RealSurveys) {
        SCOPED_TRACE(survey.folder);
        TVeltropData fromIndex;
        ASSERT_TRUE(ImportLabelsFromBoringXml(SurveyPath(survey, QStringLiteral("BORING.XML")), fromIndex));
        // This check comes right after the index import, so a message found here belongs to that
        // import and not to the log imports.
        EXPECT_TRUE(messages.Messages().isEmpty()) << messages.Messages().join(u'\n').toStdString();

        // fromLogs is shared by all logs of the delivery, so it ends up holding their rows in
        // listed order.
        TVeltropData fromLogs;
        for (const RealLog& expected : survey.logs) {
            SCOPED_TRACE(expected.file);
            ASSERT_TRUE(ImportLabelsFromBoringLog(LogPath(survey, expected), fromLogs));
            TBoringLogData log;
            ASSERT_TRUE(LoadBoringLog(LogPath(survey, expected), log));
            // Every row date must be one of the dates of the log's drilling progress records,
            // converted so they compare directly with row.date.
            std::set<TDateTime> drillingDates;
            for (const TDrillingProgress& progress : log.Records.DrillingProgresses)
                drillingDates.insert(TextToDate(progress.MeasuringDate));
            // The survey start and end dates from the log's info bound every row date of that
            // site.
            const TDateTime from = TextToDate(log.Info.SurveyStartDate);
            const TDateTime to = TextToDate(log.Info.SurveyEndDate);

            int wholeTests = 0;
            for (const TLabelData& row : fromIndex.labels) {
                // Rows of other logs are skipped here and are checked on their own iteration.
                if (row.site != QString::fromUtf8(expected.site))
                    continue;
                // A row with sub_num zero or below counts as a whole test, so site B-3 must give
                // 16 such rows.
                wholeTests += row.sub_num <= 0 ? 1 : 0;
                EXPECT_EQ(row.survey, log.Info.SurveyName);
                EXPECT_EQ(row.company, log.Info.CompanyName);
                EXPECT_FALSE(row.company.isEmpty());
                EXPECT_NE(row.date, 0.0);
                // A count of exactly one means the row's date is one of the drilling progress
                // dates.
                EXPECT_EQ(drillingDates.count(row.date), 1u);
                EXPECT_GE(row.date, from);
                EXPECT_LE(row.date, to);
            }
            EXPECT_EQ(wholeTests, expected.wholeTestRows);
        }
        // Importing the index must give the same rows, in the same order, as importing each log in
        // listed order.
        EXPECT_EQ(RowsText(fromLogs), RowsText(fromIndex));
        // Only the index document goes through save and reload; fromLogs has just been shown to
        // hold the same rows.
        ExpectSavedRowsReload(fromIndex, QStringLiteral("labels.slm"));
    }
    // Checked again after all deliveries, so messages from the log imports, the loads or the save
    // and reload also fail the test.
    EXPECT_TRUE(messages.Messages().isEmpty()) << messages.Messages().join(u'\n').toStdString();
}

TEST_F(RealSurveyImport, BoxRowsOfEveryLogTakeTheirTitleLengthAndPeriod)
{
    // Box import gives one row per log. Each row is checked by position against the listed log for
    // site, depth text, title and period.
    for (const RealSurvey& survey : RealSurveys) {
        SCOPED_TRACE(survey.folder);
        TVeltropBoxData fromIndex;
        ASSERT_TRUE(ImportBoxLabelsFromBoringXml(SurveyPath(survey, QStringLiteral("BORING.XML")), fromIndex));
        // A hard stop is needed here, because the loop below indexes Labels by the log's position.
        ASSERT_EQ(fromIndex.Labels.size(), survey.logs.size());

        TVeltropBoxData fromLogs;
        for (std::size_t i = 0; i < survey.logs.size(); ++i) {
            const RealLog& expected = survey.logs[i];
            SCOPED_TRACE(expected.file);
            ASSERT_TRUE(ImportBoxLabelsFromBoringLog(LogPath(survey, expected), fromLogs));
            TBoringLogData log;
            ASSERT_TRUE(LoadBoringLog(LogPath(survey, expected), log));

            // The i-th box row is taken to belong to the i-th listed log.
            const TBoxLabelData& row = fromIndex.Labels[i];
            EXPECT_EQ(row.site, QString::fromUtf8(expected.site));
            EXPECT_EQ(fromIndex.GetDepthRangeText(row), QString::fromUtf8(expected.depthRange));
            EXPECT_EQ(row.survey, log.Info.SurveyName);
            EXPECT_FALSE(row.survey.isEmpty());
            EXPECT_EQ(row.company, log.Info.CompanyName);
            EXPECT_FALSE(row.company.isEmpty());
            EXPECT_NE(row.date_from, 0.0);
            EXPECT_NE(row.date_to, 0.0);
            // Exact periods are checked only where RealLog gives them. The UTF-8 delivery relies
            // on the non-zero checks above.
            if (expected.from.isValid()) {
                // DateTimeOfDate turns the expected QDate into the TDateTime form the row holds.
                EXPECT_EQ(row.date_from, DateTimeOfDate(expected.from));
                EXPECT_EQ(row.date_to, DateTimeOfDate(expected.to));
            }
        }
        EXPECT_EQ(RowsText(fromLogs), RowsText(fromIndex));
        ExpectSavedRowsReload(fromIndex, QStringLiteral("labels.slb"));
    }
    EXPECT_TRUE(messages.Messages().isEmpty()) << messages.Messages().join(u'\n').toStdString();
}

// A copy of the UTF-8 delivery in a folder of its own, to change as a test needs.
class DeliveryCopy {
public:
    // OriginalPath also uses this folder to read the unchanged files that each copy is compared
    // against.
    static constexpr const char* Folder = "realdata/survey-brg200-bed400-utf8";

    // Copies BORING.XML and the plain files directly in DATA into a fresh temporary folder with
    // the same layout. Failures are reported with EXPECT, so construction always finishes.
    DeliveryCopy()
    {
        const QDir source(TestDataPath(QString::fromLatin1(Folder)));
        // DATA is made first, because QFile::copy does not create missing folders.
        EXPECT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("DATA")));
        QStringList files{QStringLiteral("BORING.XML")};
        for (const QString& log : QDir(source.filePath(QStringLiteral("DATA"))).entryList(QDir::Files))
            files << QStringLiteral("DATA/") + log;
        for (const QString& file : files)
            EXPECT_TRUE(QFile::copy(source.filePath(file), Path(file)));
    }

    // Names are relative to the copy's folder, for example DATA/BED0001.XML.
    QString Path(const QString& name) const { return dir.filePath(name); }

    // Replaces the first occurrence of the text in the file, which must hold it.
    void Replace(const QString& name, const QByteArray& text, const QByteArray& by) const
    {
        QByteArray bytes = ReadFileBytes(Path(name));
        const qsizetype at = bytes.indexOf(text);
        // An ASSERT here returns only from this helper, leaving the file unchanged; the calling
        // test still fails.
        ASSERT_GE(at, 0) << text.toStdString();
        // Replacing at the found offset, rather than replacing every match of the text, changes
        // only the first occurrence.
        ASSERT_TRUE(WriteFileBytes(Path(name), bytes.replace(at, text.size(), by)));
    }

    // Owns the copy, which is deleted along with the DeliveryCopy object.
    QTemporaryDir dir;
};

QString OriginalPath(const QString& name)
{
    return TestDataPath(QString::fromLatin1(DeliveryCopy::Folder) + u'/' + name);
}

// The rows an index import gives, into a new document of each kind.
struct IndexRows {
    QByteArray bottles;
    QByteArray boxes;
};

// Reads the same file as bottle rows and as box rows through the boring management entry points.
// The tests pass plain index XML and packed containers alike. Only the bottle rows are required to
// be non-empty.
IndexRows ImportIndex(const QString& path)
{
    TVeltropData bottles;
    EXPECT_TRUE(ImportLabelsFromBoringManagement(path, bottles));
    TVeltropBoxData boxes;
    EXPECT_TRUE(ImportBoxLabelsFromBoringManagement(path, boxes));
    EXPECT_FALSE(bottles.labels.empty());
    return {RowsText(bottles), RowsText(boxes)};
}

TEST_F(RealSurveyImport, AnExtendedIndexImportsTheLogInTheFolderItNamesNotOneOfTheSameNameInData)
{
    // The reference rows come from the unchanged delivery, whose index finds each log by its bare
    // name in DATA.
    const IndexRows original = ImportIndex(OriginalPath(QStringLiteral("BORING.XML")));

    // The first log moves to LOG; another borehole's log takes its place in DATA, where its bare
    // name would be looked for. The index, made extended, names each log by its folder.
    DeliveryCopy copy;
    const auto path = [&](const char* name) { return copy.Path(QString::fromLatin1(name)); };
    ASSERT_TRUE(QDir(copy.dir.path()).mkpath(QStringLiteral("LOG")));
    ASSERT_TRUE(QFile::rename(path("DATA/BED0001.XML"), path("LOG/BED0001.XML")));
    // After these two steps, DATA/BED0001.XML holds the third borehole's log, so a lookup by bare
    // name would give wrong rows.
    ASSERT_TRUE(QFile::copy(path("DATA/BED0003.XML"), path("DATA/BED0001.XML")));
    const QString index = QStringLiteral("BORING.XML");
    copy.Replace(index, "<BORING DTD_version=\"2.00\">", "<BORING DTD_version=\"2.00\" expand=\"true\">");
    // Each of the four entries gets a file element right after its serial number. Serial 1 gets
    // LOG\BED0001.XML, and serial 3 gets DATA\BED0003.XML, with backslash separators.
    for (int serial = 1; serial <= 4; ++serial) {
        const QByteArray number = "<ボーリング連番>" + QByteArray::number(serial) + "</ボーリング連番>";
        const QByteArray file = (serial == 1 ? "LOG" : "DATA") + QByteArray("\\BED000") + QByteArray::number(serial);
        copy.Replace(index, number, number + "<調査基本情報><ファイル>" + file + ".XML</ファイル></調査基本情報>");
    }
    // The reference import's messages are cleared, so only the extended import's messages are
    // checked.
    messages.Clear();
    const IndexRows extended = ImportIndex(copy.Path(index));
    EXPECT_TRUE(messages.Messages().isEmpty()) << messages.Messages().join(u'\n').toStdString();
    // Equal rows show that the first entry was read from LOG and not from the substituted file in
    // DATA.
    EXPECT_EQ(extended.bottles, original.bottles);
    EXPECT_EQ(extended.boxes, original.boxes);
}

TEST_F(RealSurveyImport, AStylesheetLineBeforeTheDoctypeChangesNoRow)
{
    // A stylesheet instruction is put after the XML declaration of both the index and the first
    // log. Reading them as an index, as a log and from a container must give the rows of the
    // originals.
    const QByteArray stylesheet = "<?xml-stylesheet type=\"text/xsl\" href=\"BRG0150.XSL\"?>\n";
    const QByteArray declarationEnd = "?>\n";
    DeliveryCopy copy;
    for (const QString& name : {QStringLiteral("BORING.XML"), QStringLiteral("DATA/BED0001.XML")})
        copy.Replace(name, declarationEnd, declarationEnd + stylesheet);
    // Guards the premise that the inserted line sits directly before the DOCTYPE; otherwise the
    // test would show nothing.
    ASSERT_TRUE(ReadFileBytes(copy.Path(QStringLiteral("BORING.XML"))).contains("?>\n" + stylesheet + "<!DOCTYPE"));

    SCOPED_TRACE("as an index");
    const IndexRows original = ImportIndex(OriginalPath(QStringLiteral("BORING.XML")));
    const IndexRows styled = ImportIndex(copy.Path(QStringLiteral("BORING.XML")));
    EXPECT_EQ(styled.bottles, original.bottles);
    EXPECT_EQ(styled.boxes, original.boxes);

    SCOPED_TRACE("as a log");
    TVeltropData originalLog;
    ASSERT_TRUE(ImportLabelsFromBoringLog(OriginalPath(QStringLiteral("DATA/BED0001.XML")), originalLog));
    TVeltropData styledLog;
    ASSERT_TRUE(ImportLabelsFromBoringLog(copy.Path(QStringLiteral("DATA/BED0001.XML")), styledLog));
    EXPECT_FALSE(styledLog.labels.empty());
    EXPECT_EQ(RowsText(styledLog), RowsText(originalLog));
    EXPECT_TRUE(messages.Messages().isEmpty()) << messages.Messages().join(u'\n').toStdString();

    SCOPED_TRACE("inside a boring management file");
    ContainerLayout container;
    // One snapshot block holding the compressed, styled index makes the container. It is written
    // beside the index, where the same log files are found.
    container.Snapshots = {Block(1, Compress(ReadFileBytes(copy.Path(QStringLiteral("BORING.XML")))))};
    ASSERT_TRUE(WriteFileBytes(copy.Path(QStringLiteral("BORING.bmf")), container.Build()));
    const IndexRows packed = ImportIndex(copy.Path(QStringLiteral("BORING.bmf")));
    EXPECT_EQ(packed.bottles, original.bottles);
    EXPECT_EQ(packed.boxes, original.boxes);
    // A container is of the extended form, whose entries here name no file of their own.
    const QString filesMissing = "いくつかの関連付けられた柱状図ファイルが見つかりません。\nファイルの関連付けを見直ししてください";
    // The recorder was empty at the check above, so both messages come from the container import,
    // which ImportIndex runs once for bottles and once for boxes.
    EXPECT_EQ(messages.Messages(), QStringList({filesMissing, filesMissing}));
}

TEST_F(RealSurveyImport, ASecondXmlDeclarationBeforeTheDoctypeIsRefusedInLogsIndexesAndContainers)
{
    // However the second declaration is spelled: its name ends at any white space or at the "?".
    const QByteArray spellings[] = {
        "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n",
        "<?xml\nversion=\"1.0\"?>\n",
        "<?xml?>\n",
        "<?xMl?>\n",
        "<?xml\r\n?>\n",
    };
    const QByteArray declarationEnd = "?>\n";
    const QStringList noDocType{QStringLiteral("DOCTYPE宣言が見つかりません")};
    // These lambdas capture nothing, so they convert to the plain function pointer that the
    // readers table stores.
    const auto loadIndex = [](const QString& path) {
        TBoringManagementData index;
        return LoadBoringIndex(path, index);
    };
    const auto loadLog = [](const QString& path) {
        TBoringLogData log;
        return LoadBoringLog(path, log);
    };
    // A container is loaded by the same function as its plain form, so the table pairs each file
    // with the loader for its content.
    const struct {
        const char* File;
        bool (*Load)(const QString&);
    } readers[] = {
        {"BORING.XML", loadIndex},
        {"BORING.bmf", loadIndex},
        {"DATA/BED0001.XML", loadLog},
        {"DATA/BED0001.bdf", loadLog},
    };
    for (const QByteArray& second : spellings) {
        SCOPED_TRACE(second.toStdString());
        // A fresh copy is made for each spelling, so insertions from earlier spellings do not
        // accumulate.
        DeliveryCopy copy;
        // Packing runs after the edit, so the containers carry the second declaration too. An
        // ASSERT inside this lambda returns only from the lambda.
        const auto pack = [&](const char* from, const char* to) {
            ContainerLayout container;
            container.Snapshots = {Block(1, Compress(ReadFileBytes(copy.Path(QString::fromLatin1(from)))))};
            ASSERT_TRUE(WriteFileBytes(copy.Path(QString::fromLatin1(to)), container.Build()));
        };
        for (const QString& name : {QStringLiteral("BORING.XML"), QStringLiteral("DATA/BED0001.XML")})
            copy.Replace(name, declarationEnd, declarationEnd + second);
        pack("BORING.XML", "BORING.bmf");
        pack("DATA/BED0001.XML", "DATA/BED0001.bdf");

        for (const auto& reader : readers) {
            SCOPED_TRACE(reader.File);
            // Cleared for each reader, so each expectation sees only the messages of its own load.
            messages.Clear();
            EXPECT_FALSE(reader.Load(copy.Path(QString::fromLatin1(reader.File))));
            EXPECT_EQ(messages.Messages(), noDocType);
        }
    }
}

} // namespace
