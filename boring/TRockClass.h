#pragma once

#include <vector>

#include "boring/TValueObject.h"

// The four 9-digit codes of one component of a stratum name. Tag 99 means no owner given yet.
class TRockClass {
public:
    TTaggedInt Rock{NullInt, 99};
    TTaggedInt Lithofacies{NullInt, 99};
    TTaggedInt MetamorphicRock{NullInt, 99};
    TTaggedInt MetamorphicLithofacies{NullInt, 99};

    // The code that a conversion slot (1 rock, 2 lithofacies, 3 metamorphic rock,
    // 4 metamorphic lithofacies) names; null for any other slot.
    TTaggedInt* CodeInSlot(int slot);
    const TTaggedInt* CodeInSlot(int slot) const;
};

// The classification of one stratum: its layer kind and its components in name order.
class TRockClassList {
public:
    static constexpr std::int32_t SingleLayer = 1;
    static constexpr std::int32_t AlternatingBeds = 2;
    static constexpr std::int32_t MixedLayer = 3;

    // Null, after a message, for an index outside the list; callers must check.
    TRockClass* GetItem(int index);
    const TRockClass* GetItem(int index) const;
    int GetCount() const { return static_cast<int>(Classes.size()); }
    void Add(const TRockClass& rockClass) { Classes.push_back(rockClass); }
    // Kind stays.
    void Clear() { Classes.clear(); }

    std::int32_t Kind = SingleLayer;
    std::vector<TRockClass> Classes;
};
