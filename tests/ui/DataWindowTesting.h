#pragma once

#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QStringList>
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
inline void TypeInto(StringGrid& grid, int col, int row, const QString& text)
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

// The items of a menu, "-" for a separator, a submenu's items indented under it.
inline QStringList MenuTexts(const QMenu& menu, const QString& indent = QStringLiteral("  "))
{
    QStringList texts;
    for (const QAction* action : menu.actions()) {
        texts << indent + (action->isSeparator() ? QStringLiteral("-") : action->text());
        if (action->menu())
            texts << MenuTexts(*action->menu(), indent + QStringLiteral("  "));
    }
    return texts;
}

// The menu bar's menus with their items, then the context menu's items.
inline QStringList MenuTexts(const QMenuBar& bar, const QMenu& context)
{
    QStringList texts;
    for (const QAction* top : bar.actions())
        texts << top->text() << MenuTexts(*top->menu());
    return texts << QStringLiteral("(context)") << MenuTexts(context);
}

// What the File menus of both windows hold, with the window's Save As.
inline QStringList FileMenuTexts(const QString& saveAs)
{
    return {"ファイル(&F)", "  新規作成(&N)", "  読み込み(&L)", "  上書き保存(&S)", "  " + saveAs, "  -",
            "  インポート(&I)...", "    ボーリング管理ファイルをインポート(&M)", "    BORING.XMLをインポート(&X)", "    -",
            "    柱状図ファイルをインポート(&B)", "  -", "  閉じる(&C)"};
}

// The edit items of the Edit menu and the context menu.
inline QStringList EditTexts()
{
    return {"  削除(&D)", "  切り取り(&T)", "  コピー(&C)", "  貼り付け(&P)", "  -", "  元に戻す(&U)"};
}
