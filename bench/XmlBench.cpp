// Parsing speed of a borehole log of about 1 MB into the node tree.
#include <benchmark/benchmark.h>

#include "base/QdErrorList.h"
#include "base/QdXmlDocument.h"

namespace {

// A log shaped like a real delivery: a title block, then many SPT records with their
// blow counts, strata with Japanese descriptions and a few attributes.
QString MakeBoreholeLog(qsizetype targetUtf8Bytes)
{
    QString text = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n"
        "<!DOCTYPE ボーリング情報 SYSTEM \"BED0400.DTD\">\r\n"
        "<ボーリング情報 DTD_version=\"4.00\">\r\n"
        "  <標題情報>\r\n"
        "    <調査基本情報>\r\n"
        "      <調査名>道路改良工事　地質調査業務委託</調査名>\r\n"
        "      <調査目的>01</調査目的>\r\n"
        "    </調査基本情報>\r\n"
        "  </標題情報>\r\n"
        "  <コア情報>\r\n");
    qsizetype utf8Bytes = text.toUtf8().size();
    for (int test = 0; utf8Bytes < targetUtf8Bytes; ++test) {
        const QString depth = QString::number(1.15 + test, 'f', 2);
        const QString record = QStringLiteral(
            "    <標準貫入試験>\r\n"
            "      <標準貫入試験_開始深度>%1</標準貫入試験_開始深度>\r\n"
            "      <標準貫入試験_0_100打撃回数>%2</標準貫入試験_0_100打撃回数>\r\n"
            "      <標準貫入試験_0_100貫入量>10</標準貫入試験_0_100貫入量>\r\n"
            "      <標準貫入試験_100_200打撃回数>%3</標準貫入試験_100_200打撃回数>\r\n"
            "      <標準貫入試験_100_200貫入量>10</標準貫入試験_100_200貫入量>\r\n"
            "      <標準貫入試験_合計打撃回数>%4</標準貫入試験_合計打撃回数>\r\n"
            "      <標準貫入試験_合計貫入量>30</標準貫入試験_合計貫入量>\r\n"
            "      <標準貫入試験_備考 OWNER=\"USER\">玉石混じり　貫入不能 &amp; 礫</標準貫入試験_備考>\r\n"
            "    </標準貫入試験>\r\n"
            "    <岩石土区分>\r\n"
            "      <岩石土区分_下端深度>%1</岩石土区分_下端深度>\r\n"
            "      <岩石土区分_岩石土名>シルト混じり砂礫</岩石土区分_岩石土名>\r\n"
            "      <岩石土区分_記事>φ2～20mm主体の亜円礫、基質は細砂。含水中位。</岩石土区分_記事>\r\n"
            "      <岩石土区分_補足 />\r\n"
            "    </岩石土区分>\r\n")
            .arg(depth).arg(test % 50 + 1).arg(test % 30 + 2).arg(test % 50 + 3);
        text += record;
        utf8Bytes += record.toUtf8().size();
    }
    text += QStringLiteral("  </コア情報>\r\n</ボーリング情報>\r\n");
    return text;
}

void ParseBoreholeLog(benchmark::State& state)
{
    const QString text = MakeBoreholeLog(1 << 20);
    const qsizetype utf8Bytes = text.toUtf8().size();
    for (auto _ : state) {
        TQdXmlDocument document;
        if (!document.Parse(text, XmlEncodingUtf8)) {
            state.SkipWithError("parse failed");
            break;
        }
        benchmark::DoNotOptimize(document.Root.Children.size());
    }
    ClearErrorsAndWarnings();
    // Bytes of the log as a UTF-8 file would hold it.
    state.SetBytesProcessed(state.iterations() * utf8Bytes);
    state.counters["utf16_chars"] = static_cast<double>(text.size());
}

} // namespace

BENCHMARK(ParseBoreholeLog)->Unit(benchmark::kMillisecond);
