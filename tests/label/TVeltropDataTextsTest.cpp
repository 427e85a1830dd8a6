/*
 * Checks how TVeltropData turns a sampling test's blows and penetration into N-value text, derives
 * a sampling range from a test range, fills the shown fields of label rows, and formats their
 * depth, date and N-value texts. Helpers build documents with chosen unit, style and denominator
 * options, and build rows from centimetre depths. Each test calls one public method and compares
 * the text or depths it produces. UpdateLabel writes the sampling range and N text into a row, and
 * AddLabel computes a row the same way before storing it, so later texts read those computed
 * fields.
 */
#include <gtest/gtest.h>

#include <QDate>
#include <cmath>
#include <memory>

#include "SettingsSandbox.h"
#include "base/Qdgengo.h"
#include "label/TVeltropData.h"

namespace {

// The three display options FormatNValue reads from a document: the unit of the penetration, plain
// or suffixed style, and whether a 30 cm penetration drops its denominator.
struct NValueOptions {
    TUnitType unit;
    TDisplayNValue style;
    bool omitDenominator;
};

// Returns a new document with only these three options set; everything else keeps the type's
// defaults.
std::unique_ptr<TVeltropData> Document(const NValueOptions& options)
{
    auto document = std::make_unique<TVeltropData>();
    document->unit_type = options.unit;
    document->display_nvalue = options.style;
    document->omit_denominator = options.omitDenominator;
    return document;
}

// The most used options: centimetres, plain numbers, and no denominator for a full 30 cm
// penetration.
constexpr NValueOptions CmSimple{TUnitType::Cm, TDisplayNValue::Simple, true};

// Depths in centimetres, as the tables of sampling ranges give them.
TDepth Cm(double centimetres)
{
    // TDepth counts thousandths of a centimetre here, so Cm(415.7) is 415700. llround rounds to
    // the nearest whole unit before the 32-bit cast.
    return TDepth(static_cast<std::int32_t>(std::llround(centimetres * 1000)));
}

// A row of a whole test, or of one of its parts when sub is above 0.
TLabelData TestRow(double testStart, double testEnd, int blows, int penetration, int sub = 0)
{
    // Only the test range, totals and part number are set. st_depth, ed_depth and the per-part
    // counts keep their defaults, so the layer-part tests set them themselves.
    TLabelData row;
    row.test_st_depth = Cm(testStart);
    row.test_ed_depth = Cm(testEnd);
    row.total_count = blows;
    // total_length is the penetration in millimetres: 300 reads as 30 cm in the N-value text.
    row.total_length = penetration;
    row.sub_num = sub;
    return row;
}

} // namespace

TEST(NValueText, WholeCounts)
{
    struct Case {
        NValueOptions options;
        std::int32_t count;
        std::int32_t length;
        const char16_t* text;
    };
    // In cm mode the length is divided by ten (255 gives 25.5, 100 gives 10); in mm mode it is
    // shown as is. With omitDenominator set, the 300 cases drop the denominator while 255 and 100
    // keep it. WithText adds a unit suffix to both numbers, Auto behaves as cm, and an unset count
    // or length gives "-".
    const Case cases[] = {
        {CmSimple, 12, 300, u"12"},
        {{TUnitType::Cm, TDisplayNValue::Simple, false}, 12, 300, u"12 / 30"},
        {CmSimple, 50, 255, u"50 / 25.5"},
        {{TUnitType::Cm, TDisplayNValue::WithText, true}, 50, 255, u"50回 / 25.5cm"},
        {{TUnitType::Mm, TDisplayNValue::WithText, true}, 50, 255, u"50回 / 255mm"},
        {{TUnitType::Mm, TDisplayNValue::Simple, true}, 12, 300, u"12"},
        {{TUnitType::Mm, TDisplayNValue::Simple, false}, 12, 300, u"12 / 300"},
        {{TUnitType::Cm, TDisplayNValue::WithText, true}, 12, 300, u"12回"},
        {{TUnitType::Mm, TDisplayNValue::WithText, true}, 12, 300, u"12回"},
        {{TUnitType::Auto, TDisplayNValue::WithText, true}, 50, 255, u"50回 / 25.5cm"},
        {{TUnitType::Auto, TDisplayNValue::Simple, false}, 0, 0, u"0 / 0"},
        {CmSimple, 50, 100, u"50 / 10"},
        {CmSimple, NullInt, 300, u"-"},
        {{TUnitType::Mm, TDisplayNValue::WithText, false}, NullInt, 255, u"-"},
        // A count without its penetration has no N value either.
        {CmSimple, 12, NullInt, u"-"},
        {{TUnitType::Mm, TDisplayNValue::WithText, false}, 12, NullInt, u"-"},
    };
    for (const Case& c : cases) {
        // The streamed count and length name the failing case in the gtest message.
        EXPECT_EQ(Document(c.options)->FormatNValue(c.count, c.length, QStringLiteral(" / ")), QString::fromUtf16(c.text))
            << c.count << " " << c.length;
    }
}

TEST(NValueText, FractionalCountsHaveOneDecimal)
{
    const auto document = Document(CmSimple);
    const QString slash = QStringLiteral("/");
    // Fractional counts are rounded to one decimal and a trailing .0 is dropped: 7.46 becomes 7.5,
    // while 7.04 rounds to 7.0 and prints as 7.
    EXPECT_EQ(document->FormatNValue(7.46, 120, slash), QStringLiteral("7.5/12"));
    EXPECT_EQ(document->FormatNValue(7.0, 120, slash), QStringLiteral("7/12"));
    EXPECT_EQ(document->FormatNValue(7.04, 120, slash), QStringLiteral("7/12"));
    // 0.25 rounds up to 0.3, and its 300 penetration is omitted just as a whole count's would be.
    EXPECT_EQ(document->FormatNValue(0.25, 300, slash), QStringLiteral("0.3"));
    EXPECT_EQ(document->FormatNValue(NullDouble, 120, slash), QStringLiteral("-"));
    EXPECT_EQ(document->FormatNValue(5.0, NullInt, slash), QStringLiteral("-"));
    // Unset counts, NaN, and a huge value such as 1e300 all give the same "-" as an unset length.
    EXPECT_EQ(document->FormatNValue(1e300, 120, slash), QStringLiteral("-"));
    EXPECT_EQ(document->FormatNValue(std::nan(""), 120, slash), QStringLiteral("-"));
}

TEST(SamplingRange, FromTheTestRangeAndItsBlows)
{
    struct Case {
        double testStart, testEnd;
        std::int32_t blows;
        bool rejectAfter;
        double start, end;
        bool forceExtend = false;
    };
    // Start rules these cases show: a test starting 15 or 65 cm into a metre loses 15 cm whatever
    // the blows. Other starts lose 15 cm when blows are unset or within the tested 8 to 49, but
    // keep their place at 0 or 50 blows, and 415.7 lands on 400. After that, a range from 45 cm up
    // to just under 50 cm is extended to end 50 cm after the start, unless reject_after is set. A
    // start below zero then becomes 0, so 10-40 first becomes -5 to 45 and ends as 0-45.
    const Case cases[] = {
        {115, 145, 12, false, 100, 150},
        {115, 145, 12, true, 100, 145},
        {265, 295, 60, false, 250, 300},
        {320, 350, 20, false, 305, 355},
        {320, 350, 50, false, 320, 350},
        {320, 335, 0, false, 320, 335},
        {505, 535, 10, false, 490, 540},
        {415.7, 445, 8, false, 400, 450},
        {320, 350, NullInt, false, 305, 355},
        {115, 165, 12, false, 100, 165},
        // The extension takes ranges of 45 cm and up to (not including) 50 cm.
        {320, 350, 49, false, 305, 355},
        {320, 349.999, 20, false, 305, 349.999},
        {320, 354.999, 20, false, 305, 355},
        {320, 355, 20, false, 305, 355},
        {320, 355.001, 20, false, 305, 355.001},
        // A start at .15 or .65 loses 15 cm whatever the blows.
        {115, 145, 0, false, 100, 150},
        {165, 195, 60, false, 150, 200},
        {165, 195, -3, false, 150, 200},
        // A start above the surface is clamped only after the extension test.
        {10, 40, 10, false, 0, 45},
        {5, 35, 10, false, 0, 40},
        {10, 40, 10, true, 0, 40},
        {0, 30, 60, false, 0, 30},
        {0, 30, 0, false, 0, 30},
        // The import forces the extension whatever reject_after says.
        {115, 145, 12, true, 100, 150, true},
        {320, 349.999, 20, true, 305, 349.999, true},
    };
    for (const Case& c : cases) {
        // A new document for each case, so reject_after from one case cannot carry into the next.
        TVeltropData document;
        document.reject_after = c.rejectAfter;
        TDepth start = Cm(c.testStart);
        TDepth end = Cm(c.testEnd);
        // CalcSamplingRange rewrites start and end in place, so the expectations read the same
        // variables.
        document.CalcSamplingRange(start, end, c.blows, c.forceExtend);
        EXPECT_EQ(start, Cm(c.start)) << c.testStart << "-" << c.testEnd << " " << c.blows;
        EXPECT_EQ(end, Cm(c.end)) << c.testStart << "-" << c.testEnd << " " << c.blows;
    }
}

TEST(SamplingRange, UnsetDepths)
{
    TVeltropData document;
    TDepth start;
    TDepth end = Cm(145);
    // With the start unset nothing is derived, even with forceExtend: the start stays null and the
    // end comes back as given.
    document.CalcSamplingRange(start, end, 12, true);
    EXPECT_TRUE(start.IsNull());
    EXPECT_EQ(end, Cm(145));

    start = Cm(115);
    end = TDepth();
    // An unset end still lets the start move by its own rule, 115 to 100, while the end stays
    // null.
    document.CalcSamplingRange(start, end, 12, true);
    EXPECT_EQ(start, Cm(100));
    EXPECT_TRUE(end.IsNull());

    // Far beyond any borehole: the end stays rather than leaving the 32-bit range.
    start = TDepth(INT32_MAX - 46000);
    end = TDepth(INT32_MAX);
    document.CalcSamplingRange(start, end, 12, true);
    EXPECT_EQ(end, TDepth(INT32_MAX));
}

TEST(UpdateLabel, WholeTestsShowTheirSamplingRange)
{
    TVeltropData document;
    TLabelData row = TestRow(115, 145, 12, 300);
    row.show_n_text = QStringLiteral("typed");
    row.print = false;
    // UpdateLabel overwrites a typed show_n_text with the text of the totals and fills both the
    // sampling and the shown depths: 1.15-1.45 m with 12 blows gives 1.00-1.50 m.
    document.UpdateLabel(row);
    EXPECT_EQ(row.show_n_text, QStringLiteral("12"));
    EXPECT_EQ(row.sampling_st_depth, Cm(100));
    EXPECT_EQ(row.sampling_ed_depth, Cm(150));
    EXPECT_EQ(row.show_st_depth, Cm(100));
    EXPECT_EQ(row.show_ed_depth, Cm(150));
    // print was set to false beforehand and is still false afterwards.
    EXPECT_FALSE(row.print);
    // The test range itself is kept.
    EXPECT_EQ(row.test_st_depth, Cm(115));

    // A row with part number -1 and no blows gets "-" and the moved sampling start of 3.05 m as
    // its shown start.
    TLabelData noBlows = TestRow(320, 350, NullInt, 300, -1);
    document.UpdateLabel(noBlows);
    EXPECT_EQ(noBlows.show_n_text, QStringLiteral("-"));
    EXPECT_EQ(noBlows.show_st_depth, Cm(305));
}

TEST(UpdateLabel, LayerPartsAreCutOffAtTheEndOfTheSample)
{
    struct Case {
        double partStart, partEnd;
        bool printed;
        bool hasRange;
        double shownStart, shownEnd;
    };
    // The test 1.15-1.45 m samples 1.00-1.50 m.
    const Case cases[] = {
        {100, 130, true, true, 100, 130},
        {130, 150, true, true, 130, 150},
        {130, 165, true, true, 130, 150},
        {150, 165, false, false, 0, 0},
        {160, 170, false, false, 0, 0},
    };
    TVeltropData document;
    for (const Case& c : cases) {
        // Each case is part 2 of that test with its own layer range. The shown range is the part
        // cut at the sample end of 1.50 m, so 1.30-1.65 shows as 1.30-1.50. A part starting at or
        // past 1.50 m is not printed and gets no shown depths.
        TLabelData row = TestRow(115, 145, 12, 300, 2);
        row.st_depth = Cm(c.partStart);
        row.ed_depth = Cm(c.partEnd);
        document.UpdateLabel(row);
        EXPECT_EQ(row.print, c.printed) << c.partStart;
        if (c.hasRange) {
            EXPECT_EQ(row.show_st_depth, Cm(c.shownStart)) << c.partStart;
            EXPECT_EQ(row.show_ed_depth, Cm(c.shownEnd)) << c.partStart;
        } else {
            EXPECT_TRUE(row.show_st_depth.IsNull()) << c.partStart;
            EXPECT_TRUE(row.show_ed_depth.IsNull()) << c.partStart;
        }
    }
}

TEST(RowTexts, NValueTexts)
{
    TVeltropData document;
    TLabelData row = TestRow(115, 145, 12, 300);
    // With no typed text, the N text is formatted from the totals. A typed show_n_text is then
    // returned as is.
    EXPECT_EQ(document.GetNValueText(row), QStringLiteral("12"));
    row.show_n_text = QStringLiteral("貫入不能");
    EXPECT_EQ(document.GetNValueText(row), QStringLiteral("貫入不能"));
    document.omit_denominator = false;
    // The part text uses a bare slash, and with omit_denominator off even 30 cm shows as 12/30.
    // This row is a whole test, so its totals are used.
    EXPECT_EQ(document.GetPartNValueText(row), QStringLiteral("12/30"));

    TLabelData part = TestRow(115, 145, 12, 300, 2);
    part.count1 = 7.46;
    part.length1 = 120;
    part.count2 = 5;
    part.length2 = 100;
    // For a layer part the mode picks the pair shown: Without uses count2 and length2, while
    // Within and Single use count1 and length1, with the count rounded to one decimal.
    const std::pair<TProcMultiLayer, const char*> modes[] = {
        {TProcMultiLayer::Without, "5/10"}, {TProcMultiLayer::Within, "7.5/12"}, {TProcMultiLayer::Single, "7.5/12"}};
    for (const auto& [mode, text] : modes) {
        document.proc_m_layer = mode;
        EXPECT_EQ(document.GetPartNValueText(part), QLatin1String(text));
    }
}

TEST(RowTexts, DepthRange)
{
    TVeltropData document;
    TLabelData row;
    row.show_st_depth = Cm(100);
    row.show_ed_depth = Cm(150.789);
    // Shown depths print in metres with two decimals, cut rather than rounded: 150.789 cm is
    // 1.50789 m and prints as 1.50. The two ends are joined by a full-width tilde.
    EXPECT_EQ(document.GetDepthRangeText(row), QString::fromUtf16(u"1.00 \uFF5E 1.50m"));
    // Unset depths print as nothing, leaving only the joiner and the unit.
    EXPECT_EQ(document.GetDepthRangeText(TLabelData()), QString::fromUtf16(u" \uFF5E m"));
}

TEST(RowTexts, DateInThePatternOfTheSetup)
{
    SettingsSandbox sandbox;
    // EraTable is emptied here and again at the end, so no era entries from another test are seen
    // or left behind.
    EraTable.clear();
    TVeltropData document;
    TLabelData row;
    // An unset date gives an empty string.
    EXPECT_EQ(document.GetDateText(row), QString());
    // row.date is the number of days since 1899-12-30.
    row.date = static_cast<TDateTime>(QDate(1899, 12, 30).daysTo(QDate(2019, 5, 7)));
    // The default pattern pads month and day to two digits.
    EXPECT_EQ(document.GetDateText(row), QStringLiteral("2019年05月07日"));
    document.label_setup.date_format = QStringLiteral("ggE年m月d日");
    // In this pattern gg gives the era name and E the era year, and single m and d drop the
    // padding.
    EXPECT_EQ(document.GetDateText(row), QStringLiteral("令和1年5月7日"));
    EraTable.clear();
}

TEST(NewRows, ABlankRowIsPrintedAndShowsNoValues)
{
    TVeltropData document;
    document.labels.resize(3);
    // AddNewLabel appends one row and returns its index: 3 after three existing rows.
    EXPECT_EQ(document.AddNewLabel(), 3);
    ASSERT_EQ(document.labels.size(), 4u);
    const TLabelData& row = document.labels.back();
    EXPECT_TRUE(row.print);
    EXPECT_TRUE(row.IsEmpty());
    // count1 is a floating count, so its unset state is checked with IsNotSetFloat; the other
    // counts and lengths use NullInt.
    EXPECT_TRUE(IsNotSetFloat(row.count1));
    for (const std::int32_t value : {row.length1, row.count2, row.length2, row.total_count, row.total_length})
        EXPECT_EQ(value, NullInt);
    EXPECT_EQ(row.sub_num, 0);
    // A blank row's texts fall back to "-" for N values and to empty strings for the depths and
    // the date.
    EXPECT_EQ(document.GetNValueText(row), QStringLiteral("-"));
    EXPECT_EQ(document.GetPartNValueText(row), QStringLiteral("-"));
    EXPECT_EQ(document.GetDepthRangeText(row), QString::fromUtf16(u" \uFF5E m"));
    EXPECT_EQ(document.GetDateText(row), QString());
}

TEST(NewRows, AddedRowsAreComputedFirst)
{
    TVeltropData document;
    TLabelData part = TestRow(115, 145, 12, 300, 2);
    part.st_depth = Cm(150);
    part.ed_depth = Cm(160);
    // AddLabel computes the caller's row in place before storing it. This part starts at the
    // sample end of 1.50 m, so it is stored already unprinted and carries the computed sampling
    // end.
    document.AddLabel(part);
    // The caller's row is changed too.
    EXPECT_FALSE(part.print);
    EXPECT_EQ(part.show_n_text, QStringLiteral("12"));
    ASSERT_EQ(document.labels.size(), 1u);
    EXPECT_FALSE(document.labels[0].print);
    EXPECT_EQ(document.labels[0].sampling_ed_depth, Cm(150));
}
