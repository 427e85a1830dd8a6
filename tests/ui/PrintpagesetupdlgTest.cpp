/*
 * Drives the page setup dialog through its edits, buttons and orientation radios as a user would,
 * checking the text it shows and the TPaperSetup it hands back. Typing into an edit recomputes one
 * dependent edit through the layout arithmetic, leaving an edit rewrites its length, and OK and
 * "更新" check the whole layout and refuse a misfit with one message. Each Answers object holds the
 * steps taken on the dialog that ExecutePrintPageSetupDialog opens next, and MessageRecorder
 * collects the messages shown meanwhile. Turning the sheet refits both spacings and keeps the
 * layout from before the turn, so that turning back can restore it.
 */
#include <gtest/gtest.h>

#include <QButtonGroup>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QtTest>
#include <functional>
#include <optional>
#include <vector>

#include "TestSupport.h"
#include "ui/Cnveltropmain.h"
#include "AnsweredDialogs.h"
#include "ui/DialogRunner.h"
#include "ui/Printpagesetupdlg.h"

namespace {

// Shown both when a recomputation's result is out of range and when OK or "更新" rejects the entries
// as a layout.
const QString Refused = QStringLiteral("ラベルの配置とサイズが正しくありません");

// Stands in for the main window: records the layouts "更新" shows.
class StandInMainForm : public QWidget, public TMainFormCommands {
public:
    // Every layout that "更新" sends is kept in order, so a test can compare what was shown against
    // what was returned.
    void ApplyPaperSetup(const TPaperSetup& paper) override { applied.push_back(paper); }
    void RedrawPreview() override {}
    void RunFileCommand(TFileCommand) override {}
    std::vector<TPaperSetup> applied;
};

using Answers = AnsweredDialogs<TPrintPageSetupDialog>;

// Replaces the edit's text by typing, through the key filter.
void Type(QLineEdit* edit, const QString& text)
{
    // Selecting all first makes the clicks replace the text rather than add to it. The key events
    // pass through the edit's filter, so typed letters are dropped just as a user's would be.
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

void Leave(QLineEdit* edit, Qt::FocusReason reason = Qt::TabFocusReason)
{
    // Only the focus reason separates a real leave from others: with ActiveWindowFocusReason the
    // dialog does not rewrite the text.
    QFocusEvent out(QEvent::FocusOut, reason);
    QCoreApplication::sendEvent(edit, &out);
}

QStringList Texts(const TPrintPageSetupDialog& d)
{
    // The order is top, left, right and bottom margins, horizontal and vertical spacing, counts
    // across and down, then label width and height. The tests below index into this list: 4 and 5
    // are the spacings and 7 is the count down.
    return {d.TopEdit->text(),  d.LeftEdit->text(),       d.RightEdit->text(),      d.BottomEdit->text(),
            d.HorzSpaceEdit->text(), d.VertSpaceEdit->text(), d.HorzEdit->text(),  d.VertEdit->text(),
            d.LabelWidthEdit->text(), d.LabelHeightEdit->text()};
}

TPaperSetup BoxPaper()
{
    // 85 mm labels two across on the default sheet: 2 x 8500 + 900 + 1200 = 19100 leaves 1900
    // across unused, and the dialog must show it as stored without refitting.
    TPaperSetup paper;
    paper.label_width = 8500;
    paper.horz_labels = 2;
    return paper;
}

TEST(PrintPageSetupDialog, DefaultsShowAndReturnUnchanged)
{
    TPrintPageSetupDialog dialog(nullptr);
    // The default texts are the default setup written in millimetres; passing false for a bottle
    // document hides the orientation radios.
    dialog.FillControls(TPaperSetup(), false);
    EXPECT_EQ(Texts(dialog), QStringList({"8.75", "5.50", "6.50", "15.25", "9.00", "12.00", "3", "6", "60.00", "35.50"}));
    EXPECT_TRUE(dialog.PaperRotationRadios->isHidden());
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("用紙の設定"));

    // OK with no change must return true and leave the default setup as it was.
    Answers answers([](TPrintPageSetupDialog& d) { d.OkButton->click(); });
    TPaperSetup paper;
    ASSERT_TRUE(ExecutePrintPageSetupDialog(nullptr, paper, false));
    EXPECT_EQ(paper, TPaperSetup());
}

// The dialog opens on the layout in force, spacings that leave room on the sheet included, and
// "設定" without a change gives it back as it was.
TEST(PrintPageSetupDialog, FillingShowsTheStoredLayoutAsItIs)
{
    TPaperSetup landscapeBoxes = BoxPaper();
    landscapeBoxes.portrait = false;
    landscapeBoxes.vert_labels = 5;
    landscapeBoxes.vert_space = 212;
    TPaperSetup shortLabels;
    shortLabels.label_width = 5000;
    shortLabels.label_height = 3000;
    const struct {
        const char* name;
        TPaperSetup stored;
        bool box;
        const char* horzSpace;
        const char* vertSpace;
    } cases[] = {
        {"a new bottle sheet", TPaperSetup(), false, "9.00", "12.00"},
        // Two 85 mm labels 9 mm apart leave 19 mm of the sheet over.
        {"a new box sheet", BoxPaper(), true, "9.00", "12.00"},
        {"a landscape box sheet", landscapeBoxes, true, "9.00", "2.12"},
        {"labels short of both axes", shortLabels, false, "9.00", "12.00"},
    };
    // Each stored layout, even one leaving room on the sheet, must be shown and returned exactly,
    // with no message and with the radio matching its orientation.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MessageRecorder messages;
        TPrintPageSetupDialog dialog(nullptr);
        dialog.FillControls(c.stored, c.box);
        EXPECT_EQ(dialog.HorzSpaceEdit->text(), QString::fromUtf8(c.horzSpace));
        EXPECT_EQ(dialog.VertSpaceEdit->text(), QString::fromUtf8(c.vertSpace));
        EXPECT_EQ(dialog.PaperRotationRadios->isHidden(), !c.box);
        EXPECT_EQ(dialog.PaperRotationItems->checkedId(), c.stored.portrait ? 0 : 1);

        Answers answers([](TPrintPageSetupDialog& d) { d.OkButton->click(); });
        TPaperSetup paper = c.stored;
        ASSERT_TRUE(ExecutePrintPageSetupDialog(nullptr, paper, c.box));
        EXPECT_EQ(paper, c.stored);
        EXPECT_TRUE(messages.Messages().isEmpty());
    }
}

TEST(PrintPageSetupDialog, TypingRecomputesTheDependentEdit)
{
    struct Step {
        QLineEdit* TPrintPageSetupDialog::*edit;
        const char* text;
    };
    struct Case {
        const char* what;
        std::vector<Step> steps;
        QLineEdit* TPrintPageSetupDialog::*dependent;
        const char* expected;
    };
    using D = TPrintPageSetupDialog;
    // In these cases a margin recomputes the label size, and a count or a label size recomputes
    // the spacing. Left 4.5 gives (21000 - 1100 - 1800) / 3 = 6033, shown as 60.33; one label down
    // followed by top 8.10 gives 27364 for that single label.
    const Case cases[] = {
        {"top 10", {{&D::TopEdit, "10"}}, &D::LabelHeightEdit, "35.29"},
        {"top 8.10", {{&D::TopEdit, "8.10"}}, &D::LabelHeightEdit, "35.60"},
        {"one down, then top 8.10", {{&D::VertEdit, "1"}, {&D::TopEdit, "8.10"}}, &D::LabelHeightEdit, "273.64"},
        {"5 down", {{&D::VertEdit, "5"}}, &D::VertSpaceEdit, "23.87"},
        {"1 across", {{&D::HorzEdit, "1"}}, &D::HorzSpaceEdit, "138.00"},
        {"0 across", {{&D::HorzEdit, "0"}}, &D::HorzSpaceEdit, "198.00"},
        {"width 70", {{&D::LabelWidthEdit, "70"}}, &D::HorzSpaceEdit, "-6.00"},
        {"left 4.5", {{&D::LeftEdit, "4.5"}}, &D::LabelWidthEdit, "60.33"},
        {"typed letters are dropped", {{&D::TopEdit, "1x0-"}}, &D::LabelHeightEdit, "35.29"},
    };
    for (const Case& c : cases) {
        MessageRecorder messages;
        TPrintPageSetupDialog dialog(nullptr);
        dialog.FillControls(TPaperSetup(), false);
        for (const Step& step : c.steps)
            Type(dialog.*step.edit, QString::fromUtf8(step.text));
        EXPECT_EQ((dialog.*c.dependent)->text(), QString::fromUtf8(c.expected)) << c.what;
        EXPECT_TRUE(messages.Messages().isEmpty()) << c.what;
    }

    // An empty count counts as one.
    TPrintPageSetupDialog dialog(nullptr);
    dialog.FillControls(TPaperSetup(), false);
    // Clearing the count across reads as one label, so the horizontal gap takes 21000 - 1200 -
    // 6000 = 13800.
    dialog.HorzEdit->clear();
    EXPECT_EQ(dialog.HorzSpaceEdit->text(), QStringLiteral("138.00"));
}

TEST(PrintPageSetupDialog, AFailedRecomputationIsShownAndTheNextOneRuns)
{
    MessageRecorder messages;
    TPrintPageSetupDialog dialog(nullptr);
    dialog.FillControls(TPaperSetup(), false);

    // An empty margin cannot be read, so its message is shown once and the label height keeps its
    // last value; the next valid entry recomputes as usual.
    dialog.TopEdit->clear();
    EXPECT_EQ(messages.Messages(), QStringList({"'' は浮動小数点数ではありません"}));
    EXPECT_EQ(dialog.LabelHeightEdit->text(), QStringLiteral("35.50"));
    Type(dialog.TopEdit, QStringLiteral("10"));
    EXPECT_EQ(dialog.LabelHeightEdit->text(), QStringLiteral("35.29"));

    messages.Clear();
    // Zero across is accepted by itself, refitting one gap of 19800, but the label width
    // recomputed after the left margin then divides by that zero count.
    Type(dialog.HorzEdit, QStringLiteral("0"));
    Type(dialog.LeftEdit, QStringLiteral("6"));
    EXPECT_EQ(messages.Messages(), QStringList({"ゼロによる除算"}));
    EXPECT_EQ(dialog.LabelWidthEdit->text(), QStringLiteral("60.00"));

    messages.Clear();
    Type(dialog.HorzEdit, QStringLiteral("3"));
    // A 300000000 mm margin would put the width outside 32 bits; the out-of-range fault shows
    // Refused, and the width keeps 60.00.
    dialog.LeftEdit->setText(QStringLiteral("300000000"));
    EXPECT_EQ(messages.Messages(), QStringList({Refused}));
    EXPECT_EQ(dialog.LabelWidthEdit->text(), QStringLiteral("60.00"));
}

TEST(PrintPageSetupDialog, LeavingAnEditRewritesItsLength)
{
    MessageRecorder messages;
    TPrintPageSetupDialog dialog(nullptr);
    dialog.FillControls(TPaperSetup(), false);
    // 8.755 rounds on its third decimal to 876 and is written back as 8.76 on leaving, and the
    // label height follows the rounded value.
    Type(dialog.TopEdit, QStringLiteral("8.755"));
    Leave(dialog.TopEdit);
    EXPECT_EQ(dialog.TopEdit->text(), QStringLiteral("8.76"));
    // 29700 - 100 x (60 + 24.01) = 21299, over six labels.
    EXPECT_EQ(dialog.LabelHeightEdit->text(), QStringLiteral("35.49"));

    Type(dialog.LeftEdit, QStringLiteral(".5"));
    Leave(dialog.LeftEdit);
    EXPECT_EQ(dialog.LeftEdit->text(), QStringLiteral("0.50"));

    // Another window taking the focus is no leaving.
    Type(dialog.RightEdit, QStringLiteral("8.7"));
    Leave(dialog.RightEdit, Qt::ActiveWindowFocusReason);
    EXPECT_EQ(dialog.RightEdit->text(), QStringLiteral("8.7"));

    Type(dialog.BottomEdit, QStringLiteral("1..5"));
    messages.Clear();
    // Text that cannot be read is named in the message and left as typed rather than rewritten.
    Leave(dialog.BottomEdit);
    EXPECT_EQ(messages.Messages(), QStringList({"'.5' は整数ではありません"}));
    EXPECT_EQ(dialog.BottomEdit->text(), QStringLiteral("1..5"));
}

TEST(PrintPageSetupDialog, EnterMovesOnToTheNextControl)
{
    TPrintPageSetupDialog dialog(nullptr);
    dialog.show();
    dialog.TopEdit->setFocus();
    // Return in an edit moves the focus on as Tab does, instead of pressing a button, so the
    // dialog stays open.
    QTest::keyClick(dialog.TopEdit, Qt::Key_Return);
    EXPECT_EQ(dialog.focusWidget(), dialog.LeftEdit);
    EXPECT_TRUE(dialog.isVisible());
}

TEST(PrintPageSetupDialog, RefusedEntriesKeepTheDialogOpenAndTheSetupUnchanged)
{
    struct Case {
        QLineEdit* TPrintPageSetupDialog::*edit;
        const char* text;
        const char* message;
        // Set without its recomputation, as a layout out of step with the sheet would be.
        bool quiet = false;
    };
    using D = TPrintPageSetupDialog;
    // Each entry is tried with both OK and "更新" on the box sheet. Quiet cases skip the refit, so
    // the sum stands as set: a 28.50 mm gap gives 550 + 17000 + 2850 + 650 = 21050, which is 0.50
    // mm over, and a 24.52 mm left margin gives 21002, which is 0.02 mm over. The non-quiet
    // entries refit a gap, which can come out negative, as with 110 mm labels, where 21000 - 1200
    // - 22000 = -2200.
    const Case cases[] = {
        {&D::LabelWidthEdit, "", "ラベルの配置とサイズが正しくありません"},
        {&D::TopEdit, "", "ラベルの配置とサイズが正しくありません"},
        {&D::HorzEdit, "0", "ラベルの配置とサイズが正しくありません"},
        {&D::VertEdit, "101", "ラベルの配置とサイズが正しくありません"},
        {&D::LabelHeightEdit, "-5", "ラベルの配置とサイズが正しくありません"},
        {&D::LeftEdit, "30000000", "'30000000' は有効な数値ではありません"},
        {&D::BottomEdit, "1.2.3", "'2.' は整数ではありません"},
        {&D::HorzSpaceEdit, "28.50", "ラベルが用紙から横に 0.50 mm はみ出します", true},
        {&D::VertSpaceEdit, "12.10", "ラベルが用紙から縦に 0.50 mm はみ出します", true},
        {&D::LeftEdit, "24.52", "ラベルが用紙から横に 0.02 mm はみ出します", true},
        // Refitted gaps that lay the labels over each other: 22 - 2 x 110 mm across 210 mm, and
        // 24 + 6 x 50 mm down 297 mm.
        {&D::LabelWidthEdit, "110", "ラベルが横に 22.00 mm 重なります"},
        {&D::LabelHeightEdit, "50", "ラベルが縦に 5.40 mm 重なります"},
    };
    for (const Case& c : cases) {
        for (QPushButton* TPrintPageSetupDialog::*button : {&D::OkButton, &D::ApplyButton}) {
            MessageRecorder messages;
            StandInMainForm mainForm;
            bool stayedOpen = false;
            Answers answers([&](TPrintPageSetupDialog& d) {
                // A QSignalBlocker built on a null pointer blocks nothing, so only the quiet cases
                // skip the recomputation.
                const QSignalBlocker quiet(c.quiet ? d.*c.edit : nullptr);
                (d.*c.edit)->setText(QString::fromUtf8(c.text));
                // Messages raised by setting the text are dropped, so that only the button's
                // refusal is counted.
                messages.Clear();
                (d.*button)->click();
                // Read before Cancel closes the dialog: a refused button must leave it unaccepted,
                // and Cancel then ends the run with false.
                stayedOpen = d.result() != QDialog::Accepted;
                d.CancelButton->click();
            });
            TPaperSetup paper = BoxPaper();
            EXPECT_FALSE(ExecutePrintPageSetupDialog(&mainForm, paper, true)) << c.text;
            EXPECT_TRUE(stayedOpen) << c.text;
            EXPECT_EQ(paper, BoxPaper()) << c.text;
            EXPECT_TRUE(mainForm.applied.empty()) << c.text;
            EXPECT_EQ(messages.Messages(), QStringList({QString::fromUtf8(c.message)})) << c.text;
        }
    }
}

TEST(PrintPageSetupDialog, ApplyShowsTheTypedLayoutWithoutChangingTheSetup)
{
    StandInMainForm mainForm;
    // The dialog's parent is a child of the main form, so "更新" reaches the TMainFormCommands
    // through the parent chain and not directly.
    QWidget* child = new QWidget(&mainForm);
    Answers answers([](TPrintPageSetupDialog& d) {
        Type(d.HorzEdit, QStringLiteral("2"));
        Type(d.VertEdit, QStringLiteral("4"));
        d.ApplyButton->click();
        d.PaperRotationItems->button(1)->click();
        d.ApplyButton->click();
        d.CancelButton->click();
    });
    TPaperSetup paper = BoxPaper();
    EXPECT_FALSE(ExecutePrintPageSetupDialog(child, paper, true));
    EXPECT_EQ(paper, BoxPaper());
    ASSERT_EQ(mainForm.applied.size(), 2u);
    // The first layout shown: two across refit the gap to 21000 - 1200 - 17000 = 2800, and four
    // down refit it to (29700 - 16600) / 3 = 4366.
    TPaperSetup shown = BoxPaper();
    shown.horz_space = 2800;
    shown.vert_labels = 4;
    shown.vert_space = (29700 - (4 * 3550 + 2400)) / 3;
    EXPECT_EQ(mainForm.applied[0], shown);
    // Turned, both spacings refit the landscape sheet.
    shown.portrait = false;
    shown.horz_space = 29700 - (2 * 8500 + 1200);
    shown.vert_space = (21000 - (4 * 3550 + 2400)) / 3;
    EXPECT_EQ(mainForm.applied[1], shown);

    // With no main window above it, "更新" shows nothing and harms nothing.
    Answers alone([](TPrintPageSetupDialog& d) {
        d.ApplyButton->click();
        d.CancelButton->click();
    });
    // With a null parent there is no main form to send to; the dialog still cancels and returns
    // false.
    EXPECT_FALSE(ExecutePrintPageSetupDialog(nullptr, paper, false));
}

TEST(PrintPageSetupDialog, OkWritesTheValuesAndTheOrientationOnlyWhereShown)
{
    TPaperSetup consistent;
    consistent.margin_top = 1000;
    consistent.margin_left = 800;
    consistent.margin_right = 700;
    consistent.margin_bottom = 1200;
    consistent.horz_labels = 2;
    consistent.vert_labels = 5;
    consistent.label_width = 9000;
    consistent.label_height = 5000;
    consistent.horz_space = 1500;
    consistent.vert_space = 625;

    // Turning a consistent box layout to landscape refits both spacings and can reduce the count
    // down to what fits.
    Answers answers([](TPrintPageSetupDialog& d) {
        d.PaperRotationItems->button(1)->click();
        d.OkButton->click();
    });
    TPaperSetup paper = consistent;
    ASSERT_TRUE(ExecutePrintPageSetupDialog(nullptr, paper, true));
    TPaperSetup expected = consistent;
    expected.portrait = false;
    // 29700 - (18000 + 1500) = 10200 across the wider sheet, with the two labels kept.
    expected.horz_space = 29700 - (2 * 9000 + 1500);
    // Five 50 mm labels and 22 mm of margin would overlap on a 210 mm sheet; three fit.
    expected.vert_labels = 3;
    expected.vert_space = (21000 - (3 * 5000 + 2200)) / 2;
    EXPECT_EQ(paper, expected);

    // A bottle document's orientation is neither shown nor changed, and its own sheet is filled:
    // across a landscape one, the width 85.00 leaves a gap of 297 - 170 - 12 mm, and four labels
    // down leave three gaps of (210 - 142 - 24) / 3 mm.
    Answers bottles([](TPrintPageSetupDialog& d) {
        Type(d.LabelWidthEdit, QStringLiteral("85"));
        Type(d.VertEdit, QStringLiteral("4"));
        d.OkButton->click();
    });
    // The landscape orientation stored for a bottle document is kept although its radios are
    // hidden.
    paper = BoxPaper();
    paper.portrait = false;
    expected = paper;
    ASSERT_TRUE(ExecutePrintPageSetupDialog(nullptr, paper, false));
    expected.vert_labels = 4;
    expected.horz_space = 11500;
    expected.vert_space = 1466;
    EXPECT_EQ(paper, expected);
}

TEST(PrintPageSetupDialog, SwitchingTheOrientationRefitsBothSpacings)
{
    MessageRecorder messages;
    TPrintPageSetupDialog dialog(nullptr);
    dialog.FillControls(BoxPaper(), true);
    QStringList expected = Texts(dialog);
    // Turning the box sheet changes only the two spacings and the count down; margins, the count
    // across and label sizes stay.
    dialog.PaperRotationItems->button(1)->click();
    // 12 + 2 x 85 mm on 297 mm across; 24 + 6 x 35.5 mm would overlap on 210 mm down, so five
    // labels go down with four gaps of 2.12 mm.
    expected[4] = QStringLiteral("115.00");
    expected[5] = QStringLiteral("2.12");
    expected[7] = QStringLiteral("5");
    EXPECT_EQ(Texts(dialog), expected);
    EXPECT_TRUE(messages.Messages().isEmpty());

    // A spacing that cannot be recomputed is named and stays; the layout is taken once it fits.
    Answers answers([](TPrintPageSetupDialog& d) {
        // Clearing top shows a message, the turn shows a second one because refitting down needs
        // the top margin, and OK is then refused. Once top and height are set, the second OK is
        // accepted.
        d.TopEdit->clear();
        d.PaperRotationItems->button(1)->click();
        d.OkButton->click();
        d.TopEdit->setText(QStringLiteral("8.75"));
        d.LabelHeightEdit->setText(QStringLiteral("30"));
        d.OkButton->click();
    });
    TPaperSetup paper = BoxPaper();
    ASSERT_TRUE(ExecutePrintPageSetupDialog(nullptr, paper, true));
    EXPECT_EQ(messages.Messages(), QStringList({"'' は浮動小数点数ではありません", "'' は浮動小数点数ではありません",
                                       "ラベルの配置とサイズが正しくありません"}));
    EXPECT_FALSE(paper.portrait);
    EXPECT_EQ(paper.label_height, 3000);
    EXPECT_TRUE(paper.FitsSheet());
}

// Turned back untouched, the sheet gets the layout from before the turn, the labels the turn left
// out included; a count, gap or size changed since the turn is the user's layout, refitted.
TEST(PrintPageSetupDialog, TurningBackGivesTheLayoutFromBeforeTheTurn)
{
    MessageRecorder messages;
    // The box sheet and the default sheet must both come back to the same texts after each round
    // trip; each loses its sixth label down on the landscape leg.
    for (const TPaperSetup& start : {BoxPaper(), TPaperSetup()}) {
        TPrintPageSetupDialog dialog(nullptr);
        dialog.FillControls(start, true);
        const QStringList upright = Texts(dialog);
        dialog.PaperRotationItems->button(1)->click();
        const QStringList landscape = Texts(dialog);
        EXPECT_EQ(landscape[7], QStringLiteral("5"));
        dialog.PaperRotationItems->button(0)->click();
        EXPECT_EQ(Texts(dialog), upright);
        dialog.PaperRotationItems->button(1)->click();
        EXPECT_EQ(Texts(dialog), landscape);
        dialog.PaperRotationItems->button(0)->click();
        EXPECT_EQ(Texts(dialog), upright);
    }

    // After the turn one edit is changed, so turning back keeps the counts and sizes as they now
    // stand and refits both gaps on the upright sheet. For example, five 30 mm labels leave (27300
    // - 15000) / 4 = 3075 down, and two 85 mm labels leave 2800 across.
    const struct {
        const char* name;
        QLineEdit* TPrintPageSetupDialog::*edit;
        const char* text;
        QStringList upright;
    } changes[] = {
        {"labels down", &TPrintPageSetupDialog::VertEdit, "4",
            {"8.75", "5.50", "6.50", "15.25", "28.00", "43.66", "2", "4", "85.00", "35.50"}},
        {"gap down", &TPrintPageSetupDialog::VertSpaceEdit, "3.00",
            {"8.75", "5.50", "6.50", "15.25", "28.00", "24.75", "2", "5", "85.00", "34.80"}},
        {"label height", &TPrintPageSetupDialog::LabelHeightEdit, "30.00",
            {"8.75", "5.50", "6.50", "15.25", "28.00", "30.75", "2", "5", "85.00", "30.00"}},
    };
    for (const auto& change : changes) {
        SCOPED_TRACE(change.name);
        TPrintPageSetupDialog dialog(nullptr);
        dialog.FillControls(BoxPaper(), true);
        dialog.PaperRotationItems->button(1)->click();
        Type(dialog.*change.edit, QString::fromUtf8(change.text));
        dialog.PaperRotationItems->button(0)->click();
        EXPECT_EQ(Texts(dialog), change.upright);
    }
    EXPECT_TRUE(messages.Messages().isEmpty());
}

// The last turn outlives the dialog that made it, when that dialog was confirmed.
TEST(PrintPageSetupDialog, TurningBackInALaterDialogGivesTheLayoutFromBeforeTheTurn)
{
    // Builds the steps for one dialog: click the given radio, then confirm or cancel.
    const auto turnTo = [](int item, bool confirm) {
        return [item, confirm](TPrintPageSetupDialog& d) {
            d.PaperRotationItems->button(item)->click();
            (confirm ? d.OkButton : d.CancelButton)->click();
        };
    };
    // Kept outside the dialogs, so that a later dialog can restore the layout from before a turn.
    std::optional<TPaperTurn> lastTurn;
    TPaperSetup paper = BoxPaper();
    {
        Answers answers(turnTo(1, true));
        ASSERT_TRUE(ExecutePrintPageSetupDialog(nullptr, paper, true, &lastTurn));
    }
    EXPECT_FALSE(paper.portrait);
    EXPECT_EQ(paper.vert_labels, 5);
    {
        // Turned back and cancelled: the landscape layout stays, and so does the turn that made it.
        Answers answers(turnTo(0, false));
        EXPECT_FALSE(ExecutePrintPageSetupDialog(nullptr, paper, true, &lastTurn));
    }
    {
        Answers answers(turnTo(0, true));
        ASSERT_TRUE(ExecutePrintPageSetupDialog(nullptr, paper, true, &lastTurn));
    }
    // As the first dialog showed it: 85 mm labels across with a gap of 9 mm.
    EXPECT_EQ(paper, BoxPaper());
}

// A negative far margin gives a turned sheet no room: what the turn leaves is what "設定" takes.
TEST(PrintPageSetupDialog, ATurnedSheetWithANegativeMarginIsTaken)
{
    MessageRecorder messages;
    // With a -10 mm right margin, the turned gap is 29700 - (17000 + 550) = 12150, no wider for
    // the negative margin.
    TPaperSetup boxes = BoxPaper();
    boxes.margin_right = -1000;
    TPaperSetup narrow = boxes;
    narrow.portrait = false;
    narrow.horz_labels = 4;
    narrow.label_width = 5200;
    const struct {
        const char* name;
        TPaperSetup stored;
        std::int32_t horzLabels;
        std::int32_t horzSpace;
    } cases[] = {
        {"two 85 mm labels onto a landscape sheet", boxes, 2, 29700 - (17000 + 550)},
        // 5.5 + 4 x 52 - 10 mm is less than 210 mm, but four labels run 3.5 mm off the sheet.
        {"four 52 mm labels onto an upright sheet", narrow, 3, (21000 - (3 * 5200 + 550)) / 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // If OK were refused, the dialog would still be visible; Cancel then closes it, and the
        // ASSERT_TRUE below reports the failure.
        Answers answers([&c](TPrintPageSetupDialog& d) {
            d.PaperRotationItems->button(c.stored.portrait ? 1 : 0)->click();
            d.OkButton->click();
            if (d.isVisible())
                d.CancelButton->click();
        });
        TPaperSetup paper = c.stored;
        ASSERT_TRUE(ExecutePrintPageSetupDialog(nullptr, paper, true));
        EXPECT_EQ(paper.portrait, !c.stored.portrait);
        EXPECT_EQ(paper.horz_labels, c.horzLabels);
        EXPECT_EQ(paper.horz_space, c.horzSpace);
        EXPECT_TRUE(paper.FitsSheet());
    }
    // Any messages shown are printed in full on failure.
    EXPECT_TRUE(messages.Messages().isEmpty()) << messages.Messages().join(u'\n').toStdString();
}

TEST(PrintPageSetupDialog, CancelChangesNothing)
{
    // Typing, a count change and a turn are all discarded by Cancel, so the setup must still equal
    // the box sheet it started as.
    Answers answers([](TPrintPageSetupDialog& d) {
        Type(d.TopEdit, QStringLiteral("20"));
        Type(d.HorzEdit, QStringLiteral("2"));
        d.PaperRotationItems->button(1)->click();
        d.CancelButton->click();
    });
    TPaperSetup paper = BoxPaper();
    EXPECT_FALSE(ExecutePrintPageSetupDialog(nullptr, paper, true));
    EXPECT_EQ(paper, BoxPaper());
}

}  // namespace
