// The 1.50 index of a real delivery in testdata/realdata, imported with the shipped dictionary into
// a new bottle document of default options and drawn on page 1 through the renderer holder: the
// texts of every printed row that reach the facade, and the preview kept for a look.
#include <gtest/gtest.h>

#include "DrawImageSupport.h"
#include "LabelCallSupport.h"
#include "ShippedDictionaryFixture.h"
#include "import/BottleLabelImport.h"
#include "label/TVeltropData.h"

namespace {

// The data texts of a row in the order the bottle renderer draws them; the facade passes no
// empty text on.
QStringList DataTextsOf(const TVeltropData& document, const TLabelData& row)
{
    QString nValue = document.GetNValueText(row);
    if (row.sub_num > 0)
        nValue += QStringLiteral(" (") + document.GetPartNValueText(row) + QLatin1Char(')');
    QStringList texts{row.survey, row.site, document.GetDepthRangeText(row), row.layer, document.GetDateText(row),
        row.company, nValue};
    texts.removeAll(QString());
    return texts;
}

// The position after the last of the texts when all of them appear in drawn in their order from
// position from on (other texts may come between); -1 when one is missing.
qsizetype EndOfTextsInOrder(const QStringList& drawn, const QStringList& texts, qsizetype from)
{
    for (const QString& text : texts) {
        from = drawn.indexOf(text, from);
        if (from < 0)
            return -1;
        ++from;
    }
    return from;
}

class TDrawLabelRealTest : public ShippedDictionaryFixture {};

TEST_F(TDrawLabelRealTest, RealIndexDrawsEveryPrintedRowOfItsFirstPage)
{
    TVeltropData document;
    ASSERT_TRUE(ImportLabelsFromBoringManagement(
        TestDataPath(QStringLiteral("realdata/survey-brg150-bed300-sjis/BORING.XML")), document));
    EXPECT_TRUE(messages.Messages().isEmpty()) << messages.Messages().join(u'\n').toStdString();
    document.UpdateSheets();
    const TPaperSetup& paper = document.PaperSetup;
    const int positions = paper.horz_labels * paper.vert_labels;
    ASSERT_EQ(positions, 18);
    ASSERT_GT(document.GetPrintLabelCount(), positions) << "the page is full";

    const QStringList calls = HolderFirstPageCalls(document, 2);
    EXPECT_EQ(CallsStartingWith(calls, QStringLiteral("SetOrigin")).size(), positions);
    const QStringList drawn = TextsOfCalls(calls, QStringLiteral("TextOutFit"));
    qsizetype end = 0;
    for (int n = 0; n < positions; ++n) {
        const TLabelData& row = document.labels[static_cast<std::size_t>(document.GetPrintLabelIndex(n))];
        const QStringList texts = DataTextsOf(document, row);
        end = EndOfTextsInOrder(drawn, texts, end);
        ASSERT_GE(end, 0) << "label " << n << ": " << texts.join(QLatin1String(" | ")).toStdString();
    }

    // The first label as the delivery gives it.
    const TLabelData& first = document.labels[static_cast<std::size_t>(document.GetPrintLabelIndex(0))];
    EXPECT_EQ(DataTextsOf(document, first),
        QStringList({QStringLiteral(u"平成25年度　農業用河川工作物応急対策事業　東三松地区委託第2号"), QStringLiteral("B-3"),
            QStringLiteral(u"1.00 ～ 1.50m"), QStringLiteral(u"砂質粘土"), QStringLiteral(u"2013年10月21日"),
            QStringLiteral(u"株式会社　ワカサコンサル"), QStringLiteral("3")}));
    KeepPreviewBesideBuild(document, QStringLiteral("bottle-real-brg150"));
}

} // namespace
