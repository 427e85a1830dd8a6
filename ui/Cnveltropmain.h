#pragma once

class QWidget;
class TPaperSetup;

// The File commands that the data windows' own File menus run on the main window.
enum class TFileCommand { New, Load, Save, SaveAs, ImportBoringManagement, ImportBoringXml, ImportBedFiles };

// The main window's operations that the windows it owns run. The main window implements this
// interface; a window reaches it through its owner, so that a test can stand in an owner of its own.
class TMainFormCommands {
public:
    virtual ~TMainFormCommands() = default;

    // The given layout becomes the one the preview draws, and the preview is redrawn; the document
    // keeps its own layout.
    virtual void ApplyPaperSetup(const TPaperSetup& paper) = 0;
    // Shows the page count and draws the current page of the open document afresh; windows that
    // changed rows, print ticks or sheets call it.
    virtual void RedrawPreview() = 0;
    // Runs the File command as its menu item does.
    virtual void RunFileCommand(TFileCommand command) = 0;
};

// Runs ApplyPaperSetup of the main window that owns `owner`: owner itself or the nearest of its
// parents that implements TMainFormCommands. Does nothing when none does.
void MainFormApplyPaperSetup(QWidget* owner, const TPaperSetup& paper);

// Runs RedrawPreview of the main window that owns `owner`, found as above.
void MainFormRedraw(QWidget* owner);

// Run the File commands of the main window that owns `owner`, found as above.
void MainFormNew(QWidget* owner);
void MainFormLoad(QWidget* owner);
void MainFormSave(QWidget* owner);
void MainFormSaveAs(QWidget* owner);
void MainFormImportBoringManagement(QWidget* owner);
void MainFormImportBoringXml(QWidget* owner);
void MainFormImportBedFiles(QWidget* owner);
