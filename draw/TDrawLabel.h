#pragma once

// The sample-bottle label renderer: up to seven items stacked from top to bottom (survey, hole,
// depth range, N value, soil, sampling date, company), each with its caption in a narrow column
// on the left and the row's value on the right, in a thin-lined grid inside a thick frame.

#include "draw/TBasicDrawLabel.h"

class TVeltropData;

class TDrawLabel : public TBasicDrawLabel {
public:
    TDrawLabel() = default;
    ~TDrawLabel() override = default;

    // A document that is not a bottle-label document is drawn as nothing.
    void Attach(TQdDrawIF* target, TBasicVeltropData* document, const TPaperSetup& paper) override;
    void DrawPage(int pageIndex) override;

    void DrawFrame();
    // Captions of every shown item; the N caption takes the two-part form for a row that
    // stands for the part of a test inside one soil layer. row may name no row.
    void DrawCaptions(int row);
    // The values of a row of the document.
    void DrawTexts(int row);

protected:
    int GetRowCount() const override;
    bool GetRowPrint(int row) const override;
    void SetPageFont() override;
    void DrawEmptyLabel(int x, int y) override;
    void DrawLabelBody(int row, bool withTexts) override;

private:
    const TVeltropData* Bottles() const;
    bool IsPartRow(int row) const;
};
