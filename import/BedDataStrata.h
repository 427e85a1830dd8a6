#pragma once

#include <QString>
#include <span>
#include <vector>

#include "boring/TRockSoil.h"
#include "import/BedDataFrame.h"

// The walk shared by the stratum readers of every version.
//
// Reads the strata of `family` with the rows, lets `complete` give each read stratum its final
// name and classification, and appends it, except a stratum whose name is empty at the raw depth
// of the last stratum in the list (two not-set depths are the same): it adds nothing to that one.
// When the list is empty afterwards, family + "がありません" is warned. False when an element or
// a part of one was dropped.
bool ReadStrata(TBoringXmlCursor& data, const QString& family, std::vector<TRockSoil>& strata,
                std::span<const ChildSpec<TRockSoil>> rows, const ReadContext& context, void (*complete)(TRockSoil&));
