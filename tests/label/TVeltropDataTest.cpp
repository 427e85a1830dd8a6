/*
 * Checks the bottle label document: its options (unit_type, proc_m_layer, display_nvalue and four
 * flags), which rows print and how their texts are recomputed from the options, and saving and
 * loading documents and settings files. Row builds a row without counts. FillGoldenDocument builds
 * the document stored as bottle.slm: two parts and a whole row for one test, a blank new row, and
 * a one-layer test. ExpectSameRow and ExpectSameOptions compare what a round trip keeps. The last
 * test checks that rows read during parsing still give the outcome a whole document would.
 */
#include <gtest/gtest.h>

#include "LabelTestSupport.h"
#include "TestLabelDocument.h"
#include "TestSupport.h"
#include "label/TVeltropData.h"

namespace {

// A row without counts, such as the new-row command makes.
TLabelData Row(const char* site, int sub, bool print = true)
{
    TLabelData row;
    row.total_count = NullInt;
    row.site = QString::fromLatin1(site);
    row.sub_num = sub;
    row.print = print;
    return row;
}

// The rows of one test that the import split at 5.30 m (layer A above, B below), then a test
// within one layer, as the import builds them under "without".
void FillGoldenDocument(TVeltropData& document)
{
    // Every option is set away from its default (cm, without, simple, then false, true, false,
    // false, as ReadFromTheRoot shows), so the golden file proves each one is written.
    document.unit_type = TUnitType::Mm;
    document.proc_m_layer = TProcMultiLayer::Within;
    document.display_nvalue = TDisplayNValue::WithText;
    document.display_coef = true;
    document.omit_denominator = false;
    document.reject_after = true;
    document.merge_soil_names = true;
    document.PaperSetup.margin_top = 1000;
    document.label_setup.layer_label = QStringLiteral("土質名");
    document.label_setup.date_format = QStringLiteral("ggE年m月d日");
    document.label_setup.font_point = 8;
    document.Sheets = {TLabelSheet(3, 6)};
    document.Sheets[0].SetPrintable(2, 0, false);

    TLabelData row;
    row.survey = QStringLiteral("県道改良工事に伴う地質調査");
    row.site = QStringLiteral("No.1");
    row.company = QStringLiteral("\"株\"地質/調査");
    // Depths are in hundred-thousandths of a metre; the test range 5.15 to 5.45 m and the totals
    // are shared by the three rows of this test.
    row.test_st_depth = TDepth(515000);
    row.test_ed_depth = TDepth(545000);
    row.total_count = 12;
    row.total_length = 300;
    row.date = 43586;

    row.st_depth = TDepth(500000);
    row.ed_depth = TDepth(530000);
    row.layer = QStringLiteral("A");
    row.count1 = 5.0;
    row.length1 = 150;
    row.count2 = NullInt;
    row.length2 = NullInt;
    row.sub_num = 1;
    row.print = false;
    document.AddLabel(row);

    row.st_depth = TDepth(530000);
    row.ed_depth = TDepth(550000);
    row.layer = QStringLiteral("B");
    // 2/3 cannot be written exactly in any decimal form; ExpectSameRow allows 0.005 on count1, and
    // the part text later shows it as 0.7.
    row.count1 = 2.0 / 3.0;
    row.length1 = 150;
    row.count2 = 5;
    row.length2 = 150;
    row.sub_num = 2;
    document.AddLabel(row);

    row.st_depth = TDepth(500000);
    row.ed_depth = TDepth(550000);
    row.layer = QStringLiteral("A/B");
    row.count1 = 12;
    row.count2 = 12;
    row.length1 = row.length2 = 300;
    // sub_num is -1 for the whole-test row and 1 and 2 for the parts; ApplyDataSetup uses these
    // values to choose which rows print.
    row.sub_num = -1;
    row.print = true;
    document.AddLabel(row);

    // An unedited new row is not saved.
    document.AddNewLabel();

    TLabelData single;
    single.site = QStringLiteral("No.1");
    single.test_st_depth = TDepth(615000);
    single.test_ed_depth = TDepth(640000);
    single.st_depth = TDepth(600000);
    single.ed_depth = TDepth(640000);
    single.layer = QStringLiteral("粘土");
    single.count1 = NullDouble;
    single.total_count = 50;
    single.total_length = 250;
    single.count2 = 50;
    single.length1 = single.length2 = 250;
    document.AddLabel(single);
}

void ExpectSameRow(const TLabelData& a, const TLabelData& b)
{
    ExpectSameCommonMembers(a, b);
    EXPECT_EQ(a.test_st_depth, b.test_st_depth);
    EXPECT_EQ(a.test_ed_depth, b.test_ed_depth);
    EXPECT_EQ(a.sampling_st_depth, b.sampling_st_depth);
    EXPECT_EQ(a.sampling_ed_depth, b.sampling_ed_depth);
    EXPECT_EQ(a.show_st_depth, b.show_st_depth);
    EXPECT_EQ(a.show_ed_depth, b.show_ed_depth);
    EXPECT_EQ(a.layer, b.layer);
    // count1 is a double, so it is compared within a tolerance, and whether it is unset is checked
    // separately.
    EXPECT_NEAR(a.count1, b.count1, 0.005);
    EXPECT_EQ(IsNotSetFloat(a.count1), IsNotSetFloat(b.count1));
    EXPECT_EQ(a.length1, b.length1);
    EXPECT_EQ(a.count2, b.count2);
    EXPECT_EQ(a.length2, b.length2);
    EXPECT_EQ(a.total_count, b.total_count);
    EXPECT_EQ(a.total_length, b.total_length);
    EXPECT_EQ(a.show_n_text, b.show_n_text);
    EXPECT_EQ(a.date, b.date);
    EXPECT_EQ(a.sub_num, b.sub_num);
}

void ExpectSameOptions(const TVeltropData& a, const TVeltropData& b)
{
    EXPECT_EQ(a.unit_type, b.unit_type);
    EXPECT_EQ(a.proc_m_layer, b.proc_m_layer);
    EXPECT_EQ(a.display_nvalue, b.display_nvalue);
    EXPECT_EQ(a.display_coef, b.display_coef);
    EXPECT_EQ(a.omit_denominator, b.omit_denominator);
    EXPECT_EQ(a.reject_after, b.reject_after);
    EXPECT_EQ(a.merge_soil_names, b.merge_soil_names);
}

class BottleDocumentFiles : public ::testing::Test, protected TemporaryFolder {};

} // namespace

TEST(BottleOptions, ReadFromTheRoot)
{
    struct Case {
        const char* members;
        TUnitType unit;
        TProcMultiLayer layers;
        TDisplayNValue style;
    };
    // Each case starts from non-default options, so an absent or empty key must reset to cm,
    // without and simple, and the four flags, absent here, to false, true, false, false. An
    // unknown text or a number gives auto, without and with_text instead, unlike the empty-text
    // result.
    const Case cases[] = {
        {"", TUnitType::Cm, TProcMultiLayer::Without, TDisplayNValue::Simple},
        {R"("unit_type": "", "proc_m_layer": "", "display_nvalue": "",)", TUnitType::Cm, TProcMultiLayer::Without,
         TDisplayNValue::Simple},
        {R"("unit_type": "mm", "proc_m_layer": "single", "display_nvalue": "with_text",)", TUnitType::Mm,
         TProcMultiLayer::Single, TDisplayNValue::WithText},
        {R"("unit_type": "auto", "proc_m_layer": "within", "display_nvalue": "simple",)", TUnitType::Auto,
         TProcMultiLayer::Within, TDisplayNValue::Simple},
        {R"("unit_type": "cm", "proc_m_layer": "without",)", TUnitType::Cm, TProcMultiLayer::Without,
         TDisplayNValue::Simple},
        // Texts are compared exactly; an unknown one reads as a fixed value.
        {R"("unit_type": "MM", "proc_m_layer": "Single", "display_nvalue": "Simple",)", TUnitType::Auto,
         TProcMultiLayer::Without, TDisplayNValue::WithText},
        {R"("unit_type": 1, "proc_m_layer": 0, "display_nvalue": 0,)", TUnitType::Auto, TProcMultiLayer::Without,
         TDisplayNValue::WithText},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.members);
        TVeltropData document;
        document.unit_type = TUnitType::Mm;
        document.proc_m_layer = TProcMultiLayer::Single;
        document.display_nvalue = TDisplayNValue::WithText;
        document.display_coef = document.reject_after = document.merge_soil_names = true;
        document.omit_denominator = false;
        const QByteArray json = QByteArray("{") + c.members + R"("paper_setup": {}, "label_setup": {}})";
        ASSERT_TRUE(document.ReadSetup(ParseJson(json)));
        EXPECT_EQ(document.unit_type, c.unit);
        EXPECT_EQ(document.proc_m_layer, c.layers);
        EXPECT_EQ(document.display_nvalue, c.style);
        EXPECT_FALSE(document.display_coef);
        EXPECT_TRUE(document.omit_denominator);
        EXPECT_FALSE(document.reject_after);
        EXPECT_FALSE(document.merge_soil_names);
    }

    TVeltropData document;
    // The flags accept other JSON kinds: the text TRUE and 1 read as true, and 0 as false.
    ASSERT_TRUE(document.ReadSetup(ParseJson(R"({"paper_setup": {}, "label_setup": {}, "display_coef": "TRUE",
        "omit_denominator": 0, "reject_after": true, "merge_soil_names": 1})")));
    EXPECT_TRUE(document.display_coef);
    EXPECT_FALSE(document.omit_denominator);
    EXPECT_TRUE(document.reject_after);
    EXPECT_TRUE(document.merge_soil_names);
}

TEST(BottleOptions, WrittenBetweenThePaperAndTheLabelSetup)
{
    TVeltropData document;
    TQdJsonObject root;
    ASSERT_TRUE(document.WriteSetup(root));
    // The options sit between the two sections in this fixed order, and the enum members are
    // written as lower-case texts.
    EXPECT_EQ(KeysOf(root), QStringList({"paper_setup", "unit_type", "proc_m_layer", "display_nvalue", "display_coef",
                                         "omit_denominator", "reject_after", "merge_soil_names", "label_setup"}));
    EXPECT_EQ(root.GetString(QStringLiteral("unit_type"), QString()), QStringLiteral("cm"));
    EXPECT_EQ(root.GetString(QStringLiteral("proc_m_layer"), QString()), QStringLiteral("without"));
    EXPECT_EQ(root.GetString(QStringLiteral("display_nvalue"), QString()), QStringLiteral("simple"));

    // Values outside the lists are written as fixed texts.
    const QString key = QStringLiteral("k");
    // Out-of-range values write auto, without and with_text, the same values that unknown texts
    // read as; each helper returns a node under the key it is given.
    EXPECT_EQ(TVeltropData::UnitTypeToJson(key, static_cast<TUnitType>(7))->Value, QStringLiteral("auto"));
    EXPECT_EQ(TVeltropData::ProcMultiLayerToJson(key, static_cast<TProcMultiLayer>(-1))->Value, QStringLiteral("without"));
    EXPECT_EQ(TVeltropData::DisplayNValueToJson(key, static_cast<TDisplayNValue>(2))->Value, QStringLiteral("with_text"));
    EXPECT_EQ(TVeltropData::ProcMultiLayerToJson(key, TProcMultiLayer::Within)->Value, QStringLiteral("within"));
    EXPECT_EQ(TVeltropData::ProcMultiLayerToJson(key, TProcMultiLayer::Single)->Key, key);
}

TEST(BottleOptions, ClearingWithTheSetupKeepsOnlyTheSoilNameMerge)
{
    TVeltropData document;
    FillGoldenDocument(document);
    // Clear(false) empties rows and sheets and keeps the options, label setup and paper.
    document.Clear(false);
    EXPECT_TRUE(document.labels.empty());
    EXPECT_TRUE(document.Sheets.empty());
    EXPECT_EQ(document.unit_type, TUnitType::Mm);
    EXPECT_EQ(document.label_setup.font_point, 8);
    EXPECT_EQ(document.PaperSetup.margin_top, 1000);

    FillGoldenDocument(document);
    // Clear(true) resets options, label setup and paper, except merge_soil_names, which keeps the
    // true that FillGoldenDocument set.
    document.Clear(true);
    EXPECT_TRUE(document.labels.empty());
    TVeltropData fresh;
    fresh.merge_soil_names = true;
    ExpectSameOptions(document, fresh);
    EXPECT_EQ(document.label_setup.font_point, 9);
    EXPECT_EQ(document.label_setup.layer_label, QStringLiteral("試料土質"));
    EXPECT_EQ(document.PaperSetup, TPaperSetup());
}

TEST(BottleRows, PrintCountAndIndex)
{
    TVeltropData document;
    // Only print flags count: b and c print, so printed position 0 is row 1 and position 1 is row
    // 2.
    document.labels = {Row("a", 0, false), Row("b", 0), Row("c", 0)};
    EXPECT_EQ(document.GetPrintLabelCount(), 2);
    EXPECT_EQ(document.GetPrintLabelIndex(0), 1);
    EXPECT_EQ(document.GetPrintLabelIndex(1), 2);
    EXPECT_EQ(document.GetPrintLabelIndex(2), NullInt);
    EXPECT_EQ(document.GetPrintLabelIndex(-1), NullInt);
}

TEST(BottleRows, DataSetupDecidesWhichRowsArePrinted)
{
    // In Single mode the whole row and the one-layer row print and the parts do not; in Without
    // and Within the parts and the one-layer row print and the whole row does not. Every row
    // starts unprinted, so each true comes from ApplyDataSetup.
    const std::pair<TProcMultiLayer, std::vector<bool>> cases[] = {
        {TProcMultiLayer::Single, {true, false, false, true}},
        {TProcMultiLayer::Without, {false, true, true, true}},
        {TProcMultiLayer::Within, {false, true, true, true}},
    };
    for (const auto& [mode, printed] : cases) {
        TVeltropData document;
        document.labels = {Row("whole", -1, false), Row("part 1", 1, false), Row("part 2", 2, false), Row("single", 0, false)};
        document.proc_m_layer = mode;
        document.ApplyDataSetup();
        for (std::size_t i = 0; i < printed.size(); ++i)
            EXPECT_EQ(document.labels[i].print, printed[i]) << static_cast<int>(mode) << " " << i;
    }
}

TEST(BottleRows, DataSetupRecomputesRowsWithCounts)
{
    TVeltropData document;
    // counted has a total length but no total count; ApplyDataSetup gives it the text "-", a
    // sampling start of 1.00 m against the test start of 1.15 m, and a print flag.
    TLabelData counted = Row("counted", 0);
    counted.test_st_depth = TDepth(115000);
    counted.test_ed_depth = TDepth(145000);
    counted.total_count = NullInt;
    counted.total_length = 300;
    counted.show_n_text = QStringLiteral("typed");
    // typed has neither total, so its own text stays and no sampling depth is set, but it is still
    // marked printed.
    TLabelData typed = Row("typed", 0, false);
    typed.test_st_depth = TDepth(115000);
    typed.total_count = NullInt;
    typed.total_length = NullInt;
    typed.show_n_text = QStringLiteral("typed");
    // A part that lies below the sample loses its print flag again.
    TLabelData below = Row("below", 1);
    below.test_st_depth = TDepth(115000);
    below.test_ed_depth = TDepth(145000);
    below.st_depth = TDepth(150000);
    below.total_count = 12;
    below.total_length = 300;
    document.labels = {counted, typed, below};

    document.ApplyDataSetup();
    EXPECT_TRUE(document.labels[0].print);
    EXPECT_EQ(document.labels[0].show_n_text, QStringLiteral("-"));
    EXPECT_EQ(document.labels[0].sampling_st_depth, TDepth(100000));
    EXPECT_TRUE(document.labels[1].print);
    EXPECT_EQ(document.labels[1].show_n_text, QStringLiteral("typed"));
    EXPECT_TRUE(document.labels[1].sampling_st_depth.IsNull());
    EXPECT_FALSE(document.labels[2].print);

    document.labels[0].show_n_text = QStringLiteral("typed");
    document.labels[1].print = false;
    // RefreshLabelTexts rebuilds the text of a row with counts, like ApplyDataSetup, but leaves
    // print flags as they are.
    document.RefreshLabelTexts();
    EXPECT_EQ(document.labels[0].show_n_text, QStringLiteral("-"));
    EXPECT_FALSE(document.labels[1].print);
}

TEST_F(BottleDocumentFiles, SavesTheGoldenBytesAndReadsThemBack)
{
    TVeltropData document;
    FillGoldenDocument(document);
    const QString path = PathOf("bottle.slm");
    // The bytes must equal the stored bottle.slm, so member order, number formatting and escaping
    // are all fixed by that file.
    ASSERT_TRUE(document.SaveToFile(path));
    EXPECT_EQ(ReadFileBytes(path), ReadFileBytes(TestDataPath(QStringLiteral("label/bottle.slm"))));

    TVeltropData read;
    ASSERT_TRUE(read.LoadFromFile(path));
    ExpectSameOptions(read, document);
    EXPECT_EQ(read.PaperSetup, document.PaperSetup);
    EXPECT_EQ(read.Sheets, document.Sheets);
    EXPECT_EQ(read.label_setup.layer_label, document.label_setup.layer_label);
    EXPECT_EQ(read.label_setup.date_format, document.label_setup.date_format);
    EXPECT_EQ(read.label_setup.font_point, 8);
    // The blank row is left out.
    ASSERT_EQ(read.labels.size(), 4u);
    ExpectSameRow(read.labels[0], document.labels[0]);
    ExpectSameRow(read.labels[1], document.labels[1]);
    ExpectSameRow(read.labels[2], document.labels[2]);
    // With the blank row left out, read row 3 is the document's row 4.
    ExpectSameRow(read.labels[3], document.labels[4]);
    // WithText and mm give the whole row "12回 / 300mm"; the part text has no spaces and shows 2/3
    // with one decimal.
    EXPECT_EQ(read.labels[0].show_n_text, QStringLiteral("12回 / 300mm"));
    EXPECT_EQ(read.GetPartNValueText(read.labels[1]), QStringLiteral("0.7回/150mm"));
    EXPECT_EQ(read.GetPartNValueText(read.labels[3]), QStringLiteral("50回/250mm"));
    EXPECT_EQ(read.GetDepthRangeText(read.labels[2]), QString::fromUtf16(u"5.00 \uFF5E 5.45m"));
    EXPECT_EQ(read.GetDateText(read.labels[2]), QStringLiteral("令和1年5月1日"));

    // The rows follow options changed after loading.
    read.unit_type = TUnitType::Cm;
    read.omit_denominator = true;
    read.reject_after = false;
    read.proc_m_layer = TProcMultiLayer::Single;
    read.ApplyDataSetup();
    // With cm, omit_denominator on and Single mode, the whole row drops its length while the
    // one-layer row shows 25 cm for its 250 mm; the sampling end equals the row's end depth of
    // 5.50 m rather than the test end of 5.45 m; only those two rows print.
    EXPECT_EQ(read.labels[2].show_n_text, QStringLiteral("12回"));
    EXPECT_EQ(read.labels[2].sampling_ed_depth, TDepth(550000));
    EXPECT_EQ(read.labels[3].show_n_text, QStringLiteral("50回 / 25cm"));
    EXPECT_EQ(read.GetPrintLabelCount(), 2);
}

// Far below the node cap: a real document of this size holds about 250,000 values.
TEST_F(BottleDocumentFiles, ADocumentOfTenThousandFullRowsOpens)
{
    TVeltropData golden;
    FillGoldenDocument(golden);
    TVeltropData document;
    for (int i = 0; i < 10000; ++i) {
        // Rows cycle through the two parts and the whole row of the golden test, each with its own
        // site, so the last row read can be checked against the last written.
        TLabelData row = golden.labels[static_cast<std::size_t>(i % 3)];
        row.site = QStringLiteral("No.%1").arg(i);
        document.AddLabel(row);
    }
    const QString path = PathOf("large.slm");
    ASSERT_TRUE(document.SaveToFile(path));
    // MessageRecorder collects the messages raised while loading; none may appear for a document
    // of this size.
    MessageRecorder messages;
    TVeltropData read;
    ASSERT_TRUE(read.LoadFromFile(path));
    ASSERT_EQ(read.labels.size(), 10000u);
    ExpectSameRow(read.labels.back(), document.labels.back());
    EXPECT_TRUE(messages.Messages().isEmpty());
}

TEST_F(BottleDocumentFiles, SettingsFilesCarryTheOptionsAndRefreshTheRows)
{
    TVeltropData source;
    FillGoldenDocument(source);
    source.unit_type = TUnitType::Cm;
    const QString path = PathOf("layout.slms");
    ASSERT_TRUE(source.SaveSettingsToFile(path));
    TQdJsonObject root;
    ASSERT_TRUE(root.LoadFromFile(path));
    // Nine root keys: paper_setup, the seven options and label_setup, with no rows or sheets.
    EXPECT_EQ(KeysOf(root).size(), 9);

    TVeltropData document;
    FillGoldenDocument(document);
    document.Sheets.clear();
    // Loading settings keeps the five rows and the empty sheet list, but rebuilds the texts of
    // rows with counts in the new unit, 30 cm for 300 mm.
    ASSERT_TRUE(document.LoadSettingsFromFile(path));
    EXPECT_EQ(document.unit_type, TUnitType::Cm);
    EXPECT_EQ(document.labels.size(), 5u);
    EXPECT_TRUE(document.Sheets.empty());
    EXPECT_EQ(document.labels[0].show_n_text, QStringLiteral("12回 / 30cm"));
    // A new row without counts keeps its texts.
    EXPECT_TRUE(document.labels[3].show_n_text.isEmpty());
}

TEST_F(BottleDocumentFiles, UnusableSetupsAndRowsFailToLoad)
{
    // Refused: no label_setup, a font size of zero or below, an option of the wrong JSON kind, a
    // row member that does not convert, an impossible date (February 29 of 2019), or a row that is
    // not an object.
    const char* cases[] = {
        R"({"paper_setup": {}, "unit_type": "mm"})",
        R"({"paper_setup": {}, "label_setup": {"font_point": 0}})",
        R"({"paper_setup": {}, "label_setup": {"font_point": -9}})",
        R"({"paper_setup": {}, "unit_type": [], "label_setup": {}})",
        R"({"paper_setup": {}, "label_setup": {}, "labels": [{"count1": "x"}]})",
        R"({"paper_setup": {}, "label_setup": {}, "labels": [{"date": "2019/02/29"}]})",
        R"({"paper_setup": {}, "label_setup": {}, "labels": [{}, 1]})",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        TVeltropData document;
        EXPECT_FALSE(TryLoad(document, WriteFile("case.slm", text)));
    }

    TVeltropData document;
    // An empty labels array loads as a document with no rows.
    ASSERT_TRUE(document.LoadFromFile(WriteFile("empty.slm", R"({"paper_setup": {}, "label_setup": {}, "labels": []})")));
    EXPECT_TRUE(document.labels.empty());
}

// The rows are read while the file is parsed; what becomes of them is still decided in the order
// of a whole document: the text itself, the setup, the sheets, every element an object, then the
// first row that fails.
TEST_F(BottleDocumentFiles, RowsReadWhileParsingGiveTheOutcomeOfTheWholeDocument)
{
    // outcome reduces a load to one text: false, malformed for a JSON syntax error, the message of
    // any other raised error, or true followed by the sites read, joined by |.
    const auto outcome = [this](const char* text) -> QString {
        TVeltropData document;
        try {
            if (!document.LoadFromFile(WriteFile("case.slm", text)))
                return QStringLiteral("false");
        } catch (const EJsonReaderException&) {
            return QStringLiteral("malformed");
        } catch (const EQdException& error) {
            return error.Message;
        }
        QStringList sites;
        for (const TLabelData& row : document.labels)
            sites << row.site;
        return QStringLiteral("true ") + sites.join(u'|');
    };
    // badDate is the message for the impossible date, expected when that row fails first even
    // though a later row is also bad.
    const QString badDate = QStringLiteral("'2019/02/29' は有効な日付ではありません");
    struct Case {
        const char* text;
        QString expected;
    };
    // Traces: a trailing comma makes the text malformed despite the bad date before it; an integer
    // too large for the reader raises its own message ahead of the row's date; a missing
    // label_setup, a sheet that is not an object, or a row that is not an object gives false;
    // otherwise the first bad row raises. When labels appears twice only the first counts, even
    // when it is not an array. In the case with null and 2.5, those are passed over and a repeated
    // site keeps its first value. A labels key inside another object is ignored.
    const Case cases[] = {
        {R"({"labels": [{"date": "2019/02/29"}], "paper_setup": {}, "label_setup": {}, })", "malformed"},
        {R"({"paper_setup": {}, "label_setup": {}, "labels": [{"date": "2019/02/29"}], "n": 99999999999})",
            QStringLiteral("'99999999999' は有効な整数値ではありません")},
        {R"({"labels": [{"date": "2019/02/29"}], "paper_setup": {}})", "false"},
        {R"({"paper_setup": {}, "label_setup": {}, "labels": [{"date": "2019/02/29"}], "sheets": [1]})", "false"},
        {R"({"paper_setup": {}, "label_setup": {}, "labels": [{"date": "2019/02/29"}, 1]})", "false"},
        {R"({"paper_setup": {}, "label_setup": {}, "labels": [{"site": "a"}, {"date": "2019/02/29"}, {"date": "x"}]})",
            badDate},
        {R"({"paper_setup": {}, "label_setup": {}, "labels": "none", "labels": [{"date": "2019/02/29"}]})", "true "},
        {R"({"paper_setup": {}, "label_setup": {}, "labels": [{"site": "a"}], "labels": [{"date": "2019/02/29"}]})",
            "true a"},
        {R"({"labels": [{"site": "a"}, null, 2.5, {"site": "b", "site": "c"}], "paper_setup": {}, "label_setup": {}})",
            "true a|b"},
        {R"({"paper_setup": {}, "label_setup": {}, "x": {"labels": [1]}, "labels": [{"site": "a"}]})", "true a"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(outcome(c.text), c.expected) << c.text;
}
