/*
 * Gives the padded row size of a 24-bit picture, and draws a picture as 24-bit rows stretched into
 * a rectangle with smoothing switched off only for that one draw.
 */
#include "draw/Zelvoprintutil.h"

#include <QImage>
#include <QPainter>

int DibRowStride(int width)
{
    // Widened to 64 bits so width*24 cannot overflow; width 10 gives 240 bits, (240+31)/32 = 8
    // words, 32 bytes.
    return static_cast<int>(((static_cast<std::int64_t>(width) * 24 + 31) / 32) * 4);
}

bool PrintBitmapAsDIB(QPainter* canvas, const QImage& bitmap, const QRect& target)
{
    if (!canvas || !canvas->isActive() || bitmap.isNull())
        return false;
    // Read in 24-bit rows as the printers get them; a failed read prints black.
    QImage rows = bitmap.convertToFormat(QImage::Format_RGB888);
    if (rows.isNull()) {
        rows = QImage(bitmap.size(), QImage::Format_RGB888);
        if (rows.isNull())
            return false;
        rows.fill(Qt::black);
    }
    // Saved first so the caller's smoothing comes back unchanged after the draw.
    const bool smoothing = canvas->testRenderHint(QPainter::SmoothPixmapTransform);
    canvas->setRenderHint(QPainter::SmoothPixmapTransform, false);
    canvas->drawImage(target, rows);
    canvas->setRenderHint(QPainter::SmoothPixmapTransform, smoothing);
    return true;
}
