/*
 * Tests that each grid command records exactly one undo step in the history of a
 * TZelvoAdvStringCheckGridUndoSet, and that Undo and Redo bring the grid back as State renders it.
 * The fixture fills a grid and registers it with the set through AddGrid. Each test then drives
 * the grid through `commands` and compares State strings, history entry counts and the model's
 * dataChanged notices. Further tests cover a refused change, the ten-step limit, commands on the
 * inplace editor, a grid that has no set, and two sets that share one history.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QSignalSpy>
#include <algorithm>
#include <deque>
#include <functional>
#include <set>
#include <utility>

#include "HeardCells.h"
#include "ui/StringGrid.h"
#include "ui/Zelvoadvstringgridcheckundo.h"

namespace {

// Everything Undo must bring back, cell by cell: text, comment with its colour, check box, merge.
// A cell that a merge covers shows nothing of its own.
std::string State(const StringGrid& grid)
{
    // Each row becomes one string, with its cells joined by commas and the rows by " | ", so one
    // EXPECT_EQ compares the whole grid and a failure shows which cell differs.
    QStringList rows;
    for (int r = 0; r < grid.RowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < grid.ColCount(); ++c) {
            // Only the base cell of a merge keeps its text in the comparison; the text of a
            // covered cell is dropped.
            const bool covered = grid.IsMergedCell(c, r) && !grid.IsBaseCell(c, r);
            QString cell = covered ? QString() : grid.Cells(c, r);
            // A comment is written when either its text or its colour differs from the default, so
            // a comment that has only a colour (as at 134 and 151) still shows.
            if (!grid.Comments(c, r).isEmpty() || grid.CommentColor(c, r) != StringGrid::DefaultCommentColor())
                cell += QStringLiteral("[%1 %2]").arg(grid.Comments(c, r), grid.CommentColor(c, r).name());
            if (grid.HasCheckBox(c, r))
                cell += grid.GetCheckBoxState(c, r) ? QStringLiteral("[x]") : QStringLiteral("[ ]");
            if (grid.IsBaseCell(c, r))
                cell += QStringLiteral("{%1x%2}").arg(grid.CellSpan(c, r).x() + 1).arg(grid.CellSpan(c, r).y() + 1);
            else if (grid.IsMergedCell(c, r))
                cell += QStringLiteral("{in}");
            cells.append(cell);
        }
        rows.append(cells.join(u','));
    }
    return rows.join(QStringLiteral(" | ")).toStdString();
}

// A grid as the sample-row window fills it: a check column, texts, a coloured comment and a merge.
class UndoGridTest : public ::testing::Test {
public:
    UndoGridTest()
    {
        grid.resize(600, 300);
        grid.show();
        Fill(4);
        // Fill must come before AddGrid, since AddGrid takes the grid as it stands as the baseline
        // and empties the history.
        set.AddGrid(&grid);
    }

    // Row 0 holds H0..H3 and each data row r holds a check box in column 0, then letters b, c and
    // d followed by r. Fill(4) gives five rows, which the first test expects after every Undo.
    void Fill(int dataRows)
    {
        grid.SetColCount(4);
        grid.SetRowCount(dataRows + 1);
        for (int c = 0; c < 4; ++c)
            grid.SetCells(c, 0, QStringLiteral("H%1").arg(c));
        for (int r = 1; r <= dataRows; ++r) {
            // Rows 1 and 3 start ticked, so the row-delete cases remove a ticked box.
            grid.AddCheckBox(0, r, r % 2 == 1);
            for (int c = 1; c < 4; ++c)
                grid.SetCells(c, r, QString(QChar(u'a' + c)) + QString::number(r));
        }
        grid.AddColorComment(2, 2, QStringLiteral("note"), QColor(Qt::red));
        grid.MergeCells(2, 3, 2, 1);
        grid.SetCol(1);
        grid.SetRow(1);
    }

    void Select(int left, int top, int right, int bottom)
    {
        grid.SetSelection({left, top, right, bottom});
    }

    // Counts the entries held by the set's history, the measure of how many steps a command
    // recorded.
    int Entries() const
    {
        return static_cast<int>(set.History()->Entries().size());
    }

    StringGrid grid;
    TZelvoAdvStringCheckGridUndoSet set;
    TZelvoAdvStringCheckGridByUndo commands;
    TGridRect rect;
};

TEST_F(UndoGridTest, EachRecordingCommandIsUndoneWhole)
{
    // Each case sets a selection and then runs one command, which returns the grid it acted on.
    struct Case {
        const char* name;
        TGridRect selection;
        std::function<StringGrid*(UndoGridTest&)> command;
    };
    const Case cases[] = {
        {"Delete", {1, 2, 3, 3}, [](UndoGridTest& t) { return t.commands.DeleteSelection(&t.grid); }},
        {"Cut", {1, 1, 2, 2}, [](UndoGridTest& t) { return t.commands.CutSelection(&t.grid); }},
        {"Paste", {1, 2, 1, 4}, [](UndoGridTest& t) {
             QApplication::clipboard()->setText(QStringLiteral("p"));
             return t.commands.PasteSelection(&t.grid);
         }},
        {"Insert rows", {0, 2, 3, 3}, [](UndoGridTest& t) { return t.commands.InsertRows(&t.grid, t.rect); }},
        {"Insert-paste rows", {1, 2, 1, 2}, [](UndoGridTest& t) {
             // Two lines, the first of two tab-separated cells, so the paste inserts rows of
             // clipboard text.
             QApplication::clipboard()->setText(QStringLiteral("x\ty\r\nz\r\n"));
             return t.commands.InsertPasteRows(&t.grid, t.rect);
         }},
        {"Delete a row with a ticked box", {0, 1, 3, 1}, [](UndoGridTest& t) { return t.commands.DeleteRows(&t.grid, t.rect); }},
        {"Delete three rows", {0, 1, 3, 3}, [](UndoGridTest& t) { return t.commands.DeleteRows(&t.grid, t.rect); }},
        {"Delete every row", {0, 1, 3, 4}, [](UndoGridTest& t) { return t.commands.DeleteRows(&t.grid, t.rect); }},
    };
    for (const Case& c : cases) {
        // A fresh fill and a new AddGrid give every case the same five-row grid and an empty
        // history, so Entries() == 1 shows that one command recorded one step, however many cells
        // or rows it changed.
        Fill(4);
        set.AddGrid(&grid);
        const std::string before = State(grid);
        grid.SetSelection(c.selection);
        EXPECT_EQ(c.command(*this), &grid) << c.name;
        EXPECT_NE(State(grid), before) << c.name;
        EXPECT_EQ(Entries(), 1) << c.name;
        EXPECT_EQ(commands.Undo(&grid), &grid) << c.name;
        EXPECT_EQ(State(grid), before) << c.name;
        EXPECT_EQ(grid.RowCount(), 5) << c.name;
    }
}

TEST_F(UndoGridTest, UndoPutsBackExactlyTheSnapshot)
{
    const std::string before = State(grid);
    Select(0, 1, 3, 1);
    commands.DeleteSelection(&grid);
    // Changes made since, not recorded: comments, boxes, merges, rows and a header text.
    grid.AddColorComment(1, 4, QStringLiteral("late"), QColor(Qt::blue));
    // This comment has the same text as the one at (2,2) but a new colour, so the snapshot must
    // restore the colour too.
    grid.AddColorComment(2, 2, QStringLiteral("note"), QColor(Qt::green));
    grid.AddColorComment(3, 1, QString(), QColor(Qt::yellow));
    grid.RemoveCheckBox(0, 3);
    grid.SetCheckBoxState(0, 1, false);
    grid.SetCells(0, 2, QStringLiteral("text in a box cell"));
    grid.AddCheckBox(1, 2, true);
    grid.MergeCells(1, 4, 1, 1);
    grid.MergeCells(0, 4, 2, 1);
    // Rows added since the snapshot are removed again by Undo; the expected string still has five
    // rows.
    grid.SetRowCount(7);
    grid.SetCells(1, 6, QStringLiteral("below"));
    grid.SetCells(1, 0, QStringLiteral("renamed"));
    commands.Undo(&grid);
    std::string expected = before;
    // State starts with row 0, so the first "H1" is the header cell (1,0).
    expected.replace(expected.find("H1"), 2, "renamed");  // fixed cells are never rewritten
    EXPECT_EQ(State(grid), expected);
    // Fewer rows than the snapshot, and a comment's text gone while its colour stays.
    commands.Redo(&grid);
    // Now the grid has fewer rows than the snapshot, so Undo must add a row back before it can
    // fill it.
    grid.RemoveRows(1, 1);
    grid.AddColorComment(2, 1, QString(), QColor(Qt::red));
    commands.Undo(&grid);
    EXPECT_EQ(State(grid), expected);
}

// Each cell's change costs the view a notice: Undo tells it of the cells that changed, every one
// of them, and of no row far from them.
TEST_F(UndoGridTest, UndoTellsTheViewOfTheCellsItChanged)
{
    Fill(40);
    set.AddGrid(&grid);
    Select(1, 20, 2, 21);
    commands.DeleteSelection(&grid);
    // The spy is attached after the delete, so it only hears what Undo emits.
    QSignalSpy told(grid.model(), &QAbstractItemModel::dataChanged);
    commands.Undo(&grid);
    EXPECT_EQ(grid.Cells(2, 21), QStringLiteral("c21"));
    // The pairs are (grid row, column), so rows 20 and 21 are the rows selected above.
    const std::set<std::pair<int, int>> heard = HeardCells(told, grid.FixedRows());
    for (int r = 20; r <= 21; ++r)
        for (int c = 1; c <= 2; ++c)
            EXPECT_TRUE(heard.contains({r, c})) << r << ", " << c;
    // With 41 rows, a single notice covering the whole grid would fail this check.
    EXPECT_TRUE(std::all_of(heard.begin(), heard.end(), [](const auto& cell) { return cell.first >= 20 && cell.first <= 21; }));
}

TEST_F(UndoGridTest, CopyAndTheInplaceEditorRecordNothing)
{
    Select(1, 1, 1, 1);
    commands.DeleteSelection(&grid);
    const std::string afterDelete = State(grid);
    // Copy commands leave the grid unchanged and add no entry, so the count stays at the delete's
    // one.
    commands.CopySelection(&grid);
    commands.CopyRows(&grid, rect);
    EXPECT_EQ(Entries(), 1);

    grid.SetCol(3);
    grid.SetRow(4);
    grid.ShowInplaceEdit();
    // In these commands the editor's own text is the target, and nothing is recorded.
    auto* line = qobject_cast<QLineEdit*>(grid.InplaceEditor());
    ASSERT_NE(line, nullptr);
    line->selectAll();
    commands.DeleteSelection(line);
    commands.CutSelection(line);
    commands.PasteSelection(line);
    EXPECT_EQ(Entries(), 1);
    grid.HideInplaceEdit();

    // Undo reverts the last recorded command, and with it whatever was typed since.
    commands.Undo(&grid);
    // Cell b1 is back from the delete at 177.
    EXPECT_EQ(grid.Cells(1, 1), QStringLiteral("b1"));
    EXPECT_EQ(grid.Cells(3, 4), QStringLiteral("d4"));
    // Undo goes back to the state before the delete, not to afterDelete.
    EXPECT_NE(State(grid), afterDelete);
}

TEST_F(UndoGridTest, RowCommandsRecordAlsoInEditMode)
{
    grid.SetCol(1);
    grid.SetRow(2);
    grid.ShowInplaceEdit();
    ASSERT_TRUE(grid.EditMode());
    // A row command given the editor widget still records a step.
    commands.InsertRows(grid.InplaceEditor(), rect);
    EXPECT_EQ(Entries(), 1);
}

TEST_F(UndoGridTest, AddGridSetsTheBaselineAndEmptiesTheHistory)
{
    const std::string baseline = State(grid);
    // With an empty history, Undo leaves the baseline untouched.
    commands.Undo(&grid);
    EXPECT_EQ(State(grid), baseline);

    Select(1, 1, 3, 4);
    commands.DeleteSelection(&grid);
    const std::string afterDelete = State(grid);
    // A second AddGrid empties the history, so the delete can no longer be undone.
    set.AddGrid(&grid);
    EXPECT_EQ(Entries(), 0);
    commands.Undo(&grid);
    EXPECT_EQ(State(grid), afterDelete);
}

TEST_F(UndoGridTest, TenOfElevenCommandsCanBeUndone)
{
    std::vector<std::string> states{State(grid)};
    for (int i = 1; i <= 11; ++i) {
        grid.SetSelection({1, 1, 1, 1});
        QApplication::clipboard()->setText(QStringLiteral("v%1").arg(i));
        commands.PasteSelection(&grid);
        states.push_back(State(grid));
    }
    // After eleven pastes, ten undos stop at states[1]: the oldest step has been dropped, leaving
    // ten.
    for (int i = 0; i < 10; ++i)
        commands.Undo(&grid);
    EXPECT_EQ(State(grid), states[1]);  // the state before the second command
    // With nothing left to undo, a further Undo changes nothing.
    commands.Undo(&grid);
    EXPECT_EQ(State(grid), states[1]);
    commands.Redo(&grid);
    EXPECT_EQ(State(grid), states[2]);
}

// A change that the window refuses after the command leaves the grid as it was, the row that a
// move past the last row appended included, and the history as it was, even a full one; a
// refused Undo is redone.
TEST_F(UndoGridTest, ARefusedChangeIsTakenBackAndRecordsNothing)
{
    // The history is filled first, so a refused command can be checked not to push out its oldest
    // entry.
    for (int i = 1; i <= 11; ++i) {
        grid.SetSelection({1, 1, 1, 1});
        QApplication::clipboard()->setText(QStringLiteral("v%1").arg(i));
        commands.PasteSelection(&grid);
    }
    grid.setFocus();
    grid.SetCol(1);
    grid.SetRow(4);
    int down = Qt::Key_Down;
    grid.Navigation.AppendOnArrowDown = true;
    // From the last data row, with AppendOnArrowDown set, Down appends a sixth row.
    commands.GridKeyDown(&grid, down, Qt::NoModifier);
    ASSERT_EQ(grid.RowCount(), 6);
    const std::string before = State(grid);
    // Copied so that each entry's Before snapshot can be compared after every refused command.
    const std::deque<TQdUndoEntry> entries = set.History()->Entries();
    const auto history = [this] { return std::pair{set.History()->Entries().size(), set.History()->CurrentIndex()}; };
    const auto unchanged = history();
    // This callback refuses every change it is asked about.
    const TAcceptChange refuse = [] { return false; };
    struct Case {
        const char* name;
        std::function<StringGrid*()> command;
    };
    const Case cases[] = {
        {"Paste past the last row", [&] {
             // Row 5 is the last row, so three pasted lines reach past it.
             grid.SetSelection({1, 5, 1, 5});
             QApplication::clipboard()->setText(QStringLiteral("p\r\nq\r\nr"));
             return commands.PasteSelection(&grid, refuse);
         }},
        {"Delete", [&] {
             grid.SetSelection({1, 1, 3, 4});
             return commands.DeleteSelection(&grid, refuse);
         }},
        {"Cut", [&] {
             grid.SetSelection({0, 1, 3, 2});
             return commands.CutSelection(&grid, refuse);
         }},
        {"Undo", [&] { return commands.Undo(&grid, refuse); }},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.command(), &grid) << c.name;
        EXPECT_EQ(State(grid), before) << c.name;
        EXPECT_EQ(history(), unchanged) << c.name;
        // ASSERT, because the index loop below would read past the end if the sizes differed.
        ASSERT_EQ(set.History()->Entries().size(), entries.size());
        for (std::size_t i = 0; i < entries.size(); ++i)
            EXPECT_EQ(set.History()->Entries()[i].Before, entries[i].Before) << c.name << ' ' << i;
    }
    // Accepted, the paste is one step, the lines below the last row included.
    int asked = 0;
    grid.SetSelection({1, 5, 1, 5});
    QApplication::clipboard()->setText(QStringLiteral("p\r\nq\r\nr"));
    // The callback counts its calls and accepts each one; asked == 1 shows the whole paste asks
    // once.
    commands.PasteSelection(&grid, [&] { return ++asked > 0; });
    EXPECT_EQ(asked, 1);
    // Three lines from row 5 fill rows 5 to 7, so the grid grows to 8 rows.
    EXPECT_EQ(grid.RowCount(), 8);
    commands.Undo(&grid);
    EXPECT_EQ(State(grid), before);
}

TEST_F(UndoGridTest, ALongRunKeepsOnlySnapshotsThatCanStillBeApplied)
{
    std::vector<std::string> states{State(grid)};
    for (int i = 1; i <= 200; ++i) {
        // The selection cycles over columns 1 to 3 and rows 1 to 4: i = 5 gives column 3, row 2.
        grid.SetSelection({1 + i % 3, 1 + i % 4, 1 + i % 3, 1 + i % 4});
        QApplication::clipboard()->setText(QStringLiteral("w%1").arg(i));
        commands.PasteSelection(&grid);
        states.push_back(State(grid));
        // Now and then a few undos, and the changes after them.
        if (i % 17 == 0) {
            commands.Undo(&grid);
            commands.Undo(&grid);
            states.resize(states.size() - 2);
        }
        ASSERT_LE(set.Manager()->Steps().size(), std::size_t{TQdUndoHistory::MaxEntries} + 1) << i;
    }
    // The last ten steps must still undo, each back to the state recorded before it.
    for (int i = 0; i < 10; ++i) {
        commands.Undo(&grid);
        states.pop_back();
        EXPECT_EQ(State(grid), states.back()) << i;
    }
}

TEST_F(UndoGridTest, ASnapshotThatCannotBeTakenRecordsNothingAndThrowsNothing)
{
    struct ForeignStep : TQdBasicUndoRedoObject {
        using TQdBasicUndoRedoObject::TQdBasicUndoRedoObject;
    };
    // A step type of its own, which the manager cannot clone, makes CloneStep throw
    // EGridSnapshotError.
    EXPECT_THROW(set.Manager()->CloneStep(ForeignStep(nullptr)), EGridSnapshotError);

    // With this step attached, taking a snapshot fails: the delete still clears b1, records
    // nothing and throws nothing.
    set.Manager()->AttachStep(std::make_unique<ForeignStep>(nullptr), &grid);
    Select(1, 1, 1, 1);
    EXPECT_EQ(commands.DeleteSelection(&grid), &grid);
    EXPECT_EQ(grid.Cells(1, 1), QString());
    EXPECT_EQ(Entries(), 0);
    EXPECT_EQ(commands.Undo(&grid), &grid);
}

TEST_F(UndoGridTest, AGridWithoutASetIsEditedButNotRecorded)
{
    // This grid is never added to a set, so commands edit it but Undo has nothing to restore.
    // Undo(nullptr) simply returns null.
    StringGrid loose;
    loose.SetColCount(2);
    loose.SetRowCount(3);
    loose.SetCells(1, 1, QStringLiteral("keep"));
    loose.SetCol(1);
    loose.SetRow(1);
    EXPECT_EQ(commands.DeleteSelection(&loose), &loose);
    EXPECT_EQ(loose.Cells(1, 1), QString());
    EXPECT_EQ(commands.Undo(&loose), &loose);
    EXPECT_EQ(loose.Cells(1, 1), QString());
    EXPECT_EQ(commands.Undo(nullptr), nullptr);
}

TEST_F(UndoGridTest, SetsCanShareOneHistory)
{
    StringGrid other;
    other.SetColCount(2);
    other.SetRowCount(2);
    other.SetCells(1, 1, QStringLiteral("o"));
    other.SetCol(1);
    other.SetRow(1);
    {
        // This set works on the first set's history, and only this one reports Shared.
        TZelvoAdvStringCheckGridUndoSet second(set.History());
        EXPECT_TRUE(second.Shared());
        EXPECT_FALSE(set.Shared());
        Select(1, 1, 1, 1);
        commands.DeleteSelection(&grid);
        second.AddGrid(&other);  // empties the shared history
        EXPECT_EQ(Entries(), 0);
        commands.DeleteSelection(&other);
        EXPECT_EQ(Entries(), 1);
        commands.Undo(&other);
        EXPECT_EQ(other.Cells(1, 1), QStringLiteral("o"));
    }
    // Leaving the scope destroys second; other loses its set, while grid keeps set.
    EXPECT_EQ(other.UndoSet(), nullptr);  // the set that went is forgotten
    EXPECT_EQ(grid.UndoSet(), &set);
}

TEST_F(UndoGridTest, ARecordedCellEditIsUndoneToTheOldText)
{
    grid.SetCells(3, 2, QStringLiteral("typed"));
    // The cell already holds the new text when the edit is recorded, yet Undo brings back "d2".
    EXPECT_TRUE(set.Manager()->RecordCellEdit(&grid, 3, 2, QStringLiteral("typed")));
    grid.SetCells(3, 2, QStringLiteral("typed"));
    commands.Undo(&grid);
    EXPECT_EQ(grid.Cells(3, 2), QStringLiteral("d2"));
    commands.Redo(&grid);
    EXPECT_EQ(grid.Cells(3, 2), QStringLiteral("typed"));
}

}  // namespace
