/*
 * Page-setup dialog that edits margins, spacings, label counts and label sizes as millimetre text
 * in 1/100 mm. Each edit recomputes the dependent value along its axis: margin and spacing edits
 * give a new label size, count and size edits give a new spacing. FUpdating keeps text the dialog
 * writes itself from starting further recomputations. Turning the sheet refits both axes and
 * stores the turn in FLastTurn, so turning back with nothing edited restores the earlier layout.
 * ReadCheckedControls checks a layout before Ok closes the dialog, before Apply, and once more
 * after the dialog runs.
 */
#include "ui/Printpagesetupdlg.h"

#include <QButtonGroup>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <cmath>
#include <limits>

#include "base/EConvertError.h"
#include "base/MessageSink.h"
#include "base/Zelvodatacheck.h"
#include "ui/Cnveltropmain.h"
#include "ui/DialogRunner.h"
#include "ui/HandlerGuard.h"

namespace {

const QString RefusedLayoutText = QStringLiteral("ラベルの配置とサイズが正しくありません");

QLineEdit* MakeNumberEdit(const QString& text, QWidget* parent)
{
    auto* edit = new QLineEdit(text, parent);
    edit->setAlignment(Qt::AlignRight);
    // With input methods off, typing arrives as key presses that eventFilter can screen.
    edit->setAttribute(Qt::WA_InputMethodEnabled, false);
    edit->setFixedWidth(72);
    return edit;
}

// A length edit of the grid: its caption, the edit and "mm" in one row.
void AddLengthRow(QGridLayout* grid, int row, const QString& caption, QLineEdit* edit)
{
    grid->addWidget(new QLabel(caption), row, 0);
    grid->addWidget(edit, row, 1);
    grid->addWidget(new QLabel(QStringLiteral("mm")), row, 2);
}

// A length as the recomputations read it: the typed number as a double.
double LengthOf(const QLineEdit* edit)
{
    // The NaN fallback marks text TextToNumber cannot read; the error raised from it ends the
    // recomputation that asked for the length.
    const double length = TextToNumber(edit->text(), std::numeric_limits<double>::quiet_NaN());
    if (std::isnan(length))
        throw EConvertError(QStringLiteral("'%1' は浮動小数点数ではありません").arg(edit->text()));
    return length;
}

bool IsLengthCharacter(QChar c)
{
    // Only digits and the point are allowed; a sign typed as a key is refused, although
    // MMTextToInt would read one.
    return (c >= u'0' && c <= u'9') || c == u'.';
}

}  // namespace

TPrintPageSetupDialog::TPrintPageSetupDialog(QWidget* owner) : QDialog(owner)
{
    setWindowTitle(QStringLiteral("用紙の設定"));

    MarginGroup = new QGroupBox(QStringLiteral("余白と間隔"), this);
    TopEdit = MakeNumberEdit(QStringLiteral("8.75"), MarginGroup);
    LeftEdit = MakeNumberEdit(QStringLiteral("5.50"), MarginGroup);
    RightEdit = MakeNumberEdit(QStringLiteral("6.50"), MarginGroup);
    BottomEdit = MakeNumberEdit(QStringLiteral("15.25"), MarginGroup);
    HorzSpaceEdit = MakeNumberEdit(QStringLiteral("9.00"), MarginGroup);
    VertSpaceEdit = MakeNumberEdit(QStringLiteral("12.00"), MarginGroup);
    auto* margins = new QGridLayout(MarginGroup);
    AddLengthRow(margins, 0, QStringLiteral("上"), TopEdit);
    AddLengthRow(margins, 1, QStringLiteral("左"), LeftEdit);
    AddLengthRow(margins, 2, QStringLiteral("右"), RightEdit);
    AddLengthRow(margins, 3, QStringLiteral("下"), BottomEdit);
    AddLengthRow(margins, 4, QStringLiteral("ラベル間隔 横"), HorzSpaceEdit);
    AddLengthRow(margins, 5, QStringLiteral("ラベル間隔 縦"), VertSpaceEdit);
    margins->setColumnStretch(3, 1);

    LabelGroup = new QGroupBox(QStringLiteral("ラベル配置とサイズ"), this);
    HorzEdit = MakeNumberEdit(QStringLiteral("3"), LabelGroup);
    VertEdit = MakeNumberEdit(QStringLiteral("6"), LabelGroup);
    // The counts take digits only, empty included; an empty count reads as 1 through CountOrOne.
    auto* digitsOnly = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this);
    HorzEdit->setValidator(digitsOnly);
    VertEdit->setValidator(digitsOnly);
    LabelWidthEdit = MakeNumberEdit(QStringLiteral("60.00"), LabelGroup);
    LabelHeightEdit = MakeNumberEdit(QStringLiteral("35.50"), LabelGroup);
    auto* counts = new QHBoxLayout;
    counts->addWidget(HorzEdit);
    counts->addWidget(new QLabel(QStringLiteral("× 縦")));
    counts->addWidget(VertEdit);
    counts->addStretch();
    auto* labels = new QGridLayout(LabelGroup);
    labels->addWidget(new QLabel(QStringLiteral("配列  横")), 0, 0);
    labels->addLayout(counts, 0, 1, 1, 3);
    AddLengthRow(labels, 1, QStringLiteral("ラベル幅"), LabelWidthEdit);
    AddLengthRow(labels, 2, QStringLiteral("ラベル高さ"), LabelHeightEdit);
    labels->setColumnStretch(3, 1);

    PaperRotationRadios = new QGroupBox(QStringLiteral("用紙の向き"), this);
    PaperRotationItems = new QButtonGroup(this);
    auto* rotation = new QHBoxLayout(PaperRotationRadios);
    const QString rotationCaptions[] = {QStringLiteral("縦"), QStringLiteral("横")};
    for (int id = 0; id < 2; ++id) {
        auto* item = new QRadioButton(rotationCaptions[id], PaperRotationRadios);
        PaperRotationItems->addButton(item, id);
        rotation->addWidget(item);
    }
    PaperRotationItems->button(0)->setChecked(true);
    // The orientation group stays hidden unless FillControls is asked to show it.
    PaperRotationRadios->hide();

    ApplyButton = new QPushButton(QStringLiteral("更新"), this);
    OkButton = new QPushButton(QStringLiteral("設定"), this);
    CancelButton = new QPushButton(QStringLiteral("キャンセル"), this);
    // Enter in a count edit would otherwise close the dialog through the first button.
    for (QPushButton* button : {ApplyButton, OkButton, CancelButton})
        button->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ApplyButton);
    buttons->addWidget(OkButton);
    buttons->addWidget(CancelButton);

    auto* page = new QVBoxLayout(this);
    page->addWidget(MarginGroup);
    page->addWidget(LabelGroup);
    page->addWidget(PaperRotationRadios);
    page->addLayout(buttons);
    page->setSizeConstraint(QLayout::SetFixedSize);

    connect(ApplyButton, &QPushButton::clicked, this, &TPrintPageSetupDialog::ApplyButtonClick);
    connect(OkButton, &QPushButton::clicked, this, &TPrintPageSetupDialog::accept);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    // Changing a vertical margin or the vertical spacing refits the label height so the column
    // still fills the sheet.
    for (QLineEdit* edit : {TopEdit, BottomEdit, VertSpaceEdit})
        connect(edit, &QLineEdit::textChanged, this, &TPrintPageSetupDialog::CalcLabelHeight);
    for (QLineEdit* edit : {LeftEdit, RightEdit, HorzSpaceEdit})
        connect(edit, &QLineEdit::textChanged, this, &TPrintPageSetupDialog::CalcLabelWidth);
    // Changing the across count or the label width refits the horizontal spacing instead.
    for (QLineEdit* edit : {HorzEdit, LabelWidthEdit})
        connect(edit, &QLineEdit::textChanged, this, &TPrintPageSetupDialog::CalcHorzSpace);
    for (QLineEdit* edit : {VertEdit, LabelHeightEdit})
        connect(edit, &QLineEdit::textChanged, this, &TPrintPageSetupDialog::CalcVertSpace);
    // idToggled fires for both the button that unchecks and the one that checks; acting only on
    // checked turns the sheet once per switch.
    connect(PaperRotationItems, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked)
            TurnSheet();
    });
    // The count edits have validators and no millimetre format, so only the length edits are
    // filtered.
    for (QLineEdit* edit :
         {TopEdit, LeftEdit, RightEdit, BottomEdit, HorzSpaceEdit, VertSpaceEdit, LabelWidthEdit, LabelHeightEdit})
        edit->installEventFilter(this);
}

void TPrintPageSetupDialog::FillControls(const TPaperSetup& paper, bool showOrientation)
{
    FShowOrientation = showOrientation;
    // FPortrait decides the sheet whenever the orientation group is hidden (see PortraitInForce).
    FPortrait = paper.portrait;
    {
        // Showing the stored orientation is no turn of the sheet.
        const QSignalBlocker quiet(PaperRotationItems);
        PaperRotationItems->button(paper.portrait ? 0 : 1)->setChecked(true);
    }

    WriteLayout(paper);
    PaperRotationRadios->setVisible(showOrientation);
}

// The rollback restores FUpdating's earlier value, so a call made while it is already true leaves
// it true.
void TPrintPageSetupDialog::WriteLayout(const TPaperSetup& paper)
{
    // Values written are no changes of the user's: nothing is recomputed from them.
    const QScopedValueRollback<bool> updating(FUpdating, true);
    TopEdit->setText(MMText(paper.margin_top));
    LeftEdit->setText(MMText(paper.margin_left));
    RightEdit->setText(MMText(paper.margin_right));
    BottomEdit->setText(MMText(paper.margin_bottom));
    HorzSpaceEdit->setText(MMText(paper.horz_space));
    VertSpaceEdit->setText(MMText(paper.vert_space));
    HorzEdit->setText(QString::number(paper.horz_labels));
    VertEdit->setText(QString::number(paper.vert_labels));
    LabelWidthEdit->setText(MMText(paper.label_width));
    LabelHeightEdit->setText(MMText(paper.label_height));
}

// Reading into a fresh setup means a refused edit loses nothing; the orientation comes from the
// caller.
std::optional<TPaperSetup> TPrintPageSetupDialog::ShownLayout(bool portrait) const
{
    TPaperSetup shown;
    try {
        ReadControls(shown);
    } catch (const EConvertError&) {
        return std::nullopt;
    }
    shown.portrait = portrait;
    return shown;
}

void TPrintPageSetupDialog::TurnSheet()
{
    const bool portrait = PortraitInForce();
    // The group has switched already: what the edits show still stands on the other sheet.
    const std::optional<TPaperSetup> before = ShownLayout(!portrait);
    // After a turn from upright, FLastTurn holds the upright layout and the fitted landscape one;
    // if the edits still equal the fitted one on the way back, the upright layout is restored as
    // it stood.
    if (before && FLastTurn && *before == FLastTurn->turned) {
        // Untouched since the last turn: back to the layout it was made from, as it stood.
        const TPaperSetup restored = FLastTurn->before;
        WriteLayout(restored);
        // Storing the pair swapped lets the next turn restore again, so turning back and forth
        // alternates between the two layouts.
        FLastTurn = TPaperTurn{*before, restored};
        return;
    }
    // Both axes are refitted in turned mode, which may lower a count that no longer fits the new
    // sheet.
    FitSpacing(TPaperAxis::Across, true);
    FitSpacing(TPaperAxis::Down, true);
    const std::optional<TPaperSetup> turned = ShownLayout(portrait);
    // A turn is remembered only when both layouts were readable, so an unreadable layout cannot be
    // restored later.
    FLastTurn.reset();
    if (before && turned)
        FLastTurn = TPaperTurn{*before, *turned};
}

void TPrintPageSetupDialog::SetLastTurn(const std::optional<TPaperTurn>& turn)
{
    FLastTurn = turn;
}

const std::optional<TPaperTurn>& TPrintPageSetupDialog::LastTurn() const
{
    return FLastTurn;
}

// MMTextToInt may throw part way through, after earlier fields have been written, so callers read
// into a copy or a fresh setup.
void TPrintPageSetupDialog::ReadControls(TPaperSetup& paper) const
{
    paper.margin_top = MMTextToInt(TopEdit->text());
    paper.margin_left = MMTextToInt(LeftEdit->text());
    paper.margin_right = MMTextToInt(RightEdit->text());
    paper.margin_bottom = MMTextToInt(BottomEdit->text());
    paper.horz_space = MMTextToInt(HorzSpaceEdit->text());
    paper.vert_space = MMTextToInt(VertSpaceEdit->text());
    paper.horz_labels = CountOrOne(HorzEdit->text());
    paper.vert_labels = CountOrOne(VertEdit->text());
    paper.label_width = MMTextToInt(LabelWidthEdit->text());
    paper.label_height = MMTextToInt(LabelHeightEdit->text());
    paper.portrait = PortraitInForce();
}

bool TPrintPageSetupDialog::ReadCheckedControls(TPaperSetup& paper) const
{
    // Working on a copy leaves paper unchanged on every refusal.
    TPaperSetup read = paper;
    try {
        ReadControls(read);
    } catch (const EConvertError& error) {
        ShowMessageBox(error.Message);
        return false;
    }
    // An empty length edit reads as NullInt, which is refused here before the layout checks.
    const std::int32_t lengths[] = {read.margin_top,  read.margin_left, read.margin_right, read.margin_bottom,
                                    read.horz_space,  read.vert_space,  read.label_width,  read.label_height};
    for (std::int32_t length : lengths)
        if (IsNotSetInt(length)) {
            ShowMessageBox(RefusedLayoutText);
            return false;
        }
    if (!read.IsValid()) {
        ShowMessageBox(RefusedLayoutText);
        return false;
    }
    // Misfit runs only on a layout IsValid accepted, and its message names the axis and the
    // millimetres.
    if (const std::optional<TPaperMisfit> misfit = read.Misfit()) {
        ShowMessageBox(MisfitText(*misfit));
        return false;
    }
    paper = read;
    return true;
}

void TPrintPageSetupDialog::accept()
{
    RunGuarded([this] {
        // The probe is thrown away; the dialog closes only when the check passes.
        TPaperSetup probe;
        if (ReadCheckedControls(probe))
            QDialog::accept();
    });
}

// The order of the edits is near margin, far margin, spacing, count, size, for left to right and
// top to bottom.
TPrintPageSetupDialog::TAxisEdits TPrintPageSetupDialog::EditsOf(TPaperAxis axis) const
{
    if (axis == TPaperAxis::Across)
        return {LeftEdit, RightEdit, HorzSpaceEdit, HorzEdit, LabelWidthEdit};
    return {TopEdit, BottomEdit, VertSpaceEdit, VertEdit, LabelHeightEdit};
}

bool TPrintPageSetupDialog::PortraitInForce() const
{
    return FShowOrientation ? PaperRotationItems->checkedId() == 0 : FPortrait;
}

// An upright sheet gives 21000 across and 29700 down.
std::int32_t TPrintPageSetupDialog::SheetLength(TPaperAxis axis) const
{
    const TSheetSize sheet = SheetSizeFor(PortraitInForce());
    return axis == TPaperAxis::Across ? sheet.width : sheet.height;
}

template <class Compute>
void TPrintPageSetupDialog::Recompute(QLineEdit* result, Compute compute)
{
    // While FUpdating is set, text changes come from the dialog itself and must not start another
    // recomputation.
    if (FUpdating)
        return;
    // Writing the result changes the edit, whose own recomputation must then stay still.
    const QScopedValueRollback<bool> updating(FUpdating, true);
    RunGuarded([&] {
        // When compute throws, the result edit keeps its text.
        const TLayoutLength length = compute();
        switch (length.fault) {
        case TLayoutFault::None:
            result->setText(MMText(length.value));
            break;
        case TLayoutFault::DivisionByZero:
            ShowMessageBox(QStringLiteral("ゼロによる除算"));
            break;
        case TLayoutFault::OutOfRange:
            ShowMessageBox(RefusedLayoutText);
            break;
        }
    });
}

// With the default top and bottom margins 8.75 + 15.25, a spacing of 12.00 and 6 labels:
// trunc(29700 - 100 x (12 x 5 + 24)) = 21300, divided by 6 gives 3550, shown as "35.50".
void TPrintPageSetupDialog::FitLabelSize(TPaperAxis axis)
{
    const TAxisEdits edits = EditsOf(axis);
    Recompute(edits.size, [&] {
        const double nearMargin = LengthOf(edits.nearMargin);
        const double farMargin = LengthOf(edits.farMargin);
        const double spacing = LengthOf(edits.spacing);
        const std::int32_t count = CountOrOne(edits.count->text());
        return LabelSizeFillingSheet(SheetLength(axis), nearMargin, farMargin, spacing, count);
    });
}

// Defaults across: 3 labels of 60.00 with margins 5.50 + 6.50 take 19200, and (21000 - 19200) / 2
// = 900 gives "9.00".
void TPrintPageSetupDialog::FitSpacing(TPaperAxis axis, bool turned)
{
    const TAxisEdits edits = EditsOf(axis);
    Recompute(edits.spacing, [&] {
        const double nearMargin = LengthOf(edits.nearMargin);
        const double farMargin = LengthOf(edits.farMargin);
        const std::int32_t count = CountOrOne(edits.count->text());
        const double size = LengthOf(edits.size);
        const std::int32_t sheet = SheetLength(axis);
        if (!turned)
            return SpacingFillingSheet(sheet, nearMargin, farMargin, size, count);
        // Turned to landscape, 6 labels of 35.50 with 24.00 of margin need 23700 of the 21000
        // down; 5 fit in 20150, leaving (21000 - 20150) / 4 = 212, so 2.12.
        const TTurnedAxis fitted = TurnedAxis(sheet, nearMargin, farMargin, size, count);
        if (fitted.count != count)
            edits.count->setText(QString::number(fitted.count));
        return fitted.spacing;
    });
}

void TPrintPageSetupDialog::CalcLabelHeight()
{
    FitLabelSize(TPaperAxis::Down);
}

void TPrintPageSetupDialog::CalcLabelWidth()
{
    FitLabelSize(TPaperAxis::Across);
}

void TPrintPageSetupDialog::CalcHorzSpace()
{
    FitSpacing(TPaperAxis::Across, false);
}

void TPrintPageSetupDialog::CalcVertSpace()
{
    FitSpacing(TPaperAxis::Down, false);
}

void TPrintPageSetupDialog::FormatMMEdit(QLineEdit* edit)
{
    // "8.7" becomes "8.70" and "8.755" becomes "8.76"; FUpdating is not set, so a changed text
    // also recomputes the dependent edit.
    RunGuarded([edit] { edit->setText(MMText(MMTextToInt(edit->text()))); });
}

void TPrintPageSetupDialog::ApplyButtonClick()
{
    // Apply sends a checked layout to the main window and leaves the dialog open.
    RunGuarded([this] {
        TPaperSetup shown;
        if (ReadCheckedControls(shown))
            MainFormApplyPaperSetup(parentWidget(), shown);
    });
}

bool TPrintPageSetupDialog::eventFilter(QObject* watched, QEvent* event)
{
    auto* edit = qobject_cast<QLineEdit*>(watched);
    if (!edit)
        return QDialog::eventFilter(watched, event);
    if (event->type() == QEvent::FocusOut) {
        // Only leaving the edit for another control counts; a message box or another window
        // taking the focus does not.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            FormatMMEdit(edit);
        // Returning false lets the edit handle its focus loss as usual.
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        // Enter moves to the next control, and the focus leaving then formats the edit; consuming
        // the key keeps it from the dialog.
        focusNextChild();
        return true;
    }
    // Cursor keys, deletion and shortcuts carry no printable character and pass.
    const QString text = key->text();
    // Shortcuts pass, so copy and paste keep working even though a paste can bring other
    // characters.
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    // A single printable character other than a digit or point, such as "-" or "a", drops the
    // whole key press.
    for (QChar c : text)
        if (c.isPrint() && !IsLengthCharacter(c))
            return true;
    return false;
}

bool ExecutePrintPageSetupDialog(QWidget* owner, TPaperSetup& paper, bool showOrientation,
                                 std::optional<TPaperTurn>* lastTurn)
{
    TPrintPageSetupDialog dialog(owner);
    dialog.FillControls(paper, showOrientation);
    // A turn remembered from an earlier run lets this run undo it too.
    if (lastTurn)
        dialog.SetLastTurn(*lastTurn);
    if (RunDialog(dialog) != QDialog::Accepted)
        return false;
    // Accepting has checked the entries already; this writes them.
    if (!dialog.ReadCheckedControls(paper))
        return false;
    // The caller receives the turn memory only after an accepted, checked run.
    if (lastTurn)
        *lastTurn = dialog.LastTurn();
    return true;
}
