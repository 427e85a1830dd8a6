/*
 * Reads and writes the box members of one row, the survey period and the number text, as keys of
 * its "labels" object after the common keys. It also decides whether the row holds enough to be
 * written at all.
 */
#include "label/TBoxLabelData.h"

#include "base/QdJson.h"
#include "label/LabelFileText.h"

namespace {

const QString DateFromKey = QStringLiteral("date_from");
const QString DateToKey = QStringLiteral("date_to");
const QString NumberKey = QStringLiteral("number");

} // namespace

bool TBoxLabelData::DoLoadFromJson(const TQdJsonObject& row)
{
    // A missing key reads as an empty text, which gives no date, the same value a new row has.
    date_from = LabelTextToRowDate(row.GetString(DateFromKey, QString()));
    date_to = LabelTextToRowDate(row.GetString(DateToKey, QString()));
    number = row.GetString(NumberKey, QString());
    return true;
}

bool TBoxLabelData::DoSaveToJson(TQdJsonObject& row) const
{
    row.Add(MakeJsonValue<TQdJsonString>(DateFromKey, LabelDateToText(date_from)));
    row.Add(MakeJsonValue<TQdJsonString>(DateToKey, LabelDateToText(date_to)));
    row.Add(MakeJsonValue<TQdJsonString>(NumberKey, number));
    return true;
}

bool TBoxLabelData::IsEmpty() const
{
    return TBasicLabelData::IsEmpty() && number.isEmpty() && date_from == 0 && date_to == 0;
}
