/*
 * Converts a stratum between the two-part name of older document versions and its classification
 * lists. Compose sets Name and Symbol from part 0. When both codes fill the same slot it joins
 * part 1 as alternating beds; otherwise it merges part 1's code into the one component. It adds
 * the list only if both conversions succeed. PartRules holds what differs between geology codes
 * and classification codes, and ComposeNameParts rebuilds NameParts from the first list, Name and
 * Symbol.
 */
#include "boring/TRockSoil.h"

#include <QStringList>

#include "boring/ClassificationCodes.h"

namespace {

const QString PartSeparator = QStringLiteral("・");
const QString AlternatingBeds = QStringLiteral("互層");
constexpr std::int32_t MixedLayerCode = 20170;
const QString MixedLayerSymbol = QStringLiteral("Mx");

using Conversion = bool (*)(TRockClass& result, TTaggedInt& code, int& slot);

// How the two name-part code systems differ in composing a stratum.
struct PartRules {
    Conversion convert;
    // Whether a code that does not convert is marked (tag 1) in the name parts themselves.
    bool marksNameParts;
    // Whether the name joins both parts also when their codes fill different slots.
    bool joinsPartsOfDifferentSlots;
};

constexpr PartRules GeologyRules{GeologyCodeToRockClass, false, false};
constexpr PartRules SoilRockRules{ClassificationCodeToRockClass, true, true};

bool ConvertPart(const PartRules& rules, TRockClass& result, TTaggedInt& partCode, int& slot)
{
    if (rules.marksNameParts)
        return rules.convert(result, partCode, slot);
    // The converter gets a tag-0 copy, so whatever it writes into the code stays out of the stored
    // name part.
    TTaggedInt copy(partCode.Value, 0);
    return rules.convert(result, copy, slot);
}

// The old code of a class. Without the alternative numbering the class of the table's
// second row keeps that row's own code, where the alternative numbering gives 3000.
std::int32_t OldClassificationCode(const TRockClass& entry, bool alternativeNumbering)
{
    const TRockCodeMapping& ownNumberRow = ClassificationCodeTable[1];
    if (!alternativeNumbering && entry.Rock.Value == ownNumberRow.RockCode)
        return ownNumberRow.OldCode;
    return RockClassToClassificationCode(entry);
}

bool Compose(TRockSoil& stratum, const PartRules& rules)
{
    TRockSoilNameParts& parts = stratum.NameParts;
    TRockClassList working;
    TRockClass first;
    int firstSlot = 1;
    bool converted = ConvertPart(rules, first, parts.Codes[0], firstSlot);
    stratum.Name = parts.Names[0];
    stratum.Symbol = parts.Symbols[0];

    if (parts.Codes[1].IsNull()) {
        working.Kind = TRockClassList::SingleLayer;
        working.Add(first);
    } else {
        TRockClass second;
        int secondSlot = 1;
        // The conversion is written before "&& converted", so part 1 is converted, and its slot
        // set, even when part 0 failed.
        converted = ConvertPart(rules, second, parts.Codes[1], secondSlot) && converted;
        if (secondSlot == firstSlot) {
            stratum.Name += PartSeparator + parts.Names[1];
            // Two one-unit names around the separator make three units and get no suffix; two
            // two-unit names make five and get it.
            if (stratum.Name.size() >= 4 && !stratum.Name.endsWith(AlternatingBeds))
                stratum.Name += AlternatingBeds;
            stratum.Symbol += PartSeparator + parts.Symbols[1];
            working.Kind = TRockClassList::AlternatingBeds;
            working.Add(first);
            working.Add(second);
        } else {
            // Two codes of different kinds describe one component.
            if (TTaggedInt* code = second.CodeInSlot(secondSlot))
                *first.CodeInSlot(secondSlot) = *code;
            // The symbol stays part 0's alone; only the classification-code rules add part 1's
            // name.
            if (rules.joinsPartsOfDifferentSlots)
                stratum.Name += PartSeparator + parts.Names[1];
            // first now holds part 1's code in that slot when the slot is 1 to 4, and Kind stays
            // single layer.
            working.Add(first);
        }
    }

    // On success the list goes after any lists the stratum already has.
    if (converted) {
        stratum.AddRockClassList(working);
        return true;
    }
    // A placeholder, so that a stratum always has a class to look at.
    if (stratum.RockClassLists.empty())
        stratum.AddRockClassList(TRockClassList());
    TRockClassList& list = stratum.RockClassLists.front();
    if (list.Classes.empty())
        list.Add(TRockClass());
    return false;
}

} // namespace

TRockClassList* TRockSoil::GetRockClassList(int index)
{
    if (index == 0 && RockClassLists.empty())
        RockClassLists.emplace_back();
    if (index < 0 || index >= static_cast<int>(RockClassLists.size()))
        return nullptr;
    return &RockClassLists[static_cast<std::size_t>(index)];
}

bool TRockSoil::ComposeFromGeologyParts()
{
    return Compose(*this, GeologyRules);
}

bool TRockSoil::ComposeFromSoilRockParts()
{
    return Compose(*this, SoilRockRules);
}

bool TRockSoil::ComposeNameParts(int mode)
{
    if (RockClassLists.empty())
        return false;
    // Modes 2, 16 and 32 choose the alternative numbering; any other mode the standard one.
    const bool alternativeNumbering = mode == 2 || mode == 16 || mode == 32;
    const TRockClassList& list = RockClassLists.front();
    TRockSoilNameParts parts;
    const auto oldCode = [&](int index, TTaggedInt& code) {
        if (const TRockClass* entry = list.GetItem(index)) // shows its message when there is none
            code = TTaggedInt(OldClassificationCode(*entry, alternativeNumbering), 0);
    };

    if (list.Kind == TRockClassList::MixedLayer) {
        parts.Codes[0] = TTaggedInt(MixedLayerCode, 0);
        parts.Names[0] = Name;
        parts.Symbols[0] = MixedLayerSymbol;
    } else if (list.Kind == TRockClassList::SingleLayer) {
        oldCode(0, parts.Codes[0]);
        parts.Names[0] = Name;
        parts.Symbols[0] = Symbol;
    } else {
        // Only the first two pieces are read; an empty Name splits into one piece and fails,
        // leaving NameParts as they were.
        const QStringList names = Name.split(PartSeparator);
        if (names.size() == 1)
            return false;
        parts.Names[0] = names[0];
        oldCode(0, parts.Codes[0]);
        QString second = names[1];
        // chop takes off the last two code units, the length of the suffix.
        if (second.contains(AlternatingBeds))
            second.chop(2);
        parts.Names[1] = second;
        oldCode(1, parts.Codes[1]);
        if (!Symbol.isEmpty()) {
            const QStringList symbols = Symbol.split(PartSeparator);
            parts.Symbols[0] = symbols[0];
            // value gives empty text when the symbol has no separator, where names[1] is guarded
            // by the size check above.
            parts.Symbols[1] = symbols.value(1);
        }
    }
    NameParts = parts;
    return true;
}
