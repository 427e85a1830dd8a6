// Reader of the relative density and consistency of the ground.
#include "import/BedDataTexts.h"
#include "import/TBedDataReader.h"

bool TBedDataReader::ReadDensityConsistency(TBoringXmlCursor& data)
{
    using enum ChildKind;
    using namespace BedText;
    // The codes and states are named after the two quantities, not after the element. Up to
    // 2.00 every one of them is required; each missing one is warned about in this order.
    static const ChildSpec<TDensityConsistency> rows[] = {
        {.Name = DensityConsistencyDepth, .Kind = Key,
         .Read = [](const TBoringXmlCursor& c, TDensityConsistency& r) { r.Depth = DepthValue(c); }},
        {.Name = DensityCode, .Kind = Optional,
         .Read = [](const TBoringXmlCursor& c, TDensityConsistency& r) { r.RelativeDensityCode = IntValue(c); },
         .WarnWhenAbsent = VersionAtMost<200>},
        {.Name = DensityState, .Kind = Optional,
         .Read = [](const TBoringXmlCursor& c, TDensityConsistency& r) { r.RelativeDensityState = TextValue(c); },
         .WarnWhenAbsent = VersionAtMost<200>},
        {.Name = ConsistencyCode, .Kind = Optional,
         .Read = [](const TBoringXmlCursor& c, TDensityConsistency& r) { r.ConsistencyCode = IntValue(c); },
         .WarnWhenAbsent = VersionAtMost<200>},
        {.Name = ConsistencyState, .Kind = Optional,
         .Read = [](const TBoringXmlCursor& c, TDensityConsistency& r) { r.ConsistencyState = TextValue(c); },
         .WarnWhenAbsent = VersionAtMost<200>},
    };
    return ReadFamily(data, DensityConsistency, records->DensityConsistencies, rows, Context());
}
