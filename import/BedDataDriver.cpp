// The driver of the data-section readers: every family in the fixed order of the document's
// version, then the lists ordered and, in a standard document, the split core lists joined.
#include "import/BedDataTexts.h"
#include "import/TBedDataReader.h"

namespace {

// The strata under the element of their document type; a version number of no document type
// reads none.
void ReadStrataOfVersion(TBedDataReader& reader, TBoringXmlCursor& data)
{
    switch (reader.Version()) {
    case 110:
        reader.ReadGeologyClass(data);
        break;
    case 200:
    case 201:
    case 210:
        reader.ReadSoilRockClass(data);
        break;
    case 300:
        reader.ReadRockSoilClass(data);
        break;
    case 400:
        reader.ReadEngineeringGeologyName(data);
        break;
    default:
        break;
    }
}

// Water levels, drilling progress, hole diameters and the core drilling of one run. 1.10 keeps
// its water supplies in the hole-diameter elements and has no core drilling elements.
void ReadWaterAndDrilling(TBedDataReader& reader, TBoringXmlCursor& data, TBedDataReader::SplitCoreLists& split)
{
    if (reader.Version() == 110) {
        reader.ReadWaterLevelV110(data);
        reader.ReadDrillingProgressV110(data);
        reader.ReadHoleDiameterV110(data);
        return;
    }
    reader.ReadWaterLevel(data);
    reader.ReadDrillingProgress(data);
    reader.ReadHoleDiameter(data);
    if (reader.extended)
        reader.ReadCoreDrillingInfo(data);
    else
        reader.ReadDrillingSpeed(data, split.DrillingSpeeds);
    reader.ReadTubeBit(data);
    reader.ReadPressingCondition(data);
    reader.ReadRotationSpeed(data);
    reader.ReadWaterSupply(data);
}

// The families that came with 2.00: core lengths, core masses (4.00), rock mass classes,
// protection tubes, measuring equipment, groundwater logging and remarks.
void ReadFamiliesFromV200(TBedDataReader& reader, TBoringXmlCursor& data, TBedDataReader::SplitCoreLists& split)
{
    if (reader.extended) {
        reader.ReadCoreLengthInfo(data);
    } else {
        reader.ReadCoreRecovery(data, split.CoreRecoveries);
        reader.ReadMaxCoreLength(data, split.MaxCoreLengths);
        reader.ReadRqd(data, split.Rqds);
    }
    if (reader.Version() >= 400)
        reader.ReadCoreMass(data);
    reader.ReadRockMassClassTable(data);
    reader.ReadRockMassClass(data);
    reader.ReadProtectionTubes(data);
    reader.ReadMeasuringEquipments(data);
    reader.ReadGroundwaterFlow(data);
    if (reader.Version() <= 300)
        reader.ReadGroundwaterFlowDetail(data);
    else
        reader.ReadTracerFlowDetail(data);
    reader.ReadGroundwaterFlowResult(data);
    reader.ReadRemarks(data);
}

} // namespace

void TBedDataReader::ReadFamilies(TBoringXmlCursor& data, SplitCoreLists& split)
{
    ReadStrataOfVersion(*this, data);
    if (Version() == 110)
        ReadColorToneV110(data);
    else
        ReadColorTone(data);
    ReadObservationNotes(data);
    ReadNoteFrameLines(data);
    ReadSpt(data);
    ReadSptDetail(data);
    ReadLugeonTest(data);
    ReadLugeonTestDetail(data);
    ReadDensityConsistency(data);
    for (const ClassFamily& family : ClassFamilies()) {
        ReadJudgementTable(data, family.TableName, *family.Table);
        ReadDepthClassData(data, family.DataName, *family.Data);
    }
    ReadFractureDegreeTable(data);
    ReadFractureDegree(data);
    ReadPoreLoadingTest(data);
    ReadPermeabilityTest(data);
    ReadPSWaveTest(data, BedText::PWave, records->PWaves);
    ReadPSWaveTest(data, BedText::SWave, records->SWaves);
    ReadSiteTest(data);
    ReadSampling(data);
    if (Version() == 110)
        SkipSoilTestResults(data);
    ReadGroundClassification(data);
    ReadGeologicalAge(data);
    ReadStratumNames(data);
    ReadWaterAndDrilling(*this, data, split);
    ReadFaultFractureClass(data);
    if (Version() >= 200)
        ReadFamiliesFromV200(*this, data, split);
    ReadFreeInfos(data);
}

bool TBedDataReader::ReadAll(TQdXmlNode* dataSection)
{
    SplitCoreLists split;
    bool complete = true;
    if (dataSection != nullptr) {
        TBoringXmlCursor data(dataSection);
        ReadFamilies(data, split);
        complete = data.CheckNoMoreElements();
    }
    records->SortByDepth();
    if (!extended) {
        MergeMaxCoreLengthAndRqd(split.MaxCoreLengths, split.Rqds);
        MergeDrillingSpeedAndRecovery(split.DrillingSpeeds, split.CoreRecoveries);
    }
    return complete;
}

bool ReadBedData(TQdXmlNode* dataSection, TBoringLogRecords* records, TBoringVersion* version, bool extended)
{
    TBedDataReader reader{records, version, extended};
    return reader.ReadAll(dataSection);
}
