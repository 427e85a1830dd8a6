#pragma once

#include <QString>
#include <cstdint>

#include "label/TBasicLabelSetup.h"

// The item setup of sample-bottle labels, stored as "label_setup": the common items plus the
// soil, N-value and sampling-date captions, the point size of the label texts and the show flags
// of the soil and N-value items.
class TLabelSetup : public TBasicLabelSetup {
public:
    TLabelSetup();
    TLabelSetup(const TLabelSetup&) = default;
    TLabelSetup& operator=(const TLabelSetup&) = default;

    QString GetSectionKey() const override;
    // Members the section lacks take the defaults. The N-value item cannot be switched off for
    // good: its flag is written, but always read as true.
    bool DoLoadFromJson(const TQdJsonObject& section) override;
    bool DoSaveToJson(TQdJsonObject& section) const override;
    ~TLabelSetup() override = default;
    void SetDefault() override;

    QString layer_label;
    QString n_value_label;
    QString date_label;
    std::int32_t font_point = 9;
    bool show_layer_label = true;
    bool show_n_value_label = true;
};
