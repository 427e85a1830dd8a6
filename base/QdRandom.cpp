/*
 * Keeps one generator for the whole program and turns its 32-bit draws into integers in 0..max
 * that are all equally likely, by redrawing any draw that falls in an incomplete last block.
 */
#include "base/QdRandom.h"

#include <chrono>

std::mt19937& RandomGenerator()
{
    static std::mt19937 generator; // std::mt19937::default_seed
    return generator;
}

void InitRandomSeed()
{
    const auto sinceStart = std::chrono::steady_clock::now().time_since_epoch();
    RandomGenerator().seed(static_cast<std::uint32_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(sinceStart).count()));
}

std::uint32_t RandomInt(std::uint32_t max)
{
    return UniformFromDraws(max, [] { return static_cast<std::uint32_t>(RandomGenerator()()); });
}

std::uint32_t UniformFromDraws(std::uint32_t max, const std::function<std::uint32_t()>& draw)
{
    constexpr std::uint32_t full = 0xFFFFFFFFu;
    if (max == full)
        return draw();
    if (max == 0)
        return 0;
    const std::uint32_t n = max + 1;
    for (;;) {
        const std::uint32_t v = draw();
        // v / n is the block of n values that v falls in; the last block, at full / n, is whole
        // only when full % n equals max. For max 2, full % 3 is 0, so only 0xFFFFFFFF is drawn
        // again.
        if (v / n < full / n || full % n == max)
            return v % n;
    }
}
