#pragma once

#include <QString>
#include <cstdint>

#include "base/ZelvoNumUtil.h"
#include "boring/RecordValues.h"
#include "boring/TDepthDataObject.h"
#include "boring/TValueObject.h"

// One Lugeon (water-pressure) test over a section; its stages are TLugeonDetailData
// with the same TestNumber.
class TLugeon : public TBasicRangeDepthDataObject {
public:
    std::int32_t TestNumber = NullInt;
    std::int32_t PressureControlCode = -1;
    QString PressureControl;
    TExponential PipeHeadLossCorrection = NotSetExponential();
    TExponential PackerHeadLossCorrection = NotSetExponential();
    std::int32_t PressureMaxScale = NullInt;
    std::int32_t InjectionMaxScale = NullInt;
    TFixFloat PressureStart = NotSetFixFloat(3);
    TFixFloat InjectionStart = NotSetFixFloat(2);
    std::int32_t LugeonValueClass = -1;
    TFixFloat LugeonValue = NotSetFixFloat(2);
    TFixFloat CriticalPressure = NotSetFixFloat(3);
};

// One pressure stage of a Lugeon test.
class TLugeonDetailData {
public:
    std::int32_t TestNumber = NullInt;
    TFixFloat Pressure = NotSetFixFloat(3);
    TFixFloat InjectionQuantity = NotSetFixFloat(2);
};

// Relative density and consistency of the ground down to Depth.
class TDensityConsistency : public TBasicDepthDataObject {
public:
    TaInt RelativeDensityCode;
    QString RelativeDensityState;
    TaInt ConsistencyCode;
    QString ConsistencyState;
};
