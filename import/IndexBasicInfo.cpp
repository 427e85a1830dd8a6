// Readers of the index's basic information and of its local coordinate definitions.
#include "import/IndexTexts.h"
#include "import/TBoringManagementReader.h"

namespace {

// VersionCode values chosen by the applied guideline in a 1.50 index: 300 when its text equals
// Guideline200812, 210 for any other text.
constexpr std::int32_t FormatV210 = 210;
constexpr std::int32_t FormatV300 = 300;
// Only a publish flag code of exactly 1 sets IsPublic; every other integer read leaves it false.
constexpr std::int32_t PublicCode = 1;

} // namespace

bool TBoringManagementReader::ReadBasicInfo(TQdXmlNode* element)
{
    using enum ChildKind;
    using namespace IndexText;
    const ReadContext context = Context();
    // Indexes before 1.50 have no guideline, so VersionCode is left as it was and the publish flag
    // is not read either.
    if (VersionBelow<150>(context))
        return true;
    // 1.50 serves two editions of the borehole-log document: the guideline tells which.
    const ChildSpec<TBoringManagementData> guideline[] = {
        {.Name = AppliedGuideline, .Kind = Optional,
         .Read = [](const TBoringXmlCursor& c, TBoringManagementData& d) {
             // The whole text is compared with ==, so a guideline that differs in any character
             // gives 210.
             d.VersionCode = TextValue(c) == Guideline200812 ? FormatV300 : FormatV210;
         }},
    };
    if (VersionIs<150>(context))
        ReadIndexElement(element, *Data, guideline, context);
    // The publish flag belongs only to the extended form; a plain index stops here and still
    // reports success.
    if (!Extended)
        return true;
    const ChildSpec<TBoringManagementData> flag[] = {
        {.Name = PublishFlagCode, .Kind = Optional,
         .Read = [](const TBoringXmlCursor& c, TBoringManagementData& d) { d.IsPublic = IntValue(c) == PublicCode; }},
        {.Name = PublishFlagRemark, .Kind = Optional,
         .Read = [](const TBoringXmlCursor& c, TBoringManagementData& d) { d.PublicRemark = TextValue(c); }},
    };
    const ChildSpec<TBoringManagementData> publicFlag[] = {
        GroupRow<TBoringManagementData>(PublishFlag, flag, context),
    };
    // The two flag children sit inside a PublishFlag element, so GroupRow wraps them and one pass
    // over the element reaches them.
    ReadIndexElement(element, *Data, publicFlag, context);
    return true;
}

bool TBoringManagementReader::ReadLocalCoordinateDefinitions(TQdXmlNode* element)
{
    // Definitions are read only in the extended form.
    if (!Extended)
        return true;
    const ChildSpec<TBoringManagementData> definitions[] = {
        {.Name = IndexText::Definition, .Kind = ChildKind::Repeated,
         .Read = [](const TBoringXmlCursor& c, TBoringManagementData& d) {
             // Each Definition child appends one text in document order, after any definitions
             // already held.
             d.LocalCoordinateDefinitions.push_back(TextValue(c));
         }},
    };
    ReadIndexElement(element, *Data, definitions, Context());
    return true;
}
