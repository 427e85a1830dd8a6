/*
 * Draws bottle labels: up to seven items stacked top to bottom, where each shown item takes a
 * fixed number of rows and a hidden item takes none. BandsOf turns the setup's show flags into
 * each item's start and height, and Attach totals these to size the rows. The frame, the captions
 * and the texts each recompute BandsOf from the same setup, so their bands match. DrawPage hands
 * the page layout to the base, which calls back GetRowCount, GetRowPrint, SetPageFont,
 * DrawEmptyLabel and DrawLabelBody. The N value item is handled apart from the others: its caption
 * depends on whether the row is a part row, and its value is drawn last at an enlarged size.
 */
#include "draw/TDrawLabel.h"

#include <array>
#include <cmath>

#include "draw/Qddrawif.h"
#include "label/TVeltropData.h"

namespace {

// The items of a bottle label, top to bottom.
enum BottleItem { Survey, Site, Depth, NValue, Layer, Date, Company, BottleItemCount };

// Where an item lies, in rows from the top edge; an item not shown takes no room.
struct ItemBand {
    bool Shown = false;
    double Start = 0.0;
    double Rows = 0.0;
};

using ItemBands = std::array<ItemBand, BottleItemCount>;

// Rows per item, in BottleItem order. The N value band is one and a half rows.
constexpr std::array<double, BottleItemCount> ItemRows{2.0, 1.0, 1.0, 1.5, 1.0, 1.0, 2.0};
// A separator this close to the bottom edge is left to the outer frame.
constexpr double BottomEdgeTolerance = 0.001;
constexpr int ThinPen = 1;
constexpr int ThickPen = 5;
constexpr int PartNotePoints = 6;

ItemBands BandsOf(const TLabelSetup& setup)
{
    const std::array<bool, BottleItemCount> shown{setup.show_survey_label, setup.show_site_label,
        setup.show_depth_label, setup.show_n_value_label, setup.show_layer_label, setup.show_date_label,
        setup.show_company_label};
    ItemBands bands;
    double start = 0.0;
    // With every item shown, the bands are Survey 0 to 2, Site 2 to 3, Depth 3 to 4, N value 4 to
    // 5.5, Layer 5.5 to 6.5, Date 6.5 to 7.5 and Company 7.5 to 9.5, for 9.5 rows in all. Hiding
    // the N value moves Layer up to start at 4.
    for (int item = 0; item < BottleItemCount; ++item) {
        if (!shown[item])
            continue;
        bands[item] = {true, start, ItemRows[item]};
        start += ItemRows[item];
    }
    return bands;
}

double TotalRows(const ItemBands& bands)
{
    double rows = 0.0;
    for (const ItemBand& band : bands) {
        if (band.Shown)
            rows += band.Rows;
    }
    return rows;
}

// The N value and its plain caption stand out at one and a half times the label size.
int LargePoints(int fontPoint)
{
    // Truncated: a 9-point label gives 13 points, not 13.5.
    return TruncateToInt(fontPoint * 1.5);
}

} // namespace

const TVeltropData* TDrawLabel::Bottles() const
{
    return dynamic_cast<const TVeltropData*>(Document);
}

void TDrawLabel::Attach(TQdDrawIF* target, TBasicVeltropData* document, const TPaperSetup& paper)
{
    TBasicDrawLabel::Attach(target, document, paper);
    const TVeltropData* bottles = Bottles();
    // A document of another kind plans zero rows, and DrawPage then draws nothing.
    AttachPlacement(bottles ? TotalRows(BandsOf(bottles->label_setup)) : 0.0);
}

void TDrawLabel::DrawPage(int pageIndex)
{
    if (Bottles())
        DrawLabelPage(pageIndex);
}

int TDrawLabel::GetRowCount() const
{
    return static_cast<int>(Bottles()->labels.size());
}

bool TDrawLabel::GetRowPrint(int row) const
{
    return Bottles()->labels[static_cast<std::size_t>(row)].print;
}

bool TDrawLabel::IsPartRow(int row) const
{
    // The range is checked first, so the -1 of an empty label and any row past the last one count
    // as whole rows.
    return row >= 0 && row < GetRowCount() && Bottles()->labels[static_cast<std::size_t>(row)].sub_num > 0;
}

void TDrawLabel::SetPageFont()
{
    Target->SetFontPoint(Bottles()->label_setup.font_point);
}

void TDrawLabel::DrawEmptyLabel(int x, int y)
{
    Target->SetOrigin(x, y);
    // The empty label gets its frame and captions. The -1 makes the N value caption take its
    // whole-row form.
    DrawFrame();
    DrawCaptions(-1);
}

void TDrawLabel::DrawLabelBody(int row, bool withTexts)
{
    DrawFrame();
    DrawCaptions(row);
    if (withTexts)
        DrawTexts(row);
}

void TDrawLabel::DrawFrame()
{
    const int width = Paper.label_width;
    const int height = Paper.label_height;
    Target->SetPenWidth(ThinPen);
    Target->DrawVertLine(CaptionWidth, 0, height);
    const ItemBands bands = BandsOf(Bottles()->label_setup);
    // Company is left out of the loop: when shown it is the last band, so its bottom is the
    // label's bottom and is left to the thick frame.
    for (int item = Survey; item < Company; ++item) {
        const ItemBand& band = bands[item];
        if (!band.Shown)
            continue;
        const double y = (band.Start + band.Rows) * RowHeight;
        if (std::abs(y - height) >= BottomEdgeTolerance)
            Target->DrawHorzLine(0, TruncateToInt(y), width);
    }
    Target->SetPenWidth(ThickPen);
    Target->DrawVertLine(0, 0, height);
    Target->DrawVertLine(width, 0, height);
    Target->DrawHorzLine(0, 0, width);
    Target->DrawHorzLine(0, height, width);
    Target->SetPenWidth(ThinPen);
}

void TDrawLabel::DrawCaptions(int row)
{
    const TLabelSetup& setup = Bottles()->label_setup;
    Target->SetFontName(setup.item_font_name);
    Target->SetFontPoint(setup.font_point);
    const ItemBands bands = BandsOf(setup);
    const std::array<const QString*, BottleItemCount> captions{&setup.survey_label, &setup.site_label,
        &setup.depth_label, nullptr, &setup.layer_label, &setup.date_label, &setup.company_label};
    for (int item = 0; item < BottleItemCount; ++item) {
        // Each caption works on a copy of its band's start, so DrawCaptionText moving the cursor
        // does not shift the next item. The N value has no caption here and is drawn below.
        double start = bands[item].Start;
        if (bands[item].Shown && captions[item])
            DrawCaptionText(start, bands[item].Rows, *captions[item]);
    }
    const ItemBand& nBand = bands[NValue];
    if (!nBand.Shown)
        return;
    // A part row splits the N band: the caption in its first row at the label size, then a small
    // note centred 0.75 rows lower, each in a one-row band.
    if (IsPartRow(row)) {
        double start = nBand.Start;
        DrawCaptionText(start, 1.0, setup.n_value_label);
        Target->SetFontPoint(PartNotePoints);
        start = nBand.Start + 0.75;
        DrawCaptionText(start, 1.0, QStringLiteral(u"(該当土質N値)"));
    } else {
        // A whole row gets one enlarged caption, centred in the full 1.5-row band.
        Target->SetFontPoint(LargePoints(setup.font_point));
        double start = nBand.Start;
        DrawCaptionText(start, nBand.Rows, setup.n_value_label);
    }
}

void TDrawLabel::DrawTexts(int row)
{
    const TVeltropData& document = *Bottles();
    const TLabelSetup& setup = document.label_setup;
    const TLabelData& label = document.labels[static_cast<std::size_t>(row)];
    Target->SetFontName(setup.data_font_name);
    Target->SetFontPoint(setup.font_point);
    const ItemBands bands = BandsOf(setup);
    double cursor = 0.0;
    if (bands[Survey].Shown)
        DrawBandText(cursor, bands[Survey].Rows, label.survey);
    if (bands[Site].Shown)
        DrawLineText(cursor, bands[Site].Rows, label.site);
    if (bands[Depth].Shown)
        DrawLineText(cursor, bands[Depth].Rows, document.GetDepthRangeText(label));
    // The N value band is stepped over here and filled last, so its enlarged font cannot carry
    // over to the items below it.
    if (bands[NValue].Shown)
        cursor += bands[NValue].Rows;
    if (bands[Layer].Shown)
        DrawLineText(cursor, bands[Layer].Rows, label.layer);
    if (bands[Date].Shown)
        DrawLineText(cursor, bands[Date].Rows, document.GetDateText(label));
    if (bands[Company].Shown)
        DrawBandText(cursor, bands[Company].Rows, label.company);
    if (!bands[NValue].Shown)
        return;
    QString text = document.GetNValueText(label);
    // For a part row, the part value is appended in parentheses after a space.
    if (label.sub_num > 0)
        text += QStringLiteral(" (") + document.GetPartNValueText(label) + QLatin1Char(')');
    Target->SetFontPoint(LargePoints(setup.font_point));
    double start = bands[NValue].Start;
    DrawLineText(start, bands[NValue].Rows, text);
}
