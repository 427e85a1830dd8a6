#pragma once

#include <QDialog>
#include <optional>

#include "label/TPaperSetup.h"
#include "ui/PageLayoutArithmetic.h"

class QButtonGroup;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

// "用紙の設定": margins, spacing, counts and label size of a sheet, in millimetres. Along each axis
// the dialog keeps the labels filling the sheet: a changed margin or spacing recomputes the label
// size, a changed count or label size recomputes the spacing, and a changed orientation both
// spacings, with fewer labels along an axis of the turned sheet that cannot hold them all; turning
// back a sheet left as the turn made it gives the layout from before the turn.
// "更新" shows the typed layout in the owner's preview and "設定" accepts it, each only when it is
// one the program can lay out and its labels fit the sheet in force, none over another.
class TPrintPageSetupDialog : public QDialog {
    Q_OBJECT
public:
    explicit TPrintPageSetupDialog(QWidget* owner);

    // Writes the setup into the edits as it is stored, recomputing nothing: a layout that does not
    // fill the sheet keeps its spacings until the user changes a value they depend on. The
    // orientation group is shown only with showOrientation.
    void FillControls(const TPaperSetup& paper, bool showOrientation);
    // Reads the edits and the orientation in force into the setup. Raises EConvertError on a
    // length that MMTextToInt refuses, the setup then partly written.
    void ReadControls(TPaperSetup& paper) const;
    // Reads the edits as ReadControls does into a copy and writes it into the setup only when every
    // length holds a number, the layout passes TPaperSetup::IsValid and has no misfit on the sheet
    // in force (TPaperSetup::Misfit); otherwise shows why and leaves the setup alone.
    bool ReadCheckedControls(TPaperSetup& paper) const;

    // The last turn of the sheet, kept across dialogs by the caller: turning back while the edits
    // still show what that turn made restores the layout it was made from.
    void SetLastTurn(const std::optional<TPaperTurn>& turn);
    const std::optional<TPaperTurn>& LastTurn() const;

    // "設定" and every other way of accepting: the dialog closes only on a layout that
    // ReadCheckedControls takes.
    void accept() override;

    // The four recomputations; each does nothing while another one runs.
    void CalcLabelHeight();
    void CalcLabelWidth();
    void CalcHorzSpace();
    void CalcVertSpace();
    // Rewrites a millimetre edit in the two-decimal form of the value it stands for.
    void FormatMMEdit(QLineEdit* edit);
    void ApplyButtonClick();

    QGroupBox* MarginGroup;
    QLineEdit* TopEdit;
    QLineEdit* LeftEdit;
    QLineEdit* RightEdit;
    QLineEdit* BottomEdit;
    QLineEdit* HorzSpaceEdit;
    QLineEdit* VertSpaceEdit;
    QGroupBox* LabelGroup;
    QLineEdit* HorzEdit;
    QLineEdit* VertEdit;
    QLineEdit* LabelWidthEdit;
    QLineEdit* LabelHeightEdit;
    // Items 0 "縦" (portrait) and 1 "横" by id.
    QGroupBox* PaperRotationRadios;
    QButtonGroup* PaperRotationItems;
    QPushButton* ApplyButton;
    QPushButton* OkButton;
    QPushButton* CancelButton;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The edits that lay out one axis.
    struct TAxisEdits {
        QLineEdit* nearMargin;
        QLineEdit* farMargin;
        QLineEdit* spacing;
        QLineEdit* count;
        QLineEdit* size;
    };
    TAxisEdits EditsOf(TPaperAxis axis) const;

    // The orientation in force: the group's choice while it is shown, else the setup's own.
    bool PortraitInForce() const;
    // The length of the sheet of that orientation along the axis.
    std::int32_t SheetLength(TPaperAxis axis) const;
    // The label size that fills the axis.
    void FitLabelSize(TPaperAxis axis);
    // The spacing that fills the axis; on a turned sheet, first as many labels as fit it with a
    // spacing of at least 0 when the count does not (TurnedAxis).
    void FitSpacing(TPaperAxis axis, bool turned);
    // The other orientation was chosen: the layout from before the last turn when the edits still
    // show what that turn made, else both spacings refit to the new sheet as a change of the
    // counts refits one.
    void TurnSheet();
    // Writes the ten values into the edits as they are, recomputing nothing.
    void WriteLayout(const TPaperSetup& paper);
    // The edits read as ReadControls reads them, on the sheet of that orientation; nothing when a
    // length is no number.
    std::optional<TPaperSetup> ShownLayout(bool portrait) const;
    // Runs one recomputation unless another one runs, and writes its result into the edit; a
    // failure is shown and leaves the edit as it was.
    template <class Compute>
    void Recompute(QLineEdit* result, Compute compute);

    bool FUpdating = false;
    bool FShowOrientation = false;
    bool FPortrait = true;
    std::optional<TPaperTurn> FLastTurn;
};

// Runs the dialog over the setup; true when the user confirmed and the setup was written, false
// with the setup untouched otherwise. With lastTurn, the dialog starts from that turn and, when
// confirmed, leaves its own last turn there.
bool ExecutePrintPageSetupDialog(QWidget* owner, TPaperSetup& paper, bool showOrientation,
                                 std::optional<TPaperTurn>* lastTurn = nullptr);
