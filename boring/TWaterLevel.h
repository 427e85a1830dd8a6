#pragma once

#include <QString>
#include <cstdint>
#include <vector>

#include "base/ZelvoNumUtil.h"
#include "boring/TFixFloat.h"

// Order of measuring-date texts: UTF-16 code unit by code unit, a prefix first. The dates are
// not parsed and the locale plays no part, so the order is chronological only for texts
// written alike with leading zeros.
bool DateTextLess(const QString& a, const QString& b);

// One water level measured in the hole, ordered by its date text.
class TWaterLevel {
public:
    bool operator<(const TWaterLevel& other) const { return DateTextLess(MeasuringDate, other.MeasuringDate); }

    QString MeasuringDate;
    std::int32_t DrillingStateCode = -1;
    QString DrillingState;
    TDepth WaterLevel;
    std::int32_t KindCode = NullInt;
    QString KindRemark;
    bool Draw = true;
};

// One casing of a drilling-progress entry.
class TCasingDepth {
public:
    TDepth BottomDepth;
    std::int32_t IntValue = NullInt;
};

// The depth drilled to by one date, with the casing at that date; ordered by the date text.
class TDrillingProgress {
public:
    bool operator<(const TDrillingProgress& other) const
    {
        return DateTextLess(MeasuringDate, other.MeasuringDate);
    }

    QString MeasuringDate;
    TDepth DrillingDepth;
    std::vector<TCasingDepth> Casings;
};
