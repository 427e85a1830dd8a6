// Reader of the survey location: the address and the three location codes.
#include "import/BedDataFrame.h"
#include "import/TitleReaders.h"
#include "import/TitleTexts.h"

// Takes no version, because its element names are fixed constants.
bool ReadSurveyLocation(TQdXmlNode* element, TBoringLogInfo& info)
{
    using enum ChildKind;
    // All four rows are required. The address is stored as text, and the three codes go through
    // IntValue, so a code text it cannot hold gives NullInt.
    const ChildSpec<TBoringLogInfo> children[] = {
        {.Name = TitleText::SiteAddress, .Kind = Required,
         .Read = [](const TBoringXmlCursor& c, TBoringLogInfo& i) { i.SiteAddress = TextValue(c); }},
        {.Name = TitleText::SiteCode1, .Kind = Required,
         .Read = [](const TBoringXmlCursor& c, TBoringLogInfo& i) { i.SiteCode1 = IntValue(c); }},
        {.Name = TitleText::SiteCode2, .Kind = Required,
         .Read = [](const TBoringXmlCursor& c, TBoringLogInfo& i) { i.SiteCode2 = IntValue(c); }},
        {.Name = TitleText::SiteCode3, .Kind = Required,
         .Read = [](const TBoringXmlCursor& c, TBoringLogInfo& i) { i.SiteCode3 = IntValue(c); }},
    };
    // No row tests the version.
    return ReadSection(element, TitleText::SurveyLocation, info, children, ReadContext{});
}
