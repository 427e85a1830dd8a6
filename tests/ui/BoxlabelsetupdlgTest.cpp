/*
 * Tests the label setup dialog, run through ExecuteBoxLabelSetupDialog on a document's Setup, with
 * AnsweredDialogs standing in for the person. SetupFields gathers every setup field into
 * comparable lists, so one EXPECT_EQ checks a whole setup, and PrintTo makes gtest print it
 * readably when that fails. The tests cover how the style buttons enable and set the title and
 * trim-mark boxes, a new document's defaults, font-size fallbacks, the three-state depth box, and
 * that Cancel leaves Setup as it was.
 */
#include <gtest/gtest.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "AnsweredDialogs.h"
#include "ClockIn2026.h"
#include "ui/Boxlabelsetupdlg.h"

namespace {

using Answers = AnsweredDialogs<TBoxLabelSetupDialog>;

// The defaulted operator== compares member by member, so two setups are equal only when every list
// matches in order.
struct SetupFields {
    QStringList texts;
    QList<bool> flags;
    QList<int> points;
    TBoxLabelStyle style;
    bool operator==(const SetupFields&) const = default;
};

SetupFields FieldsOf(const TBoxLabelSetup& s)
{
    // The order is fixed: flags[1] and flags[2] are the survey and site label switches, which
    // EveryFieldRoundTrips adjusts by index.
    return {{s.title, s.survey_label, s.site_label, s.depth_label, s.dates_label, s.company_label,
             s.page_number_label, s.date_format, s.item_font_name, s.data_font_name},
            {s.show_title, s.show_survey_label, s.show_site_label, s.show_depth_label, s.show_date_label,
             s.show_company_label, s.show_number, s.show_tombow},
            {s.title_font_point, s.survey_font_point, s.other_font_point},
            s.style};
}

// gtest finds this PrintTo by argument-dependent lookup in the same namespace and uses it in
// failure output.
void PrintTo(const SetupFields& f, std::ostream* out)
{
    *out << f.texts.join(u'|').toStdString() << " style " << int(f.style) << " points";
    for (int point : f.points)
        *out << ' ' << point;
    *out << " flags";
    for (bool flag : f.flags)
        *out << ' ' << flag;
}

// Chooses a style item as a person does, by clicking it.
void ClickType(TBoxLabelSetupDialog& d, int item)
{
    // The button ids are the style items: 0 Box1, 1 Box2, and 2 for both free styles.
    d.TypeButtons->button(item)->click();
}

TEST(BoxLabelSetupDialog, TheStyleDecidesTheTitleAndTrimMarkBoxes)
{
    struct Case {
        TBoxLabelStyle style;
        bool title;
        bool tombow;
        int item;
        bool titleEnabled;
        bool titleShown;
        bool tombowEnabled;
        TBoxLabelStyle stored;
    };
    const auto Box1 = TBoxLabelStyle::Box1, Box2 = TBoxLabelStyle::Box2, Free1 = TBoxLabelStyle::Free1,
               Free2 = TBoxLabelStyle::Free2;
    // With Box1 both boxes are disabled and the title is off, whatever was stored. With Box2 the
    // title is enabled and shown as stored, while trim is disabled. With a free style the title is
    // on but disabled, and trim is enabled. Free2 is stored back as Free1, and an unknown style 7
    // falls to item 0 and Box1.
    const Case cases[] = {
        {Box1, true, true, 0, false, false, false, Box1},
        {Box1, false, false, 0, false, false, false, Box1},
        {Box2, true, true, 1, true, true, false, Box2},
        {Box2, false, false, 1, true, false, false, Box2},
        {Free1, false, false, 2, false, true, true, Free1},
        {Free2, false, true, 2, false, true, true, Free1},
        {static_cast<TBoxLabelStyle>(7), true, false, 0, false, false, false, Box1},
    };
    for (const Case& c : cases) {
        const std::string name = "style " + std::to_string(int(c.style)) + " title " + std::to_string(c.title);
        TVeltropBoxData document;
        document.Setup.style = c.style;
        document.Setup.show_title = c.title;
        document.Setup.show_tombow = c.tombow;
        Answers answers([&](TBoxLabelSetupDialog& d) {
            EXPECT_EQ(d.TypeButtons->checkedId(), c.item) << name;
            EXPECT_EQ(d.TitleCheck->isEnabled(), c.titleEnabled) << name;
            EXPECT_EQ(d.TitleCheck->isChecked(), c.titleShown) << name;
            EXPECT_EQ(d.ShowTombowCheck->isEnabled(), c.tombowEnabled) << name;
            EXPECT_EQ(d.ShowTombowCheck->isChecked(), c.tombow) << name;
            d.OkButton->click();
        });
        ASSERT_TRUE(ExecuteBoxLabelSetupDialog(nullptr, document));
        EXPECT_EQ(document.Setup.style, c.stored) << name;
        EXPECT_EQ(document.Setup.show_title, c.titleShown) << name;
        // A disabled trim-mark box keeps its state.
        EXPECT_EQ(document.Setup.show_tombow, c.tombow) << name;
    }
}

// Starting from Free1, the trim box is clicked while it is still enabled. Box2 then turns the
// title on and enables it, and the person clears it. Item 2 turns it on again, and item 0 turns it
// off and disables it. The trim box, though disabled by the end, keeps its clicked state, which is
// stored as on.
TEST(BoxLabelSetupDialog, SwitchingTheStyleAppliesTheRule)
{
    TVeltropBoxData document;
    document.Setup.style = TBoxLabelStyle::Free1;
    Answers answers([](TBoxLabelSetupDialog& d) {
        d.ShowTombowCheck->click();
        ClickType(d, 1);
        EXPECT_TRUE(d.TitleCheck->isChecked());
        EXPECT_TRUE(d.TitleCheck->isEnabled());
        EXPECT_FALSE(d.ShowTombowCheck->isEnabled());
        d.TitleCheck->click();
        EXPECT_FALSE(d.TitleCheck->isChecked());
        ClickType(d, 2);
        EXPECT_TRUE(d.TitleCheck->isChecked());
        EXPECT_TRUE(d.ShowTombowCheck->isEnabled());
        ClickType(d, 0);
        EXPECT_FALSE(d.TitleCheck->isChecked());
        EXPECT_FALSE(d.TitleCheck->isEnabled());
        d.OkButton->click();
    });
    ASSERT_TRUE(ExecuteBoxLabelSetupDialog(nullptr, document));
    EXPECT_EQ(document.Setup.style, TBoxLabelStyle::Box1);
    EXPECT_FALSE(document.Setup.show_title);
    EXPECT_TRUE(document.Setup.show_tombow);
}

TEST(BoxLabelSetupDialog, OpensOnANewDocument)
{
    // ClockIn2026 fixes the date the sample shows, so its text can be compared exactly.
    ClockIn2026 clock;
    TVeltropBoxData document;
    TBoxLabelSetupDialog dialog(nullptr);
    dialog.FillControls(document);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("設定"));
    EXPECT_EQ(dialog.TitleEdit->text(), QStringLiteral("土　質　標　本"));
    EXPECT_EQ(dialog.DepthEdit->text(), QStringLiteral("深度範囲"));
    EXPECT_EQ(dialog.PageNumberEdit->text(), QStringLiteral("ページ番号"));
    EXPECT_EQ(dialog.DepthCheck->checkState(), Qt::Checked);
    EXPECT_TRUE(dialog.PageNumberCheck->isChecked());
    const struct {
        QComboBox* combo;
        const char* text;
        int count;
        const char* last;
    } sizes[] = {{dialog.TitleFontPointCombo, "18", 12, "20"},
                 {dialog.SurveyFontPointCombo, "14", 9, "16"},
                 {dialog.OtherFontPointCombo, "12", 6, "13"}};
    // Each list starts at 8 but ends at a different size. The title list has 12 items yet no 19,
    // so it does not hold every integer in its range.
    for (const auto& size : sizes) {
        EXPECT_EQ(size.combo->currentText(), QString::fromUtf8(size.text));
        ASSERT_EQ(size.combo->count(), size.count);
        EXPECT_EQ(size.combo->itemText(0), QStringLiteral("8"));
        EXPECT_EQ(size.combo->itemText(size.count - 1), QString::fromUtf8(size.last));
    }
    EXPECT_EQ(dialog.TitleFontPointCombo->findText(QStringLiteral("19")), -1);
    EXPECT_EQ(dialog.DateFormatCombo->count(), 11);
    EXPECT_EQ(dialog.DateSample->text(), QStringLiteral("2026年01月07日"));
    // The sample follows the chosen format at once: m and d print without padding, mm and dd with
    // it.
    dialog.DateFormatCombo->setCurrentText(QStringLiteral("yyyy/m/d"));
    EXPECT_EQ(dialog.DateSample->text(), QStringLiteral("2026/1/7"));
    dialog.DateFormatCombo->setCurrentText(QStringLiteral("mm月dd日"));
    EXPECT_EQ(dialog.DateSample->text(), QStringLiteral("01月07日"));
}

TEST(BoxLabelSetupDialog, EveryFieldRoundTrips)
{
    TVeltropBoxData document;
    TBoxLabelSetup& s = document.Setup;
    s.title = QStringLiteral("標本");
    s.survey_label = QString();
    s.site_label = QStringLiteral(" 孔 ");
    s.depth_label = QStringLiteral("深さ");
    s.dates_label = QStringLiteral("期間");
    s.company_label = QStringLiteral("会社");
    s.page_number_label = QStringLiteral("No.");
    s.date_format = QStringLiteral("yyyy.mm.dd");
    // Odd values are stored as given: an empty survey label, a padded site label, an unknown font,
    // and sizes 19, 0 and -3. Only the survey and site label switches return on even though they
    // were set off, which the expected flags account for.
    s.item_font_name = QStringLiteral("No Such Font");
    s.data_font_name = QStringLiteral("IPAMincho");
    s.title_font_point = 19;
    s.survey_font_point = 0;
    s.other_font_point = -3;
    s.style = TBoxLabelStyle::Box2;
    s.show_title = true;
    s.show_survey_label = s.show_site_label = false;
    s.show_depth_label = false;
    s.show_date_label = false;
    s.show_company_label = true;
    s.show_number = false;
    s.show_tombow = true;
    SetupFields expected = FieldsOf(s);
    expected.flags[1] = expected.flags[2] = true;
    Answers answers([](TBoxLabelSetupDialog& d) { d.OkButton->click(); });
    ASSERT_TRUE(ExecuteBoxLabelSetupDialog(nullptr, document));
    EXPECT_EQ(FieldsOf(document.Setup), expected);
}

TEST(BoxLabelSetupDialog, SizesThatAreNoIntegerFallBackPerCombo)
{
    struct Case {
        const char* typed;
        QList<int> points;
    };
    // The same text goes into all three size combos. Text that is no integer ("abc", "", "1.5")
    // falls back to 18, 12 and 10 respectively, while " 9" is read as 9 despite its leading space.
    const Case cases[] = {{"abc", {18, 12, 10}}, {"", {18, 12, 10}}, {"20", {20, 20, 20}}, {" 9", {9, 9, 9}},
                          {"1.5", {18, 12, 10}}};
    for (const Case& c : cases) {
        Answers answers([&](TBoxLabelSetupDialog& d) {
            for (QComboBox* combo : {d.TitleFontPointCombo, d.SurveyFontPointCombo, d.OtherFontPointCombo}) {
                combo->lineEdit()->clear();
                QTest::keyClicks(combo->lineEdit(), QString::fromUtf8(c.typed));
            }
            d.OkButton->click();
        });
        TVeltropBoxData document;
        ASSERT_TRUE(ExecuteBoxLabelSetupDialog(nullptr, document));
        const TBoxLabelSetup& s = document.Setup;
        EXPECT_EQ(QList<int>({s.title_font_point, s.survey_font_point, s.other_font_point}), c.points) << c.typed;
    }
}

TEST(BoxLabelSetupDialog, TheGreyDepthBoxIsStoredAsClear)
{
    struct Case {
        int clicks;
        Qt::CheckState state;
        bool stored;
    };
    // Clicks cycle the box from checked to unchecked to partly checked and back to checked. Only a
    // full check stores true.
    const Case cases[] = {{0, Qt::Checked, true}, {1, Qt::Unchecked, false}, {2, Qt::PartiallyChecked, false},
                          {3, Qt::Checked, true}};
    for (const Case& c : cases) {
        Answers answers([&](TBoxLabelSetupDialog& d) {
            for (int i = 0; i < c.clicks; ++i)
                d.DepthCheck->click();
            EXPECT_EQ(d.DepthCheck->checkState(), c.state) << c.clicks;
            d.OkButton->click();
        });
        TVeltropBoxData document;
        ASSERT_TRUE(ExecuteBoxLabelSetupDialog(nullptr, document));
        EXPECT_EQ(document.Setup.show_depth_label, c.stored) << c.clicks;
    }
}

TEST(BoxLabelSetupDialog, CancelChangesNothing)
{
    // Every kind of control is changed before Cancel, so the check is that none of these changes
    // reaches Setup. Even the stored Free2 stays, although OK would have stored Free1.
    Answers answers([](TBoxLabelSetupDialog& d) {
        d.TitleEdit->setText(QStringLiteral("x"));
        ClickType(d, 2);
        d.ShowTombowCheck->click();
        d.DepthCheck->click();
        d.SurveyFontPointCombo->setCurrentText(QStringLiteral("9"));
        d.DateFormatCombo->setCurrentIndex(0);
        d.CancelButton->click();
    });
    TVeltropBoxData document;
    document.Setup.style = TBoxLabelStyle::Free2;
    const SetupFields before = FieldsOf(document.Setup);
    EXPECT_FALSE(ExecuteBoxLabelSetupDialog(nullptr, document));
    EXPECT_EQ(FieldsOf(document.Setup), before);
}

}  // namespace
