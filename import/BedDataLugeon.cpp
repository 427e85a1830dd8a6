// Readers of the Lugeon (water-pressure) tests: the test sections and their pressure stages.
#include "import/BedDataTexts.h"
#include "import/TBedDataReader.h"

namespace {

// Digits of the pressures (MPa) and of the injection figures.
constexpr std::uint16_t PressureDigits = 3;
// Used for the starting injection, the Lugeon value and each stage's injection quantity.
constexpr std::uint16_t InjectionDigits = 2;

} // namespace

// The rows are static: they are built on the first call and reused, as none of them captures
// anything from the call. Unlike the in-situ tests, the pressure-control code is stored without
// any code filter.
bool TBedDataReader::ReadLugeonTest(TBoringXmlCursor& data)
{
    using enum ChildKind;
    using namespace BedText;
    // The head-loss corrections were dropped from the format in 2.10: present later, they are
    // reported and passed over.
    static const ChildSpec<TLugeon> rows[] = {
        {.Name = LugeonTestNumber, .Kind = Key,
         .Read = [](const TBoringXmlCursor& c, TLugeon& t) { t.TestNumber = IntValue(c); }},
        {.Name = LugeonTopDepth, .Kind = Key,
         .Read = [](const TBoringXmlCursor& c, TLugeon& t) { t.TopDepth = DepthValue(c); }},
        {.Name = LugeonBottomDepth, .Kind = Key,
         .Read = [](const TBoringXmlCursor& c, TLugeon& t) { t.Depth = DepthValue(c); }},
        {.Name = LugeonPressureControlCode, .Kind = Key,
         .Read = [](const TBoringXmlCursor& c, TLugeon& t) { t.PressureControlCode = IntValue(c); }},
        {.Name = LugeonPressureControl, .Kind = Optional,
         .Read = [](const TBoringXmlCursor& c, TLugeon& t) { t.PressureControl = TextValue(c); }},
        {.Name = LugeonPipeHeadLoss, .Kind = Optional,
         .Read = [](const TBoringXmlCursor& c, TLugeon& t) { t.PipeHeadLossCorrection = ExponentialValue(c); },
         .UndefinedIn = VersionFrom<210>, .ReadWhenUndefined = false, .WarnEveryUndefined = true},
        {.Name = LugeonPackerHeadLoss, .Kind = Optional,
         .Read = [](const TBoringXmlCursor& c, TLugeon& t) { t.PackerHeadLossCorrection = ExponentialValue(c); },
         .UndefinedIn = VersionFrom<210>, .ReadWhenUndefined = false, .WarnEveryUndefined = true},
        {.Name = LugeonPressureMaxScale, .Kind = Key,
         .Read = [](const TBoringXmlCursor& c, TLugeon& t) { t.PressureMaxScale = IntValue(c); }},
        {.Name = LugeonInjectionMaxScale, .Kind = Key,
         .Read = [](const TBoringXmlCursor& c, TLugeon& t) { t.InjectionMaxScale = IntValue(c); }},
        {.Name = LugeonPressureStart, .Kind = Key,
         .Read = [](const TBoringXmlCursor& c, TLugeon& t) { t.PressureStart = FixFloatValue(c, PressureDigits); }},
        {.Name = LugeonInjectionStart, .Kind = Key,
         .Read = [](const TBoringXmlCursor& c, TLugeon& t) { t.InjectionStart = FixFloatValue(c, InjectionDigits); }},
        {.Name = LugeonValueClass, .Kind = Key,
         .Read = [](const TBoringXmlCursor& c, TLugeon& t) { t.LugeonValueClass = IntValue(c); }},
        {.Name = LugeonValue, .Kind = Key,
         .Read = [](const TBoringXmlCursor& c, TLugeon& t) { t.LugeonValue = FixFloatValue(c, InjectionDigits); }},
        {.Name = LugeonCriticalPressure, .Kind = Key,
         .Read = [](const TBoringXmlCursor& c, TLugeon& t) { t.CriticalPressure = FixFloatValue(c, PressureDigits); }},
    };
    // Marks the whole family as undefined for 1.10 documents. How such a family is reported is up
    // to ReadFamily.
    FamilyRules<TLugeon> rules;
    rules.UndefinedFamily = VersionIs<110>;
    // Tests go to Lugeons. The head-loss fields stay as constructed when those rows are passed
    // over.
    return ReadFamily(data, Lugeon, records->Lugeons, rows, Context(), rules);
}

bool TBedDataReader::ReadLugeonTestDetail(TBoringXmlCursor& data)
{
    using enum ChildKind;
    using namespace BedText;
    // Stages are tied to their test by number only. Before 2.02 the pressure comes from the
    // injection-pressure child, and from 2.02 on from the effective-pressure child; both go into
    // Pressure.
    const ChildSpec<TLugeonDetailData> rows[] = {
        {.Name = LugeonDetailTestNumber, .Kind = Key,
         .Read = [](const TBoringXmlCursor& c, TLugeonDetailData& d) { d.TestNumber = IntValue(c); }},
        {.Name = Version() < 202 ? LugeonDetailInjectionPressure : LugeonDetailEffectivePressure, .Kind = Key,
         .Read = [](const TBoringXmlCursor& c, TLugeonDetailData& d) {
             // Uses the same three digits as the test's pressures, so stage pressures and test
             // pressures share one scale.
             d.Pressure = FixFloatValue(c, PressureDigits);
         }},
        {.Name = LugeonDetailInjection, .Kind = Key,
         .Read = [](const TBoringXmlCursor& c, TLugeonDetailData& d) {
             // Two digits, as for the test's injection figures.
             d.InjectionQuantity = FixFloatValue(c, InjectionDigits);
         }},
    };
    // As for the tests, the stage family is undefined in 1.10.
    FamilyRules<TLugeonDetailData> rules;
    rules.UndefinedFamily = VersionIs<110>;
    // Stages go to LugeonDetails, a list apart from Lugeons.
    return ReadFamily(data, LugeonDetail, records->LugeonDetails, rows, Context(), rules);
}
