#include <gtest/gtest.h>

#include <optional>

#include "rockname/SoilNameCoding.h"

namespace {

// The code both steps give a base word with its word lists; none when either refuses.
std::optional<int> CodeSoil(const QString& base, SoilWords admixtures, SoilWords qualities)
{
    int code = 0;
    if (!ClassifySoilBase(base, code))
        return std::nullopt;
    if (code == VolcanicAshCode)
        return code;
    if (!RefineSoilCode(code, admixtures, qualities))
        return std::nullopt;
    return code;
}

struct SoilCase {
    QString Base;
    SoilWords Admixtures;
    SoilWords Qualities;
    std::optional<int> Code;
};

TEST(SoilNameCoding, BaseWordsWithTheirWordLists)
{
    const SoilCase cases[] = {
        {u"礫"_qs, {}, {}, 531111000},
        {u"礫"_qs, {}, {u"砂"_qs}, 531121000},
        {u"礫"_qs, {u"砂"_qs}, {}, 531112000},
        {u"礫"_qs, {u"細粒分"_qs}, {u"砂"_qs}, 531122000},
        {u"礫"_qs, {u"玉石"_qs}, {}, 521111000},
        {u"砂"_qs, {}, {u"シルト"_qs}, 531231030},
        {u"砂"_qs, {u"細粒分"_qs}, {}, 531213000},
        {u"細砂"_qs, {}, {}, 531211300},
        {u"シルト"_qs, {u"礫"_qs}, {u"砂"_qs}, 532110021},
        {u"有粘"_qs, {}, {}, 532120050},
        {u"粘性土"_qs, {}, {}, std::nullopt},
        {u"火山灰"_qs, {u"礫"_qs}, {u"シルト"_qs}, 540120000},
        // The remaining coarse classes: fines as quality or admixture word after the
        // second fraction as quality, admixture or absent.
        {u"礫"_qs, {}, {u"砂"_qs, u"粘土"_qs}, 531133040},
        {u"礫"_qs, {u"砂"_qs}, {u"シルト"_qs}, 531132030},
        {u"礫"_qs, {u"砂"_qs, u"粘土"_qs}, {}, 531114004},
        {u"礫"_qs, {}, {u"シルト"_qs}, 531131030},
        {u"砂"_qs, {u"粘土"_qs}, {}, 531213004},
        {u"砂"_qs, {u"礫"_qs}, {}, 531212000},
        // Sandy gravel takes only fines, and keeps class 00 without them.
        {u"砂礫"_qs, {}, {}, 531120000},
        {u"砂礫"_qs, {u"シルト"_qs}, {}, 531120003},
        {u"砂礫"_qs, {u"玉石"_qs, u"シルト"_qs}, {}, 521120003},
        {u"砂礫"_qs, {u"砂"_qs}, {}, 531120000},
        // 砂礫 as an admixture word is gravel, not sand.
        {u"シルト"_qs, {u"砂礫"_qs}, {}, 532110001},
        {u"礫"_qs, {u"砂礫"_qs}, {}, 531111000},
        // A word repeating the base soil adds nothing; the full vocabulary takes the rest.
        {u"粘土"_qs, {u"粘土"_qs}, {u"砂"_qs}, 532120020},
        {u"シルト"_qs, {u"貝"_qs}, {u"シルト"_qs}, 532110007},
        // Organic and volcanic soils drop their own words and take any component.
        {u"有土"_qs, {u"腐植物"_qs}, {u"有機"_qs}, 532200000},
        {u"高有土"_qs, {u"珊"_qs}, {u"砂"_qs}, 533100028},
        {u"有火"_qs, {u"細粒分"_qs}, {}, 532203000},
        {u"火土"_qs, {u"火山灰"_qs, u"礫"_qs}, {u"火山灰"_qs}, 532300001},
        {u"火土"_qs, {}, {u"シルト"_qs}, 532300030},
        // Words that are no component stay unused.
        {u"砂"_qs, {u"褐色"_qs, u""_qs}, {u"暗"_qs}, 531211000},
    };
    for (const SoilCase& c : cases) {
        EXPECT_EQ(CodeSoil(c.Base, c.Admixtures, c.Qualities), c.Code)
            << c.Base.toStdString() << " / " << c.Admixtures.size() << " / " << c.Qualities.size();
    }
}

struct BaseCase {
    QString Word;
    std::optional<int> Code;  // the base step's code from a start code of 7
};

TEST(SoilNameCoding, BaseWordsAndGrainSizePrefixes)
{
    const BaseCase cases[] = {
        // Prefixes: weight, the forms 細, 細砂 and 細粒…, and 微 or 極 only before 細.
        {u"微細"_qs, 7},
        {u"極細"_qs, 7},
        {u"細"_qs, 307},
        {u"粗礫"_qs, 531100100},
        {u"中砂"_qs, 531200200},
        {u"中砂礫"_qs, std::nullopt},
        {u"中粒砂"_qs, 531200200},
        {u"極細粒砂"_qs, 531200300},
        {u"微細粒シルト"_qs, 532110300},
        {u"微粒砂"_qs, std::nullopt},
        {u"粗粒"_qs, std::nullopt},
        {u"中粒ローム"_qs, 207},
        {u"細粒火山灰"_qs, 540120000},
        {u"細粒火土"_qs, 532300000},
        // Notes in brackets: only the length and the named characters count.
        {u"火土（II型）"_qs, 532303000},
        {u"細粒火土（Ⅱ型）"_qs, 532303300},
        {u"火土（I型）"_qs, 532302000},
        {u"火土(Ⅰ型)"_qs, 532302000},
        {u"火土（III型）"_qs, std::nullopt},
        {u"火土（低液性限界）"_qs, 532301000},
        {u"火土（高液性限界）"_qs, std::nullopt},
        {u"粘土（低液性限界）"_qs, 532121000},
        {u"粘土[高液性限界]"_qs, 532122000},
        {u"シルト（低液性限界）"_qs, 532111000},
        {u"シルト（高液性限界）"_qs, 532112000},
        {u"シルト（液性限界）"_qs, std::nullopt},
        {u"有粘（低液性限界）"_qs, 532201000},
        {u"有粘（高液性限界）"_qs, 532202000},
        // The other words of the base table, and the ones that only start like them.
        {u"有土"_qs, 532200000},
        {u"有土壌"_qs, 532200000},
        {u"有火"_qs, 532203000},
        {u"有"_qs, std::nullopt},
        {u"有粘土"_qs, std::nullopt},
        {u"高有土"_qs, 533100000},
        {u"高"_qs, std::nullopt},
        {u"火"_qs, std::nullopt},
        {u"砂土"_qs, 531200000},
        {u"砂礫"_qs, 531120000},
        {u"砂岩"_qs, std::nullopt},
        {u"礫土"_qs, 531100000},
        {u"礫岩"_qs, std::nullopt},
        {u"粘性土"_qs, 532100000},
        {u"粘板岩"_qs, std::nullopt},
        {u"シ"_qs, std::nullopt},
        {u"シルト岩"_qs, std::nullopt},
        {u"ローム"_qs, 7},
    };
    for (const BaseCase& c : cases) {
        int code = 7;
        const bool known = ClassifySoilBase(c.Word, code);
        EXPECT_EQ(known ? std::optional<int>(code) : std::nullopt, c.Code) << c.Word.toStdString();
    }
}

TEST(SoilNameCoding, RefusesCodesOutsideTheSoilGroups)
{
    for (int code : {0, 311000000, 532100000, 540120000, 534100000, -531100000, 2147483647,
                     -2147483647 - 1}) {
        SoilWords admixtures{u"玉石"_qs, u"礫"_qs};
        SoilWords qualities{u"砂"_qs};
        EXPECT_FALSE(RefineSoilCode(code, admixtures, qualities)) << code;
    }
}

TEST(SoilNameCoding, ComponentsComeFromTheLastWordAndLeaveTheOthers)
{
    int code = 532110000;
    SoilWords admixtures{u"砂"_qs, u"礫"_qs};
    SoilWords qualities;
    ASSERT_TRUE(RefineSoilCode(code, admixtures, qualities));
    EXPECT_EQ(code, 532110001);
    EXPECT_EQ(admixtures, SoilWords{u"砂"_qs});

    // A digit that is set already is not taken again.
    code = 532110003;
    admixtures = {u"礫"_qs};
    EXPECT_FALSE(TakeAdmixtureComponent(code, admixtures, 0));
    EXPECT_EQ(code, 532110003);
    EXPECT_EQ(admixtures.size(), 1u);
}

TEST(SoilNameCoding, CuttingKeepsEmptyWords)
{
    SoilWords admixtures;
    SoilWords qualities;
    EXPECT_EQ(CutSoilWords(u"混砂質礫混", admixtures, qualities), QString());
    EXPECT_EQ(admixtures, (SoilWords{QString(), u"礫"_qs}));
    EXPECT_EQ(qualities, SoilWords{u"砂"_qs});

    QString text = u"礫まじり砂混じりシルト混り粘土"_qs;
    ShortenAdmixtureMarks(text);
    EXPECT_EQ(text, u"礫混砂混シルト混粘土"_qs);
}

} // namespace
