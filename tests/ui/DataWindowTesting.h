#pragma once

#include <QLineEdit>
#include <QWidget>
#include <functional>
#include <vector>
#include <gtest/gtest.h>

#include "ui/Cnveltropmain.h"
#include "ui/StringGrid.h"

// The main window as far as the data windows see it: it counts the redraws and records the File
// commands, each of which may do more (as New closes the windows).
class CountingOwner : public QWidget, public TMainFormCommands {
public:
    void ApplyPaperSetup(const TPaperSetup&) override {}
    void RedrawPreview() override { ++Redraws; }
    void RunFileCommand(TFileCommand command) override
    {
        Commands.push_back(command);
        if (OnFileCommand)
            OnFileCommand(command);
    }
    int Redraws = 0;
    std::vector<TFileCommand> Commands;
    std::function<void(TFileCommand)> OnFileCommand;
};

// Edits a cell as a person does: selects it, opens the editor, types, leaves it.
inline void Type(StringGrid& grid, int col, int row, const QString& text)
{
    grid.setFocus();
    grid.SetRow(row);
    grid.SetCol(col);
    grid.ShowInplaceEdit();
    auto* editor = qobject_cast<QLineEdit*>(grid.InplaceEditor());
    ASSERT_NE(editor, nullptr);
    editor->setText(text);
    grid.HideInplaceEdit();
}

// The open window of the kind that edits the document; windows closed before are deleted later.
template <class Window, class Document>
Window& OpenWindowOn(QWidget& owner, Document& document)
{
    for (Window* window : owner.findChildren<Window*>())
        if (window->Document == &document)
            return *window;
    ADD_FAILURE() << "no window";
    return *owner.findChild<Window*>();
}
