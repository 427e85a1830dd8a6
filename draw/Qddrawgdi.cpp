/*
 * Carries out the device operations on the QPainter that a derived back-end puts in Canvas, and
 * the drawing calls do nothing while Canvas is null. BeginDraw needs Canvas set first; it resets
 * the font pass, the text colour and the pens, and EndDraw puts back the painter's own font. Lines
 * use the plain CanvasPen while PenIndex is -1, and otherwise a dashed or dotted pen kept in
 * PenCache. SelectedPen keeps the line pen because text borrows the painter's only pen, and
 * PenIsText tells which of the two is in the painter.
 */
#include "draw/Qddrawgdi.h"

#include <QImage>
#include <QPainter>
#include <QPolygon>
#include <cmath>
#include <numbers>

namespace {

QPen PlainPen(const QColor& color, int width)
{
    // Plain pens have round caps and joins; the styled pens at CreatePen have square caps.
    return QPen(QBrush(color), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

Qt::PenStyle DashOfStyle(int style)
{
    switch (style) {
    case PenDash: return Qt::DashLine;
    case PenDot: return Qt::DotLine;
    case PenDashDot: return Qt::DashDotLine;
    default: return Qt::SolidLine;
    }
}

bool IsStyledPen(int style)
{
    return style == PenDash || style == PenDot || style == PenDashDot;
}

// For the centre (0, 0) and the point (10, -10), which lies up and to the right on the page,
// atan2(10, 10) gives 45 degrees.
double RayDegrees(double cx, double cy, int x, int y)
{
    // y grows downward, angles count counter-clockwise as seen on the page.
    return std::atan2(cy - y, x - cx) * 180.0 / std::numbers::pi;
}

} // namespace

void TQdGDIPenStyle::CreatePen(int style, int width, TColor color)
{
    Handle = QPen(QBrush(ColorOfTColor(color)), width, DashOfStyle(style), Qt::SquareCap, Qt::RoundJoin);
    Style = style;
    Width = width;
    Color = color;
}

QFont DefaultCanvasFont()
{
    QFont font(QStringLiteral(u"ＭＳ Ｐゴシック"));
    font.setPointSize(9);
    return font;
}

TArcSweep ArcSweep(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    // The centre is kept in doubles so an odd box keeps its half: a box from 0 to 5 has its centre
    // at 2.5.
    const double cx = (x1 + static_cast<double>(x2)) / 2;
    const double cy = (y1 + static_cast<double>(y2)) / 2;
    const double start = RayDegrees(cx, cy, x3, y3);
    double span = RayDegrees(cx, cy, x4, y4) - start;
    // The sweep is always counter-clockwise and positive. A start of 90 with an end of 0 gives
    // -90, which becomes 270. Equal rays give 0, which becomes 360, the whole ellipse.
    if (span <= 0)
        span += 360;
    return {start, span};
}

void TQdDrawGDI::SetPaperSize(int width, int height)
{
    PaperWidth = width;
    PaperHeight = height;
}

// The painter's coordinates are the layer's own, so there is no area to set.
void TQdDrawGDI::SetDeviceArea(int, int, int, int) {}

void TQdDrawGDI::BeginDraw()
{
    // With no canvas, such as after a refused bitmap, the pass keeps its old pen and font state.
    if (!Canvas)
        return;
    BeginFontPass();
    TextColor = Qt::black;
    CanvasPen = PlainPen(Qt::black, 1);
    // The cache is cleared before SelectPen, so PenIndex is -1 and the plain black pen is the one
    // in use.
    ClearPenCache();
    SelectPen(CanvasPen);
}

void TQdDrawGDI::EndDraw()
{
    EndFontPass();
    ClearPenCache();
}

void TQdDrawGDI::BeginFontPass()
{
    if (!Canvas)
        return;
    UseClearBrush();
    PenIsText = false;
    PassFonts.clear();
    SelectedFont = -1;
    // The painter's font is kept so that EndFontPass can put it back.
    SavedFont = Canvas->font();
    Font.AssignFont(*SavedFont);
    ApplyFont(Font);
}

void TQdDrawGDI::EndFontPass()
{
    if (Canvas) {
        // The painter goes on with the line pen, as it would after any text.
        UseLinePen();
        if (SavedFont)
            Canvas->setFont(*SavedFont);
    }
    PenIsText = false;
    SelectedFont = -1;
    SavedFont.reset();
}

void TQdDrawGDI::UseLinePen()
{
    // The pen is set only when text holds the painter, which spares a setPen on each line.
    if (PenIsText) {
        Canvas->setPen(SelectedPen);
        PenIsText = false;
    }
}

void TQdDrawGDI::UseTextPen()
{
    if (!PenIsText) {
        Canvas->setPen(QPen(TextColor));
        PenIsText = true;
    }
}

void TQdDrawGDI::ClearPenCache()
{
    PenCache.clear();
    PenIndex = -1;
}

void TQdDrawGDI::SelectPen(const QPen& pen)
{
    SelectedPen = pen;
    if (Canvas) {
        Canvas->setPen(pen);
        PenIsText = false;
    }
}

void TQdDrawGDI::UseFillBrush()
{
    if (Canvas)
        Canvas->setBrush(ColorOfTColor(FillColor));
}

void TQdDrawGDI::UseClearBrush()
{
    if (Canvas)
        Canvas->setBrush(Qt::NoBrush);
}

void TQdDrawGDI::FillRect(const TRect& rect)
{
    // Empty or inverted rectangles are skipped: a rectangle (0, 0, 10, 5) fills columns 0 to 9 and
    // rows 0 to 4.
    if (!Canvas || rect.Right <= rect.Left || rect.Bottom <= rect.Top)
        return;
    // Right and bottom stay outside, as the device fills them.
    Canvas->fillRect(QRect(rect.Left, rect.Top, rect.Right - rect.Left, rect.Bottom - rect.Top), ColorOfTColor(FillColor));
}

void TQdDrawGDI::MoveTo(int x, int y)
{
    // The point is recorded even without a canvas.
    CurrentPoint = QPoint(x, y);
}

void TQdDrawGDI::LineTo(int x, int y)
{
    const QPoint to(x, y);
    if (Canvas) {
        UseLinePen();
        Canvas->drawLine(CurrentPoint, to);
    }
    // The current point moves on even when nothing is drawn, so a chain of LineTo calls stays in
    // step.
    CurrentPoint = to;
}

void TQdDrawGDI::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    if (!Canvas)
        return;
    const TArcSweep sweep = ArcSweep(x1, y1, x2, y2, x3, y3, x4, y4);
    UseLinePen();
    // QPainter counts arc angles in sixteenths of a degree, so 90 degrees becomes 1440. The
    // fraction is cut off.
    Canvas->drawArc(QRect(QPoint(x1, y1), QPoint(x2, y2)).normalized(), static_cast<int>(sweep.StartDegrees * 16),
        static_cast<int>(sweep.SpanDegrees * 16));
}

void TQdDrawGDI::DrawCircle(int cx, int cy, int r, bool fill)
{
    // Above a radius of 49 a true ellipse is drawn; smaller circles are drawn as the polygon that
    // OctagonPoints returns.
    if (r > 49) {
        DrawEllipseBox(QRect(cx - r, cy - r, 2 * r, 2 * r), fill);
    } else {
        const auto points = OctagonPoints(cx, cy, r);
        DrawPolygonPoints(points.data(), static_cast<int>(points.size()), fill);
    }
}

void TQdDrawGDI::DrawTriangle(int x, int y, int w, int h, bool fill)
{
    const auto points = TrianglePoints(x, y, w, h);
    DrawPolygonPoints(points.data(), static_cast<int>(points.size()), fill);
}

void TQdDrawGDI::DrawRectangle(int x, int y, int w, int h, bool fill)
{
    if (!Canvas)
        return;
    UseLinePen();
    // The fill brush is set only for this shape and cleared after it, so later shapes are drawn
    // unfilled.
    if (fill)
        UseFillBrush();
    Canvas->drawRect(QRect(x, y, w, h));
    if (fill)
        UseClearBrush();
}

void TQdDrawGDI::DrawEllipseBox(const QRect& box, bool fill)
{
    if (!Canvas)
        return;
    UseLinePen();
    if (fill)
        UseFillBrush();
    Canvas->drawEllipse(box);
    if (fill)
        UseClearBrush();
}

void TQdDrawGDI::DrawPolygonPoints(const QPoint* points, int count, bool fill)
{
    if (!Canvas)
        return;
    UseLinePen();
    if (fill)
        UseFillBrush();
    Canvas->drawPolygon(points, count);
    if (fill)
        UseClearBrush();
}

void TQdDrawGDI::DrawGraphic(int x, int y, int w, int h, const QImage* graphic, int, int, const QString&)
{
    if (!Canvas || !graphic || graphic->isNull())
        return;
    Canvas->drawImage(QRect(x, y, w, h), *graphic);
}

void TQdDrawGDI::SetPenWidth(int index)
{
    ApplyPenWidth(PenWidthOfIndex(index));
}

void TQdDrawGDI::ApplyPenWidth(int width)
{
    PenWidth = width;
    // While the plain pen is in use the width goes onto CanvasPen; otherwise a styled pen of the
    // new width is found or made.
    if (PenIndex == -1) {
        CanvasPen.setWidth(PenWidth);
        SelectPen(CanvasPen);
    } else {
        SelectStyledPen();
    }
}

void TQdDrawGDI::SetPenColor(TColor color)
{
    PenColor = color;
    if (PenIndex == -1) {
        CanvasPen.setColor(ColorOfTColor(color));
        SelectPen(CanvasPen);
    } else {
        SelectStyledPen();
    }
}

void TQdDrawGDI::SetPenStyle(int style)
{
    // Dash, dot and dash-dot choose a cached styled pen. Any other style means solid.
    if (IsStyledPen(style)) {
        PenStyle = style;
        SelectStyledPen();
        return;
    }
    PenStyle = PenSolid;
    // The plain pen is already in use, so it is left as it is.
    if (PenIndex == -1)
        return;
    PenIndex = -1;
    // The plain pen is built again from the current colour and width, because these may have
    // changed while a styled pen was in use.
    CanvasPen = PlainPen(ColorOfTColor(PenColor), PenWidth);
    SelectPen(CanvasPen);
}

void TQdDrawGDI::SelectStyledPen()
{
    for (std::size_t i = 0; i < PenCache.size(); ++i) {
        const auto& pen = PenCache[i];
        if (pen.Style == PenStyle && pen.Width == PenWidth && pen.Color == PenColor) {
            // A pen that is already selected is not set again. If text had borrowed the painter,
            // UseLinePen puts SelectedPen back.
            if (static_cast<int>(i) != PenIndex) {
                PenIndex = static_cast<int>(i);
                if (pen.Handle)
                    SelectPen(*pen.Handle);
            }
            return;
        }
    }
    // No cached pen matches, so one is made, added at the end and selected. The search is linear
    // because a page uses few pens.
    TQdGDIPenStyle pen;
    pen.CreatePen(PenStyle, PenWidth, PenColor);
    PenCache.push_back(std::move(pen));
    PenIndex = static_cast<int>(PenCache.size()) - 1;
    if (PenCache.back().Handle)
        SelectPen(*PenCache.back().Handle);
}

void TQdDrawGDI::SetFillColor(TColor color)
{
    // The colour is only stored; UseFillBrush and FillRect read it when they draw.
    FillColor = color;
}
