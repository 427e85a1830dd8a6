/*
 * Checks the specimen box label document: its paper and setup defaults, clearing, which rows print
 * and how pagination places them, the depth-range and survey-period texts, and saving and loading
 * whole documents and settings-only files. Row builds a row holding only a site and a print flag.
 * FillGoldenDocument builds the document whose saved bytes must equal the stored test files.
 * ExpectSameRow and ExpectSameSetup compare what a round trip keeps. The file tests run in a
 * TemporaryFolder fixture, write there, and either compare with the stored data or feed crafted
 * JSON to the loader.
 */
#include <gtest/gtest.h>

#include "LabelTestSupport.h"
#include "TestLabelDocument.h"
#include "TestSupport.h"
#include "label/TVeltropBoxData.h"
#include "label/TVeltropData.h"

namespace {

constexpr TDateTime April1st2019 = 43556;
constexpr TDateTime April12th2019 = 43567;

TBoxLabelData Row(const char* site, bool print = true)
{
    TBoxLabelData row;
    row.site = QString::fromLatin1(site);
    row.print = print;
    return row;
}

// The document that testdata/label/box.slb holds, and whose setup box.slbs holds.
void FillGoldenDocument(TVeltropBoxData& document)
{
    // Only margin_top and vert_labels differ from a new box document's paper, so the saved paper
    // section differs from the box defaults in just those two members.
    document.PaperSetup.margin_top = 1000;
    document.PaperSetup.vert_labels = 5;
    document.Setup.title = QStringLiteral("土質標本箱");
    document.Setup.survey_font_point = 16;
    document.Setup.style = TBoxLabelStyle::Box2;
    document.Setup.show_title = true;
    document.Setup.show_tombow = true;
    document.Setup.date_format = QStringLiteral("yyyy/m/d");
    document.Setup.show_company_label = false;
    // One sheet of two columns by five rows, with column 1 of row 0 not printable.
    document.Sheets = {TLabelSheet(2, 5)};
    document.Sheets[0].SetPrintable(1, 0, false);

    // As an import makes it: texts as the log gives them, line break included.
    TBoxLabelData imported;
    // The survey keeps its line break and the company its quotes and slash, so the golden bytes
    // also cover how such characters are written.
    imported.survey = QStringLiteral("県道改良工事に伴う\n地質調査");
    imported.site = QStringLiteral("B-3");
    imported.st_depth = TDepth(0);
    // Depths are in hundred-thousandths of a metre, so 1643000 is the 16.43 m that the depth text
    // shows after reading.
    imported.ed_depth = TDepth(1643000);
    imported.company = QStringLiteral("\"株\"地質/調査");
    imported.date_from = 41568;
    imported.date_to = 41571;
    document.AddLabel(imported);

    // Only a depth range: left out of the file.
    TBoxLabelData depthsOnly;
    depthsOnly.st_depth = TDepth(0);
    depthsOnly.ed_depth = TDepth(500000);
    document.AddLabel(depthsOnly);

    // Typed in: no depths, no survey period, not printed.
    TBoxLabelData typed = Row("B-4", false);
    typed.number = QStringLiteral("2/2");
    document.AddLabel(typed);
}

void ExpectSameRow(const TBoxLabelData& a, const TBoxLabelData& b)
{
    // Only the box row's own fields are added to the shared common-member checks.
    ExpectSameCommonMembers(a, b);
    EXPECT_EQ(a.date_from, b.date_from);
    EXPECT_EQ(a.date_to, b.date_to);
    EXPECT_EQ(a.number, b.number);
}

void ExpectSameSetup(const TBoxLabelSetup& a, const TBoxLabelSetup& b)
{
    EXPECT_EQ(a.title, b.title);
    EXPECT_EQ(a.survey_font_point, b.survey_font_point);
    EXPECT_EQ(a.style, b.style);
    EXPECT_EQ(a.show_title, b.show_title);
    EXPECT_EQ(a.show_tombow, b.show_tombow);
    EXPECT_EQ(a.date_format, b.date_format);
    EXPECT_EQ(a.show_company_label, b.show_company_label);
    EXPECT_EQ(a.depth_label, b.depth_label);
}

// Each test gets its own temporary folder, and PathOf and WriteFile put its files there.
class BoxDocumentFiles : public ::testing::Test, protected TemporaryFolder {};

} // namespace

TEST(BoxDocument, PaperOfANewDocumentAndAfterClearing)
{
    // A new box document takes the common paper defaults with two 85 mm labels across, and its own
    // depth label.
    TVeltropBoxData document;
    EXPECT_EQ(document.GetKind(), SpecimenBoxLabels);
    TPaperSetup expected;
    expected.label_width = 8500;
    expected.horz_labels = 2;
    EXPECT_EQ(document.PaperSetup, expected);
    EXPECT_EQ(document.Setup.depth_label, QStringLiteral("深度範囲"));
    const auto opened = document.NewDocument();
    EXPECT_EQ(opened->GetKind(), SpecimenBoxLabels);
    EXPECT_EQ(opened->PaperSetup, expected);

    FillGoldenDocument(document);
    // Clear(false) drops rows and sheets but keeps paper and setup as FillGoldenDocument left
    // them.
    document.Clear(false);
    EXPECT_TRUE(document.Labels.empty());
    EXPECT_TRUE(document.Sheets.empty());
    EXPECT_EQ(document.PaperSetup.margin_top, 1000);
    EXPECT_EQ(document.PaperSetup.label_width, 8500);
    EXPECT_EQ(document.Setup.style, TBoxLabelStyle::Box2);

    FillGoldenDocument(document);
    // With true, paper and setup are reset as well, and the depth label returns to the common text
    // rather than the box text seen at the start.
    document.Clear(true);
    EXPECT_TRUE(document.Labels.empty());
    EXPECT_TRUE(document.Sheets.empty());
    // The common defaults, not those of a new box document.
    EXPECT_EQ(document.PaperSetup, TPaperSetup());
    EXPECT_EQ(document.Setup.depth_label, QStringLiteral("採取深度"));
    EXPECT_EQ(document.Setup.style, TBoxLabelStyle::Box1);
    EXPECT_EQ(document.Setup.title, TBoxLabelSetup().title);
}

TEST(BoxDocument, RowsToPrint)
{
    TVeltropBoxData document;
    // An empty document prints nothing, and asking for any printed position returns NullInt.
    EXPECT_EQ(document.GetPrintLabelCount(), 0);
    EXPECT_EQ(document.GetPrintLabelIndex(0), NullInt);

    document.AddLabel(Row("a"));
    document.AddLabel(Row("b", false));
    document.AddLabel(Row("c"));
    EXPECT_EQ(document.Labels.back().site, QStringLiteral("c"));
    EXPECT_EQ(document.GetPrintLabelCount(), 2);
    // GetPrintLabelIndex maps the n-th printed row to its index in Labels: a and c print, so 0
    // gives 0 and 1 gives 2, while 2 and -1 have no printed row.
    const std::pair<int, int> indexes[] = {{0, 0}, {1, 2}, {2, NullInt}, {-1, NullInt}};
    for (const auto& [n, index] : indexes)
        EXPECT_EQ(document.GetPrintLabelIndex(n), index) << n;

    // Pagination places exactly the printed rows: two across, one down.
    document.PaperSetup.vert_labels = 1;
    document.AddLabel(Row("d"));
    document.UpdateSheets();
    ASSERT_EQ(document.Sheets.size(), 2u);
    EXPECT_EQ(document.GetSheetFirstLabel(1), 3);
}

TEST(BoxDocument, DepthRangeAndSurveyPeriodTexts)
{
    struct DepthCase {
        TDepth start;
        TDepth end;
        const char16_t* text;
    };
    // 1545999 also shows 15.45, so the end is cut to two decimals rather than rounded; a null end
    // leaves only the unit, and a null start leaves an empty start.
    const DepthCase depths[] = {
        {TDepth(0), TDepth(1545000), u"0.00 \uFF5E 15.45m"},
        {TDepth(0), TDepth(1545999), u"0.00 \uFF5E 15.45m"},
        {TDepth(0), TDepth(), u"0.00 \uFF5E m"},
        {TDepth(), TDepth(), u" \uFF5E m"},
    };
    TVeltropBoxData document;
    for (const DepthCase& c : depths) {
        TBoxLabelData row;
        row.st_depth = c.start;
        row.ed_depth = c.end;
        EXPECT_EQ(document.GetDepthRangeText(row), QString::fromUtf16(c.text));
    }

    struct DateCase {
        const char* pattern;
        TDateTime from;
        TDateTime to;
        const char16_t* text;
    };
    // A period needs a start: a start alone prints one date, an end alone or neither prints
    // nothing, and equal dates still print as a range.
    const DateCase dates[] = {
        {"yyyy年mm月dd日", April1st2019, April12th2019, u"2019年04月01日 \uFF5E 2019年04月12日"},
        {"yyyy年mm月dd日", April1st2019, 0, u"2019年04月01日"},
        {"yyyy年mm月dd日", 0, April12th2019, u""},
        {"yyyy年mm月dd日", 0, 0, u""},
        {"yyyy/mm/dd", April1st2019, April1st2019, u"2019/04/01 \uFF5E 2019/04/01"},
        // An empty pattern from a file gives the short form; no pattern letter reaches anything
        // but the label's own formatter.
        {"", April1st2019, April12th2019, u"2019/04/01 \uFF5E 2019/04/12"},
        {"%s%n'y'", April1st2019, 0, u"%s%n'19'"},
    };
    for (const DateCase& c : dates) {
        // In the last case % and n pass through as literal text and the quotes stay, while y
        // becomes the two-digit year.
        document.Setup.date_format = QString::fromUtf8(c.pattern);
        TBoxLabelData row;
        row.date_from = c.from;
        row.date_to = c.to;
        EXPECT_EQ(document.GetDatesText(row), QString::fromUtf16(c.text)) << c.pattern;
    }
}

TEST_F(BoxDocumentFiles, SavesTheGoldenBytesAndReadsThemBack)
{
    TVeltropBoxData document;
    FillGoldenDocument(document);
    // The bytes must equal the stored box.slb, so any change to member order, spacing or character
    // escaping fails here.
    const QString path = PathOf("box.slb");
    ASSERT_TRUE(document.SaveToFile(path));
    EXPECT_EQ(ReadFileBytes(path), ReadFileBytes(TestDataPath(QStringLiteral("label/box.slb"))));
    // The depth-only row stays in the document.
    EXPECT_EQ(document.Labels.size(), 3u);

    TVeltropBoxData read;
    // A row added before loading must not survive, because the load replaces the rows instead of
    // adding to them.
    read.AddLabel(Row("stale"));
    ASSERT_TRUE(read.LoadFromFile(path));
    EXPECT_EQ(read.PaperSetup, document.PaperSetup);
    EXPECT_EQ(read.Sheets, document.Sheets);
    ExpectSameSetup(read.Setup, document.Setup);
    // The depth-only row is not written, so the second row read matches the document's third.
    ASSERT_EQ(read.Labels.size(), 2u);
    ExpectSameRow(read.Labels[0], document.Labels[0]);
    ExpectSameRow(read.Labels[1], document.Labels[2]);
    EXPECT_EQ(read.GetDepthRangeText(read.Labels[0]), QString::fromUtf16(u"0.00 \uFF5E 16.43m"));
    EXPECT_EQ(read.GetDatesText(read.Labels[0]), QString::fromUtf16(u"2013/10/21 \uFF5E 2013/10/24"));
    EXPECT_EQ(read.GetDatesText(read.Labels[1]), QString());
}

TEST_F(BoxDocumentFiles, SettingsFilesCarryPaperAndSetupOnly)
{
    TVeltropBoxData source;
    FillGoldenDocument(source);
    const QString path = PathOf("box.slbs");
    // A settings file holds the paper and box setup sections only, and its bytes must equal the
    // stored box.slbs.
    ASSERT_TRUE(source.SaveSettingsToFile(path));
    EXPECT_EQ(ReadFileBytes(path), ReadFileBytes(TestDataPath(QStringLiteral("label/box.slbs"))));

    TVeltropBoxData document;
    document.AddLabel(Row("kept"));
    document.Sheets = {TLabelSheet(2, 6)};
    // Loading settings replaces paper and setup but keeps the rows and sheets already in the
    // document.
    ASSERT_TRUE(document.LoadSettingsFromFile(path));
    EXPECT_EQ(document.PaperSetup, source.PaperSetup);
    ExpectSameSetup(document.Setup, source.Setup);
    ASSERT_EQ(document.Labels.size(), 1u);
    EXPECT_EQ(document.Sheets, std::vector<TLabelSheet>{TLabelSheet(2, 6)});

    // A paper setup that lacks the label width and count takes the common defaults.
    ASSERT_TRUE(document.LoadSettingsFromFile(WriteFile("bare.slbs", R"({"paper_setup": {}, "box_label_setup": {}})")));
    EXPECT_EQ(document.PaperSetup, TPaperSetup());
    EXPECT_EQ(document.Setup.depth_label, QStringLiteral("採取深度"));

    // A layout of the other kind is refused and changes nothing.
    TVeltropData bottle;
    const QString bottlePath = PathOf("bottle.slms");
    ASSERT_TRUE(bottle.SaveSettingsToFile(bottlePath));
    document.Setup.style = TBoxLabelStyle::Free1;
    // A bottle settings file carries label_setup rather than box_label_setup, so the box load
    // fails and style keeps Free1.
    EXPECT_FALSE(document.LoadSettingsFromFile(bottlePath));
    EXPECT_EQ(document.Setup.style, TBoxLabelStyle::Free1);
}

TEST_F(BoxDocumentFiles, SurveyPeriodsInFiles)
{
    struct Case {
        const char* row;
        bool loads;
        TDateTime from;
        TDateTime to;
    };
    // Missing keys, empty texts and 1899/12/30 all read as 0; a text that is not a date, or month
    // 13, fails the whole load.
    const Case cases[] = {
        {R"({"site": "B-1"})", true, 0, 0},
        {R"({"site": "B-1", "date_from": "", "date_to": ""})", true, 0, 0},
        {R"({"site": "B-1", "date_from": "1899/12/30", "date_to": "1899/12/30"})", true, 0, 0},
        {R"({"site": "B-1", "date_from": "2019/04/01", "date_to": "2019/04/12"})", true, April1st2019, April12th2019},
        {R"({"site": "B-1", "date_from": "abc"})", false, 0, 0},
        {R"({"site": "B-1", "date_to": "2019/13/01"})", false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        const QString path = WriteFile(
            "case.slb", QByteArray(R"({"paper_setup": {}, "box_label_setup": {}, "labels": [)") + c.row + "]}");
        // The open document is replaced only by a document that loaded.
        TVeltropBoxData open;
        FillGoldenDocument(open);
        // NewDocument returns a separate document, so a failing TryLoad leaves the open one and
        // its three rows as they were.
        const auto opened = open.NewDocument();
        ASSERT_EQ(TryLoad(*opened, path), c.loads);
        EXPECT_EQ(open.Labels.size(), 3u);
        EXPECT_EQ(open.Labels[0].date_from, 41568);
        if (!c.loads)
            continue;
        // NewDocument of a box document yields a box document, so the cast to the derived type
        // holds.
        auto& read = dynamic_cast<TVeltropBoxData&>(*opened);
        ASSERT_EQ(read.Labels.size(), 1u);
        EXPECT_EQ(read.Labels[0].date_from, c.from);
        EXPECT_EQ(read.Labels[0].date_to, c.to);
    }
}

TEST_F(BoxDocumentFiles, UnusableSetupsAndRowsFailToLoad)
{
    // Refused: a missing section or one of the wrong JSON kind, a bottle setup section in place of
    // the box one, an unusable label count, a font size of zero or below, a title that is not a
    // string, a row that is not an object, or a row member that does not convert.
    const char* cases[] = {
        R"({"box_label_setup": {}})",
        R"({"paper_setup": {}})",
        R"({"paper_setup": {}, "label_setup": {}})",
        R"({"paper_setup": {}, "box_label_setup": []})",
        R"({"paper_setup": {"horz_labels": 0}, "box_label_setup": {}})",
        R"({"paper_setup": {}, "box_label_setup": {"title_font_point": 0}})",
        R"({"paper_setup": {}, "box_label_setup": {"survey_font_point": -14}})",
        R"({"paper_setup": {}, "box_label_setup": {"other_font_point": 0}})",
        R"({"paper_setup": {}, "box_label_setup": {"title": {}}})",
        R"({"paper_setup": {}, "box_label_setup": {}, "labels": [{"site": "B-1"}, 1]})",
        R"({"paper_setup": {}, "box_label_setup": {}, "labels": [{"site": "B-1"}, []]})",
        R"({"paper_setup": {}, "box_label_setup": {}, "labels": [{"number": {}}]})",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        TVeltropBoxData document;
        EXPECT_FALSE(TryLoad(document, WriteFile("case.slb", text)));
    }

    TVeltropBoxData document;
    // The labels key may be absent, and an empty paper_setup gives the common defaults, not the
    // box ones.
    ASSERT_TRUE(document.LoadFromFile(WriteFile("empty.slb", R"({"paper_setup": {}, "box_label_setup": {}})")));
    EXPECT_TRUE(document.Labels.empty());
    EXPECT_EQ(document.PaperSetup, TPaperSetup());
}
