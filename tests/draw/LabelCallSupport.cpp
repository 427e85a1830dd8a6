/*
 * Helpers that read the textual call log a RecordingFacade writes, one "Name x,y,…" line per call,
 * and build expected lines in the same format. PlacementFacade adds SetOrigin lines, from which
 * Placement maps each label back to its position on the sheet using the paper setup.
 * InLabelCoordinates subtracts a corner from the points of drawing calls. The two first-page
 * drawers use a fresh facade and clear its log after attaching, so setup calls are left out.
 */
#include "LabelCallSupport.h"

#include <QRegularExpression>

#include "draw/Drawlabelif.h"
#include "draw/TBasicDrawLabel.h"
#include "label/TBasicVeltropData.h"
#include "label/TPaperSetup.h"

int RatioByLength(int, const QString& text)
{
    // The ratio falls by one per character, so "abc" gives 97 and "abcd" gives 96; the longer text
    // always gets the smaller ratio.
    return 100 - static_cast<int>(text.size());
}

void PlacementFacade::SetOrigin(int x, int y)
{
    // The line is logged before the facade itself moves the origin.
    Log << QStringLiteral("SetOrigin %1,%2").arg(x).arg(y);
    RecordingFacade::SetOrigin(x, y);
}

QStringList InLabelCoordinates(const QStringList& calls, int cornerX, int cornerY)
{
    // Only these four calls carry a leading point to shift. The groups are the name, x, y and the
    // rest of the line.
    static const QRegularExpression call(QStringLiteral(R"(^(MoveTo|LineTo|TextOutFit|FillRect) (-?\d+),(-?\d+)(.*)$)"));
    static const QRegularExpression fillEnd(QStringLiteral(R"(^,(-?\d+),(-?\d+)$)"));
    QStringList moved;
    for (const QString& line : calls) {
        const auto match = call.match(line);
        if (!match.hasMatch()) {
            moved << line;
            continue;
        }
        QString rest = match.captured(4);
        const auto end = fillEnd.match(rest);
        // A FillRect's rest is its second corner, so it is shifted too. With corner 100,200,
        // "FillRect 120,250,300,400" becomes "FillRect 20,50,200,200". The rest of other calls,
        // such as a text's width and quoted text, stays as it is.
        if (match.captured(1) == QLatin1String("FillRect") && end.hasMatch())
            rest = QStringLiteral(",%1,%2").arg(end.captured(1).toInt() - cornerX).arg(end.captured(2).toInt() - cornerY);
        moved << QStringLiteral("%1 %2,%3%4")
                     .arg(match.captured(1))
                     .arg(match.captured(2).toInt() - cornerX)
                     .arg(match.captured(3).toInt() - cornerY)
                     .arg(rest);
    }
    return moved;
}

QString Text(int x, int y, int width, const QString& text)
{
    return QStringLiteral("TextOutFit %1,%2,%3,18 \"%4\"").arg(x).arg(y).arg(width).arg(text);
}

QStringList Line(int x, int y, int x2, int y2)
{
    return {QStringLiteral("MoveTo %1,%2").arg(x).arg(y), QStringLiteral("LineTo %1,%2").arg(x2).arg(y2)};
}

QStringList CallsStartingWith(const QStringList& calls, const QString& prefix)
{
    QStringList found;
    for (const QString& call : calls) {
        if (call.startsWith(prefix))
            found << call;
    }
    return found;
}

QStringList TextsOfCalls(const QStringList& calls, const QString& prefix)
{
    QStringList texts;
    for (const QString& call : CallsStartingWith(calls, prefix))
        texts << call.section(QLatin1Char('"'), 1, 1);
    return texts;
}

QStringList Placement(const QStringList& calls, const TPaperSetup& paper)
{
    QStringList labels;
    // The colour reads "?" until a SetPenColor call is seen.
    QString color = QStringLiteral("?");
    QString origin;
    for (const QString& call : calls) {
        if (call.startsWith(QLatin1String("SetPenColor "))) {
            // mid(12) skips "SetPenColor ". Three known colours are named; any other value is kept
            // in decimal.
            const int value = call.mid(12).toInt();
            color = value == 0 ? QStringLiteral("black")
                    : value == 0xC0C0C0 ? QStringLiteral("silver")
                    : value == 0x808080 ? QStringLiteral("grey")
                                        : QString::number(value);
        } else if (call.startsWith(QLatin1String("SetOrigin "))) {
            const int x = call.section(QLatin1Char(' '), 1).section(QLatin1Char(','), 0, 0).toInt();
            const int y = call.section(QLatin1Char(','), 1).toInt();
            // With margin_left 1000, label_width 5000 and horz_space 500, x = 12000 gives 11000 /
            // 5500 = column 2. The label's position is column plus line times horz_labels.
            const int column = (x - paper.margin_left) / (paper.label_width + paper.horz_space);
            const int line = (y - paper.margin_top) / (paper.label_height + paper.vert_space);
            origin = QStringLiteral("p%1").arg(column + line * paper.horz_labels);
        } else if (!origin.isEmpty() && (call.startsWith(QLatin1String("FillRect")) || call.startsWith(QLatin1String("MoveTo")))) {
            labels << origin + QLatin1Char(' ') + color;
            origin.clear();
            if (call.startsWith(QLatin1String("FillRect")))
                labels.last() += QStringLiteral(" filled");
        } else if (call.startsWith(QLatin1String("TextOutFit")) && call.contains(QLatin1String("\"R"))) {
            labels.last() += QLatin1Char(' ') + call.section(QLatin1Char('"'), 1, 1);
        } else if (call.startsWith(QLatin1String("SetPaperSize"))) {
            labels << call;
        }
    }
    return labels;
}

QStringList DrawFirstPageCalls(TBasicDrawLabel& drawer, TBasicVeltropData& document, int deviceType)
{
    PlacementFacade drawIF(deviceType);
    // The log is cleared after Attach, so only the page's calls remain. Those calls are then
    // shifted by the margins to read relative to the first label.
    drawer.Attach(&drawIF, &document, document.PaperSetup);
    drawIF.Log.clear();
    drawer.DrawPage(0);
    const TPaperSetup& paper = document.PaperSetup;
    return InLabelCoordinates(drawIF.Log, paper.margin_left, paper.margin_top);
}

QStringList HolderFirstPageCalls(TBasicVeltropData& document, int deviceType)
{
    PlacementFacade drawIF(deviceType);
    TDrawLabelIF holder;
    holder.CreateDrawer(&drawIF, &document, document.PaperSetup);
    drawIF.Log.clear();
    holder.DrawPage(0);
    // Unlike DrawFirstPageCalls, the calls stay in page coordinates.
    return drawIF.Log;
}
