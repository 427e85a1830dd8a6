// Label files whose labels are as large as a file can hold (up to the end of int, 1/100 mm): the
// layout check takes them, and every page of every style must still draw without a coordinate
// wrapping round (the sanitizer build stops on any such overflow) and without a back-end being
// handed a point beyond the device's range.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QPicture>
#include <QPrinter>
#include <QTemporaryDir>
#include <memory>
#include <optional>

#include "RecordingFacade.h"
#include "TestSupport.h"
#include "draw/Drawlabelif.h"
#include "label/TVeltropBoxData.h"
#include "label/TVeltropData.h"

namespace {

// How far a trim mark reaches out of its label at most.
constexpr int LongestTrimArm = 1000;

struct HugeFile {
    const char* Name;
    // The box style to draw the file in; none keeps the file's own.
    std::optional<TBoxLabelStyle> Style;
};

// Labels 2,000,000,000 wide, and labels 2,147,483,000 wide and high with gaps of 2000, whose
// trim marks reach past the end of int.
const HugeFile HugeFiles[] = {
    {"huge-label-width.slm", std::nullopt},
    {"huge-label-width.slb", std::nullopt},
    {"huge-label-size.slm", std::nullopt},
    {"huge-label-size.slb", TBoxLabelStyle::Box1},
    {"huge-label-size.slb", TBoxLabelStyle::Box2},
    {"huge-label-size.slb", TBoxLabelStyle::Free1},
    {"huge-label-size.slb", TBoxLabelStyle::Free2},
};

std::unique_ptr<TBasicVeltropData> LoadHuge(const HugeFile& file)
{
    const QString name = QString::fromLatin1(file.Name);
    std::unique_ptr<TBasicVeltropData> document;
    if (name.endsWith(QLatin1String(".slb"))) {
        auto boxes = std::make_unique<TVeltropBoxData>();
        EXPECT_TRUE(boxes->LoadFromFile(TestDataPath(QStringLiteral("draw/") + name)));
        if (file.Style)
            boxes->Setup.style = *file.Style;
        document = std::move(boxes);
    } else {
        document = std::make_unique<TVeltropData>();
        EXPECT_TRUE(document->LoadFromFile(TestDataPath(QStringLiteral("draw/") + name)));
    }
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

TEST(HugeLayout, LabelsAsLargeAsAFileHoldsDrawWithinTheDeviceRange)
{
    for (const HugeFile& file : HugeFiles) {
        SCOPED_TRACE(testing::Message() << file.Name << " style " << (file.Style ? static_cast<int>(*file.Style) : -1));
        const std::unique_ptr<TBasicVeltropData> document = LoadHuge(file);
        const TPaperSetup& paper = document->PaperSetup;
        ASSERT_GE(paper.label_width, 2000000000);
        ASSERT_TRUE(paper.IsValid());
        ASSERT_GT(document->GetPrintLabelCount(), 0);

        // Preview (greying) and paper, recorded as the back-ends receive them.
        for (const int deviceType : {1, 2}) {
            SCOPED_TRACE(deviceType);
            RecordingFacade drawIF(deviceType, [](int, const QString&) { return 100; });
            DrawEveryPage(drawIF, *document);
            // The first label starts where its margins put it, and nothing but a trim mark
            // reaches out of it to the left or above; what lies beyond the range is held at its
            // end rather than wrapping round to the far side.
            const QRect bounds = PlacedBounds(drawIF.Log);
            EXPECT_LE(bounds.left(), paper.margin_left);
            EXPECT_GE(bounds.left(), paper.margin_left - LongestTrimArm);
            EXPECT_LE(bounds.top(), paper.margin_top);
            EXPECT_GE(bounds.top(), paper.margin_top - LongestTrimArm);
            EXPECT_EQ(bounds.right(), DeviceCoordinateLimit);
            if (paper.label_height > TPaperSetup::A4Height)
                EXPECT_EQ(bounds.bottom(), DeviceCoordinateLimit);
            else
                EXPECT_LT(bounds.bottom(), TPaperSetup::A4Height);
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
