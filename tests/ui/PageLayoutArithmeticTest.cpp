/*
 * Checks the layout arithmetic behind the page setup dialog, with lengths held in hundredths of a
 * millimetre. It covers reading and writing lengths and label counts, the A4 sheet for each
 * orientation, and fitting one axis of a sheet from its margins, label size, spacing and count.
 * Each axis helper is driven by a table of cases, each traced from the sheet length down to a
 * truncated integer or a fault. The last checks rebuild a TPaperSetup, whose FitsSheet and Misfit
 * must agree with what TurnedAxis leaves and with the texts that MisfitText and
 * MisfitPrintQuestion build.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "base/EConvertError.h"
#include "base/ZelvoNumUtil.h"
#include "label/TPaperSetup.h"
#include "ui/PageLayoutArithmetic.h"

// Lets gtest print a TLayoutLength as its value and its fault as a number, so a mismatch in the
// axis tables reads clearly in the failure message.
void PrintTo(const TLayoutLength& length, std::ostream* out)
{
    *out << length.value << " fault " << static_cast<int>(length.fault);
}

namespace {

TEST(MMTextToInt, ReadsTwoDecimalsAndRoundsOnTheThird)
{
    struct Case {
        const char* text;
        std::int32_t value;
    };
    // Text is read as hundredths: a third decimal of 5 rounds up, so "8.755" gives 876 and "0.005"
    // gives 1, while "8.754" gives 875. Spaces around the text and a sign are accepted, empty text
    // gives NullInt, and "21474836.47" is the largest value that still fits in 32 bits.
    const Case cases[] = {
        {"8.75", 875},   {"8.7", 870},  {"8", 800},        {".5", 50},       {"8.755", 876},
        {"12.345", 1235}, {"0.005", 1}, {"8.754", 875},    {" 8.75 ", 875},  {"-6.00", -600},
        {"+1.5", 150},   {"", NullInt}, {"21474836.47", 2147483647},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MMTextToInt(QString::fromUtf8(c.text)), c.value) << c.text;
}

TEST(MMTextToInt, NamesThePartThatIsNoInteger)
{
    struct Case {
        const char* text;
        const char* message;
    };
    // Each message quotes the part of the text that failed to read as an integer. "30000000" reads
    // as an integer, but 3000000000 hundredths overflow 32 bits, so a different message is thrown
    // for it.
    const Case cases[] = {
        {"1..5", "'.5' は整数ではありません"},
        {"1.2.3", "'2.' は整数ではありません"},
        {"a.5", "'a' は整数ではありません"},
        {"99999999999", "'99999999999' は整数ではありません"},
        // Every part is an integer, but the length does not fit in 32 bits.
        {"30000000", "'30000000' は有効な数値ではありません"},
    };
    // A case that returns instead of throwing is reported as a failure, and one that throws must
    // carry exactly the expected message.
    for (const Case& c : cases) {
        try {
            MMTextToInt(QString::fromUtf8(c.text));
            ADD_FAILURE() << c.text << " was read";
        } catch (const EConvertError& error) {
            EXPECT_EQ(error.Message, QString::fromUtf8(c.message)) << c.text;
        }
    }
}

TEST(MMText, WritesTwoDecimalsWithTheSign)
{
    // Lengths are written back with two decimals and a minus only when negative; NullInt writes an
    // empty string, the reverse of reading empty text.
    EXPECT_EQ(MMText(875), QStringLiteral("8.75"));
    EXPECT_EQ(MMText(6000), QStringLiteral("60.00"));
    EXPECT_EQ(MMText(3529), QStringLiteral("35.29"));
    EXPECT_EQ(MMText(-600), QStringLiteral("-6.00"));
    EXPECT_EQ(MMText(-50), QStringLiteral("-0.50"));
    EXPECT_EQ(MMText(0), QStringLiteral("0.00"));
    EXPECT_EQ(MMText(NullInt), QString());
}

TEST(CountOrOne, TakesTheIntegerOrOne)
{
    // Text that is not an integer, empty text included, counts as one label, but an explicit 0 and
    // a large count such as 101 are kept as given.
    EXPECT_EQ(CountOrOne(QStringLiteral("3")), 3);
    EXPECT_EQ(CountOrOne(QStringLiteral("0")), 0);
    EXPECT_EQ(CountOrOne(QStringLiteral("101")), 101);
    EXPECT_EQ(CountOrOne(QString()), 1);
    EXPECT_EQ(CountOrOne(QStringLiteral("x")), 1);
}

TEST(SheetSizeFor, TurnsTheA4SheetForLandscape)
{
    // The argument selects portrait: true gives the 210 x 297 mm sheet in hundredths, false swaps
    // the width and the height.
    EXPECT_EQ(SheetSizeFor(true).width, 21000);
    EXPECT_EQ(SheetSizeFor(true).height, 29700);
    EXPECT_EQ(SheetSizeFor(false).width, 29700);
    EXPECT_EQ(SheetSizeFor(false).height, 21000);
}

// One axis: the sheet, two margins, the spacing or the label size, the count.
struct AxisCase {
    const char* what;
    std::int32_t sheet;
    double margin1;
    double margin2;
    // The spacing when used with LabelSizeFillingSheet, the label size when used with
    // SpacingFillingSheet.
    double length;
    std::int32_t count;
    TLayoutLength expected;
};

constexpr std::int32_t Upright = 29700;  // the height of a portrait sheet, the width of a landscape one
constexpr std::int32_t Across = 21000;
constexpr TLayoutFault None = TLayoutFault::None;

TEST(LabelSizeFillingSheet, FillsTheAxisAndTruncates)
{
    // Size = (sheet - 100 x (margin1 + margin2) - (count - 1) x spacing) / count, truncated. The
    // default height gives 29700 - 2400 - 6000 = 21300, which over six labels is 3550; with top 10
    // it is 21175 / 6, truncated to 3529. The margins go through floating point, so for one label
    // 29700 - 2335.000... truncates to 27364. A zero count and a result outside 32 bits come back
    // as faults with value 0.
    const AxisCase cases[] = {
        {"default height", Upright, 8.75, 15.25, 12.00, 6, {3550, None}},
        {"default width", Across, 5.50, 6.50, 9.00, 3, {6000, None}},
        {"top 10", Upright, 10.00, 15.25, 12.00, 6, {3529, None}},
        // The margin sum rounds to just above 23.35 and the extended product keeps it.
        {"top 8.10", Upright, 8.10, 15.25, 12.00, 6, {3560, None}},
        {"top 8.10, one down", Upright, 8.10, 15.25, 12.00, 1, {27364, None}},
        // -301 / 2 truncates toward zero.
        {"negative total", Across, 5.50, 6.50, 201.01, 2, {-150, None}},
        {"landscape width", Upright, 5.50, 6.50, 9.00, 3, {8900, None}},
        {"landscape height", Across, 8.75, 15.25, 12.00, 6, {2100, None}},
        {"landscape top 8.10, one down", Across, 8.10, 15.25, 12.00, 1, {18664, None}},
        {"no labels", Across, 5.50, 6.50, 9.00, 0, {0, TLayoutFault::DivisionByZero}},
        {"beyond 32 bits", Across, 300000000.0, 6.50, 9.00, 3, {0, TLayoutFault::OutOfRange}},
        {"beyond 64 bits", Across, 1e300, 6.50, 9.00, 3, {0, TLayoutFault::OutOfRange}},
    };
    for (const AxisCase& c : cases)
        EXPECT_EQ(LabelSizeFillingSheet(c.sheet, c.margin1, c.margin2, c.length, c.count), c.expected) << c.what;
}

TEST(SpacingFillingSheet, FillsTheAxisWithAtLeastOneGap)
{
    // Spacing = (sheet - margins - count x size) / max(count - 1, 1). The default horizontal axis
    // gives 21000 - 1200 - 18000 = 1800, which over two gaps is 900. One or zero labels put the
    // whole remainder into a single gap (13800 and 19800). A width of 70 mm leaves -1200, so the
    // spacing is -600, an overlap.
    const AxisCase cases[] = {
        {"default horizontal", Across, 5.50, 6.50, 60.00, 3, {900, None}},
        {"default vertical", Upright, 8.75, 15.25, 35.50, 6, {1200, None}},
        {"box width 85, 2 across", Across, 5.50, 6.50, 85.00, 2, {2800, None}},
        {"5 down", Upright, 8.75, 15.25, 35.50, 5, {2387, None}},
        {"1 across", Across, 5.50, 6.50, 60.00, 1, {13800, None}},
        {"0 across", Across, 5.50, 6.50, 60.00, 0, {19800, None}},
        {"width 70, 3 across", Across, 5.50, 6.50, 70.00, 3, {-600, None}},
        {"landscape horizontal", Upright, 5.50, 6.50, 60.00, 3, {5250, None}},
        {"landscape box", Upright, 5.50, 6.50, 85.00, 2, {11500, None}},
        {"landscape vertical", Across, 8.75, 15.25, 35.50, 5, {212, None}},
        {"beyond 32 bits", Across, 5.50, 6.50, 30000000.0, 1, {0, TLayoutFault::OutOfRange}},
        {"beyond 64 bits", Across, 5.50, 6.50, 1e300, 2, {0, TLayoutFault::OutOfRange}},
    };
    for (const AxisCase& c : cases)
        EXPECT_EQ(SpacingFillingSheet(c.sheet, c.margin1, c.margin2, c.length, c.count), c.expected) << c.what;
}

TEST(MostLabelsFitting, DropsTheLabelsThatDoNotFitWithoutAGap)
{
    // The count is cut to the most labels that fit edge to edge between the margins: down a
    // landscape sheet, 21000 - 2400 = 18600 takes five 3550 labels (17750) but not six. A count of
    // one or zero is never changed, so a single label larger than the sheet is kept.
    const struct {
        const char* what;
        std::int32_t sheet;
        double margin1;
        double margin2;
        double size;
        std::int32_t count;
        std::int32_t expected;
    } cases[] = {
        {"all fit", Upright, 8.75, 15.25, 35.50, 6, 6},
        {"six box labels down a landscape sheet", Across, 8.75, 15.25, 35.50, 6, 5},
        {"five 50 mm labels down a landscape sheet", Across, 10.00, 12.00, 50.00, 5, 3},
        {"filled exactly, no gap", Across, 5.50, 6.50, 99.00, 2, 2},
        // 100 x 210.01 truncates to 21000: the 0.01 mm the fit check allows.
        {"0.01 mm over", Across, 5.50, 6.51, 99.00, 2, 2},
        {"0.02 mm over", Across, 5.50, 6.52, 99.00, 2, 1},
        {"a label larger than the sheet stays alone", Across, 5.50, 6.50, 300.00, 3, 1},
        {"a count far beyond the sheet", Across, 8.75, 15.25, 35.50, 2000000000, 5},
        {"labels beyond 64 bits", Across, 5.50, 6.50, 1e300, 3, 1},
        {"one label is left as it is", Across, 5.50, 6.50, 300.00, 1, 1},
        {"no labels are left as they are", Across, 5.50, 6.50, 300.00, 0, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MostLabelsFitting(c.sheet, c.margin1, c.margin2, c.size, c.count), c.expected) << c.what;
}

// What a turn leaves along an axis is what the fit check takes: a negative far margin gives the
// labels no room past the edge, for the count as for the spacing.
TEST(TurnedAxis, LeavesWhatTheFitCheckTakes)
{
    const struct {
        const char* what;
        std::int32_t sheet;
        double nearMargin;
        double farMargin;
        double size;
        std::int32_t count;
        TTurnedAxis expected;
        bool fits;
    } cases[] = {
        {"six box labels down a landscape sheet", Across, 8.75, 15.25, 35.50, 6, {5, {212, None}}, true},
        {"all fit", Upright, 8.75, 15.25, 35.50, 6, {6, {1200, None}}, true},
        {"box labels across, right margin -10", Upright, 5.50, -10.00, 85.00, 2, {2, {12150, None}}, true},
        // 5.5 + 4 x 52 - 10 mm would seem to fit 210 mm; four labels reach 213.5 mm.
        {"four 52 mm labels across, right margin -10", Across, 5.50, -10.00, 52.00, 4, {3, {2425, None}}, true},
        {"one label larger than the sheet stays", Across, 5.50, -10.00, 300.00, 2, {1, {-9550, None}}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Four 5200 labels after a 550 margin reach 21350, past 21000, so three remain with (21000
        // - (3 x 5200 + 550)) / 2 = 2425 between them; the negative far margin adds no room to the
        // count or to the gap.
        const TTurnedAxis turned = TurnedAxis(c.sheet, c.nearMargin, c.farMargin, c.size, c.count);
        EXPECT_EQ(turned.count, c.expected.count);
        EXPECT_EQ(turned.spacing, c.expected.spacing);
        // The same axis as the fit check sees it.
        TPaperSetup paper;
        // The vertical axis of a TPaperSetup is rebuilt from the turned result. The sheet length
        // picks the orientation, the margins and the size are rounded to hundredths, and FitsSheet
        // must then give the expected answer.
        paper.portrait = c.sheet == TPaperSetup::A4Height;
        paper.margin_top = static_cast<std::int32_t>(std::lround(c.nearMargin * 100));
        paper.margin_bottom = static_cast<std::int32_t>(std::lround(c.farMargin * 100));
        paper.label_height = static_cast<std::int32_t>(std::lround(c.size * 100));
        paper.vert_labels = turned.count;
        paper.vert_space = turned.spacing.value;
        EXPECT_EQ(paper.FitsSheet(), c.fits);
    }
}

}  // namespace

TEST(MisfitText, NamesTheAxisAndTheAmount)
{
    // Builds a default TPaperSetup with one change applied, so each case states only what departs
    // from the defaults.
    const auto with = [](auto change) {
        TPaperSetup setup;
        change(setup);
        return setup;
    };
    // The default setup fills the portrait sheet exactly both ways (550 + 3 x 6000 + 2 x 900 + 650
    // = 21000), so each change misfits by its own amount. Landscape loses 29700 - 21000 = 8700
    // down, which reads 87.00 mm; three 2000000000 labels overrun by 5999982000, which exceeds 32
    // bits yet is written in full.
    const struct {
        TPaperSetup setup;
        const char* text;
        const char* question;
    } cases[] = {
        {with([](TPaperSetup& s) { s.margin_left += 50; }), "ラベルが用紙から横に 0.50 mm はみ出します",
            "ラベルが用紙からはみ出します。印刷しますか?"},
        {with([](TPaperSetup& s) { s.portrait = false; }), "ラベルが用紙から縦に 87.00 mm はみ出します",
            "ラベルが用紙からはみ出します。印刷しますか?"},
        // Both axes: across is named.
        {with([](TPaperSetup& s) { s.label_width += 100; s.label_height += 100; }),
            "ラベルが用紙から横に 3.00 mm はみ出します", "ラベルが用紙からはみ出します。印刷しますか?"},
        {with([](TPaperSetup& s) { s.label_width = 2000000000; }), "ラベルが用紙から横に 59999820.00 mm はみ出します",
            "ラベルが用紙からはみ出します。印刷しますか?"},
        {with([](TPaperSetup& s) { s.label_width = 7000; s.horz_space = -600; }), "ラベルが横に 6.00 mm 重なります",
            "ラベルが重なります。印刷しますか?"},
        {with([](TPaperSetup& s) { s.vert_space = -540; }), "ラベルが縦に 5.40 mm 重なります",
            "ラベルが重なります。印刷しますか?"},
    };
    for (const auto& c : cases) {
        // Every case must misfit, and the same misfit then yields both the status text and the
        // question asked before printing.
        const std::optional<TPaperMisfit> misfit = c.setup.Misfit();
        ASSERT_TRUE(misfit.has_value()) << c.text;
        EXPECT_EQ(MisfitText(*misfit), QString::fromUtf8(c.text));
        EXPECT_EQ(MisfitPrintQuestion(*misfit), QString::fromUtf8(c.question)) << c.text;
    }
}
