// Speed of the two stratum name analyses over generated stratum names, with the shipped rock-form
// dictionary: every stratum of every imported log goes through one of them.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QStringList>
#include <array>
#include <vector>

#include "boring/TRockSoil.h"
#include "rockname/RockSoilNameAnalysis.h"
#include "rockname/Rockformdata.h"
#include "ShippedDictionary.h"

namespace {

// Constituents as logs write them (dictionary rocks, soil names, unknown words), joined as single
// names, pairs with a separator or without, layer words and bracket notes.
QStringList MakeStratumNames(int count)
{
    const std::array words = {u"溶結凝灰岩", u"火山礫凝灰岩", u"表土",      u"盛土",     u"砂質粘土",
                              u"礫混じり粘土", u"玉石混じり砂礫", u"緑色片岩", u"蛇紋岩", u"砂岩",
                              u"泥岩",         u"シルト",         u"風化花崗岩", u"人工材料"};
    const std::array joins = {u"", u"・", u"", u"、", u"･", u"優勢"};
    const std::array endings = {u"", u"", u"互層", u"混在層", u"層", u"混在岩"};
    const std::array notes = {u"", u"", u"", u"(砂岩)", u"（泥岩・頁岩）", u"(礫混じり)"};
    QStringList names;
    names.reserve(count);
    for (int i = 0; i < count; ++i) {
        QString name = QString::fromUtf16(words[i % words.size()]);
        const auto join = joins[(i * 5) % joins.size()];
        if ((i / 3) % 2 == 0) {
            name += QStringView(join);
            name += QStringView(words[(i * 7 + 3) % words.size()]);
        }
        name += QStringView(endings[(i * 3) % endings.size()]);
        name += QStringView(notes[(i * 11) % notes.size()]);
        names.push_back(name);
    }
    return names;
}

void AnalyzeRockSoilNames(benchmark::State& state)
{
    ShippedDictionary shipped;
    const QStringList names = MakeStratumNames(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        for (const QString& name : names) {
            TRockClassList out;
            std::vector<TUnplacedNamePart> unplaced;
            AnalyzeRockSoilName(name, out, unplaced);
            benchmark::DoNotOptimize(out);
        }
    }
    state.SetItemsProcessed(state.iterations() * names.size());
}

void AnalyzeRockSoils(benchmark::State& state)
{
    ShippedDictionary shipped;
    const QStringList names = MakeStratumNames(static_cast<int>(state.range(0)));
    TRockClassList stored;
    stored.Add(TRockClass());
    stored.Classes.front().Rock = TTaggedInt(221030300, 99);
    for (auto _ : state) {
        for (const QString& name : names) {
            TRockSoil stratum;
            stratum.Name = name;
            stratum.AddRockClassList(stored);
            AnalyzeRockSoil(&stratum);
            benchmark::DoNotOptimize(stratum);
        }
    }
    state.SetItemsProcessed(state.iterations() * names.size());
}

} // namespace

BENCHMARK(AnalyzeRockSoilNames)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(AnalyzeRockSoils)->Arg(10000)->Unit(benchmark::kMillisecond);
