// Pages of box labels as a person sees them, in box1, in box2 with a title and in free1 with
// trim marks, each compared with a reference image kept in testdata/draw/.
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "DrawImageSupport.h"
#include "base/DateTimeValue.h"
#include "label/TVeltropBoxData.h"

namespace {

TBoxLabelData BoxRow(const QString& site, const QString& to, QDate from, QDate until)
{
    TBoxLabelData row;
    row.survey = QStringLiteral(u"一般国道８号\\道路改良地質調査業務");
    row.site = site;
    row.st_depth = TDepth(QStringLiteral("0.00"));
    row.ed_depth = TDepth(to);
    row.date_from = from.isValid() ? DateTimeOfDate(from) : 0;
    row.date_to = until.isValid() ? DateTimeOfDate(until) : 0;
    row.company = QStringLiteral(u"株式会社 北陸地質コンサルタント");
    row.number = site.right(1);
    return row;
}

// Three rows, the third without dates, the second position switched off: the rows move on and
// the page ends in silver in the preview.
void FillSampleDocument(TVeltropBoxData& document, TBoxLabelStyle style)
{
    document.Setup.style = style;
    document.Setup.show_title = true;
    document.Setup.show_tombow = true;
    document.AddLabel(BoxRow(QStringLiteral("B-1"), QStringLiteral("16.43"), QDate(2013, 10, 21), QDate(2013, 10, 24)));
    document.AddLabel(BoxRow(QStringLiteral("B-2"), QStringLiteral("11.00"), QDate(2013, 10, 25), QDate()));
    document.AddLabel(BoxRow(QStringLiteral("B-3"), QStringLiteral("9.45"), QDate(), QDate()));
    document.UpdateSheets();
    document.Sheets[0].SetPrintable(1, 0, false);
}

TEST(TDrawBoxLabelImageTest, PreviewPagesLookLikeTheirReferences)
{
    const std::pair<TBoxLabelStyle, const char*> styles[] = {
        {TBoxLabelStyle::Box1, "box1"}, {TBoxLabelStyle::Box2, "box2"}, {TBoxLabelStyle::Free1, "free1"}};
    for (const auto& [style, name] : styles) {
        TVeltropBoxData document;
        FillSampleDocument(document, style);
        ExpectLikeReference(PreviewPageImage(document), QStringLiteral("box-page-preview-%1").arg(QLatin1String(name)));
    }
}

TEST(TDrawBoxLabelImageTest, PrintedFrameslessPageLooksLikeItsReference)
{
    TVeltropBoxData document;
    FillSampleDocument(document, TBoxLabelStyle::Free1);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ExpectLikeReference(PaperPageImage(document, folder), QStringLiteral("box-page-paper-free1"));
}

} // namespace
