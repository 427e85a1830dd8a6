/*
 * Checks the picture-printing helpers: DibRowStride rounds a row of three bytes per pixel up to a
 * multiple of four (width 5 → 15 → 16, width 0 → 0), and PrintBitmapAsDIB stretches an image into
 * a target rectangle with hard pixel edges, restores the painter's smoothing hint and refuses a
 * null image.
 */
#include <QPainter>
#include <gtest/gtest.h>

#include "draw/Zelvoprintutil.h"

namespace {

TEST(ZelvoprintutilTest, RowsOfThreeBytesArePaddedToFour)
{
    const std::pair<int, int> cases[] = {{1, 4}, {3, 12}, {4, 12}, {5, 16}, {0, 0}};
    for (const auto& [width, stride] : cases)
        EXPECT_EQ(DibRowStride(width), stride) << width;
}

TEST(ZelvoprintutilTest, PictureIsStretchedWithoutBlending)
{
    QImage picture(2, 1, QImage::Format_RGB32);
    picture.setPixel(0, 0, qRgb(0, 0, 0));
    picture.setPixel(1, 0, qRgb(255, 255, 255));
    QImage paper(200, 20, QImage::Format_RGB32);
    paper.fill(Qt::gray);
    QPainter painter(&paper);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    EXPECT_TRUE(PrintBitmapAsDIB(&painter, picture, QRect(0, 0, 200, 10)));
    EXPECT_TRUE(painter.testRenderHint(QPainter::SmoothPixmapTransform)) << "the painter's mode is restored";
    EXPECT_FALSE(PrintBitmapAsDIB(&painter, QImage(), QRect(0, 0, 10, 10)));
    painter.end();
    for (int x = 0; x < 200; ++x) {
        const QRgb pixel = paper.pixel(x, 5);
        EXPECT_TRUE(pixel == qRgb(0, 0, 0) || pixel == qRgb(255, 255, 255)) << "x " << x;
    }
    // Two source pixels stretched to 200 give each 100 columns, so the colour changes between x 99
    // and x 100.
    EXPECT_EQ(paper.pixel(99, 5), qRgb(0, 0, 0));
    EXPECT_EQ(paper.pixel(100, 5), qRgb(255, 255, 255));
    EXPECT_EQ(paper.pixel(100, 15), QColor(Qt::gray).rgb()) << "nothing outside the target";
}

} // namespace
