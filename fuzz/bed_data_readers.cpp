// Arbitrary text parsed as a borehole log, then the data-section readers over the root element
// and over each of its children, for every version and both document kinds: no exception, no
// crash, and every reader leaves the data cursor ready for the next one.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "base/QdErrorList.h"
#include "base/QdXmlDocument.h"
#include "import/TBedDataReader.h"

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
            reader.ReadRemarks(data);
            reader.ReadFreeInfos(data);
            reader.MergeMaxCoreLengthAndRqd(lengths, rqds);
            reader.MergeDrillingSpeedAndRecovery(speeds, recoveries);
            if (!data.Restart)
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
        for (const auto& child : top->Children)
            ReadAsDataSection(child.get());
        break;
    }
    ClearErrorsAndWarnings();
    return 0;
}
