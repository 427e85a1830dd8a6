#pragma once

#include <cstdint>

// Days since 1899-12-30 as a double; 0 stands for "no date" wherever a date is read from text.
using TDateTime = double;

// Not-set markers of values that a file or cell did not give.
inline constexpr std::int32_t NullInt = static_cast<std::int32_t>(0x80000008u);
inline constexpr std::int64_t NullInt64 = static_cast<std::int64_t>(0x8000000000000008ull);
// A subnormal double (bits 0x000B8157268FDAEA, nearest to 1.6e-308).
extern const double NullDouble;

bool IsNotSetInt(int value) noexcept;
// A 64-bit result as int32; NullInt when it does not fit.
std::int32_t Int32OrNull(std::int64_t value) noexcept;
bool IsNotSetFloat(double value) noexcept;
bool IsZeroFloat(double value) noexcept;
