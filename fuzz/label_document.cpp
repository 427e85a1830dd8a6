// Opens arbitrary bytes as a label document; a document that was read must paginate.

#include "DocumentRoundTrip.h"
#include "tests/label/TestLabelDocument.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return fuzzing::RoundTripDocument<TestLabelDocument>(data, size, [](TestLabelDocument& document) {
        document.UpdateSheets();
        if (document.Sheets.empty() || document.GetSheetFirstLabel(0) != document.GetPrintLabelIndex(0))
            std::abort();
    });
}
