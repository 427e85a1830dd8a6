#pragma once

#include <QString>
#include <cstdint>
#include <vector>

#include "base/ZelvoNumUtil.h"
#include "boring/RecordValues.h"
#include "boring/TDepthDataObject.h"
#include "boring/TValueObject.h"

// Hole diameter and wall protection down to Depth.
class TPoreSizeProtection : public TBasicDepthDataObject {
public:
    std::int32_t Diameter = NullInt;
    std::int32_t ProtectionCode = -1;
    QString ProtectionMethod;
    QString ProtectionReason;
};

// Drilling speed, drilled and collected core length and core recovery down to Depth.
class TDrillingCoreInfo : public TBasicDepthDataObject {
public:
    TTaggedInt DrillingSpeed{NullInt, 99};
    TTaggedInt DrilledLength{NullInt, 0};
    std::int32_t CoreLength = NullInt;
    TTaggedInt RecoveryRate{NullInt, 99};
    QString StartTime;
    QString EndTime;
};

// Core tube and bit down to Depth.
class TTubeBit : public TBasicDepthDataObject {
public:
    QString TubeName;
    QString BitName;
};

// Feed pressure down to Depth.
class TPressingCondition : public TBasicDepthDataObject {
public:
    TFixFloat Pressure = NotSetFixFloat(4);
};

// Circulating water down to Depth. FluidCode: 1 none, 2 clear water, 3 mud, 4 surfactant,
// 5 thickener, 9 other, -1 not given.
class TWaterSupply : public TBasicDepthDataObject {
public:
    TFixFloat Pressure = NotSetFixFloat(4);
    std::int32_t SupplyQuantity = NullInt;
    std::int32_t DrainageQuantity = NullInt;
    std::int32_t FluidCode = -1;
    QString FluidName;
};

// A fault or fracture zone. PropertyCode: 1 pseudotachylyte, 2 mylonite, 3 cataclasite,
// 4 brecciated, 5 clay with sand and gravel, 6 clay, 7 fracture zone, 9 other, -1 not given.
class TFaultFractureClass : public TBasicRangeDepthDataObject {
public:
    std::int32_t PropertyCode = -1;
    QString Property;
    QString Remark;
};

// Core lengths down to Depth.
class TCoreLengthInfo : public TBasicDepthDataObject {
public:
    TTaggedInt MaxCoreLength{NullInt, 0};
    TTaggedInt RQD{NullInt, 0};
    std::vector<TaInt> CoreLengths;
};

// Core mass down to Depth.
class TCoreMass : public TBasicDepthDataObject {
public:
    TFixFloat Mass = NotSetFixFloat(1);
};
