// Arbitrary text parsed as a borehole log, then the data-section readers over the root element
// and over each of its children, for every version and both document kinds: no exception, no
// crash, every reader leaves the data cursor ready for the next one, the strata readers (with a
// small rock-form dictionary) show no message and give every stratum of 1.10 and 2.x one list of
// one or two rock classes, and no fracture degree range is left without its depths. The same
// elements read as a whole data section by the driver: always true, the sorted lists sorted,
// nothing read that the version does not have. The title-section readers read each child as
// their section, for every version and agency.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include <QStringList>

#include "SmallRockDictionary.h"
#include "base/MessageSink.h"
#include "base/QdErrorList.h"
#include "base/QdXmlDocument.h"
#include "import/BedDataTexts.h"
#include "import/TBedDataReader.h"
#include "import/TitleReaders.h"
#include "rockname/Rockformdata.h"

namespace {

constexpr std::int32_t Versions[] = {110, 200, 201, 210, 300, 400};

// The messages shown since the last look.
QStringList& Shown()
{
    static QStringList shown;
    return shown;
}

// The stratum reader of the version, as the driver chooses it.
void ReadStrata(TBedDataReader& reader, TBoringXmlCursor& data)
{
    Shown().clear();
    if (reader.Version() == 110)
        reader.ReadGeologyClass(data);
    else if (reader.Version() < 300)
        reader.ReadSoilRockClass(data);
    else if (reader.Version() == 300)
        reader.ReadRockSoilClass(data);
    else
        reader.ReadEngineeringGeologyName(data);
    if (!Shown().isEmpty() || !data.Restart)
        std::abort();
    // Composed or analysed, a stratum of the name-part versions has one list of one or two classes.
    if (reader.Version() >= 300)
        return;
    for (const TRockSoil& stratum : reader.records->RockSoils) {
        if (stratum.RockClassLists.size() != 1 || stratum.RockClassLists.front().GetCount() < 1
            || stratum.RockClassLists.front().GetCount() > 2)
            std::abort();
    }
}

void ReadDescriptionsTestsAndClasses(TBedDataReader& reader, TBoringXmlCursor& data)
{
    if (reader.Version() == 110)
        reader.ReadColorToneV110(data);
    else
        reader.ReadColorTone(data);
    reader.ReadObservationNotes(data);
    reader.ReadNoteFrameLines(data);
    reader.ReadLugeonTest(data);
    reader.ReadLugeonTestDetail(data);
    reader.ReadDensityConsistency(data);
    for (const TBedDataReader::ClassFamily& family : reader.ClassFamilies()) {
        reader.ReadJudgementTable(data, family.TableName, *family.Table);
        reader.ReadDepthClassData(data, family.DataName, *family.Data);
    }
    reader.ReadFractureDegreeTable(data);
    reader.ReadFractureDegree(data);
    reader.ReadRockMassClassTable(data);
    reader.ReadRockMassClass(data);
    for (const TRangeDepthIntObject& degree : reader.records->FractureDegrees) {
        if (degree.Depth.IsNull() || degree.TopDepth.IsNull())
            std::abort();
    }
}

template <typename List>
void RequireSorted(const List& list)
{
    if (!std::is_sorted(list.begin(), list.end()))
        std::abort();
}

void ReadAsWholeSection(TQdXmlNode* element, TBoringVersion& version, bool extended)
{
    TBoringLogRecords records;
    if (!ReadBedData(element, &records, &version, extended))
        std::abort();
    RequireSorted(records.RockSoils);
    RequireSorted(records.SPTs);
    RequireSorted(records.WaterLevels);
    RequireSorted(records.DrillingProgresses);
    RequireSorted(records.CoreLengthInfos);
    RequireSorted(records.DrillingCoreInfos);
    const std::int32_t number = version.Version;
    if (number < 400 && !records.CoreMasses.empty())
        std::abort();
    if (number < 200 && !(records.CoreLengthInfos.empty() && records.ProtectionTubes.empty() && records.Remarks.empty()))
        std::abort();
    if (number == 110 && !(records.DrillingCoreInfos.empty() && records.TubeBits.empty()))
        std::abort();
}

void ReadAsDataSection(TQdXmlNode* element)
{
    for (const std::int32_t number : Versions) {
        for (const bool extended : {false, true}) {
            TBoringLogRecords records;
            TBoringVersion version(number);
            ReadAsWholeSection(element, version, extended);
            TBedDataReader reader{&records, &version, extended};
            TBoringXmlCursor data(element);
            ReadStrata(reader, data);
            reader.ReadSpt(data);
            reader.ReadSptDetail(data);
            ReadDescriptionsTestsAndClasses(reader, data);
            reader.ReadPoreLoadingTest(data);
            reader.ReadPermeabilityTest(data);
            reader.ReadPSWaveTest(data, BedText::PWave, records.PWaves);
            reader.ReadPSWaveTest(data, BedText::SWave, records.SWaves);
            reader.ReadSiteTest(data);
            reader.ReadSampling(data);
            reader.SkipSoilTestResults(data);
            reader.ReadGroundClassification(data);
            reader.ReadGeologicalAge(data);
            reader.ReadStratumNames(data);
            reader.ReadWaterLevelV110(data);
            reader.ReadWaterLevel(data);
            reader.ReadDrillingProgressV110(data);
            reader.ReadDrillingProgress(data);
            reader.ReadHoleDiameterV110(data);
            reader.ReadHoleDiameter(data);
            reader.ReadTubeBit(data);
            reader.ReadPressingCondition(data);
            reader.ReadRotationSpeed(data);
            reader.ReadWaterSupply(data);
            reader.ReadFaultFractureClass(data);
            std::vector<TDepthIntObject> speeds, recoveries, lengths, rqds;
            reader.ReadCoreDrillingInfo(data);
            reader.ReadDrillingSpeed(data, speeds);
            reader.ReadCoreLengthInfo(data);
            reader.ReadCoreRecovery(data, recoveries);
            reader.ReadMaxCoreLength(data, lengths);
            reader.ReadRqd(data, rqds);
            reader.ReadCoreMass(data);
            reader.ReadProtectionTubes(data);
            reader.ReadMeasuringEquipments(data);
            reader.ReadGroundwaterFlow(data);
            reader.ReadGroundwaterFlowDetail(data);
            reader.ReadTracerFlowDetail(data);
            reader.ReadGroundwaterFlowResult(data);
            reader.ReadRemarks(data);
            reader.ReadFreeInfos(data);
            reader.MergeMaxCoreLengthAndRqd(lengths, rqds);
            reader.MergeDrillingSpeedAndRecovery(speeds, recoveries);
            if (!data.Restart)
                std::abort();
        }
    }
}

constexpr std::int32_t Agencies[] = {1, 2, 3};

void ReadAsTitleSection(TQdXmlNode* element)
{
    for (const std::int32_t number : Versions) {
        for (const std::int32_t agency : Agencies) {
            TBoringLogInfo info;
            TBoringVersion version(number);
            version.Agency = agency;
            ReadBasicInfo(element, info, version, agency == 1);
            ReadSurveyBasicInfo(element, info, version);
            ReadLongitudeLatitudeInfo(element, info, version);
            ReadLocalCoordinates(element, info, version);
            ReadBoringBasicInfo(element, info, version);
            ReadSurveyLocation(element, info);
            ReadOrderingAgency(element, info, version);
            ReadDrillingMachine(element, info, version);
            ReadEngine(element, info);
            ReadHammerDropTool(element, info, version);
            ReadNValueRecordingTool(element, info, version);
            ReadPump(element, info);
            ReadDerrickAndHarbourInfo(element, info, version);
            if (info.LongitudeLatitudes.size() != 1 || info.DerrickCode == NullInt)
                std::abort();
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Recorded: only the fracture-degree notice may be shown.
    static const MessageSink previousSink = SetMessageSink([](const QString& message) { Shown() << message; });
    static RockFormDictionaryOverride installed(SmallRockDictionary());
    ClearErrorsAndWarnings();
    TQdXmlDocument document;
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    document.Parse(text, XmlEncodingUtf8);
    for (const auto& top : document.Root.Children) {
        if (top->Kind != TQdXmlNode::KindElement)
            continue;
        ReadAsDataSection(top.get());
        for (const auto& child : top->Children) {
            ReadAsDataSection(child.get());
            ReadAsTitleSection(child.get());
        }
        break;
    }
    ClearErrorsAndWarnings();
    return 0;
}
