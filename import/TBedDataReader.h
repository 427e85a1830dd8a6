#pragma once

#include <QString>
#include <array>
#include <vector>

#include "boring/TBoringLogData.h"
#include "import/BedDataFrame.h"
#include "import/BoringXmlCursor.h"

// The state of the data-section readers for one document: the record lists to fill, the
// document's version and whether it is extended (from a ".bdf" container, or its root says
// expand="true"). Built on the stack for one document; owns nothing.
//
// Every reader takes the data cursor, the cursor over the data-section element shared by all
// readers, walks its own family from the first child (ReadFamily in BedDataFrame.h), appends in
// document order and leaves the cursor's Restart set. A reader returns false when it dropped an
// element or a part of one; nobody acts on that. Nothing throws out of a reader but memory
// exhaustion.
//
// The readers are declared here together, in the order the driver calls them, so that each
// reader's own source file only adds its definition.
class TBedDataReader {
public:
    TBoringLogRecords* records;
    TBoringVersion* version;
    bool extended;

    std::int32_t Version() const { return version->Version; }
    ReadContext Context() const { return ReadContext{version, extended}; }

    // Every family of the data section in the fixed order of the document's version, then the
    // lists ordered by depth (SortByDepth) and, in a standard document, the split core lists
    // joined. No data section (null): nothing is read, the empty lists are still ordered and
    // joined. The result of every reader is ignored; true whenever it returns.
    bool ReadAll(TQdXmlNode* dataSection);

    // The split core elements of a standard document, read into lists of their own and joined
    // into CoreLengthInfos and DrillingCoreInfos after the sort.
    struct SplitCoreLists {
        std::vector<TDepthIntObject> DrillingSpeeds;
        std::vector<TDepthIntObject> CoreRecoveries;
        std::vector<TDepthIntObject> MaxCoreLengths;
        std::vector<TDepthIntObject> Rqds;
    };
    // The readers of every family, in the reading order, on one data cursor.
    void ReadFamilies(TBoringXmlCursor& data, SplitCoreLists& split);

    // --- strata ---
    bool ReadGeologyClass(TBoringXmlCursor& data);
    bool ReadSoilRockClass(TBoringXmlCursor& data);
    bool ReadRockSoilClass(TBoringXmlCursor& data);
    bool ReadEngineeringGeologyName(TBoringXmlCursor& data);

    // --- descriptions ---
    bool ReadColorToneV110(TBoringXmlCursor& data);
    bool ReadColorTone(TBoringXmlCursor& data);
    bool ReadObservationNotes(TBoringXmlCursor& data);
    bool ReadNoteFrameLines(TBoringXmlCursor& data);

    // --- standard penetration tests ---
    // By the version: ReadSptV400 above 300, else ReadSptUpToV300; then a total that equals the
    // sum of its set intervals gets the tag 0, in every test of the list.
    bool ReadSpt(TBoringXmlCursor& data);
    // Intervals named in centimetres; penetrations stored in millimetres (x10).
    bool ReadSptUpToV300(TBoringXmlCursor& data);
    // Intervals named and stored in millimetres.
    bool ReadSptV400(TBoringXmlCursor& data);
    // The blow-by-blow records; "not defined" once when any was read in a document up to 2.01.
    bool ReadSptDetail(TBoringXmlCursor& data);
    // The blow entries of one detail element, appended to its Data; false when one was dropped.
    bool ReadSptDetailBlows(TBoringXmlCursor& detail, TSPTDetail* record);

    // --- in-situ tests and classes ---
    bool ReadLugeonTest(TBoringXmlCursor& data);
    bool ReadLugeonTestDetail(TBoringXmlCursor& data);
    bool ReadDensityConsistency(TBoringXmlCursor& data);
    bool ReadJudgementTable(TBoringXmlCursor& data, const QString& name, std::vector<TBoringLogTable>& list);
    bool ReadDepthClassData(TBoringXmlCursor& data, const QString& name, std::vector<TDepthIntObject>& list);
    bool ReadItemJudgementTable(TBoringXmlCursor& data, const QString& name, std::vector<TBoringLogItemTable>& list);
    bool ReadRangeDepthClassData(TBoringXmlCursor& data, const QString& name,
                                 std::vector<TRangeDepthIntObject>& list);
    // The five simple judgement tables with their class data, under the names of this
    // document's version (4.00 renames all but hardness), in the order they are read.
    struct ClassFamily {
        QString TableName;
        std::vector<TBoringLogTable>* Table;
        QString DataName;
        std::vector<TDepthIntObject>* Data;
    };
    std::array<ClassFamily, 5> ClassFamilies() const;
    bool ReadFractureDegreeTable(TBoringXmlCursor& data);
    bool ReadFractureDegree(TBoringXmlCursor& data);
    bool ReadPoreLoadingTest(TBoringXmlCursor& data);
    bool ReadPermeabilityTest(TBoringXmlCursor& data);
    bool ReadPSWaveTest(TBoringXmlCursor& data, const QString& name, std::vector<TPSWave>& list);
    bool ReadSiteTest(TBoringXmlCursor& data);
    bool ReadSampling(TBoringXmlCursor& data);
    bool SkipSoilTestResults(TBoringXmlCursor& data);
    bool ReadGroundClassification(TBoringXmlCursor& data);
    bool ReadGeologicalAge(TBoringXmlCursor& data);
    bool ReadStratumNames(TBoringXmlCursor& data);

    // --- water, drilling and core ---
    bool ReadWaterLevelV110(TBoringXmlCursor& data);
    bool ReadWaterLevel(TBoringXmlCursor& data);
    bool ReadDrillingProgressV110(TBoringXmlCursor& data);
    bool ReadDrillingProgress(TBoringXmlCursor& data);
    bool ReadHoleDiameterV110(TBoringXmlCursor& data);
    bool ReadHoleDiameter(TBoringXmlCursor& data);
    bool ReadCoreDrillingInfo(TBoringXmlCursor& data);
    bool ReadDrillingSpeed(TBoringXmlCursor& data, std::vector<TDepthIntObject>& speeds);
    bool ReadTubeBit(TBoringXmlCursor& data);
    bool ReadPressingCondition(TBoringXmlCursor& data);
    bool ReadRotationSpeed(TBoringXmlCursor& data);
    bool ReadWaterSupply(TBoringXmlCursor& data);
    bool ReadFaultFractureClass(TBoringXmlCursor& data);
    bool ReadCoreLengthInfo(TBoringXmlCursor& data);
    bool ReadCoreRecovery(TBoringXmlCursor& data, std::vector<TDepthIntObject>& recoveries);
    bool ReadMaxCoreLength(TBoringXmlCursor& data, std::vector<TDepthIntObject>& lengths);
    bool ReadRqd(TBoringXmlCursor& data, std::vector<TDepthIntObject>& rqds);
    bool ReadCoreMass(TBoringXmlCursor& data);
    bool ReadRockMassClassTable(TBoringXmlCursor& data);
    bool ReadRockMassClass(TBoringXmlCursor& data);

    // --- protection tubes, measuring equipment, groundwater logging, remarks, free information ---
    bool ReadProtectionTubes(TBoringXmlCursor& data);
    bool ReadMeasuringEquipments(TBoringXmlCursor& data);
    // Groundwater logging, from 2.00; the 4.00 tracer logging under its own names.
    bool ReadGroundwaterFlow(TBoringXmlCursor& data);
    bool ReadGroundwaterFlowDetail(TBoringXmlCursor& data);
    bool ReadTracerFlowDetail(TBoringXmlCursor& data);
    bool ReadGroundwaterFlowResult(TBoringXmlCursor& data);
    bool ReadRemarks(TBoringXmlCursor& data);
    // The texts of "フリー情報" in document order, in every version; always true.
    bool ReadFreeInfos(TBoringXmlCursor& data);

    // --- the split core lists of a standard document, joined after the sort ---
    // Both replace their record list and give true.
    bool MergeMaxCoreLengthAndRqd(const std::vector<TDepthIntObject>& lengths, const std::vector<TDepthIntObject>& rqds);
    bool MergeDrillingSpeedAndRecovery(const std::vector<TDepthIntObject>& speeds,
                                       const std::vector<TDepthIntObject>& recoveries);
};

// Reads the data section of a borehole log into records: dataSection is the child of the root
// that follows "標題情報" (null when the root has none); version and extended choose the element
// forms. True whenever it returns; an exception from a reader passes to the caller.
bool ReadBedData(TQdXmlNode* dataSection, TBoringLogRecords* records, TBoringVersion* version, bool extended);
