#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "draw/Qddrawdisp.h"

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

// A sheet of 3 x 6 bottle labels, each a frame with ruled bands and fitted texts. The bitmap
// back-end takes a unit as a pixel, so the page is drawn at a tenth of A4 in the unit.
void DrawBottleLabelPage(TQdDrawBase& device)
{
    device.BeginDraw();
    for (int row = 0; row < 6; ++row) {
        for (int column = 0; column < 3; ++column) {
            const int x = 100 + column * 650;
            const int y = 150 + row * 440;
            device.SetPenWidth(3);
            device.SetPenColor(0);
            device.DrawRectangle(x, y, 600, 400, false);
            device.SetPenWidth(1);
            for (int band = 1; band < 5; ++band) {
                device.MoveTo(x, y + band * 80);
                device.LineTo(x + 600, y + band * 80);
            }
            device.SetFontKind(column == 2 ? 2 : 1);
            device.SetFontHeight(45);
            device.TextOutFit(x + 10, y + 40, 580, 0x11, QStringLiteral(u"県道改良工事に伴う地質調査業務委託"));
            device.TextOutFit(x + 10, y + 120, 580, 0x11, QStringLiteral(u"No.12  B-3"));
            device.TextOutFit(x + 300, y + 200, 580, 0x12, QStringLiteral(u"GL- 11.15 ～ 11.45 m"));
            device.TextOutFit(x + 10, y + 280, 580, 0x11, QStringLiteral(u"礫混じり砂質シルト"));
            device.TextOutFit(x + 590, y + 360, 580, 0x14, QStringLiteral(u"2026/12/16  地質調査株式会社"));
        }
    }
    device.EndDraw();
}

void DrawBottleLabelsOnBitmap(benchmark::State& state)
{
    EnsureGuiApplication();
    TQdDrawDisp device;
    device.SetPaperSize(2100, 2970);
    for (auto _ : state)
        DrawBottleLabelPage(device);
}
BENCHMARK(DrawBottleLabelsOnBitmap)->Unit(benchmark::kMillisecond);

} // namespace
