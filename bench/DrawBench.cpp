#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include "base/DateTimeValue.h"
#include "draw/Drawlabelif.h"
#include "draw/Qddrawif.h"
#include "draw/Qddrawmetafile.h"
#include "label/TVeltropBoxData.h"
#include "label/TVeltropData.h"

namespace {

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

// The preview's hot path on every click: the renderer the holder makes records page 1 through
// the facade, which is then replayed at 800 x 1100.
void MeasurePreviewPage(benchmark::State& state, TBasicVeltropData& document)
{
    TQdDrawIF drawIF;
    QImage preview(800, 1100, QImage::Format_RGB32);
    for (auto _ : state) {
        TDrawLabelIF holder;
        holder.CreateDrawer(&drawIF, &document, document.PaperSetup);
        drawIF.BeginDraw();
        holder.DrawPage(0);
        drawIF.EndDraw();
        preview.fill(Qt::white);
        QPainter painter(&preview);
        PaintPageScaled(painter, *drawIF.GetMetafile(), preview.rect());
    }
}

void RecordAndReplayPreviewPage(benchmark::State& state)
{
    TVeltropData document;
    FillBottleDocument(document);
    MeasurePreviewPage(state, document);
}
BENCHMARK(RecordAndReplayPreviewPage)->Unit(benchmark::kMillisecond);

// A full page of 12 box labels (the box defaults, 2 x 6) with every item filled, in the style.
void FillBoxDocument(TVeltropBoxData& document, TBoxLabelStyle style)
{
    document.Setup.style = style;
    document.Setup.show_tombow = true;
    for (int i = 0; i < 12; ++i) {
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

// The same for a page of box labels; the argument is the style (0 box1, 2 free1).
void RecordAndReplayBoxPreviewPage(benchmark::State& state)
{
    TVeltropBoxData document;
    FillBoxDocument(document, static_cast<TBoxLabelStyle>(state.range(0)));
    MeasurePreviewPage(state, document);
}
BENCHMARK(RecordAndReplayBoxPreviewPage)
    ->Arg(static_cast<int>(TBoxLabelStyle::Box1))
    ->Arg(static_cast<int>(TBoxLabelStyle::Free1))
    ->Unit(benchmark::kMillisecond);

} // namespace
