// Readers of groundwater logging: the tests, their readings by depth and the judged intervals.
#include <QStringList>

#include "import/BedDataTexts.h"
#include "import/IntegerText.h"
#include "import/TBedDataReader.h"

namespace {

// Digit counts given to FixFloatValue: one for a test's concentration, two for each tracer
// resistivity.
constexpr std::uint16_t ConcentrationDigits = 1;
constexpr std::uint16_t TracerResistivityDigits = 2;

// Ranges of method codes that FilterCode checks a test's method code against, using the reader's
// context.
const CodeRule MethodCodes[] = {{-1, -1}, {1, 2}, {9, 9}};

// A test's element and the two words that 4.00 renamed in its children.
struct FlowNames {
    QString Element;
    QString Kind;
    QString DrillingDepth;

    // Joins the element name and an item with an underscore, so an element E and an item T give
    // the child name E_T. Every child row of a test is named this way.
    QString Child(const QString& item) const { return Element + QLatin1Char('_') + item; }
};

FlowNames FlowNamesFor(std::int32_t version)
{
    // Versions above 3.00 take the tracer names, so 400 reads tracer elements and 300 or 201 read
    // the groundwater ones. ReadGroundwaterFlowResult uses the same threshold.
    if (version > 300)
        return {BedText::TracerFlow, BedText::TracerFlowKind, BedText::TracerFlowDrillingDepth};
    return {BedText::GroundwaterFlow, BedText::GroundwaterFlowKind, BedText::GroundwaterFlowDrillingDepth};
}

// Up to 2.01 the times stand in one text, split at every comma: empty parts are kept as not
// set, an empty text holds none.
void AppendCommaListTimes(const QString& text, std::vector<std::int32_t>& times)
{
    // Needed because splitting an empty text still yields one empty part, which would add a single
    // unset time.
    if (text.isEmpty())
        return;
    // Each part that ReadIntegerText cannot read becomes NullInt, so "10,,30" appends three times
    // with the middle one unset, and later times keep their positions.
    for (const QString& part : text.split(u','))
        times.push_back(ReadIntegerText(part).value_or(NullInt));
}

// Names of a detail family and of its three children. The two detail readers differ only in these
// and in how a resistivity is read.
struct DetailNames {
    QString Element;
    QString Number;
    QString Depth;
    QString Resistivity;
};

using ResistivityGetter = std::int32_t (*)(const TBoringXmlCursor&);

// Reads detail rows into list. Test number and depth are keys, and every resistivity child in the
// element is converted by the getter and appended in document order.
bool ReadFlowDetails(TBoringXmlCursor& data, const DetailNames& names, ResistivityGetter resistivity,
                     std::vector<TGroundwaterFlowDetail>& list, const ReadContext& context)
{
    using enum ChildKind;
    const ChildSpec<TGroundwaterFlowDetail> rows[] = {
        {.Name = names.Number, .Kind = Key,
         .Read = [](const TBoringXmlCursor& c, TGroundwaterFlowDetail& r) { r.TestNumber = IntValue(c); }},
        {.Name = names.Depth, .Kind = Key,
         .Read = [](const TBoringXmlCursor& c, TGroundwaterFlowDetail& r) { r.Depth = DepthValue(c); }},
        {.Name = names.Resistivity, .Kind = Repeated,
         .Read = [resistivity](const TBoringXmlCursor& c, TGroundwaterFlowDetail& r) {
             r.Resistivities.push_back(resistivity(c));
         }},
    };
    return ReadFamily(data, names.Element, list, rows, context);
}

} // namespace

bool TBedDataReader::ReadGroundwaterFlow(TBoringXmlCursor& data)
{
    using enum ChildKind;
    // Built once and captured by reference in the method-code reader, which ReadFamily calls while
    // this local is still alive.
    const ReadContext context = Context();
    const FlowNames names = FlowNamesFor(Version());
    // Makes a reader for any depth member through a pointer to member, so the four depth rows
    // share one shape.
    const auto depth = [](TDepth TGroundwaterFlow::*member) {
        return [member](const TBoringXmlCursor& c, TGroundwaterFlow& r) { r.*member = DepthValue(c); };
    };
    ChildSpec<TGroundwaterFlow> times{.Name = names.Child(BedText::FlowMeasuringTime)};
    // Up to 2.01 the times are one required comma-separated child. From 2.02 each time is its own
    // child, and every one is appended in order.
    if (Version() <= 201) {
        times.Kind = Key;
        times.Read = [](const TBoringXmlCursor& c, TGroundwaterFlow& r) {
            AppendCommaListTimes(TextValue(c), r.MeasuringTimes);
        };
    } else {
        times.Kind = Repeated;
        times.Read = [](const TBoringXmlCursor& c, TGroundwaterFlow& r) { r.MeasuringTimes.push_back(IntValue(c)); };
    }
    // The number and method-code children put the version's kind word before the item, as in
    // Child(Kind + FlowNumber).
    const ChildSpec<TGroundwaterFlow> rows[] = {
        {.Name = names.Child(names.Kind + BedText::FlowNumber), .Kind = Key,
         .Read = [](const TBoringXmlCursor& c, TGroundwaterFlow& r) { r.TestNumber = IntValue(c); }},
        {.Name = names.Child(BedText::FlowTopDepth), .Kind = Key, .Read = depth(&TGroundwaterFlow::TopDepth)},
        {.Name = names.Child(BedText::FlowBottomDepth), .Kind = Key, .Read = depth(&TGroundwaterFlow::Depth)},
        {.Name = names.Child(names.DrillingDepth), .Kind = Key, .Read = depth(&TGroundwaterFlow::DrillingDepth)},
        {.Name = names.Child(BedText::FlowWaterLevel), .Kind = Key, .Read = depth(&TGroundwaterFlow::WaterLevel)},
        {.Name = names.Child(names.Kind + BedText::FlowMethodCode), .Kind = Key,
         .Read = [&context](const TBoringXmlCursor& c, TGroundwaterFlow& r) {
             r.MethodCode = FilterCode(IntValue(c), MethodCodes, context);
         }},
        {.Name = names.Child(BedText::FlowConcentration), .Kind = Key,
         .Read = [](const TBoringXmlCursor& c, TGroundwaterFlow& r) {
             r.Concentration = FixFloatValue(c, ConcentrationDigits);
         }},
        times,
    };
    // All rows go to GroundwaterFlows, whether the element is the groundwater one or the tracer
    // one.
    return ReadFamily(data, names.Element, records->GroundwaterFlows, rows, context);
}

bool TBedDataReader::ReadGroundwaterFlowDetail(TBoringXmlCursor& data)
{
    const DetailNames names{BedText::GroundwaterFlowDetail, BedText::GroundwaterFlowDetailNumber,
                            BedText::GroundwaterFlowDetailDepth, BedText::GroundwaterFlowDetailResistivity};
    // Groundwater resistivities are taken as plain integers.
    return ReadFlowDetails(
        data, names, [](const TBoringXmlCursor& c) { return IntValue(c); }, records->GroundwaterFlowDetails, Context());
}

// Tracer resistivities are kept in hundredths.
bool TBedDataReader::ReadTracerFlowDetail(TBoringXmlCursor& data)
{
    const DetailNames names{BedText::TracerFlowDetail, BedText::TracerFlowDetailNumber, BedText::TracerFlowDetailDepth,
                            BedText::TracerFlowDetailResistivity};
    // Only the Value member of the fixed-point result is returned, as the getter must yield an
    // int32. Both detail kinds share GroundwaterFlowDetails.
    return ReadFlowDetails(
        data, names, [](const TBoringXmlCursor& c) { return FixFloatValue(c, TracerResistivityDigits).Value; },
        records->GroundwaterFlowDetails, Context());
}

bool TBedDataReader::ReadGroundwaterFlowResult(TBoringXmlCursor& data)
{
    using enum ChildKind;
    // Versions above 3.00 read the tracer element and children, the same threshold as
    // FlowNamesFor. All results go to GroundwaterFlowResults.
    const bool tracer = Version() > 300;
    const ChildSpec<TRangeDepthTextObject> rows[] = {
        {.Name = tracer ? BedText::TracerFlowResultTopDepth : BedText::GroundwaterFlowResultTopDepth, .Kind = Key,
         .Read = [](const TBoringXmlCursor& c, TRangeDepthTextObject& r) { r.TopDepth = DepthValue(c); }},
        {.Name = tracer ? BedText::TracerFlowResultBottomDepth : BedText::GroundwaterFlowResultBottomDepth, .Kind = Key,
         .Read = [](const TBoringXmlCursor& c, TRangeDepthTextObject& r) { r.Depth = DepthValue(c); }},
        {.Name = tracer ? BedText::TracerFlowResultText : BedText::GroundwaterFlowResultText, .Kind = Key,
         .Read = [](const TBoringXmlCursor& c, TRangeDepthTextObject& r) { r.Text = TextValue(c); }},
    };
    return ReadFamily(data, tracer ? BedText::TracerFlowResult : BedText::GroundwaterFlowResult,
                      records->GroundwaterFlowResults, rows, Context());
}
