// Arbitrary text parsed as a borehole log, then the data-section readers over the root element
// and over each of its children, for every version and both document kinds: no exception, no
// crash, and every reader leaves the data cursor ready for the next one. The title-section
// readers read each child as their section, for every version and agency.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "base/QdErrorList.h"
#include "base/QdXmlDocument.h"
#include "import/TBedDataReader.h"
#include "import/TitleReaders.h"

namespace {

constexpr std::int32_t Versions[] = {110, 200, 201, 210, 300, 400};

void ReadAsDataSection(TQdXmlNode* element)
{
    for (const std::int32_t number : Versions) {
        for (const bool extended : {false, true}) {
            TBoringLogRecords records;
            TBoringVersion version(number);
            TBedDataReader reader{&records, &version, extended};
            TBoringXmlCursor data(element);
            reader.ReadSpt(data);
            reader.ReadSptDetail(data);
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
