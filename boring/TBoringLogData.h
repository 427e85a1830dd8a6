#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "boring/DrillingRecords.h"
#include "boring/EquipmentRecords.h"
#include "boring/InSituTestRecords.h"
#include "boring/TAdditionalDataStore.h"
#include "boring/TBoringLogInfo.h"
#include "boring/TBoringLogTable.h"
#include "boring/TBoringVersion.h"
#include "boring/TDepthDataObject.h"
#include "boring/TLugeon.h"
#include "boring/TRockSoil.h"
#include "boring/TSPT.h"
#include "boring/TWaterLevel.h"

// The record lists of one borehole log, one per data element, in the order the readers fill
// them. The readers append in document order; SortByDepth then orders the lists that have a key.
class TBoringLogRecords {
public:
    // Orders every depth list by its record depth (the bottom or end of a range; not-set depths
    // first) and the water levels and drilling progress by their date texts. Records with equal
    // keys keep their document order. The Lugeon stages, the judgement tables and the free
    // information stay in document order.
    void SortByDepth();

    std::vector<TRockSoil> RockSoils;
    std::vector<TDepthTextObject> ColorTones;
    std::vector<TRangeDepthTextObject> ObservationNotes;
    std::vector<TBasicDepthDataObject> NoteFrameLines;
    std::vector<TSPT> SPTs;
    std::vector<TSPTDetail> SPTDetails;
    std::vector<TLugeon> Lugeons;
    std::vector<TLugeonDetailData> LugeonDetails;
    std::vector<TDensityConsistency> DensityConsistencies;
    std::vector<TBoringLogTable> HardnessTable;
    std::vector<TBoringLogTable> CoreShapeTable;
    std::vector<TBoringLogTable> CrackTable;
    std::vector<TBoringLogTable> WeatheringTable;
    std::vector<TBoringLogTable> AlterationTable;
    std::vector<TBoringLogItemTable> FractureDegreeTables;
    std::vector<TBoringLogItemTable> RockMassClassTables;
    std::vector<TDepthIntObject> Hardnesses;
    std::vector<TDepthIntObject> CoreShapes;
    std::vector<TDepthIntObject> Cracks;
    std::vector<TDepthIntObject> Weatherings;
    std::vector<TDepthIntObject> Alterations;
    std::vector<TRangeDepthIntObject> FractureDegrees;
    std::vector<TDepthIntObject> RockMassClasses;
    std::vector<TPoreLoading> PoreLoadings;
    std::vector<TPermeability> Permeabilities;
    std::vector<TPSWave> PWaves;
    std::vector<TPSWave> SWaves;
    std::vector<TSiteTest> SiteTests;
    std::vector<TSampling> Samplings;
    std::vector<TDepthTextObject> GroundClasses;
    std::vector<TGeologicalAge> GeologicalAges;
    std::vector<TRangeDepthTextObject> StratumNames;
    std::vector<TWaterLevel> WaterLevels;
    std::vector<TDrillingProgress> DrillingProgresses;
    std::vector<TPoreSizeProtection> PoreSizeProtections;
    std::vector<TDrillingCoreInfo> DrillingCoreInfos;
    std::vector<TTubeBit> TubeBits;
    std::vector<TPressingCondition> PressingConditions;
    std::vector<TDepthIntObject> RotationSpeeds;
    std::vector<TWaterSupply> WaterSupplies;
    std::vector<TFaultFractureClass> FaultFractureClasses;
    std::vector<TCoreLengthInfo> CoreLengthInfos;
    std::vector<TCoreMass> CoreMasses;
    std::vector<TProtectionTube> ProtectionTubes;
    std::vector<TMeasuringEquipment> MeasuringEquipments;
    std::vector<TGroundwaterFlow> GroundwaterFlows;
    std::vector<TGroundwaterFlowDetail> GroundwaterFlowDetails;
    std::vector<TRangeDepthTextObject> GroundwaterFlowResults;
    std::vector<TRemark> Remarks;
    QStringList FreeInfos;
};

// One borehole log in memory: filled by one load, read by the label imports.
class TBoringLogData {
public:
    TBoringVersion Version{0};
    TBoringLogInfo Info;
    TBoringLogRecords Records;
    TAdditionalDataStore AddOns;
    QString CoreDataFile; // the core-photo data file of an extended document
};
