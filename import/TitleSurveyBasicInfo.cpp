// Reader of the survey basic information, and the agency rule of the survey purpose.
#include "base/QdErrorList.h"
#include "import/BedDataFrame.h"
#include "import/DeliveryAgency.h"
#include "import/TitleReaders.h"
#include "import/TitleTexts.h"

namespace {

using DeliveryAgency::Mlit;
using DeliveryAgency::MoA;
constexpr std::int32_t MoAPurposeShift = 50;
constexpr std::int32_t OtherPurpose = 99;
constexpr std::int32_t LastMlitPurpose = 50;

// The agriculture ministry's 2.00 and 2.01 number their purposes 50 lower than the code list;
// a shifted code beyond 32 bits is not set.
std::int32_t ShiftedMoAPurpose(std::int32_t purpose)
{
    if (purpose == NullInt || purpose == OtherPurpose)
        return purpose;
    return Int32OrNull(std::int64_t{purpose} + MoAPurposeShift);
}

// The purpose code as stored, after the agency it implies has been set.
std::int32_t ApplyPurposeRule(std::int32_t purpose, const TQdXmlNode& element, TBoringVersion& version)
{
    const ReadContext context{&version};
    if (AgencyIs<MoA>(context)) {
        if (VersionIs<200>(context) || VersionIs<201>(context))
            return ShiftedMoAPurpose(purpose);
        return purpose;
    }
    if (element.Attributes.RawText.isEmpty() && VersionFrom<200>(context)) {
        // Signed: a purpose that is not set counts as 50 or less.
        if (purpose <= LastMlitPurpose)
            version.Agency = Mlit;
        else if (purpose <= OtherPurpose)
            version.Agency = MoA;
    }
    return purpose;
}

} // namespace

bool ReadSurveyBasicInfo(TQdXmlNode* element, TBoringLogInfo& info, TBoringVersion& version)
{
    using enum ChildKind;
    const ReadContext context{&version};
    const ChildSpec<TBoringLogInfo> children[] = {
        {.Name = TitleText::ProjectName, .Kind = Optional,
         .Read = [](const TBoringXmlCursor& c, TBoringLogInfo& i) { i.ProjectName = TextValue(c); },
         .Absent =
             [&context](TBoringLogInfo&) {
                 if (VersionAtMost<200>(context))
                     AddWarning(TitleText::ProjectNameMissing, QString(), QString());
             }},
        {.Name = TitleText::SurveyName, .Kind = Required,
         .Read = [](const TBoringXmlCursor& c, TBoringLogInfo& i) { i.SurveyName = TextValue(c); }},
        {.Name = TitleText::SurveyPurpose, .Kind = Required,
         .Read = [&version](const TBoringXmlCursor& c,
                            TBoringLogInfo& i) { i.SurveyPurpose = ApplyPurposeRule(IntValue(c), *c.Current, version); }},
        {.Name = TitleText::SurveyTarget, .Kind = Required,
         .Read = [](const TBoringXmlCursor& c, TBoringLogInfo& i) { i.SurveyTarget = IntValue(c); }},
        {.Name = TitleText::BoringName, .Kind = Required,
         .Read = [](const TBoringXmlCursor& c, TBoringLogInfo& i) { i.BoringName = TextValue(c); }},
        {.Name = TitleText::BoringCount, .Kind = Required,
         .Read = [](const TBoringXmlCursor& c, TBoringLogInfo& i) { i.BoringCount = IntValue(c); }},
        {.Name = TitleText::BoringSerialNumber, .Kind = Required,
         .Read = [](const TBoringXmlCursor& c, TBoringLogInfo& i) { i.BoringSerialNumber = IntValue(c); }},
    };
    return ReadSection(element, TitleText::SurveyBasicInfo, info, children, context);
}
