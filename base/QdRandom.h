#pragma once

#include <cstdint>
#include <functional>
#include <random>

// Random numbers for the add-on handshake. Not for anything that needs to be secret or unguessable:
// the generator is MT19937, whose output reveals its state.

// The program's one generator, seeded with MT19937's default seed at start.
std::mt19937& RandomGenerator();

// Reseeds the generator with the milliseconds since the system started (32 bits).
void InitRandomSeed();

// A uniformly distributed integer in 0..max, both ends included, from the program's generator.
std::uint32_t RandomInt(std::uint32_t max);

// The rule of RandomInt over any source of 32-bit draws: max 0xFFFFFFFF takes one draw as it is;
// max 0 takes none; otherwise draws from the incomplete last block of the 32-bit range are
// rejected, so that every result is equally likely.
std::uint32_t UniformFromDraws(std::uint32_t max, const std::function<std::uint32_t()>& draw);
