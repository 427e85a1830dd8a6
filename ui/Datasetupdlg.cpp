/*
 * Builds the "データ設定" dialog and carries a bottle document's test-to-row options between the dialog
 * and the document. ExecuteDataSetupDialog makes the dialog and has LoadOptions set every control
 * from the document. It then runs the dialog, and only on acceptance has SaveOptions write the
 * controls back. One radio id stands for two document fields, proc_m_layer and merge_soil_names,
 * so LoadOptions and SaveOptions must keep the same id mapping. UnitRadioClick rewrites the sample
 * captions whenever the unit changes, whether the user clicks it or LoadOptions calls it.
 */
#include "ui/Datasetupdlg.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "ui/DialogRunner.h"

namespace {

QLabel* MakeNote(const QString& text, QWidget* parent)
{
    auto* note = new QLabel(text, parent);
    note->setWordWrap(true);
    note->setStyleSheet(QStringLiteral("color: red; font-size: 16px;"));
    return note;
}

// A caption and its two radio buttons in one row of the panel.
void LayOutChoiceRow(QWidget* panel, QLabel* caption, QRadioButton* first, QRadioButton* second)
{
    // Constructing the layout on the panel installs it as the panel's layout; zero margins add no
    // inset around the row beyond the group's own.
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(caption);
    row->addSpacing(12);
    row->addWidget(first);
    row->addWidget(second);
    row->addStretch();
}

}  // namespace

TDataSetupDialog::TDataSetupDialog(QWidget* owner) : QDialog(owner)
{
    setWindowTitle(QStringLiteral("データ設定"));

    ProcMultiLayerRadio = new QGroupBox(QStringLiteral("層をまたぐ試験結果の扱い"), this);
    ProcMultiLayerItems = new QButtonGroup(this);
    auto* items = new QVBoxLayout(ProcMultiLayerRadio);
    const QString captions[] = {
        QStringLiteral("試験深度はそのままで標本土質は最後の土質を用いる"),
        QStringLiteral("試験深度はそのままで標本土質は併記する"),
        QStringLiteral("層毎に分割し、N値は層をまたぐ貫入結果を棄却して計算する"),
        QStringLiteral("層毎に分割し、N値は層区間の貫入量と打撃回数を計算して求める"),
    };
    // Each button's id is its index in captions, and these ids are what LoadOptions checks and
    // SaveOptions switches on.
    for (int id = 0; id < 4; ++id) {
        auto* item = new QRadioButton(captions[id], ProcMultiLayerRadio);
        ProcMultiLayerItems->addButton(item, id);
        items->addWidget(item);
    }
    // Only a default for a dialog made on its own; LoadOptions replaces it from the document.
    ProcMultiLayerItems->button(1)->setChecked(true);

    DisplayNValueGroup = new QGroupBox(QStringLiteral("N値の表示方法"), this);
    UnitTypePanel = new QWidget(DisplayNValueGroup);
    UnitTypeLabel = new QLabel(QStringLiteral("貫入量の単位"), UnitTypePanel);
    UnitMMRadio = new QRadioButton(QStringLiteral("mm"), UnitTypePanel);
    UnitCMRadio = new QRadioButton(QStringLiteral("cm"), UnitTypePanel);
    UnitCMRadio->setChecked(true);
    LayOutChoiceRow(UnitTypePanel, UnitTypeLabel, UnitMMRadio, UnitCMRadio);

    // The unit pair and the style pair sit on separate panels because Qt makes radio buttons
    // exclusive among the children of one parent; on a shared panel, choosing mm would clear the
    // style choice.
    NValueStylePanel = new QWidget(DisplayNValueGroup);
    NValueStyleLabel = new QLabel(QStringLiteral("表示形式"), NValueStylePanel);
    SimpleRadio = new QRadioButton(QStringLiteral(" 30 / 30"), NValueStylePanel);
    WithTextRadio = new QRadioButton(QStringLiteral(" 30回 / 30cm"), NValueStylePanel);
    SimpleRadio->setChecked(true);
    LayOutChoiceRow(NValueStylePanel, NValueStyleLabel, SimpleRadio, WithTextRadio);

    OmitDenominatorCheck = new QCheckBox(QStringLiteral("貫入量が30cmの場合は貫入量を省略する"), DisplayNValueGroup);
    auto* group = new QVBoxLayout(DisplayNValueGroup);
    group->addWidget(UnitTypePanel);
    group->addWidget(NValueStylePanel);
    group->addWidget(OmitDenominatorCheck);

    RejectAfterCheck = new QCheckBox(QStringLiteral("採取深度に後打ちを含めない"), this);
    // Broken after the comma: wrapped at the dialog's width, the line would break inside a word.
    Label1 = MakeNote(QStringLiteral("注意: 設定ボタンをクリックすると、\nデータは設定値に合わせて再構成されます"), this);
    Label2 = MakeNote(QStringLiteral("シート上での変更は全て取り消しして上書きされます"), this);

    OkButton = new QPushButton(QStringLiteral("設定"), this);
    OkButton->setDefault(true);
    CancelButton = new QPushButton(QStringLiteral("キャンセル"), this);
    connect(OkButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    // Only the unit buttons change captions; the style buttons need no handler.
    connect(UnitMMRadio, &QRadioButton::clicked, this, &TDataSetupDialog::UnitRadioClick);
    connect(UnitCMRadio, &QRadioButton::clicked, this, &TDataSetupDialog::UnitRadioClick);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OkButton);
    buttons->addWidget(CancelButton);

    auto* page = new QVBoxLayout(this);
    page->addWidget(ProcMultiLayerRadio);
    page->addWidget(DisplayNValueGroup);
    page->addWidget(RejectAfterCheck);
    page->addStretch();
    page->addWidget(Label1);
    page->addWidget(Label2);
    page->addLayout(buttons);

    setFixedSize(514, 374);
}

void TDataSetupDialog::UnitRadioClick()
{
    const bool mm = UnitMMRadio->isChecked();
    // Appended to a "30", "0mm" gives "300mm": in mm the caption reads " 30回 / 300mm" and the
    // check "貫入量が300mmの場合は…", in cm " 30回 / 30cm".
    const QString unit = mm ? QStringLiteral("0mm") : QStringLiteral("cm");
    SimpleRadio->setText(mm ? QStringLiteral("30 / 300") : QStringLiteral("30 / 30"));
    WithTextRadio->setText(QStringLiteral(" 30回 / 30") + unit);
    OmitDenominatorCheck->setText(QStringLiteral("貫入量が30") + unit + QStringLiteral("の場合は貫入量を省略する"));
}

void TDataSetupDialog::LoadOptions(TDataSetupDialog& dialog, const TVeltropData& document)
{
    // Item 2 is the fallback for any treatment other than Within and Single, matching the default
    // case in SaveOptions.
    int item = 2;
    if (document.proc_m_layer == TProcMultiLayer::Within)
        item = 3;
    else if (document.proc_m_layer == TProcMultiLayer::Single)
        item = document.merge_soil_names ? 1 : 0;
    dialog.ProcMultiLayerItems->button(item)->setChecked(true);

    // The form shows cm already, so only mm changes the captions.
    if (document.unit_type == TUnitType::Mm) {
        dialog.UnitMMRadio->setChecked(true);
        // Checking a button in code does not emit clicked, so the handler is called directly to
        // bring the captions up to date.
        dialog.UnitRadioClick();
    } else {
        dialog.UnitCMRadio->setChecked(true);
    }
    if (document.display_nvalue == TDisplayNValue::WithText)
        dialog.WithTextRadio->setChecked(true);
    else
        dialog.SimpleRadio->setChecked(true);
    dialog.OmitDenominatorCheck->setChecked(document.omit_denominator);
    dialog.RejectAfterCheck->setChecked(document.reject_after);
}

void TDataSetupDialog::SaveOptions(const TDataSetupDialog& dialog, TVeltropData& document)
{
    // Ids 0 and 1 both mean Single and differ only in merge_soil_names; for ids 2 and 3,
    // merge_soil_names keeps whatever value the document already had.
    switch (dialog.ProcMultiLayerItems->checkedId()) {
    case 0:
        document.proc_m_layer = TProcMultiLayer::Single;
        document.merge_soil_names = false;
        break;
    case 1:
        document.proc_m_layer = TProcMultiLayer::Single;
        document.merge_soil_names = true;
        break;
    case 3:
        document.proc_m_layer = TProcMultiLayer::Within;
        break;
    default:
        document.proc_m_layer = TProcMultiLayer::Without;
        break;
    }
    document.unit_type = dialog.UnitMMRadio->isChecked() ? TUnitType::Mm : TUnitType::Cm;
    // One of this exclusive pair is always checked, by construction and again by LoadOptions, so
    // not Simple means WithText.
    document.display_nvalue = dialog.SimpleRadio->isChecked() ? TDisplayNValue::Simple : TDisplayNValue::WithText;
    document.omit_denominator = dialog.OmitDenominatorCheck->isChecked();
    document.reject_after = dialog.RejectAfterCheck->isChecked();
}

bool ExecuteDataSetupDialog(QWidget* owner, TVeltropData& document)
{
    TDataSetupDialog dialog(owner);
    TDataSetupDialog::LoadOptions(dialog, document);
    if (RunDialog(dialog) != QDialog::Accepted)
        return false;
    TDataSetupDialog::SaveOptions(dialog, document);
    return true;
}
