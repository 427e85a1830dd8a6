#pragma once

#include <QString>
#include <array>
#include <vector>

#include "boring/TDepthDataObject.h"
#include "boring/TRockClass.h"

// The two-part stratum name of document versions up to 2.10: part i is Names[i], Symbols[i]
// and its old classification code Codes[i].
class TRockSoilNameParts {
public:
    // Empty texts and both codes not set with tag 0.
    void Clear() { *this = TRockSoilNameParts(); }

    std::array<QString, 2> Names;
    std::array<QString, 2> Symbols;
    std::array<TTaggedInt, 2> Codes;
};

// One stratum of a borehole log: its bottom depth, name, symbol and classification, and the
// two-part name of the older document versions.
class TRockSoil : public TBasicDepthDataObject {
public:
    // Index 0 on a stratum without lists first adds an empty single-layer list. Null for an
    // index outside the lists. Valid until the lists change.
    TRockClassList* GetRockClassList(int index);
    void AddRockClassList(const TRockClassList& list) { RockClassLists.push_back(list); }
    void ClearRockClassLists() { RockClassLists.clear(); }

    // Name, symbol and classification from the name parts of version 1.10 (geology codes) or
    // 2.00 to 2.10 (classification codes). False when a code does not convert: the stratum then
    // has a placeholder classification and its name is left for the name analysis.
    bool ComposeFromGeologyParts();
    bool ComposeFromSoilRockParts();
    // The name parts from the first list, the name and the symbol. False, with the name parts
    // unchanged, when there is no list or an alternating layer's name has no "・". A part whose
    // class the list lacks keeps its code not set, after the list's message.
    bool ComposeNameParts(int mode);

    QString Name;
    QString Symbol;
    std::vector<TRockClassList> RockClassLists;
    TRockSoilNameParts NameParts;
};
