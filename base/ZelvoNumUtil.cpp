/*
 * Not-set markers for values that input did not give: integers are compared to NullInt exactly,
 * and doubles by bit pattern.
 */
#include "base/ZelvoNumUtil.h"

#include <bit>
#include <limits>

const double NullDouble = std::bit_cast<double>(std::uint64_t{0x000B8157268FDAEAull});

bool IsNotSetInt(int value) noexcept
{
    return value == NullInt;
}

std::int32_t Int32OrNull(std::int64_t value) noexcept
{
    const bool fits =
        value >= std::numeric_limits<std::int32_t>::min() && value <= std::numeric_limits<std::int32_t>::max();
    return fits ? static_cast<std::int32_t>(value) : NullInt;
}

bool IsNotSetFloat(double value) noexcept
{
    // Bit comparison: exact, and never true for NaN.
    return std::bit_cast<std::uint64_t>(value) == std::bit_cast<std::uint64_t>(NullDouble);
}

bool IsZeroFloat(double value) noexcept
{
    // Negative zero counts as zero too.
    return value == 0.0;
}
