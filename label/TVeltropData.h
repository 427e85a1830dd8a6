#pragma once

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "label/TBasicVeltropData.h"
#include "label/TLabelData.h"
#include "label/TLabelSetup.h"

class TQdJsonObject;
class TQdJsonArray;
class TQdJsonString;

// Unit of the penetration in N texts ("auto", "mm", "cm" in files). Auto formats as cm.
enum class TUnitType : std::int32_t { Auto = 0, Mm = 1, Cm = 2 };
// Treatment of a test that spans soil layers ("single", "without", "within" in files):
// Single prints one row per test; Without and Within print one row per layer, the part's N value
// taken from the recorded increments wholly inside the layer (count2, length2) or computed for
// the layer interval (count1, length1).
enum class TProcMultiLayer : std::int32_t { Single = 0, Without = 1, Within = 2 };
// Style of N texts ("simple", "with_text" in files): numbers only, or with "回" and the unit.
enum class TDisplayNValue : std::int32_t { Simple = 0, WithText = 1 };

// The sample-bottle label document: the options that decide how penetration tests become label
// rows and how their N values read, the bottle item setup and the rows.
class TVeltropData : public TBasicVeltropData {
public:
    TVeltropData();

    // Appends the row of one element of the "labels" array.
    bool ReadLabel(const TQdJsonObject& label) override;
    bool WriteLabels(TQdJsonArray& labels) const override;
    // The paper setup, the seven options (a missing one takes its default) and "label_setup".
    // False when the paper setup or "label_setup" is missing or unusable (a point size of 0 or
    // below included).
    bool ReadSetup(const TQdJsonObject& root) override;
    bool WriteSetup(TQdJsonObject& root) const override;
    int GetPrintLabelCount() const override;
    int GetPrintLabelIndex(int n) const override;
    ~TVeltropData() override = default;
    // Drops the rows; with resetSetup, also returns the item setup and every option but
    // merge_soil_names to its default.
    void Clear(bool resetSetup) override;
    // Sets every row's print flag from proc_m_layer (whole tests in Single, parts otherwise, a
    // test within one layer always), then recomputes the rows that have counts.
    void ApplyDataSetup() override;
    // Recomputes the N text and ranges of every row that has counts.
    void RefreshLabelTexts() override;
    std::unique_ptr<TBasicVeltropData> NewDocument() const override;
    std::unique_ptr<TBasicVeltropData> CopyDocument() const override;

    // The option texts of files. An unrecognised text reads as Auto / Without / WithText, the
    // empty text (or a missing key) as the given default.
    static TUnitType ReadUnitType(const TQdJsonObject& root, const QString& key, TUnitType fallback);
    static TProcMultiLayer ReadProcMultiLayer(const TQdJsonObject& root, const QString& key, TProcMultiLayer fallback);
    static TDisplayNValue ReadDisplayNValue(const TQdJsonObject& root, const QString& key, TDisplayNValue fallback);
    // An unlisted value is written as "auto" / "without" / "with_text".
    static std::unique_ptr<TQdJsonString> UnitTypeToJson(const QString& key, TUnitType value);
    static std::unique_ptr<TQdJsonString> ProcMultiLayerToJson(const QString& key, TProcMultiLayer value);
    static std::unique_ptr<TQdJsonString> DisplayNValueToJson(const QString& key, TDisplayNValue value);

    // N texts: the count and the penetration (mm) joined by the separator, in the unit and
    // style of the options; the count alone for 300 mm with omit_denominator. "-" when the count
    // or the penetration is not set.
    QString FormatNValueText(const QString& countText, std::int32_t length, const QString& separator) const;
    QString FormatNValue(std::int32_t count, std::int32_t length, const QString& separator) const;
    // The count with one decimal, a decimal of 0 left out.
    QString FormatNValue(double count, std::int32_t length, const QString& separator) const;
    // The sampling range of a test: from 15 cm above its start (from the start itself for tests
    // of 50 blows and more or none, and from the metre or half metre for starts at .15 and .65),
    // and a range of 45 to 50 cm widened to 50 cm unless reject_after keeps the after-driving out
    // (forceExtend overrides it). A start above the surface becomes 0. A range without a start
    // is left as it is.
    void CalcSamplingRange(TDepth& start, TDepth& end, std::int32_t blows, bool forceExtend) const;
    // The printed range: the sampling range for a whole test; for a layer part its own range
    // cut off at the end of the sampling range, or none and not printed when the part begins
    // at or below that end.
    void UpdateShownRange(TLabelData& row) const;
    // Recomputes the N text, the sampling range and the printed range of a row. Never sets a
    // print flag, but clears that of a part below the sample.
    void UpdateLabel(TLabelData& row) const;

    // The texts of a bottle label. The N text: the row's own when it has one, else computed.
    QString GetNValueText(const TLabelData& row) const;
    // The N value of a layer part, by proc_m_layer; that of the whole test for other rows.
    QString GetPartNValueText(const TLabelData& row) const;
    // "1.00 ～ 1.50m".
    QString GetDepthRangeText(const TLabelData& row) const;
    // The date in the pattern of the item setup; empty for no date.
    QString GetDateText(const TLabelData& row) const;

    // Appends a blank, printed row and returns its index.
    int AddNewLabel();
    // The row AddNewLabel appends: blank, printed, its counts not set.
    static TLabelData NewLabel();
    // Computes the row's N text and ranges in place, then appends a copy.
    void AddLabel(TLabelData& row);

    TUnitType unit_type = TUnitType::Cm;
    TProcMultiLayer proc_m_layer = TProcMultiLayer::Without;
    TDisplayNValue display_nvalue = TDisplayNValue::Simple;
    // Kept in files; nothing consults it.
    bool display_coef = false;
    // The N text leaves out a penetration of 300 mm.
    bool omit_denominator = true;
    // The after-driving is left out of the sampling range.
    bool reject_after = false;
    // The soil text of a test that spans layers joins its first and last layer ("A/B").
    bool merge_soil_names = false;
    TLabelSetup label_setup;
    // A row's index is its identity for printing, the sheets and the data lists.
    std::vector<TLabelData> labels;

protected:
    TVeltropData(const TVeltropData&) = default;
    bool WritesSameRowsAs(const TBasicVeltropData& other) const override;
};
