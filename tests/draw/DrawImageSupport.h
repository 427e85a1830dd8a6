#pragma once

#include <QImage>
#include <QRect>
#include <QSize>

#include "draw/Qddrawdisp.h"

class QTemporaryDir;
class QString;
class TBasicVeltropData;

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

// The size of the reference pages in testdata/draw/: an A4 page at 20 pixels per centimetre.
inline constexpr QSize ReferencePageSize(420, 594);
// Page 1 of the document as the preview shows it: drawn through the renderer holder into an
// image of the reference size.
QImage PreviewPageImage(TBasicVeltropData& document);
// Page 1 of the preview kept as <name>.png beside the build, for a person to look at.
void KeepPreviewBesideBuild(TBasicVeltropData& document, const QString& name);
// Page 1 of the document printed to a PDF in the folder and turned back into an image of the
// reference size by pdftoppm; null when that fails.
QImage PaperPageImage(TBasicVeltropData& document, const QTemporaryDir& folder);
// Compares with testdata/draw/<name>.png: a pixel differs when a channel is off by more than 64,
// and at most 0.2 % of the pixels may differ, so a change of hinting passes and a moved line
// does not. The actual image (and the differences, on failure) are written beside the build.
void ExpectLikeReference(const QImage& actual, const QString& name);
