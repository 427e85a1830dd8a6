/*
 * The main window of the label program. It holds one label document (bottle or box kind), a copy
 * of its paper setup for viewing, and a saved copy of the document, and it draws the chosen page
 * into the preview. Menu actions and toolbar buttons run through RunCommand, which ends the list
 * windows' cell edits and runs the handler inside RunGuarded; the page controls use RunGuarded
 * directly. Commands that change the document follow with UpdateSheets, UpdatePageCount and
 * RedrawPreview, and emit DocumentChanged so the data windows follow. The modified mark compares
 * the text the document would write with the saved copy, and New, Load and closing ask to save
 * while the two differ.
 */
#include "ui/Veltropmain.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QSignalBlocker>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdint>

#include "base/EQdException.h"
#include "base/LoadLimits.h"
#include "base/MessageSink.h"
#include "base/Zelvosaveutil.h"
#include "draw/Drawlabelif.h"
#include "import/BottleLabelImport.h"
#include "import/BoxLabelImport.h"
#include "label/TVeltropBoxData.h"
#include "label/TVeltropData.h"
#include "ui/About.h"
#include "ui/Boxdatadlg.h"
#include "ui/Boxlabelsetupdlg.h"
#include "ui/DataListWindow.h"
#include "ui/Datadlg.h"
#include "ui/Datasetupdlg.h"
#include "ui/FileDialogs.h"
#include "ui/FormFont.h"
#include "ui/HandlerGuard.h"
#include "ui/ImportReport.h"
#include "ui/Initialjobselectdlg.h"
#include "ui/Labelsetupdlg.h"
#include "ui/Manual.h"
#include "ui/PageLayoutArithmetic.h"
#include "ui/PageNumberText.h"
#include "ui/PreviewGeometry.h"
#include "ui/PreviewImage.h"
#include "ui/Printpagesetupdlg.h"
#include "ui/QuestionBox.h"
#include "ui/Selectlabeltypedlg.h"
#include "ui/WaitCursor.h"
#include "ui/WindowCentring.h"

namespace {

const QString LoadFailedText = QStringLiteral("読み込みに失敗しました");
const QString BoxModeText = QStringLiteral("標本箱シールモードでは取り込みできません");
const QString SaveFailedText = QStringLiteral("保存に失敗しました");
const QString SaveChangesText = QStringLiteral("変更を保存しますか?");
const QString CloseFailedText = QStringLiteral("終了に失敗しました");
const QString ProgramTitle = QStringLiteral("ヴェルトロップ");

// The fill of the preview outside the painted page; DrawPreview fills the page rectangle itself
// white on top of it.
constexpr QRgb PreviewBackground = 0xFFC0C0C0;
// The facade's device type of the preview picture, and the drawing mode it is used in.
constexpr int PreviewDevice = 1;
constexpr int PreviewDrawMode = 1;

// Window show states as the stored placement writes them.
constexpr std::int32_t ShowNormal = 1;
constexpr std::int32_t ShowMinimized = 2;
constexpr std::int32_t ShowMaximized = 3;

// The page count as the label beside the page edit shows it: "/3".
QString PageCountText(int pages)
{
    return QStringLiteral("/%1").arg(pages);
}

// While a SavedCopyShortage lives.
bool SavedCopiesRunShort = false;

// The copy of the document that the modified mark compares with.
std::unique_ptr<TBasicVeltropData> SavedCopyOf(const TBasicVeltropData& document)
{
    // While a SavedCopyShortage lives, every copy fails as an allocation failure would. That sends
    // TakeDocumentAsSaved down its out-of-memory path.
    if (SavedCopiesRunShort)
        throw std::bad_alloc();
    return document.CopyDocument();
}

// Reads or writes a label document or settings file; when that fails, one message says so
// (failedText), names the file and, where known, why.
template <class Step>
bool RunLabelFileStep(const QString& failedText, const QString& fileName, Step step)
{
    QString reason;
    bool done = false;
    try {
        // The wait cursor lives only for the step, so it is gone before any message box below
        // shows.
        TWaitCursor wait;
        // The step returns false when it refuses the file, filling reason where it can. An empty
        // reason leaves the reason line out of the message.
        done = step(&reason);
    } catch (const EQdException& error) {
        // A value the file holds could not be converted, the text is no JSON, or the document
        // forms none.
        reason = error.Message;
    } catch (bool) {
        // An object or array where the file should hold a value.
    } catch (const std::bad_alloc&) {
        reason = OutOfMemoryText();
    }
    // An exception leaves done false, so every failure, thrown or returned, ends in the same
    // single message.
    if (done)
        return true;
    // The path is shown with the platform's separators: on Windows, a/b.slm is named a\b.slm.
    QString text = failedText + QStringLiteral("\nファイル: ") + QDir::toNativeSeparators(fileName);
    if (!reason.isEmpty())
        text += QStringLiteral("\n理由: ") + reason;
    ShowMessageBox(text);
    return false;
}

TLabelKind KindOfFileName(const QString& fileName)
{
    // Only the extension slb, in any case ("X.SLB" too), makes a box document; any other name, slm
    // or not, reads as bottle labels.
    return QFileInfo(fileName).suffix().compare(QLatin1String("slb"), Qt::CaseInsensitive) == 0 ? SpecimenBoxLabels
                                                                                                 : SampleBottleLabels;
}

std::unique_ptr<TBasicVeltropData> NewDocumentOfKind(TLabelKind kind)
{
    if (kind == SpecimenBoxLabels)
        return std::make_unique<TVeltropBoxData>();
    return std::make_unique<TVeltropData>();
}

// A new document of the kind that starts from the last layout stored for its kind.
std::unique_ptr<TBasicVeltropData> NewDocumentWithLastLayout(TLabelKind kind)
{
    // Each kind reads its own stored layout. StoreLastLayout writes it when a document is replaced
    // by one of the other kind or when the window closes.
    if (kind == SpecimenBoxLabels) {
        auto box = std::make_unique<TVeltropBoxData>();
        GetVeltropSettingIO()->LoadBoxSetting(*box);
        return box;
    }
    auto bottle = std::make_unique<TVeltropData>();
    GetVeltropSettingIO()->LoadSampleSetting(*bottle);
    return bottle;
}

void StoreLastLayout(const TBasicVeltropData& document)
{
    // The box type is tested first, so a box document never reaches the bottle branch; a document
    // of neither type stores nothing.
    if (const auto* box = dynamic_cast<const TVeltropBoxData*>(&document))
        GetVeltropSettingIO()->SaveBoxSetting(*box);
    else if (const auto* bottle = dynamic_cast<const TVeltropData*>(&document))
        GetVeltropSettingIO()->SaveSampleSetting(*bottle);
}

// A small printer for the print button, which the style has no icon for.
QIcon PrinterIcon()
{
    // Drawn at the 20-pixel icon size MakeToolButton uses: a white sheet on top, a gray body
    // across, and a white sheet overlapping the body's lower edge.
    QPixmap pixmap(20, 20);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(QColor(0x40, 0x40, 0x40));
    painter.setBrush(Qt::white);
    painter.drawRect(5, 2, 10, 6);
    painter.setBrush(QColor(0xA0, 0xA0, 0xA0));
    painter.drawRect(2, 8, 16, 7);
    painter.setBrush(Qt::white);
    painter.drawRect(5, 13, 10, 5);
    return QIcon(pixmap);
}

QToolButton* MakeToolButton(const QIcon& icon, const QString& hint, QWidget* parent)
{
    // Buttons are 28 pixels square around the 20-pixel icon, are drawn raised only under the
    // mouse, and show the hint as a tooltip.
    auto* button = new QToolButton(parent);
    button->setIcon(icon);
    button->setIconSize(QSize(20, 20));
    button->setFixedSize(28, 28);
    button->setAutoRaise(true);
    button->setToolTip(hint);
    return button;
}

}  // namespace

// When the caller gives no drawing facade, the window makes its own. The document is not chosen
// here: FormShow does that after the window is first shown.
TVeltropMainForm::TVeltropMainForm(const QStringList& parameters, QWidget* parent, std::unique_ptr<TQdDrawIF> drawIF)
    : QMainWindow(parent), Parameters(parameters), DrawIF(drawIF ? std::move(drawIF) : std::make_unique<TQdDrawIF>())
{
    setWindowTitle(ProgramTitle);
    SetFormFont(*this);
    BuildMenus();
    BuildCommandPanel();

    auto* client = new QWidget(this);
    auto* layout = new QVBoxLayout(client);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(CommandPanel);
    PreviewImage = new TPreviewImage(client);
    // The stretch of 1 gives the preview all the height below the command panel.
    layout->addWidget(PreviewImage, 1);
    setCentralWidget(client);
    // A placement stored by an earlier run replaces this at start-up.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        setGeometry(FirstStartGeometry(screen->availableGeometry()));

    // Resizing only redraws. The document is unchanged, so RedrawPreview's title update is not
    // needed.
    connect(PreviewImage, &TPreviewImage::Resized, this, [this] { RunGuarded([this] { DrawPreview(); }); });
    connect(PreviewImage, &TPreviewImage::MouseReleased, this, &TVeltropMainForm::PreviewImageMouseUp);
    // A click toggles the label place under the pointer; see PreviewImageClick.
    connect(PreviewImage, &TPreviewImage::Clicked, this,
        [this](QPoint position) { RunGuarded([&] { PreviewImageClick(position); }); });
    connect(PreviewImage, &QWidget::customContextMenuRequested, this,
        [this](QPoint position) { PreviewPopupMenu->popup(PreviewImage->mapToGlobal(position)); });
    // Every DocumentChanged, from a replaced document or from an edit made in place, passes the
    // current document to the open data windows.
    connect(this, &TVeltropMainForm::DocumentChanged, this,
        [this](TBasicVeltropData* document) { FollowInDataWindows(document); });
}

TVeltropMainForm::~TVeltropMainForm() = default;

SavedCopyShortage::SavedCopyShortage()
{
    // For as long as the object lives, SavedCopyOf throws bad_alloc instead of copying; the
    // destructor clears the flag.
    SavedCopiesRunShort = true;
}

SavedCopyShortage::~SavedCopyShortage()
{
    SavedCopiesRunShort = false;
}

void TVeltropMainForm::RunCommand(void (TVeltropMainForm::*handler)())
{
    // Cell edits still open in the list windows are ended before the handler runs, so the command
    // sees text the user typed but had not yet confirmed. Both steps run inside RunGuarded.
    RunGuarded([&] {
        EndCellEditsOfListWindows(*this);
        (this->*handler)();
    });
}

void TVeltropMainForm::Connect(QAction* action, void (TVeltropMainForm::*handler)())
{
    // The member pointer is captured by value, so every trigger of the action runs the same
    // handler through RunCommand.
    connect(action, &QAction::triggered, this, [this, handler] { RunCommand(handler); });
}

void TVeltropMainForm::BuildMenus()
{
    // The actions are kept in members so ShowMenusOfKind can hide those of the other label kind
    // and the command panel's buttons can trigger them.
    mFile = menuBar()->addMenu(QStringLiteral("ファイル(&F)"));
    mfNew = mFile->addAction(QStringLiteral("新規作成(&N)"));
    mfLoad = mFile->addAction(QStringLiteral("読み込み(&L)"));
    mfSave = mFile->addAction(QStringLiteral("上書き保存(&S)"));
    mfSaveAs = mFile->addAction(QStringLiteral("名前をつけて保存(&A)..."));
    mFile->addSeparator();
    mfImport = mFile->addMenu(QStringLiteral("インポート(&I)..."));
    mfiBoringMan = mfImport->addAction(QStringLiteral("ボーリング管理ファイルをインポート(&M)"));
    mfiBoringXml = mfImport->addAction(QStringLiteral("BORING.XMLをインポート(&X)"));
    mfImport->addSeparator();
    mfiBedFile = mfImport->addAction(QStringLiteral("柱状図ファイルをインポート(&B)"));
    mFile->addSeparator();
    loadSetting = mFile->addAction(QStringLiteral("設定ファイルを読み込み(&R)"));
    saveSetting = mFile->addAction(QStringLiteral("現在の設定を名前をつけて保存(&W)..."));
    mFile->addSeparator();
    mfPrint = mFile->addAction(QStringLiteral("印刷(&P)"));
    mFile->addSeparator();
    mfExit = mFile->addAction(QStringLiteral("終了(&X)"));
    // The desktop's usual keys, beside the accelerators of the captions.
    mfNew->setShortcut(QKeySequence::New);
    mfLoad->setShortcut(QKeySequence::Open);
    mfSave->setShortcut(QKeySequence::Save);
    mfPrint->setShortcut(QKeySequence::Print);
    // In the list windows too, which are windows of their own.
    for (QAction* action : {mfNew, mfLoad, mfSave, mfPrint})
        action->setShortcutContext(Qt::ApplicationShortcut);

    mView = menuBar()->addMenu(QStringLiteral("表示(&V)"));
    mvDataList = mView->addAction(QStringLiteral("試験データリスト(&L)"));
    mvList = mView->addAction(QStringLiteral("データリスト(&D)"));

    mSetup = menuBar()->addMenu(QStringLiteral("設定(&S)"));
    msPaperSetup = mSetup->addAction(QStringLiteral("用紙の設定(&P)"));
    msLabelSetup = mSetup->addAction(QStringLiteral("標本瓶ラベルの設定(&S)"));
    msBoxLabelSetup = mSetup->addAction(QStringLiteral("標本箱ラベルの設定(&B)"));
    msDataSetup = mSetup->addAction(QStringLiteral("データ設定(&D)"));

    mHelp = menuBar()->addMenu(QStringLiteral("ヘルプ(&H)"));
    mhManual = mHelp->addAction(QStringLiteral("マニュアル(&M)"));
    mHelp->addSeparator();
    mhVersion = mHelp->addAction(QStringLiteral("バージョン(&V)"));

    PreviewPopupMenu = new QMenu(this);
    pmEnableAll = PreviewPopupMenu->addAction(QStringLiteral("全て使用可にする"));
    pmDisableAll = PreviewPopupMenu->addAction(QStringLiteral("全て使用不可にする"));
    PreviewPopupMenu->addSeparator();
    pmPaperSetup = PreviewPopupMenu->addAction(QStringLiteral("用紙の設定"));

    // The menus start as they are for bottle labels; ReplaceDocument switches them when a box
    // document arrives.
    ShowMenusOfKind(SampleBottleLabels);

    // Every menu and popup action goes through RunCommand. The print button reaches mfPrintClick
    // the same way, through PrintButtonClick.
    Connect(mfNew, &TVeltropMainForm::mfNewClick);
    Connect(mfLoad, &TVeltropMainForm::mfLoadClick);
    Connect(mfSave, &TVeltropMainForm::mfSaveClick);
    Connect(mfSaveAs, &TVeltropMainForm::mfSaveAsClick);
    Connect(mfiBoringMan, &TVeltropMainForm::mfiBoringManClick);
    Connect(mfiBoringXml, &TVeltropMainForm::mfiBoringXmlClick);
    Connect(mfiBedFile, &TVeltropMainForm::mfiBedFileClick);
    Connect(loadSetting, &TVeltropMainForm::loadSettingClick);
    Connect(saveSetting, &TVeltropMainForm::saveSettingClick);
    Connect(mfExit, &TVeltropMainForm::mfExitClick);
    Connect(msPaperSetup, &TVeltropMainForm::msPaperSetupClick);
    Connect(msLabelSetup, &TVeltropMainForm::msLabelSetupClick);
    Connect(msBoxLabelSetup, &TVeltropMainForm::msBoxLabelSetupClick);
    Connect(msDataSetup, &TVeltropMainForm::msDataSetupClick);
    Connect(mvDataList, &TVeltropMainForm::mvDataListClick);
    Connect(mvList, &TVeltropMainForm::mvListClick);
    Connect(mhManual, &TVeltropMainForm::mhManualClick);
    Connect(mhVersion, &TVeltropMainForm::mhVersionClick);
    Connect(pmEnableAll, &TVeltropMainForm::pmEnableAllClick);
    Connect(pmDisableAll, &TVeltropMainForm::pmDisableAllClick);
    Connect(pmPaperSetup, &TVeltropMainForm::pmPaperSetupClick);
    Connect(mfPrint, &TVeltropMainForm::mfPrintClick);
}

void TVeltropMainForm::BuildCommandPanel()
{
    CommandPanel = new QWidget(this);
    QStyle* look = style();
    NewButton = MakeToolButton(look->standardIcon(QStyle::SP_FileIcon), QStringLiteral("新規作成"), CommandPanel);
    OpenButton = MakeToolButton(look->standardIcon(QStyle::SP_DirOpenIcon), QStringLiteral("読み込み"), CommandPanel);
    SaveButton = MakeToolButton(look->standardIcon(QStyle::SP_DialogSaveButton), QStringLiteral("上書き保存"), CommandPanel);
    PrintButton = MakeToolButton(PrinterIcon(), QStringLiteral("印刷"), CommandPanel);
    ShowDataButton = MakeToolButton(look->standardIcon(QStyle::SP_FileDialogDetailedView),
        QStringLiteral("試験データの表示"), CommandPanel);
    // These three buttons trigger the menu actions themselves, so they share the actions'
    // RunCommand wrapping. Print and show-data run their own handlers through RunCommand.
    connect(NewButton, &QToolButton::clicked, mfNew, &QAction::trigger);
    connect(OpenButton, &QToolButton::clicked, mfLoad, &QAction::trigger);
    connect(SaveButton, &QToolButton::clicked, mfSave, &QAction::trigger);
    connect(PrintButton, &QToolButton::clicked, this, [this] { RunCommand(&TVeltropMainForm::PrintButtonClick); });
    connect(ShowDataButton, &QToolButton::clicked, this, [this] { RunCommand(&TVeltropMainForm::ShowDataButtonClick); });

    BeforeButton = new QPushButton(QStringLiteral("<"), CommandPanel);
    NextButton = new QPushButton(QStringLiteral(">"), CommandPanel);
    for (QPushButton* button : {BeforeButton, NextButton}) {
        button->setFixedSize(28, 24);
        button->setAutoDefault(false);
    }
    // The edit starts at page 1 and accepts digits only. An empty text still passes the validator,
    // and the callers give PageNumberOr a fallback for texts without a number.
    PageEdit = new QLineEdit(QStringLiteral("1"), CommandPanel);
    PageEdit->setAlignment(Qt::AlignCenter);
    PageEdit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), PageEdit));
    PageEdit->setFixedWidth(44);
    TotalPagesLabel = new QLabel(QStringLiteral("/ 1"), CommandPanel);
    TotalPagesLabel->setMinimumWidth(36);

    auto* row = new QHBoxLayout(CommandPanel);
    row->setContentsMargins(2, 2, 4, 2);
    row->setSpacing(2);
    for (QToolButton* button : {NewButton, OpenButton, SaveButton, PrintButton, ShowDataButton})
        row->addWidget(button);
    row->addStretch();
    row->addWidget(BeforeButton);
    row->addWidget(PageEdit);
    row->addWidget(TotalPagesLabel);
    row->addWidget(NextButton);

    // Every text change redraws, including changes made by the page buttons and by
    // UpdatePageCount. PageWithinCount blocks this signal when it corrects the text itself.
    connect(PageEdit, &QLineEdit::textChanged, this, [this] { RunGuarded([this] { PageEditChange(); }); });
    connect(BeforeButton, &QPushButton::clicked, this, [this] { RunGuarded([this] { BeforeButtonClick(); }); });
    connect(NextButton, &QPushButton::clicked, this, [this] { RunGuarded([this] { NextButtonClick(); }); });
}

void TVeltropMainForm::ShowMenusOfKind(TLabelKind kind)
{
    // For a box document only the box label setup and the box list stay visible; the bottle label
    // setup, the data setup and the sample data list are hidden.
    const bool box = kind == SpecimenBoxLabels;
    mvDataList->setVisible(!box);
    mvList->setVisible(box);
    msLabelSetup->setVisible(!box);
    msBoxLabelSetup->setVisible(box);
    msDataSetup->setVisible(!box);
}

// --- start-up and the document ---

void TVeltropMainForm::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // FormShow is queued to the event loop, so the window is already on screen when the placement
    // is restored and the start dialog opens.
    if (!Started)
        QTimer::singleShot(0, this, [this] { RunGuarded([this] { FormShow(); }); });
}

void TVeltropMainForm::FormShow()
{
    // A second queued call, from a show that came before the first call ran, stops here.
    if (Started)
        return;
    Started = true;
    GetVeltropSettingIO()->RestoreWindowPlacement(*this);
    // A command-line file is tried first. When it is missing, of the wrong type or fails to load,
    // the start dialog follows, and declining that dialog closes the window.
    const bool opened = !Parameters.isEmpty() && OpenCommandLineFile(Parameters.constFirst());
    if (!opened && !RunStartDialog()) {
        close();
        return;
    }
    DrawIF->SetDevice(PreviewDevice);
    // DrawPreview sets the device itself each time; the draw mode is set only here, once.
    DrawIF->SetDrawMode(PreviewDrawMode);
    // A document read from a file had its first page drawn as it was loaded.
    if (!CurrentFileName.isEmpty())
        return;
    // Only a new sheet gets here: it takes its paper, builds its sheets and draws.
    TakeViewPaper();
    CurrentDocument->UpdateSheets();
    // A new sheet shows its count too, not the form's "/ 1".
    UpdatePageCount();
    RedrawPreview();
    // An opened file was taken as saved when it was read.
    if (CurrentFileName.isEmpty())
        TakeDocumentAsSaved();
}

bool TVeltropMainForm::OpenCommandLineFile(const QString& fileName)
{
    const QFileInfo file(fileName);
    // A missing path or a directory is refused with a message, and the start dialog is offered
    // instead.
    if (!file.exists() || file.isDir()) {
        ShowMessageBox(QStringLiteral("コマンドラインパラメータは実在するファイル名のみです"));
        return false;
    }
    const QString extension = file.suffix().toLower();
    // Only slm and slb, in any case, are opened. LoadDocument then takes the kind from the
    // extension.
    if (extension != QLatin1String("slm") && extension != QLatin1String("slb")) {
        ShowMessageBox(QStringLiteral("コマンドラインパラメータに読み込み可能なファイル名を指定してください"));
        return false;
    }
    return LoadDocument(fileName);
}

bool TVeltropMainForm::RunStartDialog()
{
    QString fileName;
    int kind = SampleBottleLabels;
    // When the dialog is accepted with no file name, an empty document of the chosen kind starts;
    // a file name loads that file instead.
    if (!ExecuteInitialJobSelectDialog(this, fileName, kind))
        return false;
    if (fileName.isEmpty()) {
        SetLabelKind(kind);
        return true;
    }
    return LoadDocument(fileName);
}

bool TVeltropMainForm::LoadDocument(const QString& fileName)
{
    // The file is read into a fresh document. A read that fails or throws leaves the current
    // document, the file name and the view untouched.
    std::unique_ptr<TBasicVeltropData> opened = NewDocumentOfKind(KindOfFileName(fileName));
    const auto read = [&](QString* whyNot) { return opened->LoadFromFile(fileName, whyNot); };
    if (!RunLabelFileStep(LoadFailedText, fileName, read))
        return false;
    // The document is replaced first, so the menus and the data windows see the new kind before
    // the sheets and the page count are redone.
    ReplaceDocument(std::move(opened));
    CurrentFileName = fileName;
    CurrentDocument->UpdateSheets();
    TakeViewPaper();
    // Page 1 is set before the count, so an opened file never shows the page the previous document
    // was on.
    PageEdit->setText(QStringLiteral("1"));
    UpdatePageCount();
    RedrawPreview();
    // Last: the view shows the new document whether or not its copy can be had.
    TakeDocumentAsSaved();
    return true;
}

void TVeltropMainForm::ReplaceDocument(std::unique_ptr<TBasicVeltropData> document)
{
    // The outgoing document's layout is stored only when the kind changes. It then becomes the
    // starting layout for the next new document of its kind.
    if (CurrentDocument && CurrentDocument->GetKind() != document->GetKind())
        StoreLastLayout(*CurrentDocument);
    ShowMenusOfKind(document->GetKind());
    CurrentDocument = std::move(document);
    // Emitted after the pointer moves, so the data windows get the document now held.
    emit DocumentChanged(CurrentDocument.get());
}

void TVeltropMainForm::SetLabelKind(int kind)
{
    // Any value other than the box kind, out-of-range values included, means bottle labels. A
    // document already of the wanted kind is kept with its content.
    const TLabelKind wanted = kind == SpecimenBoxLabels ? SpecimenBoxLabels : SampleBottleLabels;
    if (CurrentDocument && CurrentDocument->GetKind() == wanted)
        return;
    ReplaceDocument(NewDocumentWithLastLayout(wanted));
}

void TVeltropMainForm::ResetDocument(bool resetSetup)
{
    // With no document yet, a bottle document is made for Clear to work on.
    if (!CurrentDocument)
        CurrentDocument = std::make_unique<TVeltropData>();
    CurrentDocument->Clear(resetSetup);
    TakeViewPaper();
    // The file name goes with the content, so the next Save asks for a name.
    CurrentFileName.clear();
    emit DocumentChanged(CurrentDocument.get());
    PageEdit->setText(QStringLiteral("1"));
    UpdatePageCount();
}

void TVeltropMainForm::TakeViewPaper()
{
    // ViewPaper is the copy the preview and printing use. ApplyPaperSetup can set it without the
    // document; this call brings back the document's own setup.
    if (CurrentDocument)
        ViewPaper = CurrentDocument->PaperSetup;
}

void TVeltropMainForm::ApplyPaperSetup(const TPaperSetup& paper)
{
    // Shows a layout without giving it to the document.
    ViewPaper = paper;
    DrawPreview();
}

void TVeltropMainForm::closeEvent(QCloseEvent* event)
{
    // Only an unchanged document, a save made or いいえ lets the window go: whatever the question
    // or the save raise keeps it open with the document, and the user is told.
    bool mayClose = false;
    // Anything thrown while asking or saving is reported under CloseFailedText and leaves mayClose
    // false.
    RunGuardedSaying(CloseFailedText, [&] {
        EndCellEditsOfListWindows(*this);
        mayClose = MayDropDocument();
    });
    if (!mayClose) {
        event->ignore();
        return;
    }
    // The placement and the last layout are stored only once the close is accepted.
    GetVeltropSettingIO()->SaveWindowPlacement(*this);
    if (CurrentDocument)
        StoreLastLayout(*CurrentDocument);
    event->accept();
}

// --- preview and page navigation ---

int TVeltropMainForm::PageNumberOr(int fallback) const
{
    return PageNumberOfText(PageEdit->text(), fallback);
}

int TVeltropMainForm::PageCount() const
{
    return CurrentDocument ? static_cast<int>(CurrentDocument->Sheets.size()) : 0;
}

int TVeltropMainForm::PageWithinCount()
{
    // With 3 sheets and the edit showing 5, the edit is set to 3 and page 3 is returned. With no
    // sheets the page comes back as read, and a text giving the fallback -1 returns -1.
    const int page = PageNumberOr(-1);
    const int count = PageCount();
    if (count < 1 || page <= count)
        return page;
    // Set without the change signal: this is the redraw that signal would ask for.
    const QSignalBlocker quiet(PageEdit);
    PageEdit->setText(QString::number(count));
    return count;
}

void TVeltropMainForm::RedrawPreview()
{
    DrawPreview();
    // The mark follows the document's text however many changes the event made.
    if (CurrentDocument)
        ShowTitleLater();
}

void TVeltropMainForm::DrawPreview()
{
    if (!CurrentDocument)
        return;
    // Whatever changed the sheets before this redraw (a tick in a data window, say), the count
    // shown is theirs.
    TotalPagesLabel->setText(PageCountText(PageCount()));
    const int page = PageWithinCount();
    DrawIF->SetDevice(PreviewDevice);
    const QSize size = PreviewImage->size();
    QImage bitmap;
    QRect target;
    // When the widget has no size, the image stays null and the target empty; DrawPreviewPage
    // still runs, and only the metafile decides whether drawing failed.
    if (!size.isEmpty()) {
        bitmap = QImage(size, QImage::Format_RGB32);
        bitmap.fill(PreviewBackground);
        const QSize paper = PaperSizeOf(ViewPaper);
        // PaintedPageRect fits the paper into the widget, and only that rectangle is painted
        // white.
        target = PaintedPageRect(size, paper.width(), paper.height());
        QPainter(&bitmap).fillRect(target, Qt::white);
    }
    {
        TDrawLabelIF drawer;
        drawer.CreateDrawer(DrawIF.get(), CurrentDocument.get(), ViewPaper);
        // The edit counts pages from 1 and the sheets from 0, hence page - 1.
        DrawPreviewPage(*DrawIF, drawer, page - 1, bitmap, target);
    }
    // When no metafile came out of the drawing, the user is told and the preview keeps its
    // previous bitmap.
    if (DrawIF->GetMetafile())
        PreviewImage->SetBitmap(bitmap);
    else
        ShowMessageBox(QStringLiteral("描画に失敗しました"));
}

void TVeltropMainForm::UpdatePageCount()
{
    TotalPagesLabel->setText(PageCountText(PageCount()));
    // The page shown is at least 1, so a text of 0 becomes 1. A page past the count is clamped
    // later, when DrawPreview calls PageWithinCount.
    const int page = std::max(PageNumberOr(1), 1);
    PageEdit->setText(QString::number(page));
}

void TVeltropMainForm::PageEditChange()
{
    DrawPreview();
}

void TVeltropMainForm::BeforeButtonClick()
{
    // Stops at page 1. Setting the text redraws through PageEditChange.
    int page = PageNumberOr(1);
    if (page > 1)
        --page;
    PageEdit->setText(QString::number(page));
}

void TVeltropMainForm::NextButtonClick()
{
    // Stops at the last page; with no sheets the number is written back unchanged.
    int page = PageNumberOr(1);
    if (page < PageCount())
        ++page;
    PageEdit->setText(QString::number(page));
}

void TVeltropMainForm::PreviewImageMouseUp(QPoint position)
{
    LastPreviewX = position.x();
    LastPreviewY = position.y();
}

void TVeltropMainForm::PreviewImageClick(QPoint position)
{
    PreviewImageMouseUp(position);
    // A click outside the page range, outside the paper or off every label place changes nothing.
    const int page = PageNumberOr(1);
    if (page < 1 || page > PageCount())
        return;
    // The pixel is mapped through the same widget size and ViewPaper that the drawing used, so the
    // place toggled is the one drawn under the pointer.
    const std::optional<QPoint> point = PaperPointOfPixel(PreviewImage->size(), ViewPaper, position);
    if (!point)
        return;
    const std::optional<TLabelCell> cell = LabelCellAt(ViewPaper, *point);
    if (!cell)
        return;
    TLabelSheet& sheet = CurrentDocument->Sheets[static_cast<std::size_t>(page - 1)];
    // Each click flips the place between printable and not printable.
    sheet.SetPrintable(cell->Column, cell->Row, !sheet.GetPrintable(cell->Column, cell->Row));
    // The sheets are updated after the flip, and the page count is redone before the redraw.
    CurrentDocument->UpdateSheets();
    UpdatePageCount();
    RedrawPreview();
}

void TVeltropMainForm::SetPagePrintable(bool printable)
{
    // The fallback -1 makes a text without a number do nothing.
    const int page = PageNumberOr(-1);
    if (page < 1 || page > PageCount())
        return;
    CurrentDocument->Sheets[static_cast<std::size_t>(page - 1)].SetAllPrintable(printable);
    CurrentDocument->UpdateSheets();
    UpdatePageCount();
    RedrawPreview();
}

void TVeltropMainForm::pmEnableAllClick()
{
    SetPagePrintable(true);
}

void TVeltropMainForm::pmDisableAllClick()
{
    SetPagePrintable(false);
}

// --- setup commands ---

void TVeltropMainForm::RunPaperSetup()
{
    if (!CurrentDocument)
        return;
    // The dialog edits the document's paper setup in place, so a copy from before is needed to
    // tell whether anything really changed.
    const TPaperSetup before = CurrentDocument->PaperSetup;
    // Confirming the layout in force keeps the sheets, places switched off included.
    if (ExecutePrintPageSetupDialog(this, CurrentDocument->PaperSetup, CurrentDocument->GetKind() == SpecimenBoxLabels,
                                    &CurrentDocument->LastTurn) &&
        CurrentDocument->PaperSetup != before)
        CurrentDocument->ResetSheets();
    // A layout only tried with "更新" goes with the dialog.
    TakeViewPaper();
    UpdatePageCount();
    RedrawPreview();
}

void TVeltropMainForm::msPaperSetupClick()
{
    RunPaperSetup();
}

void TVeltropMainForm::pmPaperSetupClick()
{
    RunPaperSetup();
}

TVeltropData* TVeltropMainForm::BottleDocumentForCommand()
{
    // A missing document returns null silently; a box document tells the user that the command is
    // not available in box mode.
    if (!CurrentDocument)
        return nullptr;
    auto* bottle = dynamic_cast<TVeltropData*>(CurrentDocument.get());
    if (!bottle)
        ShowMessageBox(BoxModeText);
    return bottle;
}

void TVeltropMainForm::msLabelSetupClick()
{
    TVeltropData* bottle = BottleDocumentForCommand();
    if (!bottle)
        return;
    ExecuteLabelSetupDialog(this, *bottle);
    RedrawPreview();
}

void TVeltropMainForm::msBoxLabelSetupClick()
{
    // A bottle document does nothing here, and the menu item is hidden for it.
    auto* box = dynamic_cast<TVeltropBoxData*>(CurrentDocument.get());
    if (!box)
        return;
    ExecuteBoxLabelSetupDialog(this, *box);
    RedrawPreview();
}

void TVeltropMainForm::msDataSetupClick()
{
    auto* bottle = dynamic_cast<TVeltropData*>(CurrentDocument.get());
    // A cancelled dialog changes nothing.
    if (!bottle || !ExecuteDataSetupDialog(this, *bottle))
        return;
    bottle->ApplyDataSetup();
    // The rows to print changed; positions switched off stay off.
    bottle->UpdateSheets();
    // The sample data window lists the rows afresh.
    emit DocumentChanged(bottle);
    UpdatePageCount();
    RedrawPreview();
}

// --- view and help commands ---

void TVeltropMainForm::FollowInDataWindows(TBasicVeltropData* document)
{
    // Both data windows are given every document, whatever its kind.
    FollowDataDialog(document);
    FollowBoxDataDialog(document);
}

void TVeltropMainForm::mvDataListClick()
{
    if (TVeltropData* bottle = BottleDocumentForCommand())
        ShowDataDialog(this, *bottle);
}

void TVeltropMainForm::mvListClick()
{
    if (auto* box = dynamic_cast<TVeltropBoxData*>(CurrentDocument.get()))
        ShowBoxDataDialog(this, *box);
}

void TVeltropMainForm::ShowDataButtonClick()
{
    if (!CurrentDocument)
        return;
    if (CurrentDocument->GetKind() == SpecimenBoxLabels)
        mvListClick();
    else
        mvDataListClick();
}

void TVeltropMainForm::mhManualClick()
{
    // A manual that cannot be opened is reported by OpenManual itself.
    OpenManual(ManualFileName);
}

void TVeltropMainForm::mhVersionClick()
{
    ShowAboutBox(this, QStringLiteral("QB ヴェルトロップ"));
}

// --- file commands ---

void TVeltropMainForm::RunFileCommand(TFileCommand command)
{
    using Handler = void (TVeltropMainForm::*)();
    // Maps the list windows' File commands onto the main window's handlers. A value not listed
    // gives null, and nothing runs.
    const Handler handler = [command]() -> Handler {
        switch (command) {
        case TFileCommand::New: return &TVeltropMainForm::mfNewClick;
        case TFileCommand::Load: return &TVeltropMainForm::mfLoadClick;
        case TFileCommand::Save: return &TVeltropMainForm::mfSaveClick;
        case TFileCommand::SaveAs: return &TVeltropMainForm::mfSaveAsClick;
        case TFileCommand::ImportBoringManagement: return &TVeltropMainForm::mfiBoringManClick;
        case TFileCommand::ImportBoringXml: return &TVeltropMainForm::mfiBoringXmlClick;
        case TFileCommand::ImportBedFiles: return &TVeltropMainForm::mfiBedFileClick;
        }
        return nullptr;
    }();
    // The list windows' File commands run as the main window's own do.
    if (handler)
        RunCommand(handler);
}

void TVeltropMainForm::mfNewClick()
{
    // Changes saved or dropped at the user's word: the sheet goes without a second question.
    if (DocumentDiffers() ? !MayDropChanges() : !AskYesNo(QStringLiteral("初期化して新しいシートを作成します")))
        return;
    // The current document is emptied before the kind dialog. SetLabelKind then keeps it when the
    // kind stays the same, or replaces it with a document that starts from the stored layout of
    // the new kind.
    ResetDocument(false);
    SetLabelKind(ExecuteSelectLabelTypeDialog(this));
    // The new sheet shows its empty labels, as at start-up.
    CurrentDocument->UpdateSheets();
    TakeViewPaper();
    UpdatePageCount();
    RedrawPreview();
    // Taken as saved, so closing an untouched new sheet asks nothing.
    TakeDocumentAsSaved();
}

void TVeltropMainForm::mfLoadClick()
{
    // The question comes before the file dialog. Answering No and then cancelling the file dialog
    // keeps the old document, unsaved.
    if (!MayDropDocument())
        return;
    const QString fileName = ExecuteOpenFileDialog(this, FileDialogSpec(TFileDialog::OpenData));
    if (!fileName.isEmpty())
        LoadDocument(fileName);
}

bool TVeltropMainForm::SaveDocumentAs(const QString& fileName)
{
    // A failed save keeps the old file name and the modified mark.
    const auto save = [&](QString* whyNot) { return CurrentDocument->SaveToFile(fileName, whyNot); };
    if (!RunLabelFileStep(SaveFailedText, fileName, save))
        return false;
    CurrentFileName = fileName;
    TakeDocumentAsSaved();
    return true;
}

bool TVeltropMainForm::SaveToCurrentFile()
{
    // A document that has never been saved asks for a name.
    return CurrentFileName.isEmpty() ? SaveToChosenFile() : SaveDocumentAs(CurrentFileName);
}

bool TVeltropMainForm::SaveToChosenFile()
{
    // The dialog's filter follows the document's kind, and the dialog starts from the current
    // name.
    const bool box = CurrentDocument->GetKind() == SpecimenBoxLabels;
    const QString fileName =
        ExecuteSaveFileDialog(this, FileDialogSpec(box ? TFileDialog::SaveBoxData : TFileDialog::SaveData), CurrentFileName);
    // A cancelled dialog counts as not saved, so MayDropChanges keeps the document.
    return !fileName.isEmpty() && SaveDocumentAs(fileName);
}

void TVeltropMainForm::mfSaveClick()
{
    if (CurrentDocument)
        SaveToCurrentFile();
}

void TVeltropMainForm::mfSaveAsClick()
{
    if (CurrentDocument)
        SaveToChosenFile();
}

// --- unsaved changes ---

bool TVeltropMainForm::DocumentDiffers() const
{
    if (!CurrentDocument)
        return false;
    // Without a saved copy (it could not be made) the document counts as changed. The comparison
    // is by the text the two would write, so an edit the user reverts by hand counts as unchanged.
    return !SavedDocument || !CurrentDocument->WritesSameTextAs(*SavedDocument);
}

void TVeltropMainForm::TakeDocumentAsSaved()
{
    // The old copy goes first, so a failed copy leaves nothing stale to compare with.
    SavedDocument.reset();
    try {
        if (CurrentDocument)
            SavedDocument = SavedCopyOf(*CurrentDocument);
    } catch (const std::bad_alloc&) {
        // Without the copy the document counts as changed, and the title says so: closing then
        // asks instead of dropping it.
        ShowTitle(true);
        RefuseOutOfMemory();
        return;
    }
    ShowTitle(false);
}

bool TVeltropMainForm::MayDropDocument()
{
    return !DocumentDiffers() || MayDropChanges();
}

bool TVeltropMainForm::MayDropChanges()
{
    // Yes saves, to the current file or to a chosen one, and is true only when the save succeeded.
    // No drops the changes, and Cancel keeps them.
    switch (AskYesNoCancel(SaveChangesText)) {
    case TQuestionAnswer::Yes: return SaveToCurrentFile();
    case TQuestionAnswer::No: return true;
    case TQuestionAnswer::Cancel: break;
    }
    return false;
}

void TVeltropMainForm::ShowTitle(bool modified)
{
    // Qt names the window by its file; without one the program's name stands for the document,
    // marked as Qt marks a file.
    setWindowTitle(CurrentFileName.isEmpty() ? ProgramTitle + QStringLiteral("[*]") : QString());
    setWindowFilePath(CurrentFileName);
    setWindowModified(modified);
}

void TVeltropMainForm::ShowTitleLater()
{
    // However many redraws one event makes, only one title update is queued, and it runs after the
    // event has made all its changes.
    if (TitleDue)
        return;
    TitleDue = true;
    QTimer::singleShot(0, this, [this] {
        TitleDue = false;
        RunGuarded([this] { ShowTitle(DocumentDiffers()); });
    });
}

void TVeltropMainForm::ImportFiles(const QStringList& fileNames, BottleImporter bottleImporter, BoxImporter boxImporter)
{
    if (!CurrentDocument || fileNames.isEmpty())
        return;
    TImportReport report;
    bool imported = false;
    {
        TWaitCursor wait;
        // A file that fails does not stop the others.
        for (const QString& fileName : fileNames) {
            // The import runs before the ||, so every file is tried even after one has succeeded,
            // and imported stays true once any file has come in.
            imported = report.ImportChosenFile(fileName, [&] {
                // The importer matching the document's type runs, with the box type tested first.
                if (auto* box = dynamic_cast<TVeltropBoxData*>(CurrentDocument.get()))
                    return boxImporter(fileName, *box);
                if (auto* bottle = dynamic_cast<TVeltropData*>(CurrentDocument.get()))
                    return bottleImporter(fileName, *bottle);
                return false;
            }) || imported;
        }
    }
    // When nothing came in, the sheets and views stay as they were, but the report is still shown.
    if (imported) {
        // Positions already switched off stay off.
        CurrentDocument->UpdateSheets();
        emit DocumentChanged(CurrentDocument.get());
        UpdatePageCount();
        RedrawPreview();
    }
    report.ShowClosingMessage();
}

void TVeltropMainForm::mfPrintClick()
{
    if (!CurrentDocument)
        return;
    // A stored layout may run off the paper or lay labels over each other; the user decides
    // whether to spend the stock, and Enter alone does not.
    if (const std::optional<TPaperMisfit> misfit = ViewPaper.Misfit();
        misfit && !AskYesNo(MisfitPrintQuestion(*misfit), TQuestionAnswer::No))
        return;
    int first = PageNumberOr(1);
    int last = PageCount();
    TPrintChoice choice = PrintChoice;
    // The dialog works on a copy of the choice, which is kept only when the user confirms.
    if (!ExecuteLabelPrintDialog(this, choice, ViewPaper.portrait, first, last))
        return;
    PrintChoice = choice;
    // Only pages of the document go to paper: a range past its end would feed blank sheets, and
    // one wholly beyond it has nothing to print.
    first = std::max(first, 1);
    last = std::min(last, PageCount());
    if (!CurrentDocument->HasRowsToPrintOn(first - 1, last - 1)) {
        ShowMessageBox(QStringLiteral("印刷するラベルがありません"));
        return;
    }
    QString pdfFile;
    // For the PDF printer a file is chosen and checked before any page is drawn. Cancelling the
    // file dialog prints nothing.
    if (PrintChoice.Printer == PdfPrinterName) {
        pdfFile = ExecuteSaveFileDialog(this, FileDialogSpec(TFileDialog::PrintPdf), QString());
        // A PDF the user has write-protected stays as it is, as a saved document would.
        const auto mayReplace = [&pdfFile](QString* whyNot) {
            // A write-protected file is reported by RunLabelFileStep with its reason, the same way
            // a failed save is.
            if (!IsWriteProtected(pdfFile))
                return true;
            *whyNot = WriteProtectedText();
            return false;
        };
        if (pdfFile.isEmpty() || !RunLabelFileStep(SaveFailedText, pdfFile, mayReplace))
            return;
    }
    PrintPages(first, last, pdfFile);
}

void TVeltropMainForm::PrintButtonClick()
{
    mfPrintClick();
}

void TVeltropMainForm::SetUpPrinter(QPrinter& printer, const QString& pdfFile) const
{
    if (pdfFile.isEmpty()) {
        printer.setPrinterName(PrintChoice.Printer);
    } else {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdfFile);
    }
    const bool box = CurrentDocument->GetKind() == SpecimenBoxLabels;
    printer.setDocName(box ? QStringLiteral("標本箱ラベル作成") : QStringLiteral("ヴェルトロップ"));
    // The paper is A4 here whatever the view paper says; only the orientation follows it.
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(ViewPaper.portrait ? QPageLayout::Portrait : QPageLayout::Landscape);
    printer.setCollateCopies(PrintChoice.Collate);
    printer.setCopyCount(PrintChoice.Copies);
}

// The pages in the order they go to paper: each page once when the printer makes the copies,
// else every copy drawn here, one whole set after the other when collated.
static std::vector<int> PrintedPageOrder(int first, int last, int copies, bool collate)
{
    // Pages 1 to 2 with 2 copies: collated gives 1, 2, 1, 2 and uncollated gives 1, 1, 2, 2. With
    // 1 copy each page appears once.
    std::vector<int> order;
    if (collate) {
        for (int copy = 0; copy < copies; ++copy)
            for (int page = first; page <= last; ++page)
                order.push_back(page);
    } else {
        for (int page = first; page <= last; ++page)
            order.insert(order.end(), static_cast<std::size_t>(copies), page);
    }
    return order;
}

void TVeltropMainForm::PrintPages(int first, int last, const QString& pdfFile)
{
    QPrinter printer(QPrinter::HighResolution);
    SetUpPrinter(printer, pdfFile);
    // A printer that makes copies itself is sent each page once with the copy count. Otherwise its
    // count is set to 1 and the copies are drawn here.
    int copies = 1;
    if (!printer.supportsMultipleCopies()) {
        copies = PrintChoice.Copies;
        printer.setCopyCount(1);
    }
    const std::vector<int> pages = PrintedPageOrder(first, last, copies, PrintChoice.Collate);
    try {
        TWaitCursor wait;
        TQdPrintRun run(*DrawIF, &printer);
        DrawIF->SetPaperSize(21000, 29700);
        TDrawLabelIF drawer;
        drawer.CreateDrawer(DrawIF.get(), CurrentDocument.get(), ViewPaper);
        DrawIF->BeginDoc();
        // NewPage comes only between pages, so the job starts and ends on a drawn page.
        for (std::size_t i = 0; i < pages.size(); ++i) {
            if (i > 0)
                DrawIF->NewPage();
            DrawIF->BeginDraw();
            drawer.DrawPage(pages[i] - 1);
            DrawIF->EndDraw();
        }
        DrawIF->EndDoc();
    } catch (...) {
        // The run has given up the job and the facade is back on the preview.
        DrawPreview();
        throw;
    }
    // Redrawn after a finished run too, since the print used the facade the preview draws with.
    DrawPreview();
}

void TVeltropMainForm::mfiBoringManClick()
{
    const QString fileName = ExecuteOpenFileDialog(this, FileDialogSpec(TFileDialog::ImportBmf));
    if (!fileName.isEmpty())
        ImportFiles({fileName}, ImportLabelsFromBoringManagement, ImportBoxLabelsFromBoringManagement);
}

void TVeltropMainForm::mfiBoringXmlClick()
{
    const QString fileName = ExecuteOpenFileDialog(this, FileDialogSpec(TFileDialog::ImportBoring));
    if (!fileName.isEmpty())
        ImportFiles({fileName}, ImportLabelsFromBoringXml, ImportBoxLabelsFromBoringXml);
}

void TVeltropMainForm::mfiBedFileClick()
{
    // Several bed files can be chosen at once, and ImportFiles tries each of them.
    ImportFiles(ExecuteOpenFilesDialog(this, FileDialogSpec(TFileDialog::ImportBed)), ImportLabelsFromBoringLog,
        ImportBoxLabelsFromBoringLog);
}

void TVeltropMainForm::loadSettingClick()
{
    if (!CurrentDocument)
        return;
    const bool box = CurrentDocument->GetKind() == SpecimenBoxLabels;
    const QString fileName = ExecuteOpenFileDialog(this, FileDialogSpec(box ? TFileDialog::OpenBoxSetting : TFileDialog::OpenSetting));
    if (fileName.isEmpty())
        return;
    const TPaperSetup before = CurrentDocument->PaperSetup;
    // The setup is tried on a new document first: a file refused, whatever it raised, has
    // changed nothing.
    const auto read = [&](QString* whyNot) { return CurrentDocument->LoadSettingsFromFile(fileName, whyNot); };
    if (!RunLabelFileStep(LoadFailedText, fileName, read))
        return;
    // Sheets of another layout would place the rows where no label is drawn.
    if (!(CurrentDocument->PaperSetup == before))
        CurrentDocument->ResetSheets();
    TakeViewPaper();
    emit DocumentChanged(CurrentDocument.get());
    UpdatePageCount();
    RedrawPreview();
}

void TVeltropMainForm::saveSettingClick()
{
    if (!CurrentDocument)
        return;
    const bool box = CurrentDocument->GetKind() == SpecimenBoxLabels;
    const QString fileName =
        ExecuteSaveFileDialog(this, FileDialogSpec(box ? TFileDialog::SaveBoxSetting : TFileDialog::SaveSetting), QString());
    if (fileName.isEmpty())
        return;
    const auto save = [&](QString* whyNot) { return CurrentDocument->SaveSettingsToFile(fileName, whyNot); };
    // The result is not needed: RunLabelFileStep reports a failure, and nothing else depends on
    // the save.
    RunLabelFileStep(SaveFailedText, fileName, save);
}

void TVeltropMainForm::mfExitClick()
{
    // Closing goes through closeEvent, which may ask to save and keep the window open.
    close();
}

// --- placement ---

std::optional<TWindowPlacement> TVeltropMainForm::GetPlacement() const
{
    // normalGeometry is the rectangle the window has when not maximized. When it is invalid, the
    // current geometry stands in.
    const QRect normal = normalGeometry().isValid() ? normalGeometry() : geometry();
    TWindowPlacement placement;
    placement.showCmd = isMaximized() ? ShowMaximized : isMinimized() ? ShowMinimized : ShowNormal;
    placement.normalLeft = normal.left();
    placement.normalTop = normal.top();
    // Right and bottom are stored one past the last pixel (left + width), not as QRect::right()
    // gives them.
    placement.normalRight = normal.left() + normal.width();
    placement.normalBottom = normal.top() + normal.height();
    return placement;
}

void TVeltropMainForm::SetPlacement(const TWindowPlacement& placement)
{
    QRect normal(placement.normalLeft, placement.normalTop, placement.normalRight - placement.normalLeft,
        placement.normalBottom - placement.normalTop);
    // An empty or inverted stored rectangle keeps the window's current size at the stored
    // position.
    if (normal.width() <= 0 || normal.height() <= 0)
        normal.setSize(size());
    QScreen* screen = QGuiApplication::screenAt(normal.center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (screen) {
        const QRect available = screen->availableGeometry();
        // Example: on an available area of 0,0 1920x1040, a stored 2000x800 at x 100 becomes 1920
        // wide, and x is clamped to 0.
        normal.setSize(normal.size().boundedTo(available.size()));
        normal.moveLeft(std::clamp(normal.left(), available.left(), available.right() + 1 - normal.width()));
        normal.moveTop(std::clamp(normal.top(), available.top(), available.bottom() + 1 - normal.height()));
    }
    setGeometry(normal);
    // Maximized is applied after the normal geometry, so restoring the window returns to the
    // stored rectangle. A stored minimized state opens as normal.
    if (placement.showCmd == ShowMaximized)
        setWindowState(windowState() | Qt::WindowMaximized);
}
