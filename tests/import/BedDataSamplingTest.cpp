/*
 * Tests the sampling, soil-test-result, ground-classification and site-test readers of the
 * bed-data reader at several versions. Sample builds one sample of a given family, whose name
 * changes between 1.10 and later versions. Each test loads the elements through the harness, calls
 * the readers on the cursor and checks records.Samplings, records.GroundClasses and the warnings.
 * The real-log test runs three readers in turn on one cursor and compares a one-line-per-record
 * Summary.
 */
#include <array>

#include "BedDataHarness.h"

namespace {

using BedDataSamplingTest = BedDataHarness;

// 1.10 names the sample family 採取試料, and every later version names it 試料採取.
QString SamplingFamily(std::int32_t version)
{
    return version == 110 ? "採取試料" : "試料採取";
}

// One sample of `family` with its key children and the extra children given after them.
QString Sample(const QString& family, const QString& number, const QString& methodCode,
               std::initializer_list<std::pair<QString, QString>> extra = {})
{
    // Every sample carries the same depths, and only the number and method code vary. Extras
    // follow in the given order, so repeated test names keep their order.
    QString text = Element(family + "_上端深度", "5.00") + Element(family + "_下端深度", "5.50")
                   + Element(family + "_試料番号", number) + Element(family + "_採取方法コード", methodCode);
    for (const auto& [item, value] : extra)
        text += Element(family + "_" + item, value);
    return Element(family, text);
}

// Each row gives the code text and the stored code at the six versions in order. An unaccepted
// code is stored as -1, and the reader still returns true. 450 is accepted only at 400; 501, 505
// and 510 up to 300; and 999 from 210. 500 is stored as 999 up to 201 and as -1 from 210. Codes
// outside these, an empty text and 1e2 give -1 at every version.
TEST_F(BedDataSamplingTest, SamplingMethodCodeByVersion)
{
    constexpr std::array<std::int32_t, 6> versions = {110, 200, 201, 210, 300, 400};
    const struct {
        QString text;
        std::array<std::int32_t, 6> stored;
    } cases[] = {
        {"-1", {-1, -1, -1, -1, -1, -1}},        {"100", {100, 100, 100, 100, 100, 100}},
        {"200", {200, 200, 200, 200, 200, 200}}, {"250", {250, 250, 250, 250, 250, 250}},
        {"300", {300, 300, 300, 300, 300, 300}}, {"350", {350, 350, 350, 350, 350, 350}},
        {"400", {400, 400, 400, 400, 400, 400}}, {"450", {-1, -1, -1, -1, -1, 450}},
        {"500", {999, 999, 999, -1, -1, -1}},    {"501", {501, 501, 501, 501, 501, -1}},
        {"505", {505, 505, 505, 505, 505, -1}},  {"510", {510, 510, 510, 510, 510, -1}},
        {"511", {-1, -1, -1, -1, -1, -1}},       {"999", {-1, -1, -1, 999, 999, 999}},
        {"150", {-1, -1, -1, -1, -1, -1}},       {"", {-1, -1, -1, -1, -1, -1}},
        {"1e2", {-1, -1, -1, -1, -1, -1}},
    };
    for (const auto& c : cases) {
        for (std::size_t i = 0; i < versions.size(); ++i) {
            const std::int32_t version = versions[i];
            // One sample is expected after every read, although the loop itself clears nothing
            // between versions.
            EXPECT_TRUE(reader.ReadSampling(Load(Sample(SamplingFamily(version), "P-1", c.text), version)));
            ASSERT_EQ(records.Samplings.size(), 1u) << version;
            EXPECT_EQ(records.Samplings[0].SamplingMethodCode, c.stored[i])
                << c.text.toStdString() << " in " << version;
        }
    }
}

TEST_F(BedDataSamplingTest, SamplesByVersionWithTheirTestNames)
{
    struct Case {
        const char* name;
        std::int32_t version;
        QString family;
        QStringList numbers;
        std::vector<QStringList> testNames;
        QStringList methods;
        QStringList warnings;
    };
    // At 1.10 only elements named 採取試料 are read, and at 2.00 only those named 試料採取, so the sample
    // numbered x is passed over in both. Repeated 試験名 children collect in document order, an empty
    // one adds an empty name, and 採取方法 is kept as text when given.
    const Case cases[] = {
        {"1.10 takes its samples by the old name", 110,
         Sample("採取試料", "1", "100", {{"試験名", "密度"}, {"採取方法", "固定ピストン"}, {"試験名", "粒度"}, {"試験名", "液性"}})
             + Sample("試料採取", "x", "100"),
         {"1"}, {{"密度", "粒度", "液性"}}, {"固定ピストン"}, {}},
        {"later versions by the new one", 200,
         Sample("採取試料", "x", "100") + Sample("試料採取", "P-1", "200") + Sample("試料採取", "P-2", "200", {{"試験名", ""}}),
         {"P-1", "P-2"}, {{}, {""}}, {"", ""}, {}},
        {"a sample without its number is dropped and the next one read", 400,
         Sample("試料採取", "1", "100")
             + FamilyElement("試料採取", {{"上端深度", "1"}, {"下端深度", "2"}, {"採取方法コード", "100"}})
             + Sample("試料採取", "3", "100"),
         {"1", "3"}, {{}, {}}, {"", ""}, {"試料採取_試料番号は必須です"}},
    };
    for (const Case& c : cases) {
        ClearErrorsAndWarnings();
        // The reader is expected to return true exactly when no warning is expected.
        EXPECT_EQ(reader.ReadSampling(Load(c.family, c.version)), c.warnings.isEmpty()) << c.name;
        ASSERT_EQ(records.Samplings.size(), static_cast<std::size_t>(c.numbers.size())) << c.name;
        for (std::size_t i = 0; i < records.Samplings.size(); ++i) {
            const TSampling& sample = records.Samplings[i];
            EXPECT_EQ(sample.SampleNumber, c.numbers[i]) << c.name;
            EXPECT_EQ(sample.TestNames, c.testNames[i]) << c.name;
            EXPECT_EQ(sample.SamplingMethod, c.methods[i]) << c.name;
        }
        // The first sample's depths 5.00 and 5.50 are stored as 500000 and 550000.
        EXPECT_EQ(records.Samplings[0].TopDepth.Value, 500000) << c.name;
        EXPECT_EQ(records.Samplings[0].Depth.Value, 550000) << c.name;
        EXPECT_EQ(Warnings(), c.warnings) << c.name;
    }
}

TEST_F(BedDataSamplingTest, SoilTestResultsArePassedOverWithoutTrace)
{
    // Each result holds a child named like a sample number. Since the samplings stay at two,
    // nothing inside the results is read as a sample.
    const QString results = Element("土質試験結果", Element("土質試験結果_試料番号", "1") + Element("採取試料_試料番号", "9"));
    TBoringXmlCursor& data = Load(Sample("採取試料", "1", "100") + results + results + Sample("採取試料", "2", "100"), 110);
    EXPECT_TRUE(reader.ReadSampling(data));
    // After the samples are read, SkipSoilTestResults passes over the two results without adding
    // records or warnings.
    EXPECT_TRUE(reader.SkipSoilTestResults(data));
    EXPECT_TRUE(data.Restart);
    EXPECT_EQ(records.Samplings.size(), 2u);
    EXPECT_TRUE(records.GroundClasses.empty());
    EXPECT_TRUE(Warnings().isEmpty());
}

TEST_F(BedDataSamplingTest, GroundClassificationByVersion)
{
    // A null depth or symbol leaves that child out, whereas an empty string would write an empty
    // element. The children keep the 地盤分類_ prefix whatever the family name is.
    const auto classification = [](const QString& family, const QString& depth, const QString& symbol) {
        QString text = depth.isNull() ? QString() : Element("地盤分類_下端深度", depth);
        if (!symbol.isNull())
            text += Element("地盤分類_工学的分類記号", symbol);
        return Element(family, text);
    };
    struct Case {
        const char* name;
        std::int32_t version;
        QString family;
        QStringList symbols;
        QStringList warnings;
        bool nothingDropped = true;
    };
    // The family is 地盤分類 at 1.10 and 地盤材料の工学的分類 at 2.00 and later, and a family under the other
    // name is ignored. The symbol is required at 1.10 and 2.00, but the record is still kept with
    // empty text and the reader returns true; from 2.01 the symbol is optional. A missing depth
    // drops the record and makes the reader return false.
    const Case cases[] = {
        {"3.00 names the element anew, not its children", 300,
         classification("地盤材料の工学的分類", "1.5", "SM") + classification("地盤分類", "2", "CL"), {"SM"}, {}},
        {"1.10 by the old name", 110,
         classification("地盤分類", "1.5", "SM") + classification("地盤材料の工学的分類", "2", "CL"), {"SM"}, {}},
        {"1.10 requires the symbol", 110, classification("地盤分類", "1.5", QString()), {""},
         {"地盤分類_工学的分類記号は必須です"}},
        {"2.00 too", 200, classification("地盤材料の工学的分類", "1.5", QString()), {""},
         {"地盤分類_工学的分類記号は必須です"}},
        {"2.01 does not", 201, classification("地盤材料の工学的分類", "1.5", QString()), {""}, {}},
        {"one without its depth is dropped", 400,
         classification("地盤材料の工学的分類", QString(), "x") + classification("地盤材料の工学的分類", "1.5", "GW"),
         {"GW"}, {"地盤分類_下端深度は必須です"}, false},
    };
    for (const Case& c : cases) {
        ClearErrorsAndWarnings();
        EXPECT_EQ(reader.ReadGroundClassification(Load(c.family, c.version)), c.nothingDropped) << c.name;
        QStringList symbols;
        for (const TDepthTextObject& read : records.GroundClasses) {
            symbols << read.Text;
            // Every kept record was given 1.5, which is stored as 150000.
            EXPECT_EQ(read.Depth.Value, 150000) << c.name;
        }
        EXPECT_EQ(symbols, c.symbols) << c.name;
        EXPECT_EQ(Warnings(), c.warnings) << c.name;
    }
}

// What the three readers took from a log, one line per record.
QStringList Summary(const TBoringLogRecords& records)
{
    QStringList lines;
    for (const TSiteTest& test : records.SiteTests) {
        lines << QString("%1 %2-%3 %4")
                     .arg(test.TestName, test.TopDepth.ToText(), test.Depth.ToText(), test.TestResult);
    }
    for (const TSampling& sample : records.Samplings) {
        lines << QString("%1 %2-%3 %4 %5")
                     .arg(sample.SampleNumber, sample.TopDepth.ToText(), sample.Depth.ToText())
                     .arg(sample.SamplingMethodCode)
                     .arg(sample.TestNames.join('|'));
    }
    for (const TDepthTextObject& ground : records.GroundClasses)
        lines << QString("%1 %2").arg(ground.Depth.ToText(), ground.Text);
    return lines;
}

TEST_F(BedDataSamplingTest, RealLogsReadWithoutWarning)
{
    const struct {
        const char* path;
        std::int32_t version;
        QStringList read;
    } cases[] = {
        {"realdata/survey-brg150-bed300-sjis/DATA/BED0002.XML", 300,
         {"P-1 5.00-5.50 100 密度,含水量,粒度,液性,塑性", "P-2 10.00-10.50 100 密度,含水量,粒度,液性,塑性"}},
        {"realdata/survey-brg200-bed400-utf8/DATA/BED0001.XML", 400, {"0.10 ", "11.00 "}},
        {"realdata/survey-brg200-bed400-utf8/DATA/BED0004.XML", 400,
         {"現場透水 2.00-2.50 k=5.32E-4 m/s", "孔内水平載荷 6.00-6.00 E=1.19E4 kN/m2"}},
    };
    for (const auto& c : cases) {
        ClearErrorsAndWarnings();
        // The three readers then take their families from this one cursor in turn. In the second
        // log the ground classes have empty text, hence the trailing blank in their lines.
        TBoringXmlCursor* data = LoadLog(c.path, c.version);
        ASSERT_NE(data, nullptr);
        EXPECT_TRUE(reader.ReadSiteTest(*data)) << c.path;
        EXPECT_TRUE(reader.ReadSampling(*data)) << c.path;
        EXPECT_TRUE(reader.ReadGroundClassification(*data)) << c.path;
        EXPECT_EQ(Summary(records), c.read) << c.path;
        EXPECT_TRUE(Warnings().isEmpty()) << c.path;
    }
}

} // namespace
