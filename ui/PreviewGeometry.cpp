/*
 * Maps between the preview image's pixels and paper coordinates in 1/100 mm. Painting and clicking
 * each compute their own page rectangle: PaintedPageRect multiplies by pixels per page unit, while
 * ClickedPageRect divides by paper units per pixel. PaperPointOfPixel measures a pixel from
 * ClickedPageRect's corner, and LabelCellAt then finds the label of the grid under that paper
 * point.
 */
#include "ui/PreviewGeometry.h"

#include <algorithm>
#include <cstdint>

#include "label/TPaperSetup.h"

namespace {

// The page fills 99 % of the image along its tighter side.
constexpr double PageFill = 0.99;

// A rectangle of width x height (each at most the image's) centred in the image.
QRect Centred(QSize image, int width, int height)
{
    // Clamping keeps the rectangle's left and top offsets from going negative.
    width = std::min(width, image.width());
    height = std::min(height, image.height());
    return QRect((image.width() - width) / 2, (image.height() - height) / 2, width, height);
}

// Paper units per pixel, the inverse of the paint scale.
double PaperUnitsPerPixel(QSize image, QSize paperSize)
{
    // With a 500 x 700 image and upright A4 the ratios are 42 and about 42.43; the larger one
    // divided by 0.99 gives about 42.86 units per pixel.
    return std::max(static_cast<double>(paperSize.width()) / image.width(),
               static_cast<double>(paperSize.height()) / image.height()) /
        PageFill;
}

}  // namespace

QRect PaintedPageRect(QSize image, int pageWidth, int pageHeight)
{
    // An empty image or a page side of zero or less gives an empty rectangle before any division
    // by that side.
    if (image.isEmpty() || pageWidth <= 0 || pageHeight <= 0)
        return QRect();
    const double scale = std::min(static_cast<double>(image.width()) / pageWidth,
                             static_cast<double>(image.height()) / pageHeight) *
        PageFill;
    return Centred(image, static_cast<int>(scale * pageWidth), static_cast<int>(scale * pageHeight));
}

QSize PaperSizeOf(const TPaperSetup& paper)
{
    return paper.portrait ? QSize(TPaperSetup::A4Width, TPaperSetup::A4Height)
                          : QSize(TPaperSetup::A4Height, TPaperSetup::A4Width);
}

QRect ClickedPageRect(QSize image, QSize paperSize)
{
    if (image.isEmpty())
        return QRect();
    const double s = PaperUnitsPerPixel(image, paperSize);
    // Continuing the 500 x 700 example, the page becomes 490 x 693 pixels, placed at (5, 3).
    return Centred(image, static_cast<int>(paperSize.width() / s), static_cast<int>(paperSize.height() / s));
}

std::optional<QPoint> PaperPointOfPixel(QSize image, const TPaperSetup& paper, QPoint pixel)
{
    if (image.isEmpty())
        return std::nullopt;
    const QSize paperSize = PaperSizeOf(paper);
    const double s = PaperUnitsPerPixel(image, paperSize);
    const QRect page = ClickedPageRect(image, paperSize);
    // A pixel left of or above the page gives a negative paper coordinate, which LabelCellAt then
    // places in no label.
    return QPoint(static_cast<int>((pixel.x() - page.left()) * s), static_cast<int>((pixel.y() - page.top()) * s));
}

std::optional<TLabelCell> LabelCellAt(const TPaperSetup& paper, QPoint paperPoint)
{
    if (!paper.IsValid())
        return std::nullopt;
    const QSize paperSize = PaperSizeOf(paper);
    const std::int64_t x = paperPoint.x();
    const std::int64_t y = paperPoint.y();
    // A point inside the margins, or past the far margins, lies on no label.
    if (x < paper.margin_left || x > std::int64_t{paperSize.width()} - paper.margin_right ||
        y < paper.margin_top || y > std::int64_t{paperSize.height()} - paper.margin_bottom)
        return std::nullopt;
    const std::int64_t xr = x - paper.margin_left;
    const std::int64_t yr = y - paper.margin_top;
    const std::int64_t pitchX = std::int64_t{paper.label_width} + paper.horz_space;
    const std::int64_t pitchY = std::int64_t{paper.label_height} + paper.vert_space;
    // Column and row come from the pitch, label plus gap, measured from the near margins.
    const std::int64_t column = xr / pitchX;
    const std::int64_t row = yr / pitchY;
    // A point in a margin left larger than the labels need can fall past the last column or row.
    if (column >= paper.horz_labels || row >= paper.vert_labels)
        return std::nullopt;
    // With a width of 6000 and a gap of 900 the pitch is 6900; an offset of 6500 lands in the gap,
    // while 6000 still counts as on the label.
    if (xr - column * pitchX > paper.label_width || yr - row * pitchY > paper.label_height)
        return std::nullopt;
    return TLabelCell{static_cast<int>(column), static_cast<int>(row)};
}
