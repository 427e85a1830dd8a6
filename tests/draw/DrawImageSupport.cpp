#include "DrawImageSupport.h"

namespace {

// Calls visit(x, y) for every pixel in the area that is not white.
template <typename Visit>
void ForEachInk(const QImage& image, QRect area, Visit visit)
{
    const QImage pixels = image.format() == QImage::Format_RGB32 ? image : image.convertToFormat(QImage::Format_RGB32);
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        for (int x = area.left(); x <= area.right(); ++x) {
            if ((line[x] & 0xFFFFFF) != 0xFFFFFF)
                visit(x, y);
        }
    }
}

} // namespace

QRect InkBounds(const QImage& image, QRect within)
{
    const QRect area = within.isNull() ? image.rect() : within.intersected(image.rect());
    int left = area.right() + 1, top = area.bottom() + 1, right = area.left() - 1, bottom = area.top() - 1;
    ForEachInk(image, area, [&](int x, int y) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    });
    if (right < left)
        return {};
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

int InkCount(const QImage& image, QRect within)
{
    int count = 0;
    ForEachInk(image, within.intersected(image.rect()), [&](int, int) { ++count; });
    return count;
}
