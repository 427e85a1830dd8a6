// Fonts and text of the painter back-end.

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>

#include "draw/Qddrawgdi.h"

namespace {

constexpr int MeasureBoxHeight = 200000;
// Texts up to this long keep their measured width for the pass; a label's texts are far shorter.
constexpr qsizetype RememberedTextLength = 256;
// The first beginning of a long text measured against its box; each next one is twice as long.
constexpr qsizetype FirstMeasuredLength = 256;

// True when a text of that width is too wide for the box and its fit ratio too small to narrow
// a font of that height at all: the device would draw it at its own width, across whatever lies
// beside the box.
bool BeyondNarrowest(int allowed, int width, int fontHeight)
{
    return width > allowed && FontAverageWidth(fontHeight, FitWidthRatio(allowed, width, 0)) <= 0;
}

// A length that does not end inside a surrogate pair.
qsizetype WholeCharacters(const QString& text, qsizetype length)
{
    if (length > 0 && length < text.size() && text.at(length - 1).isHighSurrogate())
        return length - 1;
    return length;
}

// Width of the text's first length characters. Only they are handed to the measuring: it looks
// at the whole of any text it is given, however little of it is measured.
int BeginningWidth(const QFontMetrics& metrics, const QString& text, qsizetype length)
{
    return metrics.horizontalAdvance(length == text.size() ? text : text.left(length));
}

bool SameDescription(const TQdDrawFont& a, const TQdDrawFont& b)
{
    return a.Height == b.Height && a.WidthRatio == b.WidthRatio && a.Escapement == b.Escapement && a.Bold == b.Bold
        && a.Italic == b.Italic && a.Underline == b.Underline && a.FaceName == b.FaceName;
}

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

int TQdDrawGDI::PassFontOf(const TQdDrawFont& font)
{
    // A page uses a handful of fonts.
    for (std::size_t i = 0; i < PassFonts.size(); ++i) {
        if (SameDescription(PassFonts[i].Description, font))
            return static_cast<int>(i);
    }
    TQdDrawFont made(font);
    made.CreateHandle();
    if (!made.Handle)
        return -1;
    PassFonts.push_back({made, *made.Handle, {}});
    return static_cast<int>(PassFonts.size()) - 1;
}

void TQdDrawGDI::SelectPassFont(int index)
{
    SelectedFont = index;
    Canvas->setFont(PassFonts[static_cast<std::size_t>(index)].Handle);
}

void TQdDrawGDI::ApplyFont(TQdDrawFont& candidate)
{
    if (!Canvas)
        return;
    const int index = PassFontOf(candidate);
    if (index < 0)
        return;
    SelectPassFont(index);
    candidate.Handle = std::make_unique<QFont>(PassFonts[static_cast<std::size_t>(index)].Handle);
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
    if (PenIsText && Canvas)
        Canvas->setPen(QPen(TextColor));
}

QSize TQdDrawGDI::GetTextExtent(const QString& text) const
{
    if (!Canvas)
        return {};
    return ExtentOfWidth(TextWidth(text));
}

QSize TQdDrawGDI::ExtentOfWidth(int width) const
{
    const int h = Canvas->fontMetrics().height();
    if (IsTurnedColumn(Font.Escapement))
        return {-h, width};
    return {width, h};
}

int TQdDrawGDI::TextWidth(const QString& text) const
{
    if (SelectedFont < 0 || text.size() > RememberedTextLength)
        return Canvas->fontMetrics().horizontalAdvance(text);
    QHash<QString, int>& widths = PassFonts[static_cast<std::size_t>(SelectedFont)].Widths;
    const auto found = widths.constFind(text);
    if (found != widths.constEnd())
        return *found;
    const int width = Canvas->fontMetrics().horizontalAdvance(text);
    widths.insert(text, width);
    return width;
}

TQdDrawGDI::ShownText TQdDrawGDI::MeasureForBox(const QString& text, int allowed, bool withCut) const
{
    if (text.size() <= RememberedTextLength || allowed <= 0) {
        // A box of no width cannot fit anything: the text stands at its own width, as it always has.
        const int width = TextWidth(text);
        if (allowed <= 0 || !BeyondNarrowest(allowed, width, Font.Height))
            return {text.size(), width};
    }
    // Beginnings twice as long each time, until one is too wide for the narrowest font or the
    // whole text is measured: never much more than the box can show.
    const QFontMetrics metrics = Canvas->fontMetrics();
    qsizetype length = WholeCharacters(text, std::min(text.size(), FirstMeasuredLength));
    int width = BeginningWidth(metrics, text, length);
    while (!BeyondNarrowest(allowed, width, Font.Height)) {
        if (length == text.size())
            return {length, width};
        length = WholeCharacters(text, std::min(text.size(), 2 * length));
        width = BeginningWidth(metrics, text, length);
    }
    if (!withCut)
        return {length, width};
    // Not even the narrowest font fits it: the longest beginning that it fits is what shows.
    qsizetype fits = 0;
    int fitsWidth = 0;
    qsizetype beyond = length;
    while (beyond - fits > 1) {
        const qsizetype middle = WholeCharacters(text, fits + (beyond - fits) / 2);
        if (middle <= fits)
            break;
        const int middleWidth = BeginningWidth(metrics, text, middle);
        if (BeyondNarrowest(allowed, middleWidth, Font.Height)) {
            beyond = middle;
        } else {
            fits = middle;
            fitsWidth = middleWidth;
        }
    }
    return {fits, fitsWidth};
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
    UseTextPen();
    const QFontMetricsF metrics(Canvas->fontMetrics());
    const bool vertical = IsVerticalFace(Font.FaceName);
    if (Font.Escapement == 0 && !vertical) {
        // Upright text needs no frame of its own, and the painter's state stays as it is.
        Canvas->drawText(QPointF(point.x() + offset.x(), point.y() + offset.y() + metrics.ascent()), text);
        return;
    }
    Canvas->save();
    Canvas->translate(point);
    if (Font.Escapement != 0)
        Canvas->rotate(-Font.Escapement / 10.0);
    if (vertical)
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
    if (Canvas)
        DrawTextLine(x, y, align, text, TextWidth(text));
}

void TQdDrawGDI::DrawTextLine(int x, int y, int align, const QString& text, int width)
{
    const QPoint point = DevicePoint(x, y);
    int px = point.x();
    int py = point.y();
    QPoint offset;
    PlaceText(px, py, offset, align, ExtentOfWidth(width), ColumnRuleOf2700());
    PaintText(QPoint(px, py), offset, text);
}

int TQdDrawGDI::GetFitWidthRatio(int maxWidth, const QString& text)
{
    if (!Canvas)
        return Font.WidthRatio;
    const int allowed = DeviceWidth(maxWidth);
    return FitWidthRatio(allowed, MeasureForBox(text, allowed, false).Width, Font.WidthRatio);
}

void TQdDrawGDI::TextOutFit(int x, int y, int maxWidth, int align, const QString& text)
{
    if (!Canvas)
        return;
    const int allowed = DeviceWidth(maxWidth);
    const ShownText shown = MeasureForBox(text, allowed, true);
    if (shown.Length == 0)
        return;
    const QString shownText = shown.Length == text.size() ? text : text.left(shown.Length);
    if (shown.Width <= allowed)
        DrawTextLine(x, y, align, shownText, shown.Width);
    else
        TextOutNarrowed(x, y, align, shownText, FitWidthRatio(allowed, shown.Width, Font.WidthRatio));
}

void TQdDrawGDI::TextOutNarrowed(int x, int y, int align, const QString& text, int widthRatio)
{
    TQdDrawFont narrowed(Font);
    narrowed.WidthRatio = widthRatio;
    const int previous = SelectedFont;
    const int index = PassFontOf(narrowed);
    if (index < 0 || previous < 0) {
        TextOut(x, y, align, text);
        return;
    }
    SelectPassFont(index);
    DrawTextLine(x, y, align, text, TextWidth(text));
    SelectPassFont(previous);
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
