/*
 * Tests the main window end to end: start-up from the command line, opening, saving and printing
 * documents of the two label kinds, the page and label setups, the data list windows, imports of
 * survey files, and the modified mark in the title. Dialogs are answered by ScriptedDialogs, and
 * the messages shown are caught by MessageRecorder. Each test builds a TVeltropMainForm and lets
 * its start-up run through StartUp. It then acts through menu actions, buttons and preview clicks
 * and checks the document, the preview, the page labels and the files written. Print tests read
 * the PDF back with pdfinfo and pdftotext.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QSignalSpy>
#include <QTest>
#include <gmock/gmock.h>
#include <new>
#include <stdexcept>

#include "DataWindowTesting.h"
#include "LabelRowsText.h"
#include "RecordingFacade.h"
#include "RecordingOpener.h"
#include "ScriptedDialogs.h"
#include "SettingsSandbox.h"
#include "TestSupport.h"
#include "base/EQdException.h"
#include "base/RegistryStore.h"
#include "draw/Drawlabelif.h"
#include "import/BottleLabelImport.h"
#include "import/BoxLabelImport.h"
#include "label/TVeltropBoxData.h"
#include "label/TVeltropData.h"
#include "label/TVeltropSetting.h"
#include "ui/About.h"
#include "ui/Boxdatadlg.h"
#include "ui/Boxlabelsetupdlg.h"
#include "ui/Datadlg.h"
#include "ui/Datasetupdlg.h"
#include "ui/FileDialogs.h"
#include "ui/Initialjobselectdlg.h"
#include "ui/Labelprintdialog.h"
#include "ui/Labelsetupdlg.h"
#include "ui/Manual.h"
#include "ui/PreviewGeometry.h"
#include "ui/PreviewImage.h"
#include "ui/Printpagesetupdlg.h"
#include "ui/Selectlabeltypedlg.h"
#include "ui/StringGrid.h"
#include "ui/Veltropmain.h"

namespace {

using Start = TInitialJobSelectDialog;

// The one message of a file that failed to open or to be saved: the file and, when given, why.
QString FailedFor(const QString& failed, const QString& path, const QString& reason)
{
    // The path is shown with native separators, as the window shows it; an empty reason leaves out
    // the reason line, so the message has two lines instead of three.
    QString text = failed + QStringLiteral("\nファイル: ") + QDir::toNativeSeparators(path);
    return reason.isEmpty() ? text : text + QStringLiteral("\n理由: ") + reason;
}

QString LoadFailedFor(const QString& path, const QString& reason = {})
{
    // The text expected when reading a file fails, for comparison with MessageRecorder.
    return FailedFor(QStringLiteral("読み込みに失敗しました"), path, reason);
}

QString SaveFailedFor(const QString& path, const QString& reason = {})
{
    // The same two- or three-line shape as a load failure, with the save heading.
    return FailedFor(QStringLiteral("保存に失敗しました"), path, reason);
}

// 18 bottle labels to a page with the default layout.
constexpr int LabelsPerPage = 18;

class MainWindow : public ::testing::Test {
protected:
    // Without this, Qt would quit the application when a test closes its last visible window, and
    // later tests still need the event loop.
    void SetUp() override { QGuiApplication::setQuitOnLastWindowClosed(false); }

    // The path of a stored-settings file; tests remove setting.slm and setting_b.slm through it so
    // they can see which layout a window stores.
    QString SettingFile(const QString& name) const { return setting.GetSettingDataFolder(name); }

    // A bottle document of `rows` rows saved under the name in the sandbox.
    QString SaveBottles(const QString& name, int rows, int labelsAcross = 3) const
    {
        TVeltropData document;
        // Labels across; with 6 rows down a page holds 18 at 3 across and 12 at 2 across, so 20
        // rows at 2 across make 2 pages.
        document.PaperSetup.horz_labels = labelsAcross;
        for (int i = 0; i < rows; ++i) {
            TLabelData row;
            row.survey = QStringLiteral("調査");
            row.site = QStringLiteral("No.%1").arg(i + 1);
            document.labels.push_back(row);
        }
        // Sheets are rebuilt from the rows before saving, so the file opens with as many pages as
        // its rows need: 40 rows at 18 to a page give 3.
        document.UpdateSheets();
        const QString path = sandbox.Path(name);
        EXPECT_TRUE(document.SaveToFile(path));
        return path;
    }
    QString SaveBoxes(const QString& name, int rows) const
    {
        TVeltropBoxData document;
        for (int i = 0; i < rows; ++i) {
            TBoxLabelData row;
            row.survey = QStringLiteral("調査");
            row.site = QStringLiteral("B-%1").arg(i + 1);
            document.AddLabel(row);
        }
        document.UpdateSheets();
        const QString path = sandbox.Path(name);
        EXPECT_TRUE(document.SaveToFile(path));
        return path;
    }
    QString SaveText(const QString& name, const QByteArray& text) const
    {
        const QString path = sandbox.Path(name);
        // Writes raw bytes, so a test can save a file that is not a valid document of either kind.
        EXPECT_TRUE(WriteFileBytes(path, text));
        return path;
    }

    // Shows the window and lets its start-up run with the dialogs answered by the script.
    void StartUp(TVeltropMainForm& form, std::vector<ScriptedDialogs::Answer> script)
    {
        // The script object lives while the window is shown and its pending events run, so any
        // dialog of the start-up is answered from the script; titles are copied out before the
        // object is destroyed and restores the previous runner.
        ScriptedDialogs dialogs(std::move(script));
        form.show();
        QCoreApplication::processEvents();
        titles = dialogs.titles;
    }

    SettingsSandbox sandbox;
    TVeltropSetting setting;
    MessageRecorder messages;
    QStringList titles;
};

// The visible items of the menu bar and the pop-up, "-" for a separator.
QStringList MenuTree(const TVeltropMainForm& form)
{
    QStringList tree;
    // A lambda cannot name itself, so it receives itself as `self` for the recursion; each nested
    // menu is indented two more spaces.
    const auto addMenu = [&tree](const QMenu* menu, const QString& indent, const auto& self) -> void {
        for (const QAction* action : menu->actions()) {
            if (!action->isVisible())
                continue;
            tree << indent + (action->isSeparator() ? QStringLiteral("-") : action->text());
            if (action->menu())
                self(action->menu(), indent + QStringLiteral("  "), self);
        }
    };
    // Top-level entries are listed whether visible or not; only items inside menus are filtered by
    // visibility.
    for (const QAction* top : form.menuBar()->actions()) {
        tree << top->text();
        addMenu(top->menu(), QStringLiteral("  "), addMenu);
    }
    // A marker line separates the menu bar from the preview's pop-up menu, so one list compares
    // both.
    tree << QStringLiteral("(pop-up)");
    addMenu(form.PreviewPopupMenu, QStringLiteral("  "), addMenu);
    return tree;
}

QStringList FileMenuAndOthers(const QStringList& view, const QStringList& setup)
{
    // The File menu and the Help menu and pop-up are the same for both kinds; only the View and
    // Setup entries passed in differ.
    QStringList tree{"ファイル(&F)", "  新規作成(&N)", "  読み込み(&L)", "  上書き保存(&S)", "  名前をつけて保存(&A)...", "  -",
        "  インポート(&I)...", "    ボーリング管理ファイルをインポート(&M)", "    BORING.XMLをインポート(&X)", "    -",
        "    柱状図ファイルをインポート(&B)", "  -", "  設定ファイルを読み込み(&R)", "  現在の設定を名前をつけて保存(&W)...", "  -",
        "  印刷(&P)", "  -", "  終了(&X)", "表示(&V)"};
    tree << view << "設定(&S)" << setup;
    tree << QStringList{"ヘルプ(&H)", "  マニュアル(&M)", "  -", "  バージョン(&V)", "(pop-up)", "  全て使用可にする",
        "  全て使用不可にする", "  -", "  用紙の設定"};
    return tree;
}

// The preview pixel of a paper point, on the page as painted.
QPoint PixelOf(const TVeltropMainForm& form, int x, int y)
{
    // 21000 × 29700 is A4 in hundredths of a millimetre, the unit in which 85 mm labels are 8500
    // elsewhere here; one scale, taken from the page width, serves both axes.
    const QRect page = PaintedPageRect(form.PreviewImage->size(), 21000, 29700);
    const double pixelsPerUnit = static_cast<double>(page.width()) / 21000;
    // The truncation moves a point up to one pixel toward the page's top-left, so tests aim at
    // label centres or well inside gaps.
    return QPoint(page.left() + static_cast<int>(x * pixelsPerUnit), page.top() + static_cast<int>(y * pixelsPerUnit));
}

// The centre of label 0 with the default layout.
constexpr int FirstLabelX = 550 + 3000;
// The top margin 875 plus half the 3550 label height.
constexpr int FirstLabelY = 875 + 1775;

}  // namespace

TEST_F(MainWindow, MenusFollowTheLabelKind)
{
    TVeltropMainForm form;
    // A window that has not been started up holds no document and shows only the program's name as
    // its title.
    EXPECT_EQ(form.windowTitle(), QStringLiteral("ヴェルトロップ"));
    const QStringList bottle = FileMenuAndOthers({"  試験データリスト(&L)"},
        {"  用紙の設定(&P)", "  標本瓶ラベルの設定(&S)", "  データ設定(&D)"});
    const QStringList box = FileMenuAndOthers({"  データリスト(&D)"}, {"  用紙の設定(&P)", "  標本箱ラベルの設定(&B)"});
    EXPECT_EQ(MenuTree(form), bottle);
    // Switching the kind rebuilds the menus both ways, so going back to bottles must give exactly
    // the first tree again.
    form.SetLabelKind(SpecimenBoxLabels);
    EXPECT_EQ(MenuTree(form), box);
    form.SetLabelKind(SampleBottleLabels);
    EXPECT_EQ(MenuTree(form), bottle);

    QStringList hints;
    for (const QToolButton* button :
         {form.NewButton, form.OpenButton, form.SaveButton, form.PrintButton, form.ShowDataButton}) {
        hints << button->toolTip();
        // Each tool button has a fixed size of 28 pixels square.
        EXPECT_EQ(button->size(), QSize(28, 28));
    }
    EXPECT_EQ(hints, QStringList({"新規作成", "読み込み", "上書き保存", "印刷", "試験データの表示"}));
    // Without a document the count reads "/ 1", with a space, as after a start-up that ends
    // without one; a document's count reads like "/1".
    EXPECT_EQ(form.TotalPagesLabel->text(), QStringLiteral("/ 1"));
    EXPECT_EQ(form.PageEdit->text(), QStringLiteral("1"));
}

TEST_F(MainWindow, StartUp)
{
    // 40 rows at 18 to a page: the 3 pages of the "/3" cases.
    const QString bottles = SaveBottles(QStringLiteral("three.slm"), 40);
    // The extension in capitals checks that ".SLB" is still taken for a box document, kind 1.
    const QString boxes = SaveBoxes(QStringLiteral("boxes.SLB"), 3);
    const QString text = SaveText(QStringLiteral("notes.txt"), "{}");
    // A box sheet that an earlier version saved under the bottle extension.
    const QString broken = SaveText(QStringLiteral("broken.slm"), ReadFileBytes(boxes));
    // The expected message: the file named and the reason that it holds box data.
    const QString boxesInBottles = LoadFailedFor(broken, QStringLiteral("標本箱データのファイルです"));
    const QString missing = sandbox.Path(QStringLiteral("missing.slm"));
    const QString start = QStringLiteral("作業の選択");
    const QString open = QStringLiteral("データの読み込み");

    struct Case {
        const char* name;
        QStringList parameters;
        std::vector<ScriptedDialogs::Answer> answers;
        QStringList messages;
        QStringList titles;
        // -1: the window closed without a document.
        int kind;
        QString fileName;
        QString pages;
    };
    // With two arguments only the first is opened, and without a message; a file that is missing,
    // unreadable or fails to load gives its message and then falls back to the start dialog.
    const Case cases[] = {
        {"no argument", {}, {Press(&Start::SelSptButton)}, {}, {start}, 0, {}, "/1"},
        {"missing file", {missing}, {Press(&Start::SelBoxButton)},
            {"コマンドラインパラメータは実在するファイル名のみです"}, {start}, 1, {}, "/1"},
        {"text file", {text}, {Press(&Start::SelSptButton)},
            {"コマンドラインパラメータに読み込み可能なファイル名を指定してください"}, {start}, 0, {}, "/1"},
        {"box file in capitals", {boxes}, {}, {}, {}, 1, boxes, "/1"},
        {"file that fails to load", {broken}, {Press(&Start::SelBoxButton)}, {boxesInBottles}, {start}, 1, {}, "/1"},
        {"two arguments", {bottles, broken}, {}, {}, {}, 0, bottles, "/3"},
        {"file from the start dialog", {}, {Press(&Start::OpenButton), ChooseFile(bottles)}, {}, {start, open}, 0,
            bottles, "/3"},
        {"start dialog closed", {}, {Press(&Start::CancelButton)}, {}, {start}, -1, {}, "/ 1"},
        {"file from the start dialog fails", {}, {Press(&Start::OpenButton), ChooseFile(broken)},
            {boxesInBottles}, {start, open}, -1, {}, "/ 1"},
    };
    // Each case starts without stored layouts and with an empty MessageRecorder, so the checks see
    // only what this start-up did.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messages.Clear();
        for (const QString& name : {QStringLiteral("setting.slm"), QStringLiteral("setting_b.slm")})
            QFile::remove(SettingFile(name));
        TVeltropMainForm form(c.parameters);
        // This case uses its own answer so that it can look at the window while the start dialog
        // is up, and then presses the bottle button like the plain case.
        if (QString(c.name) == QLatin1String("text file")) {
            // No document is made before the start dialog, and no preview image for it.
            StartUp(form, {[&](QDialog& d) {
                EXPECT_EQ(form.GetCurrentDocument(), nullptr);
                EXPECT_TRUE(form.PreviewImage->GetBitmap().isNull());
                Press(&Start::SelSptButton)(d);
            }});
        } else {
            StartUp(form, c.answers);
        }
        EXPECT_EQ(messages.Messages(), c.messages);
        EXPECT_EQ(titles, c.titles);
        // A kind of -1 means the start-up ended with the window hidden; otherwise the document's
        // kind and its paper must be what the view uses.
        EXPECT_EQ(form.isVisible(), c.kind >= 0);
        if (c.kind >= 0) {
            ASSERT_NE(form.GetCurrentDocument(), nullptr);
            EXPECT_EQ(form.GetCurrentDocument()->GetKind(), c.kind);
            EXPECT_EQ(form.GetViewPaper(), form.GetCurrentDocument()->PaperSetup);
            form.close();
        } else {
            EXPECT_EQ(form.GetCurrentDocument(), nullptr);
            // The layout of no document is stored; the placement is.
            EXPECT_FALSE(QFile::exists(SettingFile(QStringLiteral("setting.slm"))));
            EXPECT_FALSE(QFile::exists(SettingFile(QStringLiteral("setting_b.slm"))));
            // Even without a document the placement is written under the user's registry key, and
            // its right edge must be there.
            TRegistryStore store(TRegistryScope::User);
            ASSERT_TRUE(store.OpenKeyReadOnly(setting.GetRegistryKey()));
            EXPECT_TRUE(store.ReadInteger(QStringLiteral("wp_norm_pos_right")).has_value());
        }
        EXPECT_EQ(form.GetCurrentFileName(), c.fileName);
        // Two counts go with the two outcomes: "/1" or "/3" with a document, "/ 1" with a space
        // without one.
        EXPECT_EQ(form.TotalPagesLabel->text(), c.pages);
        EXPECT_EQ(form.PageEdit->text(), QStringLiteral("1"));
    }
}

TEST_F(MainWindow, ClosingStoresTheLayoutOfTheOpenKindAndThePlacement)
{
    const QString boxes = SaveBoxes(QStringLiteral("boxes.slb"), 3);
    {
        TVeltropMainForm form({boxes});
        StartUp(form, {});
        form.setGeometry(40, 50, 500, 400);
        // Exit closes the window; the form's scope ends before the settings are read back, so
        // everything it writes on closing is in place.
        form.mfExit->trigger();
        EXPECT_FALSE(form.isVisible());
    }
    // Only the layout of the kind that was open is stored: the box layout is stored and the bottle
    // file setting.slm is not.
    EXPECT_FALSE(QFile::exists(SettingFile(QStringLiteral("setting.slm"))));
    TVeltropBoxData stored;
    ASSERT_TRUE(GetVeltropSettingIO()->LoadBoxSetting(stored));
    // 8500 is the box label width, 85 mm, read back from the stored box settings.
    EXPECT_EQ(stored.PaperSetup.label_width, 8500);

    TVeltropMainForm next({boxes});
    StartUp(next, {});
    EXPECT_EQ(next.GetPlacement()->normalLeft, 40);
    // The placement is kept as edges, so the bottom is the top plus the height: 50 + 400 = 450.
    EXPECT_EQ(next.GetPlacement()->normalBottom, 50 + 400);
}

TEST_F(MainWindow, AFailedOpenLosesNothing)
{
    // 20 rows at 2 across, 12 to a page, make 2 pages, so a page 2 exists to be kept.
    const QString bottles = SaveBottles(QStringLiteral("bottles.slm"), 20, 2);
    // Two pages each.
    const QString boxes = SaveBoxes(QStringLiteral("boxes.slb"), 20);
    // A paper_setup with no fields and a sheets array with one bare number; the expected reason
    // says that the label setup is wrong.
    const QString brokenBottles = SaveText(QStringLiteral("broken.slm"), "{\"paper_setup\": {}, \"sheets\": [1]}");
    // A date that is no date raises a conversion error while the rows are read.
    const QString brokenBoxes = SaveText(QStringLiteral("broken.slb"),
        ReadFileBytes(boxes).replace("\"labels\": [", "\"labels\": [{\"date_from\": \"not a date\"},"));
    // An object where a text belongs makes the file reader throw false.
    const QString objectInRow = SaveText(QStringLiteral("object.slm"),
        ReadFileBytes(bottles).replace("\"labels\": [", "\"labels\": [{\"survey\": {}},"));

    // Each named with the reason where it is known.
    const std::pair<QString, QString> failures[] = {
        {brokenBottles, QStringLiteral("ラベルの設定が正しくありません")},
        {brokenBoxes, QStringLiteral("'not a date' は有効な日付ではありません")},
        {objectInRow, QString()},
    };
    // Every broken file is tried with each kind open, so a failed open of either kind is shown to
    // keep a document of either kind.
    for (const QString& open : {bottles, boxes}) {
        for (const auto& [broken, reason] : failures) {
            SCOPED_TRACE((open + QStringLiteral(" then ") + broken).toStdString());
            // The stored layouts are removed first, so the final checks show that the failed open
            // wrote neither of them.
            for (const QString& name : {QStringLiteral("setting.slm"), QStringLiteral("setting_b.slm")})
                QFile::remove(SettingFile(name));
            TVeltropMainForm form({open});
            StartUp(form, {});
            const TBasicVeltropData* document = form.GetCurrentDocument();
            const TPaperSetup paper = document->PaperSetup;
            const QStringList menus = MenuTree(form);
            form.PageEdit->setText(QStringLiteral("2"));
            ASSERT_EQ(form.PageEdit->text(), QStringLiteral("2"));
            // The spy is attached only now, so the start-up's own DocumentChanged signals are not
            // counted.
            QSignalSpy changes(&form, &TVeltropMainForm::DocumentChanged);
            messages.Clear();

            EXPECT_FALSE(form.LoadDocument(broken));
            EXPECT_EQ(messages.Messages(), QStringList{LoadFailedFor(broken, reason)});
            // The same object pointer: the failed open neither replaced nor rebuilt the document,
            // and the view, menus, page and signals stayed as they were.
            EXPECT_EQ(form.GetCurrentDocument(), document);
            EXPECT_EQ(document->PaperSetup, paper);
            EXPECT_EQ(form.GetViewPaper(), paper);
            EXPECT_EQ(form.GetCurrentFileName(), open);
            EXPECT_EQ(MenuTree(form), menus);
            EXPECT_EQ(form.PageEdit->text(), QStringLiteral("2"));
            EXPECT_EQ(changes.count(), 0);
            EXPECT_FALSE(QFile::exists(SettingFile(QStringLiteral("setting.slm"))));
            EXPECT_FALSE(QFile::exists(SettingFile(QStringLiteral("setting_b.slm"))));
        }
    }
}

TEST_F(MainWindow, OpeningAnotherKindStoresTheOldLayoutAndTellsTheDataWindows)
{
    const QString bottles = SaveBottles(QStringLiteral("bottles.slm"), 20, 2);
    const QString boxes = SaveBoxes(QStringLiteral("boxes.slb"), 3);
    TVeltropMainForm form({bottles});
    StartUp(form, {});
    QSignalSpy changes(&form, &TVeltropMainForm::DocumentChanged);

    ASSERT_TRUE(form.LoadDocument(boxes));
    // One DocumentChanged signal, whose argument is the new document, tells the data windows to
    // follow.
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(changes.at(0).at(0).value<TBasicVeltropData*>(), form.GetCurrentDocument());
    EXPECT_EQ(form.GetCurrentDocument()->GetKind(), SpecimenBoxLabels);
    EXPECT_EQ(form.GetViewPaper().label_width, 8500);
    TVeltropData stored;
    // Replacing the 2-across bottle document stored its layout as the bottle settings, and the box
    // settings file was not written.
    ASSERT_TRUE(GetVeltropSettingIO()->LoadSampleSetting(stored));
    EXPECT_EQ(stored.PaperSetup.horz_labels, 2);
    EXPECT_FALSE(QFile::exists(SettingFile(QStringLiteral("setting_b.slm"))));

    form.SetLabelKind(SpecimenBoxLabels);
    // Setting the kind that the document already has sends no signal.
    EXPECT_EQ(changes.count(), 1);
    // ResetDocument(false) starts an empty document of the present kind, with no file name, under
    // the box layout, and signals.
    form.ResetDocument(false);
    EXPECT_EQ(changes.count(), 2);
    EXPECT_TRUE(form.GetCurrentFileName().isEmpty());
    EXPECT_EQ(form.GetCurrentDocument()->PaperSetup.label_width, 8500);
    form.SetLabelKind(SampleBottleLabels);
    // Going back to bottles signals again, takes the stored 2-across layout, and only now writes
    // the box layout to setting_b.slm.
    EXPECT_EQ(changes.count(), 3);
    EXPECT_EQ(form.GetCurrentDocument()->PaperSetup.horz_labels, 2);
    EXPECT_TRUE(QFile::exists(SettingFile(QStringLiteral("setting_b.slm"))));
}

TEST_F(MainWindow, PageNavigation)
{
    // 2 × 18 + 4 = 40 rows: pages of 18, 18 and 4.
    const QString threePages = SaveBottles(QStringLiteral("three.slm"), 2 * LabelsPerPage + 4);
    TVeltropMainForm form({threePages});
    StartUp(form, {});
    ASSERT_EQ(form.TotalPagesLabel->text(), QStringLiteral("/3"));

    enum class Step { Next, Before, Count };
    struct Case {
        const char* typed;
        Step step;
        const char* page;
    };
    // Each case types a page and then takes one step. "3" then Next stays on 3; "0" or an empty
    // edit is corrected to 1, and Next from an empty edit gives 2; "9" is taken as 3, so Before
    // gives 2.
    const Case cases[] = {
        {"3", Step::Next, "3"},
        {"2", Step::Next, "3"},
        {"1", Step::Before, "1"},
        {"2", Step::Before, "1"},
        {"0", Step::Count, "1"},
        {"", Step::Count, "1"},
        {"", Step::Next, "2"},
        // A number beyond the pages shows the last page.
        {"7", Step::Count, "3"},
        {"9", Step::Before, "2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " -> " + c.page);
        form.PageEdit->setText(QString::fromUtf8(c.typed));
        switch (c.step) {
        case Step::Next: form.NextButton->click(); break;
        case Step::Before: form.BeforeButton->click(); break;
        // UpdatePageCount reads the typed page again and corrects it without a page turn.
        case Step::Count: form.UpdatePageCount(); break;
        }
        EXPECT_EQ(form.PageEdit->text(), QString::fromUtf8(c.page));
        EXPECT_EQ(form.TotalPagesLabel->text(), QStringLiteral("/3"));
    }
}

// Typed, or left behind when a refit takes pages away, a page number beyond the pages becomes the
// last page, drawn as such.
TEST_F(MainWindow, APageNumberBeyondThePagesBecomesTheLastPage)
{
    // Three pages two labels across, two pages three across.
    const QString document = SaveBottles(QStringLiteral("two-across.slm"), 30, 2);
    // A settings file of the default layout, three across, to load over the two-across document
    // later.
    const QString threeAcross = sandbox.Path(QStringLiteral("three-across.slms"));
    ASSERT_TRUE(TVeltropData().SaveSettingsToFile(threeAcross));
    TVeltropMainForm form({document});
    StartUp(form, {});
    ASSERT_EQ(form.TotalPagesLabel->text(), QStringLiteral("/3"));
    // The preview of the page shown, as a page turn to it draws it.
    const auto pageDrawnAfresh = [&form] {
        const QString page = form.PageEdit->text();
        form.PageEdit->setText(QStringLiteral("1"));
        form.PageEdit->setText(page);
        return form.PreviewImage->GetBitmap();
    };

    // 2147483648 is one past the largest int, and the longer strings exceed 64 bits too; each must
    // still count as beyond the pages and show page 3.
    for (const char* typed : {"5", "2147483648", "99999999999", "999999999999999999999999"}) {
        SCOPED_TRACE(typed);
        // Page 1 first, so that setting the typed text is always a real change of the edit.
        form.PageEdit->setText(QStringLiteral("1"));
        form.PageEdit->setText(QString::fromUtf8(typed));
        EXPECT_EQ(form.PageEdit->text(), QStringLiteral("3"));
        EXPECT_EQ(form.PreviewImage->GetBitmap(), pageDrawnAfresh());
    }

    {
        // Loading the three-across settings refits 30 rows into 2 pages of 18, which leaves the
        // shown page 3 beyond the pages.
        ScriptedDialogs dialogs({ChooseFile(threeAcross)});
        form.loadSetting->trigger();
    }
    EXPECT_EQ(form.TotalPagesLabel->text(), QStringLiteral("/2"));
    EXPECT_EQ(form.PageEdit->text(), QStringLiteral("2"));
    const QImage shown = form.PreviewImage->GetBitmap();
    EXPECT_EQ(shown, pageDrawnAfresh());
    form.BeforeButton->click();
    // Page 1 draws differently, which shows the image was page 2 and not left over from before.
    EXPECT_NE(form.PreviewImage->GetBitmap(), shown);
}

TEST(PreviewGeometry, TheWorkedExample)
{
    const QSize image(541, 675);
    const TPaperSetup paper;
    // The page fills 0.99 of the 675-pixel height, 668 pixels, at A4 proportions 472 wide;
    // centred, it starts at 34 across and 3 down.
    EXPECT_EQ(PaintedPageRect(image, 21000, 29700), QRect(34, 3, 472, 668));
    EXPECT_EQ(ClickedPageRect(image, PaperSizeOf(paper)), QRect(34, 3, 472, 668));
    // Pixel (100, 100) is 66 and 97 pixels into the page; at 29700 units over 0.99 × 675 = 668.25
    // pixels, about 44.44 units a pixel, it is the paper point 2933, 4311.
    EXPECT_EQ(PaperPointOfPixel(image, paper, QPoint(100, 100)), QPoint(2933, 4311));
    // That point lies inside label 0, which spans 550 to 6550 across and 875 to 4425 down.
    EXPECT_EQ(LabelCellAt(paper, QPoint(2933, 4311)), (TLabelCell{0, 0}));
}

TEST(PreviewGeometry, LabelCellsAtTheirEdges)
{
    TPaperSetup twoAcross;
    twoAcross.horz_labels = 2;
    TPaperSetup noPitch;
    // Space equal to minus the label width gives a pitch of zero across; no point may then belong
    // to a cell.
    noPitch.horz_space = -noPitch.label_width;
    TPaperSetup landscape;
    landscape.portrait = false;
    struct Case {
        const char* name;
        TPaperSetup paper;
        QPoint point;
        std::optional<TLabelCell> cell;
    };
    const TPaperSetup paper;
    // The default layout has margins of 550 left, 650 right, 875 top and 1525 bottom, labels 6000
    // × 3550 at a pitch of 6900 across and 4750 down, and 3 × 6 cells; both edges of a label count
    // as inside it.
    const Case cases[] = {
        {"right edge of label 0", paper, {550 + 6000, 1000}, TLabelCell{0, 0}},
        {"one unit into the gap", paper, {550 + 6001, 1000}, std::nullopt},
        {"bottom edge of label 0", paper, {600, 875 + 3550}, TLabelCell{0, 0}},
        {"one unit below", paper, {600, 875 + 3551}, std::nullopt},
        {"second column", paper, {550 + 6900, 875}, TLabelCell{1, 0}},
        {"last label", paper, {550 + 2 * 6900 + 10, 875 + 5 * 4750 + 10}, TLabelCell{2, 5}},
        {"left margin", paper, {549, 1000}, std::nullopt},
        {"right margin", paper, {21000 - 650 + 1, 1000}, std::nullopt},
        {"bottom margin", paper, {600, 29700 - 1525 + 1}, std::nullopt},
        {"beyond the labels across", twoAcross, {550 + 2 * 6900 + 10, 1000}, std::nullopt},
        {"no pitch", noPitch, {600, 1000}, std::nullopt},
        {"landscape is wider", landscape, {550 + 3 * 6900 - 900 + 10, 1000}, std::nullopt},
        {"landscape row", landscape, {600, 875 + 3 * 4750 + 10}, TLabelCell{0, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LabelCellAt(c.paper, c.point), c.cell);
    }
}

TEST(PreviewGeometry, ClicksMapToTheSameLabelInAnyWindowShape)
{
    const TPaperSetup paper;
    for (const QSize image : {QSize(541, 675), QSize(2000, 500), QSize(300, 1600)}) {
        SCOPED_TRACE(image.width());
        const QRect page = ClickedPageRect(image, PaperSizeOf(paper));
        // True when the image is relatively wider than A4 (width / height > 21000 / 29700); then
        // the page is fitted to the height, otherwise to the width.
        const bool wide = image.width() * 29700 > image.height() * 21000;
        // Fitted to the tighter side, centred on the other.
        EXPECT_NEAR(wide ? page.height() : page.width(), (wide ? image.height() : image.width()) * 0.99, 1.0);
        EXPECT_LE(std::abs(page.center().x() - image.width() / 2), 1);
        EXPECT_LE(std::abs(page.center().y() - image.height() / 2), 1);
        const double pixelsPerUnit = static_cast<double>(page.width()) / 21000;
        for (int column = 0; column < paper.horz_labels; ++column) {
            for (int row = 0; row < paper.vert_labels; ++row) {
                // The centre of each of the 18 labels: the margin plus whole pitches, plus half a
                // label, scaled and truncated like PixelOf.
                const QPoint centre(page.left() + static_cast<int>((550 + column * 6900 + 3000) * pixelsPerUnit),
                    page.top() + static_cast<int>((875 + row * 4750 + 1775) * pixelsPerUnit));
                const std::optional<QPoint> point = PaperPointOfPixel(image, paper, centre);
                ASSERT_TRUE(point);
                EXPECT_EQ(LabelCellAt(paper, *point), (TLabelCell{column, row}));
            }
        }
    }
}

TEST_F(MainWindow, AClickSwitchesAPositionAndItsRowsMoveOn)
{
    const QString threePages = SaveBottles(QStringLiteral("three.slm"), 2 * LabelsPerPage + 4);
    TVeltropMainForm form({threePages});
    StartUp(form, {});
    TBasicVeltropData& document = *form.GetCurrentDocument();
    const auto pixelOf = [&](int x, int y) { return PixelOf(form, x, y); };
    // Inside label 0, in the empty value of its last item.
    const QPoint blank = pixelOf(550 + 4500, 875 + 3350);
    // White before the click, so the change after it shows the greying.
    EXPECT_EQ(form.PreviewImage->GetBitmap().pixel(blank), qRgb(255, 255, 255));

    form.PreviewImageClick(pixelOf(FirstLabelX, FirstLabelY));
    EXPECT_EQ(form.GetLastPreviewPosition(), pixelOf(FirstLabelX, FirstLabelY));
    EXPECT_FALSE(document.Sheets[0].GetPrintable(0, 0));
    // Sheet 0 now holds 17 rows, so sheet 1 starts at row 17 and not at row 18.
    EXPECT_EQ(document.GetSheetFirstLabel(1), LabelsPerPage - 1);
    EXPECT_NE(form.PreviewImage->GetBitmap().pixel(blank), qRgb(255, 255, 255)) << "greyed";

    // In a gap nothing happens; a click on the greyed label brings its row back.
    form.PreviewImageClick(pixelOf(550 + 6450, 875 + 1775));
    EXPECT_FALSE(document.Sheets[0].GetPrintable(0, 0));
    form.PreviewImageClick(pixelOf(FirstLabelX, FirstLabelY));
    EXPECT_TRUE(document.Sheets[0].GetPrintable(0, 0));
    EXPECT_EQ(document.GetSheetFirstLabel(1), LabelsPerPage);
    EXPECT_EQ(form.PreviewImage->GetBitmap().pixel(blank), qRgb(255, 255, 255));

    // Outside the pages a click does nothing.
    form.PageEdit->setText(QStringLiteral("0"));
    form.PreviewImageClick(pixelOf(FirstLabelX, FirstLabelY));
    // Three sheets of 18 printable places each: the click on page "0" changed nothing.
    EXPECT_EQ(document.Sheets.size(), 3u);
    for (const TLabelSheet& sheet : document.Sheets)
        EXPECT_EQ(sheet.GetPrintableCount(), LabelsPerPage);
}

TEST_F(MainWindow, SwitchingAWholePage)
{
    const QString threePages = SaveBottles(QStringLiteral("three.slm"), 2 * LabelsPerPage + 4);
    TVeltropMainForm form({threePages});
    StartUp(form, {});
    TBasicVeltropData& document = *form.GetCurrentDocument();

    // Page 3 holds the last 4 rows; switching all its places off moves those rows to a new page 4,
    // while the page shown stays 3.
    form.PageEdit->setText(QStringLiteral("3"));
    form.pmDisableAll->trigger();
    EXPECT_EQ(form.TotalPagesLabel->text(), QStringLiteral("/4"));
    EXPECT_EQ(document.Sheets[2].GetPrintableCount(), 0);
    EXPECT_EQ(form.PageEdit->text(), QStringLiteral("3"));
    form.pmEnableAll->trigger();
    EXPECT_EQ(form.TotalPagesLabel->text(), QStringLiteral("/3"));

    // A page number that is no page switches nothing.
    form.PageEdit->setText(QString());
    form.pmDisableAll->trigger();
    EXPECT_EQ(form.TotalPagesLabel->text(), QStringLiteral("/3"));
}

TEST_F(MainWindow, PaperSetupTriedThenCancelledOrConfirmed)
{
    const QString threePages = SaveBottles(QStringLiteral("three.slm"), 2 * LabelsPerPage + 4);
    TVeltropMainForm form({threePages});
    StartUp(form, {});
    TBasicVeltropData& document = *form.GetCurrentDocument();
    form.PreviewImageClick(PixelOf(form, FirstLabelX, FirstLabelY));
    // One place is switched off first, so that both the cancel and the confirm can be checked
    // against it.
    ASSERT_EQ(document.Sheets[0].GetPrintableCount(), LabelsPerPage - 1);
    const TPaperSetup before = document.PaperSetup;

    TPaperSetup tried;
    QImage triedPreview;
    // Apply shows the layout at once, so the view paper and the preview are captured while the
    // dialog is still open.
    const auto tryTwoByFour = [&](TPrintPageSetupDialog& dialog) {
        EXPECT_TRUE(dialog.PaperRotationRadios->isHidden());
        dialog.HorzEdit->setText(QStringLiteral("2"));
        dialog.VertEdit->setText(QStringLiteral("4"));
        dialog.ApplyButton->click();
        tried = form.GetViewPaper();
        triedPreview = form.PreviewImage->GetBitmap();
    };
    {
        ScriptedDialogs dialogs({[&](QDialog& d) {
            auto& dialog = dynamic_cast<TPrintPageSetupDialog&>(d);
            tryTwoByFour(dialog);
            dialog.CancelButton->click();
        }});
        // Cancel after Apply must put back both the document and the view paper, with the place
        // still off.
        form.msPaperSetup->trigger();
    }
    EXPECT_EQ(tried.horz_labels, 2);
    EXPECT_EQ(tried.vert_labels, 4);
    EXPECT_EQ(document.PaperSetup, before);
    EXPECT_EQ(form.GetViewPaper(), before);
    EXPECT_EQ(document.Sheets[0].GetPrintableCount(), LabelsPerPage - 1);
    const QImage restored = form.PreviewImage->GetBitmap();
    EXPECT_NE(triedPreview, restored);
    // Both previews are saved to the working folder for a person to compare.
    triedPreview.save(QStringLiteral("main-window-paper-tried.png"));
    restored.save(QStringLiteral("main-window-paper-cancelled.png"));

    {
        ScriptedDialogs dialogs({[&](QDialog& d) {
            auto& dialog = dynamic_cast<TPrintPageSetupDialog&>(d);
            tryTwoByFour(dialog);
            dialog.OkButton->click();
        }});
        // The same dialog from the preview's pop-up menu, this time confirmed.
        form.pmPaperSetup->trigger();
    }
    EXPECT_EQ(document.PaperSetup.horz_labels, 2);
    EXPECT_EQ(form.GetViewPaper(), document.PaperSetup);
    // New sheets of 8 positions, every one printable again.
    EXPECT_EQ(form.TotalPagesLabel->text(), QStringLiteral("/5"));
    for (const TLabelSheet& sheet : document.Sheets)
        EXPECT_EQ(sheet.GetPrintableCount(), 8);
}

TEST_F(MainWindow, BoxDocumentsGetTheOrientationAndNoBottleSetup)
{
    const QString boxes = SaveBoxes(QStringLiteral("boxes.slb"), 3);
    TVeltropMainForm form({boxes});
    StartUp(form, {});
    bool orientationShown = false;
    {
        ScriptedDialogs dialogs({[&](QDialog& d) {
            // Box documents show the orientation choice; PaperSetupTried checks that bottle
            // documents hide it.
            orientationShown = !dynamic_cast<TPrintPageSetupDialog&>(d).PaperRotationRadios->isHidden();
            d.reject();
        }});
        form.msPaperSetup->trigger();
    }
    EXPECT_TRUE(orientationShown);
}

namespace {

ScriptedDialogs::Answer Answer(QMessageBox::StandardButton button)
{
    // Clicks the standard button of a message box; the dynamic_cast throws std::bad_cast if a
    // dialog of another class comes.
    return [button](QDialog& d) { dynamic_cast<QMessageBox&>(d).button(button)->click(); };
}

const QString SaveChanges = QStringLiteral("変更を保存しますか?");

// Answers the question whether to save the changes, which must be that question.
ScriptedDialogs::Answer AnswerSaveQuestion(QMessageBox::StandardButton button)
{
    return [button](QDialog& d) {
        auto& box = dynamic_cast<QMessageBox&>(d);
        EXPECT_EQ(box.text(), SaveChanges);
        // The standard buttons must show their Japanese labels, checked before the click.
        EXPECT_EQ(box.button(button)->text(), button == QMessageBox::Yes  ? QStringLiteral("はい")
                                              : button == QMessageBox::No ? QStringLiteral("いいえ")
                                                                          : QStringLiteral("キャンセル"));
        box.button(button)->click();
    };
}

// Switches the first label of the shown page off, or on again: a change of the document.
void ClickFirstLabel(TVeltropMainForm& form)
{
    form.PreviewImageClick(PixelOf(form, FirstLabelX, FirstLabelY));
}

using Type = TSelectLabelTypeDialog;

}  // namespace

TEST_F(MainWindow, NewSheet)
{
    struct Case {
        const char* name;
        // The document differs from its file: the save question stands for the Part's own.
        bool changed;
        std::vector<ScriptedDialogs::Answer> answers;
        bool sameObject;
        int kind;
        int rows;
        // Whether the change reached the file.
        bool saved;
    };
    // An unchanged document gets a yes/no question first: No keeps its 20 rows, Yes goes on to the
    // label-type dialog. A changed one gets the save question instead, and キャンセル stops before the
    // label-type dialog.
    const Case cases[] = {
        {"answered No", false, {Answer(QMessageBox::No)}, true, 0, 20, false},
        {"bottle labels again", false, {Answer(QMessageBox::Yes), Press(&Type::SelSptButton)}, true, 0, 0, false},
        {"box labels", false, {Answer(QMessageBox::Yes), Press(&Type::SelBoxButton)}, false, 1, 0, false},
        {"changed, いいえ", true, {AnswerSaveQuestion(QMessageBox::No), Press(&Type::SelSptButton)}, true, 0, 0, false},
        {"changed, はい", true, {AnswerSaveQuestion(QMessageBox::Yes), Press(&Type::SelBoxButton)}, false, 1, 0, true},
        {"changed, キャンセル", true, {AnswerSaveQuestion(QMessageBox::Cancel)}, true, 0, 20, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh file for each case, so that a はい save of one case does not carry into the next.
        const QString bottles = SaveBottles(QStringLiteral("bottles.slm"), 20, 2);
        TVeltropMainForm form({bottles});
        StartUp(form, {});
        if (c.changed)
            ClickFirstLabel(form);
        const TBasicVeltropData* before = form.GetCurrentDocument();
        {
            ScriptedDialogs dialogs(c.answers);
            form.NewButton->click();
            EXPECT_EQ(dialogs.titles.size(), c.answers.size());
        }
        TVeltropData reread;
        ASSERT_TRUE(reread.LoadFromFile(bottles));
        // The place switched off reached the file only when the save question was answered はい.
        EXPECT_EQ(!reread.Sheets[0].GetPrintable(0, 0), c.saved);
        EXPECT_EQ(form.GetCurrentDocument() == before, c.sameObject);
        EXPECT_EQ(form.GetCurrentDocument()->GetKind(), c.kind);
        EXPECT_EQ(form.GetCurrentDocument()->GetPrintLabelCount(), c.rows);
        // A new sheet has no file name, and a kept document keeps its own.
        EXPECT_EQ(form.GetCurrentFileName().isEmpty(), c.rows == 0);
        // The bottle layout stays with the document or is stored for the next bottle sheet.
        if (c.kind == 0) {
            EXPECT_EQ(form.GetViewPaper().horz_labels, 2);
        } else {
            TVeltropData stored;
            ASSERT_TRUE(GetVeltropSettingIO()->LoadSampleSetting(stored));
            EXPECT_EQ(stored.PaperSetup.horz_labels, 2);
        }
        // 20 rows at 2 across fill 2 pages of 12; an empty sheet shows "/1".
        EXPECT_EQ(form.TotalPagesLabel->text(), QStringLiteral("/%1").arg(c.rows == 0 ? 1 : 2));
    }
}

TEST_F(MainWindow, OpenAndSave)
{
    const QString bottles = SaveBottles(QStringLiteral("bottles.slm"), 20);
    const QString boxes = SaveBoxes(QStringLiteral("boxes.SLB"), 3);
    TVeltropMainForm form;
    StartUp(form, {Press(&Start::SelSptButton)});

    {
        ScriptedDialogs dialogs({ChooseFile(boxes)});
        form.OpenButton->click();
        // Open from the tool button runs only the file dialog, as nothing has changed yet.
        EXPECT_EQ(dialogs.titles, QStringList{QStringLiteral("データの読み込み")});
    }
    EXPECT_EQ(form.GetCurrentDocument()->GetKind(), SpecimenBoxLabels);
    EXPECT_EQ(form.GetCurrentFileName(), boxes);

    // Save writes to the file opened; Save As starts there and adds the kind's extension.
    form.GetCurrentDocument()->PaperSetup.margin_top = 1111;
    form.SaveButton->click();
    TVeltropBoxData reread;
    ASSERT_TRUE(reread.LoadFromFile(boxes));
    EXPECT_EQ(reread.PaperSetup.margin_top, 1111);
    QString offeredFolder;
    {
        ScriptedDialogs dialogs({[&](QDialog& d) {
            auto& files = dynamic_cast<QFileDialog&>(d);
            offeredFolder = files.directory().absolutePath();
            // Save As offers the document kind's file type first.
            EXPECT_EQ(files.nameFilters().value(0), QStringLiteral("標本箱データファイル(*.slb) (*.slb *.SLB)"));
            ChooseFile(sandbox.Path(QStringLiteral("copy")))(d);
        }});
        form.mfSaveAs->trigger();
    }
    EXPECT_EQ(offeredFolder, QFileInfo(boxes).absolutePath());
    // "copy" comes back with ".slb" added, the extension of a box document.
    EXPECT_EQ(form.GetCurrentFileName(), sandbox.Path(QStringLiteral("copy.slb")));
    EXPECT_TRUE(QFile::exists(form.GetCurrentFileName()));

    // Cancelled, and a folder that does not exist: nothing written, the file name kept.
    messages.Clear();
    {
        // The first Save As is rejected, the second chooses a folder that does not exist; both run
        // under one script, whose answers are taken in order.
        ScriptedDialogs dialogs({Reject(), ChooseFile(sandbox.Path(QStringLiteral("nowhere/copy.slb")))});
        form.mfSaveAs->trigger();
        form.mfSaveAs->trigger();
    }
    EXPECT_EQ(messages.Messages(),
        QStringList{SaveFailedFor(sandbox.Path(QStringLiteral("nowhere/copy.slb")), QStringLiteral("フォルダがありません"))});
    EXPECT_EQ(form.GetCurrentFileName(), sandbox.Path(QStringLiteral("copy.slb")));

    // After New there is no file: Save asks for one.
    {
        // Yes to New's question, bottle labels, then a rejection of the file dialog that Save
        // opens.
        ScriptedDialogs dialogs({Answer(QMessageBox::Yes), Press(&Type::SelSptButton), Reject()});
        form.mfNew->trigger();
        form.mfSave->trigger();
        // The third dialog is the save dialog: after New there is no file name, so Save asks for
        // one.
        EXPECT_EQ(dialogs.titles.value(2), QStringLiteral("データの保存"));
    }
    EXPECT_EQ(form.GetCurrentDocument()->GetKind(), SampleBottleLabels);
    EXPECT_TRUE(form.GetCurrentFileName().isEmpty());
}

TEST_F(MainWindow, SettingsFiles)
{
    const QString bottles = SaveBottles(QStringLiteral("bottles.slm"), 20);
    TVeltropMainForm form({bottles});
    StartUp(form, {});
    const QString slms = sandbox.Path(QStringLiteral("two.slms"));
    form.GetCurrentDocument()->PaperSetup.horz_labels = 2;
    {
        ScriptedDialogs dialogs({ChooseFile(slms)});
        // The settings file holds the layout of the document at 2 across.
        form.saveSetting->trigger();
        EXPECT_EQ(dialogs.titles, QStringList{QStringLiteral("設定の保存")});
    }
    // The document is changed to 3 across, so that loading the settings has something to put back.
    form.GetCurrentDocument()->PaperSetup.horz_labels = 3;
    {
        ScriptedDialogs dialogs({ChooseFile(slms)});
        form.loadSetting->trigger();
    }
    EXPECT_EQ(form.GetViewPaper().horz_labels, 2);
    // 20 rows at 2 across, 12 to a page: 2 pages, with every sheet rebuilt to 2 columns.
    EXPECT_EQ(form.TotalPagesLabel->text(), QStringLiteral("/2"));
    for (const TLabelSheet& sheet : form.GetCurrentDocument()->Sheets)
        EXPECT_EQ(sheet.col_count, 2);

    // A box settings file is refused by a bottle document, which stays as it was.
    TVeltropBoxData box;
    const QString slbs = sandbox.Path(QStringLiteral("box.slbs"));
    ASSERT_TRUE(box.SaveSettingsToFile(slbs));
    messages.Clear();
    {
        ScriptedDialogs dialogs({ChooseFile(slbs)});
        form.loadSetting->trigger();
    }
    // A bottle document refuses box settings with the kind reason, and the layout stays at 2
    // across.
    EXPECT_EQ(messages.Messages(), QStringList{LoadFailedFor(slbs, QStringLiteral("標本箱データのファイルです"))});
    EXPECT_EQ(form.GetViewPaper().horz_labels, 2);

    // An object where a number belongs is refused the same way, not thrown out of the command.
    const QString objectInSetup = SaveText(QStringLiteral("object.slms"),
        ReadFileBytes(slms).replace("\"horz_labels\": 2", "\"horz_labels\": {}"));
    messages.Clear();
    {
        ScriptedDialogs dialogs({ChooseFile(objectInSetup)});
        form.loadSetting->trigger();
    }
    // No reason line: the failure is reported as a plain load failure.
    EXPECT_EQ(messages.Messages(), QStringList{LoadFailedFor(objectInSetup)});
    EXPECT_EQ(form.GetViewPaper().horz_labels, 2);
}

// --- the View, Setup and Help commands and the data windows ---

namespace {

// The message shown when a bottle-only command runs on a box document.
const QString BoxMode = QStringLiteral("標本箱シールモードでは取り込みできません");

// Windows closed with deleteLater are gone after this.
void DeleteClosedWindows()
{
    // Deletions queued by deleteLater otherwise wait for the event loop; sending them here lets a
    // QPointer show the window gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

template <class Window>
std::vector<Window*> OpenWindows(const TVeltropMainForm& form)
{
    std::vector<Window*> open;
    // Closed windows may stay children until they are deleted, so only those still holding a
    // document count as open.
    for (Window* window : form.findChildren<Window*>())
        if (window->HasDocument())
            open.push_back(window);
    return open;
}

}  // namespace

// A hidden item is disabled too, so that its shortcut does not run it.
TEST_F(MainWindow, EveryShownViewSetupAndHelpItemIsEnabledForBothKinds)
{
    for (const QString& file : {SaveBottles(QStringLiteral("b.slm"), 1), SaveBoxes(QStringLiteral("b.slb"), 1)}) {
        SCOPED_TRACE(file.toStdString());
        TVeltropMainForm form({file});
        StartUp(form, {});
        // An item may be hidden only when it is disabled, and shown only when it is enabled, in
        // each of the four menus.
        for (const QMenu* menu : {form.mView, form.mSetup, form.mHelp, form.PreviewPopupMenu})
            for (const QAction* action : menu->actions())
                EXPECT_EQ(action->isEnabled(), action->isVisible()) << action->text().toStdString();
        EXPECT_TRUE(form.ShowDataButton->isEnabled());
    }
}

TEST_F(MainWindow, EachCommandOpensItsDialogOnlyForItsKind)
{
    const QString bottles = SaveBottles(QStringLiteral("b.slm"), 3);
    const QString boxes = SaveBoxes(QStringLiteral("b.slb"), 3);
    struct Case {
        const char* name;
        const QString& file;
        // A pointer to the handler itself, so a hidden command can still be run and checked to do
        // nothing.
        void (TVeltropMainForm::*command)();
        QStringList dialogs;
        QStringList shown;
    };
    // The commands of the other kind are hidden; run all the same they open nothing.
    const Case cases[] = {
        {"bottle label setup", bottles, &TVeltropMainForm::msLabelSetupClick, {"設定"}, {}},
        {"bottle data setup", bottles, &TVeltropMainForm::msDataSetupClick, {"データ設定"}, {}},
        {"box label setup on bottles", bottles, &TVeltropMainForm::msBoxLabelSetupClick, {}, {}},
        {"box list on bottles", bottles, &TVeltropMainForm::mvListClick, {}, {}},
        {"box label setup", boxes, &TVeltropMainForm::msBoxLabelSetupClick, {"設定"}, {}},
        {"sample list on boxes", boxes, &TVeltropMainForm::mvDataListClick, {}, {BoxMode}},
        {"bottle label setup on boxes", boxes, &TVeltropMainForm::msLabelSetupClick, {}, {BoxMode}},
        {"data setup on boxes", boxes, &TVeltropMainForm::msDataSetupClick, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TVeltropMainForm form({c.file});
        StartUp(form, {});
        messages.Clear();
        // An empty script rejects any dialog that comes, while the titles record which ones did.
        ScriptedDialogs dialogs({});
        (form.*c.command)();
        EXPECT_EQ(dialogs.titles, c.dialogs);
        EXPECT_EQ(messages.Messages(), c.shown);
        EXPECT_TRUE(OpenWindows<TDataDialog>(form).empty());
        EXPECT_TRUE(OpenWindows<TBoxDataDialog>(form).empty());
    }
}

TEST_F(MainWindow, TheDataButtonOpensTheWindowOfTheDocumentsKind)
{
    for (const QString& file : {SaveBottles(QStringLiteral("b.slm"), 4), SaveBoxes(QStringLiteral("b.slb"), 4)}) {
        SCOPED_TRACE(file.toStdString());
        TVeltropMainForm form({file});
        StartUp(form, {});
        form.ShowDataButton->click();
        const bool box = form.GetCurrentDocument()->GetKind() == SpecimenBoxLabels;
        const auto bottleWindows = OpenWindows<TDataDialog>(form);
        const auto boxWindows = OpenWindows<TBoxDataDialog>(form);
        // Exactly one window, of the document's kind, opens on the current document.
        ASSERT_EQ(bottleWindows.size(), box ? 0u : 1u);
        ASSERT_EQ(boxWindows.size(), box ? 1u : 0u);
        if (box)
            EXPECT_EQ(boxWindows[0]->Document, form.GetCurrentDocument());
        else
            EXPECT_EQ(bottleWindows[0]->Document, form.GetCurrentDocument());
        // The menu item shows the same one window again.
        (box ? form.mvList : form.mvDataList)->trigger();
        EXPECT_EQ(OpenWindows<TDataDialog>(form).size() + OpenWindows<TBoxDataDialog>(form).size(), 1u);
    }
}

TEST_F(MainWindow, DataSetupConfirmedRelistsAndRefitsCancelledChangesNothing)
{
    // A whole test over two layers and its two parts, and a test within one layer.
    TVeltropData saved;
    // Row -1 is the only one with print off. Under the default handling the list shows rows 0, 2
    // and 3 and three labels print. Under the other handling it lists two rows.
    for (int sub : {0, -1, 1, 2}) {
        TLabelData row;
        row.site = QStringLiteral("sub %1").arg(sub);
        row.sub_num = sub;
        row.print = sub >= 0;
        saved.labels.push_back(row);
    }
    saved.UpdateSheets();
    const QString file = sandbox.Path(QStringLiteral("layers.slm"));
    ASSERT_TRUE(saved.SaveToFile(file));
    TVeltropMainForm form({file});
    StartUp(form, {});
    auto& document = dynamic_cast<TVeltropData&>(*form.GetCurrentDocument());
    form.mvDataList->trigger();
    TDataDialog& window = *OpenWindows<TDataDialog>(form).at(0);
    ASSERT_EQ(window.ShownRows, (std::vector<int>{0, 2, 3}));
    // Position (1, 0) of sheet 0 is switched off, so that the confirmed setup can be shown to keep
    // it.
    document.Sheets[0].SetPrintable(1, 0, false);

    // cacheKey identifies the image data: the same key afterwards means the preview was not drawn
    // again.
    const qint64 shownPage = form.PreviewImage->GetBitmap().cacheKey();
    {
        ScriptedDialogs dialogs({[](QDialog& d) {
            auto& dialog = dynamic_cast<TDataSetupDialog&>(d);
            dialog.ProcMultiLayerItems->button(0)->setChecked(true);
            dialog.CancelButton->click();
        }});
        form.msDataSetup->trigger();
    }
    // Cancel leaves the handling, the label count, the list and the preview as they were, although
    // a choice was made in the dialog.
    EXPECT_EQ(document.proc_m_layer, TProcMultiLayer::Without);
    EXPECT_EQ(document.GetPrintLabelCount(), 3);
    EXPECT_EQ(window.ShownRows, (std::vector<int>{0, 2, 3}));
    EXPECT_EQ(form.PreviewImage->GetBitmap().cacheKey(), shownPage);

    {
        ScriptedDialogs dialogs({[](QDialog& d) {
            auto& dialog = dynamic_cast<TDataSetupDialog&>(d);
            dialog.ProcMultiLayerItems->button(0)->setChecked(true);
            dialog.OkButton->click();
        }});
        form.msDataSetup->trigger();
    }
    EXPECT_EQ(document.proc_m_layer, TProcMultiLayer::Single);
    EXPECT_EQ(document.GetPrintLabelCount(), 2);
    EXPECT_EQ(window.ShownRows, (std::vector<int>{0, 1}));
    // Fitted, not rebuilt: the position switched off stays off.
    EXPECT_FALSE(document.Sheets[0].GetPrintable(1, 0));
    EXPECT_NE(form.PreviewImage->GetBitmap().cacheKey(), shownPage);
}

TEST_F(MainWindow, TheAboutBoxAndTheManual)
{
    // The build's version is kept and set back afterwards, so the other tests see it unchanged.
    const QString buildVersion = QCoreApplication::applicationVersion();
    QCoreApplication::setApplicationVersion(QStringLiteral("2.10.3.0"));
    TVeltropMainForm form({SaveBottles(QStringLiteral("b.slm"), 1)});
    StartUp(form, {});
    QString title, product, version;
    {
        ScriptedDialogs dialogs({[&](QDialog& d) {
            auto& about = dynamic_cast<TAboutBox&>(d);
            title = about.windowTitle();
            product = about.ProductName->text();
            version = about.Version->text();
            about.OKButton->click();
        }});
        form.mhVersion->trigger();
    }
    QCoreApplication::setApplicationVersion(buildVersion);
    EXPECT_EQ(title, QStringLiteral("バージョン情報"));
    EXPECT_EQ(product, QStringLiteral("QB ヴェルトロップ"));
    EXPECT_EQ(version, QStringLiteral("version 2.10"));

    // The manual is expected beside the executable, under ManualFileName.
    const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath(ManualFileName);
    {
        RecordingOpener opener;
        form.mhManual->trigger();
        EXPECT_EQ(opener.opened, QStringList{beside});
    }
    EXPECT_TRUE(messages.Messages().isEmpty());
    // An opener that reports failure must give one message that names the manual's path.
    const ShellOpener previous = SetShellOpener([](const QString&, bool) { return false; });
    form.mhManual->trigger();
    SetShellOpener(previous);
    EXPECT_EQ(messages.Messages(),
        QStringList{QStringLiteral("マニュアルを開けませんでした\n") + QDir::toNativeSeparators(beside)});
}

TEST_F(MainWindow, DataWindowsFollowOpenAndNewFromEitherWindow)
{
    const QString bottles = SaveBottles(QStringLiteral("bottles.slm"), 20);
    const QString fewBottles = SaveBottles(QStringLiteral("few.slm"), 5);
    const QString boxes = SaveBoxes(QStringLiteral("boxes.slb"), 3);
    const QString moreBoxes = SaveBoxes(QStringLiteral("more.slb"), 6);
    TVeltropMainForm form({bottles});
    StartUp(form, {});

    // Opened from the main window, a document of the same kind is listed in the same window.
    form.ShowDataButton->click();
    // A QPointer becomes null when the window is deleted, which the later checks rely on.
    QPointer<TDataDialog> sample = OpenWindows<TDataDialog>(form).at(0);
    ASSERT_TRUE(form.LoadDocument(fewBottles));
    ASSERT_TRUE(sample && sample->HasDocument());
    EXPECT_EQ(sample->Document, form.GetCurrentDocument());
    EXPECT_EQ(sample->ShownRows.size(), 5u);
    // Column 2 holds the site and row 5 the fifth data row, "No.5", the last of the five rows.
    EXPECT_EQ(sample->DataSheet->Cells(2, 5), QStringLiteral("No.5"));

    // New from the window's own File menu with box labels: the window closes after its handler.
    {
        ScriptedDialogs dialogs({Answer(QMessageBox::Yes), Press(&Type::SelBoxButton)});
        // New is run from the window's own File menu, and box labels are chosen for the new sheet.
        sample->mfNew->trigger();
    }
    EXPECT_EQ(form.GetCurrentDocument()->GetKind(), SpecimenBoxLabels);
    ASSERT_TRUE(sample);
    EXPECT_FALSE(sample->HasDocument());
    EXPECT_TRUE(sample->isHidden());
    DeleteClosedWindows();
    // After the queued deletion the window is gone.
    EXPECT_FALSE(sample);

    // The box window follows an Open of boxes from the main window, and closes on an Open of
    // bottles from its own File menu.
    form.ShowDataButton->click();
    QPointer<TBoxDataDialog> box = OpenWindows<TBoxDataDialog>(form).at(0);
    ASSERT_TRUE(form.LoadDocument(moreBoxes));
    ASSERT_TRUE(box && box->HasDocument());
    EXPECT_EQ(box->Document, form.GetCurrentDocument());
    // In the box list the site is column 1; row 6 is the sixth box, "B-6".
    EXPECT_EQ(box->DataSheet->Cells(1, 6), QStringLiteral("B-6"));
    {
        ScriptedDialogs dialogs({ChooseFile(bottles)});
        // An Open of bottles from the box window's own menu replaces the document with another
        // kind, and the window closes.
        box->mfLoad->trigger();
    }
    EXPECT_EQ(form.GetCurrentDocument()->GetKind(), SampleBottleLabels);
    DeleteClosedWindows();
    EXPECT_FALSE(box);

    // New of the same kind from the window empties the document the window still lists.
    form.ShowDataButton->click();
    sample = OpenWindows<TDataDialog>(form).at(0);
    {
        ScriptedDialogs dialogs({Answer(QMessageBox::Yes), Press(&Type::SelSptButton)});
        sample->mfNew->trigger();
    }
    DeleteClosedWindows();
    ASSERT_TRUE(sample && sample->HasDocument());
    EXPECT_EQ(sample->Document, form.GetCurrentDocument());
    // A new sheet of the same kind keeps the window, which now lists the emptied document.
    EXPECT_TRUE(sample->ShownRows.empty());
    EXPECT_TRUE(sample->DataSheet->Cells(2, 1).isEmpty());
}

// The program ends with the windows open: the data window's grid, losing the focus on its way
// out, must not run handlers of a window already gone.
TEST_F(MainWindow, DataWindowsOpenWhenTheMainWindowGoes)
{
    for (const QString& file : {SaveBottles(QStringLiteral("b.slm"), 3), SaveBoxes(QStringLiteral("b.slb"), 3)}) {
        SCOPED_TRACE(file.toStdString());
        auto form = std::make_unique<TVeltropMainForm>(QStringList{file});
        StartUp(*form, {});
        form->ShowDataButton->click();
        // Events are handled so the data window is up before the main window is destroyed; the
        // test passes by finishing without a crash.
        QCoreApplication::processEvents();
        form.reset();
    }
}

namespace {

const QString RealSurvey = QStringLiteral("realdata/survey-brg200-bed400-utf8/");

}  // namespace

TEST_F(MainWindow, ImportsFromTheMenus)
{
    // The real survey's index file, used here both as a management file and as BORING.XML.
    const QString index = TestDataPath(RealSurvey + QStringLiteral("BORING.XML"));
    const QString broken = SaveText(QStringLiteral("broken.xml"), "not a log");
    // Copied into one folder so that one dialog can choose them together.
    const QString first = sandbox.Path(QStringLiteral("BED0001.XML"));
    const QString third = sandbox.Path(QStringLiteral("BED0003.XML"));
    ASSERT_TRUE(QFile::copy(TestDataPath(RealSurvey + QStringLiteral("DATA/BED0001.XML")), first));
    ASSERT_TRUE(QFile::copy(TestDataPath(RealSurvey + QStringLiteral("DATA/BED0003.XML")), third));

    using Bottles = bool (*)(const QString&, TVeltropData&);
    using Boxes = bool (*)(const QString&, TVeltropBoxData&);
    struct Case {
        const char* name;
        // The menu action, held as a pointer to a member of the form.
        QAction* TVeltropMainForm::*item;
        QString title;
        QStringList files;
        Bottles bottles;
        Boxes boxes;
        bool imported;
        // The real survey's fourth log has no test, which its bottle import names at the end.
        bool logWithoutTest;
    };
    const QString managementTitle = QStringLiteral("ボーリング管理ファイルによるインポート");
    const QString indexTitle = QStringLiteral("BORING.XMLによるインポート");
    const QString logsTitle = QStringLiteral("柱状図データのインポート");
    const Case cases[] = {
        {"management file", &TVeltropMainForm::mfiBoringMan, managementTitle, {index},
            ImportLabelsFromBoringManagement, ImportBoxLabelsFromBoringManagement, true, true},
        {"broken management file", &TVeltropMainForm::mfiBoringMan, managementTitle, {broken},
            ImportLabelsFromBoringManagement, ImportBoxLabelsFromBoringManagement, false, false},
        {"index", &TVeltropMainForm::mfiBoringXml, indexTitle, {index}, ImportLabelsFromBoringXml,
            ImportBoxLabelsFromBoringXml, true, true},
        {"broken index", &TVeltropMainForm::mfiBoringXml, indexTitle, {broken}, ImportLabelsFromBoringXml,
            ImportBoxLabelsFromBoringXml, false, false},
        {"three logs, the second broken", &TVeltropMainForm::mfiBedFile, logsTitle, {first, broken, third},
            ImportLabelsFromBoringLog, ImportBoxLabelsFromBoringLog, true, false},
        {"one broken log", &TVeltropMainForm::mfiBedFile, logsTitle, {broken}, ImportLabelsFromBoringLog,
            ImportBoxLabelsFromBoringLog, false, false},
    };
    for (const bool box : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (box ? " into boxes" : " into bottles"));
            TVeltropMainForm form;
            StartUp(form, {Press(box ? &Start::SelBoxButton : &Start::SelSptButton)});
            ASSERT_EQ(form.GetCurrentDocument()->GetKind(), box ? SpecimenBoxLabels : SampleBottleLabels);
            const TBasicVeltropData* document = form.GetCurrentDocument();

            // What the importers make of the files on their own, each file in turn.
            std::unique_ptr<TBasicVeltropData> expected = document->NewDocument();
            for (const QString& file : c.files) {
                if (box)
                    c.boxes(file, dynamic_cast<TVeltropBoxData&>(*expected));
                else
                    c.bottles(file, dynamic_cast<TVeltropData&>(*expected));
            }
            // The importers' own messages are kept as the baseline; the window must show exactly
            // these and no more.
            const QStringList importerMessages = messages.Messages();
            messages.Clear();

            QSignalSpy changed(&form, &TVeltropMainForm::DocumentChanged);
            {
                ScriptedDialogs dialogs({ChooseFiles(c.files)});
                (form.*c.item)->trigger();
                // Then the closing message, when a file was not read or gave no label.
                EXPECT_EQ(dialogs.titles.value(0), c.title);
                // A closing message follows when a broken file was chosen, or when a bottle import
                // covers the log without a test.
                const bool closing = c.files.contains(broken) || (!box && c.logWithoutTest);
                EXPECT_EQ(dialogs.titles.size(), closing ? 2 : 1);
            }
            EXPECT_EQ(form.GetCurrentDocument(), document);
            // DocumentChanged fires once for an import that gave rows and not at all for one that
            // failed.
            EXPECT_EQ(changed.count(), c.imported ? 1 : 0);
            // The importers' own messages only, none of the window.
            EXPECT_EQ(messages.Messages(), importerMessages);
            EXPECT_EQ(document->GetPrintLabelCount(), expected->GetPrintLabelCount());
            if (c.imported) {
                EXPECT_GT(document->GetPrintLabelCount(), 0);
                EXPECT_EQ(RowsText(*document), RowsText(*expected));
            }
            // Even an empty document shows one page.
            EXPECT_EQ(form.TotalPagesLabel->text(), QStringLiteral("/%1").arg(std::max<std::size_t>(document->Sheets.size(), 1)));
            // An import leaves the document without a file name.
            EXPECT_TRUE(form.GetCurrentFileName().isEmpty());
        }
    }
}

namespace {

const QString OldRealIndex = QStringLiteral("realdata/survey-brg150-bed300-sjis/BORING.XML");

// The data window of the document's kind, opened from the command panel.
TDataListWindow& ShowDataWindow(TVeltropMainForm& form)
{
    // If the window is already open, the click shows the same window again.
    form.ShowDataButton->click();
    if (form.GetCurrentDocument()->GetKind() == SpecimenBoxLabels)
        return *OpenWindows<TBoxDataDialog>(form).at(0);
    return *OpenWindows<TDataDialog>(form).at(0);
}

// Survey and site of each grid row, and of each document row the window lists.
std::pair<QStringList, QStringList> ListedAndHeld(const TDataListWindow& window)
{
    QStringList listed;
    QStringList held;
    const auto* boxes = dynamic_cast<const TBoxDataDialog*>(&window);
    // The survey column is 0 in the box list and 1 in the bottle list; the site is the column
    // after it.
    const int surveyCol = boxes ? 0 : 1;
    for (int r = window.DataSheet->FixedRows(); r < window.DataSheet->RowCount(); ++r)
        listed << window.DataSheet->Cells(surveyCol, r) + u'/' + window.DataSheet->Cells(surveyCol + 1, r);
    if (boxes) {
        for (const TBoxLabelData& row : boxes->Document->Labels)
            held << row.survey + u'/' + row.site;
    } else {
        const auto& bottles = dynamic_cast<const TDataDialog&>(window);
        // The bottle list hides some document rows, so only the rows listed in ShownRows are
        // compared.
        for (int index : bottles.ShownRows)
            held << bottles.Document->labels[index].survey + u'/' + bottles.Document->labels[index].site;
    }
    return {listed, held};
}

}  // namespace

// The 1.50 index as bottle rows, the 2.00 index as box rows, each run from the data window's own
// File menu: the window stays and lists what the document holds now.
TEST_F(MainWindow, AnImportFromADataWindowIsListedThere)
{
    for (const bool box : {false, true}) {
        SCOPED_TRACE(box ? "boxes" : "bottles");
        TVeltropMainForm form;
        StartUp(form, {Press(box ? &Start::SelBoxButton : &Start::SelSptButton)});
        QPointer<TDataListWindow> window = &ShowDataWindow(form);
        {
            // Bottles import the older index through BORING.XML, boxes the real index through the
            // management command.
            ScriptedDialogs dialogs({ChooseFile(TestDataPath(box ? RealSurvey + QStringLiteral("BORING.XML") : OldRealIndex))});
            (box ? window->mfiBoringMan : window->mfiBoringXml)->trigger();
            EXPECT_EQ(dialogs.titles.size(), 1);
        }
        DeleteClosedWindows();
        // The import ran from the window itself, and the window is still open after the queued
        // deletions.
        ASSERT_TRUE(window && window->HasDocument());
        const auto [listed, held] = ListedAndHeld(*window);
        EXPECT_GT(held.size(), 1);
        EXPECT_EQ(listed, held);
    }
}

// A survey name edited in the data window, the same name elsewhere changed too: the preview the
// main window shows afterwards is the drawing of the edited document.
TEST_F(MainWindow, AnEditInADataWindowShowsInThePreview)
{
    for (const bool box : {false, true}) {
        SCOPED_TRACE(box ? "boxes" : "bottles");
        TVeltropMainForm form;
        StartUp(form, {Press(box ? &Start::SelBoxButton : &Start::SelSptButton)});
        {
            ScriptedDialogs dialogs({ChooseFile(TestDataPath(box ? RealSurvey + QStringLiteral("BORING.XML") : OldRealIndex))});
            form.mfiBoringXml->trigger();
        }
        TDataListWindow& window = ShowDataWindow(form);
        const QImage before = form.PreviewImage->GetBitmap();
        const QString edited = QStringLiteral("県道改良工事 地質調査");
        {
            // Typing the survey name brings up one question, answered Yes; afterwards the first
            // and last rows both carry the new name.
            ScriptedDialogs dialogs({Answer(QMessageBox::Yes)});
            TypeInto(*window.DataSheet, box ? 0 : 1, 1, edited);
            EXPECT_EQ(dialogs.titles.size(), 1);
        }
        const auto [listed, held] = ListedAndHeld(window);
        EXPECT_EQ(listed, held);
        EXPECT_TRUE(held.first().startsWith(edited + u'/'));
        EXPECT_TRUE(held.last().startsWith(edited + u'/'));
        const QImage shown = form.PreviewImage->GetBitmap();
        EXPECT_NE(shown, before);
        // Drawing again gives the same image, so the preview shown was already the edited
        // document.
        form.RedrawPreview();
        EXPECT_EQ(form.PreviewImage->GetBitmap(), shown);
    }
}

// A place switched off in the preview stays off, and greyed, through a typed cell, a row typed
// below the list and its Undo, in either list; the page count follows the rows.
TEST_F(MainWindow, APlaceSwitchedOffInThePreviewStaysOffThroughEditsInTheList)
{
    for (const bool box : {false, true}) {
        SCOPED_TRACE(box ? "boxes" : "bottles");
        // One sheet's worth of rows less one: with a place off they fill the first sheet.
        const int perPage = box ? 12 : LabelsPerPage;
        TVeltropMainForm form({box ? SaveBoxes(QStringLiteral("boxes.slb"), perPage - 1)
                                   : SaveBottles(QStringLiteral("bottles.slm"), perPage - 1)});
        StartUp(form, {});
        TBasicVeltropData& document = *form.GetCurrentDocument();
        const QPoint first = PixelOf(form, FirstLabelX, FirstLabelY);
        form.PreviewImageClick(first);
        ASSERT_FALSE(document.Sheets[0].GetPrintable(0, 0));
        const QRgb greyed = form.PreviewImage->GetBitmap().pixel(first);
        const auto expectStillOff = [&](const char* after, const QString& pages) {
            EXPECT_FALSE(document.Sheets[0].GetPrintable(0, 0)) << after;
            EXPECT_EQ(form.PreviewImage->GetBitmap().pixel(first), greyed) << after;
            EXPECT_EQ(form.TotalPagesLabel->text(), pages) << after;
        };
        TDataListWindow& window = ShowDataWindow(form);
        StringGrid& grid = *window.DataSheet;
        const int surveyCol = box ? 0 : 1;
        // Retyping the site of row 1 keeps the rows and their count.
        TypeInto(grid, surveyCol + 1, 1, QStringLiteral("No.0"));
        expectStillOff("a typed cell", QStringLiteral("/1"));
        MoveBelowTheList(grid, surveyCol);
        TypeInto(grid, surveyCol, grid.RowCount() - 1, QStringLiteral("新しい調査"));
        // 18 rows with one place switched off no longer fit one sheet: "/2"; Undo takes the row
        // away again.
        expectStillOff("a typed row", QStringLiteral("/2"));
        window.amUndo->trigger();
        expectStillOff("its Undo", QStringLiteral("/1"));
    }
}

namespace {

QString ToolOutput(const QString& tool, const QStringList& arguments)
{
    QProcess process;
    process.start(tool, arguments);
    // waitForFinished waits at most 30 seconds by default, and the output is read only after the
    // tool has ended.
    process.waitForFinished();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// A field of pdfinfo's report ("Pages", "Title", "Page size").
QString PdfInfoField(const QString& pdf, const QString& field)
{
    // MultilineOption lets ^ and $ match at each line of the report; the field name is used as a
    // regular expression as given.
    const QRegularExpression line(QStringLiteral("^%1:\\s*(.*)$").arg(field), QRegularExpression::MultilineOption);
    return line.match(ToolOutput(QStringLiteral("pdfinfo"), {pdf})).captured(1).trimmed();
}

// Which page of the bottle fixture each PDF page shows, by its lowest site number; 0 for a blank.
std::vector<int> PrintedPages(const QString& pdf)
{
    // pdftotext ends every page with a form feed, so the split leaves an empty piece after the
    // last page.
    QStringList pages = ToolOutput(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}).split(QLatin1Char('\f'));
    pages.removeLast();
    std::vector<int> shown;
    for (const QString& page : pages) {
        int lowest = 0;
        for (const QRegularExpressionMatch& site : QRegularExpression(QStringLiteral("No\\.(\\d+)")).globalMatch(page)) {
            const int number = site.captured(1).toInt();
            lowest = lowest == 0 ? number : std::min(lowest, number);
        }
        // The lowest site number gives the page: for example No.37 gives (37 − 1) / 18 + 1 = page
        // 3.
        shown.push_back(lowest == 0 ? 0 : (lowest - 1) / LabelsPerPage + 1);
    }
    return shown;
}

// Answers the print dialog: the PDF entry, then the rest by the caller, then Ok.
ScriptedDialogs::Answer PrintToPdf(std::function<void(TLabelPrintDialog&)> choose)
{
    return [choose](QDialog& dialog) {
        auto& print = dynamic_cast<TLabelPrintDialog&>(dialog);
        // The PDF entry is chosen by its name in the printer list, so the print goes to a file.
        print.PrinterNameCombo->setCurrentIndex(print.PrinterNameCombo->findText(PdfPrinterName));
        choose(print);
        print.OkButton->click();
    };
}

}  // namespace

TEST_F(MainWindow, ImportedRealSurveySavesReopensRowForRowAndPrints)
{
    const QString index = TestDataPath(RealSurvey + QStringLiteral("BORING.XML"));
    for (const bool box : {false, true}) {
        SCOPED_TRACE(box ? "boxes" : "bottles");
        const QString saved = sandbox.Path(box ? QStringLiteral("survey.slb") : QStringLiteral("survey.slm"));
        QByteArray rows;
        int printed = 0;
        std::size_t pages = 0;
        {
            TVeltropMainForm form;
            StartUp(form, {Press(box ? &Start::SelBoxButton : &Start::SelSptButton)});
            std::vector<ScriptedDialogs::Answer> script{ChooseFile(index), ChooseFile(saved)};
            // The bottle import names the log without a test at its end.
            if (!box)
                script.insert(script.begin() + 1, [](QDialog& message) { message.accept(); });
            ScriptedDialogs dialogs(std::move(script));
            form.mfiBoringXml->trigger();
            // The sheet has no file name yet, so the save button asks for one and takes `saved`.
            form.SaveButton->click();
            const TBasicVeltropData& document = *form.GetCurrentDocument();
            printed = document.GetPrintLabelCount();
            pages = document.Sheets.size();
            // Four boreholes give four box rows; the bottle rows are those of every test.
            if (box) {
                EXPECT_EQ(printed, 4);
            } else {
                EXPECT_GE(printed, 39);
            }
            if (!box) {
                // For bottles the pages are the rows rounded up to whole pages of 18.
                EXPECT_EQ(pages, static_cast<std::size_t>((printed + LabelsPerPage - 1) / LabelsPerPage));
            }
            EXPECT_GE(pages, 1u);
            EXPECT_EQ(form.TotalPagesLabel->text(), QStringLiteral("/%1").arg(pages));
            EXPECT_EQ(form.GetCurrentFileName(), saved);
            // The rows as text are kept to compare with the reopened document.
            rows = RowsText(document);
        }
        TVeltropMainForm reopened({saved});
        StartUp(reopened, {});
        EXPECT_EQ(reopened.GetCurrentDocument()->GetPrintLabelCount(), printed);
        EXPECT_EQ(reopened.GetCurrentDocument()->Sheets.size(), pages);
        EXPECT_EQ(RowsText(*reopened.GetCurrentDocument()), rows);
        // Every page printed, one A4 sheet each. A name of its own per kind, as the save dialog
        // would stop to ask before overwriting.
        const QString pdf = sandbox.Path(box ? QStringLiteral("boxes.pdf") : QStringLiteral("bottles.pdf"));
        {
            ScriptedDialogs dialogs({PrintToPdf([](TLabelPrintDialog&) {}), ChooseFile(pdf)});
            reopened.mfPrint->trigger();
        }
        // One printed page for each sheet of the reopened document.
        EXPECT_EQ(PdfInfoField(pdf, QStringLiteral("Pages")), QString::number(pages));
        // The first sheet printed shows the borehole of the document's first printed row.
        const TBasicVeltropData& document = *reopened.GetCurrentDocument();
        // The index of the first row that prints, which the first page must show.
        const int first = document.GetPrintLabelIndex(0);
        const QString site = box ? dynamic_cast<const TVeltropBoxData&>(document).Labels[first].site
                                 : dynamic_cast<const TVeltropData&>(document).labels[first].site;
        ASSERT_FALSE(site.isEmpty());
        // "-l 1" makes pdftotext stop after page 1.
        const QString firstPage = ToolOutput(QStringLiteral("pdftotext"), {QStringLiteral("-l"), QStringLiteral("1"), pdf, QStringLiteral("-")});
        EXPECT_TRUE(firstPage.contains(site)) << firstPage.toStdString();
        // Kept beside the PDF to set the printed sheet against what the preview showed.
        reopened.PreviewImage->GetBitmap().save(box ? QStringLiteral("real-survey-preview-boxes.png")
                                                    : QStringLiteral("real-survey-preview-bottles.png"));
        QFile::copy(pdf, box ? QStringLiteral("real-survey-boxes.pdf") : QStringLiteral("real-survey-bottles.pdf"));
    }
}

TEST_F(MainWindow, PrintingToPdf)
{
    // Four pages: three full and one with a single row.
    const QString bottles = SaveBottles(QStringLiteral("bottles.slm"), 3 * LabelsPerPage + 1);
    TVeltropMainForm form;
    StartUp(form, {Press(&Start::SelSptButton)});
    ASSERT_TRUE(form.LoadDocument(bottles));
    ASSERT_TRUE(form.PrintButton->isEnabled());
    // Page 3 is shown, so "the page shown" must print page 3 and nothing else.
    form.PageEdit->setText(QStringLiteral("3"));

    const auto span = [](const char* from, const char* to) {
        return [from, to](TLabelPrintDialog& d) {
            d.PrintSelectedPagesRadio->setChecked(true);
            d.PageFromEdit->setText(QString::fromUtf8(from));
            d.PageToEdit->setText(QString::fromUtf8(to));
        };
    };
    const auto copies = [](int count, bool collate) {
        return [count, collate](TLabelPrintDialog& d) {
            d.NumCopiesEdit->setValue(count);
            d.CollateCheck->setChecked(collate);
        };
    };
    const struct {
        const char* name;
        std::function<void(TLabelPrintDialog&)> choose;
        std::vector<int> pages;
    } cases[] = {
        {"all", [](TLabelPrintDialog&) {}, {1, 2, 3, 4}},
        {"the page shown", [](TLabelPrintDialog& d) { d.PrintCurrentRadio->setChecked(true); }, {3}},
        {"span 2-3", span("2", "3"), {2, 3}},
        {"span with both edits empty", span("", ""), {1, 2, 3, 4}},
        {"span from 3 to the end", span("3", ""), {3, 4}},
        {"two copies collated", copies(2, true), {1, 2, 3, 4, 1, 2, 3, 4}},
        {"two copies not collated", copies(2, false), {1, 1, 2, 2, 3, 3, 4, 4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString pdf = sandbox.Path(QStringLiteral("out.pdf"));
        // The file is removed first, so each case reads a PDF it wrote itself.
        QFile::remove(pdf);
        {
            ScriptedDialogs dialogs({PrintToPdf(c.choose), ChooseFile(pdf)});
            form.mfPrint->trigger();
            EXPECT_EQ(dialogs.titles, (QStringList{"印刷設定", "PDFファイルに出力"}));
        }
        EXPECT_TRUE(messages.Messages().isEmpty()) << messages.Messages().join(u'\n').toStdString();
        // Collated copies repeat the whole document; uncollated ones repeat each page in turn.
        EXPECT_EQ(PrintedPages(pdf), c.pages);
        EXPECT_EQ(PdfInfoField(pdf, QStringLiteral("Title")), QStringLiteral("ヴェルトロップ"));
        // 595 × 842 points is an upright A4 page.
        EXPECT_THAT(PdfInfoField(pdf, QStringLiteral("Page size")).toStdString(), ::testing::HasSubstr("595 x 842"));
        // The preview is drawn again.
        EXPECT_EQ(form.GetDrawIF().GetDevice(), 1);
        EXPECT_NE(form.GetDrawIF().GetMetafile(), nullptr);
    }
}

// A span reaching past the document prints the pages it has, and only those; a span of no page of
// the document is refused before any file is asked for.
TEST_F(MainWindow, APrintSpanSendsOnlyPagesOfTheDocument)
{
    // Five pages: four full and one with a single row.
    const QString bottles = SaveBottles(QStringLiteral("five.slm"), 4 * LabelsPerPage + 1);
    TVeltropMainForm form({bottles});
    StartUp(form, {});
    ASSERT_EQ(form.TotalPagesLabel->text(), QStringLiteral("/5"));
    const struct {
        const char* from;
        const char* to;
        std::vector<int> pages;  // none: refused
    } cases[] = {
        {"4", "9", {4, 5}},
        {"0", "1", {1}},
        {"5", "5", {5}},
        {"7", "9", {}},
        // Past the end however many digits: numbers too long for an int are still numbers.
        {"1", "99999999999", {1, 2, 3, 4, 5}},
        {"4", "2147483648", {4, 5}},
        {"3", "999999999999999999999999", {3, 4, 5}},
        {"99999999999", "99999999999", {}},
        {"6", "99999999999", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " to " + c.to);
        const QString pdf = sandbox.Path(QStringLiteral("span.pdf"));
        QFile::remove(pdf);
        messages.Clear();
        QStringList titles;
        {
            ScriptedDialogs dialogs({PrintToPdf([&c](TLabelPrintDialog& d) {
                                         d.PrintSelectedPagesRadio->setChecked(true);
                                         d.PageFromEdit->setText(QString::fromUtf8(c.from));
                                         d.PageToEdit->setText(QString::fromUtf8(c.to));
                                     }),
                ChooseFile(pdf)});
            form.mfPrint->trigger();
            titles = dialogs.titles;
        }
        if (c.pages.empty()) {
            EXPECT_EQ(titles, QStringList{"印刷設定"});
            EXPECT_EQ(messages.Messages(), QStringList{"印刷するラベルがありません"});
            EXPECT_FALSE(QFile::exists(pdf));
            // A refused span shows only the print dialog, gives one message and writes no file.
            continue;
        }
        EXPECT_TRUE(messages.Messages().isEmpty()) << messages.Messages().join(u'\n').toStdString();
        EXPECT_EQ(PdfInfoField(pdf, QStringLiteral("Pages")), QString::number(c.pages.size()));
        EXPECT_EQ(PrintedPages(pdf), c.pages);
        // Kept to look at the sheets a span past the end gives.
        if (c.pages.size() == 2) {
            QFile::remove(QStringLiteral("print-span-past-the-end.pdf"));
            QFile::copy(pdf, QStringLiteral("print-span-past-the-end.pdf"));
        }
    }
}

TEST_F(MainWindow, APrintRefusedCancelledOrFailingPrintsNothingAndKeepsThePreview)
{
    const QString bottles = SaveBottles(QStringLiteral("bottles.slm"), 3 * LabelsPerPage + 1);
    TVeltropMainForm form;
    StartUp(form, {Press(&Start::SelSptButton)});
    ASSERT_TRUE(form.LoadDocument(bottles));
    const QString pdf = sandbox.Path(QStringLiteral("never.pdf"));
    // A span that ends before it starts, however many digits its first page has.
    for (const char* from : {"3", "99999999999"}) {
        SCOPED_TRACE(from);
        messages.Clear();
        bool stayedOpen = false;
        QString pagesText;
        {
            ScriptedDialogs dialogs({[&](QDialog& dialog) {
                auto& print = dynamic_cast<TLabelPrintDialog&>(dialog);
                // The page range the dialog shows, read before anything is changed.
                pagesText = print.PagesLabel->text();
                print.adjustSize();
                // The dialog's look is saved to the working folder for a person to check.
                print.grab().save(QStringLiteral("print-dialog.png"));
                print.PrintSelectedPagesRadio->setChecked(true);
                print.PageFromEdit->setText(QString::fromUtf8(from));
                print.PageToEdit->setText(QStringLiteral("2"));
                print.OkButton->click();
                // OK with a span that ends before it starts leaves the dialog open, so the answer
                // rejects it itself.
                stayedOpen = dialog.result() != QDialog::Accepted;
                dialog.reject();
            }});
            form.mfPrint->trigger();
        }
        // The dialog shows the document's pages, 1 to 4 for 55 rows.
        EXPECT_EQ(pagesText, QStringLiteral("1 - 4ページ"));
        EXPECT_TRUE(stayedOpen);
        EXPECT_EQ(messages.Messages(), QStringList{"ページの指定が間違っています"});
    }
    // Cancelling the file of a PDF print prints nothing.
    {
        ScriptedDialogs dialogs({PrintToPdf([](TLabelPrintDialog&) {}), Reject()});
        form.PrintButton->click();
        EXPECT_EQ(dialogs.titles, (QStringList{"印刷設定", "PDFファイルに出力"}));
    }
    EXPECT_FALSE(QFile::exists(pdf));
    // A file the printer cannot open: the message, no job left open, the cursor and the preview back.
    messages.Clear();
    {
        ScriptedDialogs dialogs(
            {PrintToPdf([](TLabelPrintDialog&) {}), ChooseFile(sandbox.Path(QStringLiteral("missing/out.pdf")))});
        form.mfPrint->trigger();
    }
    EXPECT_EQ(messages.Messages(), QStringList{"印刷できませんでした。"});
    // The busy cursor is removed again after the failure.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(form.GetDrawIF().GetDevice(), 1);
    EXPECT_NE(form.GetDrawIF().GetMetafile(), nullptr);
    // A write-protected PDF is no more replaced than a write-protected document.
    const QString kept = sandbox.Path(QStringLiteral("kept.pdf"));
    ASSERT_TRUE(WriteFileBytes(kept, "old"));
    ASSERT_TRUE(QFile::setPermissions(kept, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    messages.Clear();
    {
        // Yes to the replace question, after which the write is refused.
        ScriptedDialogs dialogs({PrintToPdf([](TLabelPrintDialog&) {}), ChooseFile(kept), Answer(QMessageBox::Yes)});
        form.mfPrint->trigger();
    }
    EXPECT_EQ(messages.Messages(), QStringList{SaveFailedFor(kept, QStringLiteral("書き込みが禁止されています"))});
    EXPECT_EQ(ReadFileBytes(kept), "old");
    EXPECT_EQ(form.GetDrawIF().GetDevice(), 1);
}

namespace {

// Every page of the document as paper receives it, recorded: what it places lies on the sheet
// of the layout's orientation.
void ExpectEveryLabelOnTheSheet(TBasicVeltropData& document, const TPaperSetup& paper)
{
    RecordingFacade drawIF(2, [](int, const QString&) { return 100; });
    TDrawLabelIF holder;
    // The drawer draws the document through the recording interface, so each page's placements end
    // up in its log.
    holder.CreateDrawer(&drawIF, &document, paper);
    for (int page = 0; page < static_cast<int>(document.Sheets.size()); ++page) {
        drawIF.BeginDraw();
        holder.DrawPage(page);
        drawIF.EndDraw();
    }
    const QRect bounds = PlacedBounds(drawIF.Log);
    // One unit wider and taller, so that a label ending exactly on the sheet's edge still counts
    // as on the sheet.
    const QRect sheet(0, 0, TPaperSetup::SheetWidthFor(paper.portrait) + 1, TPaperSetup::SheetHeightFor(paper.portrait) + 1);
    EXPECT_FALSE(bounds.isNull());
    EXPECT_TRUE(sheet.contains(bounds)) << bounds.left() << "," << bounds.top() << " - " << bounds.right() << ","
                                        << bounds.bottom();
}

// Whether the title marks the document as changed, once the present events are handled.
bool TitleMarked(TVeltropMainForm& form)
{
    // Handling pending events first, so that a mark set through the event loop shows in the
    // result.
    QCoreApplication::processEvents();
    return form.isWindowModified();
}

// The sites of the box fixture that a PDF shows within its pages.
QStringList PrintedSites(const QString& pdf)
{
    QStringList sites;
    const QString text = ToolOutput(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    for (const QRegularExpressionMatch& site : QRegularExpression(QStringLiteral("B-\\d+")).globalMatch(text))
        sites << site.captured();
    // Sorted, so that the order of pages and places does not matter in the comparison.
    sites.sort();
    return sites;
}

// Page 1 of the PDF turned into <name>.png beside the build by pdftoppm, for a person to look at.
QImage KeepFirstPdfPage(const QString& pdf, const QString& name)
{
    // Renders page 1 at 40 dots per inch to <name>.png, written beside the build.
    ToolOutput(QStringLiteral("pdftoppm"),
        {QStringLiteral("-png"), QStringLiteral("-singlefile"), QStringLiteral("-r"), QStringLiteral("40"), pdf, name});
    return QImage(name + QStringLiteral(".png"));
}

}  // namespace

// The page setup driven as a person would: turning the sheet refits both spacings, with fewer
// labels down where the turned sheet cannot hold them all; each layout that the dialog accepts
// fits its sheet with no label over another, and every label of it lands on the paper.
TEST_F(MainWindow, TurningTheSheetRefitsTheLayoutAndEveryLabelLandsOnIt)
{
    const QString boxes = SaveBoxes(QStringLiteral("boxes.slb"), 16);
    TVeltropMainForm form({boxes});
    StartUp(form, {});
    TBasicVeltropData& document = *form.GetCurrentDocument();
    QStringList all;
    for (int i = 1; i <= 16; ++i)
        all << QStringLiteral("B-%1").arg(i);
    // Sorted like PrintedSites, so all 16 sites can be compared as one list.
    all.sort();
    const struct {
        int item;
        const char* name;
        std::int32_t horzSpace;
        std::int32_t vertLabels;
        std::int32_t vertSpace;
        QSize pdfPage;
    } turns[] = {
        // 12 + 2 x 85 mm across 297 mm; six 35.5 mm labels and 24 mm of margin would overlap on
        // 210 mm, five leave four gaps of 2.12 mm.
        {1, "paper-turned", 29700 - 18200, 5, (21000 - (5 * 3550 + 2400)) / 4, QSize(842, 595)},
        // Turned back in the next dialog, the sixth row comes back: the layout from before the turn,
        // two labels 9 mm apart.
        {0, "paper-upright", 900, 6, 1200, QSize(595, 842)},
    };
    for (const auto& turn : turns) {
        SCOPED_TRACE(turn.name);
        {
            ScriptedDialogs dialogs({[&turn](QDialog& d) {
                auto& dialog = dynamic_cast<TPrintPageSetupDialog&>(d);
                // Button 1 turns the sheet to landscape and button 0 back to upright, as the
                // portrait check below confirms.
                dialog.PaperRotationItems->button(turn.item)->click();
                dialog.OkButton->click();
            }});
            form.msPaperSetup->trigger();
        }
        EXPECT_TRUE(messages.Messages().isEmpty()) << messages.Messages().join(u'\n').toStdString();
        const TPaperSetup& paper = document.PaperSetup;
        EXPECT_EQ(paper.portrait, turn.item == 0);
        EXPECT_EQ(paper.horz_labels, 2);
        EXPECT_EQ(paper.horz_space, turn.horzSpace);
        EXPECT_EQ(paper.vert_labels, turn.vertLabels);
        // For landscape, (21000 − 20150) / 4 gives 212 by integer division.
        EXPECT_EQ(paper.vert_space, turn.vertSpace);
        EXPECT_GE(paper.horz_space, 0);
        EXPECT_GE(paper.vert_space, 0);
        EXPECT_TRUE(paper.FitsSheet());
        EXPECT_EQ(form.GetViewPaper(), paper);
        // Every label is drawn through the recorder as well, and all of them must lie within the
        // turned or upright sheet.
        ExpectEveryLabelOnTheSheet(document, paper);

        // On paper: no question, every site within the pages, the page turned with the layout.
        const QString pdf = sandbox.Path(QString::fromLatin1(turn.name) + QStringLiteral(".pdf"));
        {
            ScriptedDialogs dialogs({PrintToPdf([](TLabelPrintDialog&) {}), ChooseFile(pdf)});
            form.mfPrint->trigger();
            EXPECT_EQ(dialogs.titles, (QStringList{"印刷設定", "PDFファイルに出力"}));
        }
        EXPECT_EQ(PrintedSites(pdf), all);
        EXPECT_THAT(PdfInfoField(pdf, QStringLiteral("Page size")).toStdString(),
            ::testing::HasSubstr(QStringLiteral("%1 x %2").arg(turn.pdfPage.width()).arg(turn.pdfPage.height()).toStdString()));
        const QImage page = KeepFirstPdfPage(pdf, QString::fromLatin1(turn.name));
        // Wider than tall exactly for the landscape layout.
        EXPECT_EQ(page.width() > page.height(), turn.item == 1);
    }
}

// 縦 → 横 → 縦 over two dialogs gives a new box sheet its six rows back, and the next new box sheet
// starts from them, not from the five rows of the landscape sheet.
TEST_F(MainWindow, TurningANewSheetBackGivesItsRowsBackForTheNextNewSheetToo)
{
    TPaperSetup upright;
    {
        TVeltropMainForm form;
        StartUp(form, {Press(&Start::SelBoxButton)});
        upright = form.GetCurrentDocument()->PaperSetup;
        // A new box sheet starts with gaps of 900 and 1200, the upright layout.
        ASSERT_EQ(upright.horz_space, 900);
        ASSERT_EQ(upright.vert_space, 1200);
        for (const int item : {1, 0}) {
            ScriptedDialogs dialogs({[item](QDialog& d) {
                auto& dialog = dynamic_cast<TPrintPageSetupDialog&>(d);
                dialog.PaperRotationItems->button(item)->click();
                dialog.OkButton->click();
            }});
            form.msPaperSetup->trigger();
            // Five rows down on the landscape sheet, six again on the upright one.
            EXPECT_EQ(form.GetCurrentDocument()->PaperSetup.vert_labels, item == 1 ? 5 : 6);
        }
        EXPECT_EQ(form.GetCurrentDocument()->PaperSetup, upright);
        EXPECT_EQ(form.GetViewPaper(), upright);
        // Back where it started, the sheet is the new one it was.
        EXPECT_FALSE(TitleMarked(form));
        form.mfExit->trigger();
        EXPECT_FALSE(form.isVisible());
    }
    TVeltropMainForm next;
    StartUp(next, {Press(&Start::SelBoxButton)});
    EXPECT_EQ(next.GetCurrentDocument()->PaperSetup, upright);
    EXPECT_TRUE(messages.Messages().isEmpty()) << messages.Messages().join(u'\n').toStdString();
}

// "設定" on the layout in force, untouched, keeps the document as it was: the dialog shows the
// stored spacings (two 85 mm box labels 9 mm apart, short of the sheet's width), and the places
// switched off and the title's mark stay.
TEST_F(MainWindow, ConfirmingThePageSetupUntouchedChangesNothing)
{
    const QString boxes = SaveBoxes(QStringLiteral("boxes.slb"), 3);
    const struct {
        const char* name;
        QStringList parameters;
        std::vector<ScriptedDialogs::Answer> start;
        bool placeSwitchedOff;
    } cases[] = {
        {"a new bottle sheet", {}, {Press(&Start::SelSptButton)}, false},
        {"a new box sheet", {}, {Press(&Start::SelBoxButton)}, false},
        {"a box file saved with a place switched off", {boxes}, {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TVeltropMainForm form(c.parameters);
        StartUp(form, c.start);
        if (c.placeSwitchedOff) {
            // A place is switched off and saved, so that the file holds it and the title is clean
            // before the dialog.
            ClickFirstLabel(form);
            form.SaveButton->click();
        }
        const TBasicVeltropData& document = *form.GetCurrentDocument();
        const TPaperSetup paper = document.PaperSetup;
        const std::vector<TLabelSheet> sheets = document.Sheets;
        ASSERT_FALSE(TitleMarked(form));
        QStringList spacings;
        {
            ScriptedDialogs dialogs({[&spacings](QDialog& d) {
                auto& dialog = dynamic_cast<TPrintPageSetupDialog&>(d);
                spacings = {dialog.HorzSpaceEdit->text(), dialog.VertSpaceEdit->text()};
                dialog.OkButton->click();
            }});
            form.msPaperSetup->trigger();
        }
        // The stored 900 and 1200 are shown in millimetres with two decimals; they are the same
        // for the bottle and the box layouts.
        EXPECT_EQ(spacings, QStringList({"9.00", "12.00"}));
        EXPECT_EQ(document.PaperSetup, paper);
        EXPECT_EQ(document.Sheets, sheets);
        EXPECT_EQ(form.GetViewPaper(), paper);
        EXPECT_FALSE(TitleMarked(form));
    }
    EXPECT_TRUE(messages.Messages().isEmpty()) << messages.Messages().join(u'\n').toStdString();
}

// A layout typed out of step with its sheet, or with labels over each other, is refused by "更新"
// and "設定" alike and changes nothing; one stored in a file still opens, printing it asks first
// with いいえ for Enter, and it never becomes the layout of the next new sheet.
TEST_F(MainWindow, ALayoutThatDoesNotFitIsRefusedTypedAndAskedAboutStored)
{
    const struct {
        const char* name;
        bool box;
        std::function<void(TPrintPageSetupDialog&)> type;
        const char* message;
    } typed[] = {
        // 0.5 mm more over the gaps across (two gaps of bottles, one of boxes), set without the
        // recomputation that would have refitted the label width.
        {"bottles off the sheet", false,
            [](TPrintPageSetupDialog& d) {
                // The blocker stops the edit's signals while the text is set, so the dialog does
                // not recompute the width; 9.25 mm on each of the two bottle gaps is 0.50 mm over.
                const QSignalBlocker quiet(d.HorzSpaceEdit);
                d.HorzSpaceEdit->setText(QStringLiteral("9.25"));
            },
            "ラベルが用紙から横に 0.50 mm はみ出します"},
        {"boxes off the sheet", true,
            [](TPrintPageSetupDialog& d) {
                const QSignalBlocker quiet(d.HorzSpaceEdit);
                // 12 mm of margins, two 85 mm labels and a 28.50 mm gap make 210.50 mm on a 210 mm
                // sheet.
                d.HorzSpaceEdit->setText(QStringLiteral("28.50"));
            },
            "ラベルが用紙から横に 0.50 mm はみ出します"},
        // Three 70 mm labels across 210 mm: the refit gap is -6 mm.
        {"boxes overlapping", true,
            [](TPrintPageSetupDialog& d) {
                d.HorzEdit->setText(QStringLiteral("3"));
                d.LabelWidthEdit->setText(QStringLiteral("70.00"));
                EXPECT_EQ(d.HorzSpaceEdit->text(), QStringLiteral("-6.00"));
            },
            "ラベルが横に 6.00 mm 重なります"},
    };
    for (const auto& c : typed) {
        SCOPED_TRACE(c.name);
        const QString file = c.box ? SaveBoxes(QStringLiteral("boxes.slb"), 3) : SaveBottles(QStringLiteral("bottles.slm"), 3);
        TVeltropMainForm form({file});
        StartUp(form, {});
        TBasicVeltropData& document = *form.GetCurrentDocument();
        const TPaperSetup before = document.PaperSetup;
        const std::vector<TLabelSheet> sheets = document.Sheets;
        messages.Clear();
        bool stayedOpen = true;
        {
            ScriptedDialogs dialogs({[&](QDialog& d) {
                auto& dialog = dynamic_cast<TPrintPageSetupDialog&>(d);
                c.type(dialog);
                // Apply and then OK, each refused with its own message; Cancel then closes the
                // dialog.
                dialog.ApplyButton->click();
                dialog.OkButton->click();
                stayedOpen = dialog.result() != QDialog::Accepted;
                dialog.CancelButton->click();
            }});
            form.msPaperSetup->trigger();
        }
        EXPECT_TRUE(stayedOpen);
        const QString refused = QString::fromUtf8(c.message);
        // The same message once for Apply and once for OK.
        EXPECT_EQ(messages.Messages(), (QStringList{refused, refused}));
        EXPECT_EQ(document.PaperSetup, before);
        EXPECT_EQ(form.GetViewPaper(), before);
        EXPECT_EQ(document.Sheets, sheets);
    }

    // Stored layouts: bottle labels 61 mm wide, three across, 3 mm too wide; the box layout of
    // an earlier version turned to landscape, six labels down overlapping by 5.40 mm.
    TVeltropData wide;
    // 3 × 61 + 2 × 9 + 5.5 + 6.5 = 213 mm on a 210 mm sheet: 3 mm over.
    wide.PaperSetup.label_width = 6100;
    TVeltropBoxData overlapping;
    overlapping.PaperSetup.portrait = false;
    overlapping.PaperSetup.horz_space = 11500;
    // A negative vertical gap lays the six rows down over each other.
    overlapping.PaperSetup.vert_space = -540;
    for (int i = 1; i <= 2; ++i) {
        TLabelData bottle;
        bottle.site = QStringLiteral("No.%1").arg(i);
        wide.labels.push_back(bottle);
        TBoxLabelData box;
        box.site = QStringLiteral("B-%1").arg(i);
        overlapping.AddLabel(box);
    }
    const struct {
        const char* name;
        const TBasicVeltropData& document;
        const char* file;
        const char* question;
    } stored[] = {
        {"off the sheet", wide, "wide.slm", "ラベルが用紙からはみ出します。印刷しますか?"},
        {"overlapping", overlapping, "overlapping.slb", "ラベルが重なります。印刷しますか?"},
    };
    for (const auto& c : stored) {
        SCOPED_TRACE(c.name);
        const QString path = sandbox.Path(QString::fromUtf8(c.file));
        ASSERT_TRUE(c.document.SaveToFile(path));
        TVeltropMainForm form({path});
        StartUp(form, {});
        ASSERT_EQ(form.GetCurrentDocument()->PaperSetup, c.document.PaperSetup);
        const QString pdf = sandbox.Path(QStringLiteral("stored.pdf"));
        QFile::remove(pdf);
        QStringList asked;
        const auto answer = [&asked](std::function<void(QMessageBox&)> press) {
            return [&asked, press](QDialog& d) {
                auto& box = dynamic_cast<QMessageBox&>(d);
                asked << box.text();
                press(box);
            };
        };
        // Enter on the question as shown takes its default: いいえ, nothing printed.
        {
            ScriptedDialogs dialogs({answer([](QMessageBox& box) {
                box.show();
                EXPECT_EQ(box.defaultButton(), box.button(QMessageBox::No));
                // Return on the shown box takes its default, いいえ, so nothing is printed.
                QTest::keyClick(&box, Qt::Key_Return);
            })});
            form.mfPrint->trigger();
            EXPECT_EQ(dialogs.titles.size(), 1);
        }
        EXPECT_FALSE(QFile::exists(pdf));
        {
            ScriptedDialogs dialogs({answer([](QMessageBox& box) { box.button(QMessageBox::Yes)->click(); }),
                PrintToPdf([](TLabelPrintDialog&) {}), ChooseFile(pdf)});
            form.mfPrint->trigger();
            // mid(1) skips the question, which is counted in `asked`.
            EXPECT_EQ(dialogs.titles.mid(1), (QStringList{"印刷設定", "PDFファイルに出力"}));
        }
        const QString question = QString::fromUtf8(c.question);
        EXPECT_EQ(asked, (QStringList{question, question}));
        EXPECT_EQ(PdfInfoField(pdf, QStringLiteral("Pages")), QStringLiteral("1"));
    }

    // Neither closing the window nor opening a document of the other kind keeps a stored layout
    // that does not fit as the layout of new sheets: the paper stored before stays, under the rest
    // of the setup of the document left, and the next new sheet of the kind fits.
    TVeltropBoxData fitting;
    fitting.PaperSetup.label_width = 9000;
    const QString bottles = SaveBottles(QStringLiteral("bottles.slm"), 3);
    const struct {
        const char* name;
        std::function<void(TVeltropMainForm&)> leave;
    } leaving[] = {
        {"closed", [](TVeltropMainForm& form) { form.close(); }},
        {"another kind opened", [&bottles](TVeltropMainForm& form) { ASSERT_TRUE(form.LoadDocument(bottles)); }},
    };
    for (const auto& c : leaving) {
        SCOPED_TRACE(c.name);
        // A fitting box layout is stored first, and its file's bytes are kept to compare later.
        ASSERT_TRUE(GetVeltropSettingIO()->SaveBoxSetting(fitting));
        const QByteArray before = ReadFileBytes(SettingFile(QStringLiteral("setting_b.slm")));
        // A box file of an earlier version: the landscape gap of 115 mm on an upright sheet.
        TVeltropBoxData offSheet;
        offSheet.PaperSetup.horz_space = 11500;
        offSheet.Setup.title_font_point = 30;
        const QString path = sandbox.Path(QStringLiteral("off-sheet.slb"));
        ASSERT_TRUE(offSheet.SaveToFile(path));
        {
            TVeltropMainForm form({path});
            StartUp(form, {});
            ASSERT_EQ(form.GetCurrentDocument()->PaperSetup.horz_space, 11500);
            c.leave(form);
        }
        // After leaving, the backup of the box settings holds exactly the bytes stored before.
        EXPECT_EQ(ReadFileBytes(SettingFile(QStringLiteral("setting_b.bak"))), before);
        TVeltropMainForm next;
        StartUp(next, {Press(&Start::SelBoxButton)});
        EXPECT_EQ(next.GetCurrentDocument()->PaperSetup, fitting.PaperSetup);
        // The title font of the document left is kept, while the paper is the one stored before.
        EXPECT_EQ(dynamic_cast<const TVeltropBoxData&>(*next.GetCurrentDocument()).Setup.title_font_point, 30);
        EXPECT_TRUE(next.GetViewPaper().FitsSheet());
        next.close();
    }
}

// Ticks in the sample list fit the pages at once; chosen pages without a row to print print
// nothing.
TEST_F(MainWindow, TicksInTheDataListFitThePagesAndNothingBlankIsPrinted)
{
    // Six pages: five full, two rows on the sixth.
    const QString bottles = SaveBottles(QStringLiteral("bottles.slm"), 5 * LabelsPerPage + 2);
    // 5 × 18 + 2 = 92 rows fill 6 pages.
    TVeltropMainForm form({bottles});
    StartUp(form, {});
    TBasicVeltropData& document = *form.GetCurrentDocument();
    ASSERT_EQ(form.TotalPagesLabel->text(), QStringLiteral("/6"));
    auto& window = dynamic_cast<TDataDialog&>(ShowDataWindow(form));
    StringGrid& grid = *window.DataSheet;
    // Space on column 0 of a row toggles its tick.
    const auto click = [&grid](int row) {
        grid.setFocus();
        grid.SetCol(0);
        grid.SetRow(row);
        QTest::keyClick(&grid, Qt::Key_Space);
    };
    form.PageEdit->setText(QStringLiteral("6"));
    const int last = grid.RowCount() - 1;
    // Unticking the last row leaves 91 rows, which still need 6 pages.
    click(last);
    EXPECT_EQ(form.TotalPagesLabel->text(), QStringLiteral("/6"));
    // Unticking the row before it leaves 90 rows, exactly 5 full pages.
    click(last - 1);
    EXPECT_EQ(form.TotalPagesLabel->text(), QStringLiteral("/5"));
    EXPECT_EQ(document.Sheets.size(), 5u);
    // The page shown is the last page now, drawn as a page turn to it draws it.
    EXPECT_EQ(form.PageEdit->text(), QStringLiteral("5"));
    const QImage shown = form.PreviewImage->GetBitmap();
    form.BeforeButton->click();
    form.NextButton->click();
    EXPECT_EQ(form.PreviewImage->GetBitmap(), shown);

    // Printing the page shown prints that page.
    const QString pdf = sandbox.Path(QStringLiteral("blank.pdf"));
    {
        ScriptedDialogs dialogs(
            {PrintToPdf([](TLabelPrintDialog& d) { d.PrintCurrentRadio->setChecked(true); }), ChooseFile(pdf)});
        form.mfPrint->trigger();
    }
    EXPECT_EQ(PrintedPages(pdf), std::vector<int>{5});
    ASSERT_TRUE(QFile::remove(pdf));

    const auto printNothing = [&](std::function<void(TLabelPrintDialog&)> choose) {
        messages.Clear();
        ScriptedDialogs dialogs({PrintToPdf(std::move(choose))});
        form.mfPrint->trigger();
        EXPECT_EQ(dialogs.titles, QStringList{"印刷設定"});
        EXPECT_EQ(messages.Messages(), QStringList{"印刷するラベルがありません"});
        EXPECT_FALSE(QFile::exists(pdf));
    };

    // Ticking the last row again gives 91 rows and "/6"; Uncheck All leaves one empty page.
    click(last);
    EXPECT_EQ(form.TotalPagesLabel->text(), QStringLiteral("/6"));
    window.amUncheckAll->trigger();
    EXPECT_EQ(form.TotalPagesLabel->text(), QStringLiteral("/1"));
    EXPECT_EQ(document.Sheets.size(), 1u);
    printNothing([](TLabelPrintDialog&) {});
    window.amCheckAll->trigger();
    EXPECT_EQ(form.TotalPagesLabel->text(), QStringLiteral("/6"));
}

TEST_F(MainWindow, APrintFailingOnItsSecondPageGivesUpTheJobAndDrawsThePreviewAgain)
{
    const QString bottles = SaveBottles(QStringLiteral("bottles.slm"), 3 * LabelsPerPage + 1);
    // The paper back-end refuses to start the second sheet.
    auto failing = std::make_unique<RecordingFacade>(1);
    RecordingFacade& drawIF = *failing;
    // The form draws through the failing recorder; the test keeps a reference to read its log
    // after the form owns it.
    TVeltropMainForm form({}, nullptr, std::move(failing));
    StartUp(form, {Press(&Start::SelSptButton)});
    ASSERT_TRUE(form.LoadDocument(bottles));
    // The preview is cleared, so that a redraw can be seen afterwards.
    form.PreviewImage->SetBitmap(QImage());
    {
        ScriptedDialogs dialogs({PrintToPdf([](TLabelPrintDialog&) {}), ChooseFile(sandbox.Path(QStringLiteral("jam.pdf")))});
        form.mfPrint->trigger();
    }
    EXPECT_EQ(messages.Messages(), QStringList{"paper jam"});
    // The log from the start of the print job on.
    const QStringList job = drawIF.From(QStringLiteral("BeginDoc"));
    ASSERT_FALSE(job.isEmpty());
    // Only the first page was started before the failure.
    EXPECT_EQ(job.count(QStringLiteral("BeginDraw ")), 1);
    EXPECT_FALSE(job.contains(QStringLiteral("EndDoc ")));
    // The job was aborted and the draw interface destroyed, with no EndDoc in between.
    EXPECT_EQ(job.mid(job.size() - 2), (QStringList{QStringLiteral("AbortDoc "), QStringLiteral("destroyed")}));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(form.GetDrawIF().GetDevice(), 1);
    // The preview is drawn again.
    EXPECT_EQ(form.PreviewImage->GetBitmap().size(), form.PreviewImage->size());
}

TEST_F(MainWindow, ALandscapeBoxDocumentPrintsLandscapeUnderItsJobName)
{
    const QString boxes = SaveBoxes(QStringLiteral("boxes.slb"), 3);
    TVeltropMainForm form;
    StartUp(form, {Press(&Start::SelSptButton)});
    ASSERT_TRUE(form.LoadDocument(boxes));
    TPaperSetup landscape = form.GetViewPaper();
    landscape.portrait = false;
    // The box layout is applied with only the orientation changed.
    form.ApplyPaperSetup(landscape);
    QString direction;
    const QString pdf = sandbox.Path(QStringLiteral("boxes.pdf"));
    {
        // The portrait layout turned runs off the foot of the sheet: printed only when agreed to.
        ScriptedDialogs dialogs({Answer(QMessageBox::Yes),
            PrintToPdf([&](TLabelPrintDialog& d) { direction = d.DirectionEdit->text(); }), ChooseFile(pdf)});
        form.mfPrint->trigger();
    }
    EXPECT_EQ(direction, QStringLiteral("横"));
    EXPECT_EQ(PdfInfoField(pdf, QStringLiteral("Title")), QStringLiteral("標本箱ラベル作成"));
    EXPECT_EQ(PdfInfoField(pdf, QStringLiteral("Pages")), QStringLiteral("1"));
    // 842 × 595 points is a landscape A4 page.
    EXPECT_THAT(PdfInfoField(pdf, QStringLiteral("Page size")).toStdString(), ::testing::HasSubstr("842 x 595"));
}

TEST_F(MainWindow, ClosingAsksOnlyWhenTheDocumentDiffersFromItsFile)
{
    const QString saved = sandbox.Path(QStringLiteral("saved.slm"));
    const auto none = [](TVeltropMainForm&) {};
    const auto toggle = [](TVeltropMainForm& form) { ClickFirstLabel(form); };
    struct Case {
        const char* name;
        bool newSheet;
        std::function<void(TVeltropMainForm&)> change;
        std::vector<ScriptedDialogs::Answer> answers;
        int dialogs;
        bool closes;
        // Whether the first position of the file's first sheet is off afterwards.
        bool savedOff;
    };
    const Case cases[] = {
        {"opened and unchanged", false, none, {}, 0, true, false},
        {"changed and changed back", false, [](TVeltropMainForm& form) { ClickFirstLabel(form); ClickFirstLabel(form); },
            {}, 0, true, false},
        {"changed and saved", false, [](TVeltropMainForm& form) { ClickFirstLabel(form); form.SaveButton->click(); },
            {}, 0, true, true},
        {"changed, はい", false, toggle, {AnswerSaveQuestion(QMessageBox::Yes)}, 1, true, true},
        {"changed, いいえ", false, toggle, {AnswerSaveQuestion(QMessageBox::No)}, 1, true, false},
        {"changed, キャンセル", false, toggle, {AnswerSaveQuestion(QMessageBox::Cancel)}, 1, false, false},
        {"changed, the question closed", false, toggle, {Reject()}, 1, false, false},
        {"new and unchanged", true, none, {}, 0, true, false},
        {"new, はい, Save As cancelled", true, toggle, {AnswerSaveQuestion(QMessageBox::Yes), Reject()}, 2, false, false},
        {"new, はい, saved as", true, toggle, {AnswerSaveQuestion(QMessageBox::Yes), ChooseFile(saved)}, 2, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The save target is removed, so that only a save in this case can create it.
        QFile::remove(saved);
        const QString opened = SaveBottles(QStringLiteral("opened.slm"), 20);
        TVeltropMainForm form(c.newSheet ? QStringList() : QStringList{opened});
        StartUp(form, c.newSheet ? std::vector<ScriptedDialogs::Answer>{Press(&Start::SelSptButton)}
                                 : std::vector<ScriptedDialogs::Answer>{});
        c.change(form);
        {
            ScriptedDialogs dialogs(c.answers);
            EXPECT_EQ(form.close(), c.closes);
            EXPECT_EQ(dialogs.titles.size(), c.dialogs);
        }
        EXPECT_EQ(form.isVisible(), !c.closes);
        EXPECT_TRUE(messages.Messages().isEmpty());
        const QString file = c.newSheet ? saved : opened;
        TVeltropData reread;
        // A new sheet that was not saved leaves no file to read.
        if (c.newSheet && !c.savedOff) {
            EXPECT_FALSE(QFile::exists(file));
            continue;
        }
        ASSERT_TRUE(reread.LoadFromFile(file));
        // The first place of the file's first sheet is off only when the change was saved.
        EXPECT_EQ(!reread.Sheets[0].GetPrintable(0, 0), c.savedOff);
    }
}

TEST_F(MainWindow, NewAndOpenAskFirstFromEveryWindow)
{
    const QString bottles = SaveBottles(QStringLiteral("bottles.slm"), 20);
    const QString boxes = SaveBoxes(QStringLiteral("boxes.slb"), 3);
    TVeltropMainForm form({bottles});
    StartUp(form, {});
    ClickFirstLabel(form);
    const TBasicVeltropData* changed = form.GetCurrentDocument();

    // キャンセル: neither the file dialog nor the label-type question comes.
    for (QAction* command : {form.mfNew, form.mfLoad, ShowDataWindow(form).mfNew, ShowDataWindow(form).mfLoad}) {
        ScriptedDialogs dialogs({AnswerSaveQuestion(QMessageBox::Cancel)});
        command->trigger();
        EXPECT_EQ(dialogs.titles.size(), 1);
    }
    EXPECT_EQ(form.GetCurrentDocument(), changed);
    EXPECT_FALSE(form.GetCurrentDocument()->Sheets[0].GetPrintable(0, 0));

    // いいえ from the list window: the changes go, the new box sheet comes.
    {
        ScriptedDialogs dialogs({AnswerSaveQuestion(QMessageBox::No), Press(&Type::SelBoxButton)});
        ShowDataWindow(form).mfNew->trigger();
        EXPECT_EQ(dialogs.titles.size(), 2);
    }
    DeleteClosedWindows();
    ASSERT_EQ(form.GetCurrentDocument()->GetKind(), SpecimenBoxLabels);
    TVeltropData reread;
    ASSERT_TRUE(reread.LoadFromFile(bottles));
    EXPECT_TRUE(reread.Sheets[0].GetPrintable(0, 0));

    // The new box sheet changed, then Open from the box list: はい goes through Save As first.
    form.pmDisableAll->trigger();
    const QString savedBoxes = sandbox.Path(QStringLiteral("new.slb"));
    {
        ScriptedDialogs dialogs({AnswerSaveQuestion(QMessageBox::Yes), ChooseFile(savedBoxes), ChooseFile(boxes)});
        ShowDataWindow(form).mfLoad->trigger();
        EXPECT_EQ(dialogs.titles.value(1), QStringLiteral("データの保存"));
        EXPECT_EQ(dialogs.titles.value(2), QStringLiteral("データの読み込み"));
    }
    TVeltropBoxData savedBox;
    ASSERT_TRUE(savedBox.LoadFromFile(savedBoxes));
    EXPECT_FALSE(savedBox.Sheets[0].GetPrintable(0, 0));
    EXPECT_EQ(form.GetCurrentFileName(), boxes);

    // A failed save keeps the document: Open does not go on.
    form.pmDisableAll->trigger();
    messages.Clear();
    ASSERT_TRUE(QFile::remove(boxes));
    // A folder is made in the file's place, so that saving to it fails.
    ASSERT_TRUE(QDir().mkdir(boxes));
    {
        ScriptedDialogs dialogs({AnswerSaveQuestion(QMessageBox::Yes)});
        form.mfLoad->trigger();
        EXPECT_EQ(dialogs.titles.size(), 1);
    }
    // The folder reason is given, and Open goes no further than the question.
    EXPECT_EQ(messages.Messages(), QStringList{SaveFailedFor(boxes, QStringLiteral("同じ名前のフォルダがあります"))});
    EXPECT_EQ(form.GetCurrentFileName(), boxes);
}

TEST_F(MainWindow, TheTitleFollowsOpenSaveAsAndNew)
{
    const QString bottles = SaveBottles(QStringLiteral("bottles.slm"), 20);
    TVeltropMainForm form({bottles});
    StartUp(form, {});
    const auto title = [&form] {
        QCoreApplication::processEvents();
        return QStringList{form.windowTitle(), form.windowFilePath(), form.isWindowModified() ? "modified" : ""};
    };
    // "[*]" is Qt's placeholder for the modified mark; the file path is the full one.
    EXPECT_EQ(title(), QStringList({"bottles.slm[*]", bottles, ""}));
    ClickFirstLabel(form);
    EXPECT_EQ(title(), QStringList({"bottles.slm[*]", bottles, "modified"}));

    const QString copy = sandbox.Path(QStringLiteral("copy.slm"));
    {
        ScriptedDialogs dialogs({ChooseFile(copy)});
        form.mfSaveAs->trigger();
    }
    EXPECT_EQ(title(), QStringList({"copy.slm[*]", copy, ""}));
    ClickFirstLabel(form);
    EXPECT_EQ(title(), QStringList({"copy.slm[*]", copy, "modified"}));
    ClickFirstLabel(form);
    // Switching the place back clears the mark: the mark follows the content, not a count of
    // changes.
    EXPECT_EQ(title(), QStringList({"copy.slm[*]", copy, ""}));

    {
        ScriptedDialogs dialogs({Answer(QMessageBox::Yes), Press(&Type::SelSptButton)});
        form.mfNew->trigger();
    }
    // A new sheet shows the program's name and has no file path.
    EXPECT_EQ(title(), QStringList({"ヴェルトロップ[*]", "", ""}));
    ClickFirstLabel(form);
    EXPECT_EQ(title(), QStringList({"ヴェルトロップ[*]", "", "modified"}));
    {
        ScriptedDialogs dialogs({AnswerSaveQuestion(QMessageBox::No), ChooseFile(bottles)});
        form.mfLoad->trigger();
    }
    EXPECT_EQ(title(), QStringList({"bottles.slm[*]", bottles, ""}));
}

namespace {

// Answers a setup dialog with the text typed into one of its fields, then OK.
template <class Dialog>
ScriptedDialogs::Answer TypeAndConfirm(QLineEdit* Dialog::*edit, const char* text)
{
    return [edit, text](QDialog& d) {
        auto& dialog = dynamic_cast<Dialog&>(d);
        (dialog.*edit)->setText(QString::fromUtf8(text));
        dialog.OkButton->click();
    };
}

}  // namespace

TEST_F(MainWindow, EveryKindOfChangeMarksTheTitleAndTakingItBackClearsIt)
{
    const QString bottles = SaveBottles(QStringLiteral("bottles.slm"), 20);
    const QString boxes = SaveBoxes(QStringLiteral("boxes.slb"), 3);
    const QString log = TestDataPath(RealSurvey + QStringLiteral("DATA/BED0001.XML"));
    using Step = std::function<void(TVeltropMainForm&)>;
    const auto throughDialog = [](QAction* TVeltropMainForm::*item, ScriptedDialogs::Answer answer) -> Step {
        return [item, answer](TVeltropMainForm& form) {
            ScriptedDialogs dialogs({answer});
            (form.*item)->trigger();
        };
    };
    const auto typeSite = [](int siteColumn, const QString& text) -> Step {
        return [=](TVeltropMainForm& form) { TypeInto(*ShowDataWindow(form).DataSheet, siteColumn, 1, text); };
    };
    const auto tickFirstRow = [](bool ticked) -> Step {
        return [ticked](TVeltropMainForm& form) {
            StringGrid& grid = *ShowDataWindow(form).DataSheet;
            grid.SetCheckBoxState(0, 1, ticked);
            // Setting the state and calling the click handler stands for a user's click on the
            // check box.
            grid.OnCheckBoxClick(&grid, 0, 1, ticked);
        };
    };
    const Step undo = [](TVeltropMainForm& form) { ShowDataWindow(form).amUndo->trigger(); };
    const Step clickFirstLabel = [](TVeltropMainForm& form) { ClickFirstLabel(form); };
    struct Case {
        const char* name;
        bool box;
        Step change;
        // Brings the document back to its file's text; none for a change that cannot be taken back.
        Step takeBack;
    };
    const Case cases[] = {
        {"a typed cell", false, typeSite(2, QStringLiteral("No.99")), undo},
        {"a typed box cell", true, typeSite(1, QStringLiteral("B-99")), undo},
        {"a tick", false, tickFirstRow(false), tickFirstRow(true)},
        {"a place switched off", false, clickFirstLabel, clickFirstLabel},
        {"a page switched off", false, [](TVeltropMainForm& form) { form.pmDisableAll->trigger(); },
            [](TVeltropMainForm& form) { form.pmEnableAll->trigger(); }},
        {"an import", false, throughDialog(&TVeltropMainForm::mfiBedFile, ChooseFiles({log})), nullptr},
        {"the page setup", false,
            throughDialog(&TVeltropMainForm::msPaperSetup, TypeAndConfirm(&TPrintPageSetupDialog::HorzEdit, "2")), nullptr},
        {"the label setup", false,
            throughDialog(&TVeltropMainForm::msLabelSetup, TypeAndConfirm(&TLabelSetupDialog::LayerEdit, "土質")), nullptr},
        {"the box label setup", true,
            throughDialog(&TVeltropMainForm::msBoxLabelSetup, TypeAndConfirm(&TBoxLabelSetupDialog::TitleEdit, "標本")),
            nullptr},
        {"the data setup", false, throughDialog(&TVeltropMainForm::msDataSetup, [](QDialog& d) {
             auto& dialog = dynamic_cast<TDataSetupDialog&>(d);
             dialog.ProcMultiLayerItems->button(0)->setChecked(true);
             dialog.OkButton->click();
         }), nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TVeltropMainForm form({c.box ? boxes : bottles});
        StartUp(form, {});
        EXPECT_FALSE(TitleMarked(form));
        c.change(form);
        // Each kind of change marks the title.
        EXPECT_TRUE(TitleMarked(form));
        // Turning pages and resizing change nothing.
        form.NextButton->click();
        form.BeforeButton->click();
        // Turning pages and resizing the window must not mark the title.
        form.resize(form.size() + QSize(10, 10));
        EXPECT_TRUE(TitleMarked(form));
        if (c.takeBack) {
            c.takeBack(form);
            EXPECT_FALSE(TitleMarked(form));
        }
    }
}

TEST_F(MainWindow, AnUntitledSheetIsMarkedOnceItHoldsRows)
{
    const QString log = TestDataPath(RealSurvey + QStringLiteral("DATA/BED0001.XML"));
    struct Case {
        const char* name;
        std::function<void(TVeltropMainForm&)> fill;
    };
    const Case cases[] = {
        {"imported", [&log](TVeltropMainForm& form) {
             ScriptedDialogs dialogs({ChooseFiles({log})});
             form.mfiBedFile->trigger();
         }},
        {"typed", [](TVeltropMainForm& form) { TypeInto(*ShowDataWindow(form).DataSheet, 2, 1, QStringLiteral("B-1")); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TVeltropMainForm form;
        StartUp(form, {Press(&Start::SelSptButton)});
        // The title text stays the same before and after; only the mark changes.
        EXPECT_EQ(form.windowTitle(), QStringLiteral("ヴェルトロップ[*]"));
        EXPECT_FALSE(TitleMarked(form));
        c.fill(form);
        EXPECT_TRUE(TitleMarked(form));
        EXPECT_EQ(form.windowTitle(), QStringLiteral("ヴェルトロップ[*]"));
        // The mark tells the truth: closing asks.
        ScriptedDialogs dialogs({AnswerSaveQuestion(QMessageBox::Cancel)});
        EXPECT_FALSE(form.close());
        EXPECT_EQ(dialogs.titles.size(), 1);
    }
}

TEST_F(MainWindow, WhateverTheQuestionOrTheSaveRaisesKeepsTheWindowAndTheDocumentAndSaysSo)
{
    // An answer that throws the given value instead of answering the dialog.
    const auto raise = [](auto error) -> ScriptedDialogs::Answer { return [error](QDialog&) { throw error; }; };
    const EQdException broken(QStringLiteral("壊れました"));
    const QString failed = QStringLiteral("終了に失敗しました");
    struct Case {
        const char* name;
        bool newSheet;
        std::vector<ScriptedDialogs::Answer> answers;
        // The document's file cannot be written, and the message that says so raises an error.
        bool saveFails;
        // What the user is told.
        QStringList messages;
    };
    const Case cases[] = {
        {"the question raises an error", false, {raise(broken)}, false, {failed + QStringLiteral("\n壊れました")}},
        {"the question throws false", false, {raise(false)}, false, {failed}},
        {"the question raises a standard error", false, {raise(std::length_error("vector too long"))}, false,
            {failed + QStringLiteral("\nvector too long")}},
        {"Save As raises an error", true, {AnswerSaveQuestion(QMessageBox::Yes), raise(broken)}, false,
            {failed + QStringLiteral("\n壊れました")}},
        {"Save As runs out of memory", true, {AnswerSaveQuestion(QMessageBox::Yes), raise(std::bad_alloc())}, false,
            {failed + QStringLiteral("\nメモリが不足しています")}},
        {"the failed save's message raises an error", false, {AnswerSaveQuestion(QMessageBox::Yes)}, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString opened = SaveBottles(QStringLiteral("opened.slm"), 20);
        TVeltropMainForm form(c.newSheet ? QStringList() : QStringList{opened});
        StartUp(form, c.newSheet ? std::vector<ScriptedDialogs::Answer>{Press(&Start::SelSptButton)}
                                 : std::vector<ScriptedDialogs::Answer>{});
        ClickFirstLabel(form);
        const TBasicVeltropData* document = form.GetCurrentDocument();
        if (c.saveFails) {
            ASSERT_TRUE(QFile::remove(opened));
            ASSERT_TRUE(QDir().mkdir(opened));
        }
        {
            // SetMessageSink returns the sink it replaces; it is kept so that MessageRecorder can
            // be put back.
            const MessageSink recorder =
                c.saveFails ? SetMessageSink([&broken](const QString&) { throw broken; }) : MessageSink();
            ScriptedDialogs dialogs(c.answers);
            EXPECT_FALSE(form.close());
            if (c.saveFails)
                SetMessageSink(recorder);
        }
        EXPECT_TRUE(form.isVisible());
        // In the save case the sink itself threw, so nothing was recorded.
        EXPECT_EQ(messages.Messages(), c.messages);
        messages.Clear();
        EXPECT_EQ(form.GetCurrentDocument(), document);
        EXPECT_FALSE(form.GetCurrentDocument()->Sheets[0].GetPrintable(0, 0));
        // Clean-up: the document is closed without saving so that the next case starts afresh.
        ScriptedDialogs dialogs({AnswerSaveQuestion(QMessageBox::No)});
        EXPECT_TRUE(form.close());
        if (c.saveFails)
            ASSERT_TRUE(QDir().rmdir(opened));
    }
}

namespace {

// Answers the closing message of an import, keeping its text and details.
ScriptedDialogs::Answer KeepClosingMessage(QString& text, QString& details)
{
    // The text and details are copied out, and the box is accepted.
    return [&text, &details](QDialog& d) {
        auto& box = dynamic_cast<QMessageBox&>(d);
        text = box.text();
        details = box.detailedText();
        box.accept();
    };
}

}  // namespace

// The opened file's folder renamed outside the program, then the file set read-only: each save
// names the file and why, the file is as it was and the title stays marked; Save As to another
// name saves as usual. A settings file that cannot be saved is named the same way.
TEST_F(MainWindow, AFailedSaveNamesTheFileAndWhyAndAReadOnlyFileIsKept)
{
    ASSERT_TRUE(QDir().mkpath(sandbox.Path(QStringLiteral("work"))));
    const QString opened = SaveBottles(QStringLiteral("work/bottles.slm"), 20);
    TVeltropMainForm form({opened});
    StartUp(form, {});
    ClickFirstLabel(form);
    ASSERT_TRUE(TitleMarked(form));

    // Moving the folder away makes Save fail for want of the folder.
    ASSERT_TRUE(QDir().rename(sandbox.Path(QStringLiteral("work")), sandbox.Path(QStringLiteral("moved"))));
    form.mfSave->trigger();
    EXPECT_EQ(messages.Messages(), QStringList{SaveFailedFor(opened, QStringLiteral("フォルダがありません"))});
    EXPECT_TRUE(TitleMarked(form));
    ASSERT_TRUE(QDir().rename(sandbox.Path(QStringLiteral("moved")), sandbox.Path(QStringLiteral("work"))));

    const QByteArray before = ReadFileBytes(opened);
    const QFileDevice::Permissions readOnly = QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    // The owner's, group's and others' bits; Qt adds the running user's.
    const auto modeOf = [](const QString& path) { return QFile::permissions(path) & 0x7077; };
    // The file is made read-only for owner, group and others.
    ASSERT_TRUE(QFile::setPermissions(opened, readOnly));
    messages.Clear();
    form.mfSave->trigger();
    EXPECT_EQ(messages.Messages(), QStringList{SaveFailedFor(opened, QStringLiteral("書き込みが禁止されています"))});
    EXPECT_TRUE(TitleMarked(form));
    EXPECT_EQ(ReadFileBytes(opened), before);
    EXPECT_EQ(modeOf(opened), readOnly);
    // Only the original file is in the folder: the failed save left no other file behind.
    EXPECT_EQ(FileNamesIn(sandbox.Path(QStringLiteral("work"))), QStringList{QStringLiteral("bottles.slm")});

    const QString copy = sandbox.Path(QStringLiteral("work/copy.slm"));
    messages.Clear();
    {
        ScriptedDialogs dialogs({ChooseFile(copy)});
        form.mfSaveAs->trigger();
    }
    EXPECT_TRUE(messages.Messages().isEmpty());
    EXPECT_EQ(form.GetCurrentFileName(), copy);
    EXPECT_FALSE(TitleMarked(form));
    TVeltropData reread;
    ASSERT_TRUE(reread.LoadFromFile(copy));
    EXPECT_FALSE(reread.Sheets[0].GetPrintable(0, 0));
    EXPECT_EQ(ReadFileBytes(opened), before);

    // Chosen in the settings dialog, and confirmed to be replaced.
    const QString settings = sandbox.Path(QStringLiteral("work/setting.slms"));
    ASSERT_TRUE(form.GetCurrentDocument()->SaveSettingsToFile(settings));
    const QByteArray settingsBefore = ReadFileBytes(settings);
    ASSERT_TRUE(QFile::setPermissions(settings, readOnly));
    form.GetCurrentDocument()->PaperSetup.margin_top += 100;
    {
        // The file is chosen in the settings dialog, then Yes to replacing it.
        ScriptedDialogs dialogs({ChooseFile(settings), Answer(QMessageBox::Yes)});
        form.saveSetting->trigger();
        EXPECT_EQ(dialogs.titles.size(), 2);
    }
    EXPECT_EQ(messages.Messages(), QStringList{SaveFailedFor(settings, QStringLiteral("書き込みが禁止されています"))});
    EXPECT_EQ(ReadFileBytes(settings), settingsBefore);
}

TEST_F(MainWindow, AnImportNamesTheFilesItCouldNotReadOnceAtTheEnd)
{
    const QString notes = SaveText(QStringLiteral("notes.xml"), "just some notes, no log\n");
    const QString dtd = SaveText(QStringLiteral("BED0400.DTD"), "<!ELEMENT ボーリング情報 (標題情報)>\n");
    const QString log = sandbox.Path(QStringLiteral("BED0001.XML"));
    ASSERT_TRUE(QFile::copy(TestDataPath(RealSurvey + QStringLiteral("DATA/BED0001.XML")), log));
    TVeltropData expected;
    // The rows the one readable log gives on its own.
    ASSERT_TRUE(ImportLabelsFromBoringLog(log, expected));
    messages.Clear();

    TVeltropMainForm form;
    StartUp(form, {Press(&Start::SelSptButton)});
    QString text;
    QString details;
    {
        const auto chooseAll = [&](QDialog& d) {
            auto& files = dynamic_cast<QFileDialog&>(d);
            // The last filter is chosen so that the file dialog lists the .xml notes and the .DTD
            // as well.
            files.selectNameFilter(files.nameFilters().constLast());
            ChooseFiles({notes, dtd, log})(d);
        };
        ScriptedDialogs dialogs({chooseAll, KeepClosingMessage(text, details)});
        form.mfiBedFile->trigger();
        EXPECT_EQ(dialogs.titles.size(), 2);
    }
    EXPECT_EQ(RowsText(*form.GetCurrentDocument()), RowsText(expected));
    const QStringList lines = text.split(u'\n');
    // A heading and the two unreadable files; the log read fine and is not named.
    ASSERT_EQ(lines.size(), 3) << text.toStdString();
    EXPECT_EQ(lines[0], QStringLiteral("次のファイルは読み込めませんでした:"));
    EXPECT_TRUE(lines[1].startsWith(notes)) << lines[1].toStdString();
    EXPECT_TRUE(lines[2].startsWith(dtd)) << lines[2].toStdString();
    EXPECT_EQ(details, text);
    // The reason of each is the first message its load showed, when it showed one.
    for (const QString& message : messages.Messages())
        EXPECT_TRUE(text.contains(message.section(u'\n', 0, 0))) << message.toStdString();

    // All read: no closing message.
    {
        ScriptedDialogs dialogs({ChooseFiles({log})});
        form.mfiBedFile->trigger();
        EXPECT_EQ(dialogs.titles.size(), 1);
    }
}

// A log read whole that makes no bottle label (it has no penetration test) is named at the end,
// apart from the files not read; a box label comes from any log read; a log with tests needs no
// word.
TEST_F(MainWindow, AnImportNamesTheLogsThatGaveNoBottleLabel)
{
    // The real survey with two of its four logs: the first, and the fourth, which has no test.
    const QString withTests = sandbox.Path(QStringLiteral("survey/DATA/BED0001.XML"));
    const QString withoutTest = sandbox.Path(QStringLiteral("survey/DATA/BED0004.XML"));
    const QString index = sandbox.Path(QStringLiteral("survey/BORING.XML"));
    ASSERT_TRUE(QDir().mkpath(sandbox.Path(QStringLiteral("survey/DATA"))));
    ASSERT_TRUE(QFile::copy(TestDataPath(RealSurvey + QStringLiteral("DATA/BED0001.XML")), withTests));
    ASSERT_TRUE(QFile::copy(TestDataPath(RealSurvey + QStringLiteral("DATA/BED0004.XML")), withoutTest));
    ASSERT_TRUE(QFile::copy(TestDataPath(RealSurvey + QStringLiteral("BORING.XML")), index));
    const QString unreadHeading = QStringLiteral("次のファイルは読み込めませんでした:");
    const QString absent2 = QStringLiteral("BED0002.XML (見つかりませんでした)");
    const QString absent3 = QStringLiteral("BED0003.XML (見つかりませんでした)");
    const QString noLabelHeading = QStringLiteral("次のファイルは読み込めましたが、ラベルは作成されませんでした:");
    const QString noTest = withoutTest + QStringLiteral(" (標準貫入試験がありません)");

    const struct {
        const char* name;
        bool box;
        QAction* TVeltropMainForm::*item;
        ScriptedDialogs::Answer choose;
        QStringList closing;  // the closing message's lines; none: no message
        QMessageBox::Icon icon;
    } cases[] = {
        {"a log without a test", false, &TVeltropMainForm::mfiBedFile, ChooseFiles({withoutTest}),
            {noLabelHeading, noTest}, QMessageBox::Information},
        {"a log with tests", false, &TVeltropMainForm::mfiBedFile, ChooseFiles({withTests}), {}, {}},
        {"both logs", false, &TVeltropMainForm::mfiBedFile, ChooseFiles({withTests, withoutTest}),
            {noLabelHeading, noTest}, QMessageBox::Information},
        {"the index", false, &TVeltropMainForm::mfiBoringXml, ChooseFile(index),
            {unreadHeading, absent2, absent3, "", noLabelHeading, noTest}, QMessageBox::Warning},
        {"a log without a test into boxes", true, &TVeltropMainForm::mfiBedFile, ChooseFiles({withoutTest}), {}, {}},
        {"the index into boxes", true, &TVeltropMainForm::mfiBoringXml, ChooseFile(index),
            {unreadHeading, absent2, absent3}, QMessageBox::Warning},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TVeltropMainForm form;
        StartUp(form, {Press(c.box ? &Start::SelBoxButton : &Start::SelSptButton)});
        QString text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        {
            ScriptedDialogs dialogs({c.choose, [&](QDialog& d) {
                auto& box = dynamic_cast<QMessageBox&>(d);
                text = box.text();
                icon = box.icon();
                // Kept to look at the message as it shows.
                box.show();
                box.grab().save(QStringLiteral("import-closing-message-%1.png").arg(QString::fromUtf8(c.name).replace(u' ', u'-')));
                box.accept();
            }});
            (form.*c.item)->trigger();
            EXPECT_EQ(dialogs.titles.size(), c.closing.isEmpty() ? 1 : 2);
        }
        // An empty text splits into a single empty string.
        EXPECT_EQ(text.split(u'\n'), c.closing.isEmpty() ? QStringList{""} : c.closing);
        if (!c.closing.isEmpty()) {
            EXPECT_EQ(icon, c.icon);
        }
    }
}

TEST_F(MainWindow, AnIndexOfManyAbsentLogsShowsTenMessagesAndListsEveryLog)
{
    // The real index without its "DATA" folder, its first borehole repeated under 20 other names.
    QByteArray index = ReadFileBytes(TestDataPath(RealSurvey + QStringLiteral("BORING.XML")));
    const QByteArray open = QStringLiteral("<ボーリング情報>").toUtf8();
    const QByteArray close = QStringLiteral("</ボーリング情報>").toUtf8();
    const qsizetype start = index.indexOf(open);
    const qsizetype end = index.indexOf(close, start) + close.size();
    // The first borehole's block, with its opening and closing tags.
    const QByteArray first = index.mid(start, end - start);
    QStringList names = {"BED0001.XML", "BED0002.XML", "BED0003.XML", "BED0004.XML"};
    QByteArray copies;
    for (int i = 1; i <= 20; ++i) {
        const QString name = QStringLiteral("GONE%1.XML").arg(i, 2, 10, QLatin1Char('0'));
        // Inserted at i, so the list keeps the index's order: BED0001, GONE01 to GONE20, then
        // BED0002 to BED0004.
        names.insert(i, name);
        copies += QByteArray(first).replace("BED0001.XML", name.toUtf8());
    }
    // The copies go in right after the first borehole.
    index.insert(end, copies);
    const QString indexFile = SaveText(QStringLiteral("BORING.XML"), index);

    TVeltropMainForm form;
    StartUp(form, {Press(&Start::SelBoxButton)});
    QString text;
    QString details;
    {
        ScriptedDialogs dialogs({ChooseFile(indexFile), KeepClosingMessage(text, details)});
        form.mfiBoringXml->trigger();
        EXPECT_EQ(dialogs.titles.size(), 2);
    }
    // At most ten messages are shown while reading.
    EXPECT_EQ(messages.Messages().size(), 10) << messages.Messages().join(u'\n').toStdString();
    QStringList listed;
    for (const QString& name : names)
        listed << name + QStringLiteral(" (見つかりませんでした)");
    const QString heading = QStringLiteral("次のファイルは読み込めませんでした:");
    // The first 10 of the 24 names, then the 24 − 10 = 14 others counted.
    EXPECT_EQ(text, QStringList({heading, listed.mid(0, 10).join(u'\n'), QStringLiteral("ほか 14 件 (詳細を表示してください)")})
                        .join(u'\n'));
    // The details list all 24 names.
    EXPECT_EQ(details, heading + u'\n' + listed.join(u'\n'));
}

namespace {

// Opens the editor of the cell and types the text into it, without Return: the editor keeps the
// focus. Null when no line editor opened.
QLineEdit* StartTyping(TDataListWindow& window, int col, int row, const QString& text)
{
    window.activateWindow();
    QCoreApplication::processEvents();
    StringGrid& grid = *window.DataSheet;
    grid.setFocus();
    grid.SetRow(row);
    grid.SetCol(col);
    // The editor is opened and filled without Return, so the cell stays in edit mode.
    grid.ShowInplaceEdit();
    auto* editor = qobject_cast<QLineEdit*>(grid.InplaceEditor());
    if (editor) {
        editor->setFocus();
        editor->setText(text);
    }
    return editor;
}

// The text of the cell the test types into: the soil of the first bottle row, the site of the
// first box row.
QString TypedField(const TVeltropMainForm& form)
{
    const TBasicVeltropData* document = form.GetCurrentDocument();
    // A box document answers with the site of its first row; otherwise the document is taken as
    // bottles.
    if (const auto* box = dynamic_cast<const TVeltropBoxData*>(document))
        return box->Labels.empty() ? QString() : box->Labels.front().site;
    const auto& bottles = dynamic_cast<const TVeltropData&>(*document);
    return bottles.labels.empty() ? QString() : bottles.labels.front().layer;
}

}  // namespace

TEST_F(MainWindow, ACellBeingTypedCountsForEveryCommand)
{
    const QString copy = sandbox.Path(QStringLiteral("copy.slm"));
    using Command = std::function<void(TVeltropMainForm&, TDataListWindow&, QLineEdit&)>;
    const auto mainItem = [](QAction* TVeltropMainForm::*item) -> Command {
        return [item](TVeltropMainForm& form, TDataListWindow&, QLineEdit&) { (form.*item)->trigger(); };
    };
    const auto listItem = [](QAction* TDataListWindow::*item) -> Command {
        return [item](TVeltropMainForm&, TDataListWindow& list, QLineEdit&) { (list.*item)->trigger(); };
    };
    const Command saveKeyInEditor = [](TVeltropMainForm&, TDataListWindow&, QLineEdit& editor) {
        QTest::keyClick(&editor, Qt::Key_S, Qt::ControlModifier);
    };
    const Command saveKeyInMainWindow = [](TVeltropMainForm& form, TDataListWindow&, QLineEdit&) {
        form.activateWindow();
        QCoreApplication::processEvents();
        QTest::keyClick(form.PreviewImage, Qt::Key_S, Qt::ControlModifier);
    };
    struct Case {
        const char* name;
        bool box;
        Command command;
        // What the command writes without asking; the other commands show a dialog first, which
        // is cancelled (Save As: a file is chosen).
        bool writes;
        std::vector<ScriptedDialogs::Answer> answers;
    };
    const Case cases[] = {
        {"Ctrl+S in the editor", false, saveKeyInEditor, true, {}},
        {"Ctrl+S in the box list's editor", true, saveKeyInEditor, true, {}},
        {"Ctrl+S in the main window", false, saveKeyInMainWindow, true, {}},
        {"the list's Save", false, listItem(&TDataListWindow::mfSave), true, {}},
        {"the box list's Save", true, listItem(&TDataListWindow::mfSave), true, {}},
        {"the save button", false, [](TVeltropMainForm& form, TDataListWindow&, QLineEdit&) { form.SaveButton->click(); },
            true, {}},
        {"Save As", false, mainItem(&TVeltropMainForm::mfSaveAs), false, {ChooseFile(copy)}},
        {"the list's Save As", false, listItem(&TDataListWindow::mfSaveAs), false, {ChooseFile(copy)}},
        {"New", false, mainItem(&TVeltropMainForm::mfNew), false, {}},
        {"the list's New", false, listItem(&TDataListWindow::mfNew), false, {}},
        {"Open", false, mainItem(&TVeltropMainForm::mfLoad), false, {}},
        {"the box list's Open", true, listItem(&TDataListWindow::mfLoad), false, {}},
        {"the boring management import", false, mainItem(&TVeltropMainForm::mfiBoringMan), false, {}},
        {"the list's BORING.XML import", false, listItem(&TDataListWindow::mfiBoringXml), false, {}},
        {"the log import", true, mainItem(&TVeltropMainForm::mfiBedFile), false, {}},
        {"loading settings", false, mainItem(&TVeltropMainForm::loadSetting), false, {}},
        {"saving settings", true, mainItem(&TVeltropMainForm::saveSetting), false, {}},
        {"print", false, mainItem(&TVeltropMainForm::mfPrint), false, {}},
        {"the print button", true, [](TVeltropMainForm& form, TDataListWindow&, QLineEdit&) { form.PrintButton->click(); },
            false, {}},
        {"the page setup", false, mainItem(&TVeltropMainForm::msPaperSetup), false, {}},
        {"the label setup", false, mainItem(&TVeltropMainForm::msLabelSetup), false, {}},
        {"the box label setup", true, mainItem(&TVeltropMainForm::msBoxLabelSetup), false, {}},
        {"the data setup", false, mainItem(&TVeltropMainForm::msDataSetup), false, {}},
        {"the list's data setup", false, [](TVeltropMainForm&, TDataListWindow& list, QLineEdit&) {
             dynamic_cast<TDataDialog&>(list).msSetup->trigger();
         }, false, {}},
        {"closing", false, [](TVeltropMainForm& form, TDataListWindow&, QLineEdit&) { EXPECT_FALSE(form.close()); },
            false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(copy);
        const QString file = c.box ? SaveBoxes(QStringLiteral("boxes.slb"), 3) : SaveBottles(QStringLiteral("bottles.slm"), 3);
        TVeltropMainForm form({file});
        StartUp(form, {});
        TDataListWindow& list = ShowDataWindow(form);
        const QString typed = QStringLiteral("シルト混じり砂");
        QLineEdit* editor = StartTyping(list, c.box ? 1 : 5, 1, typed);
        ASSERT_NE(editor, nullptr);
        ASSERT_NE(TypedField(form), typed);
        // What the document holds when each dialog of the command comes.
        QStringList seen;
        {
            // `meet` records the document's field each time a dialog comes, before it is answered.
            ScriptedDialogs dialogs(c.answers, [&](QDialog&) { seen << TypedField(form); });
            c.command(form, list, *editor);
            // A command that writes without asking shows no dialog, so nothing is recorded.
            EXPECT_EQ(seen.isEmpty(), c.writes) << seen.join(u'|').toStdString();
        }
        for (const QString& held : seen)
            EXPECT_EQ(held, typed);
        EXPECT_FALSE(list.DataSheet->EditMode());
        EXPECT_EQ(TypedField(form), typed);
        EXPECT_EQ(list.DataSheet->Cells(c.box ? 1 : 5, 1), typed);
        // A document written is the one typed, and the title says it is saved.
        const QString written = c.writes ? file : c.answers.empty() ? QString() : copy;
        if (!written.isEmpty()) {
            std::unique_ptr<TBasicVeltropData> reread;
            if (c.box)
                reread = std::make_unique<TVeltropBoxData>();
            else
                reread = std::make_unique<TVeltropData>();
            ASSERT_TRUE(reread->LoadFromFile(written));
            EXPECT_TRUE(reread->WritesSameTextAs(*form.GetCurrentDocument()));
            EXPECT_FALSE(TitleMarked(form));
        } else {
            EXPECT_TRUE(TitleMarked(form));
        }
        EXPECT_TRUE(messages.Messages().isEmpty()) << messages.Messages().join(u'\n').toStdString();
        ScriptedDialogs closing({AnswerSaveQuestion(QMessageBox::No)});
        form.close();
    }
}

TEST_F(MainWindow, ACommandTreatsARefusedCellAsReturnDoes)
{
    const QString bottles = sandbox.Path(QStringLiteral("bottles.slm"));
    constexpr int DateColumn = 7;
    // The cell's text, the first row's date, and whether the file holds the document.
    const auto after = [&](Qt::KeyboardModifiers modifiers, Qt::Key key) {
        // Each run rewrites the file, so both runs start from the same bytes.
        SaveBottles(QStringLiteral("bottles.slm"), 3);
        TVeltropMainForm form({bottles});
        StartUp(form, {});
        TDataListWindow& list = ShowDataWindow(form);
        QLineEdit* editor = StartTyping(list, DateColumn, 1, QStringLiteral("いつか"));
        EXPECT_NE(editor, nullptr);
        if (editor)
            QTest::keyClick(editor, key, modifiers);
        EXPECT_FALSE(list.DataSheet->EditMode());
        const auto& document = dynamic_cast<const TVeltropData&>(*form.GetCurrentDocument());
        TVeltropData reread;
        EXPECT_TRUE(reread.LoadFromFile(bottles));
        // "saved" means the file still holds the document's text.
        return QStringList{list.DataSheet->Cells(DateColumn, 1), QString::number(document.labels.at(0).date),
            reread.WritesSameTextAs(document) ? "saved" : "not saved"};
    };
    const QStringList returned = after(Qt::NoModifier, Qt::Key_Return);
    EXPECT_EQ(after(Qt::ControlModifier, Qt::Key_S), returned);
    EXPECT_EQ(returned.value(2), QStringLiteral("saved"));
    EXPECT_TRUE(messages.Messages().isEmpty()) << messages.Messages().join(u'\n').toStdString();
}

// --- what is saved opens again ---

namespace {

// Whether the open dialog of the spec lists the file among those of its first file type.
bool ListedByOpenDialog(TFileDialog dialog, const QString& path)
{
    const QFileInfo file(path);
    QStringList patterns;
    // The patterns of the dialog spec's first file type, used as name filters for the folder
    // listing.
    for (const QString& pattern : FileDialogSpec(dialog).Types.front().Patterns)
        patterns << pattern;
    return QDir(file.absolutePath()).entryList(patterns, QDir::Files).contains(file.fileName());
}

}  // namespace

TEST_F(MainWindow, EverySaveGivesTheFileTheExtensionOfWhatIsSavedAndItOpensAgain)
{
    struct Case {
        const char* name;
        bool box;
        bool settings;
        const char* typed;
        const char* written;
    };
    const Case cases[] = {
        {"box sheet with a dated name", true, false, "2023.12.01 box", "2023.12.01 box.slb"},
        {"box sheet under the bottle extension", true, false, "mixup.slm", "mixup.slm.slb"},
        {"box sheet with its extension in capitals", true, false, "KEPT.SLB", "KEPT.SLB"},
        {"bottle sheet with an era date", false, false, "R5.12.01 bottles", "R5.12.01 bottles.slm"},
        {"bottle sheet under the box extension", false, false, "mixup.slb", "mixup.slb.slm"},
        {"bottle settings with a dated name", false, true, "2023.12.01 layout", "2023.12.01 layout.slms"},
        {"box settings with a dated name", true, true, "2023.12.01 layout", "2023.12.01 layout.slbs"},
        {"box settings under the bottle settings extension", true, true, "wrong.slms", "wrong.slms.slbs"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messages.Clear();
        TVeltropMainForm form;
        StartUp(form, {Press(c.box ? &Start::SelBoxButton : &Start::SelSptButton)});
        const QString typed = sandbox.Path(QString::fromUtf8(c.typed));
        const QString written = sandbox.Path(QString::fromUtf8(c.written));
        {
            ScriptedDialogs dialogs({ChooseFile(typed)});
            (c.settings ? form.saveSetting : form.mfSaveAs)->trigger();
        }
        EXPECT_TRUE(QFile::exists(written));
        // When an extension was added, no file exists under the typed name.
        if (typed != written)
            EXPECT_FALSE(QFile::exists(typed));
        if (c.settings) {
            EXPECT_TRUE(ListedByOpenDialog(c.box ? TFileDialog::OpenBoxSetting : TFileDialog::OpenSetting, written));
            ScriptedDialogs dialogs({ChooseFile(written)});
            form.loadSetting->trigger();
        } else {
            EXPECT_EQ(form.GetCurrentFileName(), written);
            QCoreApplication::processEvents();
            EXPECT_EQ(form.windowFilePath(), written);
            EXPECT_FALSE(form.isWindowModified());
            // The next Save writes to the same file.
            ASSERT_TRUE(QFile::remove(written));
            form.mfSave->trigger();
            EXPECT_TRUE(QFile::exists(written));
            EXPECT_TRUE(ListedByOpenDialog(TFileDialog::OpenData, written));
            TVeltropMainForm reopened({written});
            StartUp(reopened, {});
            ASSERT_NE(reopened.GetCurrentDocument(), nullptr);
            EXPECT_EQ(reopened.GetCurrentDocument()->GetKind(), c.box ? SpecimenBoxLabels : SampleBottleLabels);
            EXPECT_EQ(reopened.GetCurrentFileName(), written);
        }
        EXPECT_TRUE(messages.Messages().isEmpty()) << messages.Messages().join(u'\n').toStdString();
        QFile::remove(written);
    }
}

// The extension added may name a file that exists: it is replaced only when the user agrees, as
// for a name typed whole.
TEST_F(MainWindow, AnExtensionThatNamesAnExistingFileAsksFirst)
{
    const QString existing = SaveBoxes(QStringLiteral("2023.12.01 box.slb"), 3);
    const QByteArray before = ReadFileBytes(existing);
    const QString typed = sandbox.Path(QStringLiteral("2023.12.01 box"));
    TVeltropMainForm form;
    StartUp(form, {Press(&Start::SelBoxButton)});
    QString question;
    const auto answer = [&question](QMessageBox::StandardButton button) {
        return [&question, button](QDialog& d) {
            auto& box = dynamic_cast<QMessageBox&>(d);
            question = box.text();
            // Enter alone does not replace a file.
            EXPECT_EQ(box.defaultButton(), box.button(QMessageBox::No));
            box.button(button)->click();
        };
    };
    {
        ScriptedDialogs dialogs({ChooseFile(typed), answer(QMessageBox::No)});
        form.mfSaveAs->trigger();
        // The file dialog, then the question about replacing the existing file.
        EXPECT_EQ(dialogs.titles.size(), 2);
    }
    EXPECT_THAT(question.toStdString(), ::testing::HasSubstr("2023.12.01 box.slb"));
    EXPECT_EQ(ReadFileBytes(existing), before);
    EXPECT_FALSE(QFile::exists(typed));
    // No answered No leaves the sheet without a file name.
    EXPECT_TRUE(form.GetCurrentFileName().isEmpty());
    {
        ScriptedDialogs dialogs({ChooseFile(typed), answer(QMessageBox::Yes)});
        form.mfSaveAs->trigger();
    }
    EXPECT_NE(ReadFileBytes(existing), before);
    EXPECT_EQ(form.GetCurrentFileName(), existing);
    EXPECT_TRUE(messages.Messages().isEmpty());
}

// The copy that the modified mark compares with is taken last: when it cannot be had, the window
// still shows the document just opened or started, marked as changed.
TEST_F(MainWindow, ACopyThatRunsOutOfMemoryLeavesTheViewOnTheNewDocumentMarked)
{
    // Three pages of three across, then one of two across.
    const QString threeAcross = SaveBottles(QStringLiteral("three.slm"), 40, 3);
    const QString twoAcross = SaveBottles(QStringLiteral("two.slm"), 10, 2);
    const QString outOfMemory = QStringLiteral("メモリが不足しています");
    struct Case {
        const char* name;
        std::vector<ScriptedDialogs::Answer> answers;
        QAction* TVeltropMainForm::*command;
        int labelsAcross;
        QString pages;
    };
    const Case cases[] = {
        {"open", {ChooseFile(twoAcross)}, &TVeltropMainForm::mfLoad, 2, "/1"},
        {"new", {Answer(QMessageBox::Yes), Press(&Type::SelBoxButton)}, &TVeltropMainForm::mfNew, 2, "/1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TVeltropMainForm form({threeAcross});
        StartUp(form, {});
        form.PageEdit->setText(QStringLiteral("3"));
        messages.Clear();
        {
            // The shortage lasts only as long as the command runs.
            const SavedCopyShortage shortage;
            ScriptedDialogs dialogs(c.answers);
            (form.*c.command)->trigger();
        }
        QCoreApplication::processEvents();
        EXPECT_EQ(messages.Messages(), QStringList{outOfMemory});
        EXPECT_EQ(form.GetViewPaper(), form.GetCurrentDocument()->PaperSetup);
        EXPECT_EQ(form.GetViewPaper().horz_labels, c.labelsAcross);
        EXPECT_EQ(form.TotalPagesLabel->text(), c.pages);
        // The page resets to 1 even though page 3 was shown before.
        EXPECT_EQ(form.PageEdit->text(), QStringLiteral("1"));
        EXPECT_TRUE(form.isWindowModified());
    }
}

// A block from a spreadsheet pasted below the list with its header line, or over the list with a
// depth in full-width digits, in either list: one message names the line, the column and the
// text, and the sheet stays as it was: the grid, the document, the title and the file a save
// writes. The block mended then pastes whole.
TEST_F(MainWindow, APasteThatCannotBeReadLeavesTheSheetAsItWas)
{
    const QString bottles = SaveBottles(QStringLiteral("bottles.slm"), 20);
    const QString boxes = SaveBoxes(QStringLiteral("boxes.slb"), 3);
    struct Case {
        const char* name;
        bool box;
        bool below;
        const char* block;
        const char* mended;
        const char* message;
    };
    const Case cases[] = {
        {"bottles below, with the header line", false, true,
            "調査名\t孔番\t開始深度\r\n調査\tNo.21\t2.15\r\n調査\tNo.22\t3.15", "調査\tNo.21\t2.15\r\n調査\tNo.22\t3.15",
            "21 行目の 開始深度 '開始深度' は数値ではありません。貼り付けませんでした。"},
        {"bottles over, full-width digits", false, false, "調査\tNo.2\t1.15\r\n調査\tNo.3\t２．１５",
            "調査\tNo.2\t1.15\r\n調査\tNo.3\t2.15", "3 行目の 開始深度 '２．１５' は数値ではありません。貼り付けませんでした。"},
        {"boxes below, with the header line", true, true,
            "調査名\t孔番\t開始深度\r\n調査\tB-4\t2.15\r\n調査\tB-5\t3.15", "調査\tB-4\t2.15\r\n調査\tB-5\t3.15",
            "4 行目の 開始深度 '開始深度' は数値ではありません。貼り付けませんでした。"},
        {"boxes over, full-width digits", true, false, "調査\tB-2\t1.15\r\n調査\tB-3\t２．１５",
            "調査\tB-2\t1.15\r\n調査\tB-3\t2.15", "3 行目の 開始深度 '２．１５' は数値ではありません。貼り付けませんでした。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = c.box ? boxes : bottles;
        const QByteArray saved = ReadFileBytes(file);
        TVeltropMainForm form({file});
        StartUp(form, {});
        TDataListWindow& window = ShowDataWindow(form);
        StringGrid& grid = *window.DataSheet;
        const int survey = c.box ? 0 : 1;
        if (c.below)
            MoveBelowTheList(grid, survey);
        // Below the list the paste starts on the last grid row; over the list it starts on row 2.
        const int row = c.below ? grid.RowCount() - 1 : 2;
        const QStringList shown = RowsShown(grid);
        const QStringList held = ListedAndHeld(window).second;
        const auto paste = [&](const char* text) {
            QApplication::clipboard()->setText(QString::fromUtf8(text));
            grid.setFocus();
            grid.SetSelection({survey, row, survey, row});
            window.amPaste->trigger();
        };
        messages.Clear();
        paste(c.block);
        // Row 21 for bottles, 20 rows plus the header; row 4 for boxes; the second line of a block
        // pasted over row 2 lands on row 3.
        EXPECT_EQ(messages.Messages(), QStringList{QString::fromUtf8(c.message)});
        EXPECT_EQ(RowsShown(grid), shown);
        EXPECT_EQ(ListedAndHeld(window).second, held);
        EXPECT_FALSE(TitleMarked(form));
        form.mfSave->trigger();
        EXPECT_EQ(ReadFileBytes(file), saved);

        paste(c.mended);
        EXPECT_EQ(messages.Messages().size(), 1);
        const auto [listedNow, heldNow] = ListedAndHeld(window);
        EXPECT_EQ(listedNow, heldNow);
        // Pasting below adds the two lines of the mended block; pasting over replaces rows.
        EXPECT_EQ(heldNow.size(), held.size() + (c.below ? 2 : 0));
        EXPECT_TRUE(TitleMarked(form));
    }
}
