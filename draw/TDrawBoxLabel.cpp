/*
 * Draws box labels in one of three layouts chosen by the setup's style: box1 and box2, with a
 * caption column inside a thick frame, and the frameless free1 and free2, which share one path.
 * Attach sizes the rows from PlannedRows and, for the frameless styles, replaces the caption
 * column with a data column spanning the whole label. DrawPage hands the page layout to the base,
 * which calls back GetRowCount, GetRowPrint, SetPageFont, DrawEmptyLabel and DrawLabelBody. Each
 * layout draws its frame, then its captions, then the row's texts, each walking a cursor in rows
 * from the top. The frame, the captions and the texts must therefore step through the shown items
 * with the same weights, or lines and texts stop lining up.
 */
#include "draw/TDrawBoxLabel.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "base/ZelvoNumUtil.h"
#include "draw/Qddrawif.h"
#include "label/TVeltropBoxData.h"

namespace {

// A separator this close to the bottom edge is left to the outer frame.
constexpr double BottomEdgeTolerance = 0.001;
// Pen widths in label units. The thick one is used only by DrawOuterFrame, which puts the thin one
// back afterwards.
constexpr int ThinPen = 1;
constexpr int ThickPen = 5;
// Width of box2's side box for the number, at the label's right edge.
constexpr int SideBoxWidth = 2000;
// A trim mark arm reaches half the horizontal gap between labels, but no further than this.
constexpr int LongestTrimArm = 1000;
constexpr TColor TrimMarkColor = 0x808080;

// free1 and free2 are treated alike throughout this file: no frame and no caption column.
bool IsFrameless(TBoxLabelStyle style)
{
    return style == TBoxLabelStyle::Free1 || style == TBoxLabelStyle::Free2;
}

// The height of a label in row units for the setup's style: the items shown, each by the
// weight its style gives it.
double PlannedRows(const TBoxLabelSetup& setup)
{
    struct Weights {
        double Title, Survey, Site, Depth, Dates, Company, Number;
    };
    // With every item shown, box1 plans 2+1+1+1+2+1 = 8 rows. box2 with its title plans
    // 1.5+2+1+1+1+2 = 8.5, since its number weighs 0. The free styles with a title plan
    // 2+1.5+1+1+1+1+1 = 8.5.
    constexpr Weights Box1{0.0, 2.0, 1.0, 1.0, 1.0, 2.0, 1.0};
    // box2's number sits beside the site and depth rows.
    constexpr Weights Box2{1.5, 2.0, 1.0, 1.0, 1.0, 2.0, 0.0};
    constexpr Weights Free{2.0, 1.5, 1.0, 1.0, 1.0, 1.0, 1.0};
    // box1 never counts a title. box2 follows its show flag. The free styles count one whenever
    // the title text is non-empty, the same test DrawFreeTexts uses.
    bool titleShown = false;
    Weights weights = Box1;
    if (setup.style == TBoxLabelStyle::Box2) {
        weights = Box2;
        titleShown = setup.show_title;
    } else if (IsFrameless(setup.style)) {
        weights = Free;
        titleShown = !setup.title.isEmpty();
    }
    double rows = 0.0;
    const std::pair<bool, double> items[] = {{titleShown, weights.Title}, {setup.show_survey_label, weights.Survey},
        {setup.show_site_label, weights.Site}, {setup.show_depth_label, weights.Depth},
        {setup.show_date_label, weights.Dates}, {setup.show_company_label, weights.Company},
        {setup.show_number, weights.Number}};
    for (const auto& [shown, weight] : items) {
        if (shown)
            rows += weight;
    }
    return rows;
}

} // namespace

// Starting caption column geometry for the framed styles. Attach clears it for the frameless
// styles after AttachPlacement.
TDrawBoxLabel::TDrawBoxLabel()
{
    CaptionWidth = 1500;
    CaptionCentreX = 750;
    CaptionTextWidth = 1300;
    DataTextWidth = 1500;
}

// Null when the attached document is another kind. Attach and DrawPage check for this, but Setup,
// Row and the row accessors dereference it without a check, so they assume a box-label document.
const TVeltropBoxData* TDrawBoxLabel::Boxes() const
{
    return dynamic_cast<const TVeltropBoxData*>(Document);
}

const TBoxLabelSetup& TDrawBoxLabel::Setup() const
{
    return Boxes()->Setup;
}

// Indexes Labels without a bounds check, so row must lie within GetRowCount. Empty and after-last
// positions reach the layouts with withTexts false and never read it.
const TBoxLabelData& TDrawBoxLabel::Row(int row) const
{
    return Boxes()->Labels[static_cast<std::size_t>(row)];
}

void TDrawBoxLabel::Attach(TQdDrawIF* target, TBasicVeltropData* document, const TPaperSetup& paper)
{
    TBasicDrawLabel::Attach(target, document, paper);
    const TVeltropBoxData* boxes = Boxes();
    // A document of another kind plans zero rows.
    AttachPlacement(boxes ? PlannedRows(boxes->Setup) : 0.0);
    // In the frameless styles the data column is the whole label: for a label 9000 wide,
    // DataCentreX is 4500 and DataTextWidth is 9000.
    if (boxes && IsFrameless(boxes->Setup.style)) {
        CaptionWidth = 0;
        CaptionCentreX = 0;
        CaptionTextWidth = 0;
        DataCentreX = TruncateToInt(Paper.label_width * 0.5);
        DataTextWidth = Paper.label_width;
    }
}

// For a document of another kind the page stays blank, without even empty labels.
void TDrawBoxLabel::DrawPage(int pageIndex)
{
    if (Boxes())
        DrawLabelPage(pageIndex);
}

int TDrawBoxLabel::GetRowCount() const
{
    return static_cast<int>(Boxes()->Labels.size());
}

bool TDrawBoxLabel::GetRowPrint(int row) const
{
    return Row(row).print;
}

bool TDrawBoxLabel::HasRows() const
{
    // A row height of zero marks an empty row plan, which leaves captions and texts nowhere to go.
    return RowHeight > 0.0;
}

void TDrawBoxLabel::SetPageFont()
{
    // Each page starts at the survey size. The layouts set their own sizes before every text, so
    // this only fixes the page's starting state.
    Target->SetFontPoint(Setup().survey_font_point);
}

void TDrawBoxLabel::DrawEmptyLabel(int x, int y)
{
    Target->SetOrigin(x, y);
    switch (Setup().style) {
    case TBoxLabelStyle::Box2:
        // Framed empty labels show frame and captions. The -1 is never read as a row, because
        // withTexts is false.
        DrawBox2Label(-1, false);
        break;
    case TBoxLabelStyle::Free1:
    case TBoxLabelStyle::Free2:
        // An empty document in a frameless style is a blank page.
        Target->SetFontName(Setup().item_font_name);
        Target->SetFontPoint(Setup().survey_font_point);
        break;
    default:
        DrawBox1Label(-1, false);
        break;
    }
}

void TDrawBoxLabel::DrawLabelBody(int row, bool withTexts)
{
    switch (Setup().style) {
    case TBoxLabelStyle::Box2:
        DrawBox2Label(row, withTexts);
        break;
    case TBoxLabelStyle::Free1:
    case TBoxLabelStyle::Free2:
        DrawFreeLabel(row, withTexts);
        break;
    default:
        DrawBox1Label(row, withTexts);
        break;
    }
}

void TDrawBoxLabel::DrawBox1Label(int row, bool withTexts)
{
    DrawBox1Frame();
    if (!HasRows())
        return;
    DrawBox1Captions();
    if (withTexts)
        DrawBox1Texts(row);
}

void TDrawBoxLabel::DrawBox2Label(int row, bool withTexts)
{
    DrawBox2Frame();
    if (!HasRows())
        return;
    DrawBox2Captions();
    if (withTexts)
        DrawBox2Texts(row);
}

void TDrawBoxLabel::DrawFreeLabel(int row, bool withTexts)
{
    // Trim marks are drawn even with an empty row plan, so a frameless label keeps its cut guides.
    if (Setup().show_tombow)
        DrawTrimMarks();
    if (withTexts && HasRows())
        DrawFreeTexts(row);
}

void TDrawBoxLabel::DrawSeparator(double rows)
{
    // With RowHeight 625 and label_height 5000, a separator at 8 rows lands at y 5000 and is
    // skipped, leaving the thick bottom edge alone. One at 7 rows is drawn at 4375.
    const double y = rows * RowHeight;
    if (std::abs(y - Paper.label_height) >= BottomEdgeTolerance)
        Target->DrawHorzLine(0, TruncateToInt(y), Paper.label_width);
}

void TDrawBoxLabel::DrawOuterFrame()
{
    const int width = Paper.label_width;
    const int height = Paper.label_height;
    // Drawn after the separators, so the thick edges lie over their ends. The pen goes back to
    // thin for whatever follows.
    Target->SetPenWidth(ThickPen);
    Target->DrawVertLine(0, 0, height);
    Target->DrawVertLine(width, 0, height);
    Target->DrawHorzLine(0, 0, width);
    Target->DrawHorzLine(0, height, width);
    Target->SetPenWidth(ThinPen);
}

void TDrawBoxLabel::DrawTextAt(int x, int y, int maxWidth, const QString& text)
{
    Target->TextOutFit(x, y, maxWidth, LabelTextAlign, text);
}

void TDrawBoxLabel::DrawJoinedText(double& cursor, double rows, const QString& text)
{
    // "A\B" becomes "AB" on one line here, where DrawBandText would split it into two lines.
    QString joined = text;
    joined.remove(QLatin1Char('\\'));
    DrawLineText(cursor, rows, joined);
}

// --- box1 ---

void TDrawBoxLabel::DrawBox1Frame()
{
    const TBoxLabelSetup& setup = Setup();
    Target->SetPenWidth(ThinPen);
    // The caption column runs the full height, as box1 has no title band.
    Target->DrawVertLine(CaptionWidth, 0, Paper.label_height);
    // Site, survey period and depth range weigh one row each, so their order here does not
    // move a line.
    double cursor = 0.0;
    // Each separator sits at the bottom of a shown item. With everything shown the lines fall at
    // 2, 3, 4, 5, 7 and 8 rows, the last at the planned total, which DrawSeparator drops where it
    // meets the bottom edge.
    if (setup.show_survey_label) {
        cursor = 2.0;
        DrawSeparator(cursor);
    }
    const std::pair<bool, double> rows[] = {{setup.show_site_label, 1.0}, {setup.show_date_label, 1.0},
        {setup.show_depth_label, 1.0}, {setup.show_company_label, 2.0}, {setup.show_number, 1.0}};
    for (const auto& [shown, weight] : rows) {
        if (!shown)
            continue;
        cursor += weight;
        DrawSeparator(cursor);
    }
    DrawOuterFrame();
}

void TDrawBoxLabel::DrawBox1Captions()
{
    const TBoxLabelSetup& setup = Setup();
    Target->SetFontName(setup.item_font_name);
    // Only the survey caption uses the survey size; every caption below it uses the other size.
    Target->SetFontPoint(setup.survey_font_point);
    double cursor = 0.0;
    if (setup.show_survey_label)
        DrawCaptionText(cursor, 2.0, setup.survey_label);
    Target->SetFontPoint(setup.other_font_point);
    if (setup.show_site_label)
        DrawCaptionText(cursor, 1.0, setup.site_label);
    if (setup.show_depth_label)
        DrawCaptionText(cursor, 1.0, setup.depth_label);
    if (setup.show_date_label)
        DrawCaptionText(cursor, 1.0, setup.dates_label);
    if (setup.show_company_label)
        DrawCaptionText(cursor, 2.0, setup.company_label);
    if (setup.show_number)
        DrawCaptionText(cursor, 1.0, setup.page_number_label);
}

void TDrawBoxLabel::DrawBox1Texts(int row)
{
    Target->SetFontName(Setup().data_font_name);
    double cursor = 0.0;
    // box1 gives the survey and the company two rows each and splits them at "\" into up to two
    // lines.
    DrawTextStack(cursor, row, {2.0, 2.0, &TDrawBoxLabel::DrawBandText});
}

void TDrawBoxLabel::DrawTextStack(double& cursor, int row, const TextStack& stack)
{
    const TVeltropBoxData& document = *Boxes();
    const TBoxLabelSetup& setup = document.Setup;
    const TBoxLabelData& label = Row(row);
    // The font sizes follow the captions: the survey size for the survey name, the other size for
    // everything below it.
    Target->SetFontPoint(setup.survey_font_point);
    if (setup.show_survey_label)
        (this->*stack.PlaceTwoLineText)(cursor, stack.SurveyRows, label.survey);
    Target->SetFontPoint(setup.other_font_point);
    if (setup.show_site_label)
        DrawLineText(cursor, 1.0, label.site);
    if (setup.show_depth_label)
        DrawLineText(cursor, 1.0, document.GetDepthRangeText(label));
    if (setup.show_date_label)
        DrawLineText(cursor, 1.0, document.GetDatesText(label));
    if (setup.show_company_label)
        (this->*stack.PlaceTwoLineText)(cursor, stack.CompanyRows, label.company);
    if (setup.show_number)
        DrawLineText(cursor, 1.0, label.number);
}

// --- box2 ---

void TDrawBoxLabel::DrawBox2Frame()
{
    const TBoxLabelSetup& setup = Setup();
    const int height = Paper.label_height;
    Target->SetPenWidth(ThinPen);
    // The title band is not divided by the caption column.
    double cursor = 0.0;
    int columnTop = 0;
    int columnLength = height;
    // With a title, the caption column starts under the 1.5-row band. At RowHeight 600 and height
    // 5100 it runs from 900 for 4200.
    if (setup.show_title) {
        cursor = 1.5;
        DrawSeparator(cursor);
        columnTop = RowsToY(cursor);
        columnLength = TruncateToInt(height - cursor * RowHeight);
    }
    if (setup.show_survey_label) {
        cursor += 2.0;
        DrawSeparator(cursor);
    }
    // The side box spans the site and depth rows. With title and survey shown it runs from 3.5 to
    // 5.5 rows. With neither site nor depth shown, its line has zero length.
    const double sideBoxTop = cursor;
    if (setup.show_site_label) {
        cursor += 1.0;
        DrawSeparator(cursor);
    }
    if (setup.show_depth_label) {
        cursor += 1.0;
        DrawSeparator(cursor);
    }
    const double sideBoxBottom = cursor;
    if (setup.show_date_label) {
        cursor += 1.0;
        DrawSeparator(cursor);
    }
    // The company band is last, so its separator is drawn without moving the cursor.
    if (setup.show_company_label)
        DrawSeparator(cursor + 2.0);
    Target->SetPenWidth(ThinPen);
    Target->DrawVertLine(CaptionWidth, columnTop, columnLength);
    // The side box stands whether or not the number is shown, so the texts beside it keep
    // their place.
    Target->DrawVertLine(Paper.label_width - SideBoxWidth, RowsToY(sideBoxTop), RowsToY(sideBoxBottom - sideBoxTop));
    DrawOuterFrame();
}

void TDrawBoxLabel::DrawBox2Captions()
{
    const TBoxLabelSetup& setup = Setup();
    Target->SetFontName(setup.item_font_name);
    double cursor = 0.0;
    if (setup.show_title) {
        Target->SetFontPoint(setup.title_font_point);
        // The title is centred across the whole label, at the middle of its 1.5-row band, 0.75
        // rows down.
        DrawTextAt(Paper.label_width / 2, RowsToY(0.75), DataTextWidth, setup.title);
        cursor = 1.5;
    }
    Target->SetFontPoint(setup.survey_font_point);
    if (setup.show_survey_label)
        DrawCaptionText(cursor, 2.0, setup.survey_label);
    Target->SetFontPoint(setup.other_font_point);
    // Drawn before the site caption moves the cursor, so the number's caption sits in the side
    // box's first row, beside the site row.
    if (setup.show_number)
        DrawTextAt(Paper.label_width - SideBoxWidth / 2, RowsToY(cursor + 0.5), SideBoxWidth, setup.page_number_label);
    if (setup.show_site_label)
        DrawCaptionText(cursor, 1.0, setup.site_label);
    if (setup.show_depth_label)
        DrawCaptionText(cursor, 1.0, setup.depth_label);
    if (setup.show_date_label)
        DrawCaptionText(cursor, 1.0, setup.dates_label);
    if (setup.show_company_label)
        DrawCaptionText(cursor, 2.0, setup.company_label);
}

void TDrawBoxLabel::DrawBox2Texts(int row)
{
    const TVeltropBoxData& document = *Boxes();
    const TBoxLabelSetup& setup = document.Setup;
    const TBoxLabelData& label = Row(row);
    Target->SetFontName(setup.data_font_name);
    // The texts start below the title band, matching the frame and the captions.
    double cursor = setup.show_title ? 1.5 : 0.0;
    Target->SetFontPoint(setup.survey_font_point);
    if (setup.show_survey_label)
        DrawBandText(cursor, 2.0, label.survey);
    Target->SetFontPoint(setup.other_font_point);
    // Site and depth range stay clear of the side box, whether or not the number is shown.
    const int besideSideBoxX = DataCentreX - SideBoxWidth / 2;
    const int besideSideBoxWidth = DataTextWidth - SideBoxWidth;
    if (setup.show_site_label) {
        DrawTextAt(besideSideBoxX, RowsToY(cursor + 0.5), besideSideBoxWidth, label.site);
        cursor += 1.0;
    }
    // Placed after the site step, so with the site shown the number lands in the side box's second
    // row, under its caption.
    if (setup.show_number)
        DrawTextAt(Paper.label_width - SideBoxWidth / 2, RowsToY(cursor + 0.5), DataTextWidth, label.number);
    if (setup.show_depth_label) {
        DrawTextAt(besideSideBoxX, RowsToY(cursor + 0.5), besideSideBoxWidth, document.GetDepthRangeText(label));
        cursor += 1.0;
    }
    // The dates row lies below the side box and spans the full data column again.
    if (setup.show_date_label)
        DrawLineText(cursor, 1.0, document.GetDatesText(label));
    if (setup.show_company_label)
        DrawBandText(cursor, 2.0, label.company);
}

// --- free1 and free2 ---

void TDrawBoxLabel::DrawTrimMarks()
{
    const int width = Paper.label_width;
    const int height = Paper.label_height;
    // A gap of 600 gives arms of 300; a gap of 3000 is capped at 1000.
    const int arm = std::min(Paper.horz_space / 2, LongestTrimArm);
    Target->SetPenWidth(ThinPen);
    Target->SetPenColor(TrimMarkColor);
    // An L at each corner whose arms carry the label's edges outward. The far edges of a label
    // as large as a file can hold end near the end of int, so their arms are added in 64 bits.
    const auto armEnd = [arm](int edge) { return edge == 0 ? -arm : ClampToInt(std::int64_t{edge} + arm); };
    const int corners[4][2] = {{0, 0}, {width, 0}, {0, height}, {width, height}};
    // For the corner (width, 0) the mark runs from (width + arm, 0) to the corner and on to
    // (width, -arm), so its arms lie along the edges outside the label.
    for (const auto& [x, y] : corners) {
        Target->MoveTo(armEnd(x), y);
        Target->LineTo(x, y);
        Target->LineTo(x, armEnd(y));
    }
    // The ink colour is restored so that later lines are not grey.
    Target->SetPenColor(LabelInkColor);
}

void TDrawBoxLabel::DrawFreeTexts(int row)
{
    const TBoxLabelSetup& setup = Setup();
    Target->SetFontName(setup.data_font_name);
    // The title uses the title size. DrawTextStack then sets the survey and other sizes itself.
    Target->SetFontPoint(setup.title_font_point);
    double cursor = 0.0;
    if (!setup.title.isEmpty())
        DrawLineText(cursor, 2.0, setup.title);
    // The free styles give the survey 1.5 rows and the company 1 row, matching PlannedRows, and
    // draw each on one line with "\" removed.
    DrawTextStack(cursor, row, {1.5, 1.0, &TDrawBoxLabel::DrawJoinedText});
}
