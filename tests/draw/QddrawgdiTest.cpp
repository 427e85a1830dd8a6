// Lines, shapes and pens of the painter back-end, checked on the bitmap back-end.
#include <gtest/gtest.h>

#include "DrawImageSupport.h"
#include "SettingsSandbox.h"

namespace {

// Each test draws inside one pass on a 2000 × 1000 paper, where one unit is one pixel; Finish ends
// the pass and returns the bitmap. The probe device lets the tests read the pen cache, pen index
// and font state.
class QddrawgdiTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        device.SetPaperSize(2000, 1000);
        device.BeginDraw();
    }
    const QImage& Finish()
    {
        device.EndDraw();
        return device.GetBitmap();
    }

    TQdDrawDispProbe device;
};

TEST_F(QddrawgdiTest, LineIsAsWideAsItsPenIndex)
{
    // Index 5 is 50 units in the width table, so at one unit per pixel the ink in column 1000 is
    // about 50 pixels tall and centred on y 500.
    device.SetPenWidth(5);
    device.MoveTo(100, 500);
    device.LineTo(1900, 500);
    const QImage& image = Finish();
    const QRect column = InkBounds(image, QRect(1000, 0, 1, 1000));
    EXPECT_NEAR(column.height(), 50, 1);
    EXPECT_NEAR(column.center().y(), 500, 1);
}

TEST_F(QddrawgdiTest, DashedLineHasGapsAndSolidLineHasNone)
{
    device.SetPenWidth(3);
    device.MoveTo(100, 200);
    device.LineTo(1900, 200);
    device.SetPenStyle(PenDash);
    device.MoveTo(100, 600);
    device.LineTo(1900, 600);
    const QImage& image = Finish();
    // The solid line of index 3 inks every one of the 1800 pixels in its row, while the dashed one
    // has to leave real gaps yet still cover more than half of it.
    EXPECT_EQ(InkCount(image, QRect(100, 200, 1800, 1)), 1800);
    const int dashed = InkCount(image, QRect(100, 600, 1800, 1));
    EXPECT_GT(dashed, 900);
    EXPECT_LT(dashed, 1700);
}

TEST_F(QddrawgdiTest, FilledRectangleCoversItsAreaAndTheNextOutlineStaysHollow)
{
    // 0x0000FF is red because the low byte is red, which the pixel check at (60, 35) confirms.
    device.SetFillColor(0x0000FF);
    device.DrawRectangle(10, 10, 100, 50, true);
    device.DrawRectangle(300, 10, 100, 50, false);
    device.FillRect(TRect{600, 10, 700, 60});
    const QImage& image = Finish();
    const QRect filled = InkBounds(image, QRect(0, 0, 200, 200));
    EXPECT_NEAR(filled.left(), 10, 1);
    EXPECT_NEAR(filled.top(), 10, 1);
    EXPECT_NEAR(filled.right(), 110, 1);
    EXPECT_NEAR(filled.bottom(), 60, 1);
    EXPECT_EQ(image.pixelColor(60, 35), QColor(Qt::red));
    EXPECT_EQ(InkCount(image, QRect(305, 15, 90, 40)), 0) << "the brush is clear again after a fill";
    // The device fill leaves the right and bottom edge out.
    EXPECT_EQ(InkBounds(image, QRect(550, 0, 300, 200)), QRect(600, 10, 100, 50));
}

TEST_F(QddrawgdiTest, SmallCircleIsAnOctagonAndLargeOneAnEllipse)
{
    // Radius 49 is drawn through the octagon points and radius 50 as a true ellipse; the probed
    // pixel (534, 465) is the octagon corner from the same truncation as OctagonPoints, 500 ±
    // 34.65.
    device.DrawCircle(500, 500, 49, false);
    device.DrawCircle(1200, 500, 50, false);
    const QImage& image = Finish();
    const QRect octagon = InkBounds(image, QRect(400, 400, 200, 200));
    EXPECT_NEAR(octagon.left(), 451, 1);
    EXPECT_NEAR(octagon.right(), 549, 1);
    // An octagon's corner leaves the diagonal at 0.7071 r, where a circle would be.
    EXPECT_EQ(InkCount(image, QRect(534, 465, 1, 1)), 1);
    const QRect ellipse = InkBounds(image, QRect(1100, 400, 200, 200));
    EXPECT_NEAR(ellipse.left(), 1150, 1);
    EXPECT_NEAR(ellipse.right(), 1250, 1);
    EXPECT_NEAR(ellipse.top(), 450, 1);
}

TEST_F(QddrawgdiTest, TriangleStandsOnItsBase)
{
    // The ink has to match TrianglePoints for the same arguments: base from 100 to 151 on y 200,
    // apex at y 160.
    device.DrawTriangle(100, 200, 51, 40, false);
    const QImage& image = Finish();
    const QRect bounds = InkBounds(image, QRect(0, 0, 400, 400));
    EXPECT_NEAR(bounds.left(), 100, 1);
    EXPECT_NEAR(bounds.right(), 151, 1);
    EXPECT_NEAR(bounds.top(), 160, 1);
    EXPECT_NEAR(bounds.bottom(), 200, 1);
    EXPECT_EQ(InkCount(image, QRect(120, 170, 10, 20)), 0) << "outlined, not filled";
}

TEST_F(QddrawgdiTest, StyledPensAreCachedForOnePass)
{
    // A cached pen is made only for a styled line: index 1 with a dash gives width 13, index 5
    // adds a second pen of 50, and going back to index 1 reselects entry 0. EndDraw empties the
    // cache and sets PenIndex back to -1, so no pen outlives its pass.
    device.SetPenWidth(1);
    device.SetPenStyle(PenDash);
    ASSERT_EQ(device.PenCache.size(), 1u);
    EXPECT_EQ(device.PenCache[0].Width, 13);
    device.SetPenWidth(5);
    ASSERT_EQ(device.PenCache.size(), 2u);
    EXPECT_EQ(device.PenCache[1].Width, 50);
    device.SetPenWidth(1);
    EXPECT_EQ(device.PenCache.size(), 2u) << "the first pen is selected again, not made a third time";
    EXPECT_EQ(device.PenIndex, 0);
    device.EndDraw();
    EXPECT_TRUE(device.PenCache.empty());
    EXPECT_EQ(device.PenIndex, -1);

    // A new pass starts with no cached pen, and a solid style, style 0 and out-of-range style 5
    // all leave it empty.
    device.BeginDraw();
    EXPECT_TRUE(device.PenCache.empty());
    device.SetPenStyle(PenSolid);
    EXPECT_EQ(device.PenIndex, -1) << "solid while no styled pen is selected changes nothing";
    device.SetPenStyle(0);
    device.SetPenStyle(5);
    EXPECT_TRUE(device.PenCache.empty()) << "unknown styles draw solid";
}

TEST_F(QddrawgdiTest, SecondPassStartsWithTheCanvasFontAndSolidLines)
{
    // A font kind and a dotted style set in one pass must not carry over: the next BeginDraw
    // restores the canvas's default face at 317, the 9-point height, with no escapement, and the
    // full-width row of ink proves the line is solid again.
    device.SetFontKind(3);
    device.SetPenStyle(PenDot);
    device.EndDraw();
    device.BeginDraw();
    EXPECT_EQ(device.Font.FaceName, QStringLiteral(u"ＭＳ Ｐゴシック"));
    EXPECT_EQ(device.Font.Height, 317);
    EXPECT_EQ(device.Font.Escapement, 0);
    device.SetPenWidth(3);
    device.MoveTo(100, 500);
    device.LineTo(1900, 500);
    EXPECT_EQ(InkCount(Finish(), QRect(100, 500, 1800, 1)), 1800);
}

TEST(QddrawdispTest, OversizedBitmapIsRefusedAndThePassDrawsNothing)
{
    // With 1000 passed to the constructor, a 100 × 11 paper (1100 pixels) is refused, and every
    // call in the pass, text included, has to run with no bitmap behind it; a 100 × 10 paper,
    // exactly 1000 pixels, is accepted.
    TQdDrawDisp device(1000);
    device.SetPaperSize(100, 11);
    device.BeginDraw();
    device.SetPenWidth(5);
    device.MoveTo(0, 0);
    device.LineTo(100, 10);
    device.DrawRectangle(0, 0, 50, 5, true);
    device.SetFontKind(2);
    device.TextOutFit(0, 0, 50, 0, QStringLiteral("text"));
    device.DrawTextBox(0, 0, 50, 0, QStringLiteral("text"));
    device.EndDraw();
    EXPECT_TRUE(device.GetBitmap().isNull());

    device.SetPaperSize(100, 10);
    device.BeginDraw();
    device.EndDraw();
    EXPECT_EQ(device.GetBitmap().size(), QSize(100, 10));
}

TEST(QddrawdispTest, BitmapLimitComesFromTheUserSettings)
{
    // Inside the sandboxed settings store the limit is 100 million pixels while nothing is stored,
    // a stored 700 megapixels gives 700 million, and a negative value falls back to the default.
    SettingsSandbox sandbox;
    EXPECT_EQ(DrawBitmapPixelLimit(), 100'000'000);
    TRegistryStore store(TRegistryScope::User);
    ASSERT_TRUE(store.OpenKey(QStringLiteral("\\Software\\ZelvoSoftware\\Veltrop"), true));
    ASSERT_TRUE(store.WriteInteger(QStringLiteral("DrawBitmapLimitMegapixels"), 700));
    EXPECT_EQ(DrawBitmapPixelLimit(), 700'000'000);
    ASSERT_TRUE(store.WriteInteger(QStringLiteral("DrawBitmapLimitMegapixels"), -1));
    EXPECT_EQ(DrawBitmapPixelLimit(), 100'000'000);
}

TEST(QddrawdispTest, PaperOfA4AtOneUnitAPixelIsRefusedByDefault)
{
    // A4 at one unit a pixel is 21000 × 29700 = 623.7 million pixels, which is over the default
    // 100 million.
    TQdDrawDisp device;
    device.SetPaperSize(21000, 29700);
    device.BeginDraw();
    device.MoveTo(0, 0);
    device.LineTo(21000, 29700);
    device.EndDraw();
    EXPECT_TRUE(device.GetBitmap().isNull());
}

TEST(QddrawdispTest, EachPassGivesAWhiteBitmapOfItsPaper)
{
    // Without a paper size no bitmap is made; each later pass makes a fresh white bitmap at the
    // current paper size, so the black fill of the 300 × 200 pass leaves no ink in the 400 × 100
    // one.
    TQdDrawDisp device;
    device.BeginDraw();
    device.EndDraw();
    EXPECT_TRUE(device.GetBitmap().isNull()) << "no paper size, no bitmap";

    device.SetPaperSize(300, 200);
    device.BeginDraw();
    device.SetFillColor(0);
    device.FillRect(TRect{0, 0, 300, 200});
    device.EndDraw();
    device.SetPaperSize(400, 100);
    device.BeginDraw();
    device.EndDraw();
    EXPECT_EQ(device.GetBitmap().size(), QSize(400, 100));
    EXPECT_TRUE(InkBounds(device.GetBitmap()).isNull());
}

} // namespace
