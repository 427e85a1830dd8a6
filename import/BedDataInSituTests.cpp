// Readers of the in-situ tests: borehole loading, permeability, P and S waves and other tests.
#include "import/BedDataDepthRows.h"
#include "import/BedDataTexts.h"
#include "import/TBedDataReader.h"

namespace {

// Digits given to FixFloatValue for the initial and yield pressures.
constexpr std::uint16_t PressureDigits = 1;

// Loading-test methods: 1 to 3 until 4.00 renumbered them 11 to 13; -1 and anything else: -1.
constexpr CodeRule LoadingMethodCodes[] = {
    {1, 3, VersionAtMost<399>},
    {11, 13, VersionFrom<301>},
    {99, 99},
};

// Condition on the permeability codes 10, 20 and 30, true for every version except 1.10.
bool NotV110(const ReadContext& context) { return context.Version() != 110; }

// Permeability tests: 10, 20 and 30 came after 1.10; -1 and anything else: -1.
constexpr CodeRule PermeabilityTestCodes[] = {
    {1, 3},
    {99, 99},
    {10, 10, NotV110},
    {20, 20, NotV110},
    {30, 30, NotV110},
};

// Up to 3.00 coefficients are written in cm/s; the record holds m/s.
void CentimetresToMetres(TExponential& coefficient)
{
    // A null coefficient is left as it is. Otherwise dividing by 100 lowers the exponent by two,
    // so 1.5E-3 cm/s becomes 1.5E-5 m/s.
    if (!coefficient.IsNull())
        coefficient.Exponent -= 2;
}

} // namespace

bool TBedDataReader::ReadPoreLoadingTest(TBoringXmlCursor& data)
{
    using enum ChildKind;
    using namespace BedText;
    // Versions above 3.99 use the 4.00 family name. Every child name is built as family plus
    // suffix, so one row table serves both families.
    const QString& family = Version() > 399 ? PoreLoadingV400 : PoreLoadingUpToV300;
    const ReadContext context = Context();
    // 1.10 knows no loading pattern and no secant or tangent modulus: the pattern is reported
    // and passed over, the moduli (the last two rows) are not looked for.
    const ChildSpec<TPoreLoading> rows[] = {
        {.Name = family + PoreLoadingDepthSuffix, .Kind = Key, .Read = ReadRecordDepth},
        {.Name = family + PoreLoadingMethodCodeSuffix, .Kind = Key,
         .Read = [context](const TBoringXmlCursor& c, TPoreLoading& t) {
             // Captures the context by value. FilterCode checks the code against
             // LoadingMethodCodes, whose ranges depend on the version.
             t.TestMethodCode = FilterCode(IntValue(c), LoadingMethodCodes, context);
         }},
        {.Name = family + PoreLoadingMethodSuffix, .Kind = Optional,
         .Read = [](const TBoringXmlCursor& c, TPoreLoading& t) { t.TestMethod = TextValue(c); }},
        {.Name = family + PoreLoadingPatternSuffix, .Kind = Optional,
         .Read = [](const TBoringXmlCursor& c, TPoreLoading& t) { t.LoadingPattern = TextValue(c); },
         .WarnWhenAbsent = VersionIs<200>, .UndefinedIn = VersionIs<110>, .ReadWhenUndefined = false},
        {.Name = family + PoreLoadingInitialPressureSuffix, .Kind = Key,
         .Read = [](const TBoringXmlCursor& c, TPoreLoading& t) {
             t.InitialPressure = FixFloatValue(c, PressureDigits);
         }},
        {.Name = family + PoreLoadingYieldPressureSuffix, .Kind = Key,
         .Read = [](const TBoringXmlCursor& c, TPoreLoading& t) { t.YieldPressure = FixFloatValue(c, PressureDigits); }},
        {.Name = family + PoreLoadingDeformationSuffix, .Kind = Key,
         .Read = [](const TBoringXmlCursor& c, TPoreLoading& t) { t.DeformationModulus = ExponentialValue(c); }},
        {.Name = family + PoreLoadingSecantSuffix, .Kind = Optional,
         .Read = [](const TBoringXmlCursor& c, TPoreLoading& t) { t.SecantModulus = ExponentialValue(c); }},
        {.Name = family + PoreLoadingTangentSuffix, .Kind = Optional,
         .Read = [](const TBoringXmlCursor& c, TPoreLoading& t) { t.TangentModulus = ExponentialValue(c); }},
    };
    // For 1.10 the span stops two rows short, leaving out the secant and tangent rows. This only
    // holds while those two rows stay last in the table.
    const std::size_t looked = Version() == 110 ? std::size(rows) - 2 : std::size(rows);
    const std::span<const ChildSpec<TPoreLoading>> read(rows, looked);
    // Loading tests from either family go to PoreLoadings.
    return ReadFamily(data, family, records->PoreLoadings, read, context);
}

bool TBedDataReader::ReadPermeabilityTest(TBoringXmlCursor& data)
{
    using enum ChildKind;
    using namespace BedText;
    // Captured by value in the code and coefficient readers, and the coefficient reader checks its
    // version.
    const ReadContext context = Context();
    const ChildSpec<TPermeability> rows[] = {
        {.Name = PermeabilityTopDepth, .Kind = Key, .Read = ReadRecordTopDepth},
        {.Name = PermeabilityBottomDepth, .Kind = Key, .Read = ReadRecordDepth},
        {.Name = PermeabilityTestCode, .Kind = Key,
         .Read = [context](const TBoringXmlCursor& c, TPermeability& t) {
             // For a 1.10 document only the rules for 1 to 3 and 99 apply, as the other three
             // carry NotV110.
             t.TestCode = FilterCode(IntValue(c), PermeabilityTestCodes, context);
         }},
        {.Name = PermeabilityMethod, .Kind = Optional,
         .Read = [](const TBoringXmlCursor& c, TPermeability& t) { t.TestMethod = TextValue(c); }},
        {.Name = PermeabilityCoefficient, .Kind = Key,
         .Read = [context](const TBoringXmlCursor& c, TPermeability& t) {
             // The coefficient is read first and converted afterwards, so the conversion sees a
             // null value and leaves it. 3.00 is the last version converted.
             t.PermeabilityCoefficient = ExponentialValue(c);
             if (context.Version() <= 300)
                 CentimetresToMetres(t.PermeabilityCoefficient);
         }},
    };
    return ReadFamily(data, Permeability, records->Permeabilities, rows, context);
}

// The caller supplies the family name and the target list, so the same rows read either wave kind.
// Every child name is name plus suffix.
bool TBedDataReader::ReadPSWaveTest(TBoringXmlCursor& data, const QString& name, std::vector<TPSWave>& list)
{
    using enum ChildKind;
    using namespace BedText;
    // The excitation method came with 2.00, which alone requires it.
    const ChildSpec<TPSWave> rows[] = {
        {.Name = name + RangeTopDepthSuffix, .Kind = Key, .Read = ReadRecordTopDepth},
        {.Name = name + RangeBottomDepthSuffix, .Kind = Key, .Read = ReadRecordDepth},
        {.Name = name + WaveExcitationSuffix, .Kind = Optional,
         .Read = [](const TBoringXmlCursor& c, TPSWave& w) { w.ExcitationMethod = TextValue(c); },
         .WarnWhenAbsent = VersionIs<200>, .UndefinedIn = VersionIs<110>, .ReadWhenUndefined = false},
        {.Name = name + WaveVelocitySuffix, .Kind = Key,
         .Read = [](const TBoringXmlCursor& c, TPSWave& w) { w.Velocity = IntValue(c); }},
    };
    return ReadFamily(data, name, list, rows, Context());
}

bool TBedDataReader::ReadSiteTest(TBoringXmlCursor& data)
{
    using enum ChildKind;
    using namespace BedText;
    // Only the first row's name depends on the version: 1.10 gives the test name under its method
    // child.
    const ChildSpec<TSiteTest> rows[] = {
        {.Name = Version() == 110 ? SiteTestMethodV110 : SiteTestName, .Kind = Key,
         .Read = [](const TBoringXmlCursor& c, TSiteTest& t) { t.TestName = TextValue(c); }},
        {.Name = SiteTestTopDepth, .Kind = Key, .Read = ReadRecordTopDepth},
        {.Name = SiteTestBottomDepth, .Kind = Key, .Read = ReadRecordDepth},
        {.Name = SiteTestResult, .Kind = Key,
         .Read = [](const TBoringXmlCursor& c, TSiteTest& t) { t.TestResult = TextValue(c); }},
    };
    // Each test keeps its top and bottom depth through the shared depth readers, and its result as
    // text.
    return ReadFamily(data, SiteTest, records->SiteTests, rows, Context());
}
