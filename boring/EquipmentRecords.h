#pragma once

#include <QString>
#include <cstdint>
#include <vector>

#include "base/ZelvoNumUtil.h"
#include "boring/RecordValues.h"
#include "boring/TDepthDataObject.h"

// A hole protection pipe down to Depth.
class TProtectionTube : public TBasicDepthDataObject {
public:
    std::int32_t KindCode = -1;
    QString Remark;
};

// Measuring equipment installed over an interval.
class TMeasuringEquipment : public TBasicRangeDepthDataObject {
public:
    QString EquipmentKind;
    QString Remark;
};

// One groundwater logging test over an interval. Its readings are TGroundwaterFlowDetail
// records with the same TestNumber.
class TGroundwaterFlow : public TBasicRangeDepthDataObject {
public:
    std::int32_t TestNumber = NullInt;
    TDepth DrillingDepth;
    TDepth WaterLevel;
    std::int32_t MethodCode = -1;
    TFixFloat Concentration = NotSetFixFloat(1);
    std::vector<std::int32_t> MeasuringTimes;
};

// The readings of a groundwater logging test at one measuring depth.
class TGroundwaterFlowDetail : public TBasicDepthDataObject {
public:
    std::int32_t TestNumber = NullInt;
    std::vector<std::int32_t> Resistivities; // tracer readings in hundredths
};

// A titled remark over an interval.
class TRemark : public TBasicRangeDepthDataObject {
public:
    QString Title;
    QString Content;
};
