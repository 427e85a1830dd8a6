#include "rockname/UserSoilFormMatch.h"

#include <QtGlobal>
#include <algorithm>

#include "rockname/Rockformdata.h"
#include "rockname/SoilNameCoding.h"
#include "rockname/Userrockformdata.h"

qsizetype BoulderMarkEnd(QStringView text)
{
    qsizetype end = text.size() + 1;
    for (const QStringView mark : {u"玉石混", u"玉石まじり"}) {
        const qsizetype at = text.indexOf(mark);
        if (at >= 0)
            end = std::min(end, at + mark.size());
    }
    return end;
}

bool MatchUserSoilForm(QStringView text, qsizetype boulderMarkEnd, int& kind, int& code, TRockFormDatas* dictionary)
{
    Q_ASSERT(dictionary != nullptr);
    TUserRockFormData form;
    const bool found = dictionary->FindUserFormBySuffix(text, form);
    return MatchFoundUserSoilForm(text, found ? &form : nullptr, boulderMarkEnd, kind, code);
}

bool MatchFoundUserSoilForm(QStringView text, const TUserRockFormData* form, qsizetype boulderMarkEnd, int& kind,
                            int& code)
{
    if (form == nullptr)
        return false;
    kind = form->Type;
    code = form->Code;
    if (form->Text == text)
        return true;

    const qsizetype headLength = text.size() - form->Text.size();
    // A code outside the soil groups is refused whatever the words, and only a boulder mark among
    // them changes it: known without cutting them, which a name part tried without each of
    // thousands of trailing 層 would do as often.
    if (!RefinesSoilGroup(code)) {
        if (headLength >= boulderMarkEnd)
            code = LowerForBoulders(code);
        return false;
    }
    QString head = text.first(headLength).toString();
    ShortenAdmixtureMarks(head);
    SoilWords admixtures;
    SoilWords qualities;
    // What follows the last cut stands right before the form and adds nothing.
    CutSoilWords(head, admixtures, qualities);
    return RefineSoilCode(code, admixtures, qualities);
}
