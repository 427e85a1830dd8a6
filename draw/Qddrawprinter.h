#pragma once

// The paper back-end: the pages of one print job on a QPrinter, every coordinate, length, pen
// width and font height converted from 1/100 mm to printer pixels, counted from the paper's edge.

#include <QSize>
#include <memory>

#include "draw/Qddrawgdi.h"
#include "draw/QdPrintDocument.h"

class QPainter;
class QPrinter;

// What the conversion needs of a printer; read from the QPrinter, or made up by tests.
struct TPrinterInfo {
    int DpiX = 0;
    int DpiY = 0;
    // Where the printable area begins, in printer pixels from the paper's edge.
    int OffsetX = 0;
    int OffsetY = 0;
    // The printable area and the paper (1/100 mm), as the page is turned.
    QSize PagePixels;
    QSize PaperSize;
};

TPrinterInfo PrinterInfoOf(const QPrinter& printer);

// A resolution computed from a page's pixels, mended to the value the printer meant:
// 599 gives 600, 75 gives 72, 100 gives 96.
int AdjustedResolution(int dpi);

// Pixels per 1/100 mm down and across: the printer's resolution when it tells one, else from
// its page's pixels over the paper, else 600 dpi.
void GetPrinterResolution(const TPrinterInfo& info, double& perHundredthMmY, double& perHundredthMmX);

// Conversion from 1/100 mm on the paper to printer pixels.
struct TPrinterScale {
    double ScaleX = 1200.0 / 2540;
    double ScaleY = 1200.0 / 2540;
    int ShiftX = 0;
    int ShiftY = 0;

    static TPrinterScale Of(const TPrinterInfo& info);
    // A position: trunc((x + ShiftX) x ScaleX), the sum taken in integers.
    int X(int x) const;
    int Y(int y) const;
    // A width that is not a position: trunc(width x ScaleX).
    int Width(int width) const;
    // A pen width: trunc(width x ScaleY) in every direction.
    int PenWidth(int width) const;
    // A font's cell height: trunc(h x 1.13416 x ScaleY).
    int FontHeight(int h) const;
    // The rectangle between two converted corners.
    QRect Box(int x1, int y1, int x2, int y2) const;
};

class TQdDrawPrinter : public TQdDrawGDI, public TQdPrintDocument {
public:
    // Prints on the printer given; the printer is not owned and must outlive the job.
    explicit TQdDrawPrinter(QPrinter* printer);
    ~TQdDrawPrinter() override;

    // --- the job ---
    // Turns the printer to the paper's orientation and opens the job; EQdException when the
    // print system refuses it.
    void BeginDoc() override;
    void NewPage() override;
    void EndDoc() override;
    void AbortDoc() noexcept override;

    // --- drawing, in 1/100 mm ---
    void BeginDraw() override;
    void EndDraw() override;
    void FillRect(const TRect& rect) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override;
    void DrawCircle(int cx, int cy, int r, bool fill) override;
    void DrawTriangle(int x, int y, int w, int h, bool fill) override;
    void DrawRectangle(int x, int y, int w, int h, bool fill) override;
    void DrawTextBox(int x, int y, int width, int align, const QString& text) override;
    void DrawGraphic(int x, int y, int w, int h, const QImage* graphic, int, int, const QString&) override;
    void SetPenWidth(int index) override;
    void SetFontHeight(int h) override;

    const TPrinterScale& Scale() const { return Conversion; }

protected:
    // Text goes through the painter back-end with these: its point and widths converted, and
    // a downward column moved by right alignment, as the printer has always placed it.
    QPoint DevicePoint(int x, int y) const override;
    int DeviceWidth(int width) const override;
    int ColumnRuleOf2700() const override { return 0; }

private:
    QPrinter* Printer;
    std::unique_ptr<QPainter> Painter;
    TPrinterScale Conversion;
};
