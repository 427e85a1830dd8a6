/*
 * Writes recognised codes into the slots of rock classes and tests which slots are set.
 * SetRockClassSlot and the two predicates work on one TRockClass through CodeInSlot, which gives
 * null for a kind that has no slot. CompleteFormOnlyLayer drives RecognizeCodeToPlace over the
 * note's parts, carrying one kind and code from part to part. It may grow the list from one rock
 * class to two, and the second is opened with the first one's form codes so that both constituents
 * share them.
 */
#include "rockname/RockClassSlotFilling.h"

#include <QtGlobal>

#include "boring/TRockClass.h"
#include "rockname/NamePartRecognition.h"
#include "rockname/Rockformdata.h"

bool SetRockClassSlot(TRockClass* rockClass, int kind, const TTaggedInt& code, bool& slotTaken)
{
    Q_ASSERT(rockClass != nullptr);
    TTaggedInt* slot = rockClass->CodeInSlot(kind);
    // A null slot means the kind has no slot, and slotTaken is then left as the caller set it.
    if (slot == nullptr)
        return false;
    slotTaken = !slot->IsNull();
    if (!slotTaken)
        *slot = code;
    return true;
}

bool HasFormCodeOnly(const TRockClass* rockClass)
{
    Q_ASSERT(rockClass != nullptr);
    return rockClass->Rock.IsNull() && rockClass->MetamorphicRock.IsNull()
        && (!rockClass->Lithofacies.IsNull() || !rockClass->MetamorphicLithofacies.IsNull());
}

bool HasNoCodeSet(const TRockClass& rockClass)
{
    for (int kind = RockFormRock; kind <= RockFormMForm; ++kind) {
        if (!rockClass.CodeInSlot(kind)->IsNull())
            return false;
    }
    return true;
}

bool CompleteFormOnlyLayer(TRockClassList* list, const QStringList& parts, int startIndex,
                           std::vector<TUnplacedNamePart>& unplaced)
{
    Q_ASSERT(list != nullptr);
    if (list->GetCount() != 1 || !HasFormCodeOnly(list->GetItem(0)))
        return false;
    TRockFormDatas* dictionary = TRockFormDatas::GetInstance();
    int current = 0;
    QString matchedText;
    // One kind and code for all parts: recognition builds on what the part before left.
    int kind = 0;
    int code = 0;
    const int count = static_cast<int>(parts.size());
    for (int i = qMax(startIndex, 0); i < count; ++i) {
        const RecognisedCode recognised = RecognizeCodeToPlace(parts[i], kind, code, dictionary, matchedText);
        // Only rock kinds are placed, since the form codes are already in the single rock class.
        // An unrecognised part arrives here with kind -1 and is recorded too.
        if (recognised.Kind != RockFormRock && recognised.Kind != RockFormMRock) {
            unplaced.emplace_back(parts[i], matchedText, -1, -1);
            continue;
        }
        TTaggedInt* slot = list->GetItem(current)->CodeInSlot(recognised.Kind);
        if (slot->IsNull()) {
            *slot = recognised.Code;
            continue;
        }
        // The first taken slot opens rock class 1 and moves current there, so later rock parts
        // fill that class's empty slots instead.
        if (current == 0) {
            const TRockClass* first = list->GetItem(0);
            TRockClass opened;
            opened.Lithofacies = first->Lithofacies;
            opened.MetamorphicLithofacies = first->MetamorphicLithofacies;
            *opened.CodeInSlot(recognised.Kind) = recognised.Code;
            list->Add(opened);
            current = 1;
            continue;
        }
        // A taken slot in rock class 1 ends the run. This part and every part after it go to
        // unplaced with their own text, not the recognised one.
        for (int j = i; j < count; ++j)
            unplaced.emplace_back(parts[j], parts[j], -1, -1);
        return true;
    }
    return true;
}
