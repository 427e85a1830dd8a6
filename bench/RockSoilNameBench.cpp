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
#include "rockname/Userrockformdata.h"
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

// Hostile names: a rock name followed by a long run of 層, and a long text no dictionary knows;
// each through both analyses.
void AnalyzeBothWays(const QString& name)
{
    TRockClassList out;
    std::vector<TUnplacedNamePart> unplaced;
    AnalyzeRockSoilName(name, out, unplaced);
    TRockSoil stratum;
    stratum.Name = name;
    AnalyzeRockSoil(&stratum);
    benchmark::DoNotOptimize(out);
    benchmark::DoNotOptimize(stratum);
}

void AnalyzeLayeredName(benchmark::State& state)
{
    ShippedDictionary shipped;
    const QString name = u"砂岩"_qs + QString(state.range(0), u'層');
    for (auto _ : state)
        AnalyzeBothWays(name);
}

void AnalyzeUnknownName(benchmark::State& state)
{
    ShippedDictionary shipped;
    const QString name(state.range(0), u'x');
    for (auto _ : state)
        AnalyzeBothWays(name);
}

// User entries as a large user dictionary holds them: local names of rocks and soils of a few
// characters each, every one of them different.
std::vector<TUserRockFormData> MakeUserForms(int count, int first)
{
    const std::array endings = {u"岩", u"土", u"層", u"石", u"礫", u"砂"};
    std::vector<TUserRockFormData> forms(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        TUserRockFormData& form = forms[static_cast<std::size_t>(i)];
        form.Text = u"地域%1"_qs.arg(first + i, 0, 36);
        form.Text += QStringView(endings[static_cast<std::size_t>(i) % endings.size()]);
        form.Code = 201000000 + i;
    }
    return forms;
}

// The strata of a long log against a user dictionary of the given size.
void AnalyzeWithLargeUserDictionary(benchmark::State& state)
{
    ShippedDictionary shipped;
    shipped.dictionary.UserForms.SetItems(MakeUserForms(static_cast<int>(state.range(0)), 0));
    const QStringList names = MakeStratumNames(static_cast<int>(state.range(1)));
    for (auto _ : state) {
        for (const QString& name : names)
            AnalyzeBothWays(name);
    }
    state.SetItemsProcessed(state.iterations() * names.size());
}

// A user dictionary crafted against the trailing-層 tries: one form of each length from 1 to
// 2,900 characters of one character repeated, as a UserRockForm.json of 12.8 MB holds them.
// Forms of 砂 end none of the tries; forms of 層 end every try, and with a rock code each is then
// refused for the words in front of it. Listed longest first, no shorter form can stand in for
// the longest.
std::vector<TUserRockFormData> CraftedUserForms(char16_t character, int code, bool longestFirst)
{
    constexpr int Count = 2900;
    std::vector<TUserRockFormData> forms(Count);
    for (int i = 0; i < Count; ++i) {
        TUserRockFormData& form = forms[static_cast<std::size_t>(i)];
        form.Text = QString(longestFirst ? Count - i : i + 1, QChar(character));
        form.Code = code;
    }
    return forms;
}

void AnalyzeLayeredNameWithCraftedUserForms(benchmark::State& state, char16_t character, int code,
                                            bool longestFirst)
{
    ShippedDictionary shipped;
    shipped.dictionary.UserForms.SetItems(CraftedUserForms(character, code, longestFirst));
    const QString name = u"砂岩"_qs + QString(state.range(0), u'層');
    for (auto _ : state)
        AnalyzeBothWays(name);
}

// A name no dictionary knows against the crafted forms: a user text of the length of each tail of
// the name up to the longest form, none of them the tail.
void AnalyzeUnknownNameWithCraftedUserForms(benchmark::State& state)
{
    ShippedDictionary shipped;
    shipped.dictionary.UserForms.SetItems(CraftedUserForms(u'砂', 201000000, false));
    const QString name(state.range(0), u'x');
    for (auto _ : state)
        AnalyzeBothWays(name);
}

// The shared copy's entries merged behind the local ones; half of the shared texts are local too.
void MergeSharedUserForms(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    const std::vector<TUserRockFormData> local = MakeUserForms(count, 0);
    const std::vector<TUserRockFormData> shared = MakeUserForms(count, count / 2);
    for (auto _ : state) {
        state.PauseTiming();
        TUserRockFormDatas users;
        users.SetItems(local);
        state.ResumeTiming();
        users.MergeEntries(shared, true);
        benchmark::DoNotOptimize(users.GetItems().size());
    }
}

} // namespace

BENCHMARK(AnalyzeRockSoilNames)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(AnalyzeRockSoils)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(AnalyzeLayeredName)->Arg(40000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(AnalyzeUnknownName)->Arg(1 << 20)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(AnalyzeLayeredNameWithCraftedUserForms, ending_none, u'砂', 201000000, false)
    ->Arg(3000)->Arg(40000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(AnalyzeLayeredNameWithCraftedUserForms, rock_ending_all, u'層', 201000000, false)
    ->Arg(3000)->Arg(40000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(AnalyzeLayeredNameWithCraftedUserForms, rock_ending_all_longest_first, u'層', 201000000, true)
    ->Arg(3000)->Arg(40000)->Arg(400000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(AnalyzeLayeredNameWithCraftedUserForms, soil_ending_all_longest_first, u'層', 531100000, true)
    ->Arg(3000)->Arg(40000)->Arg(400000)->Unit(benchmark::kMillisecond);
BENCHMARK(AnalyzeUnknownNameWithCraftedUserForms)->Arg(3000)->Arg(40000)->Unit(benchmark::kMillisecond);
BENCHMARK(AnalyzeWithLargeUserDictionary)->Args({250000, 5000})->Unit(benchmark::kMillisecond);
BENCHMARK(MergeSharedUserForms)->Arg(50000)->Arg(200000)->Unit(benchmark::kMillisecond);
