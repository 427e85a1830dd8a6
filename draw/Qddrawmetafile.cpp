/*
 * Measures the paper against a screen and records each preview page into one QPicture through a
 * QPainter or, when a direct target is set, paints the page straight into an image, scaled and
 * centred. BeginDraw opens the painter and hands it to the base class as Canvas. EndDraw closes
 * the painter and stamps the paper's size on the picture as its bounds, which PaintPageScaled
 * later scales by. SetDirectTarget takes effect at the next BeginDraw that finds no painter open.
 */
#include "draw/Qddrawmetafile.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <limits>

namespace {

// 96 dpi: what a screen without a physical size is taken to have.
constexpr TScreenMetrics FallbackScreen{508, 1920, 286, 1080};

// Saturates instead of converting out of range: 9.2e18 and above, and NaN (the comparison is false
// for it), give the int64 maximum.
std::int64_t TruncateToInt64(double value)
{
    if (!(value < 9.2e18))
        return std::numeric_limits<std::int64_t>::max();
    return static_cast<std::int64_t>(value);
}

} // namespace

TScreenMetrics PrimaryScreenMetrics()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return FallbackScreen;
    const QSizeF mm = screen->physicalSize();
    const QSize pixels = screen->size() * screen->devicePixelRatio();
    // A screen under 1 mm either way or with no pixels is taken at 96 dpi, so no later division is
    // by zero.
    if (mm.width() < 1 || mm.height() < 1 || pixels.isEmpty())
        return FallbackScreen;
    return {static_cast<int>(mm.width()), pixels.width(), static_cast<int>(mm.height()), pixels.height()};
}

TFrameExtent FrameExtentOnScreen(const TScreenMetrics& screen, int width, int height)
{
    // A is the height and B the width in 1/100 mm; on the fallback screen, 1080 pixels high give A
    // = 100 x 286 x 1080 / 1080 = 28600.
    return {TruncateToInt64(100.0 * screen.HeightMm * height / screen.HeightPixels),
        TruncateToInt64(100.0 * screen.WidthMm * width / screen.WidthPixels)};
}

bool NeedsDirectRecording(const TScreenMetrics& screen, int width, int height)
{
    const TFrameExtent extent = FrameExtentOnScreen(screen, width, height);
    // On the fallback screen one pixel across is 100 x 508 / 1920 = 26.46 units, so a width past
    // about 81.2 million reaches INT32_MAX.
    return extent.A >= INT32_MAX || extent.B >= INT32_MAX;
}

QSize PageSizeOnScreen(const TScreenMetrics& screen, int width, int height)
{
    // On the fallback screen A4 (21000 x 29700) gives 1920 x 21000 / 50800 = 793 by 1080 x 29700 /
    // 28600 = 1121 pixels; a negative size gives 0.
    return {std::max(0, TruncateToInt(static_cast<double>(screen.WidthPixels) * width / (100.0 * screen.WidthMm))),
        std::max(0, TruncateToInt(static_cast<double>(screen.HeightPixels) * height / (100.0 * screen.HeightMm)))};
}

namespace {

// Page units of a page with those bounds to the painter's, fitted into target and centred.
void ScalePageInto(QPainter& painter, const QRect& bounds, const QRect& target)
{
    // The smaller ratio keeps proportions: bounds 21000 x 29700 into 420 x 600 give 0.02, a 420 x
    // 594 page moved 3 down to centre it.
    const double scale = std::min(static_cast<double>(target.width()) / bounds.width(),
        static_cast<double>(target.height()) / bounds.height());
    painter.translate(target.left() + (target.width() - bounds.width() * scale) / 2,
        target.top() + (target.height() - bounds.height() * scale) / 2);
    painter.scale(scale, scale);
}

} // namespace

void PaintPageScaled(QPainter& painter, const QPicture& page, const QRect& target)
{
    const QRect bounds = page.boundingRect();
    // Checked first because ScalePageInto divides by the bounds' size.
    if (bounds.isEmpty() || target.isEmpty())
        return;
    painter.save();
    ScalePageInto(painter, bounds, target);
    // Drawn at minus the bounds' corner so that corner lands on the target's scaled origin; save
    // and restore leave the caller's transform as it was.
    painter.drawPicture(-bounds.topLeft(), page);
    painter.restore();
}

TQdDrawMetafile::TQdDrawMetafile(const TScreenMetrics& screen) : Screen(screen)
{
    // Any non-positive metric swaps in the fallback, so every later division by the screen has a
    // non-zero divisor.
    if (Screen.WidthMm <= 0 || Screen.HeightMm <= 0 || Screen.WidthPixels <= 0 || Screen.HeightPixels <= 0)
        Screen = FallbackScreen;
}

TQdDrawMetafile::~TQdDrawMetafile()
{
    // Ends the painting and clears the base's Canvas so it never points at a freed painter.
    Painter.reset();
    Canvas = nullptr;
}

void TQdDrawMetafile::SetDirectTarget(QImage* image, const QRect& target)
{
    DirectImage = image;
    DirectTarget = target;
}

void TQdDrawMetafile::BeginDraw()
{
    DirectRecording = NeedsDirectRecording(Screen, PaperWidth, PaperHeight);
    ScreenPageSize = PageSizeOnScreen(Screen, PaperWidth, PaperHeight);
    // A pass begun while a painter is still open keeps drawing with it.
    if (!Painter) {
        const QRect bounds(0, 0, std::max(PaperWidth, 0), std::max(PaperHeight, 0));
        // When the direct path returns early, Canvas stays null and the base BeginDraw is skipped,
        // so calls that check Canvas draw nothing.
        if (DirectImage) {
            // Nothing is drawn where the recorded page would paint nothing.
            if (DirectImage->isNull() || bounds.isEmpty() || DirectTarget.isEmpty())
                return;
            Painter = std::make_unique<QPainter>(DirectImage);
            Painter->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
            ScalePageInto(*Painter, bounds, DirectTarget);
        } else {
            // The picture records in the layer unit whatever the path: a QPicture has no
            // device frame of its own that could overflow.
            *PageMetafile = QPicture();
            // The same QPicture object is reused, so a pointer from GetPageMetafile stays valid
            // across pages.
            Painter = std::make_unique<QPainter>(PageMetafile.get());
        }
        Painter->setFont(DefaultCanvasFont());
        Canvas = Painter.get();
    }
    TQdDrawGDI::BeginDraw();
}

void TQdDrawMetafile::EndDraw()
{
    // Read first: a page drawn into the image leaves the picture and its bounds untouched.
    const bool recorded = !DirectImage;
    TQdDrawGDI::EndDraw();
    Painter.reset();
    Canvas = nullptr;
    // Set after the painter ends, so the picture reports the whole paper rather than what was
    // drawn on it.
    if (recorded)
        PageMetafile->setBoundingRect(QRect(0, 0, std::max(PaperWidth, 0), std::max(PaperHeight, 0)));
}

void TQdDrawMetafile::FillRect(const TRect& rect)
{
    if (!Canvas)
        return;
    UseFillBrush();
    // Made on first use in the current fill colour and kept; SetFillColor remakes it.
    if (!FillPen.Handle)
        FillPen.CreatePen(PenSolid, 0, FillColor);
    Canvas->save();
    Canvas->setPen(*FillPen.Handle);
    // The outline in the fill colour takes in the right and bottom edge.
    Canvas->drawRect(QRect(rect.Left, rect.Top, rect.Right - rect.Left, rect.Bottom - rect.Top));
    Canvas->restore();
    UseClearBrush();
}

void TQdDrawMetafile::SetFillColor(TColor color)
{
    // Compared with the old colour before the base stores the new one; with no pen yet, FillRect
    // makes it later.
    if (color != FillColor && FillPen.Handle)
        FillPen.CreatePen(PenSolid, 0, color);
    TQdDrawGDI::SetFillColor(color);
}
