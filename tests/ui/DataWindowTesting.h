#pragma once

#include <QApplication>
#include <QClipboard>
#include <QAbstractButton>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMenuBar>
#include <QStringList>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <vector>
#include <QTest>
#include <gtest/gtest.h>

#include "AnsweredDialogs.h"
#include "TestSupport.h"
#include "label/TBasicVeltropData.h"
#include "ui/Cnveltropmain.h"
#include "ui/Qdundoredo.h"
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

// Each grid line with text: its print box ("☑" ticked, "☐" not, nothing in a grid without a box
// column) before survey, site and date, joined by "|"; the survey in column firstText.
inline QStringList LinesWithTextAndBoxes(const StringGrid& grid, int firstText, int dateCol)
{
    QStringList lines;
    for (int r = grid.FixedRows(); r < grid.RowCount(); ++r) {
        bool text = false;
        for (int c = firstText; c < grid.ColCount() && !text; ++c)
            text = !grid.Cells(c, r).isEmpty();
        if (!text)
            continue;
        const QString box = firstText == 0 ? QString() : grid.GetCheckBoxState(0, r) ? QStringLiteral("☑") : QStringLiteral("☐");
        lines << box + QStringList{grid.Cells(firstText, r), grid.Cells(firstText + 1, r), grid.Cells(dateCol, r)}.join(u'|');
    }
    return lines;
}

// Every data row as the grid shows it: its check boxes, "☑" or "☐", and its texts.
inline QStringList RowsShown(const StringGrid& grid)
{
    QStringList rows;
    for (int r = grid.FixedRows(); r < grid.RowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < grid.ColCount(); ++c)
            cells << (grid.HasCheckBox(c, r) ? (grid.GetCheckBoxState(c, r) ? QStringLiteral("☑") : QStringLiteral("☐")) : QString())
                         + grid.Cells(c, r);
        rows << cells.join(u'|');
    }
    return rows;
}

// Typed cells, Delete, Cut, Paste below, over and into an emptied list, the new-row command and
// Undo, one after the other; after each, the document's listed rows are the grid's lines with
// text, in order, with their print boxes and with the dates the document holds, and the sheets
// are as many as those printed need. A paste holding a cell that cannot be read (a header line, a
// depth in full-width digits, a date that is no date) changes nothing: the grid shows what it
// showed, box and row count included, the document and the undo history are as they were, and
// one message names the cell. A save at the end holds what the list shows. window: on a
// document of three listed rows with the surveys "A", "B", "C", each with a site; its sheets hold
// two labels each. listedRows and savedRows: the document's listed rows, and those of the
// document saved and opened again, in the form of LinesWithTextAndBoxes. firstText: the column of
// a row's survey, dateCol of its (first) date.
template <class Window>
void ExpectListedRowsFollowTheLines(Window& window, const TBasicVeltropData& document,
                                    const std::function<QStringList()>& listedRows,
                                    const std::function<QStringList()>& savedRows, int firstText, int dateCol)
{
    StringGrid& grid = *window.DataSheet;
    const int f = firstText;
    const int last = grid.ColCount() - 1;
    const int depthCol = f + 2;
    const auto select = [&](int left, int top, int right, int bottom) {
        grid.setFocus();
        grid.SetSelection({left, top, right, bottom});
    };
    QString pasted;
    const auto paste = [&](const QString& text, int row) {
        pasted = text;
        QApplication::clipboard()->setText(text);
        select(f, row, f, row);
        window.amPaste->trigger();
    };
    // A pasted line from the survey to the date.
    const auto line = [&](const char* survey, const char* site, const char* depth = "", const char* date = "") {
        QStringList cells(dateCol - f + 1);
        cells[0] = QString::fromUtf8(survey);
        cells[1] = QString::fromUtf8(site);
        cells[2] = QString::fromUtf8(depth);
        cells[dateCol - f] = QString::fromUtf8(date);
        return cells.join(u'\t');
    };
    QStringList header;
    for (int c = f; c <= dateCol; ++c)
        header << grid.Cells(c, 0);
    const auto lastLine = [&] { return grid.RowCount() - grid.FixedRows(); };
    // What a refused paste says, its cell on the given line.
    QString refusal;
    const auto refuse = [&](int gridLine, int col, const QString& text) {
        refusal = QStringLiteral("%1 行目の %2 '%3' は%4ではありません。貼り付けませんでした。")
                      .arg(QString::number(gridLine), grid.Cells(col, 0), text,
                           col == dateCol ? QStringLiteral("日付") : QStringLiteral("数値"));
    };
    struct Step {
        const char* change;
        std::function<void()> make;
        bool refused = false;
    };
    const Step steps[] = {
        {"typed cell", [&] { TypeInto(grid, f + 1, 1, QStringLiteral("x")); }},
        {"Delete of a line's texts", [&] { select(f, 2, last, 2); window.amDelete->trigger(); }},
        {"Undo of the Delete", [&] { window.amUndo->trigger(); }},
        {"Cut of a line's texts", [&] { select(f, 3, last, 3); window.amCut->trigger(); }},
        {"new-row command", [&] { MoveBelowTheList(grid, f); }},
        {"new-row command below a new line", [&] { MoveBelowTheList(grid, f); }},
        {"Paste of two lines below the list", [&] { paste(QStringLiteral("P\tp\r\nQ\tq"), 4); }},
        {"Paste into the cut line", [&] { paste(QStringLiteral("R\tr"), 3); }},
        {"typed cell emptying a cell", [&] { TypeInto(grid, f + 1, 4, QString()); }},
        {"typed cell emptying its line", [&] { TypeInto(grid, f, 4, QString()); }},
        {"Undo of the emptying", [&] { window.amUndo->trigger(); }},
        {"row typed below the list",
         [&] {
             MoveBelowTheList(grid, f);
             TypeInto(grid, f, grid.RowCount() - 1, QStringLiteral("S"));
         }},
        {"Paste over a line with text", [&] { paste(QStringLiteral("T\tt"), 1); }},
        {"Undo of the Paste", [&] { window.amUndo->trigger(); }},
        {"Undo of the typed row", [&] { window.amUndo->trigger(); }},
        {"Undo back past the Paste below", [&] {
             for (int i = 0; i < 4; ++i)
                 window.amUndo->trigger();
         }},
        {"Delete of every line", [&] { select(f, 1, last, grid.RowCount() - 1); window.amDelete->trigger(); }},
        {"Paste into the emptied list", [&] { paste(QStringLiteral("U\tu\r\nV\tv\r\nW\tw"), 2); }},
        {"Undo of the Paste into the emptied list", [&] { window.amUndo->trigger(); }},
        {"Undo of the Delete of every line", [&] { window.amUndo->trigger(); }},
        {"new-row command before a paste", [&] { MoveBelowTheList(grid, f); }},
        {"Paste below the list of a block with its header line",
         [&] {
             refuse(lastLine(), depthCol, header[2]);
             paste(header.join(u'\t') + QStringLiteral("\r\n") + line("D", "d", "2.15", "2024/4/1"), grid.RowCount() - 1);
         },
         true},
        {"Paste below the list of the block without its header line",
         [&] { paste(line("D", "d", "2.15", "2024/4/1") + QStringLiteral("\r\n") + line("E", "e"), grid.RowCount() - 1); }},
        {"Paste over the list with a depth in full-width digits",
         [&] {
             refuse(2, depthCol, QStringLiteral("２．１５"));
             paste(line("F", "f", "1.00") + QStringLiteral("\r\n") + line("G", "g", "２．１５"), 1);
         },
         true},
        {"Paste over the list of a date that is no date",
         [&] {
             refuse(2, dateCol, QStringLiteral("未定"));
             paste(line("H", "h", "", "未定"), 2);
         },
         true},
        {"Paste over the list of a month and day", [&] { paste(line("H", "h", "", "11月20日"), 2); }},
        {"typed depth", [&] { TypeInto(grid, depthCol, 1, QStringLiteral("1.5")); }},
        {"Delete of every line before a paste",
         [&] { select(f, 1, last, grid.RowCount() - 1); window.amDelete->trigger(); }},
        {"Paste into the emptied list of a depth that is no number",
         [&] {
             refuse(3, depthCol, QStringLiteral("x"));
             paste(line("J", "j", "1.5") + QStringLiteral("\r\n") + line("K", "k", "x"), 2);
         },
         true},
        {"Paste into the emptied list of the mended block",
         [&] { paste(line("J", "j", "1.5") + QStringLiteral("\r\n") + line("K", "k", "1.5"), 2); }},
        {"typed cell after the paste", [&] { TypeInto(grid, f + 1, 3, QStringLiteral("k2")); }},
        {"Undo of the typed cell", [&] { window.amUndo->trigger(); }},
        {"Undo of the mended paste", [&] { window.amUndo->trigger(); }},
        {"Undo of the Delete before the paste", [&] { window.amUndo->trigger(); }},
    };
    const int perSheet = document.PaperSetup.horz_labels * document.PaperSetup.vert_labels;
    for (const Step& step : steps) {
        const QStringList shown = RowsShown(grid);
        const QStringList listed = listedRows();
        const TQdUndoHistory& history = *window.UndoSet.History();
        const std::pair<std::size_t, int> undoable{history.Entries().size(), history.CurrentIndex()};
        MessageRecorder messages;
        step.make();
        const QStringList lines = LinesWithTextAndBoxes(grid, firstText, dateCol);
        EXPECT_EQ(listedRows(), lines) << step.change;
        const auto printed = std::size_t(
            std::count_if(lines.begin(), lines.end(), [](const QString& line) { return !line.startsWith(u'☐'); }));
        EXPECT_EQ(document.Sheets.size(), std::max<std::size_t>(1, (printed + perSheet - 1) / perSheet)) << step.change;
        if (!step.refused) {
            EXPECT_TRUE(messages.Messages().isEmpty()) << step.change;
            continue;
        }
        EXPECT_EQ(messages.Messages(), QStringList{refusal}) << step.change;
        EXPECT_EQ(RowsShown(grid), shown) << step.change;
        EXPECT_EQ(listedRows(), listed) << step.change;
        EXPECT_EQ((std::pair<std::size_t, int>{history.Entries().size(), history.CurrentIndex()}), undoable)
            << step.change;
        EXPECT_EQ(QApplication::clipboard()->text(), pasted) << step.change;
    }
    EXPECT_EQ(savedRows(), LinesWithTextAndBoxes(grid, firstText, dateCol));
}

// Lines pasted on the one line of an empty list all become printed rows, however many, and a
// thousand of them are one undo step. open: the window, made afresh on an empty document;
// documentTexts: survey and site of the document's rows.
template <class Window>
void ExpectEveryPastedLineBecomesARow(const std::function<Window&()>& open, const TBasicVeltropData& document,
                                      const std::function<QStringList()>& documentTexts, int firstText)
{
    for (const int count : {2, 1000}) {
        SCOPED_TRACE(count);
        Window& window = open();
        StringGrid& grid = *window.DataSheet;
        QStringList pasted;
        QStringList rows;
        for (int i = 1; i <= count; ++i) {
            pasted << QStringLiteral("調査\tNo.%1").arg(i);
            rows << QStringLiteral("調査|No.%1").arg(i);
        }
        QApplication::clipboard()->setText(pasted.join(QStringLiteral("\r\n")));
        grid.setFocus();
        grid.SetSelection({firstText, 1, firstText, 1});
        window.amPaste->trigger();
        EXPECT_EQ(documentTexts(), rows);
        EXPECT_EQ(LinesWithText(grid, firstText), rows);
        EXPECT_EQ(document.GetPrintLabelCount(), count);
        EXPECT_EQ(window.UndoSet.History()->Entries().size(), 1u);
        window.amUndo->trigger();
        EXPECT_TRUE(documentTexts().isEmpty());
        EXPECT_EQ(grid.RowCount(), grid.FixedRows() + 1);
    }
}

// The text of a cell being typed goes into the document when the window closes, through its File
// menu or as its frame's close button closes it. open: the window, made afresh on a document of
// one row; documentTexts: survey and site of the document's rows.
template <class Window>
void ExpectClosingKeepsTheTypedCell(const std::function<Window&()>& open, const std::function<QStringList()>& documentTexts,
                                    int firstText)
{
    const std::function<void(Window&)> closings[] = {
        [](Window& window) { window.mfClose->trigger(); },
        [](Window& window) { window.close(); },
    };
    for (const auto& close : closings) {
        Window& window = open();
        StringGrid& grid = *window.DataSheet;
        grid.setFocus();
        grid.SetRow(1);
        grid.SetCol(firstText + 1);
        grid.ShowInplaceEdit();
        auto* editor = qobject_cast<QLineEdit*>(grid.InplaceEditor());
        ASSERT_NE(editor, nullptr);
        editor->setText(QStringLiteral("No.9"));
        close(window);
        EXPECT_FALSE(window.HasDocument());
        EXPECT_EQ(documentTexts(), QStringList{QStringLiteral("調査|No.9")});
    }
}

// はい to the question whether other rows change too, after a survey was emptied on a line that
// holds a site: the two other lines that held only that survey lose their rows, so no blank label
// is printed. window: on a document of three rows surveyed "S", the first also with the site
// "a"; documentTexts: survey and site of the document's rows.
template <class Window>
void ExpectLinesASharedTextEmptiesLoseTheirRows(Window& window, const TBasicVeltropData& document,
                                                const std::function<QStringList()>& documentTexts, int firstText)
{
    AnsweredDialogs<QMessageBox> yes([](QMessageBox& box) { box.button(QMessageBox::Yes)->click(); });
    TypeInto(*window.DataSheet, firstText, 1, QString());
    EXPECT_EQ(documentTexts(), QStringList{QStringLiteral("|a")});
    EXPECT_EQ(LinesWithText(*window.DataSheet, firstText), QStringList{QStringLiteral("|a")});
    EXPECT_EQ(document.GetPrintLabelCount(), 1);
    window.amUndo->trigger();
    EXPECT_EQ(documentTexts(), QStringList({"S|a", "S|", "S|"}));
}
