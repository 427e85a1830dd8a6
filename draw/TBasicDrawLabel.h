#pragma once

// The label renderer base: which row goes to which position of which page, where each position
// lies on the paper, the greying of switched-off positions in the preview, and the text placing
// that every label kind shares. A concrete renderer adds what one label of its kind looks like.

#include <QString>
#include <cstdint>

#include "draw/Qddrawbase.h"
#include "label/TPaperSetup.h"

class TQdDrawIF;
class TBasicVeltropData;
class TLabelSheet;

// Colours of the placement (0x00BBGGRR).
inline constexpr TColor LabelInkColor = 0x000000;
inline constexpr TColor LabelAfterLastRowColor = 0xC0C0C0;
inline constexpr TColor LabelSwitchedOffColor = 0x808080;
inline constexpr TColor LabelSwitchedOffFill = 0xF0F0F0;
// Centred on the point both ways.
inline constexpr int LabelTextAlign = AlignCenter | AlignMiddle;
// The device type that is the preview; every other one is paper.
inline constexpr int PreviewDeviceType = 1;

// Width of the caption column at a label's left edge for a label of the given width.
int CaptionWidthOfLabel(int labelWidth);

class TBasicDrawLabel {
public:
    TBasicDrawLabel() = default;
    virtual ~TBasicDrawLabel() = default;
    TBasicDrawLabel(const TBasicDrawLabel&) = delete;
    TBasicDrawLabel& operator=(const TBasicDrawLabel&) = delete;

    // Keeps the facade and the document (neither owned), copies the paper setup and sets the
    // facade's paper by its orientation. Concrete renderers call this first, then AttachPlacement.
    virtual void Attach(TQdDrawIF* target, TBasicVeltropData* document, const TPaperSetup& paper);
    // Draws the page of that index on the facade's current device, between the caller's
    // BeginDraw and EndDraw.
    virtual void DrawPage(int pageIndex) = 0;

    // --- placement state (1/100 mm, label coordinates), fixed by attaching ---
    int PositionIndex = 0;
    int LabelsPerPage = 0;
    int GridLeft = 0;
    int GridTop = 0;
    // Kept in 64 bits so that a corner far down a large layout cannot overflow.
    std::int64_t PitchX = 0;
    std::int64_t PitchY = 0;
    double RowHeight = 0.0;
    int CaptionWidth = 0;
    int CaptionCentreX = 0;
    int CaptionTextWidth = 0;
    int DataCentreX = 0;
    int DataTextWidth = 0;

protected:
    // The placement state for a label of textRows rows, with the caption column by its rule.
    void AttachPlacement(double textRows);

    // The page drawing both kinds share: empty labels on page 0 of a document without rows,
    // else the page's rows on its printable positions, from its first row on.
    void DrawLabelPage(int pageIndex);
    // One position at the paper point (x, y) offered the given row: rows not to print are
    // skipped, colours chosen by the position's flag and by whether a row is left, a
    // switched-off position greyed in the preview and left blank on paper. Returns the row for
    // the next position.
    int DrawLabel(int x, int y, int row);

    // --- text placing in label coordinates; each moves the cursor (in rows) past its band ---
    // One line centred in the band, in the caption column.
    void DrawCaptionText(double& cursor, double rows, const QString& text);
    // One line centred in the band, in the data column.
    void DrawLineText(double& cursor, double rows, const QString& text);
    // The text split at "\": up to two lines one row apart about the band's middle, sharing one
    // character width; the first two parts only. A text without "\" is one line.
    void DrawBandText(double& cursor, double rows, const QString& text);
    // A row count in label coordinates, truncated.
    int RowsToY(double rows) const;

    // --- what the kind supplies ---
    virtual int GetRowCount() const = 0;
    virtual bool GetRowPrint(int row) const = 0;
    // The font size every page starts with.
    virtual void SetPageFont() = 0;
    // The label of an empty document at the paper point (x, y): frame and captions.
    virtual void DrawEmptyLabel(int x, int y) = 0;
    // Frame and captions of the label at the current origin, with the row's values when
    // withTexts; row may be beyond the rows (a position after the last one).
    virtual void DrawLabelBody(int row, bool withTexts) = 0;

    TQdDrawIF* Target = nullptr;
    TBasicVeltropData* Document = nullptr;
    TPaperSetup Paper;
    // The sheet of the page being drawn; valid only while it is drawn.
    const TLabelSheet* CurrentSheet = nullptr;

private:
    bool IsPreview() const;
    // The corner of a position of the page on the paper, held within int.
    void PositionCorner(int position, int& x, int& y) const;
    void DrawCentredText(int centreX, int maxWidth, int y, const QString& text);
};
