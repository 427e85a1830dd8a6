#include "base/QdRandom.h"

#include <ctime>
#include <limits>
#include <random>

namespace {

std::mt19937& Generator()
{
    static std::mt19937 generator; // the published default seed
    return generator;
}

std::uint32_t MillisecondsSinceStart()
{
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(now.tv_sec) * 1000u +
                                      static_cast<std::uint64_t>(now.tv_nsec) / 1000000u);
}

} // namespace

void InitRandomSeed()
{
    SeedRandom(MillisecondsSinceStart());
}

void SeedRandom(std::uint32_t seed)
{
    Generator().seed(seed);
}

std::uint32_t RandomInt(std::uint32_t max)
{
    constexpr std::uint32_t full = std::numeric_limits<std::uint32_t>::max();
    if (max == full)
        return static_cast<std::uint32_t>(Generator()());
    if (max == 0)
        return 0;
    const std::uint32_t n = max + 1;
    for (;;) {
        const auto v = static_cast<std::uint32_t>(Generator()());
        if (v / n < full / n || full % n == max)
            return v % n;
    }
}
