#pragma once

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <vector>
#include <QTest>
#include <gtest/gtest.h>

#include "label/TBasicVeltropData.h"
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

// Moves below the last line of the grid, which appends a line as a person's arrow key does.
inline void MoveBelowTheList(StringGrid& grid, int col)
{
    grid.setFocus();
    grid.SetCol(col);
    grid.SetRow(grid.RowCount() - 1);
    QTest::keyClick(&grid, Qt::Key_Down);
}

// Survey and site of each grid line that holds some text, joined by "|"; the first of the two
// in column firstText.
inline QStringList LinesWithText(const StringGrid& grid, int firstText)
{
    QStringList lines;
    for (int r = grid.FixedRows(); r < grid.RowCount(); ++r) {
        bool text = false;
        for (int c = firstText; c < grid.ColCount() && !text; ++c)
            text = !grid.Cells(c, r).isEmpty();
        if (text)
            lines << grid.Cells(firstText, r) + u'|' + grid.Cells(firstText + 1, r);
    }
    return lines;
}

// Every change of rows from a data window fits the sheets to the rows and keeps the place that
// the preview switched off. open: the window, made afresh on a document of one sheet's worth of
// rows less one, with a survey and a site in each row; the first sheet's second place is then
// switched off, so the rows fill that sheet. firstText: the column of a row's survey.
template <class Window>
void ExpectSwitchedOffPlaceKept(const std::function<Window&()>& open, TBasicVeltropData& document, int firstText)
{
    const auto select = [](StringGrid& grid, int col, int row) {
        grid.setFocus();
        grid.SetSelection({col, row, col, row});
    };
    const auto typeBelow = [firstText](Window& window) {
        MoveBelowTheList(*window.DataSheet, firstText);
        TypeInto(*window.DataSheet, firstText, window.DataSheet->RowCount() - 1, QStringLiteral("新"));
    };
    struct Case {
        const char* change;
        std::function<void(Window&)> make;
        std::size_t sheets;
    };
    const Case cases[] = {
        {"typed cell", [&](Window& w) { TypeInto(*w.DataSheet, firstText + 1, 1, QStringLiteral("新")); }, 1},
        {"row typed below the list", typeBelow, 2},
        {"Delete", [&](Window& w) { select(*w.DataSheet, firstText + 1, 2); w.amDelete->trigger(); }, 1},
        {"Cut", [&](Window& w) { select(*w.DataSheet, firstText + 1, 2); w.amCut->trigger(); }, 1},
        {"Paste",
         [&](Window& w) {
             QApplication::clipboard()->setText(QStringLiteral("貼"));
             select(*w.DataSheet, firstText, 3);
             w.amPaste->trigger();
         },
         1},
        {"Undo of a typed row",
         [&](Window& w) {
             typeBelow(w);
             w.amUndo->trigger();
         },
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        Window& window = open();
        document.Sheets.clear();
        document.UpdateSheets();
        ASSERT_EQ(document.Sheets.size(), 1u);
        document.Sheets[0].SetPrintable(1, 0, false);
        c.make(window);
        EXPECT_FALSE(document.Sheets[0].GetPrintable(1, 0));
        EXPECT_EQ(document.Sheets.size(), c.sheets);
    }
}

// Undo of a row typed into the spare line of an empty list, and of one typed below a list of one
// row: the document holds exactly the rows the grid shows, the typed one no more. open: the
// window, made afresh on a document of that many rows; documentTexts: survey and site of each of
// the document's rows.
template <class Window>
void ExpectUndoTakesTypedRowsBack(const std::function<Window&(int rows)>& open,
                                  const std::function<QStringList()>& documentTexts, int firstText)
{
    for (const int rows : {0, 1}) {
        SCOPED_TRACE(rows);
        Window& window = open(rows);
        StringGrid& grid = *window.DataSheet;
        const QStringList before = documentTexts();
        if (rows > 0)
            MoveBelowTheList(grid, firstText);
        TypeInto(grid, firstText + 1, grid.RowCount() - 1, QStringLiteral("No.9"));
        ASSERT_EQ(documentTexts().size(), rows + 1);
        window.amUndo->trigger();
        EXPECT_EQ(grid.RowCount(), grid.FixedRows() + 1);
        EXPECT_EQ(documentTexts(), before);
        EXPECT_EQ(LinesWithText(grid, firstText), before);
    }
}
