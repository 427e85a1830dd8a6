#pragma once

#include <cstdint>

#include "base/ZelvoNumUtil.h"
#include "boring/TExponential.h"
#include "boring/TFixFloat.h"

// Fixed-point members of the borehole-log records: plain decimal kind, the given count of
// decimals, not set.
inline TFixFloat NotSetFixFloat(std::uint16_t decimals)
{
    return TFixFloat(decimals, NullInt, KindFixFloat);
}

// Exponential members of the records: two mantissa decimals, an exponent written with at
// least two digits, not set.
inline TExponential NotSetExponential()
{
    return TExponential(2, 2, NullInt);
}
