/*
 * Checks, measures and stores the layout of one sheet of labels. IsValid tests only what
 * pagination needs. Overrun and Overlap measure, per axis, how far the labels leave the A4 sheet
 * or run over each other. Misfit reports the first of these amounts beyond FitTolerance, and
 * FitsSheet turns that into a yes or no. Loading and saving walk one table of member pointers, so
 * the ten integer keys keep one order, and a load commits only a layout that IsValid accepts.
 */
#include "label/TPaperSetup.h"

#include <algorithm>
#include <array>
#include <utility>

#include "base/QdJson.h"

namespace {

// Pairs a JSON key with the member it fills, so reading and writing share one list.
struct IntegerField {
    const char16_t* key;
    std::int32_t TPaperSetup::*field;
};

// The integer members in the order they are written.
constexpr std::array<IntegerField, 10> IntegerFields = {{
    {u"margin_top", &TPaperSetup::margin_top},
    {u"margin_left", &TPaperSetup::margin_left},
    {u"margin_right", &TPaperSetup::margin_right},
    {u"margin_bottom", &TPaperSetup::margin_bottom},
    {u"horz_space", &TPaperSetup::horz_space},
    {u"vert_space", &TPaperSetup::vert_space},
    {u"label_width", &TPaperSetup::label_width},
    {u"label_height", &TPaperSetup::label_height},
    {u"horz_labels", &TPaperSetup::horz_labels},
    {u"vert_labels", &TPaperSetup::vert_labels},
}};

const QString SectionKey = QStringLiteral("paper_setup");
const QString PortraitKey = QStringLiteral("portrait");

// Size plus gap in 64 bits, so that huge values from a file cannot wrap round.
bool IsValidPitch(std::int32_t size, std::int32_t gap)
{
    // Example: a size of 6000 with a gap of -7000 gives a pitch of -1000 and is refused; a gap of
    // -5999 leaves a pitch of 1 and passes.
    return size > 0 && std::int64_t{size} + gap > 0;
}

} // namespace

bool TPaperSetup::IsValid() const
{
    return IsValidLabelCount(horz_labels) && IsValidLabelCount(vert_labels) && IsValidPitch(label_width, horz_space)
           && IsValidPitch(label_height, vert_space);
}

std::int64_t TPaperSetup::Overrun(TPaperAxis axis) const
{
    const bool across = axis == TPaperAxis::Across;
    const std::int64_t nearMargin = across ? margin_left : margin_top;
    const std::int64_t farMargin = across ? margin_right : margin_bottom;
    const std::int64_t size = across ? label_width : label_height;
    const std::int64_t gap = across ? horz_space : vert_space;
    // A count IsValid refuses is taken within its range, so that no sum can overflow.
    const std::int64_t count = std::clamp(across ? horz_labels : vert_labels, MinLabelCount, MaxLabelCount);
    const std::int64_t sheet = across ? SheetWidthFor(portrait) : SheetHeightFor(portrait);
    // A negative far margin only lets the labels reach the edge, never past it.
    const std::int64_t used = nearMargin + count * size + (count - 1) * gap + std::max<std::int64_t>(farMargin, 0);
    // The -nearMargin term catches a first label set before the sheet's edge. Example: a left
    // margin of -300 gives at least 300, even when the total fits.
    return std::max({used - sheet, -nearMargin, std::int64_t{0}});
}

std::int64_t TPaperSetup::Overlap(TPaperAxis axis) const
{
    const bool across = axis == TPaperAxis::Across;
    const std::int32_t count = across ? horz_labels : vert_labels;
    const std::int64_t gap = across ? horz_space : vert_space;
    // A single label has no neighbour, so its gap does not count. Example: vert_space -200 with 6
    // labels down gives 200.
    return count > 1 ? std::max(-gap, std::int64_t{0}) : 0;
}

std::optional<TPaperMisfit> TPaperSetup::Misfit() const
{
    using Kind = TPaperMisfit::TKind;
    // Member-function pointers let both measures share one loop. An amount must exceed
    // FitTolerance, so an overrun of exactly 1 still fits.
    const std::pair<Kind, std::int64_t (TPaperSetup::*)(TPaperAxis) const> measures[] = {
        {Kind::OffSheet, &TPaperSetup::Overrun}, {Kind::Overlap, &TPaperSetup::Overlap}};
    for (const auto& [kind, measure] : measures)
        for (const TPaperAxis axis : {TPaperAxis::Across, TPaperAxis::Down})
            if (const std::int64_t amount = (this->*measure)(axis); amount > FitTolerance)
                return TPaperMisfit{kind, axis, amount};
    return std::nullopt;
}

bool TPaperSetup::FitsSheet() const
{
    return !Misfit();
}

bool TPaperSetup::LoadFromJson(const TQdJsonObject& root)
{
    // dynamic_cast yields null for a member that is not an object, which is refused like a missing
    // one.
    const auto* section = dynamic_cast<const TQdJsonObject*>(root.Find(SectionKey));
    if (!section)
        return false;
    // Missing keys take the initialisers of a fresh TPaperSetup, not the current values, so a
    // partial section never mixes with the old layout.
    const TPaperSetup defaults;
    TPaperSetup read;
    for (const IntegerField& item : IntegerFields)
        read.*item.field = section->GetInteger(QString::fromUtf16(item.key), defaults.*item.field);
    read.portrait = section->GetBoolean(PortraitKey, defaults.portrait);
    if (!read.IsValid())
        return false;
    *this = read;
    return true;
}

bool TPaperSetup::SaveToJson(TQdJsonObject& root) const
{
    auto section = std::make_shared<TQdJsonObject>(SectionKey);
    for (const IntegerField& item : IntegerFields)
        section->Add(NewJsonInteger(QString::fromUtf16(item.key), this->*item.field));
    section->Add(NewJsonBoolean(PortraitKey, portrait));
    root.Add(std::move(section));
    return true;
}
