// How the program fits the desktop: its name on message boxes, where its windows and dialogs open,
// the folders its file dialogs start in, its keys and accelerators.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <functional>

#include "ScriptedDialogs.h"
#include "SettingsSandbox.h"
#include "TestSupport.h"
#include "base/MessageSink.h"
#include "base/Qdexeca.h"
#include "base/RegistryStore.h"
#include "label/TVeltropBoxData.h"
#include "label/TVeltropData.h"
#include "label/TVeltropSetting.h"
#include "ui/About.h"
#include "ui/Boxdatadlg.h"
#include "ui/Boxlabelsetupdlg.h"
#include "ui/Datadlg.h"
#include "ui/Datasetupdlg.h"
#include "ui/DesktopServices.h"
#include "ui/FileDialogs.h"
#include "ui/ImportReport.h"
#include "ui/Initialjobselectdlg.h"
#include "ui/Labelprintdialog.h"
#include "ui/Labelsetupdlg.h"
#include "ui/ProgramMessageBox.h"
#include "ui/Printpagesetupdlg.h"
#include "ui/ProgramVersion.h"
#include "ui/QuestionBox.h"
#include "ui/RecentFolders.h"
#include "ui/Selectlabeltypedlg.h"
#include "ui/Veltropmain.h"
#include "ui/WindowCentring.h"

namespace {

QRect Available()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// Shows each dialog that is run, keeps where its frame came to lie, and closes it.
class ShownDialogs {
public:
    ShownDialogs()
    {
        previous = SetDialogRunner([this](QDialog& dialog) {
            dialog.show();
            frames.push_back(dialog.frameGeometry());
            dialog.reject();
            return dialog.result();
        });
    }
    ~ShownDialogs() { SetDialogRunner(previous); }
    ShownDialogs(const ShownDialogs&) = delete;
    ShownDialogs& operator=(const ShownDialogs&) = delete;

    std::vector<QRect> frames;

private:
    DialogRunner previous;
};

// Centres within a pixel or two: an odd width has no middle pixel.
void ExpectCentredOn(const QRect& frame, const QRect& target)
{
    EXPECT_LE(std::abs(frame.center().x() - target.center().x()), 2) << frame.x() << "," << frame.y();
    EXPECT_LE(std::abs(frame.center().y() - target.center().y()), 2) << frame.x() << "," << frame.y();
}

class Desktop : public ::testing::Test {
protected:
    void SetUp() override { QGuiApplication::setQuitOnLastWindowClosed(false); }

    SettingsSandbox sandbox;
    TVeltropSetting setting;
    MessageRecorder messages;
};

TEST(ProgramIdentity, EveryBoxCarriesTheProgramsNamePlainTextAndJapaneseButtons)
{
    const QString previousName = QGuiApplication::applicationDisplayName();
    SetProgramIdentity();
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), QStringLiteral("ヴェルトロップ"));
    EXPECT_EQ(QCoreApplication::applicationVersion(), ProgramVersion());

    const MessageSink previousSink = SetMessageSink(nullptr);
    const ShellOpener previousOpener = SetShellOpener(nullptr);
    InstallDesktopServices();
    // Each kind of box the program shows, with a text that rich text would read as markup.
    const std::pair<const char*, std::function<void()>> boxes[] = {
        {"message", [] { ShowMessageBox(QStringLiteral("<b>保存に失敗しました</b>")); }},
        {"question", [] { AskYesNo(QStringLiteral("<b>初期化して新しいシートを作成します</b>")); }},
        {"save question", [] { AskYesNoCancel(QStringLiteral("<b>変更を保存しますか?</b>")); }},
        {"import list",
            [] {
                TImportReport report;
                report.ImportChosenFile(QStringLiteral("<b>a.xml</b>"), [] { return false; });
                report.ShowClosingMessage();
            }},
    };
    const QStringList words = {QStringLiteral("OK"), QStringLiteral("はい"), QStringLiteral("いいえ"),
        QStringLiteral("キャンセル")};
    for (const auto& [name, show] : boxes) {
        SCOPED_TRACE(name);
        ScriptedDialogs dialogs({[&](QDialog& dialog) {
            auto& box = dynamic_cast<QMessageBox&>(dialog);
            EXPECT_EQ(box.textFormat(), Qt::PlainText);
            EXPECT_TRUE(box.text().contains(QStringLiteral("<b>")));
            for (const QAbstractButton* button : box.buttons())
                if (box.buttonRole(const_cast<QAbstractButton*>(button)) != QMessageBox::ActionRole)
                    EXPECT_TRUE(words.contains(button->text())) << button->text().toStdString();
            dialog.reject();
        }});
        show();
        EXPECT_EQ(dialogs.titles, QStringList{QStringLiteral("ヴェルトロップ")});
    }
    SetMessageSink(previousSink);
    SetShellOpener(previousOpener);
    QGuiApplication::setApplicationDisplayName(previousName);
}

TEST(WindowCentring, FirstStartIsAnA4PageCentredAt85PercentOfTheHeight)
{
    struct Case {
        QRect available;
        QRect expected;
    };
    const Case cases[] = {
        // 1600 x 1000 with a 40-pixel panel at the top.
        {QRect(0, 40, 1600, 960), QRect(511, 112, 577, 816)},
        // A second screen to the right.
        {QRect(1920, 0, 1280, 1024), QRect(2252, 77, 615, 870)},
        // A screen narrower than the page's proportion keeps the whole width.
        {QRect(0, 0, 400, 1000), QRect(0, 75, 400, 850)},
    };
    for (const Case& c : cases) {
        const QRect geometry = FirstStartGeometry(c.available);
        EXPECT_EQ(geometry, c.expected) << geometry.x() << "," << geometry.y() << " " << geometry.width() << "x"
                                        << geometry.height();
        EXPECT_TRUE(c.available.contains(geometry));
    }
}

TEST(WindowCentring, ADialogIsCentredAndKeptOnTheScreen)
{
    const QRect available(0, 0, 1600, 1000);
    struct Case {
        const char* name;
        QSize frame;
        QRect target;
        QPoint expected;
    };
    const Case cases[] = {
        {"inside", {200, 100}, {400, 300, 600, 400}, {600, 450}},
        {"past the right and bottom edges", {400, 300}, {1300, 800, 300, 200}, {1200, 700}},
        {"past the left and top edges", {400, 300}, {-100, -50, 200, 100}, {0, 0}},
        {"larger than the screen", {1700, 1100}, {0, 0, 1600, 1000}, {0, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CentredPosition(c.frame, c.target, available), c.expected) << c.name;
}

TEST(WindowCentring, AWindowToBeMaximisedIsSeenAtItsMaximisedPlace)
{
    QWidget window;
    window.setGeometry(0, 0, 300, 200);
    // Asked for, not yet carried out: the window is not shown.
    window.setWindowState(Qt::WindowMaximized);
    EXPECT_EQ(SeenFrameGeometry(window), window.screen()->availableGeometry());
    window.setWindowState(Qt::WindowNoState);
    EXPECT_EQ(SeenFrameGeometry(window), window.frameGeometry());
}

TEST(WindowCentring, ADialogOpensOverTheWindowTheUserLastWorkedIn)
{
    QWidget owner;
    owner.setGeometry(20, 30, 300, 200);
    owner.show();
    QWidget other;
    other.setGeometry(400, 300, 360, 240);
    other.show();
    QMenu otherMenu(&other);
    ShownDialogs shown;

    // Nothing pressed yet: over the owner.
    QDialog first(&owner);
    first.resize(120, 80);
    RunDialog(first);
    // A press in the other window, and a press in a menu of it.
    QTest::mouseClick(&other, Qt::LeftButton);
    QDialog second(&owner);
    second.resize(120, 80);
    RunDialog(second);
    QTest::keyClick(&owner, Qt::Key_Shift);
    QKeyEvent inMenu(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(&otherMenu, &inMenu);
    QDialog third(&owner);
    third.resize(120, 80);
    RunDialog(third);
    // The window pressed in is gone from the screen: over the owner again.
    other.hide();
    QDialog fourth(&owner);
    fourth.resize(120, 80);
    RunDialog(fourth);

    ASSERT_EQ(shown.frames.size(), 4u);
    ExpectCentredOn(shown.frames[0], owner.frameGeometry());
    ExpectCentredOn(shown.frames[1], other.frameGeometry());
    ExpectCentredOn(shown.frames[2], other.frameGeometry());
    ExpectCentredOn(shown.frames[3], owner.frameGeometry());
}

TEST(WindowCentring, AMessageBoxIsCentredAtTheSizeItTakesForItsText)
{
    QWidget owner;
    owner.setGeometry(100, 100, 500, 400);
    owner.show();
    QTest::mouseClick(&owner, Qt::LeftButton);
    ShownDialogs shown;
    QMessageBox box(&owner);
    box.setText(QStringLiteral("保存に失敗しました\nもう一度お試しください。とても長い説明の行がここに続きます。"));
    RunDialog(box);
    ASSERT_EQ(shown.frames.size(), 1u);
    ExpectCentredOn(shown.frames[0], owner.frameGeometry());
}

// The window manager puts the title beside its own buttons: a short text must not make the box
// narrower than they need.
TEST(ProgramIdentity, AShortMessageLeavesRoomForTheWholeTitle)
{
    const QString previousName = QGuiApplication::applicationDisplayName();
    QGuiApplication::setApplicationDisplayName(QStringLiteral("ヴェルトロップ"));
    ProgramMessageBox box(QMessageBox::NoIcon, QStringLiteral("保存に失敗しました"), QMessageBox::Ok);
    box.show();
    QFont bold = box.font();
    bold.setBold(true);
    EXPECT_GE(box.width(), QFontMetrics(bold).horizontalAdvance(box.windowTitle()) + 100);
    box.hide();
    QGuiApplication::setApplicationDisplayName(previousName);
}

TEST_F(Desktop, TheMainWindowFirstOpensCentredAndAStoredPlacementWins)
{
    {
        TVeltropMainForm form;
        EXPECT_EQ(form.geometry(), FirstStartGeometry(Available()));
    }
    // A placement stored maximised: the start dialog comes up over the maximised window.
    TRegistryStore store(TRegistryScope::User);
    ASSERT_TRUE(store.OpenKey(setting.GetRegistryKey(), true));
    const std::pair<const char*, int> values[] = {{"wp_flags", 0}, {"wp_show_cmd", 3}, {"wp_min_pos_x", 0},
        {"wp_min_pos_y", 0}, {"wp_max_pos_x", 0}, {"wp_max_pos_y", 0}, {"wp_norm_pos_left", 10},
        {"wp_norm_pos_top", 20}, {"wp_norm_pos_right", 310}, {"wp_norm_pos_bottom", 220}};
    for (const auto& [name, value] : values)
        ASSERT_TRUE(store.WriteInteger(QString::fromUtf8(name), value));
    TVeltropMainForm form;
    ShownDialogs shown;
    form.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(form.GetPlacement()->normalLeft, 10);
    EXPECT_EQ(form.GetPlacement()->normalBottom, 220);
    ASSERT_EQ(shown.frames.size(), 1u);
    ExpectCentredOn(shown.frames[0], Available());
}

TEST_F(Desktop, TheAboutBoxBelongsToTheMainWindowEvenWithAListWindowOpen)
{
    TVeltropMainForm form;
    {
        ScriptedDialogs start({Press(&TInitialJobSelectDialog::SelSptButton)});
        form.show();
        QCoreApplication::processEvents();
    }
    form.setGeometry(60, 40, 400, 500);
    form.mvDataList->trigger();
    auto* list = form.findChild<TDataDialog*>();
    ASSERT_NE(list, nullptr);
    list->setGeometry(480, 300, 300, 200);
    QTest::mouseClick(list, Qt::LeftButton);
    // The user goes back to the main window and asks for the version.
    QTest::keyClick(&form, Qt::Key_Shift);
    ShownDialogs shown;
    QWidget* owner = nullptr;
    {
        const DialogRunner showing = SetDialogRunner(nullptr);
        SetDialogRunner([&](QDialog& dialog) {
            owner = dialog.parentWidget();
            return showing(dialog);
        });
        form.mhVersion->trigger();
        SetDialogRunner(showing);
    }
    EXPECT_EQ(owner, &form);
    ASSERT_EQ(shown.frames.size(), 1u);
    ExpectCentredOn(shown.frames[0], form.frameGeometry());
    form.close();
}

TEST_F(Desktop, EachKindOfFileDialogOpensInItsOwnLastFolder)
{
    QDir home(sandbox.Path(QString()));
    for (const char* folder : {"Documents", "surveys", "deliveries", "layouts"})
        ASSERT_TRUE(home.mkpath(QString::fromUtf8(folder)));
    const QString documents = home.filePath(QStringLiteral("Documents"));
    const QString surveys = home.filePath(QStringLiteral("surveys"));
    const QString deliveries = home.filePath(QStringLiteral("deliveries"));
    const QString layouts = home.filePath(QStringLiteral("layouts"));
    const QString survey = QDir(surveys).filePath(QStringLiteral("a.slm"));
    const QString delivery = QDir(deliveries).filePath(QStringLiteral("BORING.XML"));
    ASSERT_TRUE(WriteFileBytes(survey, "{}") && WriteFileBytes(delivery, "<x/>"));

    // The folder each dialog opens in; the answer chooses a file or cancels.
    const auto opensIn = [](TFileDialog kind, const ScriptedDialogs::Answer& answer, const QString& current = {}) {
        QString folder;
        ScriptedDialogs dialogs({[&](QDialog& dialog) {
            folder = dynamic_cast<QFileDialog&>(dialog).directory().absolutePath();
            answer(dialog);
        }});
        if (kind == TFileDialog::ImportBed)
            ExecuteOpenFilesDialog(nullptr, FileDialogSpec(kind));
        else if (kind == TFileDialog::OpenData || kind == TFileDialog::OpenSetting || kind == TFileDialog::ImportBoring)
            ExecuteOpenFileDialog(nullptr, FileDialogSpec(kind));
        else
            ExecuteSaveFileDialog(nullptr, FileDialogSpec(kind), current);
        return folder;
    };

    // The first time, every kind starts in the documents folder.
    for (TFileDialog kind : {TFileDialog::OpenData, TFileDialog::SaveBoxData, TFileDialog::OpenSetting,
             TFileDialog::ImportBed, TFileDialog::PrintPdf})
        EXPECT_EQ(opensIn(kind, Reject()), documents) << int(kind);

    // A confirmed choice moves its kind, and only its kind; a cancelled one moves nothing.
    EXPECT_EQ(opensIn(TFileDialog::OpenData, ChooseFile(survey)), documents);
    EXPECT_EQ(opensIn(TFileDialog::ImportBoring, ChooseFile(delivery)), documents);
    EXPECT_EQ(opensIn(TFileDialog::SaveSetting, ChooseFile(QDir(layouts).filePath(QStringLiteral("x.slms")))),
        documents);
    EXPECT_EQ(opensIn(TFileDialog::SaveData, Reject()), surveys);
    EXPECT_EQ(opensIn(TFileDialog::ImportBed, Reject()), deliveries);
    EXPECT_EQ(opensIn(TFileDialog::OpenSetting, Reject()), layouts);
    EXPECT_EQ(opensIn(TFileDialog::PrintPdf, Reject()), documents);
    // Save As of an open document starts beside it.
    EXPECT_EQ(opensIn(TFileDialog::SaveData, Reject(), QDir(deliveries).filePath(QStringLiteral("b.slm"))), deliveries);
    EXPECT_EQ(opensIn(TFileDialog::OpenData, Reject()), surveys);

    // Kept in the settings, for the next run; a folder since removed gives way to the documents.
    TRegistryStore store(TRegistryScope::User);
    ASSERT_TRUE(store.OpenKeyReadOnly(setting.GetRegistryKey()));
    EXPECT_EQ(store.ReadString(QStringLiteral("LastImportFolder")), deliveries);
    ASSERT_TRUE(QFile::remove(survey) && QDir(surveys).removeRecursively());
    EXPECT_EQ(opensIn(TFileDialog::OpenData, Reject()), documents);
}

// The accelerator letters of the texts, and the texts that share one.
QStringList SharedAccelerators(const QStringList& texts)
{
    QHash<int, QString> first;
    QStringList shared;
    for (const QString& text : texts) {
        const QKeySequence key = QKeySequence::mnemonic(text);
        if (key.isEmpty())
            continue;
        const int letter = key[0].toCombined();
        if (first.contains(letter))
            shared << first[letter] + QStringLiteral(" / ") + text;
        else
            first.insert(letter, text);
    }
    return shared;
}

// Every menu bar and menu of the window with the texts of its items, hidden items included.
std::vector<QStringList> MenusOf(const QWidget& window)
{
    std::vector<QStringList> menus;
    const auto textsOf = [](const QList<QAction*>& actions) {
        QStringList texts;
        for (const QAction* action : actions)
            texts << action->text();
        return texts;
    };
    for (const QMenuBar* bar : window.findChildren<QMenuBar*>())
        menus.push_back(textsOf(bar->actions()));
    for (const QMenu* menu : window.findChildren<QMenu*>())
        menus.push_back(textsOf(menu->actions()));
    return menus;
}

QStringList DialogTexts(const QWidget& dialog)
{
    QStringList texts;
    for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
        texts << button->text();
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        texts << label->text();
    for (const QGroupBox* group : dialog.findChildren<QGroupBox*>())
        texts << group->title();
    return texts;
}

TEST_F(Desktop, TheUsualKeysAndNoSharedAccelerators)
{
    TVeltropMainForm form;
    const std::pair<QAction*, QKeySequence::StandardKey> keys[] = {{form.mfNew, QKeySequence::New},
        {form.mfLoad, QKeySequence::Open}, {form.mfSave, QKeySequence::Save}, {form.mfPrint, QKeySequence::Print}};
    for (const auto& [action, key] : keys) {
        EXPECT_EQ(action->shortcut(), QKeySequence(key)) << action->text().toStdString();
        EXPECT_FALSE(QKeySequence::mnemonic(action->text()).isEmpty()) << action->text().toStdString();
    }
    EXPECT_EQ(form.mfNew->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
    EXPECT_EQ(form.mfPrint->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));

    TVeltropData bottles;
    TVeltropBoxData boxes;
    TDataDialog bottleList(&form, bottles);
    TBoxDataDialog boxList(&form, boxes);
    EXPECT_EQ(bottleList.amUndo->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    EXPECT_EQ(bottleList.amPaste->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_V));
    for (const QWidget* window : std::initializer_list<const QWidget*>{&form, &bottleList, &boxList})
        for (const QStringList& menu : MenusOf(*window))
            EXPECT_EQ(SharedAccelerators(menu), QStringList()) << menu.join(u' ').toStdString();

    // The print dialog's two letters C are its own design: one picks the page shown, the other the copies.
    // The main window owns the dialogs and deletes them.
    const std::pair<QWidget*, QStringList> dialogs[] = {
        {new TInitialJobSelectDialog(&form), {}},
        {new TSelectLabelTypeDialog(&form), {}},
        {new TDataSetupDialog(&form), {}},
        {new TLabelSetupDialog(&form), {}},
        {new TBoxLabelSetupDialog(&form), {}},
        {new TPrintPageSetupDialog(&form), {}},
        {new TLabelPrintDialog(&form, TPrintChoice{}, true),
            {QStringLiteral("表示中のページ(&C) / 部数(&C):")}},
        {new TAboutBox(&form), {}},
    };
    for (const auto& [dialog, shared] : dialogs)
        EXPECT_EQ(SharedAccelerators(DialogTexts(*dialog)), shared) << dialog->windowTitle().toStdString();
}

TEST(DataSetupDialog, TheRedNotesBreakOnlyWhereTheyMean)
{
    TDataSetupDialog dialog(nullptr);
    dialog.show();
    const std::pair<QLabel*, QString> notes[] = {
        {dialog.Label1, QStringLiteral("注意: 設定ボタンをクリックすると、データは設定値に合わせて再構成されます")},
        {dialog.Label2, QStringLiteral("シート上での変更は全て取り消しして上書きされます")},
    };
    for (const auto& [note, text] : notes) {
        EXPECT_EQ(QString(note->text()).remove(u'\n'), text);
        // Each line fits, so the label never wraps one inside a word.
        const QFontMetrics metrics(note->font());
        EXPECT_EQ(note->font().pixelSize(), 16);
        for (const QString& line : note->text().split(u'\n'))
            EXPECT_LE(metrics.horizontalAdvance(line), note->contentsRect().width()) << line.toStdString();
    }
}

// Runs each dialog as a person at the screen meets it: shown, pressed in, then answered by the
// script (rejected beyond it); keeps what each showed and where its frame came to lie.
class DialogsAtTheScreen {
public:
    struct Seen {
        QString text;  // a message box's text, else the dialog's title
        QRect frame;
    };

    explicit DialogsAtTheScreen(std::vector<ScriptedDialogs::Answer> answers)
        : script(std::move(answers), [this](QDialog& dialog) { Meet(dialog); })
    {
    }

    QStringList Texts() const
    {
        QStringList texts;
        for (const Seen& one : seen)
            texts << one.text.section(u'\n', 0, 0);
        return texts;
    }

    void ExpectEachCentredOn(const QWidget& window) const
    {
        for (const Seen& one : seen) {
            SCOPED_TRACE(one.text.toStdString());
            ExpectCentredOn(one.frame, window.frameGeometry());
        }
    }

    std::vector<Seen> seen;

private:
    void Meet(QDialog& dialog)
    {
        dialog.show();
        QCoreApplication::processEvents();
        const auto* box = qobject_cast<QMessageBox*>(&dialog);
        seen.push_back({box ? box->text() : dialog.windowTitle(), dialog.frameGeometry()});
        QTest::mouseClick(&dialog, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
        // Answered the way the scripted tests answer it: a file dialog takes its files only then.
        dialog.hide();
    }

    ScriptedDialogs script;
};

ScriptedDialogs::Answer PressBox(QMessageBox::StandardButton button)
{
    return [button](QDialog& dialog) { dynamic_cast<QMessageBox&>(dialog).button(button)->click(); };
}

// Answers whatever New asks on a changed document: the save question いいえ, the reset question
// はい, the label kind 標本瓶.
void AnswerNew(QDialog& dialog)
{
    if (auto* box = qobject_cast<QMessageBox*>(&dialog))
        box->button(box->button(QMessageBox::Cancel) ? QMessageBox::No : QMessageBox::Yes)->click();
    else
        dynamic_cast<TSelectLabelTypeDialog&>(dialog).SelSptButton->click();
}

// The main window away from the screen's centre, a list window beside it, the program's own
// message boxes.
class BoxesOnTheWindowInUse : public ::testing::Test {
protected:
    void SetUp() override
    {
        QGuiApplication::setQuitOnLastWindowClosed(false);
        previousSink = SetMessageSink(nullptr);
        InstallDesktopServices();
    }
    void TearDown() override { SetMessageSink(previousSink); }

    static constexpr QRect MainPlace{0, 20, 640, 560};
    static constexpr QRect ListPlace{500, 330, 290, 240};

    // A new bottle sheet holding one typed row that is not to be printed, with its list window open.
    void StartWithAListWindow(TVeltropMainForm& form)
    {
        form.setGeometry(MainPlace);
        {
            ScriptedDialogs start({Press(&TInitialJobSelectDialog::SelSptButton)});
            form.show();
            QCoreApplication::processEvents();
        }
        TLabelData row;
        row.site = QStringLiteral("No.1");
        row.print = false;
        dynamic_cast<TVeltropData&>(*form.GetCurrentDocument()).labels.push_back(row);
        form.mvDataList->trigger();
        list = form.findChild<TDataDialog*>();
        ASSERT_NE(list, nullptr);
        list->setGeometry(ListPlace);
        QCoreApplication::processEvents();
        ASSERT_NE(Available().center(), form.frameGeometry().center());
    }

    // Closes the main window without saving.
    static void Close(TVeltropMainForm& form)
    {
        ScriptedDialogs closing({PressBox(QMessageBox::No)});
        form.close();
    }

    SettingsSandbox sandbox;
    TVeltropSetting setting;
    MessageSink previousSink;
    TDataDialog* list = nullptr;
};

TEST_F(BoxesOnTheWindowInUse, ACommandsBoxesOpenOverTheWindowItCameFrom)
{
    const QString notes = sandbox.Path(QStringLiteral("notes.xml"));
    const QString other = sandbox.Path(QStringLiteral("other.xml"));
    ASSERT_TRUE(WriteFileBytes(notes, "just some notes, no log\n") && WriteFileBytes(other, "<x>"));
    using Command = std::function<void(TVeltropMainForm&, TDataDialog&)>;
    struct Case {
        const char* name;
        bool fromList;
        Command command;
        std::vector<ScriptedDialogs::Answer> script;
        // Among what is shown, in this order: the first line of a message, the title of a dialog.
        QStringList shown;
    };
    const Case cases[] = {
        {"import", false, [](TVeltropMainForm& form, TDataDialog&) { form.mfiBedFile->trigger(); },
            {ChooseFiles({notes, other}), PressBox(QMessageBox::Ok), PressBox(QMessageBox::Ok)},
            {QStringLiteral("柱状図データのインポート"), QStringLiteral("XMLファイルの解析に失敗しました"),
                QStringLiteral("次のファイルは読み込めませんでした:")}},
        {"print", false, [](TVeltropMainForm& form, TDataDialog&) { form.mfPrint->trigger(); },
            {[](QDialog& dialog) {
                auto& print = dynamic_cast<TLabelPrintDialog&>(dialog);
                print.PrinterNameCombo->setCurrentIndex(print.PrinterNameCombo->findText(PdfPrinterName));
                print.PrintAllRadio->click();
                print.OkButton->click();
            }},
            {QStringLiteral("印刷設定"), QStringLiteral("印刷するラベルがありません")}},
        {"new", false, [](TVeltropMainForm& form, TDataDialog&) { form.mfNew->trigger(); },
            {AnswerNew, AnswerNew, AnswerNew}, {QStringLiteral("変更を保存しますか?"), QStringLiteral("新規作成")}},
        {"new from the list", true, [](TVeltropMainForm&, TDataDialog& list) { list.mfNew->trigger(); },
            {AnswerNew, AnswerNew, AnswerNew}, {QStringLiteral("変更を保存しますか?"), QStringLiteral("新規作成")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TVeltropMainForm form;
        StartWithAListWindow(form);
        QWidget& origin = c.fromList ? static_cast<QWidget&>(*list) : form;
        QWidget& elsewhere = c.fromList ? static_cast<QWidget&>(form) : *list;
        // The user worked in the other window, then gives the command by a key.
        QTest::mouseClick(&elsewhere, Qt::LeftButton);
        QTest::keyClick(&origin, Qt::Key_Alt);
        DialogsAtTheScreen dialogs(c.script);
        c.command(form, *list);
        const QStringList texts = dialogs.Texts();
        qsizetype from = 0;
        for (const QString& text : c.shown) {
            const qsizetype at = texts.indexOf(text, from);
            EXPECT_GE(at, 0) << text.toStdString() << " in " << texts.join(u'|').toStdString();
            from = at + 1;
        }
        dialogs.ExpectEachCentredOn(origin);
        Close(form);
    }
}

TEST_F(BoxesOnTheWindowInUse, TheListWindowHasTheKeysAgainWhenItsDialogsClose)
{
    const QString notes = sandbox.Path(QStringLiteral("notes.xml"));
    ASSERT_TRUE(WriteFileBytes(notes, "just some notes, no log\n"));
    struct Case {
        const char* name;
        std::function<void(TDataDialog&)> command;
        std::vector<ScriptedDialogs::Answer> script;
    };
    const Case cases[] = {
        {"print", [](TDataDialog& list) { QTest::keyClick(list.DataSheet, Qt::Key_P, Qt::ControlModifier); }, {}},
        {"New's question", [](TDataDialog& list) { list.mfNew->trigger(); }, {PressBox(QMessageBox::Cancel)}},
        {"an import's messages", [](TDataDialog& list) { list.mfiBedFile->trigger(); },
            {ChooseFiles({notes}), PressBox(QMessageBox::Ok), PressBox(QMessageBox::Ok)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TVeltropMainForm form;
        StartWithAListWindow(form);
        // The user works in the list window, which the main window's dialogs belong to.
        QTest::mouseClick(list->DataSheet->viewport(), Qt::LeftButton);
        list->activateWindow();
        QCoreApplication::processEvents();
        ASSERT_EQ(QApplication::activeWindow(), list);
        {
            DialogsAtTheScreen dialogs(c.script);
            c.command(*list);
            EXPECT_FALSE(dialogs.seen.empty());
        }
        QCoreApplication::processEvents();
        EXPECT_EQ(QApplication::activeWindow(), list);
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        EXPECT_EQ(focused->window(), list);
        // A key goes to the list: its Undo runs.
        QSignalSpy undone(list->amUndo, &QAction::triggered);
        QTest::keyClick(focused, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(undone.count(), 1);
        Close(form);
    }
}

// In a list window its Alt keys open its own menus, as their underlined letters promise, and the
// keys stay with it; the Ctrl keys work there as before, its own and the main window's.
TEST_F(BoxesOnTheWindowInUse, AListWindowsAltKeysOpenItsOwnMenus)
{
    TVeltropMainForm form;
    StartWithAListWindow(form);
    const auto workInTheList = [this] {
        QTest::mouseClick(list->DataSheet->viewport(), Qt::LeftButton);
        list->activateWindow();
        QCoreApplication::processEvents();
        EXPECT_EQ(QApplication::activeWindow(), list);
        return QApplication::focusWidget();
    };
    const struct {
        Qt::Key key;
        QMenu* menu;
    } menus[] = {{Qt::Key_F, list->mFile}, {Qt::Key_E, list->mView}, {Qt::Key_S, list->mSetup}, {Qt::Key_S, list->mSetup},
        {Qt::Key_H, list->H1}, {Qt::Key_V, nullptr}};
    for (const auto& c : menus) {
        SCOPED_TRACE("Alt+" + QKeySequence(c.key).toString().toStdString());
        QTest::keyClick(workInTheList(), c.key, Qt::AltModifier);
        QCoreApplication::processEvents();
        EXPECT_EQ(QApplication::activePopupWidget(), c.menu);
        if (QWidget* open = QApplication::activePopupWidget())
            open->close();
        QCoreApplication::processEvents();
        EXPECT_EQ(QApplication::activeWindow(), list);
    }
    const struct {
        Qt::Key key;
        QAction* action;
    } commands[] = {{Qt::Key_C, list->amCopy}, {Qt::Key_Z, list->amUndo}, {Qt::Key_N, form.mfNew},
        {Qt::Key_O, form.mfLoad}, {Qt::Key_S, form.mfSave}, {Qt::Key_P, form.mfPrint}};
    for (const auto& c : commands) {
        SCOPED_TRACE("Ctrl+" + QKeySequence(c.key).toString().toStdString());
        QSignalSpy run(c.action, &QAction::triggered);
        // Whatever the command asks is turned down.
        ScriptedDialogs refused({});
        QTest::keyClick(workInTheList(), c.key, Qt::ControlModifier);
        EXPECT_EQ(run.count(), 1);
    }
    Close(form);
}

TEST_F(BoxesOnTheWindowInUse, TheTitleBarsCloseButtonAsksOverTheMainWindow)
{
    TVeltropMainForm form;
    StartWithAListWindow(form);
    // The last press went to the list window; the close button is the window manager's.
    QTest::mouseClick(list, Qt::LeftButton);
    {
        DialogsAtTheScreen dialogs({PressBox(QMessageBox::Cancel)});
        form.windowHandle()->close();
        EXPECT_EQ(dialogs.Texts(), QStringList{QStringLiteral("変更を保存しますか?")});
        dialogs.ExpectEachCentredOn(form);
    }
    EXPECT_TRUE(form.isVisible());
    Close(form);
}

TEST_F(BoxesOnTheWindowInUse, TheCommandLineMessageOpensOverTheMainWindow)
{
    TVeltropMainForm form({sandbox.Path(QStringLiteral("missing.slm"))});
    form.setGeometry(MainPlace);
    DialogsAtTheScreen dialogs({PressBox(QMessageBox::Ok), Press(&TInitialJobSelectDialog::SelSptButton)});
    form.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(dialogs.Texts(), QStringList({QStringLiteral("コマンドラインパラメータは実在するファイル名のみです"),
                                   QStringLiteral("作業の選択")}));
    dialogs.ExpectEachCentredOn(form);
    form.close();
}

TEST_F(Desktop, TheMainWindowHasTheKeyboardAfterTheStartDialog)
{
    TVeltropData saved;
    const QString document = sandbox.Path(QStringLiteral("survey.slm"));
    ASSERT_TRUE(saved.SaveToFile(document));
    const std::pair<const char*, std::vector<ScriptedDialogs::Answer>> cases[] = {
        {"new sheet", {Press(&TInitialJobSelectDialog::SelBoxButton)}},
        {"document opened", {Press(&TInitialJobSelectDialog::OpenButton), ChooseFile(document)}},
    };
    for (const auto& [name, script] : cases) {
        SCOPED_TRACE(name);
        TVeltropMainForm form;
        {
            DialogsAtTheScreen dialogs(script);
            form.show();
            QCoreApplication::processEvents();
        }
        QCoreApplication::processEvents();
        EXPECT_EQ(QApplication::activeWindow(), &form);
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        EXPECT_EQ(focused->window(), &form);
        // The keys work at once, without a click first.
        ScriptedDialogs open({Reject()});
        QTest::keyClick(focused, Qt::Key_O, Qt::ControlModifier);
        EXPECT_EQ(open.titles, QStringList{QStringLiteral("データの読み込み")});
        form.close();
    }
}

}  // namespace
