#pragma once

#include <cstdint>

// The program's one random source: a 32-bit Mersenne Twister (MT19937), seeded at start
// with its published default seed. Not for secrets.

// Reseeds it with the milliseconds since the system started (32 bits).
void InitRandomSeed();
void SeedRandom(std::uint32_t seed);
// A uniform integer in 0..max, both ends included, by rejection of the incomplete last
// block of the 32-bit range. Max 0 draws nothing.
std::uint32_t RandomInt(std::uint32_t max);
