#pragma once

#include <QString>
#include <ostream>
#include <vector>

#include "FakeRockDictionary.h"
#include "boring/TRockSoil.h"

// What a stratum reader made of one stratum, comparable and printable in test tables.
struct ListSummary {
    int Kind;
    std::vector<Slots> Classes;
    bool operator==(const ListSummary&) const = default;
};

struct StratumSummary {
    double Depth; // -1 when not set
    QString Name;
    QString Symbol;
    std::vector<ListSummary> Lists;
    bool operator==(const StratumSummary&) const = default;
};

inline std::vector<StratumSummary> Summarize(const std::vector<TRockSoil>& strata)
{
    std::vector<StratumSummary> all;
    for (const TRockSoil& stratum : strata) {
        StratumSummary& summary = all.emplace_back(StratumSummary{
            stratum.Depth.IsNull() ? -1 : stratum.Depth.ToDouble(), stratum.Name, stratum.Symbol, {}});
        for (const TRockClassList& list : stratum.RockClassLists)
            summary.Lists.push_back({list.Kind, SlotsIn(list)});
    }
    return all;
}

inline void PrintTo(const StratumSummary& stratum, std::ostream* out)
{
    *out << "{" << stratum.Depth << " \"" << stratum.Name.toStdString() << "\" \"" << stratum.Symbol.toStdString()
         << "\"";
    for (const ListSummary& list : stratum.Lists) {
        *out << " kind " << list.Kind << " [";
        for (const Slots& codes : list.Classes) {
            *out << " (";
            for (const Slot& slot : codes) {
                PrintTo(slot, out);
                *out << " ";
            }
            *out << ")";
        }
        *out << " ]";
    }
    *out << "}";
}

// Rock classes in slot order rock, lithofacies, metamorphic rock, metamorphic lithofacies; a slot
// the reader and the analyses left alone is not set with tag 99.
constexpr Slot Unset{};
inline Slots RockOnly(int code, int tag) { return {Slot{code, tag}, Unset, Unset, Unset}; }
