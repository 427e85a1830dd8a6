#pragma once

// The drawing facade: the one object everything draws through. It owns one back-end at a time
// (0 bitmap, 1 preview picture, 2 printer), moves every point by its origin and drops calls that
// would draw or measure nothing.

#include <QString>
#include <cstdint>
#include <memory>

#include "draw/Qddrawbase.h"

class QImage;
class QPicture;
class QPrinter;
class QRect;

// The device's range, in 1/100 mm either side of the paper's corner (about 5 km): every point the
// facade hands a back-end is moved in 64 bits and held within it, and so is every length, so
// that a back-end's own sums (a corner plus a length, a centre less a radius) cannot overflow
// whatever layout a file holds.
inline constexpr std::int32_t DeviceCoordinateLimit = 1 << 29;

// The text as drawn on a label: every control character (U+0000-U+001F, U+007F-U+009F) a space,
// so that a name read with a line break stays one line.
QString SpacedControlCharacters(const QString& text);

class TQdDrawIF {
public:
    TQdDrawIF();
    virtual ~TQdDrawIF();
    TQdDrawIF(const TQdDrawIF&) = delete;
    TQdDrawIF& operator=(const TQdDrawIF&) = delete;

    // Switches to back-end 0, 1 or 2; the same type keeps the back-end and its state; any
    // other type is refused and changes nothing.
    virtual bool SetDevice(int type);
    virtual void SetPaperSize(int width, int height);
    virtual void SetDeviceArea(int left, int top, int width, int height);
    virtual void SetDrawMode(int mode);
    virtual void SetOrigin(int x, int y);
    virtual void GetOrigin(int& x, int& y) const;
    virtual void SetOriginX(int x);
    virtual void GetOriginX(int& x) const;
    // Kept in absolute units (origin added) and handed back relative to the origin then
    // current; nothing is clipped by it.
    virtual void SetClipRect(const TRect& r);
    virtual void GetClipRect(TRect& r) const;
    virtual void FillRect(const TRect& r);
    virtual void MoveTo(int x, int y);
    virtual void LineTo(int x, int y);
    virtual void DrawHorzLine(int x, int y, int length);
    virtual void DrawVertLine(int x, int y, int length);
    virtual void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
    virtual void DrawCircle(int cx, int cy, int r, bool fill);
    virtual void DrawTriangle(int x, int y, int w, int h, bool fill);
    virtual void DrawRectangle(int x, int y, int w, int h, bool fill);
    // The three text calls do nothing for an empty text; the one-line ones draw control
    // characters as spaces, the box keeps its line breaks.
    virtual void TextOut(int x, int y, int align, const QString& text);
    virtual void TextOutFit(int x, int y, int maxWidth, int align, const QString& text);
    virtual void DrawTextBox(int x, int y, int width, int align, const QString& text);
    virtual void DrawGraphic(int x, int y, int w, int h, const QImage* graphic, int a, int b, const QString& name);
    virtual void SetFontHeight(int height);
    // Points to the height the callers think in: trunc(points x 29.6).
    virtual void SetFontPoint(int points);
    // 100 for a width of zero or less, without measuring.
    virtual int GetFitWidthRatio(int maxWidth, const QString& text);

    void BeginDraw();
    void EndDraw();
    void SetPenWidth(int index);
    void SetPenColor(TColor color);
    void SetFillColor(TColor color);
    void SetFontName(const QString& face);
    void SetFontWidth(int percent);
    void SetTextColor(TColor color);
    int GetDevice() const { return DeviceType; }
    // The preview's page picture, owned by the back-end; null on any other back-end.
    QPicture* GetMetafile() const;
    // The preview draws its next pages straight into target of the image instead of recording
    // them, until a null image is given; nothing on any other back-end.
    void SetPreviewTarget(QImage* image, const QRect& target);

    // --- print jobs: only the printer back-end does anything ---
    // The printer that the next printer back-end prints on; not owned.
    void SetPrinter(QPrinter* printer) { Printer = printer; }
    void BeginDoc();
    void EndDoc();
    void NewPage();
    // Gives up an open job; nothing when none is open.
    void AbortDoc() noexcept;

protected:
    // Makes the back-end of a device type; tests put their own in.
    virtual std::unique_ptr<TQdDrawBase> MakeDevice(int type);

private:
    // A point moved by the origin and held within the device's range.
    int MovedX(std::int64_t x) const;
    int MovedY(std::int64_t y) const;
    // A length held within the device's range.
    static int Length(int length);

    int OriginX = 0;
    int OriginY = 0;
    std::unique_ptr<TQdDrawBase> Device;
    int DeviceType = 1;
    TRect ClipRect;
    QPrinter* Printer = nullptr;
};

// One print run on the facade: switches it to the printer when made and, however the run ends
// (finished, failed or thrown through), gives up a job still open and returns the facade to the
// preview, so that no job stays open and no back-end half switched.
class TQdPrintRun {
public:
    TQdPrintRun(TQdDrawIF& drawIF, QPrinter* printer);
    ~TQdPrintRun();
    TQdPrintRun(const TQdPrintRun&) = delete;
    TQdPrintRun& operator=(const TQdPrintRun&) = delete;

private:
    TQdDrawIF& DrawIF;
};
