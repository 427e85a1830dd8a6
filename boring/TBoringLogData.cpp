#include "boring/TBoringLogData.h"

#include <algorithm>

namespace {

// Stable, so that records with equal keys stay in document order; each element type's
// less-than is a strict weak order (not-set depths first and equal among themselves).
template <typename... Lists>
void SortEach(Lists&... lists)
{
    (std::stable_sort(lists.begin(), lists.end()), ...);
}

} // namespace

void TBoringLogRecords::SortByDepth()
{
    SortEach(RockSoils, ColorTones, ObservationNotes, NoteFrameLines, SPTs, SPTDetails, Lugeons,
        DensityConsistencies, Hardnesses, CoreShapes, Cracks, Weatherings, Alterations, FractureDegrees,
        RockMassClasses, PoreLoadings, Permeabilities, PWaves, SWaves, SiteTests, Samplings, GroundClasses,
        GeologicalAges, StratumNames, WaterLevels, DrillingProgresses, PoreSizeProtections, DrillingCoreInfos,
        TubeBits, PressingConditions, RotationSpeeds, WaterSupplies, FaultFractureClasses, CoreLengthInfos,
        CoreMasses, ProtectionTubes, MeasuringEquipments, GroundwaterFlows, GroundwaterFlowDetails,
        GroundwaterFlowResults, Remarks);
}
