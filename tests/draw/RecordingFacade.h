#pragma once

// The real facade over a back-end that writes every call that reaches it as a line of text
// ("Name a,b,..." and the text in quotes), shared by the drawing tests.

#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <ostream>

#include "draw/Qddrawif.h"

// Call lists print as text when a comparison fails.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

// The ratio the recording back-end answers a fit question with.
using FitRatioRule = std::function<int(int maxWidth, const QString& text)>;

// The log outlives the facade's back-end, which writes to it as it goes.
struct CallLog {
    QStringList Log;
};

// The smallest rectangle holding every point the recorded calls place on the page: line ends,
// rectangles, circles, triangles, arcs' boxes and the anchor points of texts (1/100 mm, right
// and bottom included); null when no call places anything.
QRect PlacedBounds(const QStringList& calls);

class RecordingFacade : public CallLog, public TQdDrawIF {
public:
    // Types 0 and 2 record, type 1 stays the real preview; the recording NewPage fails once
    // failOnNewPage pages have been asked for (never for 0).
    explicit RecordingFacade(int failOnNewPage = 0);
    // Every type records, and the facade reports deviceType; the log starts empty.
    RecordingFacade(int deviceType, FitRatioRule fitRatio);

    // The calls from the first one that starts with prefix, or none.
    QStringList From(const QString& prefix) const;

protected:
    std::unique_ptr<TQdDrawBase> MakeDevice(int type) override;

private:
    int FailOnNewPage = 0;
    bool RecordEveryType = false;
    FitRatioRule FitRatio;
};
