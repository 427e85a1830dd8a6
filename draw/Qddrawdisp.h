#pragma once

// The bitmap back-end: one layer unit is one pixel of a QImage.

#include <QImage>
#include <cstdint>
#include <memory>

#include "draw/Qddrawgdi.h"

class QPainter;

// Largest bitmap, in pixels, that the bitmap back-end makes: the user's setting
// "DrawBitmapLimitMegapixels" under the program's key, 100 megapixels when it is not set
// or not positive.
std::int64_t DrawBitmapPixelLimit();

class TQdDrawDisp : public TQdDrawGDI {
public:
    explicit TQdDrawDisp(std::int64_t pixelLimit = DrawBitmapPixelLimit());
    ~TQdDrawDisp() override;

    // Clears the bitmap to white at the paper's size. A paper larger than the limit, or one
    // the memory cannot hold, leaves the bitmap empty and the whole pass draws nothing.
    void BeginDraw() override;
    void EndDraw() override;

    // The last page drawn; empty before the first pass and after a refused one.
    const QImage& GetBitmap() const { return Bitmap; }

private:
    std::int64_t PixelLimit;
    QImage Bitmap;
    std::unique_ptr<QPainter> Painter;
};
