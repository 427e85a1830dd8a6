// Reader of the basic information ahead of the title: the standards and the publication flag.
#include "import/BedDataFrame.h"
#include "import/TitleReaders.h"
#include "import/TitleTexts.h"

namespace {

// From 4.00, and in every extended document, the publication flag is required.
bool ReadsPublishFlag(const ReadContext& context)
{
    return context.extended || VersionAbove<399>(context);
}

} // namespace

bool ReadBasicInfo(TQdXmlNode* element, TBoringLogInfo& info, const TBoringVersion& version, bool extended)
{
    using enum ChildKind;
    const ReadContext context{&version, extended};
    TBoringXmlCursor cursor(element);
    if (!cursor.CheckElement(TitleText::BasicInfo))
        return false;
    const ChildSpec<TBoringLogInfo> standards[] = {{.Name = TitleText::Standard, .Kind = Required}};
    if (ReadChildren(cursor, info, standards, context) == ReadOutcome::KeyMissing)
        return false;
    if (!ReadsPublishFlag(context))
        return cursor.CheckNoMoreElements();

    const ChildSpec<TBoringLogInfo> flag[] = {{.Name = TitleText::PublishFlag, .Kind = Required}};
    if (ReadChildren(cursor, info, flag, context) == ReadOutcome::KeyMissing)
        return false;
    // The code is the last required child, so a failed read has written nothing.
    const ChildSpec<TBoringLogInfo> flagChildren[] = {
        {.Name = TitleText::PublishFlagCode, .Kind = Required,
         .Read = [](const TBoringXmlCursor& c, TBoringLogInfo& i) { i.PublishFlag = IntValue(c); }},
        {.Name = TitleText::PublishFlagRemark, .Kind = Optional,
         .Read = [](const TBoringXmlCursor& c, TBoringLogInfo& i) { i.PublishRemark = TextValue(c); }},
    };
    TBoringXmlCursor flagCursor(cursor.Current);
    if (ReadChildren(flagCursor, info, flagChildren, context) == ReadOutcome::KeyMissing)
        return false;
    return flagCursor.CheckNoMoreElements() && cursor.CheckNoMoreElements();
}
