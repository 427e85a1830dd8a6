// Fonts and text of the painter back-end.

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>

#include "draw/Qddrawgdi.h"

namespace {

constexpr int MeasureBoxHeight = 200000;

bool IsTurnedColumn(int escapement)
{
    return escapement == 900 || escapement == 2700;
}

Qt::Alignment LineAlignment(int align)
{
    switch (align & AlignHorizontalMask) {
    case AlignRight: return Qt::AlignRight;
    case AlignCenter: return Qt::AlignHCenter;
    default: return Qt::AlignLeft;
    }
}

} // namespace

bool StandsUprightInColumn(char32_t c)
{
    // Long-vowel marks, dashes, waves and brackets follow the line, as Latin text does.
    switch (c) {
    case U'ー': case U'―': case U'—': case U'〜': case U'～': case U'－': case U'（': case U'）':
    case U'「': case U'」': case U'『': case U'』': case U'【': case U'】': case U'［': case U'］':
        return false;
    default: break;
    }
    return (c >= 0x1100 && c <= 0x11FF) || (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF)
        || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60)
        || (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFF);
}

void TQdDrawGDI::ApplyFont(TQdDrawFont& candidate)
{
    if (!Canvas)
        return;
    candidate.CreateHandle();
    if (!candidate.Handle)
        return;
    Canvas->setFont(*candidate.Handle);
    if (&candidate != &Font) {
        Font = candidate;
        Font.Handle = std::move(candidate.Handle);
    }
}

void TQdDrawGDI::RebuildFont(const TQdDrawFont& changed)
{
    TQdDrawFont candidate(changed);
    ApplyFont(candidate);
}

void TQdDrawGDI::SetFontKind(int kind)
{
    switch (kind) {
    case 1: Font.FaceName = FaceMincho; Font.Escapement = 0; break;
    case 2: Font.FaceName = FaceGothic; Font.Escapement = 0; break;
    case 3: Font.FaceName = FaceVerticalMincho; Font.Escapement = 2700; break;
    case 4: Font.FaceName = FaceVerticalGothic; Font.Escapement = 2700; break;
    default: break;
    }
    RebuildFont(Font);
}

void TQdDrawGDI::SetFontName(const QString& name)
{
    Font.FaceName = name;
    Font.Escapement = IsVerticalFace(name) ? 2700 : 0;
    RebuildFont(Font);
}

void TQdDrawGDI::SetFontHeight(int h)
{
    TQdDrawFont changed(Font);
    changed.Height = FontCellHeight(h);
    RebuildFont(changed);
}

void TQdDrawGDI::SetFontWidth(int percent)
{
    TQdDrawFont changed(Font);
    changed.WidthRatio = percent;
    RebuildFont(changed);
}

void TQdDrawGDI::SetFontStyle(bool bold, bool italic, bool underline)
{
    TQdDrawFont changed(Font);
    changed.Bold = bold;
    changed.Italic = italic;
    changed.Underline = underline;
    RebuildFont(changed);
}

void TQdDrawGDI::SetFontAngle(int degrees)
{
    TQdDrawFont changed(Font);
    changed.Escapement = degrees * 10;
    RebuildFont(changed);
}

void TQdDrawGDI::SetTextColor(TColor color)
{
    TextColor = ColorOfTColor(color);
}

QSize TQdDrawGDI::GetTextExtent(const QString& text) const
{
    if (!Canvas)
        return {};
    const QFontMetrics metrics = Canvas->fontMetrics();
    const int w = metrics.horizontalAdvance(text);
    const int h = metrics.height();
    if (IsTurnedColumn(Font.Escapement))
        return {-h, w};
    return {w, h};
}

int TQdDrawGDI::MeasureWrappedText(const QString& text, int width) const
{
    if (!Canvas)
        return 0;
    return Canvas->boundingRect(QRect(0, 0, width, MeasureBoxHeight), Qt::TextWordWrap, text).height();
}

void TQdDrawGDI::PlaceText(int& x, int& y, QPoint& offset, int align, QSize extent, int columnRuleOf2700) const
{
    if (Font.Escapement == 0 || Font.Escapement == 2700) {
        const int rule = Font.Escapement == 2700 ? columnRuleOf2700 : 0;
        const QPoint point = AlignedTextPoint(QPoint(x, y), align, extent, rule);
        x = point.x();
        y = point.y();
        offset = {};
        return;
    }
    // Any other angle: the device aligns along the turned line instead of moving the point.
    const QSize along = IsTurnedColumn(Font.Escapement) ? QSize(extent.height(), -extent.width()) : extent;
    int dx = 0;
    int dy = 0;
    switch (align & AlignHorizontalMask) {
    case AlignCenter: dx = -along.width() / 2; break;
    case AlignRight: dx = -along.width(); break;
    default: break;
    }
    switch (align & AlignVerticalMask) {
    case AlignMiddle: dx = -along.width() / 2; break; // centre-and-top replaces the whole alignment
    case AlignBottom: dy = -along.height(); break;
    default: break;
    }
    offset = {dx, dy};
}

void TQdDrawGDI::PaintText(QPoint point, QPoint offset, const QString& text)
{
    Canvas->save();
    Canvas->setPen(QPen(TextColor));
    Canvas->setBrush(Qt::NoBrush);
    Canvas->translate(point);
    if (Font.Escapement != 0)
        Canvas->rotate(-Font.Escapement / 10.0);
    const QFontMetricsF metrics(Canvas->fontMetrics());
    if (IsVerticalFace(Font.FaceName))
        PaintVerticalRun(metrics, QPointF(offset), text);
    else
        Canvas->drawText(QPointF(offset.x(), offset.y() + metrics.ascent()), text);
    Canvas->restore();
}

void TQdDrawGDI::PaintVerticalRun(const QFontMetricsF& metrics, QPointF cellTopLeft, const QString& text)
{
    // A vertical face sets CJK characters upright, one under the other, and turns the rest.
    const double cell = metrics.height();
    double along = cellTopLeft.x();
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString piece = text.mid(i, length);
        const char32_t c = length == 2 ? QChar::surrogateToUcs4(text.at(i), text.at(i + 1)) : text.at(i).unicode();
        const double advance = metrics.horizontalAdvance(piece);
        if (StandsUprightInColumn(c)) {
            Canvas->save();
            Canvas->translate(along + advance / 2, cellTopLeft.y() + cell / 2);
            Canvas->rotate(-90);
            Canvas->drawText(QPointF(-advance / 2, -cell / 2 + metrics.ascent()), piece);
            Canvas->restore();
        } else {
            Canvas->drawText(QPointF(along, cellTopLeft.y() + metrics.ascent()), piece);
        }
        along += advance;
        i += length;
    }
}

void TQdDrawGDI::TextOut(int x, int y, int align, const QString& text)
{
    if (!Canvas)
        return;
    const QPoint point = DevicePoint(x, y);
    int px = point.x();
    int py = point.y();
    QPoint offset;
    PlaceText(px, py, offset, align, GetTextExtent(text), ColumnRuleOf2700());
    PaintText(QPoint(px, py), offset, text);
}

int TQdDrawGDI::GetFitWidthRatio(int maxWidth, const QString& text)
{
    if (!Canvas)
        return Font.WidthRatio;
    return FitWidthRatio(DeviceWidth(maxWidth), Canvas->fontMetrics().horizontalAdvance(text), Font.WidthRatio);
}

void TQdDrawGDI::TextOutFit(int x, int y, int maxWidth, int align, const QString& text)
{
    if (!Canvas)
        return;
    const int width = Canvas->fontMetrics().horizontalAdvance(text);
    const int allowed = DeviceWidth(maxWidth);
    if (width <= allowed)
        TextOut(x, y, align, text);
    else
        TextOutNarrowed(x, y, align, text, FitWidthRatio(allowed, width, Font.WidthRatio));
}

void TQdDrawGDI::TextOutNarrowed(int x, int y, int align, const QString& text, int widthRatio)
{
    TQdDrawFont narrowed(Font);
    narrowed.WidthRatio = widthRatio;
    narrowed.CreateHandle();
    if (!narrowed.Handle) {
        TextOut(x, y, align, text);
        return;
    }
    const QFont previous = Canvas->font();
    Canvas->setFont(*narrowed.Handle);
    TextOut(x, y, align, text);
    Canvas->setFont(previous);
}

void TQdDrawGDI::DrawTextBox(int x, int y, int width, int align, const QString& text)
{
    DrawTextBoxAt(x, y, width, align, text, IsTurnedColumn(Font.Escapement));
}

void TQdDrawGDI::DrawTextBoxAt(int x, int y, int width, int align, const QString& text, bool turned)
{
    if (!Canvas)
        return;
    const int measured = MeasureWrappedText(text, width);
    const TRect box = turned ? TextBoxRect(x, y, -measured, width, align) : TextBoxRect(x, y, width, measured, align);
    Canvas->save();
    Canvas->setPen(QPen(TextColor));
    Canvas->setBrush(Qt::NoBrush);
    Canvas->translate(box.Left, box.Top);
    if (Font.Escapement != 0)
        Canvas->rotate(-Font.Escapement / 10.0);
    Canvas->drawText(QRect(0, 0, width, measured), static_cast<int>(Qt::TextWordWrap | LineAlignment(align)), text);
    Canvas->restore();
}
