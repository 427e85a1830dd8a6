#include <gtest/gtest.h>

#include <random>

#include "base/QdRandom.h"

TEST(QdRandom, FullRangeIsTheRawDrawAndZeroDrawsNothing)
{
    // The published first outputs of MT19937 under its default seed 5489.
    SeedRandom(5489);
    EXPECT_EQ(RandomInt(0), 0u);
    EXPECT_EQ(RandomInt(0xFFFFFFFFu), 3499211612u);
    EXPECT_EQ(RandomInt(0xFFFFFFFFu), 581869302u);
    // A power of two takes every draw as it is.
    std::mt19937 reference;
    reference.discard(2);
    EXPECT_EQ(RandomInt(255), reference() % 256);
}

TEST(QdRandom, RejectedDrawsAreSkippedAndUsedUp)
{
    // With n = 2^31 + 1 only draws up to 2^31 are accepted: about half are rejected.
    const std::uint32_t max = 0x80000000u;
    for (std::uint32_t seed : {1u, 2u, 3u, 77u}) {
        SeedRandom(seed);
        std::mt19937 reference(seed);
        for (int i = 0; i < 20; ++i) {
            std::uint32_t expected = 0;
            do
                expected = reference();
            while (expected > max);
            ASSERT_EQ(RandomInt(max), expected) << "seed " << seed << " draw " << i;
        }
    }
}

TEST(QdRandom, StaysWithinTheRange)
{
    SeedRandom(12345);
    for (int i = 0; i < 1000; ++i) {
        EXPECT_LE(RandomInt(2), 2u);
        EXPECT_LE(RandomInt(1000), 1000u);
    }
}
