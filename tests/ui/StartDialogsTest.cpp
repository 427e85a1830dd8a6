/*
 * Runs the start dialog and the label-type dialog through ScriptedDialogs and checks what
 * ExecuteInitialJobSelectDialog and ExecuteSelectLabelTypeDialog return. The start dialog's out
 * arguments start with the values "untouched" and 7, so each case shows whether they were written.
 * Buttons are pressed either directly or by Return on the focused button. The file dialog that the
 * open button starts is answered from the same script, and its title is recorded after the start
 * dialog's.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "ScriptedDialogs.h"
#include "TestSupport.h"
#include "ui/Initialjobselectdlg.h"
#include "ui/Selectlabeltypedlg.h"

namespace {

using Start = TInitialJobSelectDialog;

// One scenario for the start dialog: the scripted answers, and the return value, out arguments and
// dialog titles they should leave behind.
struct StartCase {
    const char* name;
    std::vector<ScriptedDialogs::Answer> answers;
    bool result;
    // The test's file came back as the name.
    bool fileChosen;
    // The expected value of the kind out argument; 7 is the starting value, so 7 means it was not
    // written.
    int kind;
    QStringList titles;
};

}  // namespace

TEST(StartDialog, ReturnsTheChoiceAndLeavesTheOutArgumentsOnClose)
{
    QTemporaryDir folder;
    // A box document accepted through the dialog still gives kind 0: the caller goes by the name.
    const QString boxFile = folder.filePath(QStringLiteral("survey.slb"));
    ASSERT_TRUE(WriteFileBytes(boxFile, "{}"));
    const QString start = QStringLiteral("作業の選択");
    const QString open = QStringLiteral("データの読み込み");

    // In each case fileName should be the chosen file, empty for an accepted choice without a
    // file, and "untouched" when the dialog returns false.
    const StartCase cases[] = {
        {"bottle", {Press(&Start::SelSptButton)}, true, false, 0, {start}},
        {"box", {Press(&Start::SelBoxButton)}, true, false, 1, {start}},
        {"file", {Press(&Start::OpenButton), ChooseFile(boxFile)}, true, true, 0, {start, open}},
        {"open cancelled, then box",
            {[](QDialog& d) {
                 // The open button runs the file dialog while this answer is still running, and
                 // that dialog takes the script's next answer, Reject; the start dialog therefore
                 // stays unanswered, and the box button can still be pressed.
                 auto& dialog = dynamic_cast<Start&>(d);
                 dialog.OpenButton->click();
                 EXPECT_EQ(dialog.result(), QDialog::Rejected);
                 dialog.SelBoxButton->click();
             },
                Reject()},
            true, false, 1, {start, open}},
        {"closed", {Press(&Start::CancelButton)}, false, false, 7, {start}},
        {"close box", {Reject()}, false, false, 7, {start}},
    };
    for (const StartCase& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedDialogs dialogs(c.answers);
        QString fileName = QStringLiteral("untouched");
        int kind = 7;
        EXPECT_EQ(ExecuteInitialJobSelectDialog(nullptr, fileName, kind), c.result);
        // The chosen file comes first; otherwise an accepted result means an empty name, and a
        // rejected one the starting value.
        EXPECT_EQ(fileName, c.fileChosen ? boxFile : c.result ? QString() : QStringLiteral("untouched"));
        EXPECT_EQ(kind, c.kind);
        EXPECT_EQ(dialogs.titles, c.titles);
    }
}

TEST(StartDialog, OffersLabelDocumentsFirst)
{
    QStringList filters;
    ScriptedDialogs dialogs({Press(&Start::OpenButton), [&](QDialog& d) {
                                 auto& files = dynamic_cast<QFileDialog&>(d);
                                 filters = files.nameFilters();
                                 // Shown without the patterns Qt reads.
                                 EXPECT_EQ(files.selectedNameFilter(), QStringLiteral("ラベルデータファイル(*.slm,*.slb)"));
                                 EXPECT_EQ(files.fileMode(), QFileDialog::ExistingFile);
                                 EXPECT_EQ(files.defaultSuffix(), QStringLiteral("slm"));
                                 files.reject();
                             },
        Reject()});
    QString fileName;
    int kind = 0;
    EXPECT_FALSE(ExecuteInitialJobSelectDialog(nullptr, fileName, kind));
    // nameFilters returns each filter with its pattern list appended in parentheses, lower- and
    // upper-case extensions included; the all-files filter reads "*".
    EXPECT_EQ(filters, QStringList({QStringLiteral("ラベルデータファイル(*.slm,*.slb) (*.slm *.SLM *.slb *.SLB)"),
                           QStringLiteral("標本瓶データファイル(*.slm) (*.slm *.SLM)"),
                           QStringLiteral("標本箱データファイル(*.slb) (*.slb *.SLB)"),
                           QStringLiteral("全てのファイル(*.*) (*)")}));
}

TEST(LabelTypeDialog, TheCloseBoxMeansBottleLabels)
{
    using Type = TSelectLabelTypeDialog;
    const std::pair<ScriptedDialogs::Answer, int> cases[] = {
        {Press(&Type::SelSptButton), 0},
        {Press(&Type::SelBoxButton), 1},
        {Reject(), 0},
    };
    for (const auto& [answer, kind] : cases) {
        ScriptedDialogs dialogs({answer});
        // The close box counts as the bottle choice, 0, like the bottle button.
        EXPECT_EQ(ExecuteSelectLabelTypeDialog(nullptr), kind);
        EXPECT_EQ(dialogs.titles, QStringList{QStringLiteral("新規作成")});
    }
}

namespace {

// Shows the dialog, gives the keyboard focus to the button and presses Return where the focus is.
template <class Dialog>
ScriptedDialogs::Answer ReturnOn(QPushButton* Dialog::*button)
{
    return [button](QDialog& dialog) {
        dialog.show();
        // Handling events after show lets the dialog become visible and active, so that setFocus
        // works and the focusWidget assertion holds.
        QCoreApplication::processEvents();
        QPushButton* target = dynamic_cast<Dialog&>(dialog).*button;
        target->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), target);
        QTest::keyClick(target, Qt::Key_Return);
    };
}

// What the start dialog returned: the result, the kind, whether a file name came back.
QString StartOutcome()
{
    QString fileName;
    int kind = 7;
    const bool chosen = ExecuteInitialJobSelectDialog(nullptr, fileName, kind);
    // For example, a true result with kind 0 and a file name gives "1 0 file"; a closed dialog
    // leaves kind at 7 and gives "0 7".
    return QStringLiteral("%1 %2%3").arg(int(chosen)).arg(kind).arg(fileName.isEmpty() ? "" : " file");
}

QString TypeOutcome()
{
    return QString::number(ExecuteSelectLabelTypeDialog(nullptr));
}

}  // namespace

TEST(StartDialogs, ReturnPressesTheFocusedButton)
{
    QTemporaryDir folder;
    const QString document = folder.filePath(QStringLiteral("survey.slm"));
    ASSERT_TRUE(WriteFileBytes(document, "{}"));
    using Type = TSelectLabelTypeDialog;
    struct Case {
        const char* name;
        std::vector<ScriptedDialogs::Answer> answers;
        std::function<QString()> run;
        QString outcome;
    };
    const Case cases[] = {
        {"start, 標本瓶", {ReturnOn(&Start::SelSptButton)}, StartOutcome, "1 0"},
        {"start, 土質標本箱", {ReturnOn(&Start::SelBoxButton)}, StartOutcome, "1 1"},
        {"start, ファイルの読み込み", {ReturnOn(&Start::OpenButton), ChooseFile(document)}, StartOutcome, "1 0 file"},
        {"start, 閉じる", {ReturnOn(&Start::CancelButton)}, StartOutcome, "0 7"},
        {"label type, 標本瓶", {ReturnOn(&Type::SelSptButton)}, TypeOutcome, "0"},
        {"label type, 土質標本箱", {ReturnOn(&Type::SelBoxButton)}, TypeOutcome, "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedDialogs dialogs(c.answers);
        EXPECT_EQ(c.run(), c.outcome);
        // One title for each scripted answer: no dialog beyond the script came up.
        EXPECT_EQ(dialogs.titles.size(), c.answers.size());
    }
}
