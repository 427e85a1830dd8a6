// Reader of the index's survey header: the groups of the root in the extended form.
#include "import/IndexTexts.h"
#include "import/TBoringManagementReader.h"

namespace {

using D = TBoringManagementData;
using Row = ChildSpec<D>;

auto Text(QString D::*field)
{
    // Row reader that copies the child's text into one header member.
    return [field](const TBoringXmlCursor& c, D& d) { d.*field = TextValue(c); };
}

// The entries the document lists, read or not.
std::int32_t CountEntries(TQdXmlNode* root)
{
    // Each match that FindNext reports from a cursor on the root adds one; a root without any
    // gives 0.
    TBoringXmlCursor cursor(root);
    std::int32_t count = 0;
    while (cursor.FindNext(IndexText::BoringEntry))
        ++count;
    return count;
}

} // namespace

bool TBoringManagementReader::ReadSurveyHeader(TQdXmlNode* root)
{
    using enum ChildKind;
    using namespace IndexText;
    // The header groups exist only in the extended form.
    if (!Extended)
        return true;
    const ReadContext context = Context();
    // The Absent handlers set the defaults when a child is missing, so a header without a total
    // leaves BoringCount 0 and the flag false, and the recount below then applies.
    const Row basics[] = {
        {.Name = ProjectName, .Kind = Optional, .Read = Text(&D::ProjectName)},
        {.Name = SurveyName, .Kind = Optional, .Read = Text(&D::SurveyName)},
        {.Name = BoringCount, .Kind = Optional,
         .Read = [](const TBoringXmlCursor& c, D& d) { d.BoringCount = IntValue(c); },
         .Absent = [](D& d) { d.BoringCount = 0; }},
        {.Name = TotalIsUserSet, .Kind = Optional,
         .Read = [](const TBoringXmlCursor& c, D& d) { d.BoringCountByUser = TextValue(c) == TotalIsUserSetOn; },
         .Absent = [](D& d) { d.BoringCountByUser = false; }},
    };
    const Row orderer[] = {
        {.Name = OrdererName, .Kind = Optional, .Read = Text(&D::OrdererName)},
        {.Name = OrdererCode, .Kind = Optional,
         .Read = [](const TBoringXmlCursor& c, D& d) { d.OrdererTecrisCode = TextValue(c); }},
    };
    const Row company[] = {
        {.Name = CompanyName, .Kind = Optional, .Read = Text(&D::CompanyName)},
        {.Name = CompanyTel, .Kind = Optional, .Read = Text(&D::CompanyTel)},
    };
    const Row boringBasics[] = {
        {.Name = ReferenceElevation, .Kind = Optional,
         .Read = [](const TBoringXmlCursor& c, D& d) { d.ReferenceElevation = MeterValue(c); }},
        {.Name = ReferenceElevationName, .Kind = Optional, .Read = Text(&D::ReferenceElevationName)},
    };
    const Row groups[] = {
        // A total of 0 that the user did not set stands for the number of entries listed.
        {.Name = SurveyBasicInfo, .Kind = Optional, .Read = [&](const TBoringXmlCursor& c, D& d) {
             ReadIndexElement(c.Current, d, basics, context);
             // With seven listed entries, an unset total of 0 becomes 7, while a 0 the user set
             // stays 0; the recount happens only when SurveyBasicInfo is present.
             if (!d.BoringCountByUser && d.BoringCount == 0)
                 d.BoringCount = CountEntries(root);
         }},
        GroupRow<D>(OrderingAgency, orderer, context),
        GroupRow<D>(SurveyCompany, company, context),
        GroupRow<D>(BoringBasicInfo, boringBasics, context),
    };
    // Each group runs its own nested read on the header data, and the total is fixed as soon as
    // its group is read.
    ReadIndexElement(root, *Data, groups, context);
    return true;
}
