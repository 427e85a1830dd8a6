// The title driver: which sections of "標題情報" are read, in which order and how often, by the
// document's version, agency and extended flag; and the maker's extension element.
#include "base/QdErrorList.h"
#include "import/BedDataFrame.h"
#include "import/DeliveryAgency.h"
#include "import/TitleReaders.h"
#include "import/TitleTexts.h"

namespace {

using DeliveryAgency::MoA;

// The first section of that name or, when there is none, whatever the title cursor held before,
// so that the section reader's own check reports the missing section.
TQdXmlNode* SectionOrHeld(TBoringXmlCursor& title, const QString& name)
{
    title.Find(name);
    return title.Current;
}

// Extended documents may give several positions; a standard one is read once, found or not.
void ReadPositions(TBoringXmlCursor& title, TBoringLogInfo& info, const TBoringVersion& version, bool extended)
{
    if (!extended) {
        ReadLongitudeLatitudeInfo(SectionOrHeld(title, TitleText::LongitudeLatitude), info, version);
        return;
    }
    title.Restart = true;
    while (title.FindNext(TitleText::LongitudeLatitude))
        ReadLongitudeLatitudeInfo(title.Current, info, version);
    title.Restart = true;
}

// From 2.10 every local coordinate is an element of its own; before, only the first counts.
void ReadAllLocalCoordinates(TBoringXmlCursor& title, TBoringLogInfo& info, const TBoringVersion& version)
{
    if (!VersionFrom<210>(ReadContext{&version})) {
        if (title.Find(TitleText::LocalCoordinates))
            ReadLocalCoordinates(title.Current, info, version);
        return;
    }
    title.Restart = true;
    while (title.FindNext(TitleText::LocalCoordinates))
        ReadLocalCoordinates(title.Current, info, version);
    title.Restart = true;
}

// The hammer and N-value tools, which standard 4.00 documents no longer carry. False when a
// document up to 2.01 lacks one, after its warning.
bool ReadSptTools(TBoringXmlCursor& title, TBoringLogInfo& info, const TBoringVersion& version, bool extended)
{
    const ReadContext context{&version, extended};
    if (!VersionBelow<400>(context) && !extended)
        return true;
    const bool required = VersionAtMost<201>(context);
    if (title.Find(TitleText::HammerTool) || title.Find(TitleText::HammerToolV110))
        ReadHammerDropTool(title.Current, info, version);
    else if (required)
        return AddWarning(TitleText::HammerToolMissing, QString(), QString());
    if (title.Find(TitleText::NValueTool))
        ReadNValueRecordingTool(title.Current, info, version);
    else if (required)
        return AddWarning(TitleText::NValueToolMissing, QString(), QString());
    return true;
}

// The first element of the title: "基礎情報" ahead of "標題情報" from 3.00 on, else the title
// itself (null when the root has no such child). Nothing when the basic information is refused.
std::optional<TQdXmlNode*> TitleElement(TQdXmlNode* firstElement, TBoringLogInfo& info,
                                        const TBoringVersion& version, bool extended, bool brief)
{
    if (!VersionFrom<300>(ReadContext{&version}))
        return firstElement;
    if (brief) {
        if (!firstElement || firstElement->Name != TitleText::BasicInfo)
            return std::nullopt;
    } else if (!ReadBasicInfo(firstElement, info, version, extended)) {
        return std::nullopt;
    }
    return firstElement->Parent ? firstElement->Parent->NextChild() : nullptr;
}

} // namespace

bool ReadMakerExtension(TQdXmlNode* element, TBoringLogInfo& info)
{
    TBoringXmlCursor cursor(element);
    info.ReferenceNumber = cursor.Find(TitleText::ReferenceNumber) ? TextValue(cursor) : QString();
    return true;
}

bool ReadBedTitleInfo(TQdXmlNode* firstElement, TBoringLogInfo& info, TBoringVersion& version, bool extended,
                      bool brief)
{
    const std::optional<TQdXmlNode*> titleElement = TitleElement(firstElement, info, version, extended, brief);
    if (!titleElement)
        return false;
    TBoringXmlCursor title(*titleElement);
    if (!title.CheckElement(TitleText::Title))
        return false;

    ReadSurveyBasicInfo(SectionOrHeld(title, TitleText::SurveyBasicInfo), info, version);
    ReadPositions(title, info, version, extended);
    if (!brief) {
        ReadAllLocalCoordinates(title, info, version);
        ReadSurveyLocation(SectionOrHeld(title, TitleText::SurveyLocation), info);
        ReadOrderingAgency(SectionOrHeld(title, TitleText::OrderingAgency), info, version);
        ReadSurveyPeriod(SectionOrHeld(title, TitleText::SurveyPeriod), info, version);
    }
    ReadSurveyCompany(SectionOrHeld(title, TitleText::SurveyCompany), info, version);
    ReadBoringBasicInfo(SectionOrHeld(title, TitleText::BoringBasicInfo), info, version);
    if (brief)
        return true;

    // The agency is read at each test: the survey basic information may have changed it.
    const ReadContext context{&version, extended};
    ReadDrillingMachine(SectionOrHeld(title, TitleText::Machine), info, version);
    // 1.10 lists its engine after the tools.
    if (!VersionIs<110>(context))
        ReadEngine(SectionOrHeld(title, TitleText::Engine), info);
    if (!ReadSptTools(title, info, version, extended))
        return false;
    if (VersionIs<110>(context))
        ReadEngine(SectionOrHeld(title, TitleText::Engine), info);
    ReadPump(SectionOrHeld(title, TitleText::Pump), info);

    const QString derrick = VersionAtMost<201>(context) ? TitleText::HarbourCode : TitleText::Derrick;
    if (title.Find(derrick)) {
        // The agriculture ministry's 2.00 to 2.10 define no such element: the user is told, and
        // the title ends there.
        if (AgencyIs<MoA>(context) && VersionFrom<200>(context) && VersionAtMost<210>(context))
            return ShowErrorMessage(TitleText::UndefinedPrefix + derrick + TitleText::UndefinedSuffix);
        ReadDerrickAndHarbourInfo(title.Current, info, version);
    }
    if (title.Find(TitleText::MakerExtension))
        ReadMakerExtension(title.Current, info);
    return title.CheckNoMoreElements();
}
