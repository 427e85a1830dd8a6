// The preview back-end: pages recorded in 1/100 mm and replayed at the preview's size.
#include <QPainter>
#include <gtest/gtest.h>

#include "DrawImageSupport.h"
#include "draw/Qddrawmetafile.h"

namespace {

const TScreenMetrics FullHdScreen{527, 1920, 296, 1080};

TEST(QddrawmetafileTest, ScreenGuardAndPageSizeFollowTheScreen)
{
    // On this screen A4 needs no direct recording and shows at 765 × 1083, while a paper width of
    // INT32_MAX does need it.
    const TFrameExtent extent = FrameExtentOnScreen(FullHdScreen, 21000, 29700);
    EXPECT_EQ(extent.A, 814000);
    EXPECT_EQ(extent.B, 576406);
    EXPECT_FALSE(NeedsDirectRecording(FullHdScreen, 21000, 29700));
    EXPECT_EQ(PageSizeOnScreen(FullHdScreen, 21000, 29700), QSize(765, 1083));
    EXPECT_TRUE(NeedsDirectRecording(FullHdScreen, INT32_MAX, 29700));
}

// Paints a page onto a white image of the given size through PaintPageScaled, the same call the
// preview uses.
QImage Replay(const QPicture& page, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    PaintPageScaled(painter, page, image.rect());
    return image;
}

// Draws a 7-index frame of 8000 × 5000 starting at (frameLeft, 2000), with 1000-high text centred
// on x frameLeft + 4000.
void DrawPage(TQdDrawMetafile& device, int frameLeft)
{
    device.BeginDraw();
    device.SetPenWidth(7);
    device.DrawRectangle(frameLeft, 2000, 8000, 5000, false);
    device.SetFontName(FaceGothic);
    device.SetFontHeight(1000);
    device.TextOut(frameLeft + 4000, 4500, 0x12, QStringLiteral(u"試料"));
    device.EndDraw();
}

TEST(QddrawmetafileTest, PageReplaysScaledToAnySize)
{
    // At 420 px for 21000 units each pixel is 50 units: the frame's left at 2000 lands at 40, its
    // width of 8000 at 160, the text centre at 6000 at 120, and the 1000-unit height at 20 px.
    // Doubling the size doubles each of these.
    TQdDrawMetafile device(FullHdScreen);
    device.SetPaperSize(21000, 29700);
    ASSERT_NE(device.GetPageMetafile(), nullptr) << "a picture exists before the first page";
    DrawPage(device, 2000);
    EXPECT_EQ(device.GetPageMetafile()->boundingRect(), QRect(0, 0, 21000, 29700));
    EXPECT_EQ(device.GetScreenPageSize(), QSize(765, 1083));

    const QImage small = Replay(*device.GetPageMetafile(), QSize(420, 594));
    const QImage large = Replay(*device.GetPageMetafile(), QSize(840, 1188));
    const QRect frameSmall = InkBounds(small);
    const QRect frameLarge = InkBounds(large);
    EXPECT_NEAR(frameSmall.left(), 40, 2);
    EXPECT_NEAR(frameSmall.top(), 40, 2);
    EXPECT_NEAR(frameSmall.width(), 160, 3);
    EXPECT_NEAR(frameLarge.left(), 2 * frameSmall.left(), 3);
    EXPECT_NEAR(frameLarge.width(), 2 * frameSmall.width(), 3);
    // The text keeps its place and size in the frame, whatever the preview's size.
    const QRect inside(frameSmall.adjusted(5, 5, -5, -5));
    const QRect textSmall = InkBounds(small, inside);
    const QRect textLarge = InkBounds(large, QRect(inside.topLeft() * 2, inside.size() * 2));
    ASSERT_FALSE(textSmall.isNull());
    EXPECT_NEAR(textSmall.center().x(), 120, 3);
    EXPECT_NEAR(textLarge.center().x(), 2 * textSmall.center().x(), 4);
    EXPECT_NEAR(textLarge.height(), 2 * textSmall.height(), 4);
    EXPECT_NEAR(textSmall.height(), 1000 * 420 / 21000.0, 5);

    // A wider preview centres the page.
    const QRect centred = InkBounds(Replay(*device.GetPageMetafile(), QSize(1000, 594)));
    EXPECT_NEAR(centred.left(), frameSmall.left() + (1000 - 420) / 2, 2);
}

TEST(QddrawmetafileTest, SecondPageRefillsTheSamePicture)
{
    // The second DrawPage reuses the same picture, and its frame at 11000 replays at 220 with
    // nothing left of the first page's frame at 40.
    TQdDrawMetafile device(FullHdScreen);
    device.SetPaperSize(21000, 29700);
    DrawPage(device, 2000);
    QPicture* first = device.GetPageMetafile();
    DrawPage(device, 11000);
    EXPECT_EQ(device.GetPageMetafile(), first);
    const QRect frame = InkBounds(Replay(*first, QSize(420, 594)));
    EXPECT_NEAR(frame.left(), 220, 2) << "only the second page is in it";
}

TEST(QddrawmetafileTest, FillCoversTheRightAndBottomEdge)
{
    // Recorded fills include their right and bottom edge, unlike the bitmap device, so 10..50 by
    // 10..30 inks pixel (50, 30); a second fill colour set between fills is the one the second
    // fill uses.
    TQdDrawMetafile device(FullHdScreen);
    device.SetPaperSize(100, 100);
    device.BeginDraw();
    device.SetFillColor(0x0000FF);
    device.FillRect(TRect{10, 10, 50, 30});
    device.SetFillColor(0xFF0000);
    device.FillRect(TRect{60, 60, 70, 70});
    device.EndDraw();
    const QImage image = Replay(*device.GetPageMetafile(), QSize(100, 100));
    EXPECT_EQ(InkBounds(image, QRect(0, 0, 55, 55)), QRect(QPoint(10, 10), QPoint(50, 30)));
    EXPECT_EQ(image.pixelColor(30, 20), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(50, 30), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(65, 65), QColor(Qt::blue)) << "a new fill colour fills with it";
}

} // namespace
