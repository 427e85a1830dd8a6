#pragma once

#include <QString>
#include <cstdint>
#include <utility>
#include <vector>

#include "base/ZelvoNumUtil.h"
#include "boring/RecordValues.h"
#include "boring/TCoodinate.h"
#include "boring/TValueObject.h"

// One geographic position of a borehole.
class TLongitudeLatitudeInfo {
public:
    std::int32_t GeodeticDatum = -1;
    QString Text;
    TCoodinate Longitude;
    TCoodinate Latitude;
    std::int32_t AcquisitionMethodCode = -1;
    QString AcquisitionMethodText;
    std::int32_t PrecisionCode = 0;
    std::int32_t VersionCode = 0; // the version code of the file the entry was read from
};

// The title information of one borehole log: survey, borehole, position, ordering body,
// survey period, company and staff, the borehole's basic data and the drilling equipment.
class TBoringLogInfo {
public:
    std::int32_t PublishFlag = 1;
    QString PublishRemark;
    QString SurveyName;
    QString ProjectName;
    QString BoringName;
    std::int32_t BoringSerialNumber = NullInt;
    std::int32_t BoringCount = NullInt;
    TaInt SurveyPurpose;
    TaInt SurveyTarget;
    // Always one entry: the default until a reader replaces it.
    std::vector<TLongitudeLatitudeInfo> LongitudeLatitudes{TLongitudeLatitudeInfo()};
    std::vector<std::pair<QString, QString>> LocalCoordinates; // (definition, coordinate)
    QString SiteAddress;
    std::int32_t SiteCode1 = NullInt;
    std::int32_t SiteCode2 = NullInt;
    std::int32_t SiteCode3 = NullInt;
    QString OrdererName;
    TaInt OrdererCode;
    QString SurveyStartDate;
    QString SurveyEndDate;
    QString CompanyName;
    QString CompanyTel;
    QString ChiefEngineer;
    QString SiteAgent;
    QString CoreExaminer;
    QString BoringForeman;
    QString DeliveryManager;
    QString ChiefEngineerRegNo;
    QString SiteAgentRegNo;
    QString CoreExaminerRegNo;
    QString BoringForemanRegNo;
    QString DeliveryManagerRegNo;
    TMeter CollarElevation;
    TMeter Height;
    TMeter TPCorrection;
    QString HeightReference;
    TDepth TotalLength;
    bool AutoTotalLength = true;
    std::int32_t LogStyleFlags = 0;
    TFixFloat Angle = NotSetFixFloat(2);
    TFixFloat Direction = NotSetFixFloat(2);
    TFixFloat GroundSlope = NotSetFixFloat(2);
    QString MachineName;
    QString MachineCapacity;
    std::int32_t MachineMethod = -1;
    QString EngineName;
    std::int32_t EngineCapacity = NullInt;
    QString EngineUnit;
    std::int32_t HammerToolCode = -1;
    QString HammerToolName;
    std::int32_t NValueToolCode = -1;
    QString NValueToolName;
    QString PumpName;
    std::int32_t PumpCapacity = NullInt;
    QString PumpUnit;
    std::int32_t DerrickCode = -1;
    QString ConstructionBureau;
    QString Prefecture;
    QString PortName;
    QString Investigator;
    QString DerrickName;
    QString ReferenceNumber;
};
