#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include <QImage>
#include <QPainter>

#include "draw/Qddrawdisp.h"
#include "draw/Qddrawmetafile.h"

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

// A sheet of 3 x 6 bottle labels, each a frame with ruled bands and fitted texts, at the
// given number of units per 1/10 mm (10 for A4 in the layer unit).
void DrawBottleLabelPage(TQdDrawBase& device, int scale)
{
    device.BeginDraw();
    for (int row = 0; row < 6; ++row) {
        for (int column = 0; column < 3; ++column) {
            const int x = (100 + column * 650) * scale;
            const int y = (150 + row * 440) * scale;
            device.SetPenWidth(3);
            device.SetPenColor(0);
            device.DrawRectangle(x, y, 600 * scale, 400 * scale, false);
            device.SetPenWidth(1);
            for (int band = 1; band < 5; ++band) {
                device.MoveTo(x, y + band * 80 * scale);
                device.LineTo(x + 600 * scale, y + band * 80 * scale);
            }
            device.SetFontKind(column == 2 ? 2 : 1);
            device.SetFontHeight(45 * scale);
            device.TextOutFit(x + 10 * scale, y + 40 * scale, 580 * scale, 0x11, QStringLiteral(u"県道改良工事に伴う地質調査業務委託"));
            device.TextOutFit(x + 10 * scale, y + 120 * scale, 580 * scale, 0x11, QStringLiteral(u"No.12  B-3"));
            device.TextOutFit(x + 300 * scale, y + 200 * scale, 580 * scale, 0x12, QStringLiteral(u"GL- 11.15 ～ 11.45 m"));
            device.TextOutFit(x + 10 * scale, y + 280 * scale, 580 * scale, 0x11, QStringLiteral(u"礫混じり砂質シルト"));
            device.TextOutFit(x + 590 * scale, y + 360 * scale, 580 * scale, 0x14, QStringLiteral(u"2026/12/16  地質調査株式会社"));
        }
    }
    device.EndDraw();
}

void DrawBottleLabelsOnBitmap(benchmark::State& state)
{
    EnsureGuiApplication();
    TQdDrawDisp device;
    // The bitmap takes a unit as a pixel: the page is drawn at a tenth of A4 in the unit.
    device.SetPaperSize(2100, 2970);
    for (auto _ : state)
        DrawBottleLabelPage(device, 1);
}
BENCHMARK(DrawBottleLabelsOnBitmap)->Unit(benchmark::kMillisecond);

// The preview's hot path on every resize and click: record the page, replay it at 800 x 1100.
void RecordAndReplayPreviewPage(benchmark::State& state)
{
    EnsureGuiApplication();
    TQdDrawMetafile device;
    device.SetPaperSize(21000, 29700);
    QImage preview(800, 1100, QImage::Format_RGB32);
    for (auto _ : state) {
        DrawBottleLabelPage(device, 10);
        preview.fill(Qt::white);
        QPainter painter(&preview);
        PaintPageScaled(painter, *device.GetPageMetafile(), preview.rect());
    }
}
BENCHMARK(RecordAndReplayPreviewPage)->Unit(benchmark::kMillisecond);

} // namespace
