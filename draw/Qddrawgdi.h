#pragma once

// The painter back-end: every operation of the device interface on a QPainter that a derived
// back-end supplies, coordinates passed on unchanged as the painter's logical coordinates.

#include <QHash>
#include <QPen>
#include <QPoint>
#include <optional>
#include <vector>

#include "draw/Qddrawbase.h"

class QPainter;
class QFontMetricsF;

// One styled pen: geometric, square end caps, dashed, dotted or dash-dotted.
struct TQdGDIPenStyle {
    std::optional<QPen> Handle;
    int Style = PenSolid;
    int Width = 0;
    TColor Color = 0;

    void CreatePen(int style, int width, TColor color);
};

// The face and size a fresh painter starts with, as a canvas of the platform would have it.
QFont DefaultCanvasFont();

// The angles, in degrees counter-clockwise from three o'clock, of an arc of the ellipse in the
// box (x1, y1)-(x2, y2) from the ray towards (x3, y3) to the ray towards (x4, y4), drawn
// counter-clockwise; equal rays give the whole ellipse.
struct TArcSweep {
    double StartDegrees = 0;
    double SpanDegrees = 0;
};
TArcSweep ArcSweep(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);

// True for a character that stands upright in a vertical column (the CJK scripts and full-width
// forms); every other character lies turned along the column.
bool StandsUprightInColumn(char32_t c);

class TQdDrawGDI : public TQdDrawBase {
public:
    TQdDrawGDI() = default;
    ~TQdDrawGDI() override = default;
    TQdDrawGDI(const TQdDrawGDI&) = delete;
    TQdDrawGDI& operator=(const TQdDrawGDI&) = delete;

    void SetPaperSize(int width, int height) override;
    void SetDeviceArea(int left, int top, int width, int height) override;
    void BeginDraw() override;
    void EndDraw() override;
    void FillRect(const TRect& rect) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override;
    void DrawCircle(int cx, int cy, int r, bool fill) override;
    void DrawTriangle(int x, int y, int w, int h, bool fill) override;
    void DrawRectangle(int x, int y, int w, int h, bool fill) override;
    int GetFitWidthRatio(int maxWidth, const QString& text) override;
    void TextOut(int x, int y, int align, const QString& text) override;
    void TextOutFit(int x, int y, int maxWidth, int align, const QString& text) override;
    void DrawTextBox(int x, int y, int width, int align, const QString& text) override;
    void DrawGraphic(int x, int y, int w, int h, const QImage* graphic, int, int, const QString&) override;
    void SetPenWidth(int index) override;
    void SetPenColor(TColor color) override;
    void SetPenStyle(int style) override;
    void SetFillColor(TColor color) override;
    void SetFontKind(int kind) override;
    void SetFontHeight(int h) override;
    void SetFontWidth(int percent) override;
    void SetTextColor(TColor color) override;
    void SetFontStyle(bool bold, bool italic, bool underline) override;
    void SetFontAngle(int degrees) override;
    void SetFontName(const QString& name) override;

protected:
    // --- services of the derived back-ends ---
    void UseFillBrush();
    void UseClearBrush();
    // Shapes in device coordinates, filled in FillColor when fill.
    void DrawEllipseBox(const QRect& box, bool fill);
    void DrawPolygonPoints(const QPoint* points, int count, bool fill);
    // Finds or makes the styled pen of PenStyle, PenWidth and PenColor and selects it.
    void SelectStyledPen();
    // Makes the candidate's handle and selects it; unless the candidate is Font itself, Font
    // takes its description and handle. Without a canvas nothing happens.
    void ApplyFont(TQdDrawFont& candidate);
    // Extent of the text in the selected font: along and across the line for escapements 0
    // and 1800, (-height, width) for 900 and 2700, the unturned extent for any other angle.
    QSize GetTextExtent(const QString& text) const;
    // The extent of a text of that width along its line, turned as GetTextExtent turns it.
    QSize ExtentOfWidth(int width) const;
    // Width of the text in the selected font; a short text is measured once per font in a pass.
    int TextWidth(const QString& text) const;
    // Height of the text word-wrapped to width in the selected font.
    int MeasureWrappedText(const QString& text, int width) const;
    // Draws the text with its cell's top-left corner, in the text's own turned frame, at
    // offset from the point; the turned frame is that of Font's escapement.
    void PaintText(QPoint point, QPoint offset, const QString& text);
    // The point and the device-side offset at which TextOut draws, by the alignment flags.
    // columnRuleOf2700: the escapement whose point rule a downward column follows (2700 here,
    // 0 on paper, where right alignment moves the column instead of left).
    void PlaceText(int& x, int& y, QPoint& offset, int align, QSize extent, int columnRuleOf2700) const;
    // Draws a word-wrapped text box in device units; turned boxes swap width and height.
    void DrawTextBoxAt(int x, int y, int width, int align, const QString& text, bool turned);
    // Where a point and a width of the layer land on the device; the painter's own units here.
    virtual QPoint DevicePoint(int x, int y) const { return {x, y}; }
    virtual int DeviceWidth(int width) const { return width; }
    // The point rule of a downward column: 2700 on the painter, where left alignment moves it.
    virtual int ColumnRuleOf2700() const { return 2700; }
    // The pen width in device units, on the painter's own pen or the styled one.
    void ApplyPenWidth(int width);
    // The font part of a pass: the canvas's font becomes Font, the previous one is kept.
    void BeginFontPass();
    void EndFontPass();
    // Draws the text narrowed to widthRatio, then selects the current font again.
    void TextOutNarrowed(int x, int y, int align, const QString& text, int widthRatio);
    // TextOut of a text already measured width wide in the selected font.
    void DrawTextLine(int x, int y, int align, const QString& text, int width);
    // The painter's pen for lines and shapes, and the one for text; each is set only when the
    // other one is in the painter.
    void UseLinePen();
    void UseTextPen();

    TColor FillColor = 0;
    int PaperWidth = 0;
    int PaperHeight = 0;
    QPainter* Canvas = nullptr;
    TQdDrawFont Font;
    std::optional<QFont> SavedFont;
    std::vector<TQdGDIPenStyle> PenCache;
    int PenIndex = -1;
    int PenStyle = PenSolid;
    int PenWidth = 1;
    TColor PenColor = 0;

private:
    // A device font of the pass, made once per description, with the widths of the short texts
    // measured in it.
    struct PassFont {
        TQdDrawFont Description;
        QFont Handle;
        QHash<QString, int> Widths;
    };
    // How much of a text can show in a box: Length characters of Width, all of them unless no
    // narrowed font can fit them.
    struct ShownText {
        qsizetype Length = 0;
        int Width = 0;
    };

    void SelectPen(const QPen& pen);
    void ClearPenCache();
    void RebuildFont(const TQdDrawFont& changed);
    void PaintVerticalRun(const QFontMetricsF& metrics, QPointF cellTopLeft, const QString& text);
    // The pass's device font of the description, made when it is first asked for.
    int PassFontOf(const TQdDrawFont& font);
    void SelectPassFont(int index);
    // Measures only as much of the text as the box can show (see ShownText); withCut: the
    // longest beginning that fits, else the first measured beginning that does not.
    ShownText MeasureForBox(const QString& text, int allowed, bool withCut) const;

    // Fonts of the current pass and the one in the painter (-1 none).
    mutable std::vector<PassFont> PassFonts;
    int SelectedFont = -1;
    bool PenIsText = false;

    // The painter's own solid pen, used while PenIndex is -1.
    QPen CanvasPen;
    // The pen lines are drawn with: QPainter has one pen, and text borrows it.
    QPen SelectedPen;
    QColor TextColor = Qt::black;
    QPoint CurrentPoint;
};
