#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>

class TPaperSetup;

// Where the preview paints a page and which label a click on it meets, free of widgets. The image
// is the preview's client area in pixels; paper lengths are in 1/100 mm.

// The white page as painted: the recorded page of pageWidth x pageHeight scaled by 0.99 of the
// smaller ratio, truncated, at most the image, centred by integer division. Empty when either
// side is empty.
QRect PaintedPageRect(QSize image, int pageWidth, int pageHeight);

// The paper's size by the setup's orientation: 21000 x 29700 upright, turned otherwise.
QSize PaperSizeOf(const TPaperSetup& paper);

// The page rectangle a click is measured against, by the inverse scale: paper units per pixel
// s = the larger of width and height ratios / 0.99.
QRect ClickedPageRect(QSize image, QSize paperSize);

// The paper point under a pixel of the image, truncated toward zero; none for an empty image.
std::optional<QPoint> PaperPointOfPixel(QSize image, const TPaperSetup& paper, QPoint pixel);

struct TLabelCell {
    int Column = 0;
    int Row = 0;
    bool operator==(const TLabelCell&) const = default;
};

// The label position that holds the paper point; a point exactly on a label's right or bottom
// edge is inside. None in a margin or a gap, beyond the counts, or for a layout that
// TPaperSetup::IsValid refuses.
std::optional<TLabelCell> LabelCellAt(const TPaperSetup& paper, QPoint paperPoint);
