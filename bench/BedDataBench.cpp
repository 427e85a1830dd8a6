// The penetration-test readers over a data section of 5,000 tests and 5,000 blow-by-blow
// records, interleaved as real logs have them: the walk every import makes. Then the whole
// data section of a large 4.00 log, every family, as one import reads it.
#include <benchmark/benchmark.h>

#include <QStringList>
#include <iterator>

#include "base/QdErrorList.h"
#include "base/QdXmlDocument.h"
#include "import/TBedDataReader.h"
#include "ShippedDictionary.h"

namespace {

// One test here is one penetration-test record plus one detail record, so each pass must read
// Tests of each and the items-processed figure counts Tests times two.
constexpr int Tests = 5000;

// Builds a 4.00 root holding an empty 標題情報 and then コア情報, where each test writes its 標準貫入試験
// element followed at once by its detail element. The two share one start depth, interleaved as
// logs write them.
QString MakeDataSection()
{
    QString text = QStringLiteral("<ボーリング情報 DTD_version=\"4.00\"><標題情報/><コア情報>");
    for (int test = 0; test < Tests; ++test) {
        // Start depths step one metre from 1.15, written with two decimals: test 0 gives "1.15"
        // and test 3 gives "4.15". The first segment's blow count cycles through test % 50, from 0
        // to 49.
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
        // Every detail record gets five identical blow entries.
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

// The text is parsed once, before the timed loop, so only the readers' walk over the parsed tree
// is measured.
void ReadPenetrationTests(benchmark::State& state)
{
    TQdXmlDocument document;
    if (!document.Parse(MakeDataSection(), XmlEncodingUtf8)) {
        state.SkipWithError("parse failed");
        return;
    }
    // Child 0 of the root is the ボーリング情報 element; its child 1 is コア情報, the index skipping the 標題情報
    // header before it.
    TQdXmlNode* section = document.Root.Children.at(0)->Children.at(1).get();
    // Records, version and reader are made fresh each pass, so every pass starts from empty lists;
    // version 400 matches the section's DTD_version.
    for (auto _ : state) {
        TBoringLogRecords records;
        TBoringVersion version(400);
        TBedDataReader reader{&records, &version, true};
        // Both readers are handed the same cursor, the test reader first and the detail reader
        // second.
        TBoringXmlCursor data(section);
        reader.ReadSpt(data);
        reader.ReadSptDetail(data);
        // A short read stops the run with an error instead of timing a walk that did less work.
        if (records.SPTs.size() != Tests || records.SPTDetails.size() != Tests) {
            state.SkipWithError("records missing");
            break;
        }
        benchmark::DoNotOptimize(records);
    }
    // With Tests at 5,000, each iteration counts as 10,000 items.
    state.SetItemsProcessed(state.iterations() * Tests * 2);
}

// One element of every 4.00 family at each depth step, in the order real logs write them: the
// element name and its children after the "_".
struct Family {
    // Each child element's name is this name, "_" and one of the children: 色調 with 色調名 gives
    // 色調_色調名.
    const char* element;
    QStringList children;
};

// Ranges run from one half-metre step to the next; stratum names as logs write them, analysed
// by name since no rock code is given; dates, codes and values are small texts.
QString ChildValue(const QString& child, int step)
{
    static const QString names[] = {
        QStringLiteral("表土"),       QStringLiteral("礫混じり粘土"), QStringLiteral("玉石混じり砂礫"),
        QStringLiteral("砂岩泥岩互層"), QStringLiteral("風化花崗岩"),   QStringLiteral("溶結凝灰岩"),
        QStringLiteral("シルト質砂")};
    // Stratum names cycle through the seven texts: step 8 takes names[1].
    if (child == QStringLiteral("工学的地質区分名現場土質名"))
        return names[step % std::size(names)];
    // Checked before the endsWith test below, which would otherwise give a top depth the bottom's
    // value. Step 3 gives "1.50".
    if (child == QStringLiteral("上端深度"))
        return QString::number(step * 0.5, 'f', 2);
    // Every other depth, and the water level, is half a metre below the top: step 3 gives "2.00",
    // so each range runs from one step to the next.
    if (child.endsWith(QStringLiteral("深度")) || child == QStringLiteral("孔内水位"))
        return QString::number(step * 0.5 + 0.5, 'f', 2);
    // Day of month is step % 28 + 1, zero-padded: step 30 gives "2021-05-03".
    if (child.endsWith(QStringLiteral("年月日")))
        return QStringLiteral("2021-05-%1").arg(step % 28 + 1, 2, 10, QLatin1Char('0'));
    // Any other child gets a value from 1 to 9.
    return QString::number(step % 9 + 1);
}

// Each step writes all 40 families once, in table order, then a フリー情報 element holding the step
// number. That makes 41 elements per step: the registered 170 steps give 6,970.
QString MakeWholeSection(int steps)
{
    const Family families[] = {
        {"工学的地質区分名現場土質名", {"下端深度", "工学的地質区分名現場土質名"}},
        {"色調", {"下端深度", "色調名"}},
        {"観察記事", {"上端深度", "下端深度", "記事"}},
        {"観察記事枠線", {"下端深度"}},
        {"標準貫入試験", {"開始深度", "0_100打撃回数", "0_100貫入量", "100_200打撃回数", "100_200貫入量",
                          "200_300打撃回数", "200_300貫入量", "合計打撃回数", "合計貫入量"}},
        {"ルジオン試験", {"試験番号", "上端深度", "下端深度", "圧力管理方法コード", "圧力最大スケール",
                          "注入量最大スケール", "圧力開始点", "注入量開始点", "ルジオン値区分", "ルジオン値",
                          "限界圧力"}},
        {"相対密度稠度", {"下端深度", "相対密度_コード", "相対密度_状態"}},
        {"硬軟区分", {"下端深度", "コード"}},
        {"ボーリングコアの形状区分", {"下端深度", "コード"}},
        {"割れ目の状態区分", {"下端深度", "コード"}},
        {"風化の程度区分", {"下端深度", "コード"}},
        {"熱水変質の程度区分", {"下端深度", "コード"}},
        {"破砕度", {"上端深度", "下端深度", "コード"}},
        {"孔内載荷試験", {"試験深度", "試験方法コード", "初期圧", "降伏圧", "変形係数"}},
        {"透水試験", {"上端深度", "下端深度", "試験コード", "透水係数"}},
        {"P波試験", {"上端深度", "下端深度", "速度"}},
        {"S波試験", {"上端深度", "下端深度", "速度"}},
        {"その他原位置試験", {"試験名", "上端深度", "下端深度", "試験結果"}},
        {"試料採取", {"上端深度", "下端深度", "試料番号", "採取方法コード"}},
        {"地質時代", {"上端深度", "下端深度", "コード", "地質時代名"}},
        {"地層岩体区分", {"上端深度", "下端深度", "地層岩体名"}},
        {"孔内水位", {"測定年月日", "削孔状況コード", "孔内水位", "水位種別備考"}},
        {"削孔工程", {"測定年月日", "削孔深度", "ケーシング下端深度"}},
        {"孔径孔壁保護", {"下端深度", "孔径", "孔壁保護コード"}},
        {"削孔速度", {"下端深度", "削孔速度"}},
        {"コアチューブビット", {"下端深度", "コアチューブ名", "ビット名"}},
        {"給圧条件", {"下端深度", "給圧"}},
        {"回転数", {"下端深度", "回転数"}},
        {"送水条件", {"下端深度", "送水圧", "送水量", "排水量", "送水種類コード"}},
        {"コア採取率", {"下端深度", "採取率"}},
        {"最大コア長", {"下端深度", "コア長"}},
        {"RQD", {"下端深度", "RQD"}},
        {"コア質量", {"下端深度", "コア質量"}},
        {"岩級区分", {"下端深度", "コード"}},
        {"保孔管", {"下端深度", "種別コード"}},
        {"計測機器", {"上端深度", "下端深度", "機器種別"}},
        {"トレーサーによる地下水流動層検層", {"検層番号", "上端深度", "下端深度", "削孔深度", "孔内水位",
                                              "検層方法コード", "電解質溶液濃度", "測定時間", "測定時間"}},
        {"トレーサーによる地下水流動層検層詳細データ", {"検層番号", "測定深度", "比抵抗値", "比抵抗値"}},
        {"トレーサーによる地下水流動層検層判定結果", {"上端深度", "下端深度", "地下水流動層検層結果"}},
        {"備考", {"タイトル", "上端深度", "下端深度", "備考内容"}},
    };
    QString text = QStringLiteral("<ボーリング情報 DTD_version=\"4.00\"><標題情報/><コア情報>");
    for (int step = 0; step < steps; ++step) {
        for (const Family& family : families) {
            // The element names are UTF-8 byte strings and must be converted to build the tags.
            const QString element = QString::fromUtf8(family.element);
            text += QLatin1Char('<') + element + QLatin1Char('>');
            for (const QString& child : family.children) {
                const QString name = element + QLatin1Char('_') + child;
                text += QLatin1Char('<') + name + QLatin1Char('>') + ChildValue(child, step) + QStringLiteral("</")
                        + name + QLatin1Char('>');
            }
            text += QStringLiteral("</") + element + QLatin1Char('>');
        }
        text += QStringLiteral("<フリー情報>%1</フリー情報>").arg(step);
    }
    return text + QStringLiteral("</コア情報></ボーリング情報>");
}

// The argument is the number of depth steps. As in the reader benchmark above, parsing happens
// once, outside the timed loop.
void ReadWholeDataSection(benchmark::State& state)
{
    ShippedDictionary shipped;
    const QString text = MakeWholeSection(static_cast<int>(state.range(0)));
    TQdXmlDocument document;
    if (!document.Parse(text, XmlEncodingUtf8)) {
        state.SkipWithError("parse failed");
        return;
    }
    TQdXmlNode* section = document.Root.Children.at(0)->Children.at(1).get();
    const auto steps = static_cast<std::size_t>(state.range(0));
    for (auto _ : state) {
        TBoringLogRecords records;
        TBoringVersion version(400);
        // The whole section is read through one call, as an import reads it.
        ReadBedData(section, &records, &version, false);
        // Each of these three record lists must hold one entry per step, or the run stops with an
        // error.
        if (records.RockSoils.size() != steps || records.CoreLengthInfos.size() != steps
            || records.Remarks.size() != steps) {
            state.SkipWithError("records missing");
            break;
        }
        benchmark::DoNotOptimize(records);
    }
    // Clearing runs once, after the timed loop, so its cost is not timed.
    ClearErrorsAndWarnings();
    // Bytes are counted as UTF-8. The element count is the number of children of コア情報, 41 per
    // step.
    state.counters["section_bytes"] = static_cast<double>(text.toUtf8().size());
    state.counters["elements"] = static_cast<double>(section->Children.size());
}

} // namespace

// This is the first of two registered benchmarks, both reported in milliseconds.
BENCHMARK(ReadPenetrationTests)->Unit(benchmark::kMillisecond);
// About 2 MB of UTF-8 in 7,000 elements.
BENCHMARK(ReadWholeDataSection)->Arg(170)->Unit(benchmark::kMillisecond);
