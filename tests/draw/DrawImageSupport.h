#pragma once

#include <QImage>
#include <QRect>

#include "draw/Qddrawdisp.h"

// The bitmap back-end with its pen and font state open to the tests.
class TQdDrawDispProbe : public TQdDrawDisp {
public:
    using TQdDrawDisp::TQdDrawDisp;
    using TQdDrawGDI::Font;
    using TQdDrawGDI::PenCache;
    using TQdDrawGDI::PenIndex;
    using TQdDrawGDI::PenWidth;
};

// The smallest rectangle holding every pixel that is not white; empty when there is none.
QRect InkBounds(const QImage& image, QRect within = {});
// Number of pixels that are not white in the rectangle.
int InkCount(const QImage& image, QRect within);
