/*
 * Reads and writes the fields both label row kinds share as one JSON object per row, calling the
 * derived row's hooks after the common keys so each kind appends its own members. IsEmpty looks
 * only at the three text fields.
 */
#include "label/TBasicLabelData.h"

#include "base/QdJson.h"

namespace {

const QString PrintKey = QStringLiteral("print");
const QString SurveyKey = QStringLiteral("survey");
const QString SiteKey = QStringLiteral("site");
const QString StartDepthKey = QStringLiteral("st_depth");
const QString EndDepthKey = QStringLiteral("ed_depth");
const QString CompanyKey = QStringLiteral("company");

} // namespace

bool TBasicLabelData::IsEmpty() const
{
    return survey.isEmpty() && site.isEmpty() && company.isEmpty();
}

bool TBasicLabelData::LoadFromJson(const TQdJsonObject& row)
{
    // A row without a print key prints.
    print = row.GetBoolean(PrintKey, true);
    survey = row.GetString(SurveyKey, QString());
    site = row.GetString(SiteKey, QString());
    st_depth = row.GetString(StartDepthKey, QString());
    ed_depth = row.GetString(EndDepthKey, QString());
    company = row.GetString(CompanyKey, QString());
    DoLoadFromJson(row);
    return true;
}

bool TBasicLabelData::SaveToJson(TQdJsonArray& labels) const
{
    auto row = std::make_shared<TQdJsonObject>();
    row->Add(MakeJsonValue<TQdJsonBoolean>(PrintKey, print));
    row->Add(MakeJsonValue<TQdJsonString>(SurveyKey, survey));
    row->Add(MakeJsonValue<TQdJsonString>(SiteKey, site));
    // Depths are written as text, the form that LoadFromJson reads back into TDepth.
    row->Add(MakeJsonValue<TQdJsonString>(StartDepthKey, st_depth.ToText()));
    row->Add(MakeJsonValue<TQdJsonString>(EndDepthKey, ed_depth.ToText()));
    row->Add(MakeJsonValue<TQdJsonString>(CompanyKey, company));
    // The derived members follow the common keys in the same object, so a row is one element of
    // the labels array.
    DoSaveToJson(*row);
    labels.Add(std::move(row));
    return true;
}
