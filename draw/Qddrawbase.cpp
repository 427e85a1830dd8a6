/*
 * Holds the arithmetic all drawing back-ends share: saturating conversion to int, the pen-width
 * table, font heights and widths, and where texts, octagons, triangles and text boxes land in
 * 1/100 mm.
 */
#include "draw/Qddrawbase.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr std::array<int, 10> PenWidths{9, 13, 18, 25, 35, 50, 70, 100, 140, 200};
constexpr int OutOfTablePenWidth = 13;

// 1/100 mm per point, as the decimal the stored heights were made with.
constexpr double HundredthsMmPerPoint = 35.277777;
// Not 2.0: a text exactly twice too wide gets 45, not 50.
constexpr double FitFactor = 2.2;
// Deliberately not the exact root of one half: the corners must land where they always did.
constexpr double OctagonStep = 0.7071;

} // namespace

int TruncateToInt(double value)
{
    // The negated test also catches NaN, which gives 0; anything at or below INT32_MIN gives
    // INT32_MIN.
    if (!(value > -2147483648.0))
        return std::isnan(value) ? 0 : INT32_MIN;
    if (value >= 2147483647.0)
        return INT32_MAX;
    // The cast truncates toward zero: -2.7 gives -2.
    return static_cast<int>(value);
}

int ClampToInt(std::int64_t value)
{
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

QColor ColorOfTColor(TColor color)
{
    // The low byte is red: 0x0000FF gives (255, 0, 0).
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

int PenWidthOfIndex(int index)
{
    if (index < 0 || index >= static_cast<int>(PenWidths.size()))
        return OutOfTablePenWidth;
    return PenWidths[static_cast<std::size_t>(index)];
}

int FontCellHeight(int h)
{
    // Height 250 gives trunc(283.54) = 283.
    return TruncateToInt(h * FontCellFactor);
}

int FontHeightOfPoints(double points)
{
    // 10 points give trunc(352.77777) = 352.
    return TruncateToInt(points * HundredthsMmPerPoint);
}

int FontAverageWidth(int height, int widthRatio)
{
    if (widthRatio == 100)
        return 0;
    // The 64-bit product cannot overflow; height 250 at ratio 50 gives trunc(12500 / 200) = 62.
    const auto product = static_cast<std::int64_t>(height) * widthRatio;
    return TruncateToInt(static_cast<double>(product) / 200.0);
}

int FitWidthRatio(int maxWidth, int textWidth, int currentRatio)
{
    if (textWidth <= maxWidth)
        return currentRatio;
    // Once the text is too wide the current ratio plays no part: 900 against 1000 gives
    // trunc(180000 / 2200) = 81.
    return TruncateToInt(maxWidth * 200.0 / (textWidth * FitFactor));
}

QPoint AlignedTextPoint(QPoint point, int align, QSize extent, int escapement)
{
    const int cx = extent.width();
    const int cy = extent.height();
    int x = point.x();
    int y = point.y();
    // A downward column lies left of the point, so there left is the side that moves it.
    const int horizontal = align & AlignHorizontalMask;
    // For 2700 the extent width is negative, so moving by it shifts x right by the cell height.
    // With escapement 0, centre and middle, extent (200, 100) at (1000, 1000) gives (900, 950).
    const int moveWhole = escapement == 2700 ? AlignLeft : AlignRight;
    if (horizontal == moveWhole)
        x -= cx;
    else if (horizontal == AlignCenter)
        x -= cx / 2;
    switch (align & AlignVerticalMask) {
    case AlignBottom: y -= cy; break;
    case AlignMiddle: y -= cy / 2; break;
    default: break;
    }
    return {x, y};
}

std::array<QPoint, 8> OctagonPoints(int cx, int cy, int r)
{
    // Corners step by 45 degrees, and y grows downward, so the negative S values come first and
    // the octagon runs through its top. Radius 40 at (0, 0) puts the second corner at (28, -28).
    static constexpr std::array<double, 8> C{1, OctagonStep, 0, -OctagonStep, -1, -OctagonStep, 0, OctagonStep};
    static constexpr std::array<double, 8> S{0, -OctagonStep, -1, -OctagonStep, 0, OctagonStep, 1, OctagonStep};
    std::array<QPoint, 8> points;
    for (std::size_t i = 0; i < points.size(); ++i)
        points[i] = QPoint(TruncateToInt(cx + static_cast<double>(r) * C[i]), TruncateToInt(cy + static_cast<double>(r) * S[i]));
    return points;
}

std::array<QPoint, 4> TrianglePoints(int x, int y, int w, int h)
{
    // The fourth point repeats the first so a polyline closes.
    return {QPoint(x, y), QPoint(x + w / 2, y - h), QPoint(x + w, y), QPoint(x, y)};
}

TRect TextBoxRect(int x, int y, int width, int height, int align)
{
    switch (align & AlignHorizontalMask) {
    case AlignRight: x -= width; break;
    case AlignCenter: x -= width / 2; break;
    default: break;
    }
    switch (align & AlignVerticalMask) {
    case AlignBottom: y -= height; break;
    case AlignMiddle: y -= height / 2; break;
    default: break;
    }
    return {x, y, x + width, y + height};
}
