// A page of bottle labels as a person sees it: replayed from the preview picture and printed to
// PDF, each compared with a reference image kept in testdata/draw/.
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "DrawImageSupport.h"
#include "base/DateTimeValue.h"
#include "label/TVeltropData.h"

namespace {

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

TEST(TDrawLabelImageTest, PreviewPageLooksLikeItsReference)
{
    TVeltropData document;
    FillSampleDocument(document);
    ExpectLikeReference(PreviewPageImage(document), QStringLiteral("bottle-page-preview"));
}

// Survey names and a company of millions of characters, as a hostile delivery may carry them,
// stay inside the labels: every text shows only what fits its box.
TEST(TDrawLabelImageTest, HugeTextsStayInsideTheirLabels)
{
    TVeltropData document;
    FillSampleDocument(document);
    const QString huge(2'000'000, QChar(u'調'));
    document.labels[0].survey = huge;
    document.labels[2].survey = QStringLiteral(u"一般国道８号\\") + huge;
    document.labels[3].company = huge;
    const QImage image = PreviewPageImage(document);
    const TPaperSetup& paper = document.PaperSetup;
    const double scale = static_cast<double>(ReferencePageSize.width()) / TPaperSetup::A4Width;
    const int gridRight = paper.margin_left + paper.horz_labels * (paper.label_width + paper.horz_space) - paper.horz_space;
    const QRect ink = InkBounds(image);
    EXPECT_GE(ink.left(), static_cast<int>(paper.margin_left * scale) - 1);
    EXPECT_LE(ink.right(), static_cast<int>(gridRight * scale) + 1);
}

TEST(TDrawLabelImageTest, PrintedPageLooksLikeItsReference)
{
    TVeltropData document;
    FillSampleDocument(document);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ExpectLikeReference(PaperPageImage(document, folder), QStringLiteral("bottle-page-paper"));
}

} // namespace
