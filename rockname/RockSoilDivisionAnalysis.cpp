// AnalyzeRockSoil: the name analysis of document versions 3.00 and 4.00.
#include <QStringList>
#include <utility>

#include "base/TextTrim.h"
#include "boring/TRockSoil.h"
#include "rockname/CompoundNameSplit.h"
#include "rockname/NamePartRecognition.h"
#include "rockname/RockClassSlotFilling.h"
#include "rockname/RockSoilNameAnalysis.h"
#include "rockname/Rockformdata.h"

namespace {

// Maps the fullwidth parentheses and the halfwidth middle dot to their normal forms and returns
// every other character as it is.
QChar NormalCharacter(QChar c)
{
    switch (c.unicode()) {
    case 0xFF08: return u'(';
    case 0xFF09: return u')';
    case 0xFF65: return u'・';
    default: return c;
    }
}

// Tag 0 on each stored code whose value the name gives at the same place, 1 on the others.
void ConfirmCodes(TRockClass& stored, const TRockClass& parsed)
{
    for (int kind = RockFormRock; kind <= RockFormMForm; ++kind) {
        TTaggedInt* code = stored.CodeInSlot(kind);
        code->Tag = code->Value == parsed.CodeInSlot(kind)->Value ? 0 : 1;
    }
}

// Tags every set code of the rock class 1, and unset codes keep whatever tag they had.
void QuestionSetCodes(TRockClass& stored)
{
    for (int kind = RockFormRock; kind <= RockFormMForm; ++kind) {
        TTaggedInt* code = stored.CodeInSlot(kind);
        if (!code->IsNull())
            code->Tag = 1;
    }
}

// Reads rock class 1 of parsed whenever its kind is not single. ParseRockSoilName always adds two
// rock classes for such a kind, so that class exists.
void CompareClassification(TRockClassList& stored, const TRockClassList& parsed)
{
    // With another layer kind the slots are not compared one by one; every set code of the first
    // two stored rock classes is tagged 1 instead.
    if (stored.Kind != parsed.Kind) {
        QuestionSetCodes(*stored.GetItem(0));
        if (stored.GetCount() >= 2)
            QuestionSetCodes(*stored.GetItem(1));
        return;
    }
    ConfirmCodes(*stored.GetItem(0), *parsed.GetItem(0));
    if (parsed.Kind == TRockClassList::SingleLayer)
        return;
    // A stored layer of one constituent shows the list's access message here, as it always has.
    if (TRockClass* second = stored.GetItem(1))
        ConfirmCodes(*second, *parsed.GetItem(1));
}

} // namespace

bool NormalizeRockSoilBrackets(QString& text)
{
    // text keeps this trimmed form even when the function returns false.
    text = TrimControls(text).toString();
    QString normal = text;
    for (QChar& c : normal)
        c = NormalCharacter(c);
    // Comparing the whole mapped string with the trimmed one tells whether any character was
    // mapped at all.
    if (normal == text)
        return false;
    text = std::move(normal);
    return true;
}

bool ParseRockSoilName(QString name, TRockClassList* out)
{
    if (name.isEmpty())
        return false;
    TRockFormDatas* dictionary = TRockFormDatas::GetInstance();
    // The whole note is placed as one part into a scratch rock class, and only a single-layer name
    // uses its codes.
    const RockSoilNameBody cut = CutRockSoilName(name);
    TRockClass note;
    if (!cut.Note.isEmpty()) {
        QString noteMatch;
        PlaceNamePart(cut.Note, &note, dictionary, noteMatch);
    }
    out->Kind = cut.LayerKind;
    const QStringList parts = SplitNameParts(cut.Body, u"・･-,，、");

    QString matchedText;
    TRockClass first;
    // next is the index of the part whose slot was taken, or the number of parts. The second
    // constituent starts there, and matchedText carries over so that FillRockClass can try the
    // head of the last part.
    const int next = FillRockClass(parts, 0, &first, matchedText);
    if (cut.LayerKind == TRockClassList::SingleLayer) {
        // Note codes fill only the slots the name left unset, so a code the name gives always wins
        // over the note.
        for (int kind = RockFormRock; kind <= RockFormMForm; ++kind) {
            const TTaggedInt* noteCode = note.CodeInSlot(kind);
            TTaggedInt* code = first.CodeInSlot(kind);
            if (!noteCode->IsNull() && code->IsNull())
                *code = *noteCode;
        }
        out->Add(first);
        return true;
    }
    TRockClass second;
    // 99: the second constituent stood in front of the first in the text.
    if (FillRockClass(parts, next, &second, matchedText) == 99) {
        out->Clear();
        out->Add(second);
        out->Add(first);
    } else {
        out->Add(first);
        out->Add(second);
    }
    return true;
}

void AnalyzeRockSoil(TRockSoil* stratum)
{
    if (stratum->Name.isEmpty())
        return;
    QString normal = stratum->Name;
    if (NormalizeRockSoilBrackets(normal))
        stratum->Name = normal;
    TRockClassList parsed;
    // The result is not checked because the name is not empty here: a mapped name still holds the
    // mapped character. Parsing therefore always fills parsed.
    ParseRockSoilName(stratum->Name, &parsed);

    // Only the first stored list is compared. When the stored lists are replaced, any later lists
    // are dropped with the rest.
    TRockClassList* stored = stratum->RockClassLists.empty() ? nullptr : stratum->GetRockClassList(0);
    if (stored == nullptr || stored->GetCount() == 0 || HasNoCodeSet(*stored->GetItem(0))) {
        stratum->ClearRockClassLists();
        stratum->AddRockClassList(parsed);
        return;
    }
    CompareClassification(*stored, parsed);
}
