#pragma once

#include <QString>
#include <cstdint>

#include "base/ZelvoNumUtil.h"
#include "boring/TFixFloat.h"
#include "label/TBasicLabelData.h"

// One row of a sample-bottle label document: one standard penetration test as a whole, or the
// part of a test that lies in one soil layer.
class TLabelData : public TBasicLabelData {
public:
    TLabelData() = default;
    TLabelData(const TLabelData&) = default;
    TLabelData& operator=(const TLabelData&) = default;
    bool operator==(const TLabelData&) const = default;

    // Every member of the row is assigned: one that the object lacks takes the default of a new
    // row. A depth, count or date text of the wrong form raises EConvertError; an object or array
    // under a key throws false. Always true.
    bool DoLoadFromJson(const TQdJsonObject& row) override;
    // Appends the row's own members after the common ones. Always true.
    bool DoSaveToJson(TQdJsonObject& row) const override;
    // True when the row holds nothing worth saving: no survey, site or company, none of the test
    // and printed depths, no soil name, no N text and no date.
    bool IsEmpty() const override;
    virtual ~TLabelData() = default;

    TDepth test_st_depth;
    TDepth test_ed_depth;
    TDepth sampling_st_depth;
    TDepth sampling_ed_depth;
    TDepth show_st_depth;
    TDepth show_ed_depth;
    // Soil name of the sample.
    QString layer;
    // Blows of the row's part of the test, fractional where they were interpolated; NullDouble
    // when not set.
    double count1 = 0.0;
    // Penetration in millimetres that goes with count1.
    std::int32_t length1 = 0;
    // Blows of the part in whole recorded increments; NullInt when not set.
    std::int32_t count2 = 0;
    std::int32_t length2 = NullInt;
    // Blows and penetration (mm) of the whole test.
    std::int32_t total_count = 0;
    std::int32_t total_length = NullInt;
    // The N-value text of the label.
    QString show_n_text;
    // Sampling date; 0 means no date.
    TDateTime date = 0;
    // 0: a whole test within one layer; -1: the whole-test row of a test that is also split into
    // parts; 1 and up: those parts.
    std::int32_t sub_num = 0;
};
