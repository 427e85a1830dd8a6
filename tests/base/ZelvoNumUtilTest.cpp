/*
 * Checks that the not-set and zero tests compare exactly: NullDouble has a fixed bit pattern, its
 * neighbours one step away and NaN are not taken as not set, the int minimum is not the int
 * marker, and both signed zeros count as zero while the smallest denormal does not.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>

#include "base/ZelvoNumUtil.h"

TEST(ZelvoNumUtil, NotSetAndZeroTestsAreExact)
{
    EXPECT_EQ(std::bit_cast<std::uint64_t>(NullDouble), 0x000B8157268FDAEAull);
    EXPECT_TRUE(IsNotSetInt(-2147483640));
    EXPECT_FALSE(IsNotSetInt(std::numeric_limits<int>::min()));
    EXPECT_FALSE(IsNotSetInt(0));

    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_TRUE(IsNotSetFloat(NullDouble));
    EXPECT_FALSE(IsNotSetFloat(0.0));
    EXPECT_FALSE(IsNotSetFloat(std::nextafter(NullDouble, 0.0)));
    EXPECT_FALSE(IsNotSetFloat(std::nextafter(NullDouble, 1.0)));
    EXPECT_FALSE(IsNotSetFloat(nan));

    EXPECT_TRUE(IsZeroFloat(0.0));
    EXPECT_TRUE(IsZeroFloat(-0.0));
    EXPECT_FALSE(IsZeroFloat(std::numeric_limits<double>::denorm_min()));
    EXPECT_FALSE(IsZeroFloat(nan));
}
