#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

#include "base/ZelvoNumUtil.h"
#include "boring/TDepthDataObject.h"
#include "boring/TValueObject.h"

// The depth reached `millimetres` below `start` (1 mm is 100 depth units). Not set when the
// start or the penetration (NullInt) is not set, or when the depth does not fit.
TDepth DepthBelow(const TDepth& start, std::int64_t millimetres);

// One standard penetration test. Depth is the end depth: the start depth plus the total
// penetration. Penetrations are millimetres.
class TSPT : public TBasicRangeDepthDataObject {
public:
    // Everything but the two depths back to its default.
    void Clear();

    bool Flag = false;
    std::array<TTaggedInt, 3> BlowCounts;   // 0-10, 10-20, 20-30 cm
    std::array<TTaggedInt, 3> Penetrations; // millimetres reached in each interval
    TTaggedInt TotalBlowCount;
    TTaggedInt TotalPenetration;
    QString Remark;
    std::int32_t IntValue1 = NullInt;
    std::int32_t IntValue2 = NullInt;
};

// One entry of the detailed blow record of a test.
class TSPTDetailData {
public:
    TaInt BlowCount;
    TaInt Penetration;           // millimetres of this entry
    TaInt CumulativePenetration; // millimetres from the start depth, this entry included
    QString Remark;
    bool Rejected = false;
};

// The detailed blow record of one test; Depth is the start depth plus the entries' penetrations.
class TSPTDetail : public TBasicRangeDepthDataObject {
public:
    void AddData(const TSPTDetailData& entry) { Data.push_back(entry); }
    // Empties Data; the depths and IntValue stay.
    void ClearData() { Data.clear(); }
    // Running sums of the set penetrations into the entries, and the end depth from them.
    // Entries without a penetration keep the cumulative value they have.
    void UpdateCumulativePenetration();

    std::vector<TSPTDetailData> Data;
    std::int32_t IntValue = -1;
};
