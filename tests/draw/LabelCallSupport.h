#pragma once

// Call lists of the label renderers, read in the coordinates of one label.

#include <QString>
#include <QStringList>

#include "RecordingFacade.h"

// A fit rule that tells the two lines of a band apart: the longer text gets the smaller ratio.
int RatioByLength(int maxWidth, const QString& text);

// The recording facade that also writes where each label begins.
class PlacementFacade : public RecordingFacade {
public:
    explicit PlacementFacade(int deviceType) : RecordingFacade(deviceType, RatioByLength) {}
    void SetOrigin(int x, int y) override;
};

// Recorded points moved back by the label's corner, so a call list reads in label coordinates.
QStringList InLabelCoordinates(const QStringList& calls, int cornerX, int cornerY);

// The recorded call of a text centred on (x, y) and fitted to width.
QString Text(int x, int y, int width, const QString& text);
// The recorded calls of a line from (x, y) to (x2, y2).
QStringList Line(int x, int y, int x2, int y2);
// The calls of the list that start with prefix, in order.
QStringList CallsStartingWith(const QStringList& calls, const QString& prefix);
// The quoted texts of the calls that start with prefix, in order.
QStringList TextsOfCalls(const QStringList& calls, const QString& prefix);

class TPaperSetup;
class TBasicDrawLabel;
class TBasicVeltropData;

// Page 1 of the document drawn by the renderer on a recording facade of that device type, the
// calls after attaching read in the coordinates of the first label.
QStringList DrawFirstPageCalls(TBasicDrawLabel& drawer, TBasicVeltropData& document, int deviceType);

// Page 1 of the document as the renderer holder draws it on a recording facade of that device
// type: every call after the renderer was made, in page coordinates.
QStringList HolderFirstPageCalls(TBasicVeltropData& document, int deviceType);

// One line per label drawn: its position, the pen colour it is drawn in, "filled" when its
// rectangle was filled, and the site of its row when values were drawn (sites begin with "R").
// A label counts once something is drawn at its origin. SetPaperSize calls stay as they are.
QStringList Placement(const QStringList& calls, const TPaperSetup& paper);
