// Opens arbitrary bytes as a soil-specimen-box label document, paginates it and asks for every
// text a label prints.

#include "DocumentRoundTrip.h"
#include "label/TVeltropBoxData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return fuzzing::RoundTripDocument<TVeltropBoxData>(data, size, [](TVeltropBoxData& document) {
        if (!document.Setup.HasUsablePointSizes())
            std::abort();
        for (const TBoxLabelData& row : document.Labels) {
            if (!document.GetDepthRangeText(row).endsWith(QLatin1Char('m')))
                std::abort();
            if (row.date_from == 0 && !document.GetDatesText(row).isEmpty())
                std::abort();
        }
        document.UpdateSheets();
        if (document.Sheets.empty() || document.GetSheetFirstLabel(0) != document.GetPrintLabelIndex(0))
            std::abort();
    });
}
