/*
 * Image helpers for the drawing tests: finding and counting non-white pixels, producing page 1 of
 * a document as an image, and comparing an image with a stored reference. The preview path draws
 * straight into an image. The paper path prints to a PDF and rasterises it with pdftoppm. Both
 * attach a renderer to a TQdDrawIF through TDrawLabelIF::CreateDrawer before drawing. The paper
 * path runs BeginDoc, BeginDraw, DrawPage, EndDraw and EndDoc inside one scope holding the printer
 * and print run, and that scope ends before pdftoppm reads the file. Output images are written to
 * the current directory.
 */
#include "DrawImageSupport.h"

#include <QDir>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "draw/Drawlabelif.h"
#include "draw/Qddrawif.h"
#include "label/TBasicVeltropData.h"

namespace {

// Calls visit(x, y) for every pixel in the area that is not white.
template <typename Visit>
void ForEachInk(const QImage& image, QRect area, Visit visit)
{
    // Converting only when needed lets each scanline be read directly as QRgb values.
    const QImage pixels = image.format() == QImage::Format_RGB32 ? image : image.convertToFormat(QImage::Format_RGB32);
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        for (int x = area.left(); x <= area.right(); ++x) {
            // Masking the top byte ignores alpha. Only exact white is skipped, so near-white
            // anti-aliased pixels still count as ink.
            if ((line[x] & 0xFFFFFF) != 0xFFFFFF)
                visit(x, y);
        }
    }
}

} // namespace

QRect InkBounds(const QImage& image, QRect within)
{
    // A null rectangle means the whole image; any other is clipped so that scanline reads stay
    // inside the image.
    const QRect area = within.isNull() ? image.rect() : within.intersected(image.rect());
    // The bounds start inverted, so the first ink pixel sets them. For an area spanning x 0..9,
    // left starts at 10 and right at -1.
    int left = area.right() + 1, top = area.bottom() + 1, right = area.left() - 1, bottom = area.top() - 1;
    ForEachInk(image, area, [&](int x, int y) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    });
    // Right is still below left only when no ink was found.
    if (right < left)
        return {};
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

int InkCount(const QImage& image, QRect within)
{
    int count = 0;
    // The area is clipped to the image so every scanline read stays in range.
    ForEachInk(image, within.intersected(image.rect()), [&](int, int) { ++count; });
    return count;
}

QImage PreviewPageImage(TBasicVeltropData& document)
{
    TQdDrawIF drawIF;
    TDrawLabelIF holder;
    holder.CreateDrawer(&drawIF, &document, document.PaperSetup);
    // The image is filled white first, so pixels the drawing leaves untouched do not count as ink.
    QImage image(ReferencePageSize, QImage::Format_RGB32);
    image.fill(Qt::white);
    DrawPreviewPage(drawIF, holder, 0, image, image.rect());
    return image;
}

void KeepPreviewBesideBuild(TBasicVeltropData& document, const QString& name)
{
    // If saving fails, the expectation reports which preview it was.
    EXPECT_TRUE(PreviewPageImage(document).save(QDir::current().filePath(name + QStringLiteral(".png")))) << name.toStdString();
}

QImage PaperPageImage(TBasicVeltropData& document, const QTemporaryDir& folder)
{
    const QString pdf = folder.filePath(QStringLiteral("page.pdf"));
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        TQdDrawIF drawIF;
        TQdPrintRun run(drawIF, &printer);
        TDrawLabelIF holder;
        holder.CreateDrawer(&drawIF, &document, document.PaperSetup);
        drawIF.BeginDoc();
        drawIF.BeginDraw();
        holder.DrawPage(0);
        drawIF.EndDraw();
        drawIF.EndDoc();
    }
    QProcess pdftoppm;
    // -singlefile writes page.png without a page number. The scale options give the reference
    // size, so the result can be compared pixel for pixel.
    pdftoppm.start(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-singlefile"),
        QStringLiteral("-scale-to-x"), QString::number(ReferencePageSize.width()), QStringLiteral("-scale-to-y"),
        QString::number(ReferencePageSize.height()), pdf, folder.filePath(QStringLiteral("page"))});
    // If pdftoppm is missing or fails, page.png does not appear and the returned image is null.
    pdftoppm.waitForFinished(60000);
    return QImage(folder.filePath(QStringLiteral("page.png"))).convertToFormat(QImage::Format_RGB32);
}

void ExpectLikeReference(const QImage& actual, const QString& name)
{
    ASSERT_FALSE(actual.isNull()) << name.toStdString();
    // The actual image is saved before the size check, so it can be inspected even when that
    // assertion stops the test.
    actual.save(QDir::current().filePath(name + QStringLiteral("-actual.png")));
    const QImage reference =
        QImage(QStringLiteral(TESTDATA_DIR "/draw/") + name + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(reference.size(), actual.size()) << name.toStdString();
    QImage difference(actual.size(), QImage::Format_RGB32);
    difference.fill(Qt::white);
    int differing = 0;
    for (int y = 0; y < actual.height(); ++y) {
        for (int x = 0; x < actual.width(); ++x) {
            const QRgb a = actual.pixel(x, y);
            const QRgb r = reference.pixel(x, y);
            // The largest channel difference counts. Grey 128 against white 255 gives 127 and
            // differs; 200 against 255 gives 55 and passes.
            const int delta = std::max({std::abs(qRed(a) - qRed(r)), std::abs(qGreen(a) - qGreen(r)), std::abs(qBlue(a) - qBlue(r))});
            if (delta > 64) {
                ++differing;
                difference.setPixel(x, y, qRgb(255, 0, 0));
            }
        }
    }
    // For 420 × 594 = 249,480 pixels, a share of 0.002 allows up to 498 differing pixels.
    const double share = static_cast<double>(differing) / (actual.width() * actual.height());
    // The difference image is written only when the comparison fails.
    if (share > 0.002)
        difference.save(QDir::current().filePath(name + QStringLiteral("-difference.png")));
    EXPECT_LE(share, 0.002) << name.toStdString() << ": " << differing << " pixels differ";
}
