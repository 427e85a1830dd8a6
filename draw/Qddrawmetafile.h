#pragma once

// The preview back-end: one page recorded in 1/100 mm into a picture that keeps the paper's
// size, replayed scaled into the preview.

#include <QPicture>
#include <QSize>
#include <cstdint>
#include <memory>

#include "draw/Qddrawgdi.h"

class QImage;
class QPainter;

// A screen's size in millimetres and in pixels, the reference the preview is measured against.
struct TScreenMetrics {
    int WidthMm = 0;
    int WidthPixels = 0;
    int HeightMm = 0;
    int HeightPixels = 0;
};

// The primary screen's metrics; a screen that reports no size counts as 96 dpi.
TScreenMetrics PrimaryScreenMetrics();

// The size in 1/100 mm of a frame of width x height screen pixels: A (down) and B (across).
struct TFrameExtent {
    std::int64_t A = 0;
    std::int64_t B = 0;
};
TFrameExtent FrameExtentOnScreen(const TScreenMetrics& screen, int width, int height);
// True when a frame of the paper in screen pixels would not fit a 32-bit size in 1/100 mm.
bool NeedsDirectRecording(const TScreenMetrics& screen, int width, int height);
// The paper's size in screen pixels: trunc(HR x W / (100 x HS)), trunc(VR x H / (100 x VS)).
QSize PageSizeOnScreen(const TScreenMetrics& screen, int width, int height);

// Paints a recorded page scaled to fit the target, keeping its proportions, centred in it.
void PaintPageScaled(QPainter& painter, const QPicture& page, const QRect& target);

class TQdDrawMetafile : public TQdDrawGDI {
public:
    explicit TQdDrawMetafile(const TScreenMetrics& screen = PrimaryScreenMetrics());
    ~TQdDrawMetafile() override;

    // Empties the page picture and records the next page into it.
    void BeginDraw() override;
    // Closes the recording; the picture then holds the page, its bounds the paper.
    void EndDraw() override;
    // Fills the rectangle with its right and bottom edge.
    void FillRect(const TRect& rect) override;
    void SetFillColor(TColor color) override;

    // Draws the next pages straight into target of the image, scaled and centred as
    // PaintPageScaled shows a recorded page, instead of recording them: the page picture is
    // then left as it was. A null image records them again. The image must outlive the pages.
    void SetDirectTarget(QImage* image, const QRect& target);

    // The page picture: the same object for the back-end's life, refilled by every pass.
    QPicture* GetPageMetafile() const { return PageMetafile.get(); }
    bool IsDirectRecording() const { return DirectRecording; }
    // The page at the paper's true size on the reference screen, in its pixels.
    QSize GetScreenPageSize() const { return ScreenPageSize; }

private:
    TScreenMetrics Screen;
    std::shared_ptr<QPicture> PageMetafile = std::make_shared<QPicture>();
    bool DirectRecording = false;
    QSize ScreenPageSize;
    TQdGDIPenStyle FillPen;
    std::unique_ptr<QPainter> Painter;
    QImage* DirectImage = nullptr;
    QRect DirectTarget;
};
