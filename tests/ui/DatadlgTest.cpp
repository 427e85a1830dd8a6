/*
 * Tests of the data dialog driven as a person would drive it. The DataDialogTest fixture owns a
 * CountingOwner and a TVeltropData document. Each test puts rows into document.labels, then calls
 * Open, which shows the dialog and finds the window that edits this document. It then works the
 * grid and the menu actions and checks the labels, the window's ShownRows, the redraw count, the
 * messages and the undo history. The shared scenarios from DataWindowTesting get lambdas that
 * reopen the window on Fill's rows and read the rows back as survey|site pairs.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <iterator>

#include "AnsweredDialogs.h"
#include "DataWindowTesting.h"
#include "TestSupport.h"
#include "ui/Datadlg.h"
#include "ui/Datasetupdlg.h"

namespace {

// A label with only its survey and sub_num set. The layer treatment decides from sub_num whether
// the window lists the row.
TLabelData Row(const char* survey, int subNum = 0)
{
    TLabelData row;
    row.survey = QString::fromUtf8(survey);
    row.sub_num = subNum;
    return row;
}

class DataDialogTest : public ::testing::Test {
public:
    // Runs before the members are destroyed, so the dialog closes while owner and document still
    // exist.
    ~DataDialogTest() override { CloseDataDialog(); }

    // OpenWindowOn skips windows that were closed but are not yet deleted, so a test can reopen
    // within one fixture.
    TDataDialog& Open()
    {
        ShowDataDialog(&owner, document);
        return OpenWindowOn<TDataDialog>(owner, document);
    }

    // Writes straight into the document, which the window does not see. Rows must therefore be
    // added before Open.
    void Add(const TLabelData& row) { document.labels.push_back(row); }

    // Rows "調査" with the sites "No.1" onwards, in place of the document's rows.
    void Fill(int rows)
    {
        // Fill(3) gives 調査|No.1, 調査|No.2 and 調査|No.3, each with sub_num 0.
        document.labels.clear();
        for (int i = 1; i <= rows; ++i) {
            Add(Row("調査"));
            document.labels.back().site = QStringLiteral("No.%1").arg(i);
        }
    }

    // A window made afresh on the rows that Fill gives.
    TDataDialog& Reopen(int rows)
    {
        // Closes first so that the new window reads the refilled rows rather than editing the old
        // ones.
        CloseDataDialog();
        Fill(rows);
        return Open();
    }

    // Lists every row in document order, including rows the window does not list.
    QStringList Surveys() const
    {
        QStringList surveys;
        for (const TLabelData& row : document.labels)
            surveys << row.survey;
        return surveys;
    }

    // The dialog's parent, which counts RedrawPreview calls; tests read Redraws to tell whether a
    // change reached the preview.
    CountingOwner owner;
    TVeltropData document;
};

TEST_F(DataDialogTest, MenusHoldTheCheckAllItemsAndTheDataSetup)
{
    TDataDialog& window = Open();
    const QStringList checks = {"  -", "  全てをチェックする(&H)", "  全てのチェックを取り消す(&N)"};
    // Built from the shared File menu, then Edit with the edit items and the two check-all items,
    // then Settings and Help. The context menu repeats the edit and check-all items.
    const QStringList menus = FileMenuTexts(QStringLiteral("名前をつけて保存(&A)...")) + QStringList{"編集(&E)"} +
                              EditTexts() + checks + QStringList{"設定(&S)", "  データ設定(&S)", "ヘルプ(&H)",
                                                                 "  マニュアル(&M)", "(context)"} +
                              EditTexts() + checks;
    EXPECT_EQ(MenuTexts(*window.menuBar(), *window.DialogPopupMenu), menus);
    EXPECT_EQ(window.amPaste->toolTip(), QStringLiteral("貼り付け"));
    EXPECT_EQ(window.amPaste->statusTip(), QStringLiteral("クリップボードの内容を挿入します"));
    EXPECT_EQ(window.amPaste->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_V));
}

TEST_F(DataDialogTest, TheLayerTreatmentDecidesWhichRowsAreListed)
{
    struct Case {
        TProcMultiLayer treatment;
        std::vector<int> shown;
    };
    // With sub_nums -1, 0, 1 and 2, Single lists the rows at indices 0 and 1 (sub_num -1 and 0).
    // Without and Within both list indices 1 to 3 (sub_num 0, 1 and 2).
    const Case cases[] = {{TProcMultiLayer::Single, {0, 1}},
                          {TProcMultiLayer::Without, {1, 2, 3}},
                          {TProcMultiLayer::Within, {1, 2, 3}}};
    for (const Case& c : cases) {
        document.labels.clear();
        for (int sub : {-1, 0, 1, 2})
            Add(Row("調査", sub));
        document.proc_m_layer = c.treatment;
        TDataDialog& window = Open();
        EXPECT_EQ(window.ShownRows, c.shown) << int(c.treatment);
        // One fixed header row plus one grid line per listed row.
        EXPECT_EQ(window.DataSheet->RowCount(), 1 + int(c.shown.size()));
        CloseDataDialog();
    }
}

TEST_F(DataDialogTest, TheEmptyListHasOneTickedRowThatTypingMakesReal)
{
    TDataDialog& window = Open();
    StringGrid& grid = *window.DataSheet;
    // An empty document still shows the header and one spare line, whose box is ticked.
    ASSERT_EQ(grid.RowCount(), 2);
    EXPECT_TRUE(grid.GetCheckBoxState(0, 1));
    // A line without a row takes no tick, and nothing is said.
    MessageRecorder messages;
    // Mimics a click: the box state changes first, then the window's handler hears of it.
    grid.SetCheckBoxState(0, 1, false);
    grid.OnCheckBoxClick(&grid, 0, 1, false);
    EXPECT_TRUE(grid.GetCheckBoxState(0, 1));
    EXPECT_TRUE(messages.Messages().isEmpty());
    // No row was changed, so the preview is not redrawn.
    EXPECT_EQ(owner.Redraws, 0);

    // A move below the list appends a line with a ticked box; the empty line above it gets no row.
    grid.setFocus();
    grid.SetCol(1);
    grid.SetRow(1);
    QTest::keyClick(&grid, Qt::Key_Down);
    ASSERT_EQ(grid.RowCount(), 3);
    EXPECT_TRUE(window.ShownRows.empty());
    EXPECT_TRUE(grid.GetCheckBoxState(0, 2));
    EXPECT_EQ(owner.Redraws, 0);
    TypeInto(grid, 1, 2, QStringLiteral("調査"));
    ASSERT_EQ(document.labels.size(), 1u);
    EXPECT_EQ(document.labels[0].survey, QStringLiteral("調査"));
    EXPECT_EQ(document.labels[0].sub_num, 0);
    EXPECT_EQ(window.ShownRows, (std::vector<int>{TDataDialog::NoRow, 0}));
    // Creating the row is the first change the preview hears of.
    EXPECT_EQ(owner.Redraws, 1);

    // Below a list that covers every line, the new line gets its ticked box too, so that the row
    // typed into it stays printed through a later read-back.
    QTest::keyClick(&grid, Qt::Key_Down);
    ASSERT_EQ(grid.RowCount(), 4);
    EXPECT_TRUE(grid.GetCheckBoxState(0, 3));
    TypeInto(grid, 2, 3, QStringLiteral("No.2"));
    ASSERT_EQ(document.labels.size(), 2u);
    grid.setFocus();
    // Deleting the depth cells of both lines makes the window read the lines back. A row created
    // without a tick would lose its print flag here.
    grid.SetSelection({3, 2, 3, 3});
    window.amDelete->trigger();
    EXPECT_TRUE(document.labels[0].print);
    EXPECT_TRUE(document.labels[1].print);
    EXPECT_EQ(document.labels[1].site, QStringLiteral("No.2"));
}

TEST_F(DataDialogTest, CellsAreCheckedAsTyped)
{
    struct Case {
        int col;
        const char* typed;
        bool valid;
        const char* text;
    };
    // Column 0 takes any text but "FALSE" as "true". Column 3 refuses a comma decimal and a value
    // too large. Column 4 refuses letters, empty text and full-width digits. Column 7 turns the
    // era date H31.4.30 into 2019/04/30, and it refuses and empties a non-date or an empty cell,
    // while an empty column 5 passes.
    const Case cases[] = {
        {0, "FALSE", true, "FALSE"},       {0, "x", true, "true"},          {3, "12.5", true, "12.5"},
        {3, "1,5", false, "1,5"},          {4, "abc", false, "abc"},        {4, "", false, ""},
        {7, "H31.4.30", true, "2019/04/30"}, {7, "いつか", false, ""},      {7, "", false, ""},
        {5, "", true, ""},                 {3, "99999999", false, "99999999"}, {4, "２．１５", false, "２．１５"},
    };
    Add(Row("調査"));
    TDataDialog& window = Open();
    StringGrid& grid = *window.DataSheet;
    // A refused cell is told of by the grid, not by a message.
    MessageRecorder messages;
    for (const Case& c : cases) {
        QString text = QString::fromUtf8(c.typed);
        // Starts true so that a false result can only come from the handler.
        bool valid = true;
        grid.OnCellValidate(&grid, c.col, 1, text, valid);
        EXPECT_EQ(valid, c.valid) << c.col << ' ' << c.typed;
        EXPECT_EQ(text, QString::fromUtf8(c.text)) << c.col << ' ' << c.typed;
    }
    // Only the accepted 12.5 reached the row's depth. The refused 99999999 after it left the
    // stored value alone.
    EXPECT_EQ(document.labels[0].show_st_depth.ToText(), QStringLiteral("12.50"));
    EXPECT_EQ(document.labels.size(), 1u);
    EXPECT_TRUE(messages.Messages().isEmpty()) << messages.Messages().join(u'\n').toStdString();
}

TEST_F(DataDialogTest, TheSameOldTextChangesInListedRowsOnly)
{
    for (bool yes : {true, false}) {
        document.labels.clear();
        document.proc_m_layer = TProcMultiLayer::Without;
        Add(Row("A"));
        Add(Row("A", -1));
        Add(Row("A", 1));
        Add(Row("B"));
        TDataDialog& window = Open();
        QStringList asked;
        AnsweredDialogs<QMessageBox> answers([&](QMessageBox& box) {
            asked << box.text();
            box.button(yes ? QMessageBox::Yes : QMessageBox::No)->click();
        });
        TypeInto(*window.DataSheet, 1, 1, QStringLiteral("新"));
        EXPECT_EQ(asked, QStringList{QStringLiteral("他の同じ調査名も更新しますか?")});
        // On yes, the listed row 2 with the same old text "A" follows the edit, but the hidden row
        // 1 keeps "A" either way.
        EXPECT_EQ(Surveys(), yes ? QStringList({"新", "A", "新", "B"}) : QStringList({"新", "A", "A", "B"}));
        EXPECT_EQ(window.DataSheet->Cells(1, 2), yes ? QStringLiteral("新") : QStringLiteral("A"));
        // Only the edited row holds its old text now: nothing is asked.
        TypeInto(*window.DataSheet, 1, 3, QStringLiteral("C"));
        EXPECT_EQ(asked.size(), 1);
        CloseDataDialog();
    }
}

TEST_F(DataDialogTest, PasteAndUndoAreReadBackAndABadDepthChangesNothing)
{
    for (const char* survey : {"A", "B", "C"})
        Add(Row(survey));
    TDataDialog& window = Open();
    StringGrid& grid = *window.DataSheet;
    grid.setFocus();
    grid.SetSelection({1, 1, 1, 1});
    QApplication::clipboard()->setText(QStringLiteral("a\tb\r\nc\td"));
    window.amPaste->trigger();
    EXPECT_EQ(Surveys(), QStringList({"a", "c", "C"}));
    EXPECT_EQ(document.labels[1].site, QStringLiteral("d"));
    EXPECT_EQ(owner.Redraws, 1);
    // A single Undo takes back both pasted lines, sites included.
    window.amUndo->trigger();
    EXPECT_EQ(Surveys(), QStringList({"A", "B", "C"}));
    EXPECT_EQ(document.labels[1].site, QString());

    grid.SetSelection({1, 3, 1, 3});
    // The third cell lands in the depth column and is not a number, so the whole paste is refused.
    QApplication::clipboard()->setText(QStringLiteral("Z\tz\tnot a depth"));
    MessageRecorder messages;
    window.amPaste->trigger();
    EXPECT_EQ(messages.Messages().size(), 1);
    // The refused paste leaves the surveys as the Undo left them, and exactly one message is
    // shown.
    EXPECT_EQ(Surveys(), QStringList({"A", "B", "C"}));
    EXPECT_EQ(owner.Redraws, 2);
}

// A Cut refused for a bad cell elsewhere in the list takes nothing out: the cut cell and the
// clipboard stay as they were.
TEST_F(DataDialogTest, ARefusedCutLeavesTheClipboardAsItWas)
{
    for (const char* survey : {"A", "B"})
        Add(Row(survey));
    TDataDialog& window = Open();
    StringGrid& grid = *window.DataSheet;
    // A depth the window's checks never saw.
    grid.SetCells(3, 1, QStringLiteral("x"));
    QApplication::clipboard()->setText(QStringLiteral("held"));
    grid.setFocus();
    grid.SetSelection({1, 2, 1, 2});
    MessageRecorder messages;
    window.amCut->trigger();
    ASSERT_EQ(messages.Messages().size(), 1);
    EXPECT_TRUE(messages.Messages()[0].endsWith(QStringLiteral("切り取りませんでした。")));
    EXPECT_EQ(grid.Cells(1, 2), QStringLiteral("B"));
    EXPECT_EQ(Surveys(), QStringList({"A", "B"}));
    // The clipboard still holds what it held, so the refused cut copied nothing.
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("held"));
}

TEST_F(DataDialogTest, EachUndoTakesBackOneChangeTypedOrDeleted)
{
    for (const char* survey : {"A", "B", "C"}) {
        Add(Row(survey));
        // Sites are the lower-case surveys, "a" to "c", so each line has two texts to type over
        // and delete.
        document.labels.back().site = document.labels.back().survey.toLower();
    }
    TDataDialog& window = Open();
    ExpectEachUndoTakesBackOneChange(window, 1, [this] { return SurveysAndSites(document.labels); });
}

TEST_F(DataDialogTest, EveryChangeOfRowsKeepsTheSwitchedOffPlaces)
{
    const int perSheet = document.PaperSetup.horz_labels * document.PaperSetup.vert_labels;
    // One sheet's worth of rows less one, as the shared scenario needs; column 1 holds the survey.
    const auto open = [&]() -> TDataDialog& { return Reopen(perSheet - 1); };
    ExpectSwitchedOffPlaceKept<TDataDialog>(open, document, 1);

    // New lines below the list make no rows; two lines pasted into them make two, printed.
    TDataDialog& window = open();
    document.Sheets.clear();
    document.UpdateSheets();
    document.Sheets[0].SetPrintable(1, 0, false);
    owner.Redraws = 0;
    // The two new lines stay empty, so no row is made and nothing is redrawn.
    MoveBelowTheList(*window.DataSheet, 1);
    MoveBelowTheList(*window.DataSheet, 1);
    EXPECT_EQ(int(document.labels.size()), perSheet - 1);
    EXPECT_EQ(owner.Redraws, 0);
    QApplication::clipboard()->setText(QStringLiteral("P\tp\r\nQ\tq"));
    window.DataSheet->SetSelection({1, perSheet, 1, perSheet});
    window.amPaste->trigger();
    ASSERT_EQ(int(document.labels.size()), perSheet + 1);
    EXPECT_TRUE(document.labels.back().print);
    EXPECT_FALSE(document.Sheets[0].GetPrintable(1, 0));
    // With one place switched off, the first sheet prints perSheet - 1 rows, so perSheet + 1
    // printed rows need a second sheet.
    EXPECT_EQ(document.Sheets.size(), 2u);
    EXPECT_EQ(owner.Redraws, 1);
}

TEST_F(DataDialogTest, UndoOfATypedRowTakesItOutOfTheDocument)
{
    // Runs with 0 rows (typing into the spare line) and with 1 row (typing below the list).
    ExpectUndoTakesTypedRowsBack<TDataDialog>(
        [&](int rows) -> TDataDialog& { return Reopen(rows); },
        [&] { return SurveysAndSites(document.labels); }, 1);
}

// After a Delete, a Paste or an Undo the document holds a row for exactly the listed lines with
// text: a line left empty loses its row, and an Undo returns that very row to its place, with what
// the grid does not show, among the rows the list does not show; a line pasted below the list gets
// one.
TEST_F(DataDialogTest, AfterAnUndoTheDocumentHoldsExactlyTheLinesWithText)
{
    const int none = TDataDialog::NoRow;
    document.proc_m_layer = TProcMultiLayer::Single;
    Add(Row("T1", -1));
    // A depth the grid does not show must still come back with the row after the Undo.
    document.labels.back().test_st_depth = QStringLiteral("1.15");
    Add(Row("T1a", 1));
    Add(Row("T2"));
    TDataDialog& window = Open();
    StringGrid& grid = *window.DataSheet;
    ASSERT_EQ(window.ShownRows, (std::vector<int>{0, 2}));
    grid.setFocus();
    grid.SetSelection({1, 1, 8, 1});
    window.amDelete->trigger();
    MoveBelowTheList(grid, 1);
    QApplication::clipboard()->setText(QStringLiteral("P\tp"));
    grid.SetSelection({1, 3, 1, 3});
    window.amPaste->trigger();
    // The emptied line's row leaves and the line pasted below the list gets one, after the row
    // that the list does not show.
    EXPECT_EQ(Surveys(), QStringList({"T1a", "T2", "P"}));
    EXPECT_EQ(window.ShownRows, (std::vector<int>{none, 1, 2}));
    // A later change that the first Undo below takes back, so that the state after the paste is
    // reached again.
    TypeInto(grid, 5, 2, QStringLiteral("砂"));

    window.amUndo->trigger();
    EXPECT_EQ(Surveys(), QStringList({"T1a", "T2", "P"}));
    EXPECT_EQ(window.ShownRows, (std::vector<int>{none, 1, 2}));
    EXPECT_TRUE(document.labels[2].print);
    {
        MessageRecorder messages;
        grid.SetCheckBoxState(0, 1, false);
        grid.OnCheckBoxClick(&grid, 0, 1, false);
        EXPECT_TRUE(messages.Messages().isEmpty());
        EXPECT_TRUE(grid.GetCheckBoxState(0, 1));
    }
    TypeInto(grid, 1, 1, QStringLiteral("新"));
    EXPECT_EQ(Surveys(), QStringList({"新", "T1a", "T2", "P"}));
    // A row typed into the empty line goes in before the others, which shifts the indices of the
    // existing lines by one.
    EXPECT_EQ(window.ShownRows, (std::vector<int>{0, 2, 3}));
    EXPECT_EQ(document.labels[0].sub_num, 0);
    EXPECT_TRUE(grid.GetCheckBoxState(0, 1));

    window.amUndo->trigger();
    EXPECT_EQ(Surveys(), QStringList({"T1a", "T2", "P"}));
    // Undoing the paste removes row P and the line it was pasted into.
    window.amUndo->trigger();
    EXPECT_EQ(Surveys(), QStringList({"T1a", "T2"}));
    EXPECT_EQ(window.ShownRows, (std::vector<int>{none, 1}));
    window.amUndo->trigger();
    // Undoing the Delete returns the very row T1 to index 0, with its sub_num and its hidden
    // depth.
    EXPECT_EQ(Surveys(), QStringList({"T1", "T1a", "T2"}));
    EXPECT_EQ(window.ShownRows, (std::vector<int>{0, 2}));
    EXPECT_EQ(document.labels[0].sub_num, -1);
    EXPECT_EQ(document.labels[0].test_st_depth.ToText(), QStringLiteral("1.15"));
}

TEST_F(DataDialogTest, TextPastedIntoALineAnUndoEmptiedMakesItsRow)
{
    const int none = TDataDialog::NoRow;
    Add(Row("A"));
    Add(Row("B"));
    TDataDialog& window = Open();
    StringGrid& grid = *window.DataSheet;
    grid.setFocus();
    grid.SetSelection({1, 1, 8, 1});
    window.amDelete->trigger();
    TypeInto(grid, 5, 2, QStringLiteral("砂"));
    window.amUndo->trigger();
    ASSERT_EQ(window.ShownRows, (std::vector<int>{none, 0}));

    QApplication::clipboard()->setText(QStringLiteral("P\tp"));
    grid.SetSelection({1, 1, 1, 1});
    window.amPaste->trigger();
    // What the list shows is what is printed and saved.
    EXPECT_EQ(Surveys(), QStringList({"P", "B"}));
    // The pasted line gets a row again, placed before B to keep the grid's order.
    EXPECT_EQ(window.ShownRows, (std::vector<int>{0, 1}));
    EXPECT_EQ(document.labels[0].site, QStringLiteral("p"));
    EXPECT_TRUE(document.labels[0].print);
    EXPECT_TRUE(grid.GetCheckBoxState(0, 1));

    window.amUndo->trigger();
    // Only the paste is undone, so the emptied line stays without a row.
    EXPECT_EQ(Surveys(), QStringList({"B"}));
}

// The listed rows follow the grid's lines with text through every kind of change, with rows
// that the layer treatment does not list among them or not; those stay as they were.
TEST_F(DataDialogTest, ListedRowsFollowTheLinesThroughEveryChange)
{
    for (const bool hidden : {false, true}) {
        SCOPED_TRACE(hidden);
        document.labels.clear();
        document.proc_m_layer = TProcMultiLayer::Single;
        document.PaperSetup.horz_labels = 1;
        // Two labels per sheet, as the shared scenario expects.
        document.PaperSetup.vert_labels = 2;
        const auto hide = [&](const char* survey, int subNum) {
            if (!hidden)
                return;
            Add(Row(survey, subNum));
            // Unprinted rows with sub_num above 0, which Single does not list. They sit around the
            // listed rows to check that edits step over them.
            document.labels.back().print = false;
        };
        hide("h1", 1);
        for (const char* survey : {"A", "B", "C"}) {
            // B with sub_num -1 is still listed under Single, alongside A and C with 0.
            Add(Row(survey, survey[0] == 'B' ? -1 : 0));
            document.labels.back().site = QString::fromUtf8(survey).toLower();
            hide("h2", 2);
        }
        const std::vector<TLabelData> before = document.labels;
        TDataDialog& window = Open();
        // Builds the same form as LinesWithTextAndBoxes: box, survey, site and date, for the rows
        // Single lists (sub_num 0 or below).
        const auto listedOf = [](const TVeltropData& sheet) {
            QStringList rows;
            for (const TLabelData& row : sheet.labels)
                if (row.sub_num <= 0)
                    rows << QString::fromUtf16(row.print ? u"☑" : u"☐") + row.survey + u'|' + row.site + u'|'
                                + TDataListWindow::DateCellText(row.date);
            return rows;
        };
        // Saves to a temporary file and loads it into a fresh document, so the check covers what
        // the file holds.
        const auto saved = [&] {
            QTemporaryDir folder;
            const QString file = folder.filePath(QStringLiteral("list.slm"));
            TVeltropData opened;
            EXPECT_TRUE(document.SaveToFile(file) && opened.LoadFromFile(file));
            return listedOf(opened);
        };
        // Column 1 is the survey and column 7 the date.
        ExpectListedRowsFollowTheLines(window, document, [&] { return listedOf(document); }, saved, 1, 7);
        const auto unlisted = [](const std::vector<TLabelData>& rows) {
            std::vector<TLabelData> kept;
            std::copy_if(rows.begin(), rows.end(), std::back_inserter(kept), [](const TLabelData& row) { return row.sub_num > 0; });
            return kept;
        };
        // The unlisted rows must keep their content and their order through every step.
        EXPECT_EQ(unlisted(document.labels), unlisted(before));
        CloseDataDialog();
    }
}

// Two lines copied and pasted below the list are saved with the rows above them; a line whose
// every text is deleted leaves the file.
TEST_F(DataDialogTest, WhatTheListShowsIsSaved)
{
    Fill(2);
    TDataDialog& window = Open();
    StringGrid& grid = *window.DataSheet;
    grid.setFocus();
    // Copies every text column of both lines.
    grid.SetSelection({1, 1, 8, 2});
    window.amCopy->trigger();
    MoveBelowTheList(grid, 1);
    MoveBelowTheList(grid, 1);
    grid.SetSelection({1, 3, 1, 3});
    window.amPaste->trigger();
    grid.SetSelection({1, 1, 8, 1});
    window.amDelete->trigger();
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("list.slm"));
    ASSERT_TRUE(document.SaveToFile(file));
    TVeltropData saved;
    ASSERT_TRUE(saved.LoadFromFile(file));
    EXPECT_EQ(SurveysAndSites(saved.labels), QStringList({"調査|No.2", "調査|No.1", "調査|No.2"}));
    EXPECT_EQ(document.GetPrintLabelCount(), 3);
}

// A row made for a pasted line is printed in every state that holds it: its box is part of the
// step that made it, though the line's box was unticked before.
TEST_F(DataDialogTest, APastedRowStaysPrintedAfterAnUndoOfALaterChange)
{
    Add(Row("A"));
    Add(Row("B"));
    TDataDialog& window = Open();
    StringGrid& grid = *window.DataSheet;
    grid.SetCheckBoxState(0, 1, false);
    // Row A becomes unprinted before its line is emptied.
    grid.OnCheckBoxClick(&grid, 0, 1, false);
    grid.setFocus();
    grid.SetSelection({1, 1, 8, 1});
    window.amDelete->trigger();
    TypeInto(grid, 5, 2, QStringLiteral("砂"));
    window.amUndo->trigger();
    QApplication::clipboard()->setText(QStringLiteral("P\tp"));
    grid.SetSelection({1, 1, 1, 1});
    // The line's box was unticked before, but the row made for the paste is printed.
    window.amPaste->trigger();
    TypeInto(grid, 2, 2, QStringLiteral("No.2"));
    // Undoing the later typing goes back to the state of the paste, which includes the tick.
    window.amUndo->trigger();
    EXPECT_EQ(Surveys(), QStringList({"P", "B"}));
    EXPECT_TRUE(document.labels[0].print);
    EXPECT_TRUE(grid.GetCheckBoxState(0, 1));
}

TEST_F(DataDialogTest, UndoTakesBackATickAndCheckAll)
{
    Add(Row("A"));
    Add(Row("B"));
    TDataDialog& window = Open();
    StringGrid& grid = *window.DataSheet;
    // As a click does: the box changes, then the window hears of it.
    grid.SetCheckBoxState(0, 1, false);
    grid.OnCheckBoxClick(&grid, 0, 1, false);
    window.amCheckAll->trigger();
    grid.setFocus();
    // The first Undo takes back Check All, which leaves the earlier untick in place.
    window.amUndo->trigger();
    EXPECT_FALSE(grid.GetCheckBoxState(0, 1));
    EXPECT_FALSE(document.labels[0].print);
    // The second Undo takes back the untick.
    window.amUndo->trigger();
    EXPECT_TRUE(grid.GetCheckBoxState(0, 1));
    EXPECT_TRUE(document.labels[0].print);
}

TEST_F(DataDialogTest, EveryPastedLineBecomesARow)
{
    ExpectEveryPastedLineBecomesARow<TDataDialog>(
        [&]() -> TDataDialog& { return Reopen(0); },
        document, [&] { return SurveysAndSites(document.labels); }, 1);
}

TEST_F(DataDialogTest, ClosingKeepsTheCellBeingTyped)
{
    ExpectClosingKeepsTheTypedCell<TDataDialog>(
        [&]() -> TDataDialog& { return Reopen(1); },
        [&] { return SurveysAndSites(document.labels); }, 1);
}

TEST_F(DataDialogTest, LinesASharedTextEmptiesLoseTheirRows)
{
    // Three rows surveyed "S"; only the first has a site.
    for (const char* site : {"a", "", ""}) {
        Add(Row("S"));
        document.labels.back().site = QString::fromUtf8(site);
    }
    ExpectLinesASharedTextEmptiesLoseTheirRows(Open(), document, [&] { return SurveysAndSites(document.labels); }, 1);
}

// Rows taken out of the document are kept for an Undo only while a state that the history can
// still go back to holds them, however often a list is deleted and pasted again.
TEST_F(DataDialogTest, RowsTakenOutAreKeptOnlyWhileAnUndoCanBringThemBack)
{
    // Each cycle adds history entries that hold all 20 lines. The bound below shows that removed
    // rows are dropped once the history can no longer reach them.
    constexpr int lines = 20;
    Fill(lines);
    TDataDialog& window = Open();
    StringGrid& grid = *window.DataSheet;
    grid.setFocus();
    grid.SetSelection({1, 1, 8, lines});
    window.amCopy->trigger();
    for (int cycle = 0; cycle < 30; ++cycle) {
        window.amDelete->trigger();
        window.amPaste->trigger();
        window.amUndo->trigger();
        window.amPaste->trigger();
        // At most MaxEntries + 1 states of 20 rows each can be held.
        ASSERT_LE(window.KeptRowCount(), std::size_t{TQdUndoHistory::MaxEntries + 1} * lines) << cycle;
    }
    // What the history can still reach comes back.
    for (int i = 0; i < TQdUndoHistory::MaxEntries; ++i)
        window.amUndo->trigger();
    EXPECT_EQ(LinesWithText(grid, 1), SurveysAndSites(document.labels));
    EXPECT_EQ(document.labels.size(), std::size_t{lines});
}

TEST_F(DataDialogTest, CheckAllAndUncheckAllTickTheListedRows)
{
    document.proc_m_layer = TProcMultiLayer::Single;
    Add(Row("A"));
    // Under Single, B with sub_num 1 is not listed, so the check-all commands must leave its print
    // flag alone.
    Add(Row("B", 1));
    TDataDialog& window = Open();
    window.amUncheckAll->trigger();
    EXPECT_FALSE(document.labels[0].print);
    EXPECT_TRUE(document.labels[1].print);
    EXPECT_FALSE(window.DataSheet->GetCheckBoxState(0, 1));
    // Only the handler is called here, with the box already cleared by Uncheck All.
    window.DataSheet->OnCheckBoxClick(window.DataSheet, 0, 1, true);
    EXPECT_TRUE(document.labels[0].print);
    window.amCheckAll->trigger();
    EXPECT_TRUE(window.DataSheet->GetCheckBoxState(0, 1));
    // One redraw each for Uncheck All, the click and Check All.
    EXPECT_EQ(owner.Redraws, 3);
}

TEST_F(DataDialogTest, TheDataSetupRelistsOnlyWhenConfirmed)
{
    document.proc_m_layer = TProcMultiLayer::Without;
    // Under Without, only "part" (index 1) is listed at first.
    Add(Row("whole", -1));
    Add(Row("part", 1));
    TDataDialog& window = Open();
    for (bool confirm : {false, true}) {
        AnsweredDialogs<TDataSetupDialog> answers([&](TDataSetupDialog& d) {
            // The first treatment button, which lists only the row "whole" once confirmed.
            d.ProcMultiLayerItems->button(0)->click();
            (confirm ? d.OkButton : d.CancelButton)->click();
        });
        window.msSetup->trigger();
        EXPECT_EQ(window.ShownRows, confirm ? std::vector<int>{0} : std::vector<int>{1}) << confirm;
        // Cancel keeps the list and redraws nothing; OK relists and redraws once.
        EXPECT_EQ(owner.Redraws, confirm ? 1 : 0);
    }
    EXPECT_EQ(window.DataSheet->Cells(1, 1), QStringLiteral("whole"));
}

}  // namespace
