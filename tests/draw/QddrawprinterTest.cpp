// The printer back-end: its arithmetic against a made-up printer, and real jobs to PDF files.
#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "base/EQdException.h"
#include "draw/Qddrawif.h"
#include "draw/Qddrawprinter.h"

namespace {

// 600 dpi with the printable area 100 pixels in from the paper's left edge.
TPrinterScale Scale600()
{
    TPrinterInfo info;
    info.DpiX = info.DpiY = 600;
    info.OffsetX = 100;
    return TPrinterScale::Of(info);
}

TEST(QddrawprinterTest, PointsAreCountedFromThePapersEdge)
{
    // ShiftX is 100 pixels in units, 100 × 2540 / 600 = 423.3 truncated to 423. X(0) is then −423
    // × 600 / 2540 = −99.9, truncated to −99, and X(21000) = 20577 × 600 / 2540 = 4860.7,
    // truncated to 4860. Width(100) alone is 23.6, truncated to 23.
    const TPrinterScale scale = Scale600();
    EXPECT_EQ(scale.ShiftX, -423);
    EXPECT_EQ(scale.ShiftY, 0);
    EXPECT_DOUBLE_EQ(scale.ScaleX, 600.0 / 2540);
    EXPECT_EQ(scale.X(0), -99);
    EXPECT_EQ(scale.X(21000), 4860);
    // A width is the difference of its converted ends, not a converted width.
    EXPECT_EQ(scale.Box(0, 0, 100, 100).width(), scale.X(100) - scale.X(0));
    EXPECT_EQ(scale.Width(100), 23);
}

TEST(QddrawprinterTest, PensAndFontsScaleByTheVerticalResolution)
{
    // Pens scale by DpiY (600), not DpiX: width 13 gives 3.07 → 3, width 9 (index 0) gives 2.13 →
    // 2, width 200 gives 47.2 → 47, and index 12 falls back to 13. A height of 296 gives 79, not
    // the 69 that plain scaling would give.
    TPrinterInfo info;
    info.DpiX = 300;
    info.DpiY = 600;
    const TPrinterScale scale = TPrinterScale::Of(info);
    const std::pair<int, int> pens[] = {{1, 3}, {0, 2}, {9, 47}, {12, 3}};
    for (const auto& [index, pixels] : pens)
        EXPECT_EQ(scale.PenWidth(PenWidthOfIndex(index)), pixels) << "index " << index;
    EXPECT_EQ(scale.FontHeight(296), 79) << "a 10-point font";
}

TEST(QddrawprinterTest, ResolutionsComputedFromThePageAreMended)
{
    // The table fixes the mending case by case: 599 and 598 rise by one, 75 and 68 become 72, 100
    // becomes 96, 89 becomes 90, 0 becomes 96, and 600, 101 and 150 stay as they are.
    const std::pair<int, int> cases[] = {{599, 600}, {598, 599}, {600, 600}, {75, 72}, {100, 96}, {101, 101},
        {0, 96}, {68, 72}, {89, 90}, {150, 150}};
    for (const auto& [computed, mended] : cases)
        EXPECT_EQ(AdjustedResolution(computed), mended) << computed;

    double perY = 0;
    double perX = 0;
    TPrinterInfo unknown;
    // With nothing known both values fall back to 600 dpi; a 4958 × 7015 page on 21000 × 29700
    // units computes 4958 × 2540 / 21000 = 599.7 and 7015 × 2540 / 29700 = 599.9, both truncated
    // to 599 and then mended to 600.
    GetPrinterResolution(unknown, perY, perX);
    EXPECT_DOUBLE_EQ(perX, 600 / 2540.0) << "nothing known: 600 dpi";
    TPrinterInfo fromPage;
    fromPage.PagePixels = QSize(4958, 7015);
    fromPage.PaperSize = QSize(21000, 29700);
    GetPrinterResolution(fromPage, perY, perX);
    EXPECT_DOUBLE_EQ(perX, 600 / 2540.0); // 599 mended
    EXPECT_DOUBLE_EQ(perY, 600 / 2540.0); // 599 mended
}

// A job on a PDF printer at 600 dpi, drawn through the facade as the print command does.
class PdfJob {
public:
    // The job writes A4 at 600 dpi to a file in a temporary folder that is removed with the job.
    // Info runs pdfinfo, waits up to 30 s and returns its output, so pdfinfo has to be on the
    // path, and PageSize returns an empty size when the line is missing.
    PdfJob() : printer(QPrinter::HighResolution)
    {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(Path());
        printer.setResolution(600);
        printer.setPageSize(QPageSize(QPageSize::A4));
    }
    QString Path() const { return folder.filePath(QStringLiteral("job.pdf")); }
    // pdfinfo's report on the file.
    QString Info() const
    {
        QProcess pdfinfo;
        pdfinfo.start(QStringLiteral("pdfinfo"), {Path()});
        pdfinfo.waitForFinished(30000);
        return QString::fromUtf8(pdfinfo.readAllStandardOutput());
    }
    // The first page's size in points, as pdfinfo gives it.
    QSizeF PageSize() const
    {
        static const QRegularExpression line(QStringLiteral(R"(Page size:\s+([\d.]+) x ([\d.]+) pts)"));
        const auto match = line.match(Info());
        return match.hasMatch() ? QSizeF(match.captured(1).toDouble(), match.captured(2).toDouble()) : QSizeF();
    }
    // The run switches the facade to the printer for the job's lifetime, NewPage comes only
    // between pages, and each page draws a frame 1000 units in from every edge, horizontal and
    // vertical text, and a small filled circle.
    void Print(TQdDrawIF& drawIF, int paperWidth, int paperHeight, int pages)
    {
        TQdPrintRun run(drawIF, &printer);
        drawIF.SetPaperSize(paperWidth, paperHeight);
        drawIF.BeginDoc();
        for (int page = 0; page < pages; ++page) {
            if (page > 0)
                drawIF.NewPage();
            drawIF.BeginDraw();
            drawIF.SetPenWidth(5);
            drawIF.DrawRectangle(1000, 1000, paperWidth - 2000, paperHeight - 2000, false);
            drawIF.SetFontName(FaceMincho);
            drawIF.SetFontPoint(24);
            drawIF.TextOut(paperWidth / 2, 2000, 0x0A, QStringLiteral(u"土質試料 %1 ページ").arg(page + 1));
            drawIF.SetFontName(FaceVerticalGothic);
            drawIF.TextOut(3000, 3000, 0x09, QStringLiteral(u"縦書き No.5"));
            drawIF.SetFillColor(0x00CC9966);
            drawIF.DrawCircle(paperWidth / 2, paperHeight / 2, 30, true);
            drawIF.EndDraw();
        }
        drawIF.EndDoc();
    }

    QPrinter printer;

private:
    QTemporaryDir folder;
};

TEST(QddrawprinterTest, TwoPagesPrintToAPdfOfTwoA4Pages)
{
    TQdDrawIF drawIF;
    PdfJob job;
    job.Print(drawIF, 21000, 29700, 2);
    // After the job the facade is back on the preview, and the PDF holds two pages of 595.3 ×
    // 841.9 points, which is A4.
    EXPECT_EQ(drawIF.GetDevice(), 1);
    const QString info = job.Info();
    EXPECT_TRUE(info.contains(QStringLiteral("Pages:           2"))) << info.toStdString();
    EXPECT_NEAR(job.PageSize().width(), 595.3, 1);
    EXPECT_NEAR(job.PageSize().height(), 841.9, 1);
}

TEST(QddrawprinterTest, LandscapePaperPrintsLandscape)
{
    TQdDrawIF drawIF;
    PdfJob job;
    // A paper wider than it is tall gives landscape pages, 841.9 × 595.3 points.
    job.Print(drawIF, 29700, 21000, 1);
    const QString info = job.Info();
    EXPECT_TRUE(info.contains(QStringLiteral("Pages:           1"))) << info.toStdString();
    EXPECT_NEAR(job.PageSize().width(), 841.9, 1);
    EXPECT_NEAR(job.PageSize().height(), 595.3, 1);
}

TEST(QddrawprinterTest, AJobThePrintSystemRefusesThrowsAndLeavesThePreview)
{
    // The output folder does not exist, so the job fails inside the run; the run still returns the
    // facade to device 1 with a picture.
    TQdDrawIF drawIF;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QStringLiteral("/nonexistent-folder/job.pdf"));
    EXPECT_THROW(
        {
            TQdPrintRun run(drawIF, &printer);
            drawIF.BeginDoc();
        },
        EQdException);
    EXPECT_EQ(drawIF.GetDevice(), 1);
    EXPECT_NE(drawIF.GetMetafile(), nullptr);
}

} // namespace
