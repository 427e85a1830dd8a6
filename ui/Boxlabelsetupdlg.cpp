/*
 * Builds and runs the box-label setup dialog: three style radio buttons, a grid of captions with
 * optional show boxes, font name and point-size combos, the shared date-format group and set and
 * cancel buttons. ExecuteBoxLabelSetupDialog copies the document's TBoxLabelSetup into the
 * controls with FillControls, runs the dialog modally and, only on acceptance, copies the controls
 * back with ReadControls. TypeRadiosClick keeps the title and trim-mark boxes in step with the
 * chosen style, both on each radio change and at the end of FillControls. TypeItemOf and StyleOf
 * map styles to radio ids and back; Free2 maps back to Free1.
 */
#include "ui/Boxlabelsetupdlg.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "import/IntegerText.h"
#include "ui/DateFormatChoice.h"
#include "ui/DialogButtons.h"
#include "ui/DialogRunner.h"
#include "ui/TextCombo.h"

namespace {

// The values serve as QButtonGroup ids and as indexes into typeTexts, so their order must stay as
// it is.
enum TypeItem { FramedItem = 0, FramedWithTitleItem = 1, FramelessItem = 2 };

// The sizes stored when the typed size is no integer: the dialog's own, not a new setup's.
constexpr int FallbackTitlePoint = 18;
constexpr int FallbackSurveyPoint = 12;
constexpr int FallbackOtherPoint = 10;

// Both ends are included: PointTexts(8, 13) gives the six texts "8" to "13".
QStringList PointTexts(int from, int to)
{
    QStringList texts;
    for (int point = from; point <= to; ++point)
        texts << QString::number(point);
    return texts;
}

int TypeItemOf(TBoxLabelStyle style)
{
    switch (style) {
    case TBoxLabelStyle::Box2:
        return FramedWithTitleItem;
    case TBoxLabelStyle::Free1:
    case TBoxLabelStyle::Free2:
        return FramelessItem;
    case TBoxLabelStyle::Box1:
        break;
    }
    return FramedItem;
}

// An id with no case, such as the -1 that checkedId returns when no button is checked, gives Box1.
TBoxLabelStyle StyleOf(int item)
{
    switch (item) {
    case FramedWithTitleItem:
        return TBoxLabelStyle::Box2;
    case FramelessItem:
        return TBoxLabelStyle::Free1;
    default:
        return TBoxLabelStyle::Box1;
    }
}

int PointOf(const QComboBox& combo, int fallback)
{
    // The fallback is used only when ReadIntegerText yields no value, for example for an empty
    // combo text.
    return ReadIntegerText(combo.currentText()).value_or(fallback);
}

}  // namespace

TBoxLabelSetupDialog::TBoxLabelSetupDialog(QWidget* owner) : QDialog(owner)
{
    setWindowTitle(QStringLiteral("設定"));

    TypeRadios = new QGroupBox(QStringLiteral("箱ラベルの形式"), this);
    // The button group makes the three radios exclusive and gives each one its id; it is deleted
    // along with TypeRadios.
    TypeButtons = new QButtonGroup(TypeRadios);
    auto* types = new QVBoxLayout(TypeRadios);
    const char16_t* const typeTexts[] = {u"枠線を付けて表示(タイプ1)", u"枠線を付けて表示(タイプ2)", u"枠線無し表示"};
    for (int item = FramedItem; item <= FramelessItem; ++item) {
        auto* button = new QRadioButton(QString::fromUtf16(typeTexts[item]), TypeRadios);
        TypeButtons->addButton(button, item);
        types->addWidget(button);
    }
    // The first button is checked before the connection below exists, so this initial check does
    // not run TypeRadiosClick.
    TypeButtons->button(FramedItem)->setChecked(true);
    // idToggled fires both for the button that goes off and for the one that goes on; acting only
    // on the checked one runs the rule once per change.
    connect(TypeButtons, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked)
            TypeRadiosClick();
    });

    ItemNameGroup = new QGroupBox(QStringLiteral("項目名"), this);
    auto* items = new QGridLayout(ItemNameGroup);
    // check points to an optional check-box member, null for rows without one, and edit refers to
    // the edit member, so the loop below fills the dialog's fields directly.
    struct Row {
        const char16_t* caption;
        QCheckBox** check;
        QLineEdit*& edit;
    };
    // The survey and site rows have no check box; ReadControls always shows those two items.
    const Row rows[] = {
        {u"タイトル", &TitleCheck, TitleEdit},        {u"調査名", nullptr, SurveyEdit},
        {u"地点名・孔番", nullptr, SiteEdit},          {u"深度範囲", &DepthCheck, DepthEdit},
        {u"調査期間", &DateCheck, DateEdit},          {u"調査者", &CompanyCheck, CompanyEdit},
        {u"ページ番号", &PageNumberCheck, PageNumberEdit},
    };
    int at = 0;
    for (const Row& row : rows) {
        items->addWidget(new QLabel(QString::fromUtf16(row.caption)), at, 0);
        if (row.check) {
            *row.check = new QCheckBox(ItemNameGroup);
            items->addWidget(*row.check, at, 1);
        }
        row.edit = new QLineEdit(ItemNameGroup);
        row.edit->setMinimumWidth(140);
        items->addWidget(row.edit, at, 2);
        ++at;
    }
    // The depth box gets a third, grey state that only a user click can reach, since FillControls
    // sets it to checked or clear.
    DepthCheck->setTristate(true);
    ShowTombowCheck = new QCheckBox(QStringLiteral("トンボ表示"), ItemNameGroup);
    // The trim-mark box stays disabled until TypeRadiosClick enables it for the frameless style.
    ShowTombowCheck->setEnabled(false);
    items->addWidget(ShowTombowCheck, at, 0, 1, 3);

    FontGroup = new QGroupBox(QStringLiteral("フォント"), this);
    ItemFontNameCombo = MakeFontNameCombo(FontGroup);
    DataFontNameCombo = MakeFontNameCombo(FontGroup);
    auto* fonts = new QGridLayout(FontGroup);
    fonts->addWidget(new QLabel(QStringLiteral("項目フォント")), 0, 0);
    fonts->addWidget(ItemFontNameCombo, 0, 1);
    fonts->addWidget(new QLabel(QStringLiteral("データフォント")), 1, 0);
    fonts->addWidget(DataFontNameCombo, 1, 1);
    struct Size {
        const char16_t* caption;
        QComboBox*& combo;
        QStringList texts;
    };
    const Size sizes[] = {
        {u"タイトルフォントサイズ", TitleFontPointCombo, PointTexts(8, 18) << QStringLiteral("20")},
        {u"調査名フォントサイズ", SurveyFontPointCombo, PointTexts(8, 16)},
        {u"その他フォントサイズ", OtherFontPointCombo, PointTexts(8, 13)},
    };
    // Rows 0 and 1 hold the two font names, so the size rows start at row 2.
    at = 2;
    for (const Size& size : sizes) {
        size.combo = new QComboBox(FontGroup);
        SetUpTextCombo(*size.combo, size.texts);
        auto* point = new QHBoxLayout;
        point->addWidget(size.combo);
        point->addWidget(new QLabel(QStringLiteral("ポイント")));
        point->addStretch();
        fonts->addWidget(new QLabel(QString::fromUtf16(size.caption)), at, 0);
        fonts->addLayout(point, at, 1);
        ++at;
    }

    DateFormatGroup = MakeDateFormatGroup(this, DateFormatCombo, DateSample);

    QHBoxLayout* buttons = MakeSetCancelButtons(*this, OkButton, CancelButton);

    auto* left = new QVBoxLayout;
    left->addWidget(TypeRadios);
    left->addWidget(ItemNameGroup);
    left->addStretch();
    auto* right = new QVBoxLayout;
    right->addWidget(FontGroup);
    right->addWidget(DateFormatGroup);
    right->addStretch();
    right->addLayout(buttons);
    auto* page = new QHBoxLayout(this);
    page->addLayout(left);
    page->addLayout(right);
    page->setSizeConstraint(QLayout::SetFixedSize);
}

void TBoxLabelSetupDialog::TypeRadiosClick()
{
    const int item = TypeButtons->checkedId();
    // The framed style with a title row only enables the title box and leaves its check as it was;
    // the other two styles disable it and force it clear (first framed style) or set (frameless).
    TitleCheck->setEnabled(item == FramedWithTitleItem);
    ShowTombowCheck->setEnabled(item == FramelessItem);
    if (item == FramedItem)
        TitleCheck->setChecked(false);
    else if (item == FramelessItem)
        TitleCheck->setChecked(true);
}

void TBoxLabelSetupDialog::FillControls(const TVeltropBoxData& document)
{
    const TBoxLabelSetup& setup = document.Setup;
    TitleEdit->setText(setup.title);
    SurveyEdit->setText(setup.survey_label);
    SiteEdit->setText(setup.site_label);
    DepthEdit->setText(setup.depth_label);
    DateEdit->setText(setup.dates_label);
    DateFormatCombo->setCurrentText(setup.date_format);
    CompanyEdit->setText(setup.company_label);
    PageNumberEdit->setText(setup.page_number_label);

    TitleCheck->setChecked(setup.show_title);
    DepthCheck->setChecked(setup.show_depth_label);
    DateCheck->setChecked(setup.show_date_label);
    CompanyCheck->setChecked(setup.show_company_label);
    PageNumberCheck->setChecked(setup.show_number);
    ShowTombowCheck->setChecked(setup.show_tombow);

    FillFontNameCombo(*ItemFontNameCombo, setup.item_font_name);
    FillFontNameCombo(*DataFontNameCombo, setup.data_font_name);
    TitleFontPointCombo->setCurrentText(QString::number(setup.title_font_point));
    SurveyFontPointCombo->setCurrentText(QString::number(setup.survey_font_point));
    OtherFontPointCombo->setCurrentText(QString::number(setup.other_font_point));

    // Checking the item already checked toggles nothing, so the rule runs here in any case.
    TypeButtons->button(TypeItemOf(setup.style))->setChecked(true);
    TypeRadiosClick();
}

void TBoxLabelSetupDialog::ReadControls(TVeltropBoxData& document) const
{
    TBoxLabelSetup& setup = document.Setup;
    setup.title = TitleEdit->text();
    setup.survey_label = SurveyEdit->text();
    setup.site_label = SiteEdit->text();
    setup.depth_label = DepthEdit->text();
    setup.dates_label = DateEdit->text();
    setup.company_label = CompanyEdit->text();
    setup.page_number_label = PageNumberEdit->text();

    setup.show_title = TitleCheck->isChecked();
    setup.show_survey_label = true;
    setup.show_site_label = true;
    setup.show_depth_label = DepthCheck->checkState() == Qt::Checked;
    setup.show_date_label = DateCheck->isChecked();
    setup.show_company_label = CompanyCheck->isChecked();
    setup.show_number = PageNumberCheck->isChecked();
    setup.show_tombow = ShowTombowCheck->isChecked();

    setup.item_font_name = ItemFontNameCombo->currentText();
    setup.data_font_name = DataFontNameCombo->currentText();
    setup.title_font_point = PointOf(*TitleFontPointCombo, FallbackTitlePoint);
    setup.survey_font_point = PointOf(*SurveyFontPointCombo, FallbackSurveyPoint);
    setup.other_font_point = PointOf(*OtherFontPointCombo, FallbackOtherPoint);
    setup.date_format = DateFormatCombo->currentText();
    // A document in Free2 is written back as Free1, because StyleOf has only one frameless item.
    setup.style = StyleOf(TypeButtons->checkedId());
}

bool ExecuteBoxLabelSetupDialog(QWidget* owner, TVeltropBoxData& document)
{
    TBoxLabelSetupDialog dialog(owner);
    dialog.FillControls(document);
    if (RunDialog(dialog) != QDialog::Accepted)
        return false;
    // The setup is written only after acceptance, so Cancel leaves every field of the document
    // unchanged.
    dialog.ReadControls(document);
    return true;
}
