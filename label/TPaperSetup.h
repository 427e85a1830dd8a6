#pragma once

#include <cstdint>
#include <optional>

class TQdJsonObject;

// The two axes of a sheet: across (its width) and down (its height).
enum class TPaperAxis { Across, Down };

// The first way the labels of a layout fail to fit, along one axis, by how much (1/100 mm): they
// run off the sheet, or each runs over the next.
struct TPaperMisfit {
    enum class TKind { OffSheet, Overlap };
    TKind kind = TKind::OffSheet;
    TPaperAxis axis = TPaperAxis::Across;
    std::int64_t amount = 0;
    bool operator==(const TPaperMisfit&) const = default;
};

// The layout of one printed sheet of labels. Lengths are in 1/100 mm; the sheet is A4.
class TPaperSetup {
public:
    static constexpr std::int32_t A4Width = 21000;
    static constexpr std::int32_t A4Height = 29700;
    // Labels across and down that a layout may ask for.
    static constexpr std::int32_t MinLabelCount = 1;
    static constexpr std::int32_t MaxLabelCount = 100;

    // How far labels may run past the sheet, or over each other, and still count as fitting: the
    // 1/100 mm that the page setup's arithmetic may leave over.
    static constexpr std::int64_t FitTolerance = 1;

    static constexpr bool IsValidLabelCount(std::int32_t count)
    {
        return count >= MinLabelCount && count <= MaxLabelCount;
    }
    // The A4 sheet of an orientation: 21000 x 29700 upright, turned otherwise.
    static constexpr std::int32_t SheetWidthFor(bool portrait) { return portrait ? A4Width : A4Height; }
    static constexpr std::int32_t SheetHeightFor(bool portrait) { return portrait ? A4Height : A4Width; }

    TPaperSetup() = default;
    TPaperSetup(const TPaperSetup&) = default;
    TPaperSetup& operator=(const TPaperSetup&) = default;
    virtual ~TPaperSetup() = default;

    bool operator==(const TPaperSetup&) const = default;

    // Whether pagination and drawing can work with this layout: counts across and down
    // within MinLabelCount to MaxLabelCount, label sizes and pitches (size plus gap) above 0.
    // Whether the labels fit the paper is FitsSheet's question: a stored layout that does not
    // still opens.
    bool IsValid() const;
    // How far the labels run past the sheet of the layout's own orientation along the axis, in
    // 1/100 mm: margins, labels and gaps together less the sheet, or how far a negative near
    // margin puts the first label off the sheet where that is more; 0 when they fit. In 64
    // bits, so any lengths a file holds give the true figure.
    std::int64_t Overrun(TPaperAxis axis) const;
    // How far each label runs over the next along the axis, in 1/100 mm: the negative gap when the
    // axis holds more than one label, else 0.
    std::int64_t Overlap(TPaperAxis axis) const;
    // The first misfit beyond FitTolerance: off the sheet across, then down, then overlapping
    // across, then down; nothing when the labels lie on the sheet and none over another.
    std::optional<TPaperMisfit> Misfit() const;
    // Whether there is no misfit: the one rule for what may be printed without asking and stored
    // as the last layout of a kind.
    bool FitsSheet() const;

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

// The last turn of a sheet in the page setup: the layout as it stood before and the layout the
// turn made of it. Turning back while the sheet still shows `turned` gives `before` again, so
// that the labels a turn had to leave out come back.
struct TPaperTurn {
    TPaperSetup before;
    TPaperSetup turned;
    bool operator==(const TPaperTurn&) const = default;
};
