/*
 * Runs the sample-bottle label document. It stores the N-value and layer options as text or
 * boolean keys, and it derives each row's N text and printed depth range from the row's test.
 * ApplyDataSetup sets each row's print flag from the layer mode. ApplyDataSetup and
 * RefreshLabelTexts pass rows that have counts through UpdateLabel, and AddLabel passes every row.
 * UpdateLabel formats the N text, computes the sampling range and then the range shown. The
 * derived values are stored in the rows, and GetNValueText prefers the stored text, so options
 * should be set before these calls.
 */
#include "label/TVeltropData.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "base/FormatDateTime.h"
#include "base/QdJson.h"
#include "label/LabelOptionTexts.h"

namespace {

const QString UnitTypeKey = QStringLiteral("unit_type");
const QString ProcMultiLayerKey = QStringLiteral("proc_m_layer");
const QString DisplayNValueKey = QStringLiteral("display_nvalue");
const QString DisplayCoefKey = QStringLiteral("display_coef");
const QString OmitDenominatorKey = QStringLiteral("omit_denominator");
const QString RejectAfterKey = QStringLiteral("reject_after");
const QString MergeSoilNamesKey = QStringLiteral("merge_soil_names");

// The separator of the N text of a row, and that of a layer part's own N value.
const QString RowSeparator = QStringLiteral(" / ");
const QString PartSeparator = QStringLiteral("/");
const QString NotSetText = QStringLiteral("-");

// A test that went the full 30 cm; its N text may leave the penetration out.
constexpr std::int32_t FullPenetration = 300;
// From this many blows on, the sample starts at the test's start.
constexpr std::int32_t HardBlowCount = 50;

// Depths in units of 0.00001 m.
constexpr std::int64_t Centimetre = 1000;
constexpr std::int64_t SamplingLead = 15;            // cm above the test's start
constexpr std::int64_t ExtendFrom = 45 * Centimetre; // ranges of 45 cm ...
constexpr std::int64_t ExtendBelow = 50 * Centimetre; // ... up to 50 cm are widened to 50 cm

// Ties a key to a bool member and its default, so ReadSetup, WriteSetup and Clear share one list.
struct FlagOption {
    const QString* key;
    bool TVeltropData::*field;
    bool fallback;
};

// In the order they are written.
const std::array<FlagOption, 4> FlagOptions = {{
    {&DisplayCoefKey, &TVeltropData::display_coef, false},
    {&OmitDenominatorKey, &TVeltropData::omit_denominator, true},
    {&RejectAfterKey, &TVeltropData::reject_after, false},
    {&MergeSoilNamesKey, &TVeltropData::merge_soil_names, false},
}};

constexpr OptionTexts<TUnitType, 3> UnitTypeTexts{
    {{{TUnitType::Auto, "auto"}, {TUnitType::Mm, "mm"}, {TUnitType::Cm, "cm"}}},
    TUnitType::Cm,
    TUnitType::Auto,
    "auto"};
constexpr OptionTexts<TProcMultiLayer, 3> ProcMultiLayerTexts{
    {{{TProcMultiLayer::Single, "single"}, {TProcMultiLayer::Without, "without"}, {TProcMultiLayer::Within, "within"}}},
    TProcMultiLayer::Without,
    TProcMultiLayer::Without,
    "without"};
constexpr OptionTexts<TDisplayNValue, 2> DisplayNValueTexts{
    {{{TDisplayNValue::Simple, "simple"}, {TDisplayNValue::WithText, "with_text"}}},
    TDisplayNValue::Simple,
    TDisplayNValue::WithText,
    "with_text"};

bool HasCounts(const TLabelData& row)
{
    // A row with neither total set has no test to derive texts from, so it keeps what it already
    // holds.
    return !IsNotSetInt(row.total_count) || !IsNotSetInt(row.total_length);
}

// Depths so far off that they leave the 32-bit range are not stored.
bool FitsDepth(std::int64_t value)
{
    // value > NullInt shuts out the not-set mark and anything below it, so a computed end never
    // reads as unset.
    return value > NullInt && value <= INT32_MAX;
}

} // namespace

TVeltropData::TVeltropData() : TBasicVeltropData(SampleBottleLabels) {}

std::unique_ptr<TBasicVeltropData> TVeltropData::NewDocument() const
{
    return std::make_unique<TVeltropData>();
}

std::unique_ptr<TBasicVeltropData> TVeltropData::CopyDocument() const
{
    return std::unique_ptr<TBasicVeltropData>(new TVeltropData(*this));
}

bool TVeltropData::WritesSameRowsAs(const TBasicVeltropData& other) const
{
    const auto* bottles = dynamic_cast<const TVeltropData*>(&other);
    return bottles && SameRowTexts(labels, bottles->labels);
}

TUnitType TVeltropData::ReadUnitType(const TQdJsonObject& root, const QString& key, TUnitType fallback)
{
    return UnitTypeTexts.Read(root, key, fallback);
}

TProcMultiLayer TVeltropData::ReadProcMultiLayer(const TQdJsonObject& root, const QString& key, TProcMultiLayer fallback)
{
    return ProcMultiLayerTexts.Read(root, key, fallback);
}

TDisplayNValue TVeltropData::ReadDisplayNValue(const TQdJsonObject& root, const QString& key, TDisplayNValue fallback)
{
    return DisplayNValueTexts.Read(root, key, fallback);
}

std::unique_ptr<TQdJsonString> TVeltropData::UnitTypeToJson(const QString& key, TUnitType value)
{
    return UnitTypeTexts.ToJson(key, value);
}

std::unique_ptr<TQdJsonString> TVeltropData::ProcMultiLayerToJson(const QString& key, TProcMultiLayer value)
{
    return ProcMultiLayerTexts.ToJson(key, value);
}

std::unique_ptr<TQdJsonString> TVeltropData::DisplayNValueToJson(const QString& key, TDisplayNValue value)
{
    return DisplayNValueTexts.ToJson(key, value);
}

bool TVeltropData::ReadLabel(const TQdJsonObject& label)
{
    return ReadRow(label, labels);
}

bool TVeltropData::WriteLabels(TQdJsonArray& array) const
{
    return WriteRows(labels, array);
}

bool TVeltropData::ReadSetup(const TQdJsonObject& root)
{
    if (!TBasicVeltropData::ReadSetup(root))
        return false;
    unit_type = ReadUnitType(root, UnitTypeKey, UnitTypeTexts.defaultValue);
    proc_m_layer = ReadProcMultiLayer(root, ProcMultiLayerKey, ProcMultiLayerTexts.defaultValue);
    display_nvalue = ReadDisplayNValue(root, DisplayNValueKey, DisplayNValueTexts.defaultValue);
    // A missing key takes the option's fallback, the same value Clear restores for every option
    // but merge_soil_names.
    for (const FlagOption& option : FlagOptions)
        this->*option.field = root.GetBoolean(*option.key, option.fallback);
    // The labels cannot be drawn at a point size of 0 or below.
    return label_setup.LoadFromJson(root) && label_setup.font_point > 0;
}

bool TVeltropData::WriteSetup(TQdJsonObject& root) const
{
    // The base's result is ignored; this always returns true.
    TBasicVeltropData::WriteSetup(root);
    root.Add(UnitTypeToJson(UnitTypeKey, unit_type));
    root.Add(ProcMultiLayerToJson(ProcMultiLayerKey, proc_m_layer));
    root.Add(DisplayNValueToJson(DisplayNValueKey, display_nvalue));
    for (const FlagOption& option : FlagOptions)
        root.Add(NewJsonBoolean(*option.key, this->*option.field));
    label_setup.SaveToJson(root);
    return true;
}

int TVeltropData::GetPrintLabelCount() const
{
    return CountRowsToPrint(labels);
}

int TVeltropData::GetPrintLabelIndex(int n) const
{
    return IndexOfRowToPrint(labels, n);
}

void TVeltropData::Clear(bool resetSetup)
{
    TBasicVeltropData::Clear(resetSetup);
    // The enumerations go back to each table's defaultValue, the same values a file without the
    // keys reads as.
    if (resetSetup) {
        unit_type = UnitTypeTexts.defaultValue;
        proc_m_layer = ProcMultiLayerTexts.defaultValue;
        display_nvalue = DisplayNValueTexts.defaultValue;
        for (const FlagOption& option : FlagOptions) {
            // The one option that a reset keeps.
            if (option.field != &TVeltropData::merge_soil_names)
                this->*option.field = option.fallback;
        }
        label_setup.SetDefault();
    }
    labels.clear();
}

void TVeltropData::ApplyDataSetup()
{
    for (TLabelData& row : labels) {
        // In Single mode, rows with sub_num 0 or -1 print and the layer parts are hidden. In the
        // other modes the parts and the single-layer tests print, and the -1 rows are hidden.
        // Example: sub_num 2 prints only outside Single. UpdateLabel can still switch a part off
        // afterwards.
        row.print = proc_m_layer == TProcMultiLayer::Single ? row.sub_num <= 0 : row.sub_num >= 0;
        if (HasCounts(row))
            UpdateLabel(row);
    }
}

void TVeltropData::RefreshLabelTexts()
{
    for (TLabelData& row : labels) {
        if (HasCounts(row))
            UpdateLabel(row);
    }
}

QString TVeltropData::FormatNValueText(const QString& countText, std::int32_t length, const QString& separator) const
{
    // A missing length turns the whole text into NotSetText, even when the count is set.
    if (IsNotSetInt(length))
        return NotSetText;
    const bool inMillimetres = unit_type == TUnitType::Mm;
    // Auto is handled like Cm here; only Mm prints the raw millimetres. Every other unit goes
    // through a one-decimal TFixFloat.
    QString lengthText = inMillimetres ? QString::number(length) : FixFloatToText(TFixFloat(1, length, KindFixFloat));
    QString shownCount = countText;
    if (display_nvalue == TDisplayNValue::WithText) {
        shownCount += QStringLiteral("回");
        lengthText += inMillimetres ? QStringLiteral("mm") : QStringLiteral("cm");
    }
    // Checked after the suffixes are added. Example: with omit_denominator on, length 300 shows
    // only the count with its suffix, while length 290 shows the count, the separator and the
    // length.
    if (omit_denominator && length == FullPenetration)
        return shownCount;
    return shownCount + separator + lengthText;
}

QString TVeltropData::FormatNValue(std::int32_t count, std::int32_t length, const QString& separator) const
{
    if (IsNotSetInt(count))
        return NotSetText;
    return FormatNValueText(QString::number(count), length, separator);
}

QString TVeltropData::FormatNValue(double count, std::int32_t length, const QString& separator) const
{
    if (IsNotSetFloat(count))
        return NotSetText;
    TFixFloat tenths(1, NullInt, KindFixFloat);
    tenths = count;
    // A count that no one-decimal value can hold counts as not set.
    if (tenths.IsNull())
        return NotSetText;
    return FormatNValueText(FixFloatToText(tenths), length, separator);
}

void TVeltropData::CalcSamplingRange(TDepth& start, TDepth& end, std::int32_t blows, bool forceExtend) const
{
    if (start.IsNull())
        return;
    // Value is in 0.00001 m, and digits below a centimetre are dropped. Example: 1215000 (12.15 m)
    // gives 1215 cm, metres 12 and part 15.
    const std::int64_t centimetres = start.Value / Centimetre;
    const std::int64_t metres = centimetres / 100;
    const std::int64_t part = centimetres - 100 * metres;
    std::int64_t newPart = part;
    // A part of 15 or 65 snaps to the metre or the half metre. Otherwise a nonzero blow count
    // below HardBlowCount starts the sample 15 cm higher, and 0 blows keep the start. Example:
    // 12.15 m gives 12.00 m; 12.40 m with 20 blows gives 12.25 m.
    if (part == 15)
        newPart = 0;
    else if (part == 65)
        newPart = 50;
    else if (blows != 0 && blows < HardBlowCount)
        newPart = part - SamplingLead;
    const std::int64_t newStart = (100 * metres + newPart) * Centimetre;

    // The extension is measured from the start as computed, also when that lies above the
    // surface, so that a shallow test keeps its after-driving.
    if ((forceExtend || !reject_after) && !end.IsNull()) {
        // Example: start 12.00 m and end 12.45 m give a span of 45 cm, so the end becomes 12.50 m.
        // A span of 30 cm or 50 cm is left alone.
        const std::int64_t span = end.Value - newStart;
        if (span >= ExtendFrom && span < ExtendBelow && FitsDepth(newStart + ExtendBelow))
            end.Value = static_cast<std::int32_t>(newStart + ExtendBelow);
    }
    start.Value = static_cast<std::int32_t>(std::max<std::int64_t>(newStart, 0));
}

void TVeltropData::UpdateShownRange(TLabelData& row) const
{
    // A whole-test row shows its sampling range. A part shows its own layer range, cut at the
    // sampling end, and a part that starts at or below that end is not printed. Example: sampling
    // end 12.50 m and a part from 12.30 m to 12.80 m show 12.30 m to 12.50 m.
    if (row.sub_num <= 0) {
        row.show_st_depth = row.sampling_st_depth;
        row.show_ed_depth = row.sampling_ed_depth;
    } else if (row.st_depth >= row.sampling_ed_depth) {
        row.print = false;
        row.show_st_depth.Clear();
        row.show_ed_depth.Clear();
    } else {
        row.show_st_depth = row.st_depth;
        row.show_ed_depth = row.ed_depth > row.sampling_ed_depth ? row.sampling_ed_depth : row.ed_depth;
    }
}

void TVeltropData::UpdateLabel(TLabelData& row) const
{
    // The N text always uses the whole test's totals, also for a layer part.
    row.show_n_text = FormatNValue(row.total_count, row.total_length, RowSeparator);
    // Working on copies leaves the test depths unchanged; only the sampling fields receive the
    // result.
    TDepth start = row.test_st_depth;
    TDepth end = row.test_ed_depth;
    // With forceExtend false, reject_after alone decides whether the range is widened.
    CalcSamplingRange(start, end, row.total_count, false);
    row.sampling_st_depth = start;
    row.sampling_ed_depth = end;
    UpdateShownRange(row);
}

QString TVeltropData::GetNValueText(const TLabelData& row) const
{
    // A stored text wins; only an empty one is rebuilt from the totals.
    if (!row.show_n_text.isEmpty())
        return row.show_n_text;
    return FormatNValue(row.total_count, row.total_length, RowSeparator);
}

QString TVeltropData::GetPartNValueText(const TLabelData& row) const
{
    if (row.sub_num <= 0)
        return FormatNValue(row.total_count, row.total_length, PartSeparator);
    // Without uses the recorded increments (count2, length2). The other modes that reach here use
    // the interpolated count1 and length1.
    if (proc_m_layer == TProcMultiLayer::Without)
        return FormatNValue(row.count2, row.length2, PartSeparator);
    return FormatNValue(row.count1, row.length1, PartSeparator);
}

QString TVeltropData::GetDepthRangeText(const TLabelData& row) const
{
    return DepthRangeText(row.show_st_depth, row.show_ed_depth);
}

QString TVeltropData::GetDateText(const TLabelData& row) const
{
    if (row.date == 0)
        return QString();
    return FormatDateTime(label_setup.date_format, row.date);
}

// Returns the new row's index, which is the last one.
int TVeltropData::AddNewLabel()
{
    labels.push_back(NewLabel());
    return static_cast<int>(labels.size()) - 1;
}

TLabelData TVeltropData::NewLabel()
{
    TLabelData row;
    // Every count and length gets its not-set mark, unlike TLabelData's own initialisers. So
    // HasCounts is false and the N texts show NotSetText.
    row.count1 = NullDouble;
    row.length1 = NullInt;
    row.count2 = NullInt;
    row.length2 = NullInt;
    row.total_count = NullInt;
    row.total_length = NullInt;
    return row;
}

void TVeltropData::AddLabel(TLabelData& row)
{
    // The caller's row is updated too, through the non-const reference, and the stored copy
    // carries the derived texts. Unlike ApplyDataSetup, this runs UpdateLabel even on a row
    // without counts.
    UpdateLabel(row);
    labels.push_back(row);
}
