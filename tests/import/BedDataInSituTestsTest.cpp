/*
 * Tests the readers for loading, permeability, P- and S-wave and other site tests across the six
 * versions in AllVersions. Code cases list, for each version, the value a code text is stored as,
 * so a change to one version's accepted codes shows up in its column. Other cases check
 * version-specific children and warnings, and the unit conversion of the permeability coefficient.
 * They also check that an element missing a required child is dropped while the reader goes on
 * with the rest. Each read starts from fresh records via Load.
 */
#include <array>

#include "BedDataHarness.h"

namespace {

using BedDataInSituTestsTest = BedDataHarness;

// CodeCase::stored is indexed in step with this array, so its order must not change.
constexpr std::array<std::int32_t, 6> AllVersions = {110, 200, 201, 210, 300, 400};

// A code text and what it is stored as in each of AllVersions.
struct CodeCase {
    QString text;
    // -1 marks a code text the reader rejects in that version.
    std::array<std::int32_t, 6> stored;
};

QString LoadingTest(const QString& family, const QString& methodCode, const QString& extra = QString())
{
    const QString p = family + "_";
    return Element(family, Element(p + "試験深度", "3.5") + Element(p + "試験方法コード", methodCode)
                               + Element(p + "初期圧", "1") + Element(p + "降伏圧", "2")
                               + Element(p + "変形係数", "1E+03") + extra);
}

QString LoadingFamily(std::int32_t version)
{
    // Above 3.00 the test is named anew, and each version's reader ignores the other name.
    return version > 300 ? "孔内載荷試験" : "孔内水平載荷試験";
}

TEST_F(BedDataInSituTestsTest, LoadingMethodCodeByVersion)
{
    // Up to 3.00 the method codes 1, 2, 3 and 99 are kept; 4.00 keeps 11, 13 and 99 and rejects 1
    // to 3. Other numbers, empty and non-integer text become -1 in every version.
    const CodeCase cases[] = {
        {"1", {1, 1, 1, 1, 1, -1}},        {"2", {2, 2, 2, 2, 2, -1}},
        {"3", {3, 3, 3, 3, 3, -1}},        {"11", {-1, -1, -1, -1, -1, 11}},
        {"13", {-1, -1, -1, -1, -1, 13}},  {"99", {99, 99, 99, 99, 99, 99}},
        {"-1", {-1, -1, -1, -1, -1, -1}},  {"5", {-1, -1, -1, -1, -1, -1}},
        {"10", {-1, -1, -1, -1, -1, -1}},  {"14", {-1, -1, -1, -1, -1, -1}},
        {"", {-1, -1, -1, -1, -1, -1}},    {"1.5", {-1, -1, -1, -1, -1, -1}},
    };
    for (const CodeCase& c : cases) {
        for (std::size_t i = 0; i < AllVersions.size(); ++i) {
            const std::int32_t version = AllVersions[i];
            EXPECT_TRUE(reader.ReadPoreLoadingTest(Load(LoadingTest(LoadingFamily(version), c.text), version)));
            ASSERT_EQ(records.PoreLoadings.size(), 1u) << c.text.toStdString() << " in " << version;
            EXPECT_EQ(records.PoreLoadings[0].TestMethodCode.Value, c.stored[i])
                << c.text.toStdString() << " in " << version;
        }
    }
}

TEST_F(BedDataInSituTestsTest, LoadingTestChildrenByVersion)
{
    const QString pattern = "<孔内水平載荷試験_載荷パターン>段階</孔内水平載荷試験_載荷パターン>";
    // These come back as 2.50E+04 and 4.00E+00, in exponent form with two decimals.
    const QString moduli = "<孔内水平載荷試験_割線弾性係数>2.5E+04</孔内水平載荷試験_割線弾性係数>"
                           "<孔内水平載荷試験_接線弾性係数>4</孔内水平載荷試験_接線弾性係数>";
    struct Case {
        const char* name;
        std::int32_t version;
        QString family;
        std::size_t tests;
        QString pattern;
        QString secant;
        QString tangent;
        QStringList warnings;
    };
    // The pattern is required only in 2.00. In 1.10 a pattern child draws one undefined warning
    // and the moduli are ignored without a warning.
    const Case cases[] = {
        {"2.00 requires the pattern", 200, LoadingTest("孔内水平載荷試験", "1"), 1, "", "", "",
         {"孔内水平載荷試験_載荷パターンは必須です"}},
        {"2.01 does not", 201, LoadingTest("孔内水平載荷試験", "1"), 1, "", "", "", {}},
        {"2.00 with all children", 200, LoadingTest("孔内水平載荷試験", "1", pattern + moduli), 1, "段階",
         "2.50E+04", "4.00E+00", {}},
        {"1.10 knows neither pattern nor moduli", 110, LoadingTest("孔内水平載荷試験", "1", pattern + moduli), 1, "",
         "", "", {"このバージョンにおいて孔内水平載荷試験_載荷パターンは定義されていません"}},
        {"4.00 names the test anew", 400,
         LoadingTest("孔内載荷試験", "12", "<孔内載荷試験_載荷パターン>p</孔内載荷試験_載荷パターン>"), 1, "p", "",
         "", {}},
        {"4.00 does not read the old name", 400, LoadingTest("孔内水平載荷試験", "1"), 0, "", "", "", {}},
        {"3.00 does not read the new name", 300, LoadingTest("孔内載荷試験", "1"), 0, "", "", "", {}},
    };
    for (const Case& c : cases) {
        ClearErrorsAndWarnings();
        EXPECT_TRUE(reader.ReadPoreLoadingTest(Load(c.family, c.version))) << c.name;
        ASSERT_EQ(records.PoreLoadings.size(), c.tests) << c.name;
        EXPECT_EQ(Warnings(), c.warnings) << c.name;
        if (c.tests == 0)
            continue;
        const TPoreLoading& test = records.PoreLoadings[0];
        EXPECT_EQ(test.Depth.Value, 350000) << c.name;
        // These elements carry no 試験方法 child, so the method text stays empty.
        EXPECT_EQ(test.TestMethod, "") << c.name;
        EXPECT_EQ(test.LoadingPattern, c.pattern) << c.name;
        // The pressures read back with one decimal and the deformation modulus in two-decimal
        // exponent form.
        EXPECT_EQ(test.InitialPressure.ToText(), "1.0") << c.name;
        EXPECT_EQ(test.YieldPressure.ToText(), "2.0") << c.name;
        EXPECT_EQ(test.DeformationModulus.ToText(), "1.00E+03") << c.name;
        EXPECT_EQ(test.SecantModulus.ToText(), c.secant) << c.name;
        EXPECT_EQ(test.TangentModulus.ToText(), c.tangent) << c.name;
    }
}

TEST_F(BedDataInSituTestsTest, LoadingTestWithoutKeyChildIsDroppedAfterItsPatternWarning)
{
    const QString withoutYield = "<孔内水平載荷試験><孔内水平載荷試験_試験深度>2</孔内水平載荷試験_試験深度>"
                                 "<孔内水平載荷試験_試験方法コード>1</孔内水平載荷試験_試験方法コード>"
                                 "<孔内水平載荷試験_初期圧>1</孔内水平載荷試験_初期圧>"
                                 "<孔内水平載荷試験_変形係数>x</孔内水平載荷試験_変形係数></孔内水平載荷試験>";
    const QString pattern = "<孔内水平載荷試験_載荷パターン>p</孔内水平載荷試験_載荷パターン>"
                            "<孔内水平載荷試験_試験方法>m</孔内水平載荷試験_試験方法>";
    // The order is: complete, missing its yield pressure, complete with code 99, and then a 透水試験
    // element that this reader passes over.
    TBoringXmlCursor& data = Load(LoadingTest("孔内水平載荷試験", "3", pattern) + withoutYield
                                      + LoadingTest("孔内水平載荷試験", "99", pattern) + Element("透水試験", ""),
                                  200);
    EXPECT_FALSE(reader.ReadPoreLoadingTest(data));
    ASSERT_EQ(records.PoreLoadings.size(), 2u);
    EXPECT_EQ(records.PoreLoadings[0].TestMethod, "m");
    EXPECT_EQ(records.PoreLoadings[1].TestMethodCode.Value, 99);
    // The middle element lacks a pattern, so it first draws the 2.00 pattern warning and is then
    // dropped for its yield pressure. Its non-numeric modulus draws no warning.
    EXPECT_EQ(Warnings(), (QStringList{"孔内水平載荷試験_載荷パターンは必須です", "孔内水平載荷試験_降伏圧は必須です"}));
    EXPECT_TRUE(data.Restart) << "the next reader starts from the first child";
}

QString PermeabilityTest(const QString& code, const QString& coefficient)
{
    return FamilyElement("透水試験", {{"上端深度", "1"}, {"下端深度", "2.5"}, {"試験コード", code}, {"透水係数", coefficient}});
}

TEST_F(BedDataInSituTestsTest, PermeabilityTestCodeByVersion)
{
    // Codes 10, 20 and 30 are rejected only in 1.10. The codes 1, 3 and 99 are kept in every
    // version, while 4, 5, empty and non-numeric text are rejected.
    const CodeCase cases[] = {
        {"-1", {-1, -1, -1, -1, -1, -1}}, {"1", {1, 1, 1, 1, 1, 1}},       {"3", {3, 3, 3, 3, 3, 3}},
        {"99", {99, 99, 99, 99, 99, 99}}, {"10", {-1, 10, 10, 10, 10, 10}}, {"20", {-1, 20, 20, 20, 20, 20}},
        {"30", {-1, 30, 30, 30, 30, 30}}, {"4", {-1, -1, -1, -1, -1, -1}},  {"5", {-1, -1, -1, -1, -1, -1}},
        {"", {-1, -1, -1, -1, -1, -1}},   {"x", {-1, -1, -1, -1, -1, -1}},
    };
    for (const CodeCase& c : cases) {
        for (std::size_t i = 0; i < AllVersions.size(); ++i) {
            EXPECT_TRUE(reader.ReadPermeabilityTest(Load(PermeabilityTest(c.text, "1E-03"), AllVersions[i])));
            ASSERT_EQ(records.Permeabilities.size(), 1u);
            EXPECT_EQ(records.Permeabilities[0].TestCode, c.stored[i])
                << c.text.toStdString() << " in " << AllVersions[i];
        }
    }
}

TEST_F(BedDataInSituTestsTest, PermeabilityCoefficientIsHeldInMetresPerSecond)
{
    const struct {
        std::int32_t version;
        QString written;
        QString stored;
    } cases[] = {
        {300, "1.5E-03", "1.50E-05"}, {400, "1.5E-03", "1.50E-03"}, {110, "2.345e-4", "2.35E-06"},
        {210, "5", "5.00E-02"},       {300, "1.5E-98", "1.50E-100"}, {400, "1.5E-99", "1.50E-99"},
        {300, "", ""},                {300, "1.5E-100", ""},         {300, "k=1E-3", ""},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(reader.ReadPermeabilityTest(Load(PermeabilityTest("1", c.written), c.version)));
        ASSERT_EQ(records.Permeabilities.size(), 1u);
        EXPECT_EQ(records.Permeabilities[0].PermeabilityCoefficient.ToText(), c.stored)
            << c.written.toStdString() << " in " << c.version;
    }
}

TEST_F(BedDataInSituTestsTest, PermeabilityTestWithoutCoefficientIsDroppedAndTheOthersRead)
{
    const QString withoutCoefficient =
        FamilyElement("透水試験", {{"上端深度", "3"}, {"下端深度", "4"}, {"試験コード", "1"}});
    const QString wave = FamilyElement("P波試験", {{"上端深度", "0"}, {"下端深度", "1"}, {"速度", "300"}});
    // A P-wave element sits between permeability elements. The permeability reader skips it, and
    // the wave reader, run afterwards on the same cursor, still finds it.
    TBoringXmlCursor& data =
        Load(PermeabilityTest("1", "1") + withoutCoefficient + wave + PermeabilityTest("2", "2"), 300);
    EXPECT_FALSE(reader.ReadPermeabilityTest(data));
    EXPECT_TRUE(reader.ReadPSWaveTest(data, "P波試験", records.PWaves));
    ASSERT_EQ(records.Permeabilities.size(), 2u);
    EXPECT_EQ(records.Permeabilities[0].TopDepth.Value, 100000);
    EXPECT_EQ(records.Permeabilities[0].Depth.Value, 250000);
    EXPECT_EQ(records.Permeabilities[0].TestMethod, "");
    EXPECT_EQ(records.Permeabilities[1].TestCode, 2);
    EXPECT_EQ(records.PWaves.size(), 1u);
    EXPECT_EQ(Warnings(), QStringList{"透水試験_透水係数は必須です"});
}

TEST_F(BedDataInSituTestsTest, WaveExcitationMethodByVersion)
{
    const auto wave = [](const QString& family, const QString& excitation, const QString& velocity) {
        QString text = Element(family + "_上端深度", "1") + Element(family + "_下端深度", "2");
        if (!excitation.isNull())
            text += Element(family + "_起振方式", excitation);
        if (!velocity.isNull())
            text += Element(family + "_速度", velocity);
        return Element(family, text);
    };
    struct Case {
        const char* name;
        std::int32_t version;
        QString family;
        std::vector<QString> methods;
        std::vector<std::int32_t> velocities;
        QStringList warnings;
        // Whether the reader should return true, meaning no element was dropped.
        bool nothingDropped = true;
    };
    // The excitation method is required only in 2.00, and 1.10 warns when it is present. An empty
    // or non-numeric velocity keeps its element with NullInt, while a missing velocity child drops
    // the element after its excitation warning.
    const Case cases[] = {
        {"2.00 requires it", 200, wave("P波試験", QString(), "350"), {""}, {350}, {"P波試験_起振方式は必須です"}},
        {"2.01 does not", 201, wave("P波試験", QString(), "350"), {""}, {350}, {}},
        {"1.10 does not know it", 110, wave("P波試験", "板たたき", "350"), {""}, {350},
         {"このバージョンにおいてP波試験_起振方式は定義されていません"}},
        {"read from 2.00 on", 400, wave("P波試験", "板たたき", "") + wave("P波試験", "ハンマー", "x"),
         {"板たたき", "ハンマー"}, {NullInt, NullInt}, {}},
        {"the warning stays when the velocity is missing", 200,
         wave("P波試験", QString(), QString()) + wave("P波試験", "h", "7"), {"h"}, {7},
         {"P波試験_起振方式は必須です", "P波試験_速度は必須です"}, false},
    };
    for (const Case& c : cases) {
        ClearErrorsAndWarnings();
        EXPECT_EQ(reader.ReadPSWaveTest(Load(c.family, c.version), "P波試験", records.PWaves), c.nothingDropped)
            << c.name;
        ASSERT_EQ(records.PWaves.size(), c.methods.size()) << c.name;
        for (std::size_t i = 0; i < c.methods.size(); ++i) {
            EXPECT_EQ(records.PWaves[i].ExcitationMethod, c.methods[i]) << c.name;
            EXPECT_EQ(records.PWaves[i].Velocity, c.velocities[i]) << c.name;
            EXPECT_EQ(records.PWaves[i].TopDepth.Value, 100000) << c.name;
            EXPECT_EQ(records.PWaves[i].Depth.Value, 200000) << c.name;
        }
        EXPECT_EQ(Warnings(), c.warnings) << c.name;
    }
}

TEST_F(BedDataInSituTestsTest, PAndSWavesGoToTheirOwnListsInDocumentOrder)
{
    const auto wave = [](const QString& family, const QString& velocity) {
        return FamilyElement(family, {{"上端深度", "0"}, {"下端深度", "1"}, {"起振方式", "m"}, {"速度", velocity}});
    };
    // S and P elements alternate; each call collects only its own family, into its own list, in
    // document order.
    TBoringXmlCursor& data = Load(wave("S波試験", "1") + wave("P波試験", "2") + wave("S波試験", "3") + wave("P波試験", "4"), 300);
    EXPECT_TRUE(reader.ReadPSWaveTest(data, "P波試験", records.PWaves));
    EXPECT_TRUE(reader.ReadPSWaveTest(data, "S波試験", records.SWaves));
    ASSERT_EQ(records.PWaves.size(), 2u);
    ASSERT_EQ(records.SWaves.size(), 2u);
    EXPECT_EQ(records.PWaves[0].Velocity, 2);
    EXPECT_EQ(records.PWaves[1].Velocity, 4);
    EXPECT_EQ(records.SWaves[0].Velocity, 1);
    EXPECT_EQ(records.SWaves[1].Velocity, 3);
}

TEST_F(BedDataInSituTestsTest, OtherTestNamedByItsMethodIn110AndByItsNameLater)
{
    const auto test = [](const QString& nameItem, const QString& name) {
        return FamilyElement("その他原位置試験",
                             {{nameItem, name}, {"上端深度", "2"}, {"下端深度", "2.5"}, {"試験結果", "k=5E-4"}});
    };
    struct Case {
        std::int32_t version;
        QString family;
        QStringList names;
        QStringList warnings;
    };
    // 1.10 takes the name from 試験方法 and later versions from 試験名. An element carrying only the
    // other item is dropped with a warning while the rest are read.
    const Case cases[] = {
        {110, test("試験方法", "現場透水"), {"現場透水"}, {}},
        {200, test("試験名", "現場透水"), {"現場透水"}, {}},
        {400, test("試験名", "a") + test("試験方法", "b") + test("試験名", "c"), {"a", "c"},
         {"その他原位置試験_試験名は必須です"}},
        {110, test("試験名", "a") + test("試験方法", "b"), {"b"}, {"その他原位置試験_試験方法は必須です"}},
    };
    for (const Case& c : cases) {
        ClearErrorsAndWarnings();
        // In these cases the reader returns false exactly when a warning is raised, since each
        // warning here comes with a dropped element.
        EXPECT_EQ(reader.ReadSiteTest(Load(c.family, c.version)), c.warnings.isEmpty()) << c.version;
        QStringList names;
        for (const TSiteTest& read : records.SiteTests) {
            names << read.TestName;
            EXPECT_EQ(read.TopDepth.Value, 200000);
            EXPECT_EQ(read.Depth.Value, 250000);
            EXPECT_EQ(read.TestResult, "k=5E-4");
        }
        EXPECT_EQ(names, c.names) << c.version;
        EXPECT_EQ(Warnings(), c.warnings) << c.version;
    }
}

} // namespace
