// Opens arbitrary bytes as a sample-bottle label document, recomputes its rows from its options
// and asks for every text a label prints.

#include "DocumentRoundTrip.h"
#include "label/TVeltropData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return fuzzing::RoundTripDocument<TVeltropData>(data, size, [](TVeltropData& document) {
        document.ApplyDataSetup();
        for (const TLabelData& row : document.labels) {
            const QString texts = document.GetNValueText(row) + document.GetPartNValueText(row)
                + document.GetDepthRangeText(row) + document.GetDateText(row);
            if (texts.isEmpty())
                std::abort();
            if (!row.print && row.sub_num == 0)
                std::abort();
        }
    });
}
