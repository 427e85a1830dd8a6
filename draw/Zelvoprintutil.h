#pragma once

// Putting a picture on paper: stretched into a target rectangle without smoothing.

#include <QRect>

class QImage;
class QPainter;

// Bytes in one row of a 24-bit picture W pixels wide, padded to four bytes.
int DibRowStride(int width);

// Stretches the picture into the target (device units of the painter), pixel colours as they
// are, and leaves the painter's smoothing as it was. False when nothing could be drawn.
bool PrintBitmapAsDIB(QPainter* canvas, const QImage& bitmap, const QRect& target);
