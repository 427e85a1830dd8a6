// Speed of the soil name classification over the stratum names of a large survey: every
// stratum of every imported log goes through it.
#include <benchmark/benchmark.h>

#include <QStringList>
#include <array>
#include <cstddef>

#include "rockname/SoilNameClassification.h"

namespace {

// Stratum names as logs write them: an optional admixture word with one of its spellings,
// an optional quality word, an optional grain size, a base word with its notes; a few
// stones and rocks among them.
QStringList MakeSoilNames(int count)
{
    const std::array admixtures = {u"", u"礫混じり", u"砂まじり", u"シルト混り", u"貝殻混じり",
                                   u"玉石混じり", u"れきまじり", u"腐植物混じり", u"サンゴ混じり"};
    const std::array qualities = {u"", u"砂質", u"シルト質", u"粘土質", u"礫質", u"有機質", u"火山灰質"};
    const std::array sizes = {u"", u"", u"細", u"中", u"粗", u"細粒", u"極細粒"};
    const std::array bases = {u"礫",     u"砂",   u"砂礫",     u"シルト", u"粘土",
                              u"亜円礫", u"角礫", u"有機質土", u"火山灰", u"火山灰質粘性土",
                              u"玉石",   u"亜角粗石", u"砂岩", u"粘土（低液性限界）", u"火土（II型）"};
    QStringList names;
    names.reserve(count);
    // Walks the combinations with co-prime steps so that neighbouring strata differ.
    for (int i = 0; i < count; ++i) {
        QString name;
        name += QStringView(admixtures[(i * 5) % admixtures.size()]);
        name += QStringView(qualities[(i * 3) % qualities.size()]);
        name += QStringView(sizes[(i * 2) % sizes.size()]);
        name += QStringView(bases[i % bases.size()]);
        names.push_back(name);
    }
    return names;
}

void ClassifySoilNames(benchmark::State& state)
{
    const QStringList names = MakeSoilNames(static_cast<int>(state.range(0)));
    std::size_t classified = 0;
    for (auto _ : state) {
        classified = 0;
        for (const QString& name : names) {
            int kind = 0;
            int code = 0;
            if (ClassifySoilName(name, kind, code))
                ++classified;
            benchmark::DoNotOptimize(code);
        }
    }
    state.SetItemsProcessed(state.iterations() * names.size());
    state.counters["classified"] = static_cast<double>(classified);
}

} // namespace

BENCHMARK(ClassifySoilNames)->Arg(5000)->Unit(benchmark::kMicrosecond);
