// Readers of the strata of 1.10 and 2.x documents, which give a stratum as up to two name parts
// with old classification codes.
#include <vector>

#include "import/BedDataDepthRows.h"
#include "import/BedDataStrata.h"
#include "import/BedDataTexts.h"
#include "import/TBedDataReader.h"
#include "rockname/RockSoilNameAnalysis.h"

namespace {

// Rebuilds the name parts with the numbering of the 2.x classification codes.
constexpr int SoilRockNumbering = 32;

// A stratum whose old codes do not all convert is classified by its name instead. False, the
// stratum untouched, for an empty name.
bool ClassifyByName(TRockSoil& stratum)
{
    TRockClassList analysed;
    std::vector<TUnplacedNamePart> unplaced;
    if (!AnalyzeRockSoilName(stratum.Name, analysed, unplaced))
        return false;
    stratum.ClearRockClassLists();
    stratum.AddRockClassList(analysed);
    return true;
}

void ReadName1(const TBoringXmlCursor& c, TRockSoil& s) { s.NameParts.Names[0] = TextValue(c); }
void ReadName2(const TBoringXmlCursor& c, TRockSoil& s) { s.NameParts.Names[1] = TextValue(c); }
// Only the value: the code's tag stays as constructed.
void ReadCode1(const TBoringXmlCursor& c, TRockSoil& s) { s.NameParts.Codes[0].Value = IntValue(c); }
void ReadCode2(const TBoringXmlCursor& c, TRockSoil& s) { s.NameParts.Codes[1].Value = IntValue(c); }

} // namespace

bool TBedDataReader::ReadGeologyClass(TBoringXmlCursor& data)
{
    using enum ChildKind;
    using namespace BedText;
    // 1.10 gives no symbols.
    const ChildSpec<TRockSoil> rows[] = {
        {.Name = GeologyClassDepth, .Kind = Key, .Read = ReadRecordDepth},
        {.Name = GeologyClassName1, .Kind = Key, .Read = ReadName1},
        {.Name = GeologyClassCode1, .Kind = Key, .Read = ReadCode1},
        {.Name = GeologyClassName2, .Kind = Optional, .Read = ReadName2},
        {.Name = GeologyClassCode2, .Kind = Optional, .Read = ReadCode2},
    };
    return ReadStrata(data, GeologyClass, records->RockSoils, rows, Context(), [](TRockSoil& stratum) {
        if (!stratum.ComposeFromGeologyParts())
            ClassifyByName(stratum);
    });
}

bool TBedDataReader::ReadSoilRockClass(TBoringXmlCursor& data)
{
    using enum ChildKind;
    using namespace BedText;
    const ChildSpec<TRockSoil> rows[] = {
        {.Name = SoilRockClassDepth, .Kind = Key, .Read = ReadRecordDepth},
        {.Name = SoilRockClassName1, .Kind = Key, .Read = ReadName1},
        {.Name = SoilRockClassSymbol1, .Kind = Optional,
         .Read = [](const TBoringXmlCursor& c, TRockSoil& s) { s.NameParts.Symbols[0] = TextValue(c); },
         .WarnWhenAbsent = VersionIs<200>},
        {.Name = SoilRockClassCode1, .Kind = Key, .Read = ReadCode1},
        {.Name = SoilRockClassName2, .Kind = Optional, .Read = ReadName2, .WarnWhenAbsent = VersionIs<200>},
        {.Name = SoilRockClassSymbol2, .Kind = Optional,
         .Read = [](const TBoringXmlCursor& c, TRockSoil& s) { s.NameParts.Symbols[1] = TextValue(c); },
         .WarnWhenAbsent = VersionIs<200>},
        {.Name = SoilRockClassCode2, .Kind = Optional, .Read = ReadCode2, .WarnWhenAbsent = VersionIs<200>},
    };
    return ReadStrata(data, SoilRockClass, records->RockSoils, rows, Context(), [](TRockSoil& stratum) {
        if (!stratum.ComposeFromSoilRockParts() && ClassifyByName(stratum))
            stratum.ComposeNameParts(SoilRockNumbering);
    });
}
