// Readers of the hole diameter and wall protection (in 1.10 with the water supply).
#include "import/BedDataTexts.h"
#include "import/TBedDataReader.h"

namespace {

// Ranges of protection codes checked by FilterCode with the reader's context.
const CodeRule ProtectionCodes[] = {{1, 3}, {9, 9}};

// The fluids a 1.10 supply text names as a whole; any other text is kept under code 9.
const TextCode SupplyFluids[] = {{BedText::FluidNone, 1}, {BedText::WaterClear, 2}, {BedText::WaterMud, 3}};
// Code given to a supply whose text matches none of SupplyFluids. The text itself is then kept as
// the fluid name.
constexpr std::int32_t OtherFluid = 9;

// Row readers shared by the 1.10 hole reader and the later one.
void ReadBottomDepth(const TBoringXmlCursor& c, TPoreSizeProtection& hole) { hole.Depth = DepthValue(c); }
void ReadDiameter(const TBoringXmlCursor& c, TPoreSizeProtection& hole) { hole.Diameter = IntValue(c); }

} // namespace

bool TBedDataReader::ReadHoleDiameterV110(TBoringXmlCursor& data)
{
    using enum ChildKind;
    // Holds the supply text of the element being read. It is declared before the rows because the
    // supply row and the Complete rule both capture it by reference.
    QString supplyText;
    const ChildSpec<TPoreSizeProtection> rows[] = {
        // Required although its value is not kept.
        {.Name = BedText::HoleTopDepth, .Kind = Key},
        {.Name = BedText::HoleBottomDepth, .Kind = Key, .Read = ReadBottomDepth},
        {.Name = BedText::HoleDiameterValue, .Kind = Key, .Read = ReadDiameter},
        {.Name = BedText::HoleProtection, .Kind = Key,
         .Read = [](const TBoringXmlCursor& c, TPoreSizeProtection& hole) { hole.ProtectionMethod = TextValue(c); }},
        {.Name = BedText::HoleWaterSupply, .Kind = Key,
         .Read = [&supplyText](const TBoringXmlCursor& c, TPoreSizeProtection&) { supplyText = TextValue(c); }},
    };
    // The element also holds the water supply down to the same depth, which later versions
    // give an element of its own.
    FamilyRules<TPoreSizeProtection> rules;
    // Each finished hole adds one water supply, which takes the hole's bottom depth as its own.
    rules.Complete = [this, &supplyText](const TBoringXmlCursor&, const TPoreSizeProtection& hole) {
        TWaterSupply supply;
        supply.Depth = hole.Depth;
        // Only a text that MatchWholeText finds in SupplyFluids gets that entry's code. Any other
        // text gets code 9, and the text is kept as the fluid name.
        if (const std::optional<std::int32_t> fluid = MatchWholeText(supplyText, SupplyFluids)) {
            supply.FluidCode = *fluid;
        } else {
            supply.FluidCode = OtherFluid;
            supply.FluidName = supplyText;
        }
        records->WaterSupplies.push_back(std::move(supply));
    };
    // Holes go to PoreSizeProtections, while the rule has already pushed the supplies to
    // WaterSupplies.
    return ReadFamily(data, BedText::HoleDiameter, records->PoreSizeProtections, rows, Context(), rules);
}

bool TBedDataReader::ReadHoleDiameter(TBoringXmlCursor& data)
{
    using enum ChildKind;
    // Kept alive for the whole call because the protection-code reader captures it by reference.
    const ReadContext context = Context();
    const ChildSpec<TPoreSizeProtection> rows[] = {
        {.Name = BedText::HoleBottomDepth, .Kind = Key, .Read = ReadBottomDepth},
        {.Name = BedText::HoleDiameterValue, .Kind = Key, .Read = ReadDiameter},
        {.Name = BedText::HoleProtectionCode, .Kind = Optional,
         .Read = [&context](const TBoringXmlCursor& c, TPoreSizeProtection& hole) {
             hole.ProtectionCode = FilterCode(IntValue(c), ProtectionCodes, context);
         },
         .WarnWhenAbsent = VersionIs<200>},
        {.Name = BedText::HoleProtectionMethod, .Kind = Optional,
         .Read = [](const TBoringXmlCursor& c, TPoreSizeProtection& hole) { hole.ProtectionMethod = TextValue(c); }},
        {.Name = BedText::HoleProtectionReason, .Kind = Optional,
         .Read = [](const TBoringXmlCursor& c, TPoreSizeProtection& hole) { hole.ProtectionReason = TextValue(c); }},
    };
    // Unlike 1.10, no water supply is derived here, and the rows name no top depth.
    return ReadFamily(data, BedText::HoleDiameter, records->PoreSizeProtections, rows, context);
}
