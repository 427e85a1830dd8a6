// Readers of the protection tubes and the measuring equipment left in a borehole.
#include "import/BedDataTexts.h"
#include "import/TBedDataReader.h"

namespace {

// The kinds of tube a document may name; any other code is stored as -1, none.
constexpr CodeRule TubeKinds[] = {{1, 4}, {9, 9}};

} // namespace

// Appends one protection tube per family element. Depth and kind code are key children, so an
// element lacking either is dropped and the result is false. A missing remark keeps its default
// without a warning.
bool TBedDataReader::ReadProtectionTubes(TBoringXmlCursor& data)
{
    using enum ChildKind;
    using namespace BedText;
    // Copied once so the kind-code row can capture it by reference; it outlives the rows, which
    // are used only within this call.
    const ReadContext context = Context();
    const ChildSpec<TProtectionTube> rows[] = {
        {.Name = ProtectionTubeDepth, .Kind = Key,
         .Read = [](const TBoringXmlCursor& c, TProtectionTube& r) { r.Depth = DepthValue(c); }},
        {.Name = ProtectionTubeKindCode, .Kind = Key,
         .Read = [&context](const TBoringXmlCursor& c, TProtectionTube& r) {
             // Codes 1 to 4 and 9 are kept as read; any other, 5 or a not-set NullInt among them,
             // is stored as -1.
             r.KindCode = FilterCode(IntValue(c), TubeKinds, context);
         }},
        {.Name = ProtectionTubeRemark, .Kind = Optional,
         .Read = [](const TBoringXmlCursor& c, TProtectionTube& r) { r.Remark = TextValue(c); }},
    };
    return ReadFamily(data, ProtectionTube, records->ProtectionTubes, rows, context);
}

bool TBedDataReader::ReadMeasuringEquipments(TBoringXmlCursor& data)
{
    using enum ChildKind;
    using namespace BedText;
    // Static because no row captures anything or depends on the version, so the table is built
    // once for every call.
    static const ChildSpec<TMeasuringEquipment> rows[] = {
        {.Name = MeasuringEquipmentTopDepth, .Kind = Key,
         .Read = [](const TBoringXmlCursor& c, TMeasuringEquipment& r) { r.TopDepth = DepthValue(c); }},
        {.Name = MeasuringEquipmentBottomDepth, .Kind = Key,
         .Read = [](const TBoringXmlCursor& c, TMeasuringEquipment& r) { r.Depth = DepthValue(c); }},
        {.Name = MeasuringEquipmentKind, .Kind = Key,
         .Read = [](const TBoringXmlCursor& c, TMeasuringEquipment& r) { r.EquipmentKind = TextValue(c); }},
        {.Name = MeasuringEquipmentRemark, .Kind = Optional,
         .Read = [](const TBoringXmlCursor& c, TMeasuringEquipment& r) { r.Remark = TextValue(c); }},
    };
    return ReadFamily(data, MeasuringEquipment, records->MeasuringEquipments, rows, Context());
}
