/*
 * Holds one boring-information index as plain value types. TBoringManagementData owns the
 * survey-wide header and a vector of TBoringManagementRecord, one per borehole. It keeps the
 * judgement tables in the same TBoringLogTable and TBoringLogItemTable types that
 * TBoringLogRecords uses for a single log. Nothing here computes. Unset numbers are marked by
 * NullInt, by -1 or by a not-set fixed-point value rather than by a separate flag.
 */
#pragma once

#include <QString>
#include <cstdint>
#include <vector>

#include "boring/RecordValues.h"
#include "boring/TBoringLogTable.h"

// One borehole of a boring-information index. The importers open FileName, or
// ExchangeDataFileName when FileName is empty; the rest is held so the index is complete.
class TBoringManagementRecord {
public:
    QString BoringName;
    QString FileName;
    QString ExchangeDataFileName;
    QString ElectronicLogFileName;
    QString SimplifiedLogFileName;
    QString CorePhotoManagement;
    std::int32_t SerialNumber = NullInt;
    TaInt SurveyPurpose;
    TaInt SurveyTarget;
    QString SurveyStartDate;
    QString SurveyEndDate;
    std::int32_t LogKind = 0;
    QString SurveyAddress;
    // Longitude and latitude stay as six separate texts; nothing here combines them into an angle
    // as TCoodinate::Calculate does.
    QString LongitudeDegrees;
    QString LongitudeMinutes;
    QString LongitudeSeconds;
    QString LatitudeDegrees;
    QString LatitudeMinutes;
    QString LatitudeSeconds;
    std::int32_t PositionMethodCode = -1;
    QString PositionMethodNote;
    std::int32_t ReadingAccuracyCode = NullInt;
    // Default-constructed TMeter and TDepth values start not set; the three angles start not set
    // with two decimals.
    TMeter CollarElevation;
    TMeter Height;
    TDepth TotalLength;
    TFixFloat Angle = NotSetFixFloat(2);
    TFixFloat Direction = NotSetFixFloat(2);
    TFixFloat GroundSlope = NotSetFixFloat(2);
    QString ChiefEngineerName;
    QString SiteAgentName;
    QString CoreAppraiserName;
    QString BoringManagerName;
    QString DeliveryManagerName;
    QString ChiefEngineerRegNo;
    QString SiteAgentRegNo;
    QString CoreAppraiserRegNo;
    QString BoringManagerRegNo;
    QString DeliveryManagerRegNo;
    // The tool, machine and derrick codes default to -1 as in TBoringLogInfo, while the capacities
    // default to NullInt.
    std::int32_t HammerToolCode = -1;
    QString HammerToolName;
    std::int32_t NValueToolCode = -1;
    QString NValueToolName;
    QString MachineName;
    QString MachineCapacity;
    std::int32_t MachineMethod = -1;
    QString EngineName;
    std::int32_t EngineCapacity = NullInt;
    QString EngineUnit;
    QString PumpName;
    std::int32_t PumpCapacity = NullInt;
    QString PumpUnit;
    std::int32_t DerrickCode = -1;
    // Plain texts, one per entry; the index keeps its definitions apart in
    // LocalCoordinateDefinitions, while TBoringLogInfo stores (definition, coordinate) pairs.
    std::vector<QString> LocalCoordinates;
    std::vector<QString> BoringComments;
};

// A boring-information index ("BORING.XML") in memory: the survey header, one record per
// borehole in document order, the comments and the judgement tables of the core information.
class TBoringManagementData {
public:
    std::int32_t AgencyCode = -1;
    std::int32_t VersionCode = 0;
    // BoringCount starts at 0 with BoringCountByUser false; nothing in this class ties the count
    // to the size of Borings.
    bool BoringCountByUser = false;
    std::int32_t BoringCount = 0;
    QString SurveyName;
    QString ProjectName;
    QString OrdererName;
    TaInt OrdererTecrisCode;
    bool IsPublic = true;
    QString PublicRemark;
    std::int32_t GeodeticSystem = -1;
    TMeter ReferenceElevation;
    QString ReferenceElevationName;
    QString CompanyName;
    QString CompanyTel;
    std::vector<TBoringManagementRecord> Borings;
    std::vector<QString> LocalCoordinateDefinitions;
    std::vector<QString> Comments;
    std::vector<TBoringLogTable> HardnessTable;
    std::vector<TBoringLogTable> CoreShapeTable;
    std::vector<TBoringLogTable> CrackTable;
    std::vector<TBoringLogTable> WeatheringTable;
    std::vector<TBoringLogTable> AlterationTable;
    std::vector<TBoringLogItemTable> FractureDegreeTables;
    std::vector<TBoringLogItemTable> RockMassClassTables;
};
