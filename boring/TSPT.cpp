/*
 * Works out the end depths of penetration tests from their millimetre penetrations.
 */
#include "boring/TSPT.h"

namespace {

constexpr std::int64_t DepthUnitsPerMillimetre = 100;

} // namespace

TDepth DepthBelow(const TDepth& start, std::int64_t millimetres)
{
    // A penetration beyond 32 bits is as unusable as one that is not set.
    if (start.IsNull() || Int32OrNull(millimetres) == NullInt)
        return TDepth(NullInt);
    // 300 mm below 150000 is 150000 + 30000 = 180000; the 64-bit sum lets a depth beyond int32
    // come out not set instead of wrapping.
    return TDepth(Int32OrNull(std::int64_t{start.Value} + millimetres * DepthUnitsPerMillimetre));
}

void TSPT::Clear()
{
    // Saved first, since assigning TSPT() also resets the base depths.
    const TBasicRangeDepthDataObject depths = *this;
    *this = TSPT();
    TBasicRangeDepthDataObject::operator=(depths);
}

void TSPTDetail::UpdateCumulativePenetration()
{
    std::int64_t sum = 0;
    for (TSPTDetailData& entry : Data) {
        if (entry.Penetration.IsNull())
            continue;
        sum += entry.Penetration.Value;
        entry.CumulativePenetration = Int32OrNull(sum);
    }
    Depth.Value = DepthBelow(TopDepth, sum).Value;
}
