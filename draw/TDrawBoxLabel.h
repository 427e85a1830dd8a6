#pragma once

// The soil-specimen-box label renderer: one label per box in the setup's style. The framed
// styles (box1, box2) have a caption column beside a data column inside a thick frame, box2 with
// an optional title band and a side box for the number; the frameless styles (free1, free2,
// drawn alike) centre the title and the data texts on the label, with optional grey trim marks.

#include "draw/TBasicDrawLabel.h"

class TVeltropBoxData;
class TBoxLabelSetup;
class TBoxLabelData;

class TDrawBoxLabel : public TBasicDrawLabel {
public:
    TDrawBoxLabel();
    ~TDrawBoxLabel() override = default;

    // Fixes the row plan and the column geometry of the setup's style at this moment. A document
    // that is not a box-label document is drawn as nothing.
    void Attach(TQdDrawIF* target, TBasicVeltropData* document, const TPaperSetup& paper) override;
    void DrawPage(int pageIndex) override;

    // --- the layouts, at the current origin; the row's texts only when withTexts ---
    void DrawBox1Label(int row, bool withTexts);
    void DrawBox2Label(int row, bool withTexts);
    // free1 and free2.
    void DrawFreeLabel(int row, bool withTexts);

    void DrawBox1Frame();
    void DrawBox1Captions();
    void DrawBox1Texts(int row);
    void DrawBox2Frame();
    void DrawBox2Captions();
    void DrawBox2Texts(int row);
    void DrawTrimMarks();
    void DrawFreeTexts(int row);

protected:
    int GetRowCount() const override;
    bool GetRowPrint(int row) const override;
    void SetPageFont() override;
    void DrawEmptyLabel(int x, int y) override;
    void DrawLabelBody(int row, bool withTexts) override;

    // One line in the data column with every "\" taken out.
    void DrawJoinedText(double& cursor, double rows, const QString& text);

private:
    // How a text stack places its survey name and company, which may hold "\".
    struct TextStack {
        double SurveyRows;
        double CompanyRows;
        void (TDrawBoxLabel::*PlaceTwoLineText)(double& cursor, double rows, const QString& text);
    };

    const TVeltropBoxData* Boxes() const;
    // The row's texts from the survey name down, one below the other in the data column, from
    // the cursor on: the body of box1 and of the frameless styles.
    void DrawTextStack(double& cursor, int row, const TextStack& stack);
    const TBoxLabelSetup& Setup() const;
    const TBoxLabelData& Row(int row) const;
    // False when the row plan is empty (only a setup made in code): such a label has no rows to
    // caption or fill, so only its frame or trim marks are drawn.
    bool HasRows() const;
    // A line across the label at that many rows from the top, left to the outer frame when it
    // falls on the bottom edge.
    void DrawSeparator(double rows);
    void DrawOuterFrame();
    void DrawTextAt(int x, int y, int maxWidth, const QString& text);
};
