// Label files whose labels are 2,000,000,000 (1/100 mm) wide: the layout check takes them, and
// every page must still draw without a coordinate wrapping round (the sanitizer build stops on
// any such overflow) and without a back-end being handed a point beyond the device's range.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QPicture>
#include <QPrinter>
#include <QTemporaryDir>
#include <memory>

#include "RecordingFacade.h"
#include "TestSupport.h"
#include "draw/Drawlabelif.h"
#include "label/TVeltropBoxData.h"
#include "label/TVeltropData.h"

namespace {

constexpr int HugeWidth = 2000000000;

std::unique_ptr<TBasicVeltropData> LoadHuge(const QString& name)
{
    std::unique_ptr<TBasicVeltropData> document;
    if (name.endsWith(QLatin1String(".slb")))
        document = std::make_unique<TVeltropBoxData>();
    else
        document = std::make_unique<TVeltropData>();
    EXPECT_TRUE(document->LoadFromFile(TestDataPath(QStringLiteral("draw/") + name)));
    document->UpdateSheets();
    return document;
}

// Every page of the document through the renderer holder, as a print run draws them.
void DrawEveryPage(TQdDrawIF& drawIF, TBasicVeltropData& document)
{
    TDrawLabelIF holder;
    holder.CreateDrawer(&drawIF, &document, document.PaperSetup);
    for (int page = 0; page < static_cast<int>(document.Sheets.size()); ++page) {
        if (page > 0)
            drawIF.NewPage();
        drawIF.BeginDraw();
        holder.DrawPage(page);
        drawIF.EndDraw();
    }
}

TEST(HugeLayout, LabelsTwoBillionWideDrawWithinTheDeviceRange)
{
    for (const char* name : {"huge-label-width.slm", "huge-label-width.slb"}) {
        SCOPED_TRACE(name);
        const std::unique_ptr<TBasicVeltropData> document = LoadHuge(QString::fromLatin1(name));
        ASSERT_EQ(document->PaperSetup.label_width, HugeWidth);
        ASSERT_TRUE(document->PaperSetup.IsValid());
        ASSERT_EQ(document->GetPrintLabelCount(), 3);

        // Preview (greying) and paper, recorded as the back-ends receive them.
        for (const int deviceType : {1, 2}) {
            SCOPED_TRACE(deviceType);
            RecordingFacade drawIF(deviceType, [](int, const QString&) { return 100; });
            DrawEveryPage(drawIF, *document);
            // The first label starts where its margins put it; what lies beyond the range is
            // held at its end rather than wrapping round to the far left.
            const QRect bounds = PlacedBounds(drawIF.Log);
            EXPECT_EQ(bounds.left(), 550);
            EXPECT_EQ(bounds.right(), DeviceCoordinateLimit);
            EXPECT_GE(bounds.top(), 0);
            EXPECT_LT(bounds.bottom(), 29700);
        }

        // The real back-ends: the preview picture, the bitmap and a PDF.
        TQdDrawIF drawIF;
        DrawEveryPage(drawIF, *document);
        ASSERT_NE(drawIF.GetMetafile(), nullptr);
        EXPECT_EQ(drawIF.GetMetafile()->boundingRect(), QRect(0, 0, 21000, 29700));
        ASSERT_TRUE(drawIF.SetDevice(0));
        DrawEveryPage(drawIF, *document);
        QTemporaryDir folder;
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(folder.filePath(QStringLiteral("huge.pdf")));
        {
            TQdPrintRun run(drawIF, &printer);
            drawIF.BeginDoc();
            DrawEveryPage(drawIF, *document);
            drawIF.EndDoc();
        }
        EXPECT_GT(QFileInfo(folder.filePath(QStringLiteral("huge.pdf"))).size(), 0);
    }
}

}  // namespace
