// The preview and the print job side by side with their floors: a bare QPainter drawing the same
// texts, lines and fills in the same fonts into the same image, and a bare QPdfWriter drawing the
// same pages. The floors replay what our drawing handed the painter, so they do the same drawing
// without placing, measuring or fitting anything.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPdfWriter>
#include <QPicture>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTextItem>
#include <variant>
#include <vector>

#include "bench/peers/PeerTiming.h"
#include "base/DateTimeValue.h"
#include "draw/Drawlabelif.h"
#include "draw/Qddrawif.h"
#include "draw/Qddrawmetafile.h"
#include "label/TVeltropBoxData.h"
#include "label/TVeltropData.h"
#include "ui/PreviewGeometry.h"

namespace {

// Bottle rows as an import makes them: a survey name too long for its column (narrowed), two-line
// survey names, part rows with their note, every item filled.
void FillBottleDocument(TVeltropData& document, int rows)
{
    for (int i = 0; i < rows; ++i) {
        TLabelData row;
        row.survey = i % 2 ? QStringLiteral(u"平成25年度　農業用河川工作物応急対策事業　東三松地区委託第2号")
                           : QStringLiteral(u"県道改良工事に伴う\\地質調査業務委託");
        row.site = QStringLiteral("B-%1").arg(i / 20 + 1);
        row.show_st_depth = TDepth(115000 + 100000 * (i % 20));
        row.show_ed_depth = TDepth(145000 + 100000 * (i % 20));
        row.layer = QStringLiteral(u"礫混じり砂質シルト");
        row.show_n_text = QStringLiteral("12/30");
        row.sub_num = i % 3 == 0 ? 1 : 0;
        row.date = 45000 + i % 30;
        row.company = QStringLiteral(u"地質調査株式会社");
        document.labels.push_back(row);
    }
    document.UpdateSheets();
}

// A full page of 12 box labels (the box defaults, 2 x 6) with every item filled, in the style.
void FillBoxDocument(TVeltropBoxData& document, TBoxLabelStyle style, int rows = 12)
{
    document.Setup.style = style;
    document.Setup.show_tombow = true;
    for (int i = 0; i < rows; ++i) {
        TBoxLabelData row;
        row.survey = QStringLiteral(u"県道改良工事に伴う\\地質調査業務委託");
        row.site = QStringLiteral("B-%1").arg(i + 1);
        row.st_depth = TDepth(QStringLiteral("0.00"));
        row.ed_depth = TDepth(QStringLiteral("16.43"));
        row.date_from = DateTimeOfDate(QDate(2013, 10, 21));
        row.date_to = DateTimeOfDate(QDate(2013, 10, 24));
        row.company = QStringLiteral(u"地質調査株式会社");
        row.number = QString::number(i + 1);
        document.AddLabel(row);
    }
    document.UpdateSheets();
}

constexpr QSize PreviewSize(800, 1100);

// The preview as the window paints it: the page drawn into a bitmap of the preview's size.
void PaintPreviewPage(TQdDrawIF& drawIF, TBasicVeltropData& document, int page, QImage& bitmap)
{
    const QSize paper = PaperSizeOf(document.PaperSetup);
    const QRect target = PaintedPageRect(bitmap.size(), paper.width(), paper.height());
    bitmap.fill(Qt::gray);
    {
        QPainter painter(&bitmap);
        painter.fillRect(target, Qt::white);
    }
    TDrawLabelIF holder;
    holder.CreateDrawer(&drawIF, &document, document.PaperSetup);
    DrawPreviewPage(drawIF, holder, page, bitmap, target);
}

// --- the floor: what our drawing handed the painter, replayed by a bare one ---

struct DrawnLine {
    QLineF Line;
    int Pen;
};
struct DrawnFill {
    QRectF Rect;
    QColor Color;
};
struct DrawnText {
    QPointF Baseline;
    QString Text;
    int Font;
    QColor Color;
    // Only for turned text; upright text is placed by its baseline alone.
    std::optional<QTransform> Turn;
};
using DrawnItem = std::variant<DrawnLine, DrawnFill, DrawnText>;

struct DrawnPage {
    std::vector<DrawnItem> Items;
};

// The pens and fonts of the drawing, one object each, made before the floor's clock starts.
struct DrawnStyles {
    std::vector<QPen> Pens;
    std::vector<QFont> Fonts;

    template <typename T>
    static int IndexIn(std::vector<T>& list, const T& value)
    {
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (list[i] == value)
                return static_cast<int>(i);
        }
        list.push_back(value);
        return static_cast<int>(list.size()) - 1;
    }
};

// A paint engine that keeps every line, fill and text in page units with its pen or font.
class RecordingEngine : public QPaintEngine {
public:
    RecordingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    DrawnPage* Page = nullptr;
    DrawnStyles* Styles = nullptr;

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    Type type() const override { return QPaintEngine::User; }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    // The page picture keeps its lines as polylines; label pages hold no other polygon or path.
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override
    {
        if (mode != PolylineMode)
            return;
        std::vector<QLineF> lines;
        for (int i = 1; i < count; ++i)
            lines.emplace_back(points[i - 1], points[i]);
        drawLines(lines.data(), static_cast<int>(lines.size()));
    }
    void drawPath(const QPainterPath&) override {}
    void drawLines(const QLineF* lines, int count) override
    {
        const int pen = DrawnStyles::IndexIn(Styles->Pens, painter()->pen());
        for (int i = 0; i < count; ++i)
            Page->Items.emplace_back(DrawnLine{painter()->combinedTransform().map(lines[i]), pen});
    }
    void drawRects(const QRectF* rects, int count) override
    {
        for (int i = 0; i < count; ++i)
            Page->Items.emplace_back(DrawnFill{painter()->combinedTransform().mapRect(rects[i]), painter()->brush().color()});
    }
    void drawTextItem(const QPointF& p, const QTextItem& item) override
    {
        const QTransform transform = painter()->combinedTransform();
        DrawnText text{transform.map(p), item.text(), DrawnStyles::IndexIn(Styles->Fonts, item.font()),
            painter()->pen().color(), std::nullopt};
        if (!transform.isTranslating() && transform.type() > QTransform::TxTranslate) {
            text.Baseline = p;
            text.Turn = transform;
        }
        Page->Items.emplace_back(std::move(text));
    }
};

// The paper in page units, as the preview's page picture has it.
class RecordingDevice : public QPaintDevice {
public:
    mutable RecordingEngine Engine;
    QPaintEngine* paintEngine() const override { return &Engine; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        static const QPicture picture;
        switch (metric) {
        case PdmWidth: return 29700;
        case PdmHeight: return 29700;
        case PdmWidthMM: return 297;
        case PdmHeightMM: return 297;
        case PdmDpiX:
        case PdmPhysicalDpiX: return picture.logicalDpiX();
        case PdmDpiY:
        case PdmPhysicalDpiY: return picture.logicalDpiY();
        case PdmDepth: return 32;
        case PdmNumColors: return INT_MAX;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return static_cast<int>(QPaintDevice::devicePixelRatioFScale());
        default: return 0;
        }
    }
};

// The pages as our preview drawing hands them to a painter, in page units.
std::vector<DrawnPage> RecordPages(TBasicVeltropData& document, const std::vector<int>& pages, DrawnStyles& styles)
{
    std::vector<DrawnPage> drawn(pages.size());
    TQdDrawIF drawIF;
    TDrawLabelIF holder;
    holder.CreateDrawer(&drawIF, &document, document.PaperSetup);
    for (std::size_t i = 0; i < pages.size(); ++i) {
        drawIF.BeginDraw();
        holder.DrawPage(pages[i]);
        drawIF.EndDraw();
        RecordingDevice device;
        device.Engine.Page = &drawn[i];
        device.Engine.Styles = &styles;
        QPainter painter(&device);
        painter.drawPicture(0, 0, *drawIF.GetMetafile());
    }
    return drawn;
}

// The page with a bare painter already set to page units.
void PaintDrawnPage(QPainter& painter, const DrawnPage& page, const DrawnStyles& styles)
{
    int pen = -1;
    int font = -1;
    QColor textColor;
    const QTransform pageTransform = painter.worldTransform();
    for (const DrawnItem& item : page.Items) {
        if (const auto* line = std::get_if<DrawnLine>(&item)) {
            if (line->Pen != pen) {
                pen = line->Pen;
                painter.setPen(styles.Pens[static_cast<std::size_t>(pen)]);
            }
            painter.drawLine(line->Line);
        } else if (const auto* fill = std::get_if<DrawnFill>(&item)) {
            painter.fillRect(fill->Rect, fill->Color);
        } else if (const auto* text = std::get_if<DrawnText>(&item)) {
            if (text->Font != font) {
                font = text->Font;
                painter.setFont(styles.Fonts[static_cast<std::size_t>(font)]);
            }
            if (pen != -2 || text->Color != textColor) {
                pen = -2;
                textColor = text->Color;
                painter.setPen(textColor);
            }
            if (text->Turn) {
                painter.setWorldTransform(*text->Turn * pageTransform);
                painter.drawText(text->Baseline, text->Text);
                painter.setWorldTransform(pageTransform);
            } else {
                painter.drawText(text->Baseline, text->Text);
            }
        }
    }
}

// --- the preview ---

struct ThousandRowDocument {
    ThousandRowDocument() { FillBottleDocument(document, 1000); }
    TVeltropData document;
};

// One preview page of the 1,000-row document drawn into the preview's image, and the bare
// painter drawing the same page into an image of the same size, page units scaled as ours are.
void PreviewPageSideBySide(benchmark::State& state)
{
    ThousandRowDocument source;
    DrawnStyles styles;
    const std::vector<DrawnPage> drawn = RecordPages(source.document, {0}, styles);
    TQdDrawIF drawIF;
    QImage ours(PreviewSize, QImage::Format_RGB32);
    QImage floor(PreviewSize, QImage::Format_RGB32);
    const QRect target = PaintedPageRect(PreviewSize, TPaperSetup::A4Width, TPaperSetup::A4Height);
    PeerTiming timing;
    for (auto _ : state) {
        timing.TimeOurs([&] { PaintPreviewPage(drawIF, source.document, 0, ours); });
        timing.TimePeer([&] {
            floor.fill(Qt::gray);
            QPainter painter(&floor);
            painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
            painter.fillRect(target, Qt::white);
            const double scale = std::min(static_cast<double>(target.width()) / TPaperSetup::A4Width,
                static_cast<double>(target.height()) / TPaperSetup::A4Height);
            painter.translate(target.left() + (target.width() - TPaperSetup::A4Width * scale) / 2,
                target.top() + (target.height() - TPaperSetup::A4Height * scale) / 2);
            painter.scale(scale, scale);
            PaintDrawnPage(painter, drawn.front(), styles);
        });
    }
    timing.Report(state, "bare_painter");
}
BENCHMARK(PreviewPageSideBySide)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// A page of box labels in the preview; the argument is the style (0 box1, 1 box2, 2 free1).
void BoxPreviewPage(benchmark::State& state)
{
    TVeltropBoxData document;
    FillBoxDocument(document, static_cast<TBoxLabelStyle>(state.range(0)));
    TQdDrawIF drawIF;
    QImage bitmap(PreviewSize, QImage::Format_RGB32);
    for (auto _ : state)
        PaintPreviewPage(drawIF, document, 0, bitmap);
}
BENCHMARK(BoxPreviewPage)
    ->Arg(static_cast<int>(TBoxLabelStyle::Box1))
    ->Arg(static_cast<int>(TBoxLabelStyle::Box2))
    ->Arg(static_cast<int>(TBoxLabelStyle::Free1))
    ->Unit(benchmark::kMillisecond);

// --- the print job ---

// Every page of the 1,000-row document printed to a PDF file as the print command does, and a bare
// QPdfWriter drawing the same pages at the printer's resolution.
void PrintJobSideBySide(benchmark::State& state)
{
    ThousandRowDocument source;
    std::vector<int> pages(source.document.Sheets.size());
    for (std::size_t i = 0; i < pages.size(); ++i)
        pages[i] = static_cast<int>(i);
    DrawnStyles styles;
    const std::vector<DrawnPage> drawn = RecordPages(source.document, pages, styles);
    QTemporaryDir folder;
    const QString oursFile = folder.filePath(QStringLiteral("ours.pdf"));
    const QString floorFile = folder.filePath(QStringLiteral("floor.pdf"));
    PeerTiming timing;
    for (auto _ : state) {
        timing.TimeOurs([&] {
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(oursFile);
            TQdDrawIF drawIF;
            TQdPrintRun run(drawIF, &printer);
            drawIF.SetPaperSize(TPaperSetup::A4Width, TPaperSetup::A4Height);
            TDrawLabelIF holder;
            holder.CreateDrawer(&drawIF, &source.document, source.document.PaperSetup);
            drawIF.BeginDoc();
            for (std::size_t i = 0; i < pages.size(); ++i) {
                if (i > 0)
                    drawIF.NewPage();
                drawIF.BeginDraw();
                holder.DrawPage(pages[i]);
                drawIF.EndDraw();
            }
            drawIF.EndDoc();
        });
        timing.TimePeer([&] {
            QPdfWriter writer(floorFile);
            writer.setResolution(1200);
            writer.setPageSize(QPageSize(QPageSize::A4));
            writer.setPageMargins(QMarginsF());
            QPainter painter(&writer);
            painter.scale(1200.0 / 2540, 1200.0 / 2540);
            for (std::size_t i = 0; i < drawn.size(); ++i) {
                if (i > 0)
                    writer.newPage();
                PaintDrawnPage(painter, drawn[i], styles);
            }
        });
    }
    state.counters["pages"] = static_cast<double>(pages.size());
    timing.Report(state, "bare_pdfwriter");
}
BENCHMARK(PrintJobSideBySide)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// --- a hostile text ---

// A survey name of the argument's megabytes (UTF-16 characters times two) on every label of a
// preview page: fitting it must not measure more of it than the label can show.
void HugeSurveyNamePreviewPage(benchmark::State& state)
{
    const QString huge(static_cast<qsizetype>(state.range(0)) * 1024 * 1024 / 2, QChar(u'調'));
    TVeltropData bottles;
    FillBottleDocument(bottles, 18);
    for (TLabelData& row : bottles.labels)
        row.survey = huge;
    TVeltropBoxData boxes;
    FillBoxDocument(boxes, TBoxLabelStyle::Box1);
    for (TBoxLabelData& row : boxes.Labels)
        row.survey = huge;
    TQdDrawIF drawIF;
    QImage bitmap(PreviewSize, QImage::Format_RGB32);
    for (auto _ : state) {
        PaintPreviewPage(drawIF, bottles, 0, bitmap);
        PaintPreviewPage(drawIF, boxes, 0, bitmap);
    }
}
BENCHMARK(HugeSurveyNamePreviewPage)->Arg(10)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
