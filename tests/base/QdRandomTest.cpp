/*
 * Checks the random helpers that share one std::mt19937. RandomInt(max) draws uniformly from 0 to
 * max through the rejection step UniformFromDraws, which takes draws from a source, skips the
 * incomplete last block and reduces the rest modulo max + 1. InitRandomSeed reseeds the shared
 * engine from the milliseconds of the steady clock.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <deque>

#include "base/QdRandom.h"

namespace {

// Hands out the given draws in order and counts them.
struct ScriptedDraws {
    // Scripted draws handed out front first; each case supplies no fewer draws than it takes,
    // since front() on an empty deque is undefined.
    std::deque<std::uint32_t> values;
    int taken = 0;

    std::function<std::uint32_t()> Source()
    {
        return [this] {
            ++taken;
            const std::uint32_t v = values.front();
            values.pop_front();
            return v;
        };
    }
};

} // namespace

TEST(QdRandom, GeneratorGivesTheMt19937SequenceOfTheDefaultSeed)
{
    RandomGenerator().seed(std::mt19937::default_seed);
    std::uint32_t value = 0;
    for (int i = 0; i < 10000; ++i)
        value = RandomInt(0xFFFFFFFFu);
    // The 10000th output of a default-seeded mt19937 is 4123659995, the value the C++ standard
    // requires.
    EXPECT_EQ(value, 4123659995u);

    // Draws below the rejected block come back modulo n; the generator moves one step per draw.
    RandomGenerator().seed(std::mt19937::default_seed);
    std::mt19937 reference;
    for (const std::uint32_t max : {255u, 2u, 1000u, 6u}) {
        EXPECT_EQ(RandomInt(max), reference() % (max + 1)) << max;
    }
    EXPECT_EQ(RandomInt(0), 0u);
    // Max 0 takes no draw, so the next full-range draw still matches the reference's next output.
    EXPECT_EQ(RandomInt(0xFFFFFFFFu), reference());
}

TEST(QdRandom, RejectsExactlyTheIncompleteLastBlock)
{
    struct Case {
        std::uint32_t max;
        std::deque<std::uint32_t> draws;
        std::uint32_t result;
        int taken;
    };
    // For max 1000, n = 1001 and 2^32 = 1001 * 4290676 + 620, so the last 620 draws, from
    // 4294966676 up, are rejected and 4294966675 is accepted. Max 0 takes no draw at all.
    const Case cases[] = {
        {0, {7}, 0, 0},
        {0xFFFFFFFFu, {0xFFFFFFFFu}, 0xFFFFFFFFu, 1},
        {255, {0xFFFFFFFFu}, 255, 1},            // a power of two: every draw is accepted
        {2, {0xFFFFFFFFu, 5}, 2, 2},             // only 4294967295 is rejected for n = 3
        {2, {0xFFFFFFFEu}, 0xFFFFFFFEu % 3, 1},
        {1000, {4294966676u, 4294966675u}, 4294966675u % 1001, 2},
        {1000, {0xFFFFFFFFu, 4294966676u, 1001}, 0, 3},
    };
    for (const Case& c : cases) {
        ScriptedDraws draws{c.draws};
        EXPECT_EQ(UniformFromDraws(c.max, draws.Source()), c.result) << c.max;
        EXPECT_EQ(draws.taken, c.taken) << c.max;
    }
}

TEST(QdRandom, ReseedingUsesTheMillisecondsSinceSystemStart)
{
    const auto ticks = [] {
        return static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                              std::chrono::steady_clock::now().time_since_epoch())
                                              .count());
    };
    const std::uint32_t before = ticks();
    InitRandomSeed();
    const std::uint32_t after = ticks();
    bool found = false;
    // Every millisecond between the two readings is tried as a seed; unsigned wrap-around keeps
    // after + 1 a valid end.
    for (std::uint32_t seed = before; seed != after + 1 && !found; ++seed)
        found = RandomGenerator() == std::mt19937(seed);
    EXPECT_TRUE(found);
}
