/*
 * Records drawing and print-job calls as text lines that tests can compare. RecordingFacade builds
 * a RecordingDevice whenever MakeDevice is asked for a recording type. Each device writes through
 * a reference into the facade's Log, so the lines outlive the device. A device also tracks whether
 * a print job is open, can fail NewPage on request, and answers fit questions with the facade's
 * rule. PlacedBounds reads such lines back to measure what they put on the page, and From cuts the
 * log at the first call of a kind.
 */
#include "RecordingFacade.h"

#include <QRegularExpression>
#include <algorithm>
#include <vector>

#include "base/EQdException.h"
#include "draw/QdPrintDocument.h"

namespace {

// Holds the log by reference; each instance has its own page countdown and job flag, so a new
// device starts both afresh.
class RecordingDevice : public TQdDrawBase, public TQdPrintDocument {
public:
    // failOnNewPage seeds a countdown: with 3 the first two NewPage calls are logged and the third
    // throws; with 0 the first decrement gives -1, so zero is not reached again in practice.
    RecordingDevice(QStringList& log, int failOnNewPage, FitRatioRule fitRatio)
        : Log(log), NewPagesLeft(failOnNewPage), FitRatio(std::move(fitRatio))
    {
    }
    // The destructor's line shows whether a BeginDoc was left without a matching EndDoc or
    // AbortDoc.
    ~RecordingDevice() override { Log << (JobOpen ? QStringLiteral("destroyed with an open job") : QStringLiteral("destroyed")); }

    void SetPaperSize(int w, int h) override { Put("SetPaperSize", {w, h}); }
    void SetDeviceArea(int l, int t, int w, int h) override { Put("SetDeviceArea", {l, t, w, h}); }
    void BeginDraw() override { Put("BeginDraw", {}); }
    void EndDraw() override { Put("EndDraw", {}); }
    void FillRect(const TRect& r) override { Put("FillRect", {r.Left, r.Top, r.Right, r.Bottom}); }
    void MoveTo(int x, int y) override { Put("MoveTo", {x, y}); }
    void LineTo(int x, int y) override { Put("LineTo", {x, y}); }
    void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override
    {
        Put("Arc", {x1, y1, x2, y2, x3, y3, x4, y4});
    }
    // Booleans go into the int list as 1 or 0, so a filled circle logs as DrawCircle cx,cy,r,1.
    void DrawCircle(int cx, int cy, int r, bool fill) override { Put("DrawCircle", {cx, cy, r, fill}); }
    void DrawTriangle(int x, int y, int w, int h, bool fill) override { Put("DrawTriangle", {x, y, w, h, fill}); }
    void DrawRectangle(int x, int y, int w, int h, bool fill) override { Put("DrawRectangle", {x, y, w, h, fill}); }
    // The question is logged before it is answered, with maxWidth as its only number and the text
    // quoted.
    int GetFitWidthRatio(int maxWidth, const QString& text) override
    {
        Put("GetFitWidthRatio", {maxWidth}, text);
        return FitRatio(maxWidth, text);
    }
    void TextOut(int x, int y, int align, const QString& text) override { Put("TextOut", {x, y, align}, text); }
    void TextOutFit(int x, int y, int maxWidth, int align, const QString& text) override
    {
        Put("TextOutFit", {x, y, maxWidth, align}, text);
    }
    void DrawTextBox(int x, int y, int width, int align, const QString& text) override
    {
        Put("DrawTextBox", {x, y, width, align}, text);
    }
    void SetPenWidth(int index) override { Put("SetPenWidth", {index}); }
    void SetPenColor(TColor color) override { Put("SetPenColor", {color}); }
    void SetPenStyle(int style) override { Put("SetPenStyle", {style}); }
    void SetFillColor(TColor color) override { Put("SetFillColor", {color}); }
    void SetFontKind(int kind) override { Put("SetFontKind", {kind}); }
    void SetFontHeight(int h) override { Put("SetFontHeight", {h}); }
    void SetFontWidth(int percent) override { Put("SetFontWidth", {percent}); }
    void SetTextColor(TColor color) override { Put("SetTextColor", {color}); }
    void SetFontStyle(bool b, bool i, bool u) override { Put("SetFontStyle", {b, i, u}); }
    void SetFontAngle(int degrees) override { Put("SetFontAngle", {degrees}); }
    // With no numbers the quoted face follows the name after one space: SetFontName "face".
    void SetFontName(const QString& face) override { Put("SetFontName", {}, face); }

    void BeginDoc() override
    {
        JobOpen = true;
        Put("BeginDoc", {});
    }
    void NewPage() override
    {
        // The throw comes before Put, so the failing page leaves no line and the log ends with the
        // last page that was granted.
        if (--NewPagesLeft == 0)
            throw EQdException(QStringLiteral("paper jam"));
        Put("NewPage", {});
    }
    void EndDoc() override
    {
        JobOpen = false;
        Put("EndDoc", {});
    }
    // Logs only while a job is open, so a second abort, or an abort without BeginDoc, writes
    // nothing.
    void AbortDoc() noexcept override
    {
        if (JobOpen)
            Put("AbortDoc", {});
        JobOpen = false;
    }

private:
    // Builds the line from the name, a space, the numbers joined by commas and the quoted text:
    // Put("TextOut", {10,20,0}, "A") gives TextOut 10,20,0 "A". With neither numbers nor text the
    // line keeps its trailing space, as in "BeginDraw ".
    void Put(const char* name, std::initializer_list<int> values, const QString& text = {})
    {
        QStringList parts;
        for (int v : values)
            parts << QString::number(v);
        QString line = QLatin1String(name) + QLatin1Char(' ') + parts.join(QLatin1Char(','));
        // Only a null string means no text; an empty but non-null string is still written as "".
        if (!text.isNull())
            line += (parts.isEmpty() ? QStringLiteral("\"") : QStringLiteral(" \"")) + text + QLatin1Char('"');
        Log << line;
    }

    QStringList& Log;
    // Counts down once per NewPage; the call that brings it to zero throws.
    int NewPagesLeft;
    FitRatioRule FitRatio;
    bool JobOpen = false;
};

// Answers 55 for every width and text; the one-argument constructor uses it.
int FixedFitRatio(int, const QString&)
{
    return 55;
}

} // namespace

RecordingFacade::RecordingFacade(int failOnNewPage) : FailOnNewPage(failOnNewPage), FitRatio(FixedFitRatio) {}

RecordingFacade::RecordingFacade(int deviceType, FitRatioRule fitRatio)
    : RecordEveryType(true), FitRatio(std::move(fitRatio))
{
    // The facade starts on the real preview: pass through another type to reach a recording one.
    SetDevice(deviceType == 0 ? 2 : 0);
    SetDevice(deviceType);
    // Drops whatever the two switches logged, so the log holds only calls made after construction.
    Log.clear();
}

std::unique_ptr<TQdDrawBase> RecordingFacade::MakeDevice(int type)
{
    // Only type 1 in the first constructor goes to the base class's back-end. Every other type,
    // and every type in the second constructor, gets a new recorder sharing this Log, the page
    // countdown's start and the fit rule.
    if (type == 1 && !RecordEveryType)
        return TQdDrawIF::MakeDevice(type);
    return std::make_unique<RecordingDevice>(Log, FailOnNewPage, FitRatio);
}

QStringList RecordingFacade::From(const QString& prefix) const
{
    // Scans from the front, so with duplicates the earliest match wins; an empty prefix matches
    // the first line and returns the whole log.
    for (qsizetype i = 0; i < Log.size(); ++i) {
        if (Log[i].startsWith(prefix))
            return Log.mid(i);
    }
    return {};
}

QRect PlacedBounds(const QStringList& calls)
{
    // Requires at least one number after the name, so calls without numbers such as BeginDraw or
    // SetFontName never match; for text calls the capture stops at the space before the quote.
    static const QRegularExpression call(QStringLiteral("^(\\w+) ([-0-9,]+)"));
    // The values are held in qint64, so adding a width or radius to a coordinate cannot overflow
    // before the final cast.
    qint64 left = 0, top = 0, right = -1, bottom = -1;
    bool any = false;
    const auto take = [&](qint64 x1, qint64 y1, qint64 x2, qint64 y2) {
        // The first placed call replaces the starting values outright; later calls only widen the
        // box.
        left = any ? std::min({left, x1, x2}) : std::min(x1, x2);
        top = any ? std::min({top, y1, y2}) : std::min(y1, y2);
        right = any ? std::max({right, x1, x2}) : std::max(x1, x2);
        bottom = any ? std::max({bottom, y1, y2}) : std::max(y1, y2);
        any = true;
    };
    for (const QString& line : calls) {
        const QRegularExpressionMatch match = call.match(line);
        if (!match.hasMatch())
            continue;
        std::vector<qint64> v;
        for (const QString& number : match.captured(2).split(QLatin1Char(',')))
            v.push_back(number.toLongLong());
        const QString name = match.captured(1);
        // Texts count only at their anchor point, not their extent; other numbered calls such as
        // SetPenWidth fall through and are ignored.
        if (name == QLatin1String("MoveTo") || name == QLatin1String("LineTo") || name.startsWith(QLatin1String("TextOut"))
            || name == QLatin1String("DrawTextBox"))
            take(v[0], v[1], v[0], v[1]);
        else if (name == QLatin1String("FillRect") || name == QLatin1String("Arc"))
            take(v[0], v[1], v[2], v[3]);
        else if (name == QLatin1String("DrawRectangle"))
            take(v[0], v[1], v[0] + v[2], v[1] + v[3]);
        else if (name == QLatin1String("DrawCircle"))
            take(v[0] - v[2], v[1] - v[2], v[0] + v[2], v[1] + v[2]);
        else if (name == QLatin1String("DrawTriangle"))
            take(v[0], v[1] - v[3], v[0] + v[2], v[1]);
    }
    if (!any)
        return {};
    // A QRect built from two corners includes both, so left 0 and right 99 give a width of 100.
    return QRect(QPoint(static_cast<int>(left), static_cast<int>(top)), QPoint(static_cast<int>(right), static_cast<int>(bottom)));
}
