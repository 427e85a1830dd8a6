// Readers of the strata of 3.00 and 4.00 documents, which give a stratum's classification as
// rock groups of nine-digit rock codes beside its name. The two versions differ in names only.
#include <algorithm>
#include <iterator>

#include "import/BedDataDepthRows.h"
#include "import/BedDataStrata.h"
#include "import/BedDataTexts.h"
#include "import/TBedDataReader.h"
#include "rockname/RockSoilNameAnalysis.h"

namespace {

struct RockSoilNames {
    QString Family;
    QString Depth;
    QString Name;
    QString Symbol;
    QString Group;
    QString GroupCode;
    QString Code;
    QString Lithofacies;
    QString Rock;
    QString MetamorphicLithofacies;
    QString MetamorphicRock;
};

RockSoilNames NamesOf(const QString& family, const QString& nameSuffix, const QString& symbolSuffix)
{
    using namespace BedText;
    return {family,
            family + RangeBottomDepthSuffix,
            family + nameSuffix,
            family + symbolSuffix,
            family + RockGroupSuffix,
            family + RockGroupCodeSuffix,
            family + RockCodeSuffix,
            family + RockLithofaciesSuffix,
            family + RockRockSuffix,
            family + RockMetamorphicLithofaciesSuffix,
            family + RockMetamorphicRockSuffix};
}

// Metamorphic rock codes that a word of the stratum's name names more exactly.
struct NameRecode {
    std::int32_t Code;
    const QString* Word;
    std::int32_t NewCode;
};

const NameRecode MetamorphicRecodes[] = {
    {312050000, &BedText::QuartzSchistWord, 312150000}, {312060000, &BedText::BlackSchistWord, 312160000},
    {312070000, &BedText::GreenSchistWord, 312050000},  {312080000, &BedText::AmphiboliteWord, 312060000},
    {312090000, &BedText::EclogiteWord, 312070000},     {312100000, &BedText::GranuliteWord, 312080000},
    {312110000, &BedText::CalcSilicateWord, 312090000}, {312120000, &BedText::MarbleWord, 312110000},
    {312130000, &BedText::QuartziteWord, 312120000},    {312140000, &BedText::SerpentiniteWord, 312130000},
    {312150000, &BedText::SkarnWord, 312140000},
};

constexpr std::int32_t UnnamedSeamCode = 999010005;
constexpr std::int32_t SeamCode = 999020005;

// Corrects the first rock class of the first group by the name: the metamorphic rock by the
// table (once: a code just replaced is not looked up again) and a seam's rock code. Values only;
// the tags stay. An empty first group has nothing to correct.
void RecodeRockClassByName(TRockSoil& stratum)
{
    if (stratum.RockClassLists.empty() || stratum.Name.isEmpty())
        return;
    TRockClassList& first = stratum.RockClassLists.front();
    if (first.GetCount() == 0)
        return;
    TRockClass& rockClass = first.Classes.front();
    const auto row = std::find_if(std::begin(MetamorphicRecodes), std::end(MetamorphicRecodes),
                                  [&](const NameRecode& r) { return r.Code == rockClass.MetamorphicRock.Value; });
    if (row != std::end(MetamorphicRecodes) && stratum.Name.contains(*row->Word))
        rockClass.MetamorphicRock.Value = row->NewCode;
    if (rockClass.Rock.Value == UnnamedSeamCode && stratum.Name.contains(BedText::SeamWord))
        rockClass.Rock.Value = SeamCode;
}

void CompleteRockSoil(TRockSoil& stratum)
{
    RecodeRockClassByName(stratum);
    AnalyzeRockSoil(&stratum);
}

// One routine for both versions: strata, their rock groups, and the rock codes of each group.
bool ReadRockSoilStrata(TBedDataReader& reader, TBoringXmlCursor& data, const RockSoilNames& names)
{
    using enum ChildKind;
    const ReadContext context = reader.Context();
    const ChildSpec<TRockClass> codeRows[] = {
        {.Name = names.Lithofacies,
         .Read = [](const TBoringXmlCursor& c, TRockClass& r) { r.Lithofacies = TaggedValue(c); }},
        {.Name = names.Rock, .Read = [](const TBoringXmlCursor& c, TRockClass& r) { r.Rock = TaggedValue(c); }},
        {.Name = names.MetamorphicLithofacies,
         .Read = [](const TBoringXmlCursor& c, TRockClass& r) { r.MetamorphicLithofacies = TaggedValue(c); }},
        {.Name = names.MetamorphicRock,
         .Read = [](const TBoringXmlCursor& c, TRockClass& r) { r.MetamorphicRock = TaggedValue(c); }},
    };
    const ChildSpec<TRockClassList> groupRows[] = {
        {.Name = names.GroupCode, .Kind = Key,
         .Read = [](const TBoringXmlCursor& c, TRockClassList& group) { group.Kind = IntValue(c); }},
        {.Kind = Nested, .ReadNested = [&](TBoringXmlCursor& group, TRockClassList& list) {
             return ReadFamily(group, names.Code, list.Classes, codeRows, context);
         }},
    };
    FamilyRules<TRockClassList> groupRules;
    // One rock code is one layer, whatever the group code says.
    groupRules.Complete = [](const TBoringXmlCursor&, TRockClassList& group) {
        if (group.GetCount() == 1)
            group.Kind = TRockClassList::SingleLayer;
    };
    const ChildSpec<TRockSoil> rows[] = {
        {.Name = names.Depth, .Kind = Key, .Read = ReadRecordDepth},
        {.Name = names.Name, .Kind = Key,
         .Read = [](const TBoringXmlCursor& c, TRockSoil& s) { s.Name = TextValue(c); }},
        {.Name = names.Symbol, .Read = [](const TBoringXmlCursor& c, TRockSoil& s) { s.Symbol = TextValue(c); }},
        {.Kind = Nested, .ReadNested = [&](TBoringXmlCursor& element, TRockSoil& stratum) {
             return ReadFamily(element, names.Group, stratum.RockClassLists, groupRows, context, groupRules);
         }},
    };
    return ReadStrata(data, names.Family, reader.records->RockSoils, rows, context, CompleteRockSoil);
}

} // namespace

bool TBedDataReader::ReadRockSoilClass(TBoringXmlCursor& data)
{
    using namespace BedText;
    return ReadRockSoilStrata(*this, data, NamesOf(RockSoilClass, RockSoilClassNameSuffix, RockSoilClassSymbolSuffix));
}

bool TBedDataReader::ReadEngineeringGeologyName(TBoringXmlCursor& data)
{
    using namespace BedText;
    return ReadRockSoilStrata(
        *this, data, NamesOf(EngineeringGeologyName, EngineeringGeologyNameSuffix, EngineeringGeologySymbolSuffix));
}
