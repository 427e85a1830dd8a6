// Reader of the ordering agency: its name and code under the names of the document's variant.
#include "import/BedDataFrame.h"
#include "import/DeliveryAgency.h"
#include "import/TitleReaders.h"
#include "import/TitleTexts.h"

namespace {

using DeliveryAgency::MoA;

// The agriculture ministry renamed the office in 2.00 and the code in 2.00 and 2.01.
QString NameElement(const ReadContext& context)
{
    return AgencyIs<MoA>(context) && VersionIs<200>(context) ? TitleText::MoAOrdererName : TitleText::OrdererName;
}

QString CodeElement(const ReadContext& context)
{
    return AgencyIs<MoA>(context) && (VersionIs<200>(context) || VersionIs<201>(context)) ? TitleText::MoAOrdererCode
                                                                                           : TitleText::OrdererCode;
}

} // namespace

bool ReadOrderingAgency(TQdXmlNode* element, TBoringLogInfo& info, const TBoringVersion& version)
{
    using enum ChildKind;
    const ReadContext context{&version};
    const ChildSpec<TBoringLogInfo> children[] = {
        {.Name = NameElement(context), .Kind = Required,
         .Read = [](const TBoringXmlCursor& c, TBoringLogInfo& i) { i.OrdererName = TextValue(c); }},
        {.Name = CodeElement(context), .Kind = Required,
         .Read = [](const TBoringXmlCursor& c, TBoringLogInfo& i) { i.OrdererCode = IntValue(c); }},
    };
    return ReadSection(element, TitleText::OrderingAgency, info, children, context);
}
