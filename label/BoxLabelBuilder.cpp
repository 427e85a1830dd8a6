/*
 * Builds the single specimen-box row from the log's title fields, depths from zero to the total
 * length, and the survey period through TextToDate.
 */
#include "label/BoxLabelBuilder.h"

#include "base/Zelvodatacheck.h"

void BuildBoxLabel(const TBoringLogData& log, TVeltropBoxData& document)
{
    TBoxLabelData row;
    row.survey = log.Info.SurveyName;
    row.site = log.Info.BoringName;
    row.company = log.Info.CompanyName;
    row.st_depth = TDepth(0);
    row.ed_depth = log.Info.TotalLength;
    row.date_from = TextToDate(log.Info.SurveyStartDate);
    row.date_to = TextToDate(log.Info.SurveyEndDate);
    document.AddLabel(row);
}
