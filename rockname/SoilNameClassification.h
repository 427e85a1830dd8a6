#pragma once

#include <QString>

// Whether one part of a stratum name is a soil name (gravel, sand, silt, clay, organic and
// volcanic soils, stones with their admixture and quality words) and its soil code.
// The caller's text is never changed. kind becomes 1 (rock) once the name has a base word;
// code goes in as the start value for base words that name no soil group of their own.
// kind and code are meaningful only when the result is true. Names of rocks (ending in 岩)
// are left to the dictionaries.
bool ClassifySoilName(QString text, int& kind, int& code);
