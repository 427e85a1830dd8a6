// Readers of the drilling conditions: core tube and bit, feed pressure, rotation speed and the
// water supplied, each down to a bottom depth.
#include "import/BedDataTexts.h"
#include "import/TBedDataReader.h"

namespace {

// The digit count passed to FixFloatValue for both the feed pressure and the supply pressure.
constexpr std::uint16_t PressureDigits = 4;

// Surfactant and thickener came with 3.01.
const CodeRule FluidCodes[] = {{1, 3}, {9, 9}, {4, 5, VersionAbove<300>}};
// From 4.00 the two also stand as the whole fluid text, which then says no more than the code.
const TextCode FluidTexts[] = {{BedText::FluidSurfactant, 4}, {BedText::FluidThickener, 5}};

// Missing tube or bit names are warned about only for versions 2.00 and 2.01, not for later or
// earlier ones.
bool VersionIs200Or201(const ReadContext& context)
{
    return VersionIs<200>(context) || VersionIs<201>(context);
}

// It lives in this file's anonymous namespace, so it does not clash with the ReadBottomDepth of
// the class readers.
template <typename Rec>
void ReadBottomDepth(const TBoringXmlCursor& c, Rec& record)
{
    record.Depth = DepthValue(c);
}

} // namespace

// Only the depth is required; either name may be missing.
bool TBedDataReader::ReadTubeBit(TBoringXmlCursor& data)
{
    using enum ChildKind;
    static const ChildSpec<TTubeBit> rows[] = {
        {.Name = BedText::TubeBitDepth, .Kind = Key, .Read = ReadBottomDepth<TTubeBit>},
        {.Name = BedText::TubeBitTubeName, .Kind = Optional,
         .Read = [](const TBoringXmlCursor& c, TTubeBit& bit) { bit.TubeName = TextValue(c); },
         .WarnWhenAbsent = VersionIs200Or201},
        {.Name = BedText::TubeBitBitName, .Kind = Optional,
         .Read = [](const TBoringXmlCursor& c, TTubeBit& bit) { bit.BitName = TextValue(c); },
         .WarnWhenAbsent = VersionIs200Or201},
    };
    return ReadFamily(data, BedText::TubeBit, records->TubeBits, rows, Context());
}

bool TBedDataReader::ReadPressingCondition(TBoringXmlCursor& data)
{
    using enum ChildKind;
    // Both the depth and the feed pressure are required.
    static const ChildSpec<TPressingCondition> rows[] = {
        {.Name = BedText::PressingDepth, .Kind = Key, .Read = ReadBottomDepth<TPressingCondition>},
        {.Name = BedText::PressingPressure, .Kind = Key,
         .Read = [](const TBoringXmlCursor& c, TPressingCondition& p) { p.Pressure = FixFloatValue(c, PressureDigits); }},
    };
    return ReadFamily(data, BedText::Pressing, records->PressingConditions, rows, Context());
}

bool TBedDataReader::ReadRotationSpeed(TBoringXmlCursor& data)
{
    using enum ChildKind;
    static const ChildSpec<TDepthIntObject> rows[] = {
        {.Name = BedText::RotationDepth, .Kind = Key, .Read = ReadBottomDepth<TDepthIntObject>},
        {.Name = BedText::RotationSpeed, .Kind = Key,
         .Read = [](const TBoringXmlCursor& c, TDepthIntObject& speed) { speed.Number = IntValue(c); }},
    };
    return ReadFamily(data, BedText::Rotation, records->RotationSpeeds, rows, Context());
}

bool TBedDataReader::ReadWaterSupply(TBoringXmlCursor& data)
{
    using enum ChildKind;
    // The context is a local object because two row lambdas capture it by reference; for the same
    // reason rows is not static, unlike the other tables here.
    const ReadContext context = Context();
    const ChildSpec<TWaterSupply> rows[] = {
        {.Name = BedText::SupplyDepth, .Kind = Key, .Read = ReadBottomDepth<TWaterSupply>},
        {.Name = BedText::SupplyPressure, .Kind = Key,
         .Read = [](const TBoringXmlCursor& c, TWaterSupply& s) { s.Pressure = FixFloatValue(c, PressureDigits); }},
        {.Name = BedText::SupplyQuantity, .Kind = Key,
         .Read = [](const TBoringXmlCursor& c, TWaterSupply& s) { s.SupplyQuantity = IntValue(c); }},
        {.Name = BedText::SupplyDrainage, .Kind = Key,
         .Read = [](const TBoringXmlCursor& c, TWaterSupply& s) { s.DrainageQuantity = IntValue(c); }},
        {.Name = BedText::SupplyFluidCode, .Kind = Key,
         .Read = [&context](const TBoringXmlCursor& c, TWaterSupply& s) {
             // The code goes through FilterCode with FluidCodes, where codes 4 and 5 carry the
             // VersionAbove<300> test.
             s.FluidCode = FilterCode(IntValue(c), FluidCodes, context);
         }},
        {.Name = BedText::SupplyFluid, .Kind = Optional,
         .Read = [&context](const TBoringXmlCursor& c, TWaterSupply& s) {
             s.FluidName = TextValue(c);
             // Before 4.00 the fluid text is kept as written.
             if (!VersionFrom<400>(context))
                 return;
             // From 4.00, a text equal to FluidSurfactant gives FluidCode 4 and an empty
             // FluidName. FluidThickener gives 5 in the same way, replacing whatever code
             // FluidCode held.
             if (const std::optional<std::int32_t> fluid = MatchWholeText(s.FluidName, FluidTexts)) {
                 s.FluidCode = *fluid;
                 s.FluidName.clear();
             }
         }},
    };
    // The same context object the lambdas refer to is passed here, so the version checks all
    // agree.
    return ReadFamily(data, BedText::Supply, records->WaterSupplies, rows, context);
}
