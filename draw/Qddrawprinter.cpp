/*
 * Converts drawing in 1/100 mm on the paper into printer pixels and runs a print job on a
 * QPrinter. BeginDoc opens a QPainter on the printer and builds the TPrinterScale from what the
 * printer reports. Each drawing override converts its points, lengths, pen width or font height
 * with that scale and passes them on to TQdDrawGDI. A job runs BeginDoc, pages with NewPage
 * between them, then EndDoc; AbortDoc, also run by the destructor, gives up one still open, and
 * the job calls throw EQdException on failure.
 */
#include "draw/Qddrawprinter.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>

#include "base/EQdException.h"
#include "draw/Zelvoprintutil.h"

namespace {

constexpr int FallbackDpi = 600;
constexpr int HundredthsMmPerInch = 2540;

// The printer's resolution from its page's pixels over the paper's length, mended.
int ResolutionFromPage(int pixels, int hundredthsMm)
{
    if (pixels <= 0 || hundredthsMm <= 0)
        return FallbackDpi;
    // In unsigned arithmetic: 4960 pixels over 21000 give 12598400 / 21000 = 599, mended to 600.
    return AdjustedResolution(static_cast<int>(static_cast<unsigned>(pixels) * 2540u / static_cast<unsigned>(hundredthsMm)));
}

// -(offset x 2540 / dpi) in unsigned division, as the printer's offsets are never negative.
int PaperEdgeShift(int offset, int dpi)
{
    if (offset <= 0 || dpi <= 0)
        return 0;
    // At 600 dpi an offset of 100 pixels gives -(254000 / 600) = -423, so X(423) lands on 0, the
    // printable area's corner.
    return -static_cast<int>(static_cast<std::uint64_t>(offset) * HundredthsMmPerInch / static_cast<unsigned>(dpi));
}

[[noreturn]] void ThrowPrintFailure()
{
    throw EQdException(QStringLiteral(u"印刷できませんでした。"));
}

} // namespace

TPrinterInfo PrinterInfoOf(const QPrinter& printer)
{
    TPrinterInfo info;
    // Both directions take the one resolution the QPrinter reports.
    info.DpiX = printer.resolution();
    info.DpiY = printer.resolution();
    const QRect page = printer.pageRect(QPrinter::DevicePixel).toRect();
    const QRect paper = printer.paperRect(QPrinter::DevicePixel).toRect();
    // The printable area's distance from the paper's corner, in device pixels.
    info.OffsetX = page.left() - paper.left();
    info.OffsetY = page.top() - paper.top();
    info.PagePixels = page.size();
    const QSizeF paperMm = printer.paperRect(QPrinter::Millimeter).size();
    // Millimetres to 1/100 mm, truncated: 210 mm gives 21000.
    info.PaperSize = QSize(TruncateToInt(paperMm.width() * 100), TruncateToInt(paperMm.height() * 100));
    return info;
}

int AdjustedResolution(int dpi)
{
    const auto lastDigitIs8or9 = [](int v) { return v % 10 == 8 || v % 10 == 9; };
    // Above 100 a last digit of 8 or 9 goes up by one: 599 gives 600.
    if (dpi > 100)
        return lastDigitIs8or9(dpi) ? dpi + 1 : dpi;
    // At 100 and below, 68 to 76 snap to 72, and 91 to 100 or 0 snap to 96; any other value gets
    // the same last-digit rule.
    if (std::abs(dpi - 72) < 5)
        return 72;
    if (std::abs(dpi - 96) < 6 || dpi == 0)
        return 96;
    return lastDigitIs8or9(dpi) ? dpi + 1 : dpi;
}

void GetPrinterResolution(const TPrinterInfo& info, double& perHundredthMmY, double& perHundredthMmX)
{
    int dpiX = info.DpiX;
    // A missing vertical resolution takes the horizontal one; a missing horizontal one discards
    // both and derives each from the page, 600 where that cannot be done.
    int dpiY = info.DpiY > 0 ? info.DpiY : info.DpiX;
    if (dpiX <= 0) {
        dpiX = ResolutionFromPage(info.PagePixels.width(), info.PaperSize.width());
        dpiY = ResolutionFromPage(info.PagePixels.height(), info.PaperSize.height());
    }
    // 600 dpi gives 600 / 2540 = 0.23622 pixels per 1/100 mm.
    perHundredthMmY = dpiY / static_cast<double>(HundredthsMmPerInch);
    perHundredthMmX = dpiX / static_cast<double>(HundredthsMmPerInch);
}

TPrinterScale TPrinterScale::Of(const TPrinterInfo& info)
{
    TPrinterScale scale;
    GetPrinterResolution(info, scale.ScaleY, scale.ScaleX);
    // The shift uses the reported resolution only: when DpiX is zero or less the horizontal shift
    // is 0, and so is the vertical one unless DpiY is set.
    scale.ShiftX = PaperEdgeShift(info.OffsetX, info.DpiX);
    scale.ShiftY = PaperEdgeShift(info.OffsetY, info.DpiY > 0 ? info.DpiY : info.DpiX);
    return scale;
}

int TPrinterScale::X(int x) const
{
    // The sum is taken in 64 bits so a point near the int range plus the shift cannot overflow; at
    // 600 dpi with shift -423, X(1000) = trunc(577 x 0.23622) = 136.
    return TruncateToInt(static_cast<double>(static_cast<std::int64_t>(x) + ShiftX) * ScaleX);
}

int TPrinterScale::Y(int y) const
{
    return TruncateToInt(static_cast<double>(static_cast<std::int64_t>(y) + ShiftY) * ScaleY);
}

int TPrinterScale::Width(int width) const
{
    return TruncateToInt(width * ScaleX);
}

int TPrinterScale::PenWidth(int width) const
{
    return TruncateToInt(width * ScaleY);
}

int TPrinterScale::FontHeight(int h) const
{
    // At 600 dpi a height of 296 gives trunc(296 x 1.13416 x 0.23622) = 79.
    return TruncateToInt(h * FontCellFactor * ScaleY);
}

QRect TPrinterScale::Box(int x1, int y1, int x2, int y2) const
{
    // Width and height are differences of converted corners, so boxes sharing an edge coordinate
    // share it in pixels too.
    const int left = X(x1);
    const int top = Y(y1);
    return QRect(left, top, X(x2) - left, Y(y2) - top);
}

TQdDrawPrinter::TQdDrawPrinter(QPrinter* printer) : Printer(printer) {}

TQdDrawPrinter::~TQdDrawPrinter()
{
    AbortDoc();
}

void TQdDrawPrinter::BeginDoc()
{
    // A second BeginDoc while a job is open throws rather than opening another.
    if (!Printer || Painter)
        ThrowPrintFailure();
    // The paper's own orientation, never a forced portrait.
    Printer->setPageOrientation(PaperWidth > PaperHeight ? QPageLayout::Landscape : QPageLayout::Portrait);
    // The painter is kept only once begin succeeds, so a refused job leaves none open and AbortDoc
    // then does nothing.
    auto painter = std::make_unique<QPainter>();
    if (!painter->begin(Printer))
        ThrowPrintFailure();
    Painter = std::move(painter);
    Painter->setFont(DefaultCanvasFont());
    Canvas = Painter.get();
    // Read after the orientation change and begin, so the page and paper sizes are those of the
    // turned page.
    Conversion = TPrinterScale::Of(PrinterInfoOf(*Printer));
}

void TQdDrawPrinter::NewPage()
{
    // With no job open the check stops before Printer is used.
    if (!Painter || !Printer->newPage())
        ThrowPrintFailure();
}

void TQdDrawPrinter::EndDoc()
{
    if (!Painter)
        ThrowPrintFailure();
    // Canvas and the painter are dropped before any throw, so a failed end still leaves no job
    // open.
    Canvas = nullptr;
    const bool ended = Painter->end();
    Painter.reset();
    if (!ended)
        ThrowPrintFailure();
}

void TQdDrawPrinter::AbortDoc() noexcept
{
    if (!Painter)
        return;
    Canvas = nullptr;
    // The printer is aborted before the painter is ended.
    Printer->abort();
    Painter->end();
    Painter.reset();
}

void TQdDrawPrinter::BeginDraw()
{
    // The pens of the job stay: a page does not start a new pass of the printer's pens.
    BeginFontPass();
}

void TQdDrawPrinter::EndDraw()
{
    EndFontPass();
}

void TQdDrawPrinter::FillRect(const TRect& rect)
{
    if (!Canvas)
        return;
    UseFillBrush();
    // Filled with no outline, unlike the preview's FillRect.
    Canvas->fillRect(Conversion.Box(rect.Left, rect.Top, rect.Right, rect.Bottom), ColorOfTColor(FillColor));
    UseClearBrush();
}

void TQdDrawPrinter::MoveTo(int x, int y)
{
    TQdDrawGDI::MoveTo(Conversion.X(x), Conversion.Y(y));
}

void TQdDrawPrinter::LineTo(int x, int y)
{
    TQdDrawGDI::LineTo(Conversion.X(x), Conversion.Y(y));
}

void TQdDrawPrinter::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    TQdDrawGDI::Arc(Conversion.X(x1), Conversion.Y(y1), Conversion.X(x2), Conversion.Y(y2), Conversion.X(x3),
        Conversion.Y(y3), Conversion.X(x4), Conversion.Y(y4));
}

void TQdDrawPrinter::DrawCircle(int cx, int cy, int r, bool fill)
{
    // Every radius is an ellipse on paper: the small-circle octagon is for the screen.
    DrawEllipseBox(Conversion.Box(cx - r, cy - r, cx + r, cy + r), fill);
}

void TQdDrawPrinter::DrawTriangle(int x, int y, int w, int h, bool fill)
{
    // Corners are worked out in 1/100 mm, then each is converted on its own.
    auto points = TrianglePoints(x, y, w, h);
    for (auto& point : points)
        point = QPoint(Conversion.X(point.x()), Conversion.Y(point.y()));
    DrawPolygonPoints(points.data(), static_cast<int>(points.size()), fill);
}

void TQdDrawPrinter::DrawRectangle(int x, int y, int w, int h, bool fill)
{
    const QRect box = Conversion.Box(x, y, x + w, y + h);
    TQdDrawGDI::DrawRectangle(box.x(), box.y(), box.width(), box.height(), fill);
}

QPoint TQdDrawPrinter::DevicePoint(int x, int y) const
{
    return {Conversion.X(x), Conversion.Y(y)};
}

int TQdDrawPrinter::DeviceWidth(int width) const
{
    return Conversion.Width(width);
}

void TQdDrawPrinter::DrawTextBox(int x, int y, int width, int align, const QString& text)
{
    // An escapement of 2700 marks a downward column.
    DrawTextBoxAt(Conversion.X(x), Conversion.Y(y), Conversion.Width(width), align, text, Font.Escapement == 2700);
}

void TQdDrawPrinter::DrawGraphic(int x, int y, int w, int h, const QImage* graphic, int, int, const QString&)
{
    if (Canvas && graphic)
        PrintBitmapAsDIB(Canvas, *graphic, Conversion.Box(x, y, x + w, y + h));
}

void TQdDrawPrinter::SetPenWidth(int index)
{
    ApplyPenWidth(Conversion.PenWidth(PenWidthOfIndex(index)));
}

void TQdDrawPrinter::SetFontHeight(int h)
{
    // A copy of the current font with only the height converted, so the face and other settings
    // carry over.
    TQdDrawFont changed(Font);
    changed.Height = Conversion.FontHeight(h);
    ApplyFont(changed);
}
