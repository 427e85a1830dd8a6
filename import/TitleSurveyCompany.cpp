// Reader of the survey company: name, telephone and staff, with registration numbers above 3.00.
#include <vector>

#include "import/BedDataFrame.h"
#include "import/TitleReaders.h"
#include "import/TitleTexts.h"

namespace {

using Member = QString TBoringLogInfo::*;

// The member pointer is captured by value, so the row can write the child's text into whichever
// TBoringLogInfo field it names after this call returns.
ChildSpec<TBoringLogInfo> TextRow(const QString& name, ChildKind kind, Member member)
{
    return {.Name = name, .Kind = kind,
            .Read = [member](const TBoringXmlCursor& c, TBoringLogInfo& i) { i.*member = TextValue(c); }};
}

// Stem refers to an inline TitleText constant, so the reference outlives the engineers array. Name
// and RegNo point at the fields the rows fill.
struct StaffMember {
    const QString& Stem;
    Member Name;
    Member RegNo;
};

} // namespace

bool ReadSurveyCompany(TQdXmlNode* element, TBoringLogInfo& info, const TBoringVersion& version)
{
    using enum ChildKind;
    const ReadContext context{&version};
    const StaffMember engineers[] = {
        {TitleText::ChiefEngineer, &TBoringLogInfo::ChiefEngineer, &TBoringLogInfo::ChiefEngineerRegNo},
        {TitleText::SiteAgent, &TBoringLogInfo::SiteAgent, &TBoringLogInfo::SiteAgentRegNo},
        {TitleText::CoreExaminer, &TBoringLogInfo::CoreExaminer, &TBoringLogInfo::CoreExaminerRegNo},
        {TitleText::BoringForeman, &TBoringLogInfo::BoringForeman, &TBoringLogInfo::BoringForemanRegNo},
    };
    // The row count depends on the version, so the rows live in a vector: 2 + 4 = 6 up to 3.00,
    // and 2 + 4×2 + 2 = 12 above it.
    std::vector<ChildSpec<TBoringLogInfo>> rows = {
        TextRow(TitleText::CompanyName, Required, &TBoringLogInfo::CompanyName),
        TextRow(TitleText::CompanyTel, Required, &TBoringLogInfo::CompanyTel),
    };
    // The test is strict, so 3.00 itself still uses the plain staff element names.
    const bool namedWithNumbers = VersionAbove<300>(context);
    for (const StaffMember& engineer : engineers) {
        // Up to 3.00 the plain stem holds the name, and no registration number is read.
        if (!namedWithNumbers) {
            rows.push_back(TextRow(engineer.Stem, Required, engineer.Name));
            continue;
        }
        // For example, the chief engineer's stem plus "_氏名" is required, and the stem plus
        // "_地質調査技士登録番号" is optional.
        rows.push_back(TextRow(engineer.Stem + TitleText::NameSuffix, Required, engineer.Name));
        rows.push_back(TextRow(engineer.Stem + TitleText::EngineerRegNoSuffix, Optional, engineer.RegNo));
    }
    if (namedWithNumbers) {
        rows.push_back(TextRow(TitleText::DeliveryManager + TitleText::NameSuffix, Optional,
                               &TBoringLogInfo::DeliveryManager));
        // The delivery manager's number uses the other suffix, "_地質情報管理士登録番号".
        rows.push_back(TextRow(TitleText::DeliveryManager + TitleText::ManagerRegNoSuffix, Optional,
                               &TBoringLogInfo::DeliveryManagerRegNo));
    }
    return ReadSection(element, TitleText::SurveyCompany, info,
                       std::span<const ChildSpec<TBoringLogInfo>>(rows), context);
}
