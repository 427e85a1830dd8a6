/*
 * A facade over one drawing back-end, which starts as the metafile one. Each coordinate and length
 * is moved by the origin, worked out in 64 bits and clamped into the device's range before it goes
 * to Device. Control characters in one-line text become spaces. Document calls reach the back-end
 * only when it is a TQdPrintDocument. TQdPrintRun switches to the printer back-end for its
 * lifetime and returns to the metafile one when it ends.
 */
#include "draw/Qddrawif.h"

#include <algorithm>
#include <cstdint>

#include "draw/QdPrintDocument.h"
#include "draw/Qddrawdisp.h"
#include "draw/Qddrawmetafile.h"
#include "draw/Qddrawprinter.h"

namespace {

// SetFontPoint(9) passes 9 × 29.6 = 266.4 to TruncateToInt.
constexpr double HeightPerPoint = 29.6;

// A coordinate or length brought into the device's range.
int ToDeviceRange(std::int64_t value)
{
    // A value beyond either limit becomes that limit, so an int can hold every result.
    return static_cast<int>(std::clamp<std::int64_t>(value, -DeviceCoordinateLimit, DeviceCoordinateLimit));
}

bool IsControlCharacter(QChar c)
{
    const char16_t u = c.unicode();
    // This covers the C0 controls, DEL and the C1 controls, including tab and newline.
    return u <= 0x1F || (u >= 0x7F && u <= 0x9F);
}

} // namespace

// Each control character becomes exactly one space, so the text keeps its length.
QString SpacedControlCharacters(const QString& text)
{
    // Most texts hold none and are passed on without a copy, however long.
    const auto first = std::find_if(text.cbegin(), text.cend(), IsControlCharacter);
    if (first == text.cend())
        return text;
    QString spaced = text;
    // The walk starts at the first control character found; its offset is moved from the original
    // onto the copy.
    for (auto c = spaced.begin() + (first - text.cbegin()); c != spaced.end(); ++c) {
        if (IsControlCharacter(*c))
            *c = QLatin1Char(' ');
    }
    return spaced;
}

TQdDrawIF::TQdDrawIF() : Device(std::make_unique<TQdDrawMetafile>()) {}

TQdDrawIF::~TQdDrawIF() = default;

std::unique_ptr<TQdDrawBase> TQdDrawIF::MakeDevice(int type)
{
    // 0 is the bitmap back-end, 1 the metafile back-end and 2 the printer back-end, which takes
    // the printer set on the facade.
    switch (type) {
    case 0: return std::make_unique<TQdDrawDisp>();
    case 1: return std::make_unique<TQdDrawMetafile>();
    case 2: return std::make_unique<TQdDrawPrinter>(Printer);
    default: return nullptr;
    }
}

bool TQdDrawIF::SetDevice(int type)
{
    // Asking again for the current type keeps the back-end and all its pen and font state.
    if (type == DeviceType)
        return true;
    // An unknown type is refused and the back-end stays as it was.
    if (type < 0 || type > 2)
        return false;
    // Made before the old one goes, so a failure leaves the facade as it was; the old
    // back-end gives up a job it still holds as it goes.
    auto made = MakeDevice(type);
    Device = std::move(made);
    DeviceType = type;
    return true;
}

void TQdDrawIF::SetPaperSize(int width, int height)
{
    Device->SetPaperSize(width, height);
}

void TQdDrawIF::SetDeviceArea(int left, int top, int width, int height)
{
    Device->SetDeviceArea(left, top, width, height);
}

void TQdDrawIF::SetDrawMode(int mode)
{
    Device->SetDrawMode(mode);
}

void TQdDrawIF::SetOrigin(int x, int y)
{
    // The origin is only stored; MovedX and MovedY add it on each call.
    OriginX = x;
    OriginY = y;
}

void TQdDrawIF::GetOrigin(int& x, int& y) const
{
    x = OriginX;
    y = OriginY;
}

void TQdDrawIF::SetOriginX(int x)
{
    OriginX = x;
}

void TQdDrawIF::GetOriginX(int& x) const
{
    x = OriginX;
}

int TQdDrawIF::MovedX(std::int64_t x) const
{
    // The sum is 64-bit: x = 2147483647 with an origin of 10 does not wrap, and is clamped
    // instead.
    return ToDeviceRange(x + OriginX);
}

int TQdDrawIF::MovedY(std::int64_t y) const
{
    return ToDeviceRange(y + OriginY);
}

int TQdDrawIF::Length(int length)
{
    return ToDeviceRange(length);
}

void TQdDrawIF::SetClipRect(const TRect& r)
{
    // The clip is stored in device coordinates and is not passed to the back-end here.
    ClipRect = {MovedX(r.Left), MovedY(r.Top), MovedX(r.Right), MovedY(r.Bottom)};
}

void TQdDrawIF::GetClipRect(TRect& r) const
{
    // This undoes the origin shift. An edge that was clamped on the way in comes back clamped.
    const auto back = [](int edge, int origin) { return ClampToInt(std::int64_t{edge} - origin); };
    r = {back(ClipRect.Left, OriginX), back(ClipRect.Top, OriginY), back(ClipRect.Right, OriginX),
        back(ClipRect.Bottom, OriginY)};
}

void TQdDrawIF::FillRect(const TRect& r)
{
    Device->FillRect({MovedX(r.Left), MovedY(r.Top), MovedX(r.Right), MovedY(r.Bottom)});
}

void TQdDrawIF::MoveTo(int x, int y)
{
    Device->MoveTo(MovedX(x), MovedY(y));
}

void TQdDrawIF::LineTo(int x, int y)
{
    Device->LineTo(MovedX(x), MovedY(y));
}

void TQdDrawIF::DrawHorzLine(int x, int y, int length)
{
    MoveTo(x, y);
    // MoveTo has already moved the start point. The end point is moved here and goes straight to
    // Device, so the origin is added only once.
    Device->LineTo(MovedX(std::int64_t{x} + length), MovedY(y));
}

void TQdDrawIF::DrawVertLine(int x, int y, int length)
{
    MoveTo(x, y);
    Device->LineTo(MovedX(x), MovedY(std::int64_t{y} + length));
}

void TQdDrawIF::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    Device->Arc(MovedX(x1), MovedY(y1), MovedX(x2), MovedY(y2), MovedX(x3), MovedY(y3), MovedX(x4), MovedY(y4));
}

void TQdDrawIF::DrawCircle(int cx, int cy, int r, bool fill)
{
    Device->DrawCircle(MovedX(cx), MovedY(cy), Length(r), fill);
}

void TQdDrawIF::DrawTriangle(int x, int y, int w, int h, bool fill)
{
    Device->DrawTriangle(MovedX(x), MovedY(y), Length(w), Length(h), fill);
}

void TQdDrawIF::DrawRectangle(int x, int y, int w, int h, bool fill)
{
    Device->DrawRectangle(MovedX(x), MovedY(y), Length(w), Length(h), fill);
}

void TQdDrawIF::TextOut(int x, int y, int align, const QString& text)
{
    // Empty text draws nothing and reaches no back-end.
    if (!text.isEmpty())
        Device->TextOut(MovedX(x), MovedY(y), align, SpacedControlCharacters(text));
}

void TQdDrawIF::TextOutFit(int x, int y, int maxWidth, int align, const QString& text)
{
    if (!text.isEmpty())
        Device->TextOutFit(MovedX(x), MovedY(y), Length(maxWidth), align, SpacedControlCharacters(text));
}

void TQdDrawIF::DrawTextBox(int x, int y, int width, int align, const QString& text)
{
    // The box text is passed on as it is, control characters included.
    if (!text.isEmpty())
        Device->DrawTextBox(MovedX(x), MovedY(y), Length(width), align, text);
}

void TQdDrawIF::DrawGraphic(int x, int y, int w, int h, const QImage* graphic, int a, int b, const QString& name)
{
    Device->DrawGraphic(MovedX(x), MovedY(y), Length(w), Length(h), graphic, a, b, name);
}

void TQdDrawIF::SetFontHeight(int height)
{
    Device->SetFontHeight(height);
}

void TQdDrawIF::SetFontPoint(int points)
{
    Device->SetFontHeight(TruncateToInt(points * HeightPerPoint));
}

int TQdDrawIF::GetFitWidthRatio(int maxWidth, const QString& text)
{
    // A box of no width gives 100 without asking the back-end.
    if (maxWidth <= 0)
        return 100;
    return Device->GetFitWidthRatio(maxWidth, SpacedControlCharacters(text));
}

void TQdDrawIF::BeginDraw()
{
    Device->BeginDraw();
}

void TQdDrawIF::EndDraw()
{
    Device->EndDraw();
}

void TQdDrawIF::SetPenWidth(int index)
{
    Device->SetPenWidth(index);
}

void TQdDrawIF::SetPenColor(TColor color)
{
    Device->SetPenColor(color);
}

void TQdDrawIF::SetFillColor(TColor color)
{
    Device->SetFillColor(color);
}

void TQdDrawIF::SetFontName(const QString& face)
{
    Device->SetFontName(face);
}

void TQdDrawIF::SetFontWidth(int percent)
{
    Device->SetFontWidth(percent);
}

void TQdDrawIF::SetTextColor(TColor color)
{
    Device->SetTextColor(color);
}

QPicture* TQdDrawIF::GetMetafile() const
{
    // Any back-end other than the metafile one gives null.
    const auto* metafile = dynamic_cast<const TQdDrawMetafile*>(Device.get());
    return metafile ? metafile->GetPageMetafile() : nullptr;
}

void TQdDrawIF::SetPreviewTarget(QImage* image, const QRect& target)
{
    // The call is ignored unless the back-end is the metafile one.
    if (auto* metafile = dynamic_cast<TQdDrawMetafile*>(Device.get()))
        metafile->SetDirectTarget(image, target);
}

void TQdDrawIF::BeginDoc()
{
    // Back-ends that are not a TQdPrintDocument ignore these document calls.
    if (auto* document = dynamic_cast<TQdPrintDocument*>(Device.get()))
        document->BeginDoc();
}

void TQdDrawIF::EndDoc()
{
    if (auto* document = dynamic_cast<TQdPrintDocument*>(Device.get()))
        document->EndDoc();
}

void TQdDrawIF::NewPage()
{
    if (auto* document = dynamic_cast<TQdPrintDocument*>(Device.get()))
        document->NewPage();
}

void TQdDrawIF::AbortDoc() noexcept
{
    if (auto* document = dynamic_cast<TQdPrintDocument*>(Device.get()))
        document->AbortDoc();
}

TQdPrintRun::TQdPrintRun(TQdDrawIF& drawIF, QPrinter* printer) : DrawIF(drawIF)
{
    // The printer is set first because MakeDevice passes Printer to the printer back-end.
    DrawIF.SetPrinter(printer);
    DrawIF.SetDevice(2);
}

TQdPrintRun::~TQdPrintRun()
{
    // A job still open is aborted before the printer back-end is replaced by the metafile one.
    DrawIF.AbortDoc();
    try {
        DrawIF.SetDevice(1);
    } catch (...) {
        // Only memory can run out here; the printer is given up already.
    }
}
