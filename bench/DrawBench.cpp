#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include <QImage>
#include <QPainter>

#include "draw/Qddrawif.h"
#include "draw/Qddrawmetafile.h"
#include "draw/TDrawLabel.h"
#include "label/TVeltropData.h"

namespace {

// Fonts need a GUI application; the benchmarks share one, made on first use.
void EnsureGuiApplication()
{
    static int argc = 1;
    static char name[] = "benchmarks";
    static char* argv[] = {name, nullptr};
    if (QGuiApplication::instance())
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(argc, argv);
}

// A full page of 18 bottle labels with every item filled.
void FillBottleDocument(TVeltropData& document)
{
    for (int i = 0; i < 18; ++i) {
        TLabelData row;
        row.survey = QStringLiteral(u"県道改良工事に伴う\\地質調査業務委託");
        row.site = QStringLiteral("B-3");
        row.show_st_depth = TDepth(QStringLiteral("11.15"));
        row.show_ed_depth = TDepth(QStringLiteral("11.45"));
        row.layer = QStringLiteral(u"礫混じり砂質シルト");
        row.show_n_text = QStringLiteral("12/30");
        row.date = 45000;
        row.company = QStringLiteral(u"地質調査株式会社");
        document.labels.push_back(row);
    }
    document.UpdateSheets();
}

// The preview's hot path on every click: the renderer records the page through the facade,
// which is then replayed at 800 x 1100.
void RecordAndReplayPreviewPage(benchmark::State& state)
{
    EnsureGuiApplication();
    TVeltropData document;
    FillBottleDocument(document);
    TQdDrawIF drawIF;
    QImage preview(800, 1100, QImage::Format_RGB32);
    for (auto _ : state) {
        TDrawLabel drawer;
        drawer.Attach(&drawIF, &document, document.PaperSetup);
        drawIF.BeginDraw();
        drawer.DrawPage(0);
        drawIF.EndDraw();
        preview.fill(Qt::white);
        QPainter painter(&preview);
        PaintPageScaled(painter, *drawIF.GetMetafile(), preview.rect());
    }
}
BENCHMARK(RecordAndReplayPreviewPage)->Unit(benchmark::kMillisecond);

} // namespace
