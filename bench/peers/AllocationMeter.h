#pragma once

#include <cstddef>

// Follows the bytes the program holds from malloc, so that two loaders can be compared
// by the memory they need at their peak. Only the benchmark program links it: it
// replaces malloc and its kin for the whole process.
namespace AllocationMeter {

// Starts following from the current holding; the peak restarts there.
void Start();
// The most held since Start, above what was held at Start.
std::size_t PeakGrowth();
void Stop();

} // namespace AllocationMeter
