// A page of bottle labels as a person sees it: replayed from the preview picture and printed to
// PDF, each compared with a reference image kept in testdata/draw/.
#include <QDir>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "base/DateTimeValue.h"
#include "draw/Qddrawif.h"
#include "draw/Qddrawmetafile.h"
#include "draw/TDrawLabel.h"
#include "label/TVeltropData.h"

namespace {

const QSize ReferenceSize(420, 594);

TLabelData BottleRow(const QString& survey, const QString& from, const QString& to, const QString& layer,
    const QString& nText, QDate date)
{
    TLabelData row;
    row.survey = survey;
    row.site = QStringLiteral("B-3");
    row.show_st_depth = TDepth(from);
    row.show_ed_depth = TDepth(to);
    row.layer = layer;
    row.show_n_text = nText;
    row.date = date.isValid() ? DateTimeOfDate(date) : 0;
    row.company = QStringLiteral(u"株式会社 北陸地質コンサルタント");
    return row;
}

// Five rows, the second position switched off: the rows move on and the page ends in silver.
void FillSampleDocument(TVeltropData& document)
{
    const QString survey = QStringLiteral(u"一般国道８号\\道路改良地質調査業務");
    document.labels = {
        BottleRow(survey, QStringLiteral("1.15"), QStringLiteral("1.45"), QStringLiteral(u"砂質シルト"), QStringLiteral("3/30"), QDate(2024, 5, 13)),
        BottleRow(QStringLiteral(u"福井市内\r\n地質調査"), QStringLiteral("2.15"), QStringLiteral("2.45"), QStringLiteral(u"シルト混じり砂"), QStringLiteral("8/30"), QDate(2024, 5, 13)),
        BottleRow(survey, QStringLiteral("3.15"), QStringLiteral("3.45"), QStringLiteral(u"礫混じり砂"), QStringLiteral("15/30"), QDate()),
        BottleRow(survey, QStringLiteral("4.15"), QStringLiteral("4.45"), QStringLiteral(u"砂礫"), QStringLiteral("34/30"), QDate(2024, 5, 14)),
        BottleRow(survey, QStringLiteral("5.15"), QStringLiteral("5.35"), QStringLiteral(u"玉石混じり砂礫"), QStringLiteral("50/20"), QDate(2024, 5, 14)),
    };
    document.UpdateSheets();
    document.Sheets[0].SetPrintable(1, 0, false);
}

QImage PreviewImage(TVeltropData& document)
{
    TQdDrawIF drawIF;
    TDrawLabel drawer;
    drawer.Attach(&drawIF, &document, document.PaperSetup);
    drawIF.BeginDraw();
    drawer.DrawPage(0);
    drawIF.EndDraw();
    QImage image(ReferenceSize, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    PaintPageScaled(painter, *drawIF.GetMetafile(), image.rect());
    return image;
}

// The page printed to a PDF and turned back into an image by pdftoppm; null when that fails.
QImage PaperImage(TVeltropData& document, const QTemporaryDir& folder)
{
    const QString pdf = folder.filePath(QStringLiteral("page.pdf"));
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        TQdDrawIF drawIF;
        TQdPrintRun run(drawIF, &printer);
        TDrawLabel drawer;
        drawer.Attach(&drawIF, &document, document.PaperSetup);
        drawIF.BeginDoc();
        drawIF.BeginDraw();
        drawer.DrawPage(0);
        drawIF.EndDraw();
        drawIF.EndDoc();
    }
    QProcess pdftoppm;
    pdftoppm.start(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-singlefile"),
        QStringLiteral("-scale-to-x"), QString::number(ReferenceSize.width()), QStringLiteral("-scale-to-y"),
        QString::number(ReferenceSize.height()), pdf, folder.filePath(QStringLiteral("page"))});
    pdftoppm.waitForFinished(60000);
    return QImage(folder.filePath(QStringLiteral("page.png"))).convertToFormat(QImage::Format_RGB32);
}

// Compares with the reference: a pixel differs when a channel is off by more than 64, and at
// most 0.2 % of the pixels may differ, so a change of hinting passes and a moved line does not.
// The actual image and the differences are written beside the build for a look.
void ExpectLikeReference(const QImage& actual, const QString& name)
{
    ASSERT_FALSE(actual.isNull()) << name.toStdString();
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
            const int delta = std::max({std::abs(qRed(a) - qRed(r)), std::abs(qGreen(a) - qGreen(r)), std::abs(qBlue(a) - qBlue(r))});
            if (delta > 64) {
                ++differing;
                difference.setPixel(x, y, qRgb(255, 0, 0));
            }
        }
    }
    const double share = static_cast<double>(differing) / (actual.width() * actual.height());
    if (share > 0.002)
        difference.save(QDir::current().filePath(name + QStringLiteral("-difference.png")));
    EXPECT_LE(share, 0.002) << name.toStdString() << ": " << differing << " pixels differ";
}

TEST(TDrawLabelImageTest, PreviewPageLooksLikeItsReference)
{
    TVeltropData document;
    FillSampleDocument(document);
    ExpectLikeReference(PreviewImage(document), QStringLiteral("bottle-page-preview"));
}

TEST(TDrawLabelImageTest, PrintedPageLooksLikeItsReference)
{
    TVeltropData document;
    FillSampleDocument(document);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ExpectLikeReference(PaperImage(document, folder), QStringLiteral("bottle-page-paper"));
}

} // namespace
