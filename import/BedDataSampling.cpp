// Readers of the samples taken, the soil test results of 1.10 and the ground classification.
#include "import/BedDataDepthRows.h"
#include "import/BedDataTexts.h"
#include "import/TBedDataReader.h"

namespace {

// Sampling methods by version: 500 was the "other" of 1.10 to 2.01, later 999; 501 to 510 went
// with 4.00, which added 450. -1 and anything else: -1.
constexpr std::int32_t OtherMethod = 999;
// Handed to FilterCode at the method-code child together with the reader's context, so a row's
// version condition is judged against the version of the document being read.
constexpr CodeRule SamplingMethodCodes[] = {
    {100, 100},
    {200, 200},
    {250, 250},
    {300, 300},
    {350, 350},
    {400, 400},
    {450, 450, VersionFrom<301>},
    {500, 500, VersionBelow<202>, OtherMethod},
    {501, 510, VersionAtMost<399>},
    {OtherMethod, OtherMethod, VersionFrom<202>},
};

} // namespace

bool TBedDataReader::ReadSampling(TBoringXmlCursor& data)
{
    using enum ChildKind;
    using namespace BedText;
    // Version 110 uses SamplingV110 and every other version uses Sampling. Every child is this
    // name plus a suffix, so one row table serves both.
    const QString& family = Version() == 110 ? SamplingV110 : Sampling;
    const ReadContext context = Context();
    // Built on each call rather than static, because the names depend on the family and the code
    // lambda captures the context. The test name is Repeated: each such child appends to TestNames
    // in document order.
    const ChildSpec<TSampling> rows[] = {
        {.Name = family + RangeTopDepthSuffix, .Kind = Key, .Read = ReadRecordTopDepth},
        {.Name = family + RangeBottomDepthSuffix, .Kind = Key, .Read = ReadRecordDepth},
        {.Name = family + SamplingNumberSuffix, .Kind = Key,
         .Read = [](const TBoringXmlCursor& c, TSampling& s) { s.SampleNumber = TextValue(c); }},
        {.Name = family + SamplingMethodCodeSuffix, .Kind = Key,
         .Read = [context](const TBoringXmlCursor& c, TSampling& s) {
             s.SamplingMethodCode = FilterCode(IntValue(c), SamplingMethodCodes, context);
         }},
        {.Name = family + SamplingMethodSuffix, .Kind = Optional,
         .Read = [](const TBoringXmlCursor& c, TSampling& s) { s.SamplingMethod = TextValue(c); }},
        {.Name = family + SamplingTestNameSuffix, .Kind = Repeated,
         .Read = [](const TBoringXmlCursor& c, TSampling& s) { s.TestNames.append(TextValue(c)); }},
    };
    // Read samples are appended to records->Samplings. The result is ReadFamily's own.
    return ReadFamily(data, family, records->Samplings, rows, context);
}

bool TBedDataReader::SkipSoilTestResults(TBoringXmlCursor& data)
{
    // Nothing of these results is kept: the walk only passes over them.
    std::vector<TBasicDepthDataObject> passedOver;
    // With no rows given, no child value is stored anywhere. The local list goes out of scope on
    // return, so records is not touched and only ReadFamily's result remains.
    return ReadFamily(data, BedText::SoilTestResultsV110, passedOver, {}, Context());
}

bool TBedDataReader::ReadGroundClassification(TBoringXmlCursor& data)
{
    using enum ChildKind;
    using namespace BedText;
    // Static and built once, since the names are fixed and the lambda captures nothing. A missing
    // symbol is warned only where VersionAtMost<200> holds.
    static const ChildSpec<TDepthTextObject> rows[] = {
        {.Name = GroundClassificationDepth, .Kind = Key, .Read = ReadRecordDepth},
        {.Name = GroundClassificationSymbol, .Kind = Optional,
         .Read = [](const TBoringXmlCursor& c, TDepthTextObject& g) { g.Text = TextValue(c); },
         .WarnWhenAbsent = VersionAtMost<200>},
    };
    // Only the family name follows the version. Its children keep the GroundClassificationDepth
    // and GroundClassificationSymbol names in both cases, which lets the static table above fit
    // either.
    const QString& family = Version() == 110 ? GroundClassificationV110 : GroundClassification;
    return ReadFamily(data, family, records->GroundClasses, rows, Context());
}
