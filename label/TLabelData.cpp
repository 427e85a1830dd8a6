/*
 * Reads and writes the members of one row as its "labels" object. The six depth texts and five
 * integer counts are driven by tables of member pointers, so reading and writing visit the same
 * keys in the same order. IsEmpty decides whether the row is left out of the file.
 */
#include "label/TLabelData.h"

#include <array>

#include "base/QdJson.h"
#include "label/LabelFileText.h"

namespace {

// Pairs a key with a pointer to a depth member, so one loop reads or writes every depth.
struct DepthField {
    QString key;
    TDepth TLabelData::*field;
};

// In the order they are written.
const std::array<DepthField, 6> DepthFields = {{
    {QStringLiteral("test_st_depth"), &TLabelData::test_st_depth},
    {QStringLiteral("test_ed_depth"), &TLabelData::test_ed_depth},
    {QStringLiteral("sampling_st_depth"), &TLabelData::sampling_st_depth},
    {QStringLiteral("sampling_ed_depth"), &TLabelData::sampling_ed_depth},
    {QStringLiteral("show_st_depth"), &TLabelData::show_st_depth},
    {QStringLiteral("show_ed_depth"), &TLabelData::show_ed_depth},
}};

// fallback is what the member takes when the object lacks the key: NullInt for length2 and
// total_length, 0 for the other counts.
struct IntegerField {
    QString key;
    std::int32_t TLabelData::*field;
    std::int32_t fallback;
};

// Written after "count1", in this order.
const std::array<IntegerField, 5> CountFields = {{
    {QStringLiteral("length1"), &TLabelData::length1, 0},
    {QStringLiteral("count2"), &TLabelData::count2, 0},
    {QStringLiteral("length2"), &TLabelData::length2, NullInt},
    {QStringLiteral("total_count"), &TLabelData::total_count, 0},
    {QStringLiteral("total_length"), &TLabelData::total_length, NullInt},
}};

const QString LayerKey = QStringLiteral("layer");
const QString Count1Key = QStringLiteral("count1");
const QString NTextKey = QStringLiteral("show_n_text");
const QString DateKey = QStringLiteral("date");
const QString SubNumKey = QStringLiteral("sub_num");

} // namespace

bool TLabelData::DoLoadFromJson(const TQdJsonObject& row)
{
    // A missing depth key reads as an empty text.
    for (const DepthField& item : DepthFields)
        this->*item.field = row.GetString(item.key, QString());
    layer = row.GetString(LayerKey, QString());
    // A missing count1 is converted from the text "0.0", so it takes the same path as a stored
    // value.
    count1 = LabelTextToNumber(row.GetString(Count1Key, QStringLiteral("0.0")));
    for (const IntegerField& item : CountFields)
        this->*item.field = row.GetInteger(item.key, item.fallback);
    show_n_text = row.GetString(NTextKey, QString());
    date = LabelTextToRowDate(row.GetString(DateKey, QString()));
    // A missing sub_num reads as 0.
    sub_num = row.GetInteger(SubNumKey, 0);
    return true;
}

bool TLabelData::DoSaveToJson(TQdJsonObject& row) const
{
    for (const DepthField& item : DepthFields)
        row.Add(MakeJsonValue<TQdJsonString>(item.key, (this->*item.field).ToText()));
    row.Add(MakeJsonValue<TQdJsonString>(LayerKey, layer));
    row.Add(MakeJsonValue<TQdJsonString>(Count1Key, LabelNumberToText(count1)));
    for (const IntegerField& item : CountFields)
        row.Add(MakeJsonValue<TQdJsonInteger>(item.key, this->*item.field));
    row.Add(MakeJsonValue<TQdJsonString>(NTextKey, show_n_text));
    row.Add(MakeJsonValue<TQdJsonString>(DateKey, LabelDateToText(date)));
    row.Add(MakeJsonValue<TQdJsonInteger>(SubNumKey, sub_num));
    return true;
}

bool TLabelData::IsEmpty() const
{
    // The sampling depths, count1, the integer counts and sub_num are not tested. A row holding
    // only those is empty and is not written, while any test or show depth keeps it.
    return TBasicLabelData::IsEmpty() && test_st_depth.IsNull() && test_ed_depth.IsNull() && show_st_depth.IsNull()
        && show_ed_depth.IsNull() && layer.isEmpty() && show_n_text.isEmpty() && date == 0;
}
