#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

#include "base/ZelvoNumUtil.h"
#include "boring/RecordValues.h"
#include "boring/TDepthDataObject.h"
#include "boring/TValueObject.h"

// One borehole loading test at Depth.
class TPoreLoading : public TBasicDepthDataObject {
public:
    TaInt TestMethodCode;
    QString TestMethod;
    QString LoadingPattern;
    TFixFloat InitialPressure = NotSetFixFloat(1);
    TFixFloat YieldPressure = NotSetFixFloat(1);
    TExponential DeformationModulus = NotSetExponential();
    TExponential SecantModulus = NotSetExponential();
    TExponential TangentModulus = NotSetExponential();
};

// One permeability test over a section.
class TPermeability : public TBasicRangeDepthDataObject {
public:
    std::int32_t TestCode = -1;
    QString TestMethod;
    TExponential PermeabilityCoefficient = NotSetExponential();
};

// One interval of P-wave or S-wave velocity logging.
class TPSWave : public TBasicRangeDepthDataObject {
public:
    QString ExcitationMethod;
    std::int32_t Velocity = NullInt;
};

// One other in-situ test, its result as free text.
class TSiteTest : public TBasicRangeDepthDataObject {
public:
    QString TestName;
    QString TestResult;
};

// One sample taken from the hole and the tests made on it.
class TSampling : public TBasicRangeDepthDataObject {
public:
    QString SampleNumber;
    std::int32_t SamplingMethodCode = -1;
    QString SamplingMethod;
    QStringList TestNames;
};

// The geological age of a depth interval; the limits are 9-digit geological-age codes.
class TGeologicalAge : public TBasicRangeDepthDataObject {
public:
    std::int32_t AgeCode = NullInt; // the code of files before version 3.00
    QString AgeName;
    std::int32_t FormationAgeUpper = NullInt;
    std::int32_t FormationAgeLower = NullInt;
    std::int32_t MetamorphicAgeUpper = NullInt;
    std::int32_t MetamorphicAgeLower = NullInt;
};
