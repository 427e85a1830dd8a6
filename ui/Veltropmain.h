#pragma once

#include <QMainWindow>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

#include "draw/Qddrawif.h"
#include "label/TBasicVeltropData.h"
#include "label/TPaperSetup.h"
#include "label/TVeltropSetting.h"
#include "ui/Cnveltropmain.h"
#include "ui/Labelprintdialog.h"

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPrinter;
class QPushButton;
class QToolButton;
class TPreviewImage;
class TVeltropBoxData;
class TVeltropData;

// The program's one window "ヴェルトロップ": it owns the open label document, its own copy of the
// paper setup that the preview and printing lay pages out with, and the drawing facade. It shows
// one page at a time; a click on a label switches that position on or off.
//
// Windows that work on the document (the data lists) follow DocumentChanged: after it they must
// not touch the document or rows they held.
class TVeltropMainForm : public QMainWindow, public TMainFormCommands, public TPlacedWindow {
    Q_OBJECT
public:
    // parameters: the command line after the program's name; start-up looks at the first only.
    // drawIF: the drawing facade the preview and print runs go through; none gives the real one.
    explicit TVeltropMainForm(const QStringList& parameters = {}, QWidget* parent = nullptr,
        std::unique_ptr<TQdDrawIF> drawIF = nullptr);
    ~TVeltropMainForm() override;

    // --- start-up and the document ---
    // The start-up sequence, run once when the window is first shown: placement, the command
    // line, else the start dialog (closed without a choice, or with a file that fails to load:
    // the window closes), then the first drawing.
    void FormShow();
    // Opens a label document, a box document for ".slb" in any case and a bottle document for any
    // other name. The file is read into a new document that replaces the open one only when the
    // whole file was read; otherwise one message, "読み込みに失敗しました" with the file's name and
    // why where known, and nothing changes.
    bool LoadDocument(const QString& fileName);
    // Makes the open document one of the kind (1 box labels, any other bottle labels): nothing when
    // it is of that kind already; otherwise the open document's layout is stored as the last of its
    // kind and a new document starts from the last layout of the new kind.
    void SetLabelKind(int kind);
    // Empties the open document (a new bottle document when there is none): no rows, no sheets, no
    // file name, page 1; with resetSetup its layout returns to the defaults.
    void ResetDocument(bool resetSetup);
    // Takes the document's paper setup as the one pages are laid out with.
    void TakeViewPaper();
    // Lays pages out with the given setup until the next TakeViewPaper, and redraws.
    void ApplyPaperSetup(const TPaperSetup& paper) override;

    // --- preview and page navigation ---
    // Shows the page count and draws the page the page edit names, scaled and centred on silver,
    // into the preview (a page number beyond the pages becomes the last page first); then, once the
    // present event is handled, the title tells whether the document still has the text of its
    // file. Run after anything that may change the document.
    void RedrawPreview() override;
    // Shows the number of pages and brings a page number below 1 to 1.
    void UpdatePageCount();

    // --- handlers ---
    void PageEditChange();
    void BeforeButtonClick();
    void NextButtonClick();
    void PreviewImageMouseUp(QPoint position);
    void PreviewImageClick(QPoint position);
    void pmEnableAllClick();
    void pmDisableAllClick();
    void msPaperSetupClick();
    void pmPaperSetupClick();
    void msLabelSetupClick();
    void msBoxLabelSetupClick();
    void msDataSetupClick();
    void mvDataListClick();
    void mvListClick();
    void ShowDataButtonClick();
    void mhManualClick();
    void mhVersionClick();
    void mfNewClick();
    void mfLoadClick();
    void mfSaveClick();
    void mfSaveAsClick();
    void mfiBoringManClick();
    void mfiBoringXmlClick();
    void mfiBedFileClick();
    void loadSettingClick();
    void saveSettingClick();
    // Asks for the printer, pages and copies, then prints those of the pages that the document has;
    // cancelled, nothing. A layout that runs off the sheet is printed only when the user agrees
    // first; a range without a page of the document, or whose pages receive no row to print, is
    // refused with "印刷するラベルがありません", no job started.
    void mfPrintClick();
    void PrintButtonClick();
    void mfExitClick();
    void RunFileCommand(TFileCommand command) override;

    // --- state ---
    TBasicVeltropData* GetCurrentDocument() const { return CurrentDocument.get(); }
    const TPaperSetup& GetViewPaper() const { return ViewPaper; }
    const QString& GetCurrentFileName() const { return CurrentFileName; }
    QPoint GetLastPreviewPosition() const { return QPoint(LastPreviewX, LastPreviewY); }
    TQdDrawIF& GetDrawIF() { return *DrawIF; }

    // --- placement, in the normal geometry and window state ---
    std::optional<TWindowPlacement> GetPlacement() const override;
    void SetPlacement(const TWindowPlacement& placement) override;

    // --- menus, from the left; items of one kind only are hidden for the other ---
    QMenu* mFile;
    QAction* mfNew;
    QAction* mfLoad;
    QAction* mfSave;
    QAction* mfSaveAs;
    QMenu* mfImport;
    QAction* mfiBoringMan;
    QAction* mfiBoringXml;
    QAction* mfiBedFile;
    QAction* loadSetting;
    QAction* saveSetting;
    QAction* mfPrint;
    QAction* mfExit;
    QMenu* mView;
    QAction* mvDataList;
    QAction* mvList;
    QMenu* mSetup;
    QAction* msPaperSetup;
    QAction* msLabelSetup;
    QAction* msBoxLabelSetup;
    QAction* msDataSetup;
    QMenu* mHelp;
    QAction* mhManual;
    QAction* mhVersion;
    QMenu* PreviewPopupMenu;
    QAction* pmEnableAll;
    QAction* pmDisableAll;
    QAction* pmPaperSetup;

    // --- the command panel ---
    QWidget* CommandPanel;
    QToolButton* NewButton;
    QToolButton* OpenButton;
    QToolButton* SaveButton;
    QToolButton* PrintButton;
    QToolButton* ShowDataButton;
    QPushButton* BeforeButton;
    QLineEdit* PageEdit;
    QLabel* TotalPagesLabel;
    QPushButton* NextButton;
    TPreviewImage* PreviewImage;

signals:
    // The open document was replaced, emptied or refilled, or a command of this window changed
    // which of its rows are printed; document is the one now open.
    void DocumentChanged(TBasicVeltropData* document);

protected:
    void showEvent(QShowEvent* event) override;
    // Takes a cell being typed in a list window, then asks first when the document differs from
    // its file (see MayDropDocument) and stays open on Cancel, and when the question or the save
    // raised anything, saying "終了に失敗しました" then; otherwise stores the placement and the
    // open document's layout as the last of its kind.
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildMenus();
    void BuildCommandPanel();
    // Runs a command as its menu item, key or button does: a cell being typed in a list window
    // is taken first, as Return takes it, and no exception leaves the command.
    void RunCommand(void (TVeltropMainForm::*handler)());
    // The action runs the handler through RunCommand.
    void Connect(QAction* action, void (TVeltropMainForm::*handler)());
    // Shows the items of the kind and hides those of the other.
    void ShowMenusOfKind(TLabelKind kind);
    // The page edit as a number; fallback for text that is none.
    int PageNumberOr(int fallback) const;
    int PageCount() const;
    // The page edit's page, the last page when the number is beyond the pages (the edit then shows
    // it too); -1 for text that is no number.
    int PageWithinCount();
    // RedrawPreview for what changes only the view (a page turn, a resize, the layout tried in the
    // page setup): the document is not looked at.
    void DrawPreview();
    // Switches every position of the page edit's page, then fits the sheets and redraws.
    void SetPagePrintable(bool printable);
    // The data windows follow the open document: refilled on it, closed when it is of another kind.
    void FollowInDataWindows(TBasicVeltropData* document);
    // The open bottle document for a bottle-only command; for a box document it says why not,
    // and it is null then and when no document is open.
    TVeltropData* BottleDocumentForCommand();
    // The paper setup dialog of the Setup menu and the pop-up.
    void RunPaperSetup();
    // Whether the command-line file was opened; shows why not, once.
    bool OpenCommandLineFile(const QString& fileName);
    // The start dialog's choice made the open document; false when the window is to close.
    bool RunStartDialog();
    // Replaces the open document, storing its layout first when the kind changes.
    void ReplaceDocument(std::unique_ptr<TBasicVeltropData> document);
    // Imports each file in turn with the importer of the open document's kind, which shows its own
    // messages (at most ten in all); when any succeeded, the sheets, data windows, page count and
    // preview follow once. Then one message lists the files not read (see TImportReport).
    using BottleImporter = bool (*)(const QString&, TVeltropData&);
    using BoxImporter = bool (*)(const QString&, TVeltropBoxData&);
    void ImportFiles(const QStringList& fileNames, BottleImporter bottleImporter, BoxImporter boxImporter);
    // The printer of the kept choice, set up for this document; pdfFile for the PDF entry.
    void SetUpPrinter(QPrinter& printer, const QString& pdfFile) const;
    // One job of the pages first..last (1-based) in the kept number of copies; the preview is
    // drawn again however the job ends.
    void PrintPages(int first, int last, const QString& pdfFile);
    // Writes the document to the file; when that fails, one message, "保存に失敗しました" with the
    // file's name and why where known, and the document stays as it was, marked as before. A
    // written file becomes the document's file and the text it is compared with.
    bool SaveDocumentAs(const QString& fileName);
    // Save: to the document's file, through Save As when it has none; true when written.
    bool SaveToCurrentFile();
    // Save As: to a file the user chooses; false when cancelled or not written.
    bool SaveToChosenFile();

    // --- unsaved changes ---
    // Whether the document's text is other than the one last opened, saved or started afresh.
    bool DocumentDiffers() const;
    // The document as it is now is the one its file holds (or a new sheet's own). Memory running
    // out for the copy is shown, and the document then counts as changed.
    void TakeDocumentAsSaved();
    // Whether the open document may go: unchanged, or as MayDropChanges.
    bool MayDropDocument();
    // Asks "変更を保存しますか?": はい saves (a failed or cancelled save keeps the document),
    // いいえ drops the changes, キャンセル keeps them.
    bool MayDropChanges();
    // The title: the file's name, or "ヴェルトロップ" without a file, with the modified mark.
    void ShowTitle(bool modified);
    // The title as the document is once the present event is handled, however many changes it
    // made in between.
    void ShowTitleLater();

    QStringList Parameters;
    bool Started = false;

    std::unique_ptr<TBasicVeltropData> CurrentDocument;
    TPaperSetup ViewPaper;
    std::unique_ptr<TQdDrawIF> DrawIF;
    int LastPreviewX = 0;
    int LastPreviewY = 0;
    QString CurrentFileName;
    TPrintChoice PrintChoice;
    // The document as last opened, saved or started afresh; none before the first.
    std::unique_ptr<TBasicVeltropData> SavedDocument;
    bool TitleDue = false;
};

// Test hook: while it lives, the window's copy of its document for the modified mark runs out of
// memory, as it may for a document of millions of rows.
class SavedCopyShortage {
public:
    SavedCopyShortage();
    ~SavedCopyShortage();
    SavedCopyShortage(const SavedCopyShortage&) = delete;
    SavedCopyShortage& operator=(const SavedCopyShortage&) = delete;
};
