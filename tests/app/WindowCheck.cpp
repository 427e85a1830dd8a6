// Helper of the window test: makes the documents the program is started with, and judges a
// screenshot of its window as a person would look at it.
//
//   window_check bottles <file.slm> <rows>
//   window_check boxes <file.slb> <rows>
//   window_check look <screenshot.png> <document> <pages>
//
// "look" passes (exit 0) when the screenshot shows a silver preview with one white page of the
// document's paper, centred, with the label frames of its layout (bottle documents), and the page
// count "/<pages>" in the command panel; otherwise it says what is wrong and exits 1.

#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <cstdio>
#include <limits>
#include <vector>

#include "draw/Qddrawbase.h"
#include "label/TVeltropBoxData.h"
#include "label/TVeltropData.h"

namespace {

constexpr QRgb Silver = 0xFFC0C0C0;
constexpr QRgb White = 0xFFFFFFFF;

int Fail(const QString& why)
{
    std::fprintf(stderr, "window check: %s\n", why.toUtf8().constData());
    return 1;
}

bool IsDark(QRgb pixel)
{
    return qGray(pixel) < 128;
}

std::vector<TLabelData>& Rows(TVeltropData& document)
{
    return document.labels;
}

std::vector<TBoxLabelData>& Rows(TVeltropBoxData& document)
{
    return document.Labels;
}

template <class Document, class Row>
int MakeDocument(const QString& path, int rows, const QString& site)
{
    Document document;
    for (int i = 0; i < rows; ++i) {
        Row row;
        row.survey = QStringLiteral("県道改良工事に伴う地質調査");
        row.site = site.arg(i + 1);
        row.company = QStringLiteral("地質調査株式会社");
        Rows(document).push_back(row);
    }
    document.UpdateSheets();
    return document.SaveToFile(path) ? 0 : Fail(QStringLiteral("cannot write ") + path);
}

QRect BoundsOf(const QImage& image, const QRect& area, QRgb colour)
{
    QRect bounds;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixel(x, y) == colour)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

// The bounds of the silver area connected to the lowest silver pixel: the preview's background,
// which surrounds the page, and nothing of the buttons above it.
QRect PreviewArea(const QImage& image)
{
    QPoint seed(-1, -1);
    for (int y = image.height() - 1; y >= 0 && seed.x() < 0; --y)
        for (int x = 0; x < image.width() && seed.x() < 0; ++x)
            if (image.pixel(x, y) == Silver)
                seed = QPoint(x, y);
    if (seed.x() < 0)
        return QRect();
    std::vector<bool> seen(static_cast<std::size_t>(image.width()) * image.height());
    const auto index = [&](QPoint p) { return static_cast<std::size_t>(p.y()) * image.width() + p.x(); };
    std::vector<QPoint> open{seed};
    seen[index(seed)] = true;
    QRect bounds;
    while (!open.empty()) {
        const QPoint p = open.back();
        open.pop_back();
        bounds |= QRect(p, QSize(1, 1));
        for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
            const QPoint q = p + step;
            if (image.rect().contains(q) && !seen[index(q)] && image.pixel(q) == Silver) {
                seen[index(q)] = true;
                open.push_back(q);
            }
        }
    }
    return bounds;
}

// Some dark pixel within two pixels of the point along the axis.
bool DarkNear(const QImage& image, QPoint point, bool horizontal)
{
    for (int d = -2; d <= 2; ++d) {
        const QPoint p = horizontal ? point + QPoint(d, 0) : point + QPoint(0, d);
        if (image.rect().contains(p) && IsDark(image.pixel(p)))
            return true;
    }
    return false;
}

// Whether every label position of the layout has its frame where the layout puts it, with white
// gaps between the positions.
QString CheckFrames(const QImage& shot, const QRect& page, const TPaperSetup& paper)
{
    const double scale = static_cast<double>(page.width()) / TPaperSetup::A4Width;
    const auto px = [&](double units) { return page.left() + static_cast<int>(std::lround(units * scale)); };
    const auto py = [&](double units) { return page.top() + static_cast<int>(std::lround(units * scale)); };
    const int pitchX = paper.label_width + paper.horz_space;
    const int pitchY = paper.label_height + paper.vert_space;
    for (int row = 0; row < paper.vert_labels; ++row) {
        for (int column = 0; column < paper.horz_labels; ++column) {
            const double left = paper.margin_left + column * pitchX;
            const double top = paper.margin_top + row * pitchY;
            const int midX = px(left + paper.label_width / 2.0);
            const int midY = py(top + paper.label_height / 2.0);
            if (!DarkNear(shot, {px(left), midY}, true) || !DarkNear(shot, {px(left + paper.label_width), midY}, true) ||
                !DarkNear(shot, {midX, py(top)}, false) || !DarkNear(shot, {midX, py(top + paper.label_height)}, false))
                return QStringLiteral("no frame for label %1,%2").arg(column).arg(row);
            if (shot.pixel(px(left + paper.label_width + paper.horz_space / 2.0), midY) != White &&
                column + 1 < paper.horz_labels)
                return QStringLiteral("no gap right of label %1,%2").arg(column).arg(row);
        }
    }
    const int below = py(paper.margin_top + paper.vert_labels * pitchY - paper.vert_space / 2.0);
    if (shot.pixel(px(paper.margin_left + paper.label_width / 2.0), below) != White)
        return QStringLiteral("something below the last row of labels");
    return QString();
}

// The text as the window draws it, dark on light: the form font, 13 pixels.
QImage Rendered(const QString& text)
{
    QFont font(FontFamilyOfFace(QStringLiteral("MS UI Gothic")));
    font.setPixelSize(13);
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(White);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(image.rect(), Qt::AlignLeft | Qt::AlignVCenter, text);
    painter.end();
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (IsDark(image.pixel(x, y)))
                ink |= QRect(x, y, 1, 1);
    return image.copy(ink);
}

// The fewest pixels that differ in darkness where the rendered text is laid anywhere on the area.
int BestMismatch(const QImage& shot, const QRect& area, const QImage& text)
{
    int best = std::numeric_limits<int>::max();
    for (int y = area.top(); y + text.height() <= area.bottom(); ++y) {
        for (int x = area.left(); x + text.width() <= area.right(); ++x) {
            int mismatch = 0;
            for (int ty = 0; ty < text.height() && mismatch < best; ++ty)
                for (int tx = 0; tx < text.width(); ++tx)
                    mismatch += IsDark(text.pixel(tx, ty)) != IsDark(shot.pixel(x + tx, y + ty));
            best = std::min(best, mismatch);
        }
    }
    return best;
}

int Look(const QString& shotPath, const QString& documentPath, int pages)
{
    QImage shot;
    if (!shot.load(shotPath))
        return Fail(QStringLiteral("cannot read ") + shotPath);
    shot = shot.convertToFormat(QImage::Format_RGB32);
    const bool box = QFileInfo(documentPath).suffix().compare(QLatin1String("slb"), Qt::CaseInsensitive) == 0;
    std::unique_ptr<TBasicVeltropData> document;
    if (box)
        document = std::make_unique<TVeltropBoxData>();
    else
        document = std::make_unique<TVeltropData>();
    if (!document->LoadFromFile(documentPath))
        return Fail(QStringLiteral("cannot read ") + documentPath);
    const TPaperSetup& paper = document->PaperSetup;

    const QRect preview = PreviewArea(shot);
    if (preview.width() < 200 || preview.height() < 200)
        return Fail(QStringLiteral("no silver preview"));
    const QRect page = BoundsOf(shot, preview, White);
    if (page.isEmpty())
        return Fail(QStringLiteral("no white page"));
    const double paperAspect = paper.portrait ? 21000.0 / 29700.0 : 29700.0 / 21000.0;
    const double aspect = static_cast<double>(page.width()) / page.height();
    if (std::abs(aspect / paperAspect - 1.0) > 0.01)
        return Fail(QStringLiteral("page aspect %1 instead of %2").arg(aspect).arg(paperAspect));
    if (std::abs(page.center().x() - preview.center().x()) > 1 || std::abs(page.center().y() - preview.center().y()) > 1)
        return Fail(QStringLiteral("page not centred"));
    const bool fitsHeight = page.height() >= static_cast<int>(preview.height() * 0.99) - 1;
    const bool fitsWidth = page.width() >= static_cast<int>(preview.width() * 0.99) - 1;
    if (!fitsHeight && !fitsWidth)
        return Fail(QStringLiteral("page does not fill the preview"));
    if (!box) {
        const QString frames = CheckFrames(shot, page, paper);
        if (!frames.isEmpty())
            return Fail(frames);
    }

    // The page count sits in the command panel above the preview, on the right.
    const QRect panel(preview.center().x(), std::max(preview.top() - 60, 0), preview.width() / 2, std::min(60, preview.top()));
    int expected = 0;
    int bestOther = std::numeric_limits<int>::max();
    for (int count = 1; count <= 9; ++count) {
        const int mismatch = BestMismatch(shot, panel, Rendered(QStringLiteral("/%1").arg(count)));
        if (count == pages)
            expected = mismatch;
        else
            bestOther = std::min(bestOther, mismatch);
    }
    if (expected >= bestOther)
        return Fail(QStringLiteral("the page count does not read /%1 (%2 against %3)").arg(pages).arg(expected).arg(bestOther));
    std::printf("window check: page %dx%d at %d,%d in a preview of %dx%d, page count /%d\n", page.width(), page.height(),
        page.left(), page.top(), preview.width(), preview.height(), pages);
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() == 4 && args[1] == QLatin1String("bottles"))
        return MakeDocument<TVeltropData, TLabelData>(args[2], args[3].toInt(), QStringLiteral("No.%1"));
    if (args.size() == 4 && args[1] == QLatin1String("boxes"))
        return MakeDocument<TVeltropBoxData, TBoxLabelData>(args[2], args[3].toInt(), QStringLiteral("B-%1"));
    if (args.size() == 5 && args[1] == QLatin1String("look"))
        return Look(args[2], args[3], args[4].toInt());
    return Fail(QStringLiteral("usage: window_check bottles|boxes <file> <rows> | look <png> <document> <pages>"));
}
