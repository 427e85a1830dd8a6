/*
 * Tests the label setup dialog and the date format samples it shows. While a ClockIn2026 lives,
 * every expected sample is the seventh of January 2026. Each Answers gets a callback that works
 * the dialog ExecuteLabelSetupDialog opens, ending with a click on OK or Cancel. The test then
 * compares the document's label setup through FieldsOf, so a single EXPECT_EQ covers every field.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <functional>

#include "ClockIn2026.h"
#include "ui/DateFormatChoice.h"
#include "AnsweredDialogs.h"
#include "ui/DialogRunner.h"
#include "ui/Labelsetupdlg.h"

namespace {

using Answers = AnsweredDialogs<TLabelSetupDialog>;

// A comparable snapshot of a TLabelSetup; the defaulted == compares texts, flags and point
// together.
struct SetupFields {
    QStringList texts;
    QList<bool> flags;
    int point;
    bool operator==(const SetupFields&) const = default;
};

// The flag order is survey, site, depth, N value, layer, date, company; the expected flags written
// in the tests rely on this order.
SetupFields FieldsOf(const TLabelSetup& s)
{
    return {{s.survey_label, s.site_label, s.depth_label, s.n_value_label, s.layer_label, s.date_label,
             s.company_label, s.date_format, s.item_font_name, s.data_font_name},
            {s.show_survey_label, s.show_site_label, s.show_depth_label, s.show_n_value_label, s.show_layer_label,
             s.show_date_label, s.show_company_label},
            s.font_point};
}

// gtest calls this to print a SetupFields when a comparison fails; the texts are joined with '|'
// and each flag prints as 0 or 1.
void PrintTo(const SetupFields& f, std::ostream* out)
{
    *out << f.texts.join(u'|').toStdString() << " point " << f.point << " flags";
    for (bool flag : f.flags)
        *out << ' ' << flag;
}

// Of the eleven listed formats, the last is empty and gives the same short date as the first. A
// pattern outside the list, "yyyy.mm.dd", is also formatted, with mm as the month.
TEST(DateFormatSample, WritesSeventhJanuaryOfThisYear)
{
    ClockIn2026 clock;
    const char* const samples[] = {"2026/01/07", "2026年01月07日", "令和8年01月07日", "2026/1/7", "2026年1月7日",
                                   "令和8年1月7日", "01/07", "01月07日", "1/7", "1月7日", "2026/01/07"};
    // Asserting the size first stops the loop below from indexing past the list.
    ASSERT_EQ(LabelDateFormats().size(), 11);
    EXPECT_TRUE(LabelDateFormats().last().isEmpty());
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(DateFormatSample(LabelDateFormats()[i]), QString::fromUtf8(samples[i])) << i;
    EXPECT_EQ(DateFormatSample(QStringLiteral("yyyy.mm.dd")), QStringLiteral("2026.01.07"));
}

// On a fresh document, the first four check boxes are hidden and the last three are shown and
// checked.
TEST(LabelSetupDialog, OpensOnTheDefaults)
{
    ClockIn2026 clock;
    TVeltropData document;
    TLabelSetupDialog dialog(nullptr);
    dialog.FillControls(document);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("設定"));
    const QLineEdit* edits[] = {dialog.SurveyEdit, dialog.SiteEdit, dialog.DepthEdit, dialog.NValueEdit,
                                dialog.LayerEdit, dialog.DateEdit, dialog.CompanyEdit};
    const char* const captions[] = {"調 査 名", "孔　　番", "採取深度", "Ｎ　値", "試料土質", "採取年月日", "調 査 者"};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(edits[i]->text(), QString::fromUtf8(captions[i])) << i;
    for (QCheckBox* hidden : {dialog.SurveyCheck, dialog.SiteCheck, dialog.DepthCheck, dialog.NValueCheck})
        EXPECT_TRUE(hidden->isHidden());
    for (QCheckBox* shown : {dialog.LayerCheck, dialog.DateCheck, dialog.CompanyCheck}) {
        EXPECT_FALSE(shown->isHidden());
        EXPECT_TRUE(shown->isChecked());
    }
    EXPECT_EQ(dialog.ItemFontNameCombo->currentText(), QStringLiteral("ＭＳ ゴシック"));
    EXPECT_EQ(dialog.DataFontNameCombo->currentText(), QStringLiteral("ＭＳ 明朝"));
    // The item font combo offers every family the font database lists.
    EXPECT_EQ(dialog.ItemFontNameCombo->count(), QFontDatabase::families().size());
    EXPECT_EQ(dialog.FontPointCombo->currentText(), QStringLiteral("9"));
    EXPECT_EQ(dialog.DateFormatCombo->currentText(), QStringLiteral("yyyy年mm月dd日"));
    EXPECT_EQ(dialog.DateFormatCombo->count(), 11);
    // The sample follows the selected format, so it shows the default pattern applied to the fixed
    // date.
    EXPECT_EQ(dialog.DateSample->text(), QStringLiteral("2026年01月07日"));
}

// Odd values are stored first: an empty site label, a label padded with blanks, an unknown font
// name and point 21. The survey, site, depth and N value flags come back true because their boxes
// are hidden, while the layer, date and company flags keep their values.
TEST(LabelSetupDialog, EveryFieldRoundTripsAndTheFixedItemsComeBackShown)
{
    Answers answers([](TLabelSetupDialog& d) { d.OkButton->click(); });
    TVeltropData document;
    TLabelSetup& s = document.label_setup;
    s.survey_label = QStringLiteral("件名");
    s.site_label = QString();
    s.depth_label = QStringLiteral(" 深度 ");
    s.n_value_label = QStringLiteral("N");
    s.layer_label = QStringLiteral("土質");
    s.date_label = QStringLiteral("日付");
    s.company_label = QStringLiteral("会社");
    s.date_format = QStringLiteral("yyyy.mm.dd");
    // This name is not in the font list, yet it must come back unchanged.
    s.item_font_name = QStringLiteral("No Such Font");
    s.data_font_name = QStringLiteral("IPAMincho");
    s.font_point = 21;
    s.show_survey_label = s.show_site_label = s.show_depth_label = s.show_n_value_label = false;
    s.show_layer_label = false;
    s.show_date_label = true;
    s.show_company_label = false;
    SetupFields expected = FieldsOf(s);
    expected.flags = {true, true, true, true, false, true, false};
    ASSERT_TRUE(ExecuteLabelSetupDialog(nullptr, document));
    EXPECT_EQ(FieldsOf(document.label_setup), expected);
}

// A fresh clock and document are used for each case. A typed point that is not a number, or is
// empty, is stored as 10, while a number is stored as typed.
TEST(LabelSetupDialog, TypedEntriesAreStoredAsTyped)
{
    struct Case {
        const char* size;
        int point;
    };
    const Case cases[] = {{"14", 14}, {"x", 10}, {"", 10}, {"8", 8}};
    for (const Case& c : cases) {
        ClockIn2026 clock;
        QString sample;
        Answers answers([&](TLabelSetupDialog& d) {
            d.FontPointCombo->lineEdit()->clear();
            QTest::keyClicks(d.FontPointCombo->lineEdit(), QString::fromUtf8(c.size));
            d.DateFormatCombo->lineEdit()->clear();
            QTest::keyClicks(d.DateFormatCombo->lineEdit(), QStringLiteral("yyyy.mm.dd"));
            // The sample is read after typing, so it must already reflect the typed pattern.
            sample = d.DateSample->text();
            // The date box starts shown and checked, so one click stores show_date_label as false.
            d.DateCheck->click();
            d.ItemFontNameCombo->lineEdit()->clear();
            QTest::keyClicks(d.ItemFontNameCombo->lineEdit(), QStringLiteral("IPA"));
            d.OkButton->click();
        });
        TVeltropData document;
        ASSERT_TRUE(ExecuteLabelSetupDialog(nullptr, document));
        EXPECT_EQ(document.label_setup.font_point, c.point) << c.size;
        EXPECT_EQ(sample, QStringLiteral("2026.01.07"));
        EXPECT_EQ(document.label_setup.date_format, QStringLiteral("yyyy.mm.dd"));
        EXPECT_EQ(document.label_setup.item_font_name, QStringLiteral("IPA"));
        EXPECT_FALSE(document.label_setup.show_date_label);
        // The N value box is hidden, and its flag still comes back true.
        EXPECT_TRUE(document.label_setup.show_n_value_label);
    }
}

// Index 10 is the last, empty pattern. Its sample is the short date, and the empty pattern is what
// gets stored.
TEST(LabelSetupDialog, TheEmptyPatternShowsTheShortDate)
{
    ClockIn2026 clock;
    QString sample;
    Answers answers([&](TLabelSetupDialog& d) {
        d.DateFormatCombo->setCurrentIndex(10);
        sample = d.DateSample->text();
        d.OkButton->click();
    });
    TVeltropData document;
    ASSERT_TRUE(ExecuteLabelSetupDialog(nullptr, document));
    EXPECT_EQ(sample, QStringLiteral("2026/01/07"));
    EXPECT_TRUE(document.label_setup.date_format.isEmpty());
}

// Several controls are changed before Cancel. The call must return false and leave every field as
// it was, including the show_depth_label set to false beforehand.
TEST(LabelSetupDialog, CancelChangesNothing)
{
    Answers answers([](TLabelSetupDialog& d) {
        d.SurveyEdit->setText(QStringLiteral("x"));
        d.LayerCheck->click();
        d.FontPointCombo->setCurrentText(QStringLiteral("13"));
        d.DateFormatCombo->setCurrentIndex(0);
        d.CancelButton->click();
    });
    TVeltropData document;
    document.label_setup.show_depth_label = false;
    const SetupFields before = FieldsOf(document.label_setup);
    EXPECT_FALSE(ExecuteLabelSetupDialog(nullptr, document));
    EXPECT_EQ(FieldsOf(document.label_setup), before);
}

}  // namespace
