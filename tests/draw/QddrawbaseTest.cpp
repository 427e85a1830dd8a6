/*
 * Checks the pure helpers that the drawing back-ends share: the pen-width table, font height and
 * width arithmetic, the narrowing ratio for text that has to fit, where a text cell or box lands
 * around its point, the corner points of the small-circle octagon and the triangle, colour
 * conversion, and the mapping of face names to font families. Each test feeds fixed inputs and
 * compares exact outputs, so a change of rounding in any helper shows up here first.
 */
#include <gtest/gtest.h>

#include "draw/Qddrawbase.h"

namespace {

TEST(QddrawbaseTest, PenWidthTableGivesThirteenOutsideItsIndexes)
{
    // Indexes 0 to 9 give the table's own widths, while 10, 12, -1 and INT32_MIN all fall back to
    // 13, so the lookup has to check both ends of the range before it indexes.
    const std::pair<int, int> cases[] = {{0, 9}, {1, 13}, {2, 18}, {3, 25}, {4, 35}, {5, 50}, {6, 70}, {7, 100},
        {8, 140}, {9, 200}, {10, 13}, {-1, 13}, {12, 13}, {INT32_MIN, 13}};
    for (const auto& [index, width] : cases)
        EXPECT_EQ(PenWidthOfIndex(index), width) << "index " << index;
}

TEST(QddrawbaseTest, HeightsAndWidthsTruncateTowardZero)
{
    // The ratio is 283.54 to 250, the same one that turns a height of 1000 into 1134 in the text
    // tests, and the negative case truncates toward zero: -283.54 gives -283, not -284.
    EXPECT_EQ(FontCellHeight(250), 283); // 283.54
    EXPECT_EQ(FontCellHeight(100), 113);
    EXPECT_EQ(FontCellHeight(-250), -283);
    EXPECT_EQ(FontHeightOfPoints(9), 317); // 317.499993: the factor is not 35.2777... recurring
    // The expectations fit height × ratio / 200 truncated (283 × 99 / 200 = 140.08, 283 × 50 / 200
    // = 70.75), with a ratio of 100 set apart to give 0 instead of 141.
    EXPECT_EQ(FontAverageWidth(283, 100), 0);
    EXPECT_EQ(FontAverageWidth(283, 99), 140);
    EXPECT_EQ(FontAverageWidth(283, 50), 70);
    EXPECT_EQ(FontCellHeight(INT32_MAX), INT32_MAX) << "saturates instead of overflowing";
}

TEST(QddrawbaseTest, FitRatioNarrowsOnlyATextThatIsTooWide)
{
    // Plain proportions would give 80 for 800 of 1000 and 50 for 800 of 1600, but the expected 72
    // and 45 are nine tenths of them; when the text fits, as with 800 of 800 or 500 of 800, the
    // ratio passed in comes back unchanged, even 80.
    EXPECT_EQ(FitWidthRatio(800, 1000, 100), 72);
    EXPECT_EQ(FitWidthRatio(800, 1600, 100), 45) << "twice too wide gets 45, not 50";
    EXPECT_EQ(FitWidthRatio(800, 800, 100), 100);
    EXPECT_EQ(FitWidthRatio(800, 500, 80), 80);
}

TEST(QddrawbaseTest, AlignmentMovesTheCellCorner)
{
    struct Case {
        int align;
        QSize extent;
        int escapement;
        QPoint expected;
    };
    // From the point (5000, 2000) with a 1000 × 300 extent, 0x12 moves the corner back by half of
    // each side (500, 150), 0x24 moves it back by all of each side (1000, 300), and 0x00 and 0x09
    // leave it on the point.
    const Case cases[] = {
        {0x12, {1000, 300}, 0, {4500, 1850}},
        {0x24, {1000, 300}, 0, {4000, 1700}},
        {0x00, {1000, 300}, 0, {5000, 2000}},
        {0x09, {1000, 300}, 0, {5000, 2000}},
        // A downward column lies left of its point: these put it at 5000..5300, 4700..5000, 4850..5150.
        {0x09, {-300, 1000}, 2700, {5300, 2000}},
        {0x04, {-300, 1000}, 2700, {5000, 2000}},
        {0x02, {-300, 1000}, 2700, {5150, 2000}},
        {0x10, {-300, 1000}, 2700, {5000, 1500}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AlignedTextPoint({5000, 2000}, c.align, c.extent, c.escapement), c.expected)
            << "align " << c.align << " escapement " << c.escapement;
}

TEST(QddrawbaseTest, ShapePointsFollowTheTruncationRules)
{
    // For radius 49 the diagonal offset is 49 × 0.7071 = 34.65, and each coordinate is truncated
    // after adding, so 1000 + 34.65 gives 1034 and 1000 − 34.65 gives 965; the points start at (cx
    // + r, cy) and run upward through the diagonal to (cx, cy − r).
    const auto octagon = OctagonPoints(1000, 1000, 49);
    EXPECT_EQ(octagon[0], QPoint(1049, 1000));
    EXPECT_EQ(octagon[1], QPoint(1034, 965));
    EXPECT_EQ(octagon[2], QPoint(1000, 951));
    EXPECT_EQ(octagon[5], QPoint(965, 1034));
    // With a zero radius every returned point collapses onto the centre.
    for (const auto& point : OctagonPoints(300, 400, 0))
        EXPECT_EQ(point, QPoint(300, 400));

    // Base corners (100, 200) and (151, 200) with the apex at x = 100 + 51 / 2 = 125 (125.5
    // truncated), 40 above the base; the fourth point repeats the first so the outline closes.
    const auto triangle = TrianglePoints(100, 200, 51, 40);
    const std::array<QPoint, 4> expected{QPoint(100, 200), QPoint(125, 160), QPoint(151, 200), QPoint(100, 200)};
    EXPECT_EQ(triangle, expected);
}

TEST(QddrawbaseTest, TextBoxIsPlacedByTheAlignment)
{
    // For a 3000 × 900 box at (5000, 8000), 0x22 centres it across and puts it above the point,
    // 0x14 ends it at the point and centres it vertically, and 0 starts it at the point and runs
    // right and down.
    EXPECT_EQ(TextBoxRect(5000, 8000, 3000, 900, 0x22), (TRect{3500, 7100, 6500, 8000}));
    EXPECT_EQ(TextBoxRect(5000, 8000, 3000, 900, 0x14), (TRect{2000, 7550, 5000, 8450}));
    EXPECT_EQ(TextBoxRect(5000, 8000, 3000, 900, 0), (TRect{5000, 8000, 8000, 8900}));
}

TEST(QddrawbaseTest, ColoursAreBlueGreenRed)
{
    // In the colour value the low byte is red and the third byte blue, so 0x99 becomes red and
    // 0x33 blue.
    EXPECT_EQ(ColorOfTColor(0x00336699), QColor(0x99, 0x66, 0x33));
}

TEST(QddrawbaseTest, FaceNamesMapToTheIpaFamilies)
{
    // Vertical faces resolve to the same family as their horizontal partners, unknown names pass
    // through unchanged, and an empty name is not vertical.
    EXPECT_EQ(FontFamilyOfFace(FaceMincho), QStringLiteral("IPAMincho"));
    EXPECT_EQ(FontFamilyOfFace(FaceVerticalMincho), QStringLiteral("IPAMincho"));
    EXPECT_EQ(FontFamilyOfFace(FaceGothic), QStringLiteral("IPAGothic"));
    EXPECT_EQ(FontFamilyOfFace(FaceVerticalGothic), QStringLiteral("IPAGothic"));
    EXPECT_EQ(FontFamilyOfFace(QStringLiteral(u"ＭＳ Ｐゴシック")), QStringLiteral("IPAPGothic"));
    EXPECT_EQ(FontFamilyOfFace(QStringLiteral("DejaVu Sans")), QStringLiteral("DejaVu Sans"));
    EXPECT_TRUE(IsVerticalFace(FaceVerticalGothic));
    EXPECT_FALSE(IsVerticalFace(FaceGothic));
    EXPECT_FALSE(IsVerticalFace(QString()));
}

} // namespace
