// AnalyzeRockSoilName: the name analysis of the older document versions.
#include <QStringList>
#include <utility>

#include "rockname/CompoundNameSplit.h"
#include "rockname/NamePartRecognition.h"
#include "rockname/RockClassSlotFilling.h"
#include "rockname/RockSoilNameAnalysis.h"
#include "rockname/Rockformdata.h"

namespace {

const TTaggedInt UnknownRock(999999999, 0);

// Makes entry the first of a list that held only former.
void PutInFront(TRockClassList& out, const TRockClass& entry)
{
    const TRockClass former = *out.GetItem(0);
    out.Clear();
    out.Add(entry);
    out.Add(former);
}

// A layered name that found one constituent: what stood in front of the name recognised at the end
// of the first part becomes a constituent before it, or else the placeholder joins the layer.
void CompleteLayer(TRockClassList& out, const TUnplacedNamePart& first, TRockFormDatas* dictionary)
{
    if (first.Text.size() > first.MatchedText.size()) {
        QString matchedText;
        int kind = 0;
        int code = 0;
        const RecognisedCode head = RecognizeCodeToPlace(first.Text.first(first.Text.size() - first.MatchedText.size()),
                                                         kind, code, dictionary, matchedText);
        TRockClass entry;
        bool taken = false;
        if (SetRockClassSlot(&entry, head.Kind, head.Code, taken))
            PutInFront(out, entry);
    }
    if (out.GetCount() != 1)
        return;
    TRockClass filler;
    filler.Rock = UnknownRock;
    if (first.Kind != -1) {
        out.Add(filler);
        return;
    }
    TRockClass* only = out.GetItem(0);
    if (only->Rock.IsNull() && only->MetamorphicRock.IsNull())
        only->Rock = UnknownRock;
    PutInFront(out, filler);
}

} // namespace

bool AnalyzeRockSoilName(QString name, TRockClassList& out, std::vector<TUnplacedNamePart>& unplaced)
{
    int layerKind = TRockClassList::SingleLayer;
    QStringList parts;
    int notePartIndex = -1;
    if (!SplitRockSoilName(std::move(name), layerKind, parts, notePartIndex))
        return false;
    unplaced.clear();
    TRockFormDatas* dictionary = TRockFormDatas::GetInstance();
    out.Clear();
    out.Add(TRockClass());
    out.Kind = layerKind;

    int current = 0;
    QString matchedText;
    // Carried from part to part: recognition builds on what the part before left.
    int kind = 0;
    int code = 0;
    bool somePartNotPlaced = false;
    const int mainCount = notePartIndex >= 0 ? notePartIndex : static_cast<int>(parts.size());
    for (int i = 0; i < mainCount; ++i) {
        const RecognisedCode recognised = RecognizeCodeToPlace(parts[i], kind, code, dictionary, matchedText);
        bool taken = false;
        // Two parts of a layered name are two constituents, whatever their kinds.
        if (layerKind != TRockClassList::SingleLayer && mainCount == 2 && i == 1) {
            out.Add(TRockClass());
            current = 1;
            SetRockClassSlot(out.GetItem(current), recognised.Kind, recognised.Code, taken);
        } else if (!SetRockClassSlot(out.GetItem(current), recognised.Kind, recognised.Code, taken)) {
            unplaced.emplace_back(parts[i], matchedText, -1, -1);
            somePartNotPlaced = true;
            continue;
        }
        if (!taken) {
            unplaced.emplace_back(parts[i], matchedText, recognised.Kind, current);
            continue;
        }
        if (current == 0) {
            out.Add(TRockClass());
            current = 1;
            SetRockClassSlot(out.GetItem(current), recognised.Kind, recognised.Code, taken);
            unplaced.emplace_back(parts[i], matchedText, recognised.Kind, current);
            continue;
        }
        // Never a third constituent.
        for (int j = i; j < mainCount; ++j)
            unplaced.emplace_back(parts[j], parts[j], -1, -1);
        somePartNotPlaced = true;
        break;
    }

    if (notePartIndex >= 0) {
        const bool completed = static_cast<int>(parts.size()) - notePartIndex >= 2
            && CompleteFormOnlyLayer(&out, parts, notePartIndex, unplaced);
        if (!completed) {
            int noteKind = 0;
            int noteCode = 0;
            const RecognisedCode note =
                RecognizeCodeToPlace(parts[notePartIndex], noteKind, noteCode, dictionary, matchedText);
            bool taken = false;
            if (!SetRockClassSlot(out.GetItem(current), note.Kind, note.Code, taken)) {
                unplaced.emplace_back(parts[notePartIndex], matchedText, -1, -1);
                somePartNotPlaced = true;
            }
        }
    }

    if (layerKind == TRockClassList::SingleLayer) {
        if (out.GetCount() >= 2)
            out.Kind = TRockClassList::MixedLayer;
        if (HasNoCodeSet(*out.GetItem(0)))
            out.GetItem(0)->Rock = UnknownRock;
    } else if (out.GetCount() == 1 && !unplaced.empty()) {
        // A layered name has at least one main part, so its first record is there.
        CompleteLayer(out, unplaced.front(), dictionary);
    }

    if (!somePartNotPlaced)
        unplaced.clear();
    return true;
}
