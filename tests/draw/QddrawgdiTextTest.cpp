// Fonts and text of the painter back-end, on the bitmap back-end with the IPA fonts.
#include <QFontInfo>
#include <QFontMetricsF>
#include <gtest/gtest.h>

#include "DrawImageSupport.h"

namespace {

// The sample mixes two ideographs with Latin capitals, so its measurements cover both scripts.
const QString Sample = QStringLiteral(u"試料ABC");

// The fixture draws on a 3000 × 2000 paper at one unit a pixel, inside a pass that Finish ends.
class QddrawgdiTextTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        device.SetPaperSize(3000, 2000);
        device.BeginDraw();
    }
    const QImage& Finish()
    {
        device.EndDraw();
        return device.GetBitmap();
    }
    // Width is the advance of the whole string and height is the font's line height; Handle is
    // dereferenced, so this works only during a pass, because without a canvas the font has no
    // handle.
    QSizeF CellOf(const QString& text) const
    {
        const QFontMetricsF metrics(*device.Font.Handle);
        return {metrics.horizontalAdvance(text), metrics.height()};
    }

    TQdDrawDispProbe device;
};

// The ink lies in the expected cell, give or take the tolerance, and fills most of its length.
void ExpectInkInCell(const QRect& ink, const QRectF& cell, bool vertical)
{
    // The tolerance is 5% of the cell's shorter side but at least 2 px, so a 300 × 340 cell gives
    // 15. The ink also has to span 80% of the cell along the writing direction, which catches text
    // that is drawn short or clipped.
    const double tolerance = std::max(2.0, std::min(cell.width(), cell.height()) * 0.05);
    EXPECT_GE(ink.left(), cell.left() - tolerance);
    EXPECT_LE(ink.right(), cell.right() + tolerance);
    EXPECT_GE(ink.top(), cell.top() - tolerance);
    EXPECT_LE(ink.bottom(), cell.bottom() + tolerance);
    const double length = vertical ? cell.height() : cell.width();
    EXPECT_GE(vertical ? ink.height() : ink.width(), length * 0.8);
}

TEST_F(QddrawgdiTextTest, FontKindsResolveToIpaFamiliesAtTheirCellHeight)
{
    struct Case {
        int kind;
        const char* family;
    };
    // Every kind is given height 1000, which becomes 1134 (1000 × 283.54 / 250, truncated), and
    // the rendered line height has to land within 12 of it; kinds 1 and 3 resolve to Mincho, 2 and
    // 4 to Gothic.
    for (const Case c : {Case{1, "IPAMincho"}, Case{2, "IPAGothic"}, Case{3, "IPAMincho"}, Case{4, "IPAGothic"}}) {
        device.SetFontKind(c.kind);
        device.SetFontHeight(1000);
        ASSERT_TRUE(device.Font.Handle);
        EXPECT_EQ(QFontInfo(*device.Font.Handle).family(), QLatin1String(c.family)) << "kind " << c.kind;
        EXPECT_EQ(device.Font.Height, 1134);
        EXPECT_NEAR(QFontMetricsF(*device.Font.Handle).height(), 1134, 12) << "kind " << c.kind;
    }
    device.SetFontName(QStringLiteral(u"ＭＳ Ｐゴシック"));
    EXPECT_EQ(QFontInfo(*device.Font.Handle).family(), QStringLiteral("IPAPGothic"));
}

TEST_F(QddrawgdiTextTest, SettersChangeOnlyTheirPartOfTheFont)
{
    // A vertical face sets escapement 2700, height changes keep it, kinds 0 and 5 are out of range
    // and change nothing, a horizontal face puts it back to 0, and SetFontAngle takes degrees but
    // stores tenths, so 90 becomes 900; even an empty face name leaves a usable handle.
    device.SetFontName(FaceVerticalGothic);
    EXPECT_EQ(device.Font.Escapement, 2700);
    device.SetFontHeight(250);
    EXPECT_EQ(device.Font.Height, 283);
    EXPECT_EQ(device.Font.Escapement, 2700);
    device.SetFontKind(0);
    device.SetFontKind(5);
    EXPECT_EQ(device.Font.FaceName, FaceVerticalGothic);
    EXPECT_EQ(device.Font.Escapement, 2700);
    device.SetFontName(FaceGothic);
    EXPECT_EQ(device.Font.Escapement, 0);
    device.SetFontAngle(90);
    EXPECT_EQ(device.Font.Escapement, 900);
    device.SetFontStyle(true, false, false);
    EXPECT_EQ(device.Font.Handle->weight(), QFont::Bold);
    device.SetFontStyle(false, false, false);
    EXPECT_EQ(device.Font.Handle->weight(), QFont::Normal);
    device.SetFontName(QString());
    EXPECT_TRUE(device.Font.FaceName.isEmpty());
    EXPECT_EQ(device.Font.Escapement, 0);
    EXPECT_TRUE(device.Font.Handle);
}

TEST_F(QddrawgdiTextTest, WithoutACanvasOnlyFaceAndEscapementAreStored)
{
    // On a device with no pass, SetFontHeight leaves the starting height of 250 in place, while a
    // font kind still records its face.
    TQdDrawDispProbe idle;
    idle.SetFontHeight(1000);
    idle.SetFontKind(4);
    EXPECT_EQ(idle.Font.Height, 250);
    EXPECT_EQ(idle.Font.FaceName, FaceVerticalGothic);
    EXPECT_FALSE(idle.Font.Handle);
}

TEST_F(QddrawgdiTextTest, CopiesOfAFontNeverShareItsHandle)
{
    // A copy starts without a handle, and after assignment the target still has a handle of its
    // own along with the copied fields, so no two fonts ever hold the same handle.
    TQdDrawFont font;
    font.CreateHandle();
    TQdDrawFont copy(font);
    EXPECT_FALSE(copy.Handle);
    copy.CreateHandle();
    copy.Height = 999;
    font = copy;
    EXPECT_EQ(font.Height, 999);
    EXPECT_TRUE(font.Handle);
}

TEST_F(QddrawgdiTextTest, WidthRatioNarrowsTheText)
{
    // At ratio 50 the advance has to be half the natural one within 3%; 99 already narrows,
    // because only 100 gives an average width of 0 (283 at 99 gives 140 in the base test).
    device.SetFontKind(1);
    device.SetFontHeight(300);
    const double natural = CellOf(Sample).width();
    device.SetFontWidth(50);
    EXPECT_NEAR(CellOf(Sample).width(), natural / 2, natural * 0.03);
    device.SetFontWidth(99);
    EXPECT_LT(CellOf(Sample).width(), natural);
}

TEST_F(QddrawgdiTextTest, HorizontalTextLiesInTheCellItsAlignmentGives)
{
    // A fresh page per case keeps each text's ink alone on its bitmap, and the expected cell
    // corner comes from the same AlignedTextPoint the base test checks, with the extent truncated
    // to whole pixels.
    for (const int kind : {1, 2}) {
        for (const int align : {0x00, 0x09, 0x12, 0x24, 0x0C, 0x22}) {
            SCOPED_TRACE(testing::Message() << "kind " << kind << " align " << align);
            TQdDrawDispProbe page;
            page.SetPaperSize(3000, 2000);
            page.BeginDraw();
            page.SetFontKind(kind);
            page.SetFontHeight(300);
            const QFontMetricsF metrics(*page.Font.Handle);
            const QSize extent(static_cast<int>(metrics.horizontalAdvance(Sample)), static_cast<int>(metrics.height()));
            page.TextOut(1500, 1000, align, Sample);
            page.EndDraw();
            const QPoint corner = AlignedTextPoint({1500, 1000}, align, extent, 0);
            ExpectInkInCell(InkBounds(page.GetBitmap()), QRectF(corner, QSizeF(extent)), false);
        }
    }
}

TEST_F(QddrawgdiTextTest, VerticalFacesWriteDownwardColumns)
{
    struct Case {
        int kind;
        int align;
        double columnLeftOfPoint; // in cell heights
    };
    // columnLeftOfPoint says how many cell heights the column lies left of the point's x: 0 starts
    // the column at x 1000, 1 puts it a whole cell to the left, 0.5 centres it. The column is one
    // cell wide, as long as the text's advance, starts at y 500, and its ink must be more than
    // three times taller than wide.
    for (const Case c : {Case{3, 0x09, 0}, Case{4, 0x09, 0}, Case{3, 0x04, 1}, Case{4, 0x00, 1}, Case{3, 0x02, 0.5}}) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " align " << c.align);
        TQdDrawDispProbe page;
        page.SetPaperSize(2000, 3000);
        page.BeginDraw();
        page.SetFontKind(c.kind);
        page.SetFontHeight(300);
        const QFontMetricsF metrics(*page.Font.Handle);
        const double length = metrics.horizontalAdvance(Sample);
        const double cell = metrics.height();
        page.TextOut(1000, 500, c.align, Sample);
        page.EndDraw();
        const QRect ink = InkBounds(page.GetBitmap());
        ExpectInkInCell(ink, QRectF(1000 - c.columnLeftOfPoint * cell, 500, cell, length), true);
        EXPECT_GT(ink.height(), 3 * ink.width());
    }
}

TEST_F(QddrawgdiTextTest, VerticalFaceSetsCjkUprightAndTurnsLatin)
{
    // Ideographs, kana and full-width Latin stand upright in a column, while ASCII letters and the
    // long-vowel mark are turned.
    EXPECT_TRUE(StandsUprightInColumn(U'試'));
    EXPECT_TRUE(StandsUprightInColumn(U'あ'));
    EXPECT_TRUE(StandsUprightInColumn(U'Ａ'));
    EXPECT_FALSE(StandsUprightInColumn(U'A'));
    EXPECT_FALSE(StandsUprightInColumn(U'ー'));
    // "一" lies across an upright column and along a turned one.
    device.SetFontKind(3);
    device.SetFontHeight(300);
    device.TextOut(1000, 200, 0x09, QStringLiteral(u"一"));
    device.SetFontKind(1);
    device.SetFontAngle(270);
    device.TextOut(2000, 200, 0x09, QStringLiteral(u"一"));
    const QImage& image = Finish();
    const QRect upright = InkBounds(image, QRect(800, 0, 800, 1000));
    const QRect turned = InkBounds(image, QRect(1700, 0, 800, 1000));
    EXPECT_GT(upright.width(), 3 * upright.height());
    EXPECT_GT(turned.height(), 3 * turned.width());
}

TEST_F(QddrawgdiTextTest, TextTurnedUpwardKeepsItsPointAndAlignsAlongTheLine)
{
    device.SetFontKind(2);
    device.SetFontHeight(300);
    // The cell is measured before the turn; after turning 90° the ink is one cell height wide and
    // one advance long.
    const QSizeF cell = CellOf(Sample);
    device.SetFontAngle(90);
    device.TextOut(1500, 1000, 0x14, Sample);
    // Centre-and-top: the line is centred on the point and its cell top is at the point.
    ExpectInkInCell(InkBounds(Finish()), QRectF(1500, 1000 - cell.width() / 2, cell.height(), cell.width()), true);
}

TEST_F(QddrawgdiTextTest, TooWideTextIsNarrowedForOneCallOnly)
{
    device.SetFontKind(1);
    device.SetFontHeight(300);
    // GetFitWidthRatio has to agree with FitWidthRatio on the measured advance and returns 100
    // when the text fits. TextOutFit narrows the font only for its own call, so WidthRatio is back
    // at 100 afterwards, and the narrowed ink is at most the allowed width and at least 80% of it.
    const int natural = static_cast<int>(CellOf(Sample).width());
    const int allowed = natural / 2;
    EXPECT_EQ(device.GetFitWidthRatio(allowed, Sample), FitWidthRatio(allowed, natural, 100));
    EXPECT_EQ(device.GetFitWidthRatio(natural + 10, Sample), 100);
    device.TextOutFit(100, 100, allowed, 0x09, Sample);
    device.TextOutFit(100, 1000, natural + 10, 0x09, Sample);
    EXPECT_EQ(device.Font.WidthRatio, 100);
    const QImage& image = Finish();
    const QRect narrowed = InkBounds(image, QRect(0, 0, 3000, 900));
    const QRect fitting = InkBounds(image, QRect(0, 900, 3000, 1100));
    EXPECT_LE(narrowed.width(), allowed);
    EXPECT_GE(narrowed.width(), allowed * 0.8);
    EXPECT_GE(fitting.width(), natural * 0.9);
}

// A text that no narrowed font fits into its box (a hostile delivery's name of millions of
// characters) shows what the narrowest font fits, inside the box, instead of running across the
// paper at its own width; a text that a narrowed font fits is narrowed whole, as always.
TEST_F(QddrawgdiTextTest, TextNoNarrowedFontFitsShowsWhatFitsInsideItsBox)
{
    // Two million characters at height 180 fit 200 units at no ratio, so the ratio is 0; the wide
    // text is about twenty allowed widths long and gets a small ratio from 1 to 9. In both bands
    // the ink has to stay within 100 of x 1500, with 2 px of slack, and still fill at least half
    // the box.
    device.SetFontKind(1);
    device.SetFontHeight(180);
    const int allowed = 200;
    const QString huge(2'000'000, QChar(u'調'));
    EXPECT_EQ(device.GetFitWidthRatio(allowed, huge), 0) << "the ratio it always had";
    device.TextOutFit(1500, 400, allowed, 0x12, huge);
    const QString wide = Sample.repeated(20 * allowed / static_cast<int>(CellOf(Sample).width()));
    const int wideRatio = device.GetFitWidthRatio(allowed, wide);
    EXPECT_GE(wideRatio, 1);
    EXPECT_LT(wideRatio, 10);
    device.TextOutFit(1500, 1200, allowed, 0x12, wide);
    EXPECT_EQ(device.Font.WidthRatio, 100);
    const QImage& image = Finish();
    for (const QRect band : {QRect(0, 0, 3000, 800), QRect(0, 800, 3000, 1200)}) {
        const QRect ink = InkBounds(image, band);
        EXPECT_GE(ink.left(), 1500 - allowed / 2 - 2) << ink.top();
        EXPECT_LE(ink.right(), 1500 + allowed / 2 + 2) << ink.top();
        EXPECT_GE(ink.width(), allowed / 2) << ink.top();
    }
}

TEST_F(QddrawgdiTextTest, TextBoxWrapsAndIsPlacedByItsAlignment)
{
    // With 0x22 the 600-wide box is centred on x 1500 and sits above y 1500, as TextBoxRect places
    // it, so the wrapped lines must stay inside 1200..1800 and end above the point.
    device.SetFontKind(1);
    device.SetFontHeight(100);
    const QString text = QStringLiteral(u"試料の箱に入る長い説明文を幅で折り返して三行以上にする");
    device.DrawTextBox(1500, 1500, 600, 0x22, text);
    const QImage& image = Finish();
    const QRect ink = InkBounds(image);
    const double line = CellOf(text).height();
    EXPECT_GE(ink.left(), 1200);
    EXPECT_LE(ink.right(), 1800);
    EXPECT_LE(ink.bottom(), 1500);
    EXPECT_GE(ink.height(), 2 * line) << "wrapped onto several lines";
    EXPECT_NEAR(ink.center().x(), 1500, 60) << "lines centred in the box";
}

TEST_F(QddrawgdiTextTest, TextColourAndPenColourAreKeptApart)
{
    // The pen colour 0x0000FF is red and the text colour 0xFF0000 is blue; the glyph's centre has
    // to be blue and the 50-pixel line red, so neither colour overwrites the other.
    device.SetPenColor(0x0000FF);
    device.SetPenWidth(5);
    device.SetTextColor(0xFF0000);
    device.SetFontKind(2);
    device.SetFontHeight(300);
    device.TextOut(100, 100, 0x09, QStringLiteral(u"■"));
    device.MoveTo(100, 1000);
    device.LineTo(2000, 1000);
    const QImage& image = Finish();
    const QRect mark = InkBounds(image, QRect(0, 0, 3000, 800));
    EXPECT_EQ(image.pixelColor(mark.center()), QColor(Qt::blue));
    EXPECT_EQ(image.pixelColor(1000, 1000), QColor(Qt::red));
}

} // namespace
