/*
 * Checks the paper setup: margins, gaps, label size and label counts in hundredths of a
 * millimetre, plus the portrait flag. Its paper_setup section is written with eleven members in a
 * fixed order. A load rebuilds the setup from the defaults, converts values of other JSON kinds,
 * and refuses unusable counts, sizes or pitches without touching the values held. Overrun measures
 * how far the layout runs past the A4 sheet along each axis, and Misfit and FitsSheet combine that
 * with overlaps between neighbouring labels into a verdict. OddSetup supplies values away from
 * every default, so any field a load leaves alone is exposed.
 */
#include <gtest/gtest.h>

#include "LabelTestSupport.h"
#include "TestLabelDocument.h"
#include "base/EConvertError.h"

namespace {

// A setup far from the defaults in every field.
TPaperSetup OddSetup()
{
    TPaperSetup setup;
    setup.margin_top = -10;
    setup.margin_left = 0;
    setup.margin_right = 123456;
    setup.margin_bottom = 7;
    setup.horz_space = -50;
    setup.vert_space = 0;
    // A width of 8500 with a gap of -50 still gives a positive horizontal pitch of 8450, and a
    // height of 1 with a gap of 0 a vertical pitch of 1, so a load accepts these values.
    setup.label_width = 8500;
    setup.label_height = 1;
    setup.horz_labels = 100;
    setup.vert_labels = 1;
    setup.portrait = false;
    return setup;
}

} // namespace

TEST(PaperSetup, DefaultsFillAnUprightA4SheetWithThreeBySixLabels)
{
    const TPaperSetup setup;
    EXPECT_EQ(setup.horz_labels, 3);
    EXPECT_EQ(setup.vert_labels, 6);
    EXPECT_EQ(setup.label_width, 6000);
    EXPECT_EQ(setup.label_height, 3550);
    EXPECT_TRUE(setup.portrait);
    // The default margins, three widths and two gaps add up to exactly the A4 width, and six
    // heights and five gaps to the A4 height, so the default layout fits with no overrun.
    EXPECT_EQ(setup.margin_left + 3 * setup.label_width + 2 * setup.horz_space + setup.margin_right,
              TPaperSetup::A4Width);
    EXPECT_EQ(setup.margin_top + 6 * setup.label_height + 5 * setup.vert_space + setup.margin_bottom,
              TPaperSetup::A4Height);
    EXPECT_TRUE(setup.IsValid());
}

TEST(PaperSetup, WritesElevenMembersInOrderAndReadsThemBack)
{
    TQdJsonObject root;
    ASSERT_TRUE(OddSetup().SaveToJson(root));
    // Every member is written, zeros and negatives included, in this order, with CRLF line ends
    // and two-space indents.
    EXPECT_EQ(TextOf(root),
              "{\r\n  \"paper_setup\": {\r\n    \"margin_top\": -10,\r\n    \"margin_left\": 0,\r\n"
              "    \"margin_right\": 123456,\r\n    \"margin_bottom\": 7,\r\n    \"horz_space\": -50,\r\n"
              "    \"vert_space\": 0,\r\n    \"label_width\": 8500,\r\n    \"label_height\": 1,\r\n"
              "    \"horz_labels\": 100,\r\n    \"vert_labels\": 1,\r\n    \"portrait\": false\r\n  }\r\n}");
    TPaperSetup read;
    ASSERT_TRUE(read.LoadFromJson(root));
    EXPECT_EQ(read, OddSetup());
}

TEST(PaperSetup, MissingKeysTakeTheDefaultsNotTheValuesHeldBefore)
{
    TPaperSetup setup = OddSetup();
    // Only label_width is present, so every other field returns to its default instead of keeping
    // OddSetup's value.
    ASSERT_TRUE(setup.LoadFromJson(ParseJson(R"({"paper_setup": {"label_width": 7000}})")));
    TPaperSetup expected;
    expected.label_width = 7000;
    EXPECT_EQ(setup, expected);
}

TEST(PaperSetup, ValuesOfOtherJsonKindsAreConverted)
{
    TPaperSetup setup;
    // The text "4" converts to 4, 2.5 and null leave the defaults 6 and 3550, and the text "TRUE"
    // reads as true.
    ASSERT_TRUE(setup.LoadFromJson(ParseJson(
        R"({"paper_setup": {"horz_labels": "4", "vert_labels": 2.5, "label_height": null, "portrait": "TRUE"}})")));
    EXPECT_EQ(setup.horz_labels, 4);
    EXPECT_EQ(setup.vert_labels, 6);
    EXPECT_EQ(setup.label_height, 3550);
    EXPECT_TRUE(setup.portrait);

    // A zero number reads as false, and so does a text other than TRUE, even though portrait was
    // true before the load.
    ASSERT_TRUE(setup.LoadFromJson(ParseJson(R"({"paper_setup": {"portrait": 0}})")));
    EXPECT_FALSE(setup.portrait);
    ASSERT_TRUE(setup.LoadFromJson(ParseJson(R"({"paper_setup": {"portrait": "yes"}})")));
    EXPECT_FALSE(setup.portrait);
}

TEST(PaperSetup, TheFirstOfTwoMembersCounts)
{
    TPaperSetup setup;
    // Within a section the first of two equal keys wins, and the first paper_setup section is the
    // one read, so margin_top ends up as 1, not 2 or 3.
    ASSERT_TRUE(setup.LoadFromJson(ParseJson(
        R"({"paper_setup": {"margin_top": 1, "margin_top": 2}, "paper_setup": {"margin_top": 3}})")));
    EXPECT_EQ(setup.margin_top, 1);
}

TEST(PaperSetup, RefusedSectionsChangeNothing)
{
    // Refused: no section, a section that is not an object, a key in different letter case, counts
    // of 0, 101 or -1, a size of zero or below, or a pitch of zero or below (900 - 900 is 0, 100 -
    // 2147483640 is far below).
    const char* const texts[] = {
        R"({})",
        R"({"paper_setup": []})",
        R"({"paper_setup": 5})",
        R"({"Paper_Setup": {}})",
        R"({"paper_setup": {"horz_labels": 0}})",
        R"({"paper_setup": {"horz_labels": 101}})",
        R"({"paper_setup": {"vert_labels": -1}})",
        R"({"paper_setup": {"label_width": 0}})",
        R"({"paper_setup": {"label_height": -3550}})",
        // Gaps may be negative as long as the pitch stays positive.
        R"({"paper_setup": {"label_width": 900, "horz_space": -900}})",
        R"({"paper_setup": {"label_height": 100, "vert_space": -2147483640}})",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        TPaperSetup setup = OddSetup();
        // A refused load must leave every OddSetup value in place, so nothing read from the
        // refused section is kept.
        EXPECT_FALSE(setup.LoadFromJson(ParseJson(text)));
        EXPECT_EQ(setup, OddSetup());
    }
}

TEST(PaperSetup, ValuesThatCannotBeConvertedRaise)
{
    TPaperSetup setup;
    // A text that is not a number raises EConvertError and an object given for a flag raises too,
    // and afterwards the setup still equals the defaults.
    EXPECT_THROW(setup.LoadFromJson(ParseJson(R"({"paper_setup": {"margin_top": "abc"}})")), EConvertError);
    EXPECT_THROW(setup.LoadFromJson(ParseJson(R"({"paper_setup": {"portrait": {}}})")), bool);
    EXPECT_EQ(setup, TPaperSetup());
}

TEST(PaperSetup, WritingNeverReplacesAnEarlierSection)
{
    TQdJsonObject root;
    // The second SaveToJson appends another paper_setup section instead of replacing the first, so
    // the root holds two members and a load reads the first one, the defaults.
    TPaperSetup().SaveToJson(root);
    OddSetup().SaveToJson(root);
    ASSERT_EQ(root.GetCount(), 2);
    TPaperSetup read = OddSetup();
    ASSERT_TRUE(read.LoadFromJson(root));
    EXPECT_EQ(read, TPaperSetup());
}

TEST(PaperSetup, OverrunOfTheSheetInForce)
{
    // The box layout of two 85 mm labels across, six 35.5 mm labels down.
    TPaperSetup box;
    box.label_width = 8500;
    box.horz_labels = 2;
    box.horz_space = 2800;
    // with copies the box layout and applies a single change, so each case differs from box only
    // in the fields it names.
    const auto with = [&box](auto change) {
        TPaperSetup setup = box;
        change(setup);
        return setup;
    };
    // Overruns are in hundredths of a millimetre. An overrun of 1 still fits but 2 does not. 50 /
    // 6 + 1 is 9 in integer arithmetic, so six taller labels add 54. A near margin of -300 gives
    // an overrun of 300 although the right-hand end is within the sheet. The huge-label figure is
    // beyond the int range, which is why these fields are std::int64_t.
    const struct {
        const char* name;
        TPaperSetup setup;
        std::int64_t across;
        std::int64_t down;
        bool fits;
    } cases[] = {
        {"defaults fill the upright sheet", TPaperSetup(), 0, 0, true},
        {"the box layout fills it too", box, 0, 0, true},
        // 6 x 35.5 + 5 x 12 + 24 = 297 mm on a sheet 210 mm high; 12 + 170 + 28 = 210 of 297 across.
        {"turned, the portrait layout runs 87 mm off the foot", with([](TPaperSetup& s) { s.portrait = false; }), 0, 8700, false},
        {"0.01 mm over is the arithmetic's rounding", with([](TPaperSetup& s) { s.margin_right += 1; }), 1, 0, true},
        {"0.02 mm over is not", with([](TPaperSetup& s) { s.horz_space += 2; }), 2, 0, false},
        {"a label 0.5 mm taller", with([](TPaperSetup& s) { s.label_height += 50 / 6 + 1; }), 0, 54, false},
        {"a negative near margin puts the first label off the sheet",
            with([](TPaperSetup& s) { s.margin_left = -300; s.margin_right = 950; }), 300, 0, false},
        {"a negative far margin lets the labels reach the edge",
            with([](TPaperSetup& s) { s.margin_right = -500; s.horz_space = 3450; }), 0, 0, true},
        {"huge labels give the true figure", with([](TPaperSetup& s) { s.label_width = 2000000000; }),
            2LL * 2000000000 + 2800 + 1200 - 21000, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.setup.Overrun(TPaperAxis::Across), c.across);
        EXPECT_EQ(c.setup.Overrun(TPaperAxis::Down), c.down);
        EXPECT_EQ(c.setup.FitsSheet(), c.fits);
    }
}

TEST(PaperSetup, MisfitNamesTheFirstWayTheLabelsFailToFit)
{
    using Kind = TPaperMisfit::TKind;
    // The box layout of two 85 mm labels across and six 35.5 mm labels down, turned, with both
    // gaps refitted to the landscape sheet: six labels need 213 + 24 mm of 210 mm.
    TPaperSetup turnedBox;
    turnedBox.portrait = false;
    turnedBox.label_width = 8500;
    turnedBox.horz_labels = 2;
    turnedBox.horz_space = 11500;
    // A vertical gap of -540 makes each pair of neighbouring labels overlap by 5.4 mm, the amount
    // Misfit reports down.
    turnedBox.vert_space = -540;
    // Three 70 mm labels across an upright sheet, the gap refitted: -6 mm.
    TPaperSetup wide;
    wide.label_width = 7000;
    // A gap of -600 makes each pair of 70 mm labels overlap by 6 mm across.
    wide.horz_space = -600;
    // with takes its base by value, so each case edits its own copy and turnedBox and wide stay as
    // built.
    const auto with = [](TPaperSetup setup, auto change) {
        change(setup);
        return setup;
    };
    // Misfit gives a kind, an axis and an amount in hundredths of a millimetre, or nullopt when
    // the labels fit, and FitsSheet must agree. Traced by the cases: running off the sheet on
    // either axis is named before any overlap, an overlap across is named before one down, an
    // overlap of 1 counts as rounding, and a single label cannot overlap anything.
    const struct {
        const char* name;
        TPaperSetup setup;
        std::optional<TPaperMisfit> misfit;
    } cases[] = {
        {"the turned box layout overlaps down", turnedBox, TPaperMisfit{Kind::Overlap, TPaperAxis::Down, 540}},
        {"wide labels overlap across", wide, TPaperMisfit{Kind::Overlap, TPaperAxis::Across, 600}},
        {"across is named before down",
            with(turnedBox, [](TPaperSetup& s) { s.horz_labels = 3; s.horz_space = -30; s.margin_right = 3710; }),
            TPaperMisfit{Kind::Overlap, TPaperAxis::Across, 30}},
        {"0.01 mm over the next label is the arithmetic's rounding",
            with(TPaperSetup(), [](TPaperSetup& s) { s.vert_space = -1; s.margin_bottom += 5 * 1201; }), std::nullopt},
        {"0.02 mm is not", with(TPaperSetup(), [](TPaperSetup& s) { s.vert_space = -2; s.margin_bottom += 5 * 1202; }),
            TPaperMisfit{Kind::Overlap, TPaperAxis::Down, 2}},
        {"a lone label has nothing to run over",
            with(TPaperSetup(), [](TPaperSetup& s) { s.horz_labels = 1; s.horz_space = -500; s.margin_right = 14450; }),
            std::nullopt},
        {"running off the sheet comes before overlapping", with(wide, [](TPaperSetup& s) { s.horz_space = -500; }),
            TPaperMisfit{Kind::OffSheet, TPaperAxis::Across, 200}},
        {"off the sheet down comes before overlapping across",
            with(wide, [](TPaperSetup& s) { s.vert_space = 1300; }), TPaperMisfit{Kind::OffSheet, TPaperAxis::Down, 500}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.setup.Misfit(), c.misfit);
        EXPECT_EQ(c.setup.FitsSheet(), !c.misfit);
    }
}
