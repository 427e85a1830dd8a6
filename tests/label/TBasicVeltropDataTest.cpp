/*
 * Tests whole label documents on disk. Saving writes the exact bytes of a golden file and keeps
 * the former file under a .bak name. Loading replaces the paper, setup, sheets and rows without
 * paginating. Settings files hold only the paper and label setup. Broken, oversized or
 * over-counted files are refused with one message, or, when a reason string is passed, with that
 * reason and no message. A save is refused when the written file could not be opened again under
 * the size or value cap in force.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <new>
#include <optional>
#include <sys/stat.h>
#include <vector>

#include "LabelTestSupport.h"
#include "SettingsSandbox.h"
#include "TestLabelDocument.h"
#include "base/LoadLimits.h"
#include "label/TVeltropBoxData.h"
#include "label/TVeltropData.h"

namespace {

// The document that testdata/label/document.json holds.
void FillGoldenDocument(TestLabelDocument& document)
{
    // Paper values chosen for the golden file; the font point 10, a hidden company item and a
    // slash date pattern differ from the setup defaults checked elsewhere.
    document.PaperSetup.label_width = 6500;
    document.PaperSetup.horz_labels = 2;
    document.PaperSetup.portrait = false;
    document.Setup.date_format = QStringLiteral("yyyy/mm/dd");
    document.Setup.show_company_label = false;
    document.Setup.font_point = 10;
    // Two 2 x 6 sheets with two positions switched off, so the sheets array carries printable
    // flags through the file.
    document.Sheets = {TLabelSheet(2, 6), TLabelSheet(2, 6)};
    document.Sheets[0].SetPrintable(0, 0, false);
    document.Sheets[0].SetPrintable(1, 1, false);

    TestLabelRow first;
    first.survey = QStringLiteral("土質調査");
    first.site = QStringLiteral("B-1");
    // At 100000 per unit these depths are 1.15 and 1.45.
    first.st_depth = TDepth(115000);
    first.ed_depth = TDepth(145000);
    // Quotes, a slash and a tab put characters that JSON may escape into the golden bytes.
    first.company = QStringLiteral("\"株\"地質/調査");
    first.note = QStringLiteral("a\tb");
    TestLabelRow second;
    second.print = false;
    second.site = QStringLiteral("B-2");
    second.ed_depth = TDepth(1250000);
    // An empty row between them is left out of the file.
    document.Rows = {first, TestLabelRow(), second};
}

void ExpectSameRow(const TestLabelRow& a, const TestLabelRow& b)
{
    ExpectSameCommonMembers(a, b);
    EXPECT_EQ(a.note, b.note);
}

void ExpectSameSetup(const TestLabelDocument& a, const TestLabelDocument& b)
{
    // The whole paper setup is compared, but of the label setup only the members the golden
    // document changes.
    EXPECT_EQ(a.PaperSetup, b.PaperSetup);
    EXPECT_EQ(a.Setup.date_format, b.Setup.date_format);
    EXPECT_EQ(a.Setup.show_company_label, b.Setup.show_company_label);
    EXPECT_EQ(a.Setup.font_point, b.Setup.font_point);
}

// Like TryLoad for the settings load: a thrown error, such as the bool that a malformed member
// raises, counts as a refused load.
bool TryLoadSettings(TBasicVeltropData& document, const QString& path)
{
    try {
        return document.LoadSettingsFromFile(path);
    } catch (...) {
        return false;
    }
}

// Each test gets its own temporary folder, so case files such as broken.slm are rewritten within
// one test but never shared between tests.
class LabelDocumentFiles : public ::testing::Test, protected TemporaryFolder {
protected:
    // Both loads refuse the file, each showing the refusal once; the settings load leaves the
    // setup as it was.
    void ExpectRefusedByBothLoads(const QString& path, const QString& refusal) const
    {
        TestLabelDocument document;
        FillGoldenDocument(document);
        // The bytes of the filled document are taken before the settings load, so any setup
        // applied in part before the refusal would show as a difference.
        const QByteArray before = SavedBytes(document);
        MessageRecorder messages;
        EXPECT_FALSE(document.LoadSettingsFromFile(path));
        EXPECT_EQ(SavedBytes(document), before);
        TestLabelDocument opened;
        EXPECT_FALSE(opened.LoadFromFile(path));
        // One recorder spans both loads, so each load must show the refusal exactly once.
        EXPECT_EQ(messages.Messages(), (QStringList{refusal, refusal}));
    }

    // The save is refused with the message; the file and its folder stay as they were.
    void ExpectSaveRefused(const TBasicVeltropData& document, const QString& target, const QString& refusal) const
    {
        // The target's bytes and the folder's file names are captured so that a refused save which
        // wrote, renamed or left a temporary file would show up.
        const QByteArray before = ReadFileBytes(target);
        const QStringList files = FileNamesIn(QFileInfo(target).path());
        MessageRecorder messages;
        EXPECT_FALSE(document.SaveToFile(target));
        EXPECT_EQ(messages.Messages(), QStringList{refusal});
        EXPECT_EQ(ReadFileBytes(target), before);
        EXPECT_EQ(FileNamesIn(QFileInfo(target).path()), files);
    }
};

} // namespace

TEST_F(LabelDocumentFiles, SavesTheGoldenBytesAndReadsThemBack)
{
    TestLabelDocument document;
    FillGoldenDocument(document);
    const QString path = PathOf("labels.slm");
    ASSERT_TRUE(document.SaveToFile(path));
    // Byte equality with the test data fixes the member order, indentation and line ends of the
    // whole file.
    EXPECT_EQ(ReadFileBytes(path), ReadFileBytes(TestDataPath(QStringLiteral("label/document.json"))));

    TestLabelDocument read;
    ASSERT_TRUE(read.LoadFromFile(path));
    ExpectSameSetup(read, document);
    EXPECT_EQ(read.Sheets, document.Sheets);
    // The empty middle row is not written, so two rows come back and the second one matches the
    // document's third row.
    ASSERT_EQ(read.Rows.size(), 2u);
    ExpectSameRow(read.Rows[0], document.Rows[0]);
    ExpectSameRow(read.Rows[1], document.Rows[2]);
}

TEST_F(LabelDocumentFiles, LoadingReplacesEverythingAndDoesNotPaginate)
{
    TestLabelDocument document;
    document.AddRows(40);
    document.UpdateSheets();
    document.PaperSetup.margin_top = 1;
    document.Setup.font_point = 20;
    // Empty paper and label sections take their defaults, and the single row replaces the 40 rows
    // added before.
    const QString path = WriteFile("small.slm", R"({"paper_setup": {}, "label_setup": {}, "labels": [{"site": "X"}]})");
    ASSERT_TRUE(document.LoadFromFile(path));
    // margin_top and font_point were changed before the load, so equality with the defaults shows
    // the sections were replaced, not merged.
    EXPECT_EQ(document.PaperSetup, TPaperSetup());
    EXPECT_EQ(document.Setup.font_point, 9);
    // Loading does not paginate: the 40-row sheets are dropped and none are made for the new row.
    EXPECT_TRUE(document.Sheets.empty());
    ASSERT_EQ(document.Rows.size(), 1u);
    EXPECT_EQ(document.Rows[0].site, QStringLiteral("X"));
}

TEST_F(LabelDocumentFiles, AnEmptyDocumentWritesEmptyArrays)
{
    TestLabelDocument document;
    const QString path = PathOf("empty.slm");
    ASSERT_TRUE(document.SaveToFile(path));
    const QByteArray text = ReadFileBytes(path);
    // Even with no rows or sheets, both arrays are written after the setup sections.
    EXPECT_TRUE(text.endsWith("  },\r\n  \"sheets\": [],\r\n  \"labels\": []\r\n}")) << text.toStdString();

    TestLabelDocument read;
    // The rows added before loading must be cleared by the file's empty arrays.
    read.AddRows(3);
    ASSERT_TRUE(read.LoadFromFile(path));
    EXPECT_TRUE(read.Sheets.empty());
    EXPECT_TRUE(read.Rows.empty());
}

TEST_F(LabelDocumentFiles, OptionalPartsAndRepeatedMembers)
{
    // A settings file opened as a document, "sheets" of another type, repeated members.
    struct Case {
        const char* text;
        std::size_t sheets;
        std::size_t rows;
        int marginTop;
    };
    // 875 is the default margin_top. A missing sheets or labels member, a sheets object or a
    // labels string loads as empty. Unknown members are skipped. When a member repeats, the first
    // one is taken: margin 5, one sheet and two rows. Empty rows that are read are kept.
    const Case cases[] = {
        {R"({"paper_setup": {}, "label_setup": {}})", 0, 0, 875},
        {R"({"paper_setup": {}, "label_setup": {}, "sheets": {"col_count": 2}, "labels": []})", 0, 0, 875},
        {R"({"paper_setup": {"margin_top": 5}, "paper_setup": {}, "label_setup": {},
             "sheets": [{}], "sheets": [], "labels": [{}, {}], "labels": []})",
         1, 2, 5},
        {R"({"unknown": [1, 2], "paper_setup": {}, "label_setup": {}, "labels": "none"})", 0, 0, 875},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TestLabelDocument document;
        ASSERT_TRUE(document.LoadFromFile(WriteFile("case.slm", c.text)));
        EXPECT_EQ(document.Sheets.size(), c.sheets);
        EXPECT_EQ(document.Rows.size(), c.rows);
        EXPECT_EQ(document.PaperSetup.margin_top, c.marginTop);
    }
}

TEST_F(LabelDocumentFiles, BrokenFilesFailToLoad)
{
    const QByteArray golden = ReadFileBytes(TestDataPath(QStringLiteral("label/document.json")));
    // Each case breaks one thing. It may not be an object, or be truncated or malformed. A section
    // may be missing or mistyped, or the paper layout out of range: no labels across, 101 down, a
    // negative height or a space that cancels the width. A value may not be an integer or exceed
    // the 32-bit range. A sheet, row or member may be of the wrong kind.
    const QByteArray cases[] = {
        "",
        "[]",
        "\"text\"",
        golden.left(golden.size() / 2),
        golden.left(golden.size() - 1),
        R"({"paper_setup": {} "label_setup": {}})",
        R"({"label_setup": {}})",
        R"({"paper_setup": [], "label_setup": {}})",
        R"({"paper_setup": {}})",
        R"({"paper_setup": {}, "label_setup": 1})",
        R"({"paper_setup": {}, "box_label_setup": {}})",
        R"({"paper_setup": {"horz_labels": 0}, "label_setup": {}})",
        R"({"paper_setup": {"vert_labels": 101}, "label_setup": {}})",
        R"({"paper_setup": {"label_height": -1}, "label_setup": {}})",
        R"({"paper_setup": {"label_width": 1000, "horz_space": -1000}, "label_setup": {}})",
        R"({"paper_setup": {"margin_top": "a"}, "label_setup": {}})",
        R"({"paper_setup": {"margin_top": 2147483648}, "label_setup": {}})",
        R"({"paper_setup": {}, "label_setup": {"site_label": []}})",
        R"({"paper_setup": {}, "label_setup": {}, "sheets": [{"col_count": 0}]})",
        R"({"paper_setup": {}, "label_setup": {}, "sheets": [{"row_count": -6, "col_count": -3}]})",
        R"({"paper_setup": {}, "label_setup": {}, "sheets": [{"row_count": "six"}]})",
        R"({"paper_setup": {}, "label_setup": {}, "sheets": [{}, 1]})",
        R"({"paper_setup": {}, "label_setup": {}, "sheets": [[]]})",
        R"({"paper_setup": {}, "label_setup": {}, "labels": [{}, "row"]})",
        R"({"paper_setup": {}, "label_setup": {}, "labels": [true]})",
        R"({"paper_setup": {}, "label_setup": {}, "labels": [{"st_depth": "deep"}]})",
        R"({"paper_setup": {}, "label_setup": {}, "labels": [{"print": {}}]})",
    };
    for (const QByteArray& text : cases) {
        SCOPED_TRACE(text.toStdString());
        TestLabelDocument document;
        // TryLoad turns a thrown error into false, so returning false and raising both count as a
        // refusal.
        EXPECT_FALSE(TryLoad(document, WriteFile("broken.slm", text)));
    }
    TestLabelDocument document;
    EXPECT_FALSE(TryLoad(document, PathOf("missing.slm")));
}

TEST_F(LabelDocumentFiles, SavingKeepsTheFormerFileAsBackup)
{
    TestLabelDocument document;
    const QString path = PathOf("labels.slm");
    document.AddRows(1);
    ASSERT_TRUE(document.SaveToFile(path));
    const QByteArray first = ReadFileBytes(path);
    document.AddRows(2);
    ASSERT_TRUE(document.SaveToFile(path));
    // After the second save, the first file's bytes sit under the same name with .bak and the
    // target holds the new text.
    EXPECT_EQ(ReadFileBytes(PathOf("labels.bak")), first);
    EXPECT_NE(ReadFileBytes(path), first);

    // A save into a missing folder fails for both the document and the settings, and the folder
    // still holds only the file and its backup.
    EXPECT_FALSE(document.SaveToFile(PathOf("no-such-folder/labels.slm")));
    EXPECT_FALSE(document.SaveSettingsToFile(PathOf("no-such-folder/labels.slms")));
    EXPECT_EQ(QFileInfo(path).dir().entryList(QDir::Files).size(), 2);
}

TEST_F(LabelDocumentFiles, SettingsFilesHoldTheSetupAlone)
{
    TestLabelDocument document;
    FillGoldenDocument(document);
    const QString path = PathOf("layout.slms");
    ASSERT_TRUE(document.SaveSettingsToFile(path));
    const QByteArray golden = ReadFileBytes(TestDataPath(QStringLiteral("label/document.json")));
    const QByteArray text = ReadFileBytes(path);
    // The golden document up to its label setup, closed there.
    EXPECT_EQ(text, golden.left(golden.indexOf("  \"sheets\"") - 3) + "\r\n}");

    TestLabelDocument other;
    other.AddRows(25);
    other.UpdateSheets();
    const std::vector<TLabelSheet> sheets = other.Sheets;
    // Loading settings takes the paper and label setup only. Rows and sheets stay as they were,
    // and Refreshed rises by one.
    ASSERT_TRUE(other.LoadSettingsFromFile(path));
    ExpectSameSetup(other, document);
    EXPECT_EQ(other.Refreshed, 1);
    EXPECT_EQ(other.Rows.size(), 25u);
    EXPECT_EQ(other.Sheets, sheets);

    // A whole document serves as a settings file: only its setup is taken.
    TestLabelDocument third;
    third.AddRows(2);
    ASSERT_TRUE(document.SaveToFile(PathOf("whole.slm")));
    ASSERT_TRUE(third.LoadSettingsFromFile(PathOf("whole.slm")));
    ExpectSameSetup(third, document);
    EXPECT_EQ(third.Rows.size(), 2u);
    // third had no sheets and takes none from the whole document's sheets array.
    EXPECT_TRUE(third.Sheets.empty());
}

TEST_F(LabelDocumentFiles, RefusedSettingsChangeNothing)
{
    // A box-kind settings file, saved with a changed paper so that taking any of it would show.
    TestLabelDocument box(SpecimenBoxLabels);
    box.PaperSetup.label_width = 8500;
    box.PaperSetup.horz_labels = 2;
    const QString boxSettings = PathOf("box.slbs");
    ASSERT_TRUE(box.SaveSettingsToFile(boxSettings));

    // Cases: no sections, not an object, the label section missing or broken after a valid paper,
    // a paper layout out of range or mistyped, and truncated JSON.
    const QByteArray cases[] = {
        "{}",
        "[]",
        R"({"paper_setup": {"horz_labels": 4}})",
        R"({"paper_setup": {"horz_labels": 4}, "label_setup": {"site_label": {}}})",
        R"({"paper_setup": {"horz_labels": 0}, "label_setup": {}})",
        R"({"paper_setup": {"horz_labels": "x"}, "label_setup": {}})",
        R"({"paper_setup": {"horz_labels": 4}, "label_setup": {})",
    };
    TestLabelDocument bottle;
    FillGoldenDocument(bottle);
    const QByteArray before = SavedBytes(bottle);
    // A settings file of the other label kind is refused before anything is taken from it.
    EXPECT_FALSE(bottle.LoadSettingsFromFile(boxSettings));
    for (const QByteArray& text : cases) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_FALSE(TryLoadSettings(bottle, WriteFile("broken.slms", text)));
    }
    EXPECT_FALSE(bottle.LoadSettingsFromFile(PathOf("missing.slms")));
    // Neither the bytes nor the refresh count change, so nothing was kept, even where paper_setup
    // itself was valid.
    EXPECT_EQ(SavedBytes(bottle), before);
    EXPECT_EQ(bottle.Refreshed, 0);
}

TEST(LabelDocument, ClearEmptiesSheetsAndResetsThePaperOnRequest)
{
    TestLabelDocument document;
    document.PaperSetup.label_width = 8500;
    document.AddRows(3);
    document.UpdateSheets();
    // Clear(false) drops the sheets and keeps the paper; Clear(true) also resets the paper to its
    // defaults.
    document.Clear(false);
    EXPECT_TRUE(document.Sheets.empty());
    EXPECT_EQ(document.PaperSetup.label_width, 8500);
    document.Clear(true);
    EXPECT_EQ(document.PaperSetup, TPaperSetup());
}

TEST(LabelDocument, FixFloatToTextDropsATrailingPointZero)
{
    struct Case {
        std::int32_t tenths;
        const char* text;
    };
    // With scale 1 the values are tenths: 305 gives 30.5, whole values drop ".0", and NullInt
    // gives empty text.
    for (const Case& c : {Case{300, "30"}, Case{0, "0"}, Case{305, "30.5"}, Case{-20, "-2"}, Case{NullInt, ""}}) {
        const TFixFloat value(1, c.tenths, KindFixFloat);
        EXPECT_EQ(TBasicVeltropData::FixFloatToText(value), QString::fromLatin1(c.text)) << c.tenths;
    }
}

namespace {

constexpr std::int64_t MiB = 1024 * 1024;

// A label file that passes the size check: only its size matters to what is tested.
QByteArray PaddedSettings(std::int64_t size)
{
    // A short valid settings text padded with trailing spaces, which JSON ignores. size must be at
    // least the text's length.
    QByteArray text = R"({"paper_setup": {"horz_labels": 4}, "label_setup": {}})";
    text.append(QByteArray(size - text.size(), ' '));
    return text;
}

// Small on disk, large as a tree: a million empty rows.
QByteArray ManyEmptyRows()
{
    QByteArray text = R"({"paper_setup": {}, "label_setup": {}, "labels": [)";
    // About three bytes per row keep the file near 3 MB while parsing it builds a million nodes.
    for (int i = 0; i < 1'000'000; ++i)
        text.append("{},");
    text.append("{}]}");
    return text;
}

} // namespace

TEST_F(LabelDocumentFiles, FilesOverTheSizeCapAreRefusedBeforeReading)
{
    SettingsSandbox sandbox;
    // The stored setting is in MiB, so a value of 1 makes the cap 1048576 bytes.
    ASSERT_TRUE(sandbox.WriteProgramInteger(QStringLiteral("LabelFileLimitMiB"), 1));
    EXPECT_EQ(LabelFileLimit(), MiB);

    // A file of exactly the cap passes, and one byte more is refused by both loads with the size
    // message naming the file.
    const QString exact = WriteFile("exact.slms", PaddedSettings(MiB));
    const QString over = WriteFile("over.slms", PaddedSettings(MiB + 1));
    ExpectRefusedByBothLoads(over, QStringLiteral("ファイル \"%1\" は大きすぎるため、読み込めません（上限 1 MiB）。").arg(over));

    TestLabelDocument document;
    MessageRecorder messages;
    EXPECT_TRUE(document.LoadSettingsFromFile(exact));
    EXPECT_EQ(document.PaperSetup.horz_labels, 4);
    // The load at the limit succeeds without showing any message.
    EXPECT_TRUE(messages.Messages().isEmpty());
}

// A usable setup and, where a document holds its rows, more empty arrays than the node cap
// takes: read as rows while the file is parsed, or held whole when only the setup is wanted.
TEST_F(LabelDocumentFiles, FilesOfTooManyValuesAreRefusedNamingTheFile)
{
    // With a node cap of 100, the labels array alone holds 101 empty arrays.
    const JsonNodeLimitOverride cap(100);
    QByteArray text = R"({"paper_setup": {"horz_labels": 4}, "label_setup": {}, "labels": [[])";
    for (int i = 0; i < 100; ++i)
        text.append(",[]");
    const QString path = WriteFile("many.slm", text + "]}");
    ExpectRefusedByBothLoads(path, QStringLiteral("ファイル \"%1\" は要素が多すぎるため、読み込めません（上限 100 個）。").arg(path));
}

TEST_F(LabelDocumentFiles, ADocumentTooLargeToOpenAgainIsNotSaved)
{
    SettingsSandbox sandbox;
    const QString target = PathOf("labels.slm");
    TestLabelDocument document;
    FillGoldenDocument(document);
    ASSERT_TRUE(document.SaveToFile(target));
    // A row of one and a half MiB: saved under a cap of 2 MiB, refused under 1 MiB.
    document.AddRows(1);
    // 3 * MiB / 2 characters of x, one byte each in UTF-8, make the file larger than 1 MiB and
    // smaller than 2 MiB.
    document.Rows.back().note = QString(3 * MiB / 2, u'x');
    ASSERT_TRUE(sandbox.WriteProgramInteger(QStringLiteral("LabelFileLimitMiB"), 2));
    // Under the 2 MiB cap the save succeeds. The cap is then lowered, and the same save must leave
    // the earlier target untouched.
    ASSERT_GT(SavedBytes(document).size(), MiB);

    ASSERT_TRUE(sandbox.WriteProgramInteger(QStringLiteral("LabelFileLimitMiB"), 1));
    ExpectSaveRefused(document, target,
                      QStringLiteral("ファイル \"%1\" は大きすぎて開けなくなるため、保存しませんでした（上限 1 MiB）。").arg(target));
}

// The save counts the values as opening counts them: at a cap of exactly the document's values it
// is saved and opens again; at one less, opening refuses that file and the save is refused.
TEST_F(LabelDocumentFiles, ADocumentOfMoreValuesThanOpeningTakesIsNotSaved)
{
    TestLabelDocument document;
    FillGoldenDocument(document);
    const QString target = PathOf("labels.slm");
    ASSERT_TRUE(document.SaveToFile(target));
    TQdJsonObject saved;
    ASSERT_TRUE(saved.LoadFromFile(target));
    // The value count of the saved tree sets both caps below.
    const std::int64_t values = CountJsonValues(saved);
    {
        const JsonNodeLimitOverride cap(values);
        ASSERT_TRUE(document.SaveToFile(target));
        TestLabelDocument opened;
        EXPECT_TRUE(opened.LoadFromFile(target));
    }
    // At one less than the document's values, opening refuses the file saved above with a single
    // message.
    const JsonNodeLimitOverride cap(values - 1);
    {
        MessageRecorder messages;
        TestLabelDocument opened;
        EXPECT_FALSE(opened.LoadFromFile(target));
        EXPECT_EQ(messages.Messages().size(), 1);
    }
    // The target still holds the save made at the exact cap. The refused save leaves it and the
    // folder unchanged, and its message names the lowered cap.
    ExpectSaveRefused(document, target,
                      QStringLiteral("ファイル \"%1\" は要素が多すぎて開けなくなるため、保存しませんでした（上限 %2 個）。")
                          .arg(target)
                          .arg(values - 1));
}

// Asked why, both loads of both kinds tell it and show nothing; the reason is what a message that
// names the file adds to it.
TEST_F(LabelDocumentFiles, AFailedLoadTellsWhyWhenAsked)
{
    SettingsSandbox sandbox;
    ASSERT_TRUE(sandbox.WriteProgramInteger(QStringLiteral("LabelFileLimitMiB"), 1));
    const JsonNodeLimitOverride cap(100);
    // Both setup sections are present, so either kind would read the file and the value count is
    // the only cause of refusal.
    QByteArray manyValues = R"({"paper_setup": {}, "label_setup": {}, "box_label_setup": {}, "labels": [[])";
    for (int i = 0; i < 100; ++i)
        manyValues.append(",[]");
    TVeltropData bottles;
    TVeltropBoxData boxes;
    const QString notLabels = QStringLiteral("ラベルデータのファイルではありません");
    const QString badPaper = QStringLiteral("用紙のレイアウトが正しくありません");
    const QString badLabels = QStringLiteral("ラベルの設定が正しくありません");
    struct Case {
        const char* name;
        QString path;
        // Empty where that kind reads the file.
        QString bottleReason;
        QString boxReason;
    };
    // The kinds differ in two cases. The bottle kind reads a bottle settings file while the box
    // kind names it as a bottle file, and the reverse holds for a box document. A font point of 0
    // in label_setup is refused by the bottle kind, and the box kind refuses the file for lacking
    // its own section. If a fixture save fails, its path is empty and the case fails.
    const Case cases[] = {
        {"missing", PathOf("missing.slm"), QStringLiteral("ファイルがありません"), QStringLiteral("ファイルがありません")},
        {"an array", WriteFile("array.slm", "[]"), notLabels, notLabels},
        {"a text", WriteFile("text.slm", "\"R5.12.01\""), notLabels, notLabels},
        {"no paper", WriteFile("nopaper.slm", R"({"label_setup": {}, "box_label_setup": {}})"), notLabels, notLabels},
        {"no label items", WriteFile("items.slm", R"({"paper_setup": {}})"), badLabels, badLabels},
        {"no labels across", WriteFile("across.slm", R"({"paper_setup": {"horz_labels": 0}, "label_setup": {}})"),
            badPaper, badPaper},
        {"bottle labels of no size", WriteFile("point.slm", R"({"paper_setup": {}, "label_setup": {"font_point": 0}})"),
            badLabels, badLabels},
        {"a bottle settings file", bottles.SaveSettingsToFile(PathOf("bottles.slms")) ? PathOf("bottles.slms") : QString(),
            {}, QStringLiteral("標本瓶データのファイルです")},
        {"a box document", boxes.SaveToFile(PathOf("boxes.slm")) ? PathOf("boxes.slm") : QString(),
            QStringLiteral("標本箱データのファイルです"), {}},
        {"too large", WriteFile("large.slm", PaddedSettings(MiB + 1)), QStringLiteral("大きすぎます（上限 1 MiB）"),
            QStringLiteral("大きすぎます（上限 1 MiB）")},
        {"too many values", WriteFile("many.slm", manyValues + "]}"), QStringLiteral("要素が多すぎます（上限 100 個）"),
            QStringLiteral("要素が多すぎます（上限 100 個）")},
    };
    MessageRecorder messages;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const bool box : {false, true}) {
            const QString& expected = box ? c.boxReason : c.bottleReason;
            const std::unique_ptr<TBasicVeltropData> document =
                box ? std::unique_ptr<TBasicVeltropData>(new TVeltropBoxData) : std::make_unique<TVeltropData>();
            QString reason = QStringLiteral("untouched");
            // A successful load must leave the reason unchanged, and a failed one must set exactly
            // the expected text.
            EXPECT_EQ(document->LoadSettingsFromFile(c.path, &reason), expected.isEmpty());
            EXPECT_EQ(reason, expected.isEmpty() ? QStringLiteral("untouched") : expected) << "settings, box " << box;
            reason = QStringLiteral("untouched");
            // The full load is tried on the document NewDocument returns, with the same check on
            // the reason.
            EXPECT_EQ(document->NewDocument()->LoadFromFile(c.path, &reason), expected.isEmpty());
            EXPECT_EQ(reason, expected.isEmpty() ? QStringLiteral("untouched") : expected) << "document, box " << box;
        }
    }
    // Passing a reason suppresses every message, across all cases and both kinds.
    EXPECT_TRUE(messages.Messages().isEmpty()) << messages.Messages().join(u'\n').toStdString();

    // What only a document holds.
    const QString sheets = WriteFile("sheets.slm", R"({"paper_setup": {}, "label_setup": {}, "sheets": [1]})");
    const QString rows = WriteFile("rows.slm", R"({"paper_setup": {}, "label_setup": {}, "labels": [1]})");
    // A sheet or row that is a number is refused by the full load with a reason naming sheets or
    // rows.
    for (const auto& [path, expected] : {std::pair{sheets, QStringLiteral("シートのデータが正しくありません")},
             std::pair{rows, QStringLiteral("ラベル行のデータが正しくありません")}}) {
        QString reason;
        EXPECT_FALSE(TVeltropData().LoadFromFile(path, &reason));
        EXPECT_EQ(reason, expected);
    }
}

namespace {

// A document whose setup cannot be written for want of memory.
class MemoryShortDocument : public TestLabelDocument {
public:
    // WriteSetup throws std::bad_alloc, which both saves must report as lack of memory.
    bool WriteSetup(TQdJsonObject&) const override { throw std::bad_alloc(); }
};

} // namespace

// Asked why, both saves tell it and show nothing; the file stays as it was. A settings file holds
// no rows, so only the document is too large with a long row.
TEST_F(LabelDocumentFiles, AFailedSaveTellsWhyWhenAsked)
{
    SettingsSandbox sandbox;
    ASSERT_TRUE(sandbox.WriteProgramInteger(QStringLiteral("LabelFileLimitMiB"), 1));
    const QString readOnly = WriteFile("readonly.slm", "old");
    // Mode 0444 makes the file read-only. Both saves must fail and leave its content "old".
    ASSERT_EQ(::chmod(QFile::encodeName(readOnly).constData(), 0444), 0);
    const QString target = PathOf("target.slm");
    TestLabelDocument plain;
    FillGoldenDocument(plain);
    TestLabelDocument large;
    large.AddRows(1);
    large.Rows.back().note = QString(3 * MiB / 2, u'x');
    const MemoryShortDocument memoryShort;
    struct Case {
        const char* name;
        const TBasicVeltropData& document;
        QString path;
        std::int64_t valueCap;  // 0: the cap in force
        QString reason;
        bool settingsToo;
    };
    // The large document fails only as a document, because its size lies in a row. A cap of 5
    // values is below the golden document's count, so plain fails both saves.
    const Case cases[] = {
        {"folder missing", plain, PathOf("missing/target.slm"), 0, QStringLiteral("フォルダがありません"), true},
        {"read-only file", plain, readOnly, 0, QStringLiteral("書き込みが禁止されています"), true},
        {"too large", large, target, 0, QStringLiteral("大きすぎて開けなくなります（上限 1 MiB）"), false},
        {"too many values", plain, target, 5, QStringLiteral("要素が多すぎて開けなくなります（上限 5 個）"), true},
        {"out of memory", memoryShort, target, 0, QStringLiteral("メモリが不足しています"), true},
    };
    MessageRecorder messages;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The optional holds a cap override only for cases that set one, and only for that
        // iteration.
        std::optional<JsonNodeLimitOverride> cap;
        if (c.valueCap > 0)
            cap.emplace(c.valueCap);
        QString reason;
        EXPECT_FALSE(c.document.SaveToFile(c.path, &reason));
        EXPECT_EQ(reason, c.reason);
        if (c.settingsToo) {
            reason.clear();
            EXPECT_FALSE(c.document.SaveSettingsToFile(c.path, &reason));
            EXPECT_EQ(reason, c.reason);
        }
    }
    EXPECT_TRUE(messages.Messages().isEmpty()) << messages.Messages().join(u'\n').toStdString();
    EXPECT_EQ(ReadFileBytes(readOnly), "old");
    // No case left target.slm or any other file behind; the folder holds only the read-only file.
    EXPECT_FALSE(QFileInfo::exists(target));
    EXPECT_EQ(FileNamesIn(QFileInfo(target).path()), QStringList{"readonly.slm"});
}

TEST(LabelFileLimit, DefaultsTo64MiB)
{
    SettingsSandbox sandbox;
    EXPECT_EQ(LabelFileLimit(), 64 * MiB);
}

TEST_F(LabelDocumentFiles, RunningOutOfMemoryFailsAndChangesNothing)
{
    if (!AddressSpaceLimitWorks())
        GTEST_SKIP() << "an address-space limit cannot be set beside the sanitizers' shadow memory";
    const QString huge = WriteFile("huge.slm", ManyEmptyRows());
    const QString target = PathOf("target.slm");
    TestLabelDocument document;
    FillGoldenDocument(document);
    ASSERT_TRUE(document.SaveToFile(target));
    const QByteArray before = ReadFileBytes(target);

    // The work runs in a child process, so the address-space limit stays out of the test process.
    // The return code names the step that went wrong, and an escaped exception gives 255.
    const int result = RunInChildProcess([&] {
        MessageRecorder messages;
        TestLabelDocument large;
        // These are made before the limit is set, so the allocations under the limit are those of
        // loading and saving.
        large.AddRows(100'000);
        TestLabelDocument opened;
        // Growth is capped at 32 MiB, and each of the three calls below is expected to fail for
        // lack of memory.
        if (!LimitAddressSpaceGrowth(32 * MiB))
            return 1;
        // Called without a catch: anything that escapes ends the child with 255.
        const bool loaded = opened.LoadFromFile(huge);
        // document is the golden one, and check 4 requires its setup to survive the failed
        // settings load.
        const bool settingsLoaded = document.LoadSettingsFromFile(huge);
        const bool saved = large.SaveToFile(target);
        if (!RemoveAddressSpaceLimit())
            return 2;
        if (loaded || settingsLoaded || saved)
            return 3;
        // This runs after the limit is lifted, since SavedBytes writes snapshot.json and needs
        // memory.
        if (SavedBytes(document) != before || ReadFileBytes(target) != before)
            return 4;
        const QString message = QStringLiteral("メモリが不足しています");
        // Each of the three failures shows the out-of-memory message once.
        if (messages.Messages() != QStringList{message, message, message})
            return 5;
        return 0;
    });
    EXPECT_EQ(result, 0);
    // The child's files remain for the parent to see. The failed save left only the original
    // target, and snapshot.json is the file SavedBytes wrote.
    EXPECT_EQ(FileNamesIn(QFileInfo(target).path()),
              (QStringList{"huge.slm", "snapshot.json", "target.slm"}));
}

namespace {

// An overload of the header's TextOf for whole documents. It writes to a byte array, so texts are
// compared without the disk.
QByteArray TextOf(const TBasicVeltropData& document)
{
    QByteArray text;
    EXPECT_TRUE(document.SaveToStream(text));
    return text;
}

template <class Document>
struct TextCase {
    const char* name;
    std::function<void(Document&)> change;
    bool same;
};

// Each change is made to a document after a copy was taken; the copy must tell whether the text
// changed exactly as the written texts do.
template <class Document>
void ExpectTextComparisonFollowsTheText(const Document& start, const std::vector<TextCase<Document>>& cases)
{
    for (const TextCase<Document>& c : cases) {
        SCOPED_TRACE(c.name);
        // Two copies of the start: one is changed, and the other keeps the text from before the
        // change. start itself is never modified.
        const std::unique_ptr<TBasicVeltropData> copy = start.CopyDocument();
        auto& document = dynamic_cast<Document&>(*copy);
        const std::unique_ptr<TBasicVeltropData> saved = document.CopyDocument();
        c.change(document);
        // Byte equality of the two written texts is the reference, and WritesSameTextAs must agree
        // with it in both directions.
        EXPECT_EQ(TextOf(document) == TextOf(*saved), c.same);
        EXPECT_EQ(document.WritesSameTextAs(*saved), c.same);
        EXPECT_EQ(saved->WritesSameTextAs(document), c.same);
    }
}

} // namespace

TEST(LabelDocumentText, AComparisonWithACopyFollowsTheBottleText)
{
    TVeltropData start;
    for (int i = 0; i < 3; ++i) {
        TLabelData row;
        row.survey = QStringLiteral("調査");
        row.site = QStringLiteral("B-%1").arg(i + 1);
        // The last cases rely on these values. The count is written to hundredths and the date
        // without a time of day, so 12.001 and 45000.25 write the same text.
        row.count1 = 12.0;
        row.date = 45000;
        start.labels.push_back(row);
    }
    // The sheets are built before the copies, so the cases that switch a position off or add a
    // sheet change an existing sheet list.
    start.UpdateSheets();
    const std::vector<TextCase<TVeltropData>> cases = {
        {"nothing", [](TVeltropData&) {}, true},
        {"a typed site", [](TVeltropData& d) { d.labels[1].site = QStringLiteral("B-9"); }, false},
        {"a print tick", [](TVeltropData& d) { d.labels[2].print = false; }, false},
        {"a place switched off", [](TVeltropData& d) { d.Sheets[0].SetPrintable(0, 0, false); }, false},
        {"a sheet more", [](TVeltropData& d) { d.Sheets.emplace_back(3, 6); }, false},
        {"the paper", [](TVeltropData& d) { d.PaperSetup.horz_labels = 2; }, false},
        {"an option", [](TVeltropData& d) { d.omit_denominator = !d.omit_denominator; }, false},
        {"a caption", [](TVeltropData& d) { d.label_setup.layer_label = QStringLiteral("土質"); }, false},
        {"a row more", [](TVeltropData& d) { d.labels.push_back(d.labels[0]); }, false},
        {"a row less", [](TVeltropData& d) { d.labels.pop_back(); }, false},
        {"two rows swapped", [](TVeltropData& d) { std::swap(d.labels[0], d.labels[1]); }, false},
        {"a row emptied", [](TVeltropData& d) { d.labels[1] = TLabelData(); }, false},
        // Rows the file leaves out, and values it writes the same.
        {"a blank row appended", [](TVeltropData& d) { d.AddNewLabel(); }, true},
        {"a blank row between", [](TVeltropData& d) { d.labels.insert(d.labels.begin() + 1, TLabelData()); }, true},
        {"a count past its hundredths", [](TVeltropData& d) { d.labels[0].count1 = 12.001; }, true},
        {"a date's time of day", [](TVeltropData& d) { d.labels[2].date = 45000.25; }, true},
    };
    ExpectTextComparisonFollowsTheText(start, cases);

    TVeltropBoxData boxes;
    // An empty bottle document and an empty box document do not compare as writing the same text.
    EXPECT_FALSE(TVeltropData().WritesSameTextAs(boxes));
}

TEST(LabelDocumentText, AComparisonWithACopyFollowsTheBoxText)
{
    TVeltropBoxData start;
    TBoxLabelData row;
    row.survey = QStringLiteral("調査");
    row.date_from = 45000;
    start.AddLabel(row);
    start.UpdateSheets();
    const std::vector<TextCase<TVeltropBoxData>> cases = {
        {"nothing", [](TVeltropBoxData&) {}, true},
        {"a typed number", [](TVeltropBoxData& d) { d.Labels[0].number = QStringLiteral("1/3"); }, false},
        {"the title", [](TVeltropBoxData& d) { d.Setup.title = QStringLiteral("標本"); }, false},
        {"a depth alone in a row", [](TVeltropBoxData& d) { d.Labels.emplace_back().st_depth = TDepth(100000); }, true},
        {"the period's time of day", [](TVeltropBoxData& d) { d.Labels[0].date_from = 45000.5; }, true},
    };
    ExpectTextComparisonFollowsTheText(start, cases);
}
