// Reader of the survey period: the start and end dates, in three parts each in 1.10.
#include "import/BedDataDates.h"
#include "import/BedDataFrame.h"
#include "import/TitleReaders.h"
#include "import/TitleTexts.h"

namespace {

using Rows = std::span<const ChildSpec<TBoringLogInfo>>;

// A required part of a 1.10 date, kept until the date's last part is found.
ChildSpec<TBoringLogInfo> PartRow(const QString& name, QString& part)
{
    return {.Name = name, .Kind = ChildKind::Required,
            .Read = [&part](const TBoringXmlCursor& c, TBoringLogInfo&) { part = TextValue(c); }};
}

// The date's last part: the date is stored only once all three were found.
ChildSpec<TBoringLogInfo> LastPartRow(const QString& name, DateParts& parts, QString TBoringLogInfo::*date)
{
    return {.Name = name, .Kind = ChildKind::Required,
            .Read = [&parts, date](const TBoringXmlCursor& c, TBoringLogInfo& i) {
                parts.Day = TextValue(c);
                i.*date = JoinDateParts(parts);
            }};
}

ChildSpec<TBoringLogInfo> DateRow(const QString& name, QString TBoringLogInfo::*date)
{
    return {.Name = name, .Kind = ChildKind::Required,
            .Read = [date](const TBoringXmlCursor& c, TBoringLogInfo& i) { i.*date = TextValue(c); }};
}

} // namespace

bool ReadSurveyPeriod(TQdXmlNode* element, TBoringLogInfo& info, const TBoringVersion& version)
{
    const ReadContext context{&version};
    DateParts start;
    DateParts end;
    const ChildSpec<TBoringLogInfo> partRows[] = {
        PartRow(TitleText::StartYear, start.Year),
        PartRow(TitleText::StartMonth, start.Month),
        LastPartRow(TitleText::StartDay, start, &TBoringLogInfo::SurveyStartDate),
        PartRow(TitleText::EndYear, end.Year),
        PartRow(TitleText::EndMonth, end.Month),
        LastPartRow(TitleText::EndDay, end, &TBoringLogInfo::SurveyEndDate),
    };
    const ChildSpec<TBoringLogInfo> dateRows[] = {
        DateRow(TitleText::StartDate, &TBoringLogInfo::SurveyStartDate),
        DateRow(TitleText::EndDate, &TBoringLogInfo::SurveyEndDate),
    };
    const Rows rows = VersionAtMost<110>(context) ? Rows(partRows) : Rows(dateRows);
    return ReadSection(element, TitleText::SurveyPeriod, info, rows, context);
}
