#pragma once

// The drawing device interface: every back-end draws in 1/100 mm from the paper's top-left
// corner, x to the right and y downward. The rules all back-ends share are free functions here.

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QSize>
#include <QString>
#include <array>
#include <cstdint>
#include <memory>

class QImage;

// A colour as 0x00BBGGRR.
using TColor = std::int32_t;

QColor ColorOfTColor(TColor color);

// A rectangle by its edges, right and bottom exclusive as on the device.
struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    friend bool operator==(const TRect&, const TRect&) = default;
};

// Text alignment: one horizontal and one vertical part OR-ed together; 0 acts as left and top.
inline constexpr int AlignLeft = 0x01;
inline constexpr int AlignCenter = 0x02;
inline constexpr int AlignRight = 0x04;
inline constexpr int AlignHorizontalMask = 0x07;
inline constexpr int AlignTop = 0x08;
inline constexpr int AlignMiddle = 0x10;
inline constexpr int AlignBottom = 0x20;
inline constexpr int AlignVerticalMask = 0x38;

// Pen styles; any other value draws solid.
inline constexpr int PenSolid = 1;
inline constexpr int PenDash = 2;
inline constexpr int PenDot = 3;
inline constexpr int PenDashDot = 4;

// --- shared arithmetic ---

// A double truncated toward zero, saturating at the ends of int instead of overflowing.
int TruncateToInt(double value);
// A sum taken in 64 bits brought back to int, saturating at its ends.
int ClampToInt(std::int64_t value);
// Width in 1/100 mm of a pen-width index 0-9; any other index gives 13.
int PenWidthOfIndex(int index);
// Cell height over the height the callers think in.
inline constexpr double FontCellFactor = 1.13416;
// Cell height stored for a caller's height h: trunc(h x 1.13416).
int FontCellHeight(int h);
// Cell height of a font of the given points: trunc(points x 35.277777).
int FontHeightOfPoints(double points);
// Average character width asked of the device: 0 (the face's own) for ratio 100,
// else trunc(height x ratio / 200.0) with the product taken as an integer.
int FontAverageWidth(int height, int widthRatio);
// Width ratio that fits a text measured textWidth into maxWidth:
// trunc(maxWidth x 200 / (textWidth x 2.2)) when it is too wide, else currentRatio.
int FitWidthRatio(int maxWidth, int textWidth, int currentRatio);
// Top-left corner of the text cell as the device sees it, for escapements 0 and 2700, where the
// layer moves the point itself. extent is the device's extent: for 2700 (-cell height, length).
// With escapement 2700 left alignment moves the point by the whole extent, with 0 right does.
QPoint AlignedTextPoint(QPoint point, int align, QSize extent, int escapement);
// The eight corners that stand for a circle of radius 49 or less, the first at (cx + r, cy),
// running through the top first.
std::array<QPoint, 8> OctagonPoints(int cx, int cy, int r);
// Base from (x, y) to (x + w, y), apex at (x + w/2, y - h), closed on the first point.
std::array<QPoint, 4> TrianglePoints(int x, int y, int w, int h);
// The box of a word-wrapped text of the measured height placed by the alignment flags.
TRect TextBoxRect(int x, int y, int width, int height, int align);

// --- fonts ---

// Face names of the font kinds 1-4, as they are stored.
inline const QString FaceMincho = QStringLiteral(u"ＭＳ 明朝");
inline const QString FaceGothic = QStringLiteral(u"ＭＳ ゴシック");
inline const QString FaceVerticalMincho = QStringLiteral(u"@ＭＳ 明朝");
inline const QString FaceVerticalGothic = QStringLiteral(u"@ＭＳ ゴシック");

// A face name that begins with "@" writes vertically.
bool IsVerticalFace(const QString& faceName);
// The installed family that draws a stored face name ("@" dropped).
QString FontFamilyOfFace(const QString& faceName);

// The font description of the layer. Copies take the fields, never the handle.
struct TQdDrawFont {
    QString FaceName = FaceMincho;
    int Height = 250;
    int WidthRatio = 100;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    int Escapement = 0;
    // The device font made from the fields; empty until CreateHandle.
    std::unique_ptr<QFont> Handle;

    TQdDrawFont() = default;
    TQdDrawFont(const TQdDrawFont& other) { CopyFields(other); }
    TQdDrawFont& operator=(const TQdDrawFont& other)
    {
        CopyFields(other);
        return *this;
    }

    // Fields from a device font: the face, trunc(points x 35.277777), ratio 100, its style.
    void AssignFont(const QFont& font);
    // Makes Handle from the fields: a pixel size whose ascent plus descent is Height, and the
    // width ratio as a stretch against the face's average width.
    void CreateHandle();

private:
    void CopyFields(const TQdDrawFont& other);
};

// --- the device ---

class TQdDrawBase {
public:
    virtual ~TQdDrawBase() = default;
    virtual void SetPaperSize(int width, int height) = 0;
    virtual void SetDeviceArea(int left, int top, int width, int height) = 0;
    virtual void BeginDraw() = 0;
    virtual void EndDraw() = 0;
    virtual void FillRect(const TRect& rect) = 0;
    virtual void MoveTo(int x, int y) = 0;
    virtual void LineTo(int x, int y) = 0;
    virtual void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) = 0;
    virtual void DrawCircle(int cx, int cy, int r, bool fill) = 0;
    virtual void DrawTriangle(int x, int y, int w, int h, bool fill) = 0;
    virtual void DrawRectangle(int x, int y, int w, int h, bool fill) = 0;
    virtual int GetFitWidthRatio(int maxWidth, const QString& text) = 0;
    virtual void TextOut(int x, int y, int align, const QString& text) = 0;
    virtual void TextOutFit(int x, int y, int maxWidth, int align, const QString& text) = 0;
    virtual void DrawTextBox(int x, int y, int width, int align, const QString& text) = 0;
    // The two integers and the name are carried for the interface and read by no back-end.
    virtual void DrawGraphic(int /*x*/, int /*y*/, int /*w*/, int /*h*/, const QImage* /*graphic*/, int, int, const QString&) {}
    virtual void SetPenWidth(int index) = 0;
    virtual void SetPenColor(TColor color) = 0;
    virtual void SetPenStyle(int style) = 0;
    virtual void SetFillColor(TColor color) = 0;
    virtual void SetFontKind(int kind) = 0;
    virtual void SetFontHeight(int h) = 0;
    virtual void SetFontWidth(int percent) = 0;
    virtual void SetTextColor(TColor color) = 0;
    virtual void SetFontStyle(bool bold, bool italic, bool underline) = 0;
    virtual void SetFontAngle(int degrees) = 0;
    virtual void SetFontName(const QString&) {}

    void SetDrawMode(int mode) { DrawMode = mode; }

    // Stored only: no drawing depends on it.
    int DrawMode = 1;
};
