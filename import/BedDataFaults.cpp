// Reader of the fault and fracture zones.
#include "import/BedDataTexts.h"
#include "import/TBedDataReader.h"

namespace {

// The fracture zone came with 3.01.
const CodeRule PropertyCodes[] = {{1, 6}, {9, 9}, {7, 7, VersionFrom<301>}};

// Property words that stand for their code in every version, fracture zone included; only a
// whole text matches.
const TextCode PropertyTexts[] = {
    {BedText::PropertyPseudotachylyte, 1}, {BedText::PropertyPseudotachylyteLike, 1},
    {BedText::PropertyMylonite, 2},        {BedText::PropertyMyloniteLike, 2},
    {BedText::PropertyCataclasite, 3},     {BedText::PropertyCataclasiteLike, 3},
    {BedText::PropertyBrecciated, 4},      {BedText::PropertySandyClayDot, 5},
    {BedText::PropertySandyClayStop, 5},   {BedText::PropertySandyClayStopShort, 5},
    {BedText::PropertyClay, 6},            {BedText::PropertyFractureZone, 7},
};

// Element and child names of one version group: 1.10 has names of its own, and every other version
// shares one set.
struct FaultNames {
    QString Element;
    QString TopDepth;
    QString BottomDepth;
    QString PropertyCode;
    QString Property;
    QString Remark;
};

FaultNames NamesOf(std::int32_t version)
{
    using namespace BedText;
    if (version == 110)
        return {FaultV110, FaultV110TopDepth, FaultV110BottomDepth, FaultV110PropertyCode, FaultV110Property,
                FaultV110Remark};
    return {Fault, FaultTopDepth, FaultBottomDepth, FaultPropertyCode, FaultProperty, FaultRemark};
}

// The property text is warned about when absent only in 1.10 and 2.01 documents.
bool VersionIs110Or201(const ReadContext& context)
{
    return VersionIs<110>(context) || VersionIs<201>(context);
}

} // namespace

// Appends one fault or fracture zone per element that has both depths. In 1.10 a present code or
// remark child is warned as not defined and skipped, not read.
bool TBedDataReader::ReadFaultFractureClass(TBoringXmlCursor& data)
{
    using enum ChildKind;
    const ReadContext context = Context();
    const FaultNames names = NamesOf(Version());
    const ChildSpec<TFaultFractureClass> rows[] = {
        {.Name = names.TopDepth, .Kind = Key,
         .Read = [](const TBoringXmlCursor& c, TFaultFractureClass& f) { f.TopDepth = DepthValue(c); }},
        {.Name = names.BottomDepth, .Kind = Key,
         .Read = [](const TBoringXmlCursor& c, TFaultFractureClass& f) { f.Depth = DepthValue(c); }},
        {.Name = names.PropertyCode, .Kind = Optional,
         .Read = [&context](const TBoringXmlCursor& c, TFaultFractureClass& f) {
             // Keeps 1 to 6 and 9 in every version, and 7 only from 3.01: a code of 7 in a 3.00
             // document is stored as -1.
             f.PropertyCode = FilterCode(IntValue(c), PropertyCodes, context);
         },
         .UndefinedIn = VersionIs<110>, .ReadWhenUndefined = false},
        {.Name = names.Property, .Kind = Optional,
         .Read = [](const TBoringXmlCursor& c, TFaultFractureClass& f) {
             f.Property = TextValue(c);
             // The text row runs after the code row, so a whole-text match overrides any code read
             // there and empties the text. The fracture-zone word gives 7 even before 3.01, since
             // it does not pass through FilterCode.
             if (const std::optional<std::int32_t> code = MatchWholeText(f.Property, PropertyTexts)) {
                 f.PropertyCode = *code;
                 f.Property.clear();
             }
         },
         .WarnWhenAbsent = VersionIs110Or201},
        {.Name = names.Remark, .Kind = Optional,
         .Read = [](const TBoringXmlCursor& c, TFaultFractureClass& f) { f.Remark = TextValue(c); },
         .WarnWhenAbsent = VersionIs<201>, .UndefinedIn = VersionIs<110>, .ReadWhenUndefined = false},
    };
    // The same context the code row captured by reference, alive until ReadFamily returns.
    return ReadFamily(data, names.Element, records->FaultFractureClasses, rows, context);
}
