#include <gtest/gtest.h>

#include <optional>

#include "rockname/SoilNameClassification.h"

namespace {

std::optional<int> Classify(const QString& text, int startCode = 0)
{
    int kind = 0;
    int code = startCode;
    if (!ClassifySoilName(text, kind, code))
        return std::nullopt;
    EXPECT_EQ(kind, 1) << text.toStdString();
    return code;
}

struct NameCase {
    QString Text;
    std::optional<int> Code;
};

TEST(SoilNameClassification, SpellingsAreShortenedBeforeCutting)
{
    const NameCase cases[] = {
        {u"礫"_qs, 531111000},
        {u"れき"_qs, 531111000},
        {u"砂レキ"_qs, 531120000},
        {u"礫混じり砂"_qs, 531212000},
        {u"れきまじり砂"_qs, 531212000},
        {u"礫混り砂"_qs, 531212000},
        {u"シルト混じり砂礫"_qs, 531120003},
        {u"貝殻混じり砂"_qs, 531213007},
        {u"かいがら混じりシルト"_qs, 532110007},
        {u"サンゴ混じり砂"_qs, 531213008},
        {u"砂質礫"_qs, 531121000},
        {u"砂質シルト"_qs, 532110020},
        {u"混砂"_qs, 531211000},
        // The "…質土" forms are one base word, not cut at 質.
        {u"れき質土"_qs, 531111000},
        {u"礫質土"_qs, 531111000},
        {u"砂質土"_qs, 531211000},
        {u"有機質土"_qs, 532200000},
        {u"有機質粘土"_qs, 532120050},
        {u"有機質火山灰土"_qs, 532203000},
        {u"火山灰質土"_qs, 532300000},
        {u"火山灰質粘性土"_qs, 532300000},
        // Boulders among the admixtures lower the code; volcanic ash takes no refinement.
        {u"玉石混じり砂礫"_qs, 521120000},
        {u"シルト混じり火山灰"_qs, 540120000},
        {u"細砂"_qs, 531211300},
        // Refused: no base word, a bare cohesive soil, a rock, a word that is no soil.
        {QString(), std::nullopt},
        {u"混"_qs, std::nullopt},
        {u"質"_qs, std::nullopt},
        {u"砂混"_qs, std::nullopt},
        {u"シルト質"_qs, std::nullopt},
        {u"粘性土"_qs, std::nullopt},
        {u"砂岩"_qs, std::nullopt},
        {u"砂混じり泥岩"_qs, std::nullopt},
        {u"中砂礫"_qs, std::nullopt},
        {u"ローム"_qs, std::nullopt},
    };
    for (const NameCase& c : cases)
        EXPECT_EQ(Classify(c.Text), c.Code) << c.Text.toStdString();
}

TEST(SoilNameClassification, RoundnessOfAFinalGravelIsDropped)
{
    const NameCase cases[] = {
        {u"円礫"_qs, 531111000},
        {u"角礫"_qs, 531111000},
        {u"亜円礫"_qs, 531111000},
        {u"亜角礫"_qs, 531111000},
        {u"砂円礫"_qs, 531120000},
        {u"砂亜角礫"_qs, 531120000},
        {u"細粒亜角礫"_qs, 531111300},
        // Only when the final 礫 is the only one: 円礫 stays the base word and codes nothing.
        {u"礫まじり円礫"_qs, std::nullopt},
        {u"亜礫"_qs, std::nullopt},
    };
    for (const NameCase& c : cases)
        EXPECT_EQ(Classify(c.Text), c.Code) << c.Text.toStdString();
}

TEST(SoilNameClassification, StonesAreCodedBySizeAndRoundness)
{
    const NameCase cases[] = {
        {u"石"_qs, 510000000},
        {u"巨石"_qs, 510000100},
        {u"粗石"_qs, 510000200},
        {u"玉石"_qs, 510000010},
        {u"円石"_qs, 510000010},
        {u"亜円石"_qs, 510000020},
        {u"角石"_qs, 510000040},
        {u"亜角石"_qs, 510000030},
        {u"円巨石"_qs, 510000110},
        {u"亜角粗石"_qs, 510000230},
        {u"砂石"_qs, 510000000},
        {u"円玉石"_qs, 510000010},
        // Admixture and quality words do not count on the stone road.
        {u"砂まじり玉石"_qs, 510000010},
        {u"シルト質亜円巨石"_qs, 510000120},
    };
    for (const NameCase& c : cases)
        EXPECT_EQ(Classify(c.Text, 123), c.Code) << c.Text.toStdString();
}

TEST(SoilNameClassification, AWordOfNoSoilKeepsTheStartCodeForTheRefinement)
{
    EXPECT_EQ(Classify(u"砂混じりローム"_qs, 532110000), 532110002);
    EXPECT_EQ(Classify(u"ローム"_qs, 531100000), 531111000);
    EXPECT_EQ(Classify(u"ローム"_qs, 2147483600), std::nullopt);
}

TEST(SoilNameClassification, StrangeShortTextsAreRefusedOrCodedWithoutHarm)
{
    // Every text of up to three of the characters the rules look at.
    const QString alphabet = u"礫砂混質石岩円角亜玉巨粗中細微極粒火土有粘シ（"_qs;
    const qsizetype n = alphabet.size();
    for (qsizetype a = 0; a <= n; ++a) {
        for (qsizetype b = 0; b <= n; ++b) {
            for (qsizetype c = 0; c <= n; ++c) {
                QString text;
                for (qsizetype i : {a, b, c}) {
                    if (i < n)
                        text += alphabet[i];
                }
                int kind = 0;
                int code = 0;
                if (ClassifySoilName(text, kind, code)) {
                    EXPECT_GE(code, 0) << text.toStdString();
                }
            }
        }
    }
}

} // namespace
