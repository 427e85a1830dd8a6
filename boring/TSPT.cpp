#include "boring/TSPT.h"

#include <limits>

namespace {

bool FitsInt32(std::int64_t value)
{
    return value >= std::numeric_limits<std::int32_t>::min() && value <= std::numeric_limits<std::int32_t>::max();
}

constexpr std::int64_t DepthUnitsPerMillimetre = 100;

} // namespace

TDepth DepthBelow(const TDepth& start, std::int64_t millimetres)
{
    if (start.IsNull() || millimetres == NullInt || !FitsInt32(millimetres))
        return TDepth(NullInt);
    const std::int64_t depth = std::int64_t{start.Value} + millimetres * DepthUnitsPerMillimetre;
    return TDepth(FitsInt32(depth) ? static_cast<std::int32_t>(depth) : NullInt);
}

void TSPT::Clear()
{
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
        entry.CumulativePenetration = FitsInt32(sum) ? static_cast<std::int32_t>(sum) : NullInt;
    }
    Depth.Value = DepthBelow(TopDepth, sum).Value;
}
