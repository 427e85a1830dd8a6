/*
 * Times building bottle labels from a deep synthetic log. The log holds 2,000 tests, 500 strata
 * and 28 daily drilling records, and is built once outside the timed loop; each iteration fills a
 * fresh document.
 */
#include <benchmark/benchmark.h>

#include "label/BottleLabelBuilder.h"
#include "tests/label/BoringLogBuilder.h"

namespace {

// A deep log: a test every metre from 1.15 m, each with a detail record of ten entries, and
// strata every 4 m whose boundaries fall inside one sampling range in four.
struct DeepLog : TitledLog {
    DeepLog(int tests, int strata)
    {
        for (int i = 0; i < strata; ++i) {
            TRockSoil layer;
            // Strata fall every 400000 units, which is 4 m. Only every fourth boundary gets no
            // +50000 and lands inside a test range: i = 4 gives 1720000, within 1715000–1745000.
            layer.Depth = TDepth(i * 400000 + 120000 + (i % 4 == 0 ? 0 : 50000));
            layer.Name = QStringLiteral("砂質シルト%1").arg(i);
            log.Records.RockSoils.push_back(layer);
        }
        for (int i = 0; i < tests; ++i) {
            TSPT test;
            // Test i covers 30000 units: i = 0 runs from 1.15 to 1.45 m.
            test.TopDepth = TDepth(i * 100000 + 115000);
            test.Depth = TDepth(i * 100000 + 145000);
            test.TotalBlowCount = TTaggedInt(20);
            test.TotalPenetration = TTaggedInt(300);
            log.Records.SPTs.push_back(test);
            TSPTDetail detail;
            detail.TopDepth = test.TopDepth;
            for (int k = 1; k <= 10; ++k) {
                TSPTDetailData entry;
                entry.BlowCount = 2 * k;
                entry.Penetration = 30;
                // Ten entries of 30 accumulate to 300, the record's total penetration.
                entry.CumulativePenetration = 30 * k;
                detail.AddData(entry);
            }
            log.Records.SPTDetails.push_back(detail);
        }
        for (int day = 1; day <= 28; ++day) {
            TDrillingProgress progress;
            progress.MeasuringDate = QStringLiteral("2020-02-%1").arg(day, 2, 10, QLatin1Char('0'));
            // Depth rises linearly to tests × 100000 on day 28. The product is taken in 64 bits
            // because 28 × 2000 × 100000 exceeds the int32 range.
            progress.DrillingDepth = TDepth(static_cast<std::int32_t>(std::int64_t{day} * tests * 100000 / 28));
            log.Records.DrillingProgresses.push_back(progress);
        }
    }
};

void BuildBottleLabelsOfADeepLog(benchmark::State& state)
{
    const DeepLog fixture(2000, 500);
    for (auto _ : state) {
        TVeltropData document;
        BuildBottleLabels(fixture.log, document);
        benchmark::DoNotOptimize(document.labels.size());
    }
}
BENCHMARK(BuildBottleLabelsOfADeepLog)->Unit(benchmark::kMillisecond);

} // namespace
