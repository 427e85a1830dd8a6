#pragma once

#include <QString>
#include <ostream>
#include <span>
#include <vector>

#include "BedDataHarness.h"
#include "FakeRockDictionary.h"
#include "boring/TRockSoil.h"

struct StrataCase;

// The stratum readers with the small test dictionary installed (砂岩 201010000, 泥岩 201020000,
// 縞 the form 300000010, 片岩 the metamorphic rock 400000020; other names give no rock) and the
// messages recorded.
class StrataHarness : public BedDataHarness {
protected:
    // The families read by the stratum reader that the driver calls for the version.
    bool ReadStrata(std::int32_t versionNumber, const QString& families)
    {
        TBoringXmlCursor& data = Load(families, versionNumber);
        if (versionNumber == 110)
            return reader.ReadGeologyClass(data);
        if (versionNumber < 300)
            return reader.ReadSoilRockClass(data);
        if (versionNumber == 300)
            return reader.ReadRockSoilClass(data);
        return reader.ReadEngineeringGeologyName(data);
    }

    // Each case read on its own: result, strata and warnings; no message at all.
    void ExpectStrata(std::span<const StrataCase> cases);

    MessageRecorder messages;
    FakeRockDictionary rocks;
};

constexpr int Sandstone = FakeRockDictionary::Sandstone;
constexpr int Mudstone = FakeRockDictionary::Mudstone;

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

// One document read by the version's stratum reader, and what it gives.
struct StrataCase {
    const char* what;
    std::int32_t version;
    QString families;
    bool result;
    std::vector<StratumSummary> strata;
    QStringList warnings;
};

inline void StrataHarness::ExpectStrata(std::span<const StrataCase> cases)
{
    for (const StrataCase& c : cases) {
        ClearErrorsAndWarnings();
        EXPECT_EQ(ReadStrata(c.version, c.families), c.result) << c.what;
        EXPECT_EQ(Summarize(records.RockSoils), c.strata) << c.what;
        EXPECT_EQ(Warnings(), c.warnings) << c.what;
    }
    EXPECT_TRUE(messages.Messages().isEmpty()) << messages.Messages().join(u'\n').toStdString();
}
