#pragma once

#include <QString>
#include <cstdint>

#include "label/TBasicLabelSetup.h"

// The layout of a box label ("style" in files).
enum class TBoxLabelStyle : std::int32_t {
    // "box1": a framed label, a caption column beside a data column.
    Box1 = 0,
    // "box2": a framed label with an optional title row (show_title) and a side box for the number.
    Box2 = 1,
    // "free1": no frame, every text centred.
    Free1 = 2,
    // "free2": drawn exactly as Free1.
    Free2 = 3,
};

// The item setup of soil-specimen-box labels, stored as the section "box_label_setup" of box
// documents (".slb"), box settings files (".slbs") and the last box layout ("setting_b.slm").
//
// Beside the common captions, date pattern, fonts and show flags it holds the title, three point
// sizes, the captions of the survey period and of the number, the style and three show flags.
// The survey period is formatted with the common date_format.
//
// A new setup captions the depth item "深度範囲"; SetDefault, and a section that lacks
// "depth_label", give the common "採取深度" instead. The survey, site and depth items are always
// shown after a read (see TBasicLabelSetup).
class TBoxLabelSetup : public TBasicLabelSetup {
public:
    TBoxLabelSetup();
    TBoxLabelSetup(const TBoxLabelSetup&) = default;
    TBoxLabelSetup& operator=(const TBoxLabelSetup&) = default;

    // "box_label_setup".
    QString GetSectionKey() const override;
    // Reads the own members; one the section lacks takes its default. A style text other than
    // "box1", "box2", "free1" and "free2" (compared exactly) reads as Box1. Point sizes are taken
    // as they stand; the document refuses unusable ones.
    bool DoLoadFromJson(const TQdJsonObject& section) override;
    // Writes the own members after the common ones; a style outside the list is written "box1".
    bool DoSaveToJson(TQdJsonObject& section) const override;
    ~TBoxLabelSetup() override = default;
    // Every member back to its default, the depth caption to the common "採取深度".
    void SetDefault() override;

    // Whether all three point sizes are above 0, so that the labels can be drawn.
    bool HasUsablePointSizes() const;

    QString title;
    // Point sizes of the title, of the survey-name item (caption and text) and of all others.
    std::int32_t title_font_point = 18;
    std::int32_t survey_font_point = 14;
    std::int32_t other_font_point = 12;
    // Captions of the survey-period item and of the number item.
    QString dates_label;
    QString page_number_label;
    TBoxLabelStyle style = TBoxLabelStyle::Box1;
    // The title row of Box2.
    bool show_title = false;
    bool show_number = true;
    // Trim marks at the corners of the labels of the frameless styles.
    bool show_tombow = false;
};
