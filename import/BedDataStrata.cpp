#include "import/BedDataStrata.h"

#include "base/QdErrorList.h"
#include "import/BedDataTexts.h"

bool ReadStrata(TBoringXmlCursor& data, const QString& family, std::vector<TRockSoil>& strata,
                std::span<const ChildSpec<TRockSoil>> rows, const ReadContext& context, void (*complete)(TRockSoil&))
{
    FamilyRules<TRockSoil> rules;
    rules.Complete = [complete](const TBoringXmlCursor&, TRockSoil& stratum) { complete(stratum); };
    // Judged on the completed stratum: the name analyses leave an empty name empty and a
    // non-empty one non-empty, so this drops the strata an earlier look at the name would.
    rules.Keep = [&strata](const TRockSoil& stratum) {
        return !stratum.Name.isEmpty() || strata.empty() || !(strata.back().Depth == stratum.Depth);
    };
    const bool nothingDropped = ReadFamily(data, family, strata, rows, context, rules);
    if (strata.empty())
        AddWarning(family + BedText::StrataMissingSuffix, QString(), QString());
    return nothingDropped;
}
