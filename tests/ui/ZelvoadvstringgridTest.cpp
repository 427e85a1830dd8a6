/*
 * Tests the grid command object, TZelvoAdvStringGrid, attached to a StringGrid the way a window
 * attaches it. Each test fixture wires the grid's paste, key-down and key-press callbacks to the
 * command object, then drives it in one of two ways: by calling commands directly with the grid or
 * its inplace editor as sender, or by sending real key and mouse input. Commands find the grid
 * from the sender widget. They act on cell texts outside edit mode and on the editor's text inside
 * it. The expectations read back cell texts, the system clipboard, the cursor cell and the row
 * count.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <set>
#include <utility>

#include "HeardCells.h"
#include "ui/StringGrid.h"
#include "ui/Zelvoadvstringgrid.h"
#include "ui/Zelvoadvstringgridhelper.h"

namespace {

// Reads the application-wide clipboard, which every test shares, so a test sets or produces the
// clipboard text before it checks it.
QString ClipboardText()
{
    return QApplication::clipboard()->text();
}

void SetClipboardText(const QString& text)
{
    QApplication::clipboard()->setText(text);
}

// A grid with one header row, no fixed column, four columns and four data rows holding "a1" ... "d4"
// (column letter, row number); the commands are wired as a window wires them.
class GridCommandsTest : public ::testing::Test {
protected:
    // Fill runs before the callbacks are wired, so filling the grid never reaches the command
    // object.
    GridCommandsTest()
    {
        Fill(4, 5);
        // The lambdas capture this, so each callback reaches the fixture's own command object.
        grid.OnClipboardPasteDone = [this](const TGridRect& cells) { commands.GridClipboardPasteDone(&grid, cells); };
        grid.OnKeyDown = [this](QObject* sender, int& key, Qt::KeyboardModifiers shift) {
            return commands.GridKeyDown(sender, key, shift);
        };
        grid.OnKeyPress = [this](QObject* sender, int& key) { return commands.GridKeyPress(sender, key); };
        // The grid is sized and shown so that its editor, key events and viewport geometry behave
        // as they do in a real window.
        grid.resize(600, 300);
        grid.show();
    }

    // Row 0 holds the column letters and the data rows hold letter plus row number, so column 2 of
    // row 3 holds "c3". Callers reuse this to reset the grid between loop cases. The fixed-cell
    // and editor callbacks are left as they were.
    void Fill(int cols, int rows)
    {
        grid.SetColCount(cols);
        grid.SetRowCount(rows);
        for (int c = 0; c < cols; ++c) {
            grid.SetCells(c, 0, QString(QChar(u'A' + c)));
            for (int r = 1; r < rows; ++r)
                grid.SetCells(c, r, QString(QChar(u'a' + c)) + QString::number(r));
        }
        // The cursor goes back to column 0 of the first data row, so every case starts from the
        // same cell.
        grid.SetCol(0);
        grid.SetRow(1);
    }

    // Every row, cells joined by ",", rows by " | ".
    QString Texts() const
    {
        // The header row is included, which is why expectations begin with the header string.
        QStringList rows;
        for (int r = 0; r < grid.RowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < grid.ColCount(); ++c)
                cells.append(grid.Cells(c, r));
            rows.append(cells.join(u','));
        }
        return rows.join(QStringLiteral(" | "));
    }

    void Select(int left, int top, int right, int bottom)
    {
        // The arguments are columns first, then rows: left, top, right, bottom.
        grid.SetSelection({left, top, right, bottom});
    }

    // Opens the editor on a cell holding text, everything in it selected.
    QLineEdit* EditCell(int col, int row, const QString& text)
    {
        grid.SetCells(col, row, text);
        grid.SetCol(col);
        grid.SetRow(row);
        grid.ShowInplaceEdit();
        // The cast gives null when the editor is not a line edit, so callers assert on the result
        // before using it.
        auto* line = qobject_cast<QLineEdit*>(grid.InplaceEditor());
        if (line)
            line->selectAll();
        return line;
    }

    int Key(int key, Qt::KeyboardModifiers shift = Qt::NoModifier)
    {
        // Calls the key handler directly, without any event. A returned 0 means the handler
        // consumed the key; an unchanged code means the grid should handle it.
        commands.GridKeyDown(&grid, key, shift);
        return key;
    }

    StringGrid grid;
    // Declared after the grid, so it is destroyed before the grid.
    TZelvoAdvStringGrid commands;
};

const QString header = QStringLiteral("A,B,C,D");

TEST_F(GridCommandsTest, CellCommandsOutsideEditMode)
{
    Select(1, 2, 2, 3);
    EXPECT_EQ(commands.CopySelection(&grid), &grid);
    // The copy separates cells with a tab and rows with CRLF, and adds no CRLF after the last row.
    // Copying leaves the cells unchanged.
    EXPECT_EQ(ClipboardText(), QStringLiteral("b2\tc2\r\nb3\tc3"));
    EXPECT_EQ(Texts(), header + " | a1,b1,c1,d1 | a2,b2,c2,d2 | a3,b3,c3,d3 | a4,b4,c4,d4");

    Select(0, 1, 0, 2);
    EXPECT_EQ(commands.DeleteSelection(&grid), &grid);
    EXPECT_EQ(Texts(), header + " | ,b1,c1,d1 | ,b2,c2,d2 | a3,b3,c3,d3 | a4,b4,c4,d4");

    Select(3, 3, 3, 4);
    EXPECT_EQ(commands.CutSelection(&grid), &grid);
    EXPECT_EQ(ClipboardText(), QStringLiteral("d3\r\nd4"));
    EXPECT_EQ(Texts(), header + " | ,b1,c1,d1 | ,b2,c2,d2 | a3,b3,c3, | a4,b4,c4,");

    // Pasting starts at the selection's corner and stops at the last column; lines below the last
    // row get rows of their own.
    SetClipboardText(QStringLiteral("x\ty\tz\r\nu\tv\tw\r\n"));
    Select(2, 4, 2, 4);
    EXPECT_EQ(commands.PasteSelection(&grid), &grid);
    // The clipboard has three columns, but the paste starts at column 2, so only x and y fit and z
    // is dropped. The trailing CRLF does not make a third line.
    EXPECT_EQ(Texts(), header + " | ,b1,c1,d1 | ,b2,c2,d2 | a3,b3,c3, | a4,b4,x,y | ,,u,v");
    EXPECT_EQ(grid.Selection(), (TGridRect{2, 4, 2, 4}));
}

// The view is told of every cell that Delete, Cut or Paste changed, else it would go on showing
// the old texts there.
TEST_F(GridCommandsTest, TheViewHearsOfEveryCellACellCommandChanged)
{
    // Each case holds a pointer to a command member, so one loop runs delete, cut and paste
    // against the same 2-by-2 selection.
    const struct {
        const char* name;
        StringGrid* (TZelvoAdvStringGrid::*command)(QWidget*);
    } cases[] = {{"delete", &TZelvoAdvStringGrid::DeleteSelection},
                 {"cut", &TZelvoAdvStringGrid::CutSelection},
                 {"paste", &TZelvoAdvStringGrid::PasteSelection}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        Fill(4, 5);
        // The clipboard block is exactly 2 by 2, so paste changes the same four cells that delete
        // and cut clear.
        SetClipboardText(QStringLiteral("x\ty\r\nu\tv"));
        Select(1, 2, 2, 3);
        QSignalSpy told(grid.model(), &QAbstractItemModel::dataChanged);
        (commands.*each.command)(&grid);
        // The expected pairs cover the selected block, rows 2 and 3 by columns 1 and 2, with the
        // row first.
        EXPECT_EQ(HeardCells(told, grid.FixedRows()), (std::set<std::pair<int, int>>{{2, 1}, {2, 2}, {3, 1}, {3, 2}}));
    }
}

// A sender that is neither a grid nor inside one gives nullptr, and so does a null sender, and no
// cell changes.
TEST_F(GridCommandsTest, CommandsWithoutAGridDoNothing)
{
    QPushButton elsewhere;
    TGridRect rect;
    EXPECT_EQ(commands.DeleteSelection(&elsewhere), nullptr);
    EXPECT_EQ(commands.DeleteSelection(nullptr), nullptr);
    EXPECT_EQ(commands.DeleteRows(&elsewhere, rect), nullptr);
    EXPECT_EQ(Texts(), header + " | a1,b1,c1,d1 | a2,b2,c2,d2 | a3,b3,c3,d3 | a4,b4,c4,d4");
}

TEST_F(GridCommandsTest, APastedBlockRepeatsDownASelectionOfWholeCopies)
{
    struct Case {
        const char* clipboard;
        int bottom;  // the selection runs from row 1 in column 1
        const char* texts;
    };
    // A block repeats only as many whole times as the selected rows hold it. Two lines into rows 1
    // to 3 fill rows 1 and 2 only. Into rows 1 to 4 they fill all four rows. A single cell takes
    // the block once.
    const Case cases[] = {
        {"x", 3, "a1,x,c1,d1 | a2,x,c2,d2 | a3,x,c3,d3 | a4,b4,c4,d4"},
        {"x\r\ny", 3, "a1,x,c1,d1 | a2,y,c2,d2 | a3,b3,c3,d3 | a4,b4,c4,d4"},
        {"x\r\ny", 4, "a1,x,c1,d1 | a2,y,c2,d2 | a3,x,c3,d3 | a4,y,c4,d4"},
        {"x\ty", 2, "a1,x,y,d1 | a2,x,y,d2 | a3,b3,c3,d3 | a4,b4,c4,d4"},
        {"x", 1, "a1,x,c1,d1 | a2,b2,c2,d2 | a3,b3,c3,d3 | a4,b4,c4,d4"},
    };
    for (const Case& c : cases) {
        Fill(4, 5);
        SetClipboardText(QString::fromUtf8(c.clipboard));
        Select(1, 1, 1, c.bottom);
        commands.PasteSelection(&grid);
        EXPECT_EQ(Texts(), header + " | " + QString::fromUtf8(c.texts)) << c.clipboard << " " << c.bottom;
    }
}

TEST_F(GridCommandsTest, RowCommandsTakeWholeRowsOnlyWhenEveryColumnIsSelected)
{
    struct Case {
        TGridRect selection;
        TGridRect rows;
        const char* copied;
        const char* afterInsert;
        const char* afterDelete;
    };
    // A selection spanning all four columns gives back the same rows. The second case, missing
    // column 0, shrinks to its top row 2. Even so, every case copies all four cells of each row.
    // Insert adds as many empty rows as the returned rectangle spans, above its top. Delete
    // removes those rows.
    const Case cases[] = {
        {{0, 2, 3, 3}, {0, 2, 3, 3}, "a2\tb2\tc2\td2\r\na3\tb3\tc3\td3",
         "a1,b1,c1,d1 | ,,, | ,,, | a2,b2,c2,d2 | a3,b3,c3,d3 | a4,b4,c4,d4", "a1,b1,c1,d1 | a4,b4,c4,d4"},
        {{1, 2, 3, 3}, {1, 2, 3, 2}, "a2\tb2\tc2\td2",
         "a1,b1,c1,d1 | ,,, | a2,b2,c2,d2 | a3,b3,c3,d3 | a4,b4,c4,d4", "a1,b1,c1,d1 | a3,b3,c3,d3 | a4,b4,c4,d4"},
        {{0, 4, 2, 4}, {0, 4, 2, 4}, "a4\tb4\tc4\td4",
         "a1,b1,c1,d1 | a2,b2,c2,d2 | a3,b3,c3,d3 | ,,, | a4,b4,c4,d4", "a1,b1,c1,d1 | a2,b2,c2,d2 | a3,b3,c3,d3"},
    };
    for (const Case& c : cases) {
        TGridRect rect;
        Fill(4, 5);
        grid.SetSelection(c.selection);
        // The rectangle is an output: each row command writes into it the rows it took.
        EXPECT_EQ(commands.CopyRows(&grid, rect), &grid);
        EXPECT_EQ(rect, c.rows);
        EXPECT_EQ(ClipboardText(), QString::fromUtf8(c.copied));

        Fill(4, 5);
        grid.SetSelection(c.selection);
        EXPECT_EQ(commands.InsertRows(&grid, rect), &grid);
        EXPECT_EQ(rect, c.rows);
        EXPECT_EQ(Texts(), header + " | " + QString::fromUtf8(c.afterInsert));

        Fill(4, 5);
        grid.SetSelection(c.selection);
        EXPECT_EQ(commands.DeleteRows(&grid, rect), &grid);
        EXPECT_EQ(rect, c.rows);
        EXPECT_EQ(Texts(), header + " | " + QString::fromUtf8(c.afterDelete));
    }
}

TEST_F(GridCommandsTest, DeletingEveryDataRowLeavesOneEmptyRow)
{
    TGridRect rect;
    // Every data row is removed, yet one empty data row remains below the header.
    Select(0, 1, 3, 4);
    commands.DeleteRows(&grid, rect);
    EXPECT_EQ(Texts(), header + " | ,,,");

    // With a single data row, deleting it also leaves one empty row instead of only the header.
    Fill(4, 2);
    Select(1, 1, 2, 1);
    commands.DeleteRows(&grid, rect);
    EXPECT_EQ(Texts(), header + " | ,,,");
}

TEST_F(GridCommandsTest, InsertPasteRowsInsertsOneRowPerClipboardLine)
{
    // Both clipboards count as two rows, because a final CRLF adds no row.
    for (const char* clipboard : {"x\ty\r\nu\tv", "x\ty\r\nu\tv\r\n"}) {
        Fill(4, 5);
        SetClipboardText(QString::fromUtf8(clipboard));
        EXPECT_EQ(TZelvoAdvStringGrid::CountClipboardRows(), 2);
        Select(2, 2, 2, 2);
        TGridRect rect;
        EXPECT_EQ(commands.InsertPasteRows(&grid, rect), &grid);
        // The rows are inserted above the selection's top row and span every column. The pasted
        // cells start at column 0, not at the selected column 2.
        EXPECT_EQ(rect, (TGridRect{0, 2, 3, 3}));
        EXPECT_EQ(Texts(), header + " | a1,b1,c1,d1 | x,y,, | u,v,, | a2,b2,c2,d2 | a3,b3,c3,d3 | a4,b4,c4,d4");
    }

    Fill(4, 5);
    // An empty clipboard gives nullptr and inserts no row.
    SetClipboardText(QString());
    TGridRect rect;
    EXPECT_EQ(commands.InsertPasteRows(&grid, rect), nullptr);
    EXPECT_EQ(grid.RowCount(), 5);
}

TEST_F(GridCommandsTest, InEditModeTheCommandsWorkOnTheEditorText)
{
    QLineEdit* line = EditCell(1, 1, QStringLiteral("typed"));
    ASSERT_NE(line, nullptr);
    ASSERT_TRUE(grid.EditMode());
    // The editor widget leads back to its grid, and each command returns that grid.
    EXPECT_EQ(FindAdvStringGrid(line), &grid);

    // In edit mode copy, delete, paste and cut work on the editor's selected text. Cut, with
    // characters 0 to 2 selected, keeps "ted" and puts "pas" on the clipboard.
    EXPECT_EQ(commands.CopySelection(line), &grid);
    EXPECT_EQ(ClipboardText(), QStringLiteral("typed"));
    EXPECT_EQ(commands.DeleteSelection(line), &grid);
    EXPECT_EQ(line->text(), QString());
    SetClipboardText(QStringLiteral("pasted"));
    EXPECT_EQ(commands.PasteSelection(line), &grid);
    EXPECT_EQ(line->text(), QStringLiteral("pasted"));
    line->setSelection(0, 3);
    EXPECT_EQ(commands.CutSelection(line), &grid);
    EXPECT_EQ(line->text(), QStringLiteral("ted"));
    EXPECT_EQ(ClipboardText(), QStringLiteral("pas"));
    // No cell has changed while the editor was open.
    EXPECT_EQ(Texts(), header + " | a1,typed,c1,d1 | a2,b2,c2,d2 | a3,b3,c3,d3 | a4,b4,c4,d4");

    // Only closing the editor writes its text into the cell.
    grid.HideInplaceEdit();
    EXPECT_FALSE(grid.EditMode());
    EXPECT_EQ(grid.Cells(1, 1), QStringLiteral("ted"));
}

TEST_F(GridCommandsTest, TheLineEditOfAComboEditorCountsAsTheEditor)
{
    // Every cell now opens a combo editor with two items. The commands are then given the combo's
    // inner line edit.
    grid.OnGetEditorType = [](int, int) { return TEditorType::ComboEdit; };
    grid.OnGetEditorProp = [](int, int) { return QStringList{"one", "two"}; };
    grid.SetCol(2);
    grid.SetRow(2);
    grid.ShowInplaceEdit();
    auto* combo = qobject_cast<QComboBox*>(grid.InplaceEditor());
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(FindAdvStringGrid(combo->lineEdit()), &grid);
    combo->lineEdit()->selectAll();
    commands.DeleteSelection(combo->lineEdit());
    EXPECT_EQ(combo->currentText(), QString());
    // Deleting cleared only the combo's text. The cell keeps its old value because the editor is
    // still open.
    EXPECT_EQ(grid.Cells(2, 2), QStringLiteral("c2"));
}

TEST_F(GridCommandsTest, KeysMoveLikeASpreadsheet)
{
    struct Case {
        const char* name;
        std::vector<int> keys;
        int col;
        int row;
    };
    // Every sequence starts at column 1 of row 1, where the user began the row.
    const Case cases[] = {
        {"Tab Tab Enter returns to the start column", {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Return}, 1, 2},
        {"Right Right Enter stays in the column reached", {Qt::Key_Right, Qt::Key_Right, Qt::Key_Return}, 3, 2},
        {"Tab wraps to the next row", {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab}, 0, 2},
        {"Backtab wraps around from the first data cell", {Qt::Key_Backtab, Qt::Key_Backtab}, 3, 4},
        {"Right stops at the last column", {Qt::Key_Right, Qt::Key_Right, Qt::Key_Right}, 3, 1},
        {"Left stops at the first data column", {Qt::Key_Left, Qt::Key_Left}, 0, 1},
        {"Up stops at the first data row", {Qt::Key_Up}, 1, 1},
        {"Down stops at the last row", {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down}, 1, 4},
    };
    for (const Case& c : cases) {
        Fill(4, 5);
        grid.SetCol(1);
        // The click on column 1 of row 1 marks where the user began the row, which Enter uses as
        // its return column.
        commands.GridClickCell(&grid, 1, 1);
        for (int key : c.keys)
            EXPECT_EQ(Key(key), 0) << c.name;  // every one of them is consumed, also at an edge
        EXPECT_EQ(grid.Col(), c.col) << c.name;
        EXPECT_EQ(grid.Row(), c.row) << c.name;
        EXPECT_EQ(grid.RowCount(), 5) << c.name;
    }
    // Shift+Tab goes back to the previous row's end and starts the row there.
    grid.SetCol(0);
    grid.SetRow(3);
    // From column 0 of row 3, Shift+Tab reaches column 3 of row 2, and StartCol becomes that
    // column.
    Key(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(grid.Col(), 3);
    EXPECT_EQ(grid.Row(), 2);
    EXPECT_EQ(commands.StartCol, 3);
    EXPECT_EQ(Key(Qt::Key_A), Qt::Key_A);  // other keys are the grid's
}

TEST_F(GridCommandsTest, MovesOnTheLastRowAppendARowWhenTheGridSaysSo)
{
    // With appending switched on, moving down past the last row asks the window to add a row. The
    // callback receives the new row's index.
    grid.Navigation.AppendOnArrowDown = true;
    std::vector<int> appended;
    grid.OnAutoAddRow = [&](QObject* sender, int row) {
        EXPECT_EQ(sender, &grid);
        appended.push_back(row);
    };
    grid.SetCol(2);
    grid.SetRow(4);
    commands.GridClickCell(&grid, 2, 4);
    // Tab moves to column 3. Return on the last row 4 then appends row 5 and returns to the start
    // column 2.
    Key(Qt::Key_Tab);
    Key(Qt::Key_Return);
    EXPECT_EQ(grid.RowCount(), 6);
    EXPECT_EQ(grid.Col(), 2);
    EXPECT_EQ(grid.Row(), 5);
    Key(Qt::Key_Down);
    EXPECT_EQ(grid.RowCount(), 7);
    EXPECT_EQ(grid.Row(), 6);
    // A last row the window calls fixed is passed over to the appended one.
    grid.OnIsFixedCell = [](int row, int) { return row == 7; };
    Key(Qt::Key_Down);
    Key(Qt::Key_Up);
    Key(Qt::Key_Down);
    EXPECT_EQ(grid.RowCount(), 9);
    EXPECT_EQ(grid.Row(), 8);
    EXPECT_EQ(appended, std::vector<int>({5, 6, 7, 8}));
}

TEST_F(GridCommandsTest, CellsTheWindowCallsFixedAreSkipped)
{
    // With column 2 and row 2 fixed, Right from column 1 lands on column 3, and Down from row 1
    // lands on row 3.
    grid.OnIsFixedCell = [](int row, int col) { return col == 2 || row == 2; };
    grid.SetCol(1);
    Key(Qt::Key_Right);
    EXPECT_EQ(grid.Col(), 3);
    Key(Qt::Key_Down);
    EXPECT_EQ(grid.Row(), 3);
    // A move with nothing acceptable in its way does not move.
    grid.OnIsFixedCell = [](int, int col) { return col == 3; };
    grid.SetCol(2);
    Key(Qt::Key_Right);
    EXPECT_EQ(grid.Col(), 2);
}

TEST_F(GridCommandsTest, TheEditorKeepsCursorKeysButEnterAndTabMove)
{
    QLineEdit* line = EditCell(1, 1, QStringLiteral("ab"));
    ASSERT_NE(line, nullptr);
    commands.GridClickCell(&grid, 1, 1);
    // While the editor is open, the handler hands Left back unconsumed so the editor can move its
    // text cursor. The editor stays open.
    EXPECT_EQ(Key(Qt::Key_Left), Qt::Key_Left);
    EXPECT_TRUE(grid.EditMode());

    // Real key events: the editor hands Tab and Enter to the grid first.
    line->setText(QStringLiteral("new"));
    // Tab closes the editor, writes "new" into the cell and moves to column 2. Return then goes
    // down to the start column 1.
    QTest::keyClick(line, Qt::Key_Tab);
    EXPECT_FALSE(grid.EditMode());
    EXPECT_EQ(grid.Cells(1, 1), QStringLiteral("new"));
    EXPECT_EQ(grid.Col(), 2);
    QTest::keyClick(&grid, Qt::Key_Return);
    EXPECT_EQ(grid.Col(), 1);
    EXPECT_EQ(grid.Row(), 2);
    QTest::keyClick(&grid, Qt::Key_Right);
    EXPECT_EQ(grid.Col(), 2);
}

TEST_F(GridCommandsTest, EnterInAComboEditorMovesOn)
{
    grid.OnGetEditorType = [](int, int) { return TEditorType::ComboEdit; };
    grid.SetCol(1);
    grid.SetRow(1);
    commands.GridClickCell(&grid, 1, 1);
    grid.ShowInplaceEdit();
    auto* combo = qobject_cast<QComboBox*>(grid.InplaceEditor());
    ASSERT_NE(combo, nullptr);
    combo->setCurrentText(QStringLiteral("chosen"));
    int key = Qt::Key_Return;
    // Called with the grid as sender, GridKeyPress does not treat Return as the combo editor's.
    EXPECT_FALSE(commands.GridKeyPress(&grid, key));  // the grid's own key presses are not this
    // Return inside the combo commits its text and moves down one row.
    QTest::keyClick(combo, Qt::Key_Return);
    EXPECT_FALSE(grid.EditMode());
    EXPECT_EQ(grid.Cells(1, 1), QStringLiteral("chosen"));
    EXPECT_EQ(grid.Row(), 2);
}

TEST_F(GridCommandsTest, SelectingRemembersTheCellAndItsTextBeforeEditing)
{
    // GridSelectCell returns true and records the cell's text when the cell changes. It returns
    // false when the same cell is selected again. The cell it left becomes PreviousCol and
    // PreviousRow.
    EXPECT_TRUE(commands.GridSelectCell(&grid, 2, 3));
    EXPECT_EQ(commands.SelectedText, QStringLiteral("c3"));
    EXPECT_FALSE(commands.GridSelectCell(&grid, 2, 3));
    EXPECT_TRUE(commands.GridSelectCell(&grid, 1, 1));
    EXPECT_EQ(commands.PreviousCol, 2);
    EXPECT_EQ(commands.PreviousRow, 3);

    grid.SetCol(1);
    grid.SetRow(1);
    // GridEnter keeps a StartCol that is already set. GridExit resets StartCol to -1, clears the
    // text and stores the current column as PreviousCol. The next GridEnter then takes the current
    // column 1.
    commands.StartCol = 3;
    commands.GridEnter(&grid);
    EXPECT_EQ(commands.StartCol, 3);  // came back to the cell it had
    commands.GridExit(&grid);
    EXPECT_EQ(commands.StartCol, -1);
    EXPECT_EQ(commands.SelectedText, QString());
    EXPECT_EQ(commands.PreviousCol, 1);
    commands.GridEnter(&grid);
    EXPECT_EQ(commands.StartCol, 1);
}

TEST_F(GridCommandsTest, RowCommandsPutTheColumnBack)
{
    commands.PreviousCol = 2;
    Select(0, 3, 3, 3);
    TGridRect rect;
    // Insert puts the cursor back in PreviousCol, column 2. Column 9 does not exist in four
    // columns, so delete uses column 0 and sets PreviousCol to 0 as well.
    commands.InsertRows(&grid, rect);
    EXPECT_EQ(grid.Col(), 2);
    commands.PreviousCol = 9;
    commands.DeleteRows(&grid, rect);
    EXPECT_EQ(grid.Col(), 0);
    EXPECT_EQ(commands.PreviousCol, 0);
}

TEST_F(GridCommandsTest, AClickInTheFixedColumnSelectsTheWholeRow)
{
    StringGrid fixed;
    // A separate grid with one fixed column, which shows as the vertical header.
    fixed.SetFixedCols(1);
    fixed.SetColCount(4);
    fixed.SetRowCount(4);
    fixed.resize(500, 300);
    fixed.show();
    // Header and viewport geometry are only valid once the window is exposed.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fixed));
    fixed.SetCol(2);
    fixed.SetRow(1);

    const QRect header = fixed.verticalHeader()->geometry();
    const QRect cells = fixed.viewport()->geometry();
    // Two pixels inside the edge puts the point inside the cell, not on its border. Viewport row 1
    // is grid row 2, as the assertion checks.
    const int rowTwoY = cells.top() + fixed.rowViewportPosition(1) + 2;
    ASSERT_EQ(fixed.MouseToCell(header.center().x(), rowTwoY), QPoint(0, 2));

    // Over the fixed column, GridMouseMove returns true and shows a pointing hand. Releasing there
    // selects the whole row across the data columns 1 to 3.
    EXPECT_TRUE(commands.GridMouseMove(&fixed, Qt::NoModifier, header.center().x(), rowTwoY));
    EXPECT_EQ(fixed.Cursor(), Qt::PointingHandCursor);
    commands.GridMouseUp(&fixed, Qt::LeftButton, Qt::NoModifier, header.center().x(), rowTwoY);
    EXPECT_TRUE(fixed.RowSelect());
    EXPECT_EQ(fixed.Selection(), (TGridRect{1, 2, 3, 2}));

    const int cellX = cells.left() + fixed.columnViewportPosition(1) + 2;
    // Over a data cell the cursor turns back to an arrow, and releasing there turns row selection
    // off.
    commands.GridMouseMove(&fixed, Qt::NoModifier, cellX, rowTwoY);
    EXPECT_EQ(fixed.Cursor(), Qt::ArrowCursor);
    commands.GridMouseUp(&fixed, Qt::LeftButton, Qt::NoModifier, cellX, rowTwoY);
    EXPECT_FALSE(fixed.RowSelect());
}

TEST_F(GridCommandsTest, RowHasTextLooksAtDataCellsOnly)
{
    // Row 2 loses its text only after all four of its cells are cleared.
    EXPECT_TRUE(TZelvoAdvStringGrid::RowHasText(grid, 2));
    Select(0, 2, 3, 2);
    commands.DeleteSelection(&grid);
    EXPECT_FALSE(TZelvoAdvStringGrid::RowHasText(grid, 2));
}

}  // namespace

namespace {

TEST_F(GridCommandsTest, TheWindowValidatesEditsAndHearsCheckBoxClicks)
{
    // The validator rejects an empty value in column 3 and trims every value. A rejected edit
    // leaves the cell's previous text, so clearing "kept" keeps it.
    grid.OnCellValidate = [](QObject*, int col, int, QString& value, bool& valid) {
        valid = col != 3 || !value.isEmpty();
        value = value.trimmed();
    };
    QLineEdit* line = EditCell(2, 1, QStringLiteral("old"));
    ASSERT_NE(line, nullptr);
    line->setText(QStringLiteral("  new "));
    grid.HideInplaceEdit();
    EXPECT_EQ(grid.Cells(2, 1), QStringLiteral("new"));
    line = EditCell(3, 1, QStringLiteral("kept"));
    ASSERT_NE(line, nullptr);
    line->clear();
    grid.HideInplaceEdit();
    EXPECT_EQ(grid.Cells(3, 1), QStringLiteral("kept"));

    std::vector<std::tuple<int, int, bool>> clicks;
    grid.OnCheckBoxClick = [&clicks](QObject*, int col, int row, bool state) { clicks.emplace_back(col, row, state); };
    grid.AddCheckBox(0, 2, false);
    // Setting the state in code does not call OnCheckBoxClick. Space on the cell turns the box
    // from true to false and reports one click with the new state.
    grid.SetCheckBoxState(0, 2, true);  // a change in code is no click
    grid.SetCol(0);
    grid.SetRow(2);
    QTest::keyClick(&grid, Qt::Key_Space);
    EXPECT_FALSE(grid.GetCheckBoxState(0, 2));
    EXPECT_EQ(clicks, (std::vector<std::tuple<int, int, bool>>{{0, 2, false}}));
}

}  // namespace
