// Readers of the geological ages and the stratum names of depth intervals.
#include "import/BedDataDepthRows.h"
#include "import/BedDataTexts.h"
#include "import/ConvGeologicalAge.h"
#include "import/TBedDataReader.h"

namespace {

// The age's name is required in 1.00 and from 3.00 on; 1.10 to 2.10 documents may leave it out.
bool AgeNameRequired(const ReadContext& context)
{
    return context.Version() == 100 || context.Version() >= 300;
}

// Before 2.11 a document gives one old code instead of the limits: 1.10 an era class, later a
// five-digit code. Both formation limits become its current nine-digit code.
void ConvertOldAgeCode(TGeologicalAge& age, const ReadContext& context)
{
    if (context.Version() >= 211)
        return;
    const std::int32_t code = context.Version() == 110 ? ConvertGeologicalAgeClass(age.AgeCode, age.AgeName)
                                                       : ConvertGeologicalAgeCode(age.AgeCode, age.AgeName);
    age.FormationAgeUpper = code;
    age.FormationAgeLower = code;
}

} // namespace

bool TBedDataReader::ReadGeologicalAge(TBoringXmlCursor& data)
{
    using enum ChildKind;
    using namespace BedText;
    // The limit rows come last: before 3.00 they are not read even when present.
    const ChildSpec<TGeologicalAge> rows[] = {
        {.Name = GeologicalAgeTopDepth, .Kind = Key, .Read = ReadRecordTopDepth},
        {.Name = GeologicalAgeBottomDepth, .Kind = Key, .Read = ReadRecordDepth},
        // Without a code child the code is 0, not unset, and so are the limits made from it.
        {.Kind = Nested,
         .ReadNested = [](TBoringXmlCursor&, TGeologicalAge& a) {
             a.AgeCode = 0;
             return true;
         }},
        {.Name = GeologicalAgeCode, .Kind = Optional,
         .Read = [](const TBoringXmlCursor& c, TGeologicalAge& a) { a.AgeCode = IntValue(c); },
         .UndefinedIn = VersionFrom<300>, .ReadWhenUndefined = false},
        {.Name = Version() < 211 ? GeologicalAgeNameUpToV210 : GeologicalAgeName, .Kind = Optional,
         .Read = [](const TBoringXmlCursor& c, TGeologicalAge& a) { a.AgeName = TextValue(c); },
         .WarnWhenAbsent = AgeNameRequired},
        {.Name = FormationAgeUpper, .Kind = Optional,
         .Read = [](const TBoringXmlCursor& c, TGeologicalAge& a) { a.FormationAgeUpper = IntValue(c); }},
        {.Name = FormationAgeLower, .Kind = Optional,
         .Read = [](const TBoringXmlCursor& c, TGeologicalAge& a) { a.FormationAgeLower = IntValue(c); }},
        {.Name = MetamorphicAgeUpper, .Kind = Optional,
         .Read = [](const TBoringXmlCursor& c, TGeologicalAge& a) { a.MetamorphicAgeUpper = IntValue(c); }},
        {.Name = MetamorphicAgeLower, .Kind = Optional,
         .Read = [](const TBoringXmlCursor& c, TGeologicalAge& a) { a.MetamorphicAgeLower = IntValue(c); }},
    };
    constexpr std::size_t limitRows = 4;
    const std::span<const ChildSpec<TGeologicalAge>> read(rows, Version() >= 300 ? std::size(rows)
                                                                                 : std::size(rows) - limitRows);
    const ReadContext context = Context();
    FamilyRules<TGeologicalAge> rules;
    rules.Complete = [context](const TBoringXmlCursor&, TGeologicalAge& age) { ConvertOldAgeCode(age, context); };
    return ReadFamily(data, GeologicalAge, records->GeologicalAges, read, context, rules);
}

bool TBedDataReader::ReadStratumNames(TBoringXmlCursor& data)
{
    using enum ChildKind;
    using namespace BedText;
    const QString& family = Version() == 110 ? StratumV110 : Stratum;
    const QString& nameSuffix = Version() == 110 ? StratumNameSuffixV110 : StratumNameSuffix;
    const ChildSpec<TRangeDepthTextObject> rows[] = {
        {.Name = family + RangeTopDepthSuffix, .Kind = Key, .Read = ReadRecordTopDepth},
        {.Name = family + RangeBottomDepthSuffix, .Kind = Key, .Read = ReadRecordDepth},
        {.Name = family + nameSuffix, .Kind = Optional,
         .Read = [](const TBoringXmlCursor& c, TRangeDepthTextObject& s) { s.Text = TextValue(c); },
         .WarnWhenAbsent = VersionAtMost<201>},
    };
    return ReadFamily(data, family, records->StratumNames, rows, Context());
}
