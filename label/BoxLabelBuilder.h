#pragma once

// The soil-specimen-box row of a borehole log already in memory.

#include "boring/TBoringLogData.h"
#include "label/TVeltropBoxData.h"

// Appends one row for the log: survey, site (the borehole name) and company as read, depths
// 0.00 m to the log's total length (not set when the log gives none), and the survey period as
// dates (0 for a text that is no date).
void BuildBoxLabel(const TBoringLogData& log, TVeltropBoxData& document);
