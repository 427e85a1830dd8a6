// The indexes of the real deliveries in testdata/realdata, imported into new box documents and
// drawn on page 1 in box1 through the renderer holder: the texts that reach the facade, and the
// preview kept for a look.
#include <gtest/gtest.h>

#include "DrawImageSupport.h"
#include "LabelCallSupport.h"
#include "ShippedDictionaryFixture.h"
#include "TestSupport.h"
#include "import/BoxLabelImport.h"
#include "label/TVeltropBoxData.h"

namespace {

struct RealSurvey {
    const char* index;
    const char* artefact;
    std::size_t boreholes;
    QStringList texts;
};

// Loading a log analyses its stratum names, which needs the shipped dictionary.
class TDrawBoxLabelRealTest : public ShippedDictionaryFixture {};

TEST_F(TDrawBoxLabelRealTest, RealIndexesDrawAsBoxLabels)
{
    const RealSurvey surveys[] = {
        {"realdata/survey-brg150-bed300-sjis/BORING.XML", "box-real-brg150", 2,
            {QStringLiteral("B-3"), QStringLiteral(u"0.00 ～ 16.43m"), QStringLiteral(u"2013年10月21日 ～ 2013年10月24日"),
                QStringLiteral("B-4")}},
        {"realdata/survey-brg200-bed400-utf8/BORING.XML", "box-real-brg200", 4,
            {QStringLiteral("R2 BV-1"), QStringLiteral(u"0.00 ～ 11.00m"), QStringLiteral(u"0.00 ～ 9.00m"),
                QStringLiteral(u"0.00 ～ 19.00m"), QStringLiteral(u"R2 BV-3(別孔)"), QStringLiteral(u"0.00 ～ 6.50m")}},
    };
    for (const RealSurvey& survey : surveys) {
        SCOPED_TRACE(survey.index);
        MessageRecorder messages;
        TVeltropBoxData document;
        ASSERT_TRUE(ImportBoxLabelsFromBoringManagement(TestDataPath(QString::fromLatin1(survey.index)), document));
        EXPECT_TRUE(messages.Messages().isEmpty()) << messages.Messages().join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(document.Labels.size(), survey.boreholes);
        document.UpdateSheets();
        const QStringList texts = TextsOfCalls(HolderFirstPageCalls(document, 2), QStringLiteral("TextOutFit"));
        for (const QString& text : survey.texts)
            EXPECT_TRUE(texts.contains(text)) << text.toStdString() << " among " << texts.join(QLatin1String(" | ")).toStdString();
        // Every label shows its survey name and company.
        ASSERT_FALSE(document.Labels.empty());
        const TBoxLabelData& first = document.Labels.front();
        EXPECT_FALSE(first.company.isEmpty());
        EXPECT_TRUE(texts.contains(first.company));
        KeepPreviewBesideBuild(document, QString::fromLatin1(survey.artefact));
    }
}

} // namespace
