#include "rockname/NamePartRecognition.h"

#include <QtGlobal>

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
bool FindBuiltIn(const TRockFormDatas& dictionary, const QString& name, int& kind, int& code)
{
    TRockFormNameEntry entry;
    if (!dictionary.FindByName(name, &entry) || entry.Nodes.empty())
        return false;
    const TRockFormData* node = entry.Primary != nullptr ? entry.Primary : entry.Nodes.front();
    kind = node->Type;
    code = node->Code;
    return true;
}

// The whole text through every dictionary and the soil classification.
bool RecognizeWhole(const QString& text, int& kind, int& code, TRockFormDatas& dictionary, bool& fromUser)
{
    if (MatchUserSoilForm(text, kind, code, &dictionary)) {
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
    return ClassifySoilName(text, kind, code);
}

// The tails of text, longest first, down to two characters; matchedText ends as the last tried.
bool RecognizeTail(int& kind, int& code, const TRockFormDatas& dictionary, QString& matchedText, bool& fromUser)
{
    while (matchedText.size() >= 3) {
        matchedText.remove(0, 1);
        if (FindBuiltIn(dictionary, matchedText, kind, code))
            return true;
        TUserRockFormData user;
        if (dictionary.FindUserForm(matchedText, user) && !IsSoilCode(user.Code)) {
            kind = user.Type;
            code = user.Code;
            fromUser = true;
            return true;
        }
    }
    return false;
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
    // Each trailing 層 is one more try on the text without it; a loop, as a name may hold many.
    for (;;) {
        fromUser = false;
        matchedText = TrimControls(part).toString();
        if (matchedText.isEmpty())
            return false;
        if (RecognizeWhole(matchedText, kind, code, *dictionary, fromUser))
            return true;
        if (!matchedText.endsWith(LayerMark))
            return RecognizeTail(kind, code, *dictionary, matchedText, fromUser);
        part = matchedText.chopped(1);
    }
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
