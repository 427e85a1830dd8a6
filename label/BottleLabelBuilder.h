#pragma once

// Sample-bottle rows from a borehole log already in memory: one row per penetration test, and
// before it one row per part of its sampling range that lies in another stratum.

#include <QString>
#include <vector>

#include "boring/TBoringLogData.h"
#include "label/TLabelData.h"
#include "label/TVeltropData.h"

// Appends the rows of every test of the log to the document, in test order: the layer parts
// from top to bottom, then the whole-test row (sub_num 0 for a test in one layer or whose parts
// got no blows, -1 otherwise; parts 1, 2, ...). Each row goes through TVeltropData::AddLabel.
// The survey, site and company come from the log's title; the date is that of the first
// drilling-progress record, in date order, that reached to less than 15 cm above the sampling
// start. The last stratum and the last progress record count as reaching 10000 m (a log without
// strata as one unnamed stratum, one without progress as one undated record).
// Depths that are not set never enter arithmetic: such a test gets its whole-test row and, where
// layers lie inside its range, part rows without blows.
void BuildBottleLabels(const TBoringLogData& log, TVeltropData& document);

// The blow table of one test: point 0 is (0 blows, 0 mm), then the running blows and cumulative
// penetrations of the detail record that starts at the test's start (entries without blows or
// without a new cumulative penetration left out), or, without such a record, of the three
// 10 cm intervals (an interval without blows is skipped; one without penetration hands its blows
// to the next point). TopDepth and Depth are the test's.
void MakeCumulativeBlows(const TSPT& test, const std::vector<TSPTDetail>& details, TSPTDetail& table);

// Fills the row as the part of a test from partStart to partEnd in the named stratum: its depths,
// layer and sub_num (the counter), and the blows and penetrations of the part interpolated on the
// table. True, with the counter advanced when a point of the table lies inside the part, when the
// part got blows; false (the no-blows values: count1 NullDouble, count2 NullInt, lengths 0) when
// the table has no blows, the part ends less than 1 mm below the table's start, starts below its
// last point, or a depth is not set. A part reaching past the last point takes that point's blows.
bool FillLabelPart(TLabelData& row, const TDepth& partStart, const TDepth& partEnd, int& counter,
                   const QString& soilName, const TSPTDetail& table);
