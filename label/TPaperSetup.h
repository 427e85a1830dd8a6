#pragma once

#include <cstdint>

class TQdJsonObject;

// The layout of one printed sheet of labels. Lengths are in 1/100 mm; the sheet is A4.
class TPaperSetup {
public:
    static constexpr std::int32_t A4Width = 21000;
    static constexpr std::int32_t A4Height = 29700;
    // Labels across and down that a layout may ask for.
    static constexpr std::int32_t MinLabelCount = 1;
    static constexpr std::int32_t MaxLabelCount = 100;

    static constexpr bool IsValidLabelCount(std::int32_t count)
    {
        return count >= MinLabelCount && count <= MaxLabelCount;
    }

    TPaperSetup() = default;
    TPaperSetup(const TPaperSetup&) = default;
    TPaperSetup& operator=(const TPaperSetup&) = default;
    virtual ~TPaperSetup() = default;

    bool operator==(const TPaperSetup&) const = default;

    // Whether pagination and drawing can work with this layout: counts across and down
    // within MinLabelCount to MaxLabelCount, label sizes and pitches (size plus gap) above 0.
    // Margins and layouts that run past the paper are the user's business.
    bool IsValid() const;

    // Reads the member "paper_setup" of a document or settings root; keys it lacks take the
    // defaults. False, with nothing changed, when the member is missing, is no object or holds
    // a layout that IsValid refuses. Conversion errors of the values pass on.
    bool LoadFromJson(const TQdJsonObject& root);
    // Appends a new member "paper_setup" to root. Always true.
    bool SaveToJson(TQdJsonObject& root) const;

    std::int32_t margin_top = 875;
    std::int32_t margin_left = 550;
    std::int32_t margin_right = 650;
    std::int32_t margin_bottom = 1525;
    std::int32_t horz_space = 900;
    std::int32_t vert_space = 1200;
    std::int32_t label_width = 6000;
    std::int32_t label_height = 3550;
    std::int32_t horz_labels = 3;
    std::int32_t vert_labels = 6;
    bool portrait = true;
};
