#include <gtest/gtest.h>

#include <optional>

#include "rockname/Rockformdata.h"
#include "rockname/UserSoilFormMatch.h"
#include "rockname/Userrockformdata.h"

namespace {

TUserRockFormData UserForm(const QString& text, std::int32_t type, std::int32_t code, bool enabled = true)
{
    TUserRockFormData form;
    form.Text = text;
    form.Type = type;
    form.Code = code;
    form.Enabled = enabled;
    return form;
}

struct Answer {
    int Kind;
    int Code;
    bool operator==(const Answer&) const = default;
};

struct MatchCase {
    QString Text;
    std::optional<Answer> Result;
};

class UserSoilFormMatch : public ::testing::Test {
protected:
    UserSoilFormMatch()
    {
        dictionary.UserForms.SetItems({
            UserForm(u"泥"_qs, RockFormRock, 532120000, false),
            UserForm(u"マサ"_qs, RockFormRock, 531200000),
            UserForm(u"ローム"_qs, RockFormRock, 532110000),
            UserForm(u"関東ローム"_qs, RockFormForm, 532110009),
            UserForm(u"凝灰岩"_qs, RockFormRock, 311000000),
            UserForm(u"片麻状"_qs, RockFormMForm, 640000001),
            UserForm(u"粘性土"_qs, RockFormRock, 532100000),
            UserForm(u"り蛇紋岩"_qs, RockFormRock, 312000000),
        });
    }

    bool Match(QStringView text, int& kind, int& code)
    {
        return MatchUserSoilForm(text, BoulderMarkEnd(text), kind, code, TRockFormDatas::GetInstance());
    }

    std::optional<Answer> Match(const QString& text)
    {
        int kind = 0;
        int code = 0;
        if (!Match(text, kind, code))
            return std::nullopt;
        return Answer{kind, code};
    }

    TRockFormDatas dictionary;
    RockFormDictionaryOverride installed{dictionary};
};

TEST_F(UserSoilFormMatch, FormsEndingTheTextAreRefinedByTheWordsInFront)
{
    const MatchCase cases[] = {
        // The whole text: the entry's kind and code, whatever the kind.
        {u"マサ"_qs, Answer{RockFormRock, 531200000}},
        {u"凝灰岩"_qs, Answer{RockFormRock, 311000000}},
        {u"片麻状"_qs, Answer{RockFormMForm, 640000001}},
        // Words in front refine a soil code.
        {u"礫まじりマサ"_qs, Answer{RockFormRock, 531212000}},
        {u"礫混じりマサ"_qs, Answer{RockFormRock, 531212000}},
        {u"シルト質マサ"_qs, Answer{RockFormRock, 531231030}},
        {u"玉石混りマサ"_qs, Answer{RockFormRock, 521211000}},
        {u"砂混じりローム"_qs, Answer{RockFormRock, 532110002}},
        // Words without a cut (a colour) and empty words name nothing.
        {u"褐色マサ"_qs, Answer{RockFormRock, 531211000}},
        {u"褐色ローム"_qs, Answer{RockFormRock, 532110000}},
        {u"混マサ"_qs, Answer{RockFormRock, 531211000}},
        {u"質混マサ"_qs, Answer{RockFormRock, 531211000}},
        // The first enabled form in list order, not the longest.
        {u"関東ローム"_qs, Answer{RockFormRock, 532110000}},
        // A rock or form code with words in front is refused.
        {u"砂質凝灰岩"_qs, std::nullopt},
        {u"弱片麻状"_qs, std::nullopt},
        // No enabled form ends the text.
        {u"砂混じり泥"_qs, std::nullopt},
        {u"泥"_qs, std::nullopt},
        {u"マサ土"_qs, std::nullopt},
        {QString(), std::nullopt},
    };
    for (const MatchCase& c : cases)
        EXPECT_EQ(Match(c.Text), c.Result) << c.Text.toStdString();
}

// A code that no words can refine is refused with the boulders lowering it exactly as they lower
// a soil code: when an admixture word in front of the form ends with 玉石.
TEST_F(UserSoilFormMatch, ARefusedCodeIsLoweredByABoulderAdmixtureInFront)
{
    constexpr int Tuff = 311000000;
    constexpr int Serpentinite = 312000000;
    constexpr int Lowered = -10000000;
    const struct {
        QString text;
        int code;
    } cases[] = {
        {u"玉石混凝灰岩"_qs, Tuff + Lowered},
        {u"玉石混じり凝灰岩"_qs, Tuff + Lowered},
        {u"玉石まじり凝灰岩"_qs, Tuff + Lowered},
        {u"玉石混り凝灰岩"_qs, Tuff + Lowered},
        {u"砂質玉石混じり凝灰岩"_qs, Tuff + Lowered},
        {u"礫まじり玉石混じり凝灰岩"_qs, Tuff + Lowered},
        {u"玉石混じり褐色凝灰岩"_qs, Tuff + Lowered},
        {u"玉石砂混じり凝灰岩"_qs, Tuff},
        {u"玉石質凝灰岩"_qs, Tuff},
        {u"玉石凝灰岩"_qs, Tuff},
        {u"玉まじり凝灰岩"_qs, Tuff},
        // A bare cohesive soil is no soil a word can refine either.
        {u"玉石混じり粘性土"_qs, 532100000 + Lowered},
        {u"砂混じり粘性土"_qs, 532100000},
        // The form takes the end of the mark: what stands in front of it is no mark.
        {u"玉石混じり蛇紋岩"_qs, Serpentinite + Lowered},
        {u"玉石まじり蛇紋岩"_qs, Serpentinite},
    };
    for (const auto& c : cases) {
        int kind = 0;
        int code = 0;
        EXPECT_FALSE(Match(c.text, kind, code)) << c.text.toStdString();
        EXPECT_EQ(code, c.code) << c.text.toStdString();
    }
}

TEST_F(UserSoilFormMatch, WithoutAFormKindAndCodeAreUntouched)
{
    for (const QString& text : {u"砂混じり泥"_qs, u"砂"_qs}) {
        int kind = -7;
        int code = -7;
        EXPECT_FALSE(Match(text, kind, code));
        EXPECT_EQ(kind, -7);
        EXPECT_EQ(code, -7);
    }
}

TEST_F(UserSoilFormMatch, TheCallersTextStaysAsItWas)
{
    const QString text = u"れきまじりマサ"_qs;
    int kind = 0;
    int code = 0;
    ASSERT_TRUE(Match(text, kind, code));
    EXPECT_EQ(text, u"れきまじりマサ"_qs);
    // Only the admixture marks are shortened here: れき is no gravel word of the vocabularies.
    EXPECT_EQ(code, 531211000);
}

} // namespace
