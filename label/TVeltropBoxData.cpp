/*
 * Binds the box-label rows and the box item setup to the common document base. Reading, writing,
 * counting and selecting rows all forward to shared helpers over Labels. Setup loading chains the
 * base, the item setup and a point-size check, and the first failure stops the rest.
 */
#include "label/TVeltropBoxData.h"

#include "base/FormatDateTime.h"
#include "base/QdJson.h"

namespace {

// Labels of a new box document: 85 mm wide, two across.
constexpr std::int32_t NewLabelWidth = 8500;
constexpr std::int32_t NewHorzLabels = 2;

} // namespace

TVeltropBoxData::TVeltropBoxData() : TBasicVeltropData(SpecimenBoxLabels)
{
    // Set after the base constructor has given PaperSetup its defaults.
    PaperSetup.label_width = NewLabelWidth;
    PaperSetup.horz_labels = NewHorzLabels;
}

std::unique_ptr<TBasicVeltropData> TVeltropBoxData::NewDocument() const
{
    return std::make_unique<TVeltropBoxData>();
}

std::unique_ptr<TBasicVeltropData> TVeltropBoxData::CopyDocument() const
{
    // Uses new because the copy constructor is protected, which std::make_unique cannot reach.
    return std::unique_ptr<TBasicVeltropData>(new TVeltropBoxData(*this));
}

bool TVeltropBoxData::WritesSameRowsAs(const TBasicVeltropData& other) const
{
    const auto* boxes = dynamic_cast<const TVeltropBoxData*>(&other);
    // A document of another kind fails the cast, so it never counts as writing the same rows.
    return boxes && SameRowTexts(Labels, boxes->Labels);
}

bool TVeltropBoxData::ReadLabel(const TQdJsonObject& label)
{
    return ReadRow(label, Labels);
}

bool TVeltropBoxData::WriteLabels(TQdJsonArray& array) const
{
    return WriteRows(Labels, array);
}

bool TVeltropBoxData::ReadSetup(const TQdJsonObject& root)
{
    // && stops at the first failure: when the base setup fails, Setup is left unread.
    return TBasicVeltropData::ReadSetup(root) && Setup.LoadFromJson(root) && Setup.HasUsablePointSizes();
}

bool TVeltropBoxData::WriteSetup(TQdJsonObject& root) const
{
    // The base's result is ignored, so this always reports true.
    TBasicVeltropData::WriteSetup(root);
    Setup.SaveToJson(root);
    return true;
}

int TVeltropBoxData::GetPrintLabelCount() const
{
    return CountRowsToPrint(Labels);
}

int TVeltropBoxData::GetPrintLabelIndex(int n) const
{
    return IndexOfRowToPrint(Labels, n);
}

void TVeltropBoxData::Clear(bool resetSetup)
{
    TBasicVeltropData::Clear(resetSetup);
    if (resetSetup)
        Setup.SetDefault();
    Labels.clear();
}

void TVeltropBoxData::AddLabel(const TBoxLabelData& row)
{
    Labels.push_back(row);
}

QString TVeltropBoxData::GetDepthRangeText(const TBoxLabelData& row) const
{
    return DepthRangeText(row.st_depth, row.ed_depth);
}

QString TVeltropBoxData::GetDatesText(const TBoxLabelData& row) const
{
    // A date of 0 means there is no first day. The last day is looked at only once a first day
    // exists, so a row with only a last day shows nothing.
    if (row.date_from == 0)
        return QString();
    const QString from = FormatDateTime(Setup.date_format, row.date_from);
    if (row.date_to == 0)
        return from;
    return RangeText(from, FormatDateTime(Setup.date_format, row.date_to));
}
