#include "rockname/UserSoilFormMatch.h"

#include <QtGlobal>

#include "rockname/Rockformdata.h"
#include "rockname/SoilNameCoding.h"
#include "rockname/Userrockformdata.h"

bool MatchUserSoilForm(QStringView text, int& kind, int& code, TRockFormDatas* dictionary)
{
    Q_ASSERT(dictionary != nullptr);
    TUserRockFormData form;
    if (!dictionary->FindUserFormBySuffix(text, form))
        return false;
    kind = form.Type;
    code = form.Code;
    if (form.Text == text)
        return true;

    QString head = text.first(text.size() - qMin(form.Text.size(), text.size())).toString();
    ShortenAdmixtureMarks(head);
    SoilWords admixtures;
    SoilWords qualities;
    // What follows the last cut stands right before the form and adds nothing.
    CutSoilWords(head, admixtures, qualities);
    return RefineSoilCode(code, admixtures, qualities);
}
