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

// The texts of the grid's data rows, a row's cells joined by "|".
inline QStringList DataRowTexts(const StringGrid& grid)
{
    QStringList rows;
    for (int r = grid.FixedRows(); r < grid.RowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < grid.ColCount(); ++c)
            cells << grid.Cells(c, r);
        rows << cells.join(u'|');
    }
    return rows;
}

// Survey and site of each document row, joined by "|".
template <class Rows>
QStringList SurveysAndSites(const Rows& rows)
{
    QStringList texts;
    for (const auto& row : rows)
        texts << row.survey + u'|' + row.site;
    return texts;
}

// Three cells typed, then a range deleted; each Undo then takes back exactly the newest change
// not yet taken back, so the grid passes back through every state it had. firstText: the column
// of the first text of a row; the grid has at least three data rows with texts there.
// documentTexts: what the document holds, which follows the grid back.
template <class Window>
void ExpectEachUndoTakesBackOneChange(Window& window, int firstText, const std::function<QStringList()>& documentTexts)
{
    StringGrid& grid = *window.DataSheet;
    QList<std::pair<QStringList, QStringList>> states;
    const auto keep = [&] { states.append({DataRowTexts(grid), documentTexts()}); };
    keep();
    TypeInto(grid, firstText, 1, QStringLiteral("X"));
    keep();
    TypeInto(grid, firstText, 2, QStringLiteral("Y"));
    keep();
    TypeInto(grid, firstText + 1, 3, QStringLiteral("Z"));
    keep();
    grid.setFocus();
    grid.SetSelection({firstText, 1, firstText + 1, 3});
    window.amDelete->trigger();
    ASSERT_NE(DataRowTexts(grid), states.last().first);
    while (!states.isEmpty()) {
        window.amUndo->trigger();
        const auto [cells, document] = states.takeLast();
        EXPECT_EQ(DataRowTexts(grid), cells) << "state " << states.size();
        EXPECT_EQ(documentTexts(), document) << "state " << states.size();
    }
}
