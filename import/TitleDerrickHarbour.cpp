// Reader of the derrick type, with the harbour items of the documents up to 2.01.
#include <vector>

#include "import/BedDataFrame.h"
#include "import/TitleReaders.h"
#include "import/TitleTexts.h"

namespace {

using InfoText = QString TBoringLogInfo::*;

// Makes an optional text row storing into the member named by field. The version test passed in
// decides when its absence warns.
ChildSpec<TBoringLogInfo> TextRow(const QString& name, InfoText field, VersionTest warnWhenAbsent)
{
    return {.Name = name, .Kind = ChildKind::Optional,
            .Read = [field](const TBoringXmlCursor& c, TBoringLogInfo& i) { i.*field = TextValue(c); },
            .WarnWhenAbsent = warnWhenAbsent};
}

} // namespace

bool ReadDerrickAndHarbourInfo(TQdXmlNode* element, TBoringLogInfo& info, const TBoringVersion& version)
{
    using namespace TitleText;
    const ReadContext context{&version};
    TBoringXmlCursor cursor(element);
    // Set before the rows run, so the code also stays -1 when its element is absent.
    info.DerrickCode = -1;
    std::vector<ChildSpec<TBoringLogInfo>> children = {
        // -1, never NullInt, for a code that is empty or no integer.
        {.Name = DerrickCode, .Kind = ChildKind::Optional,
         .Read =
             [](const TBoringXmlCursor& c, TBoringLogInfo& i) {
                 const std::int32_t code = IntValue(c);
                 if (code != NullInt)
                     i.DerrickCode = code;
             },
         .WarnWhenAbsent = VersionAtMost<200>},
    };
    // The four harbour items are read only up to 2.01. Their absence warns only up to 2.00, so a
    // 2.01 document may omit them silently.
    if (VersionAtMost<201>(context)) {
        children.push_back(TextRow(ConstructionBureau, &TBoringLogInfo::ConstructionBureau, VersionAtMost<200>));
        children.push_back(TextRow(Prefecture, &TBoringLogInfo::Prefecture, VersionAtMost<200>));
        children.push_back(TextRow(PortName, &TBoringLogInfo::PortName, VersionAtMost<200>));
        children.push_back(TextRow(Investigator, &TBoringLogInfo::Investigator, VersionAtMost<200>));
    }
    // For example, 2.01 gets the four harbour rows and no derrick-name row, while 2.10 gets the
    // derrick-name row only.
    if (VersionFrom<210>(context))
        children.push_back(TextRow(DerrickName, &TBoringLogInfo::DerrickName, nullptr));
    // Every row is optional, so the outcome is not checked. The result rests on
    // CheckNoMoreElements alone.
    ReadChildren<TBoringLogInfo>(cursor, info, children, context);
    return cursor.CheckNoMoreElements();
}
