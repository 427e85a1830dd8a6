#include "rockname/NamePartRecognition.h"

#include <QtGlobal>
#include <optional>
#include <vector>

#include "base/TextTrim.h"
#include "boring/TRockClass.h"
#include "rockname/Rockformdata.h"
#include "rockname/SoilNameClassification.h"
#include "rockname/UserSoilFormMatch.h"
#include "rockname/Userrockformdata.h"

namespace {

const QChar LayerMark(u'層');

// User soil codes found only at the end of a longer text are taken for words of a soil name,
// which the soil classification has already judged as a whole.
bool IsSoilCode(int code)
{
    return code >= 500000000 && code < 540000000;
}

// The node that answers the name in the built-in dictionary: the primary one, else the first.
bool FindBuiltIn(const TRockFormDatas& dictionary, QStringView name, int& kind, int& code)
{
    TRockFormNameEntry entry;
    if (!dictionary.FindByName(name, &entry) || entry.Nodes.empty())
        return false;
    const TRockFormData* node = entry.Primary != nullptr ? entry.Primary : entry.Nodes.front();
    kind = node->Type;
    code = node->Code;
    return true;
}

// The whole text through every dictionary and then the soil classification, which classifySoil
// runs on the text. userForm and boulderMarkEnd as MatchFoundUserSoilForm takes them.
template <typename ClassifySoil>
bool RecognizeWhole(QStringView text, const TUserRockFormData* userForm, qsizetype boulderMarkEnd, int& kind,
                    int& code, TRockFormDatas& dictionary, bool& fromUser, ClassifySoil classifySoil)
{
    if (MatchFoundUserSoilForm(text, userForm, boulderMarkEnd, kind, code)) {
        fromUser = true;
        return true;
    }
    if (FindBuiltIn(dictionary, text, kind, code))
        return true;
    TUserRockFormData user;
    if (dictionary.FindUserForm(text, user)) {
        kind = user.Type;
        code = user.Code;
        fromUser = true;
        return true;
    }
    return classifySoil();
}

// The tails of text, longest first, down to two characters; matchedText ends as the last tried.
// Tails longer than every name and user text cannot match and are passed over.
bool RecognizeTail(QStringView text, int& kind, int& code, const TRockFormDatas& dictionary, QString& matchedText,
                   bool& fromUser)
{
    if (text.size() < 3)
        return false;
    // The user texts among the tails, found in one walk back from the end: a lookup of each tail
    // of its own would cost the square of the text's length.
    const auto userTails = dictionary.FindUserFormOfEachEnding(text, text.size() - 1);
    auto user = userTails.crbegin();
    for (qsizetype length = qMin(text.size() - 1, dictionary.LongestText()); length >= 2; --length) {
        const QStringView tail = text.last(length);
        bool found = FindBuiltIn(dictionary, tail, kind, code);
        while (user != userTails.crend() && user->first > length)
            ++user;
        if (!found && user != userTails.crend() && user->first == length && !IsSoilCode(user->second->Code)) {
            kind = user->second->Type;
            code = user->second->Code;
            fromUser = true;
            found = true;
        }
        if (found) {
            matchedText = tail.toString();
            return true;
        }
    }
    matchedText = text.last(2).toString();
    return false;
}

// The text left once every trailing 層 has been taken off, each with the blanks before it: the
// last of the tries on the whole text.
QStringView WithoutTrailingLayers(QStringView text)
{
    while (text.endsWith(LayerMark))
        text = TrimControls(text.chopped(1));
    return text;
}

// The slot whose code excludes a code of the kind from the same rock class.
int CounterpartSlot(int kind)
{
    return kind <= RockFormForm ? kind + 2 : kind - 2;
}

} // namespace

bool RecognizeNamePart(QString part, int& kind, int& code, TRockFormDatas* dictionary, QString& matchedText,
                       bool& fromUser)
{
    Q_ASSERT(dictionary != nullptr);
    fromUser = false;
    const QStringView whole = TrimControls(part);
    // Every text tried below begins the whole.
    const qsizetype boulderMarkEnd = BoulderMarkEnd(whole);
    const qsizetype innermost = WithoutTrailingLayers(whole).size();
    // The first user form ending each try, all found at once, in a few steps a try.
    const std::vector<const TUserRockFormData*> userForms = dictionary->FindUserFormBySuffixEach(whole, innermost);
    const auto userFormEnding = [&](QStringView text) {
        return userForms[static_cast<std::size_t>(text.size() - innermost)];
    };
    // Each trailing 層 is one more try on the text without it (and without the blanks before it).
    // The tries differ only in that run of 層 and blanks, which the soil classification's rewriting
    // and cutting pass over: the name is cut once, and each try classifies a shorter base word.
    std::optional<SoilNameCut> layered;
    QStringView text = whole;
    while (text.endsWith(LayerMark)) {
        if (!layered)
            layered = CutSoilName(whole.toString());
        const qsizetype baseEnd = layered->Text.size() - (whole.size() - text.size());
        if (RecognizeWhole(text, userFormEnding(text), boulderMarkEnd, kind, code, *dictionary, fromUser,
                           [&] { return ClassifySoilCut(*layered, baseEnd, kind, code); })) {
            matchedText = text.toString();
            return true;
        }
        text = TrimControls(text.chopped(1));
    }
    matchedText = text.toString();
    if (text.isEmpty())
        return false;
    if (RecognizeWhole(text, userFormEnding(text), boulderMarkEnd, kind, code, *dictionary, fromUser,
                       [&] { return ClassifySoilName(matchedText, kind, code); }))
        return true;
    return RecognizeTail(text, kind, code, *dictionary, matchedText, fromUser);
}

RecognisedCode RecognizeCodeToPlace(const QString& part, int& kind, int& code, TRockFormDatas* dictionary,
                                    QString& matchedText)
{
    RecognisedCode result;
    bool fromUser = false;
    if (RecognizeNamePart(part, kind, code, dictionary, matchedText, fromUser)) {
        result.Kind = kind;
        result.Code = TTaggedInt(code, fromUser ? 1 : 0);
    }
    return result;
}

int PlaceNamePart(QString part, TRockClass* rockClass, TRockFormDatas* dictionary, QString& matchedText)
{
    Q_ASSERT(rockClass != nullptr);
    int kind = 0;
    int code = 0;
    const RecognisedCode recognised = RecognizeCodeToPlace(part, kind, code, dictionary, matchedText);
    TTaggedInt* slot = rockClass->CodeInSlot(recognised.Kind);
    if (slot == nullptr)
        return -1;
    const TTaggedInt* counterpart = rockClass->CodeInSlot(CounterpartSlot(recognised.Kind));
    if (!counterpart->IsNull() || slot->Tag != 99)
        return 1;
    *slot = recognised.Code;
    return 0;
}

int FillRockClass(const QStringList& parts, int startIndex, TRockClass* rockClass, QString& matchedText)
{
    TRockFormDatas* dictionary = TRockFormDatas::GetInstance();
    const int count = static_cast<int>(parts.size());
    if (startIndex < count) {
        for (int i = qMax(startIndex, 0); i < count; ++i) {
            if (PlaceNamePart(parts[i], rockClass, dictionary, matchedText) == 1)
                return i;
        }
        return count;
    }
    if (matchedText.isEmpty() || startIndex != count || count == 0)
        return count;
    const QString& last = parts.back();
    if (last.size() <= matchedText.size())
        return count;
    QString headMatch;
    const int result = PlaceNamePart(last.first(last.size() - matchedText.size()), rockClass, dictionary, headMatch);
    return result == 1 ? count : 99;
}
