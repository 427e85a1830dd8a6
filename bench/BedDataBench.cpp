// The penetration-test readers over a data section of 5,000 tests and 5,000 blow-by-blow
// records, interleaved as real logs have them: the walk every import makes.
#include <benchmark/benchmark.h>

#include "base/QdErrorList.h"
#include "base/QdXmlDocument.h"
#include "import/TBedDataReader.h"

namespace {

constexpr int Tests = 5000;

QString MakeDataSection()
{
    QString text = QStringLiteral("<ボーリング情報 DTD_version=\"4.00\"><標題情報/><コア情報>");
    for (int test = 0; test < Tests; ++test) {
        const QString depth = QString::number(1.15 + test, 'f', 2);
        text += QStringLiteral(
                    "<標準貫入試験><標準貫入試験_開始深度>%1</標準貫入試験_開始深度>"
                    "<標準貫入試験_0_100打撃回数>%2</標準貫入試験_0_100打撃回数><標準貫入試験_0_100貫入量>100</標準貫入試験_0_100貫入量>"
                    "<標準貫入試験_100_200打撃回数>5</標準貫入試験_100_200打撃回数><標準貫入試験_100_200貫入量>100</標準貫入試験_100_200貫入量>"
                    "<標準貫入試験_200_300打撃回数>6</標準貫入試験_200_300打撃回数><標準貫入試験_200_300貫入量>100</標準貫入試験_200_300貫入量>"
                    "<標準貫入試験_合計打撃回数>15</標準貫入試験_合計打撃回数><標準貫入試験_合計貫入量>300</標準貫入試験_合計貫入量>"
                    "<標準貫入試験_備考>礫混じり</標準貫入試験_備考></標準貫入試験>"
                    "<標準貫入試験詳細データ><標準貫入試験詳細データ_開始深度>%1</標準貫入試験詳細データ_開始深度>")
                    .arg(depth)
                    .arg(test % 50);
        for (int blow = 0; blow < 5; ++blow) {
            text += QStringLiteral(
                "<標準貫入試験詳細データ_打撃><標準貫入試験詳細データ_打撃回数>3</標準貫入試験詳細データ_打撃回数>"
                "<標準貫入試験詳細データ_貫入量>60</標準貫入試験詳細データ_貫入量>"
                "<標準貫入試験詳細データ_累積貫入量>60</標準貫入試験詳細データ_累積貫入量></標準貫入試験詳細データ_打撃>");
        }
        text += QStringLiteral("</標準貫入試験詳細データ>");
    }
    return text + QStringLiteral("</コア情報></ボーリング情報>");
}

void ReadPenetrationTests(benchmark::State& state)
{
    TQdXmlDocument document;
    if (!document.Parse(MakeDataSection(), XmlEncodingUtf8)) {
        state.SkipWithError("parse failed");
        return;
    }
    TQdXmlNode* section = document.Root.Children.at(0)->Children.at(1).get();
    for (auto _ : state) {
        TBoringLogRecords records;
        TBoringVersion version(400);
        TBedDataReader reader{&records, &version, true};
        TBoringXmlCursor data(section);
        reader.ReadSpt(data);
        reader.ReadSptDetail(data);
        if (records.SPTs.size() != Tests || records.SPTDetails.size() != Tests) {
            state.SkipWithError("records missing");
            break;
        }
        benchmark::DoNotOptimize(records);
    }
    state.SetItemsProcessed(state.iterations() * Tests * 2);
}

} // namespace

BENCHMARK(ReadPenetrationTests)->Unit(benchmark::kMillisecond);
