/*
 * The bitmap back-end. Each pass makes a fresh white RGB32 QImage at the paper's size, opens a
 * QPainter on it and gives it to the painter base as Canvas. EndDraw closes the painter, so
 * GetBitmap shows a finished page.
 */
#include "draw/Qddrawdisp.h"

#include <QPainter>

#include "base/QdDefaultPath.h"
#include "base/RegistryStore.h"

namespace {

constexpr std::int64_t Megapixel = 1000 * 1000;
constexpr std::int64_t DefaultLimitMegapixels = 100;

} // namespace

std::int64_t DrawBitmapPixelLimit()
{
    const auto limit = ReadPositiveUserInteger(GetProgramRegistryKey(), QStringLiteral("DrawBitmapLimitMegapixels"));
    // The setting counts megapixels: 2 gives 2,000,000 pixels, and no setting gives 100,000,000.
    return (limit ? *limit : DefaultLimitMegapixels) * Megapixel;
}

TQdDrawDisp::TQdDrawDisp(std::int64_t pixelLimit) : PixelLimit(pixelLimit) {}

TQdDrawDisp::~TQdDrawDisp()
{
    Painter.reset();
    Canvas = nullptr;
}

void TQdDrawDisp::BeginDraw()
{
    // A pass still open is closed first, so its painter lets go of the image before that image is
    // replaced.
    if (Painter)
        EndDraw();
    Bitmap = QImage();
    // The product is taken in 64 bits: 50000 × 50000 is 2,500,000,000, which an int cannot hold.
    const std::int64_t pixels = static_cast<std::int64_t>(PaperWidth) * PaperHeight;
    if (PaperWidth <= 0 || PaperHeight <= 0 || pixels > PixelLimit)
        return;
    Bitmap = QImage(PaperWidth, PaperHeight, QImage::Format_RGB32);
    if (Bitmap.isNull())
        return; // the memory could not hold it: refused like an oversized one
    Bitmap.fill(Qt::white);
    Painter = std::make_unique<QPainter>(&Bitmap);
    Painter->setFont(DefaultCanvasFont());
    Canvas = Painter.get();
    TQdDrawGDI::BeginDraw();
}

void TQdDrawDisp::EndDraw()
{
    TQdDrawGDI::EndDraw();
    Painter.reset();
    Canvas = nullptr;
}
