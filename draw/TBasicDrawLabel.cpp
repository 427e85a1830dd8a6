/*
 * Lays out a document's rows as labels on a grid on A4 paper and draws one page of them through
 * TQdDrawIF. Attach takes the target, document and paper setup and turns the paper.
 * AttachPlacement then works out the grid's pitch, the row height and the caption and data columns
 * from that setup, so it must follow Attach. DrawLabelPage walks the page's positions, DrawLabel
 * matches each with the next row to print and picks its colours, and the text helpers centre each
 * line in its column at the middle of its rows.
 */
#include "draw/TBasicDrawLabel.h"

#include <QStringList>
#include <algorithm>

#include "base/ZelvoNumUtil.h"
#include "draw/Qddrawif.h"
#include "label/TBasicVeltropData.h"

namespace {

struct CaptionStep {
    int MinLabelWidth;
    int CaptionWidth;
};

// Widest first, so the first step the label reaches wins: a 5000-wide label gets 1500, one of 3000
// or less gets 1000.
constexpr CaptionStep CaptionLadder[] = {
    {10001, 3000},
    {8001, 2500},
    {6001, 2000},
    {4001, 1500},
    {3001, 1200},
};
constexpr int NarrowestCaptionWidth = 1000;
// Free room on each side of a column's text.
constexpr int ColumnPadding = 100;
constexpr int FullFontWidth = 100;

} // namespace

int CaptionWidthOfLabel(int labelWidth)
{
    for (const CaptionStep& step : CaptionLadder) {
        if (labelWidth >= step.MinLabelWidth)
            return step.CaptionWidth;
    }
    return NarrowestCaptionWidth;
}

void TBasicDrawLabel::Attach(TQdDrawIF* target, TBasicVeltropData* document, const TPaperSetup& paper)
{
    Target = target;
    Document = document;
    Paper = paper;
    CurrentSheet = nullptr;
    if (!Target)
        return;
    if (Paper.portrait)
        Target->SetPaperSize(TPaperSetup::A4Width, TPaperSetup::A4Height);
    else
        Target->SetPaperSize(TPaperSetup::A4Height, TPaperSetup::A4Width);
}

void TBasicDrawLabel::AttachPlacement(double textRows)
{
    PositionIndex = 0;
    // An invalid setup has no positions, so every drawing loop runs zero times.
    LabelsPerPage = Paper.IsValid() ? Paper.horz_labels * Paper.vert_labels : 0;
    GridLeft = Paper.margin_left;
    GridTop = Paper.margin_top;
    // Pitches in 64 bits so a size plus a gap cannot overflow.
    PitchX = std::int64_t{Paper.label_width} + Paper.horz_space;
    PitchY = std::int64_t{Paper.label_height} + Paper.vert_space;
    // Zero rows give a row height of 0 rather than a division by zero.
    RowHeight = textRows > 0 ? Paper.label_height / textRows : 0.0;
    CaptionWidth = CaptionWidthOfLabel(Paper.label_width);
    CaptionCentreX = CaptionWidth / 2;
    CaptionTextWidth = CaptionWidth - 2 * ColumnPadding;
    // A 7000-wide label gets a 2000 caption: caption centre 1000 and text width 1800, data centre
    // (2000 + 7000) / 2 = 4500 and data width 7000 - 200 - 2000 = 4800.
    DataCentreX = TruncateToInt((std::int64_t{CaptionWidth} + Paper.label_width) * 0.5);
    DataTextWidth = ClampToInt(std::int64_t{Paper.label_width} - 2 * ColumnPadding - CaptionWidth);
}

bool TBasicDrawLabel::IsPreview() const
{
    return Target->GetDevice() == PreviewDeviceType;
}

void TBasicDrawLabel::PositionCorner(int position, int& x, int& y) const
{
    const int columns = Paper.horz_labels;
    // Row-major: with 3 columns, position 4 is column 1 of row 1.
    x = ClampToInt(GridLeft + (position % columns) * PitchX);
    y = ClampToInt(GridTop + (position / columns) * PitchY);
}

void TBasicDrawLabel::DrawLabelPage(int pageIndex)
{
    // A layout the page setup refuses (values still being typed) has no positions to draw.
    if (!Target || !Document || !Paper.IsValid())
        return;
    PositionIndex = 0;
    SetPageFont();
    Target->SetFontWidth(FullFontWidth);

    int x = 0;
    int y = 0;
    // A document with no rows shows, on its first page, an empty label at every position.
    if (pageIndex == 0 && GetRowCount() == 0) {
        Target->SetPenColor(LabelInkColor);
        Target->SetTextColor(LabelInkColor);
        for (int position = 0; position < LabelsPerPage; ++position) {
            PositionCorner(position, x, y);
            DrawEmptyLabel(x, y);
        }
        return;
    }
    if (pageIndex < 0 || pageIndex >= static_cast<int>(Document->Sheets.size()))
        return;
    CurrentSheet = &Document->Sheets[static_cast<std::size_t>(pageIndex)];
    if (!IsPreview()) {
        // On paper, a page whose positions are all switched off prints nothing; the preview still
        // shows them.
        while (PositionIndex < LabelsPerPage && !CurrentSheet->GetPrintableByIndex(PositionIndex))
            ++PositionIndex;
        if (PositionIndex == LabelsPerPage)
            return;
    }
    int row = Document->GetSheetFirstLabel(pageIndex);
    if (IsNotSetInt(row))
        return;
    for (; PositionIndex < LabelsPerPage; ++PositionIndex) {
        PositionCorner(PositionIndex, x, y);
        // DrawLabel hands back the row the next position starts from.
        row = DrawLabel(x, y, row);
    }
}

int TBasicDrawLabel::DrawLabel(int x, int y, int row)
{
    const int rowCount = GetRowCount();
    while (row < rowCount && !GetRowPrint(row))
        ++row;
    // Printable positions of the preview run on past the last row, so "left" is a bound.
    const bool rowLeft = row < rowCount;
    const bool preview = IsPreview();
    // On paper, positions after the last row are left blank.
    if (!rowLeft && !preview)
        return row;
    // The body is drawn relative to the label's corner.
    Target->SetOrigin(x, y);
    const bool printable = CurrentSheet->GetPrintableByIndex(PositionIndex);
    if (printable) {
        const TColor color = rowLeft ? LabelInkColor : LabelAfterLastRowColor;
        Target->SetPenColor(color);
        Target->SetTextColor(color);
    } else {
        // On paper a switched-off position is skipped; the preview greys it.
        if (!preview)
            return row;
        Target->SetPenColor(LabelSwitchedOffColor);
        Target->SetTextColor(LabelSwitchedOffColor);
        Target->SetFillColor(LabelSwitchedOffFill);
        Target->FillRect(TRect{0, 0, Paper.label_width, Paper.label_height});
    }
    DrawLabelBody(row, printable && rowLeft);
    // Only a printable position uses up a row, so the row goes on to the next position that takes
    // it.
    return printable ? row + 1 : row;
}

int TBasicDrawLabel::RowsToY(double rows) const
{
    // With a 3800-high label of 8 rows, RowHeight is 475 and 1.5 rows give 712.
    return TruncateToInt(rows * RowHeight);
}

void TBasicDrawLabel::DrawCentredText(int centreX, int maxWidth, int y, const QString& text)
{
    Target->TextOutFit(centreX, y, maxWidth, LabelTextAlign, text);
}

void TBasicDrawLabel::DrawCaptionText(double& cursor, double rows, const QString& text)
{
    // Centred on the middle of its rows: cursor 2, one row and RowHeight 475 give y = 1187.
    DrawCentredText(CaptionCentreX, CaptionTextWidth, RowsToY(cursor + rows * 0.5), text);
    cursor += rows;
}

void TBasicDrawLabel::DrawLineText(double& cursor, double rows, const QString& text)
{
    DrawCentredText(DataCentreX, DataTextWidth, RowsToY(cursor + rows * 0.5), text);
    cursor += rows;
}

void TBasicDrawLabel::DrawBandText(double& cursor, double rows, const QString& text)
{
    // Split at backslashes; a text without one is a single line, and only the first two parts are
    // drawn.
    const QStringList parts = text.split(QLatin1Char('\\'));
    if (parts.size() < 2) {
        DrawLineText(cursor, rows, text);
        return;
    }
    // Measured in line order: the device sees the first line first.
    const int firstRatio = Target->GetFitWidthRatio(DataTextWidth, parts[0]);
    const int secondRatio = Target->GetFitWidthRatio(DataTextWidth, parts[1]);
    // Both lines share the narrower ratio, so they match in width.
    Target->SetFontWidth(std::min(firstRatio, secondRatio));
    const double middle = (cursor + rows * 0.5) * RowHeight;
    // Half a row above and below the middle: cursor 0, two rows and RowHeight 475 put the lines at
    // 237 and 712.
    DrawCentredText(DataCentreX, DataTextWidth, TruncateToInt(middle - 0.5 * RowHeight), parts[0]);
    DrawCentredText(DataCentreX, DataTextWidth, TruncateToInt(middle + 0.5 * RowHeight), parts[1]);
    // Full width is restored for the texts that follow.
    Target->SetFontWidth(FullFontWidth);
    cursor += rows;
}
