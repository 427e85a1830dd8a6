/*
 * Builds the label settings dialog, fills it from the document's label setup and writes the
 * controls back only when the user confirms. The constructor creates seven caption rows from one
 * table, then a font group and a date-format group. ExecuteLabelSetupDialog calls FillControls
 * before the dialog runs, so the document's values replace the defaults the constructor put in,
 * and calls ReadControls only after an accepted run. The first four items keep hidden, disabled
 * check boxes, and ReadControls stores them as shown whatever those boxes hold.
 */
#include "ui/Labelsetupdlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "import/IntegerText.h"
#include "ui/DateFormatChoice.h"
#include "ui/DialogButtons.h"
#include "ui/DialogRunner.h"
#include "ui/TextCombo.h"

namespace {

// The size the form shows, stored when the typed size is no integer.
constexpr int FormFontPoint = 10;

}  // namespace

TLabelSetupDialog::TLabelSetupDialog(QWidget* owner) : QDialog(owner)
{
    setWindowTitle(QStringLiteral("設定"));

    ItemNameGroup = new QGroupBox(QStringLiteral("項目名"), this);
    auto* items = new QGridLayout(ItemNameGroup);
    // The fields are references to the member pointers, so the loop below stores each widget it
    // creates straight into SurveyEdit, SurveyCheck and the rest; members the table leaves out
    // would stay unset.
    struct Row {
        const char16_t* caption;
        const char16_t* text;
        QLineEdit*& edit;
        QCheckBox*& check;
        bool shown;
    };
    // shown is false for the survey, site, depth and N-value rows, so only the soil, date and
    // company rows offer a visible check box.
    const Row rows[] = {
        {u"調査名", u"調 査 名", SurveyEdit, SurveyCheck, false},
        {u"地点名・孔番", u"孔　　番", SiteEdit, SiteCheck, false},
        {u"採取深度", u"採取深度", DepthEdit, DepthCheck, false},
        {u"N値", u"Ｎ　値", NValueEdit, NValueCheck, false},
        {u"採取試料土質", u"試料土質", LayerEdit, LayerCheck, true},
        {u"採取年月日", u"採取年月日", DateEdit, DateCheck, true},
        {u"調査者", u"調 査 者", CompanyEdit, CompanyCheck, true},
    };
    // at is both the grid row of the current item and, after the loop, the first free row (7).
    int at = 0;
    for (const Row& row : rows) {
        row.check = new QCheckBox(ItemNameGroup);
        row.check->setChecked(true);
        // The items that every label prints keep a check box, hidden and out of reach.
        row.check->setVisible(row.shown);
        row.check->setEnabled(row.shown);
        // The spaced default caption only lasts until FillControls overwrites it with the
        // document's text.
        row.edit = new QLineEdit(QString::fromUtf16(row.text), ItemNameGroup);
        row.edit->setMinimumWidth(140);
        items->addWidget(new QLabel(QString::fromUtf16(row.caption)), at, 0);
        items->addWidget(row.check, at, 1);
        items->addWidget(row.edit, at, 2);
        ++at;
    }
    // Giving the empty row below the items all the stretch keeps the seven rows packed at the top
    // of the group.
    items->setRowStretch(at, 1);

    FontGroup = new QGroupBox(QStringLiteral("フォント"), this);
    ItemFontNameCombo = MakeFontNameCombo(FontGroup);
    DataFontNameCombo = MakeFontNameCombo(FontGroup);
    FontPointCombo = new QComboBox(FontGroup);
    SetUpTextCombo(*FontPointCombo, {QStringLiteral("8"), QStringLiteral("9"), QStringLiteral("10"),
                                     QStringLiteral("11"), QStringLiteral("12"), QStringLiteral("13")});
    // The form's size is the starting choice; FillControls replaces it with the document's stored
    // size.
    FontPointCombo->setCurrentText(QString::number(FormFontPoint));
    auto* point = new QHBoxLayout;
    point->addWidget(FontPointCombo);
    point->addWidget(new QLabel(QStringLiteral("ポイント")));
    point->addStretch();
    auto* fonts = new QGridLayout(FontGroup);
    fonts->addWidget(new QLabel(QStringLiteral("項目フォント")), 0, 0);
    fonts->addWidget(ItemFontNameCombo, 0, 1);
    fonts->addWidget(new QLabel(QStringLiteral("データフォント")), 1, 0);
    fonts->addWidget(DataFontNameCombo, 1, 1);
    fonts->addWidget(new QLabel(QStringLiteral("フォントサイズ")), 2, 0);
    fonts->addLayout(point, 2, 1);

    // The call has to set DateFormatCombo and DateSample, because the next line already uses the
    // combo.
    DateFormatGroup = MakeDateFormatGroup(this, DateFormatCombo, DateSample);
    DateFormatCombo->setCurrentText(QStringLiteral("yyyy年mm月dd日"));

    QHBoxLayout* buttons = MakeSetCancelButtons(*this, OkButton, CancelButton);

    auto* right = new QVBoxLayout;
    right->addWidget(FontGroup);
    right->addWidget(DateFormatGroup);
    right->addStretch();
    right->addLayout(buttons);
    auto* page = new QHBoxLayout(this);
    page->addWidget(ItemNameGroup);
    page->addLayout(right);
    // A fixed size constraint makes the dialog take its layout's size hint, so the user cannot
    // resize it.
    page->setSizeConstraint(QLayout::SetFixedSize);
}

// Copies each caption, show flag, font name, point size and date pattern from
// document.label_setup; the font combos are filled through FillFontNameCombo with the stored name.
void TLabelSetupDialog::FillControls(const TVeltropData& document)
{
    const TLabelSetup& setup = document.label_setup;
    SurveyEdit->setText(setup.survey_label);
    SiteEdit->setText(setup.site_label);
    DepthEdit->setText(setup.depth_label);
    NValueEdit->setText(setup.n_value_label);
    LayerEdit->setText(setup.layer_label);
    DateEdit->setText(setup.date_label);
    DateFormatCombo->setCurrentText(setup.date_format);
    CompanyEdit->setText(setup.company_label);

    SurveyCheck->setChecked(setup.show_survey_label);
    SiteCheck->setChecked(setup.show_site_label);
    DepthCheck->setChecked(setup.show_depth_label);
    NValueCheck->setChecked(setup.show_n_value_label);
    LayerCheck->setChecked(setup.show_layer_label);
    DateCheck->setChecked(setup.show_date_label);
    CompanyCheck->setChecked(setup.show_company_label);

    FillFontNameCombo(*ItemFontNameCombo, setup.item_font_name);
    FillFontNameCombo(*DataFontNameCombo, setup.data_font_name);
    FontPointCombo->setCurrentText(QString::number(setup.font_point));
}

// The flags of the four always-printed items are forced to true rather than read from their hidden
// boxes, so a file that stored them as false is corrected on the next confirmed setup.
void TLabelSetupDialog::ReadControls(TVeltropData& document) const
{
    TLabelSetup& setup = document.label_setup;
    setup.survey_label = SurveyEdit->text();
    setup.site_label = SiteEdit->text();
    setup.depth_label = DepthEdit->text();
    setup.layer_label = LayerEdit->text();
    setup.n_value_label = NValueEdit->text();
    setup.date_label = DateEdit->text();
    setup.company_label = CompanyEdit->text();
    setup.show_survey_label = true;
    setup.show_site_label = true;
    setup.show_depth_label = true;
    setup.show_n_value_label = true;
    setup.show_layer_label = LayerCheck->isChecked();
    setup.show_date_label = DateCheck->isChecked();
    setup.show_company_label = CompanyCheck->isChecked();
    setup.item_font_name = ItemFontNameCombo->currentText();
    setup.data_font_name = DataFontNameCombo->currentText();
    // When ReadIntegerText yields no value, as for empty text or "abc", 10 is stored; "12" stores
    // 12.
    setup.font_point = ReadIntegerText(FontPointCombo->currentText()).value_or(FormFontPoint);
    setup.date_format = DateFormatCombo->currentText();
}

bool ExecuteLabelSetupDialog(QWidget* owner, TVeltropData& document)
{
    // The dialog lives on the stack for one run; nothing of it outlasts the call.
    TLabelSetupDialog dialog(owner);
    dialog.FillControls(document);
    // A cancelled or closed dialog returns before ReadControls, so the document keeps every value
    // it had.
    if (RunDialog(dialog) != QDialog::Accepted)
        return false;
    dialog.ReadControls(document);
    return true;
}
