/*
 * Tests the box data window, a grid over the Labels of a TVeltropBoxData. The fixture shows the
 * window for its document on a CountingOwner, whose Redraws count the changes that reached the
 * owner and whose Commands record the file-menu commands run. Its destructor closes the window, so
 * no window outlives a test. Tests type into cells, answer question boxes through AnsweredDialogs,
 * and compare grid cells with the document's rows. Helpers from DataWindowTesting carry the shared
 * undo, paste and row-following checks; the trailing 0 handed to them is the survey column.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "AnsweredDialogs.h"
#include "DataWindowTesting.h"
#include "TestSupport.h"
#include "base/DateTimeValue.h"
#include "ui/Boxdatadlg.h"

namespace {

// Only survey, site and company are set; every other field keeps the defaults of TBoxLabelData.
TBoxLabelData Row(const char* survey, const char* site, const char* company)
{
    TBoxLabelData row;
    row.survey = QString::fromUtf8(survey);
    row.site = QString::fromUtf8(site);
    row.company = QString::fromUtf8(company);
    return row;
}

// The document's texts of a grid column that may be shared: survey 0, site 1, company 6.
QStringList FieldsOf(const TVeltropBoxData& document, int col)
{
    QStringList texts;
    for (const TBoxLabelData& row : document.Labels)
        texts << (col == 0 ? row.survey : col == 1 ? row.site : row.company);
    return texts;
}

QStringList SurveysOf(const TVeltropBoxData& document)
{
    return FieldsOf(document, 0);
}

class BoxDataDialogTest : public ::testing::Test {
public:
    ~BoxDataDialogTest() override { CloseBoxDataDialog(); }

    // ShowBoxDataDialog makes the window for the document on owner. OpenWindowOn then fetches it,
    // so the test can hold a reference to the window.
    TBoxDataDialog& Open()
    {
        ShowBoxDataDialog(&owner, document);
        return OpenWindowOn<TBoxDataDialog>(owner, document);
    }

    // Rows "調査" with the sites "No.1" onwards, in place of the document's rows.
    void Fill(int rows)
    {
        // Clearing first means Fill(0) leaves an empty document, and Fill(3) gives exactly the
        // sites No.1, No.2 and No.3.
        document.Labels.clear();
        for (int i = 1; i <= rows; ++i)
            document.AddLabel(Row("調査", QStringLiteral("No.%1").arg(i).toUtf8().constData(), ""));
    }

    // A window made afresh on the rows that Fill gives.
    TBoxDataDialog& Reopen(int rows)
    {
        // The current window is closed before the rows are replaced, and a new one is built on the
        // refilled document.
        CloseBoxDataDialog();
        Fill(rows);
        return Open();
    }

    // Redraws counts the changes that reached the owner. Some tests reset it so that it counts one
    // step only.
    CountingOwner owner;
    TVeltropBoxData document;
};

// One heading row sits above the data, so two labels give three grid rows and the data begins at
// row 1.
TEST_F(BoxDataDialogTest, ShowsEveryRowAndReadsItBackPrinted)
{
    TBoxLabelData first = Row("調査", "No.1", "会社");
    first.st_depth = QStringLiteral("1.5");
    first.ed_depth = QStringLiteral("3.456");
    first.date_from = DateTimeOfDate(QDate(2019, 4, 1));
    first.number = QStringLiteral("12");
    first.print = false;
    document.AddLabel(first);
    document.AddLabel(Row("調査", "No.2", ""));
    TBoxDataDialog& window = Open();
    StringGrid& grid = *window.DataSheet;
    EXPECT_EQ(window.windowTitle(), QStringLiteral("標本箱データ"));
    ASSERT_EQ(grid.RowCount(), 3);
    ASSERT_EQ(grid.ColCount(), 8);
    EXPECT_EQ(grid.Cells(4, 0), QStringLiteral("調査開始年月日"));
    // Depths show with two decimals, and "3.456" shows as "3.45": the third decimal is dropped,
    // not rounded. Column 5 stays empty because only date_from was set.
    const QStringList firstRow = {QStringLiteral("調査"), QStringLiteral("No.1"), QStringLiteral("1.50"),
                                  QStringLiteral("3.45"), QStringLiteral("2019/04/01"), QString(),
                                  QStringLiteral("会社"), QStringLiteral("12")};
    for (int col = 0; col < 8; ++col)
        EXPECT_EQ(grid.Cells(col, 1), firstRow[col]) << col;

    // A typed cell reads the rows back from the grid. The first row returns with print set and
    // with its end depth as the shown "3.45", and the owner redraws just once.
    TypeInto(grid, 6, 2, QStringLiteral("新会社"));
    ASSERT_EQ(document.Labels.size(), 2u);
    EXPECT_TRUE(document.Labels[0].print);
    EXPECT_EQ(document.Labels[0].ed_depth.ToText(), QStringLiteral("3.45"));
    EXPECT_EQ(document.Labels[0].date_from, DateTimeOfDate(QDate(2019, 4, 1)));
    EXPECT_EQ(document.Labels[1].company, QStringLiteral("新会社"));
    EXPECT_EQ(owner.Redraws, 1);
}

// The owner is placed twice. Centred on the screen, the window must centre over it on each axis
// where it fits. At the screen's top-left corner, centring would push the window off screen, so it
// must start at the screen's top and left edges instead.
TEST_F(BoxDataDialogTest, ShownOverTheMiddleOfItsOwnerAndWholeOnTheScreen)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QRect middle(0, 0, 200, 100);
    middle.moveCenter(screen.center());
    for (const QRect& at : {middle, QRect(screen.topLeft(), QSize(200, 100))}) {
        owner.setGeometry(at);
        const QRect shown = Open().frameGeometry();
        ASSERT_LE(shown.height(), screen.height());
        if (at == middle)
            EXPECT_NEAR(shown.center().y(), at.center().y(), 1);
        else
            EXPECT_EQ(shown.top(), screen.top());
        // A window wider than the screen cannot be centred, so it too must start at the screen's
        // left edge.
        if (at == middle && shown.width() <= screen.width())
            EXPECT_NEAR(shown.center().x(), at.center().x(), 1);
        else
            EXPECT_EQ(shown.left(), screen.left());
        CloseBoxDataDialog();
    }
}

TEST_F(BoxDataDialogTest, RowsTypedIntoTheEmptyListAndBelowItBecomePrintedRows)
{
    // An empty document still shows one blank data line under the heading, hence two grid rows.
    TBoxDataDialog& window = Open();
    ASSERT_EQ(window.DataSheet->RowCount(), 2);
    StringGrid& grid = *window.DataSheet;
    // Text typed into that blank line makes a new document row, which is marked for printing.
    TypeInto(grid, 0, 1, QStringLiteral("新しい調査"));
    ASSERT_EQ(document.Labels.size(), 1u);
    EXPECT_EQ(document.Labels[0].survey, QStringLiteral("新しい調査"));
    EXPECT_TRUE(document.Labels[0].print);
    EXPECT_EQ(owner.Redraws, 1);

    // Enter on the last line keeps what was typed and opens a new line below, which a typed text
    // makes the next row.
    grid.SetCol(1);
    grid.ShowInplaceEdit();
    auto* editor = qobject_cast<QLineEdit*>(grid.InplaceEditor());
    ASSERT_NE(editor, nullptr);
    editor->setText(QStringLiteral("No.1"));
    // Return commits "No.1" to the row's site, appends a third grid line and moves the current row
    // down to it.
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(document.Labels[0].site, QStringLiteral("No.1"));
    ASSERT_EQ(grid.RowCount(), 3);
    EXPECT_EQ(grid.Row(), 2);
    TypeInto(grid, 0, 2, QStringLiteral("次の調査"));
    EXPECT_EQ(SurveysOf(document), QStringList({"新しい調査", "次の調査"}));
    EXPECT_TRUE(document.Labels[1].print);
}

// Each case opens a fresh one-row document whose start depth is 1, so a refused depth leaves
// "1.00" in column 2 and a refused date leaves column 4 or 5 empty. Accepted cases: "12.5" becomes
// "12.50", and both dates end up in slash form. Refused cases: "1,5", "abc", an empty depth,
// "99999999", "x" and an empty date.
TEST_F(BoxDataDialogTest, DepthsAndDatesAreCheckedAsTyped)
{
    struct Case {
        int col;
        const char* typed;
        bool accepted;
        const char* cell;
    };
    const Case cases[] = {
        {2, "12.5", true, "12.50"}, {2, "1,5", false, "1.00"}, {3, "abc", false, ""},   {2, "", false, "1.00"},
        {4, "2019/4/1", true, "2019/04/01"}, {5, "H31.4.30", true, "2019/04/30"}, {4, "x", false, ""},
        {5, "", false, ""},         {2, "99999999", false, "1.00"},
    };
    // A refused cell is told of by the grid, not by a message; the grid keeps what the document holds.
    MessageRecorder messages;
    for (const Case& c : cases) {
        document.Labels.clear();
        TBoxLabelData row = Row("調査", "No.1", "");
        row.st_depth = QStringLiteral("1");
        document.AddLabel(row);
        TBoxDataDialog& window = Open();
        // Reset here so each case counts only the redraw of its own typed cell, if any.
        owner.Redraws = 0;
        TypeInto(*window.DataSheet, c.col, 1, QString::fromUtf8(c.typed));
        EXPECT_EQ(owner.Redraws, c.accepted ? 1 : 0) << c.typed;
        // A refused cell is put back at once, before the grid is rebuilt.
        if (!c.accepted) {
            EXPECT_EQ(window.DataSheet->Cells(c.col, 1), QString::fromUtf8(c.cell)) << c.typed;
        }
        // FillGrid rebuilds the grid from the document, so matching the same text again shows the
        // document holds what the grid showed.
        window.FillGrid();
        EXPECT_EQ(window.DataSheet->Cells(c.col, 1), QString::fromUtf8(c.cell)) << c.typed;
        CloseBoxDataDialog();
    }
    EXPECT_TRUE(messages.Messages().isEmpty()) << messages.Messages().join(u'\n').toStdString();
}

// The rows start as A, A, B, A. Retyping row 1 while another row shares its old text asks one
// question, and each of columns 0, 1 and 6 has its own wording. Yes turns every A into 新 (rows 1,
// 2 and 4); No changes row 1 only. B is never touched.
TEST_F(BoxDataDialogTest, TheSameOldTextElsewhereMayChangeToo)
{
    struct Case {
        int col;
        const char* question;
        bool yes;
        QStringList after;
    };
    const Case cases[] = {
        {0, "他の同じ調査名も更新しますか?", true, {"新", "新", "B", "新"}},
        {0, "他の同じ調査名も更新しますか?", false, {"新", "A", "B", "A"}},
        {1, "他の同じ地点名・孔番も更新しますか?", true, {"新", "新", "B", "新"}},
        {6, "他の同じ調査者も更新しますか?", false, {"新", "A", "B", "A"}},
    };
    for (const Case& c : cases) {
        document.Labels.clear();
        for (const char* text : {"A", "A", "B", "A"})
            document.AddLabel(Row(text, text, text));
        TBoxDataDialog& window = Open();
        QStringList asked;
        AnsweredDialogs<QMessageBox> answers([&](QMessageBox& box) {
            asked << box.text();
            box.button(c.yes ? QMessageBox::Yes : QMessageBox::No)->click();
        });
        TypeInto(*window.DataSheet, c.col, 1, QStringLiteral("新"));
        EXPECT_EQ(asked, QStringList{QString::fromUtf8(c.question)});
        QStringList after;
        for (int r = 1; r <= 4; ++r)
            after << window.DataSheet->Cells(c.col, r);
        EXPECT_EQ(after, c.after) << c.col << c.yes;
        EXPECT_EQ(FieldsOf(document, c.col), c.after);
        CloseBoxDataDialog();
    }
}

// Row 1's survey A is shared by no other row, and the sites start empty, so none of the three
// edits may ask. The answerer counts any question that appears anyway. Typing B over A is not
// asked even though row 2 already holds B, because only the old text counts.
TEST_F(BoxDataDialogTest, NoQuestionForAnEmptyOrUnsharedOldText)
{
    document.AddLabel(Row("A", "", ""));
    document.AddLabel(Row("B", "", ""));
    TBoxDataDialog& window = Open();
    int questions = 0;
    AnsweredDialogs<QMessageBox> answers([&](QMessageBox& box) {
        ++questions;
        box.button(QMessageBox::Yes)->click();
    });
    TypeInto(*window.DataSheet, 0, 1, QStringLiteral("B"));
    TypeInto(*window.DataSheet, 1, 1, QStringLiteral("x"));
    TypeInto(*window.DataSheet, 1, 2, QStringLiteral("y"));
    EXPECT_EQ(questions, 0);
    EXPECT_EQ(SurveysOf(document), QStringList({"B", "B"}));
}

TEST_F(BoxDataDialogTest, EachUndoTakesBackOneChangeTypedOrDeleted)
{
    document.AddLabel(Row("A", "1", ""));
    document.AddLabel(Row("B", "2", ""));
    document.AddLabel(Row("C", "3", ""));
    TBoxDataDialog& window = Open();
    // The snapshot lists surveys and sites, so an undo that goes wrong in either column shows up.
    ExpectEachUndoTakesBackOneChange(window, 0, [this] { return SurveysAndSites(document.Labels); });
}

TEST_F(BoxDataDialogTest, EveryChangeOfRowsKeepsTheSwitchedOffPlaces)
{
    // One row fewer than a sheet holds (horz_labels times vert_labels), so the rows leave exactly
    // one place free on the sheet.
    const int perSheet = document.PaperSetup.horz_labels * document.PaperSetup.vert_labels;
    ExpectSwitchedOffPlaceKept<TBoxDataDialog>(
        [&]() -> TBoxDataDialog& { return Reopen(perSheet - 1); },
        document, 0);
}

TEST_F(BoxDataDialogTest, UndoOfATypedRowTakesItOutOfTheDocument)
{
    // Reopen(rows) gives the helper a fresh window on however many rows it asks for.
    ExpectUndoTakesTypedRowsBack<TBoxDataDialog>(
        [&](int rows) -> TBoxDataDialog& { return Reopen(rows); },
        [&] { return SurveysAndSites(document.Labels); }, 0);
}

TEST_F(BoxDataDialogTest, RowsFollowTheLinesThroughEveryChange)
{
    // One label across and two down make a sheet of two places, so the three rows A/a, B/b and C/c
    // spread over two sheets.
    document.PaperSetup.horz_labels = 1;
    document.PaperSetup.vert_labels = 2;
    for (const char* survey : {"A", "B", "C"})
        document.AddLabel(Row(survey, QString::fromUtf8(survey).toLower().toUtf8().constData(), ""));
    TBoxDataDialog& window = Open();
    // Survey, site and the date cell text are joined with "|", so a whole row compares as one
    // string.
    const auto rowsOf = [](const TVeltropBoxData& sheet) {
        QStringList rows;
        for (const TBoxLabelData& row : sheet.Labels)
            rows << row.survey + u'|' + row.site + u'|' + TDataListWindow::DateCellText(row.date_from);
        return rows;
    };
    // The document is saved to a temporary file and loaded into a fresh one, so the rows compared
    // are those that survive a save and a load. QTemporaryDir removes the folder when the lambda
    // returns.
    const auto saved = [&] {
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("list.slb"));
        TVeltropBoxData opened;
        EXPECT_TRUE(document.SaveToFile(file) && opened.LoadFromFile(file));
        return rowsOf(opened);
    };
    ExpectListedRowsFollowTheLines(window, document, [&] { return rowsOf(document); }, saved, 0, 4);
}

TEST_F(BoxDataDialogTest, EveryPastedLineBecomesARow)
{
    ExpectEveryPastedLineBecomesARow<TBoxDataDialog>(
        [&]() -> TBoxDataDialog& { return Reopen(0); },
        document, [&] { return SurveysAndSites(document.Labels); }, 0);
}

TEST_F(BoxDataDialogTest, ClosingKeepsTheCellBeingTyped)
{
    ExpectClosingKeepsTheTypedCell<TBoxDataDialog>(
        [&]() -> TBoxDataDialog& { return Reopen(1); },
        [&] { return SurveysAndSites(document.Labels); }, 0);
}

TEST_F(BoxDataDialogTest, LinesASharedTextEmptiesLoseTheirRows)
{
    // Three rows share the survey S; only the first has a site.
    for (const char* site : {"a", "", ""})
        document.AddLabel(Row("S", site, ""));
    ExpectLinesASharedTextEmptiesLoseTheirRows(Open(), document, [&] { return SurveysAndSites(document.Labels); }, 0);
}

TEST_F(BoxDataDialogTest, DeletingARowsCellsRemovesItAndUndoBringsItBack)
{
    for (const char* text : {"A", "B", "C"})
        document.AddLabel(Row(text, "", ""));
    TBoxDataDialog& window = Open();
    StringGrid& grid = *window.DataSheet;
    grid.setFocus();
    // The result A, C shows that SelectRows(2, 1) chooses the second data row, B. Delete takes
    // that row out, and undo brings it back; each step redraws the owner once.
    grid.SelectRows(2, 1);
    window.amDelete->trigger();
    EXPECT_EQ(SurveysOf(document), QStringList({"A", "C"}));
    EXPECT_EQ(owner.Redraws, 1);
    window.amUndo->trigger();
    EXPECT_EQ(SurveysOf(document), QStringList({"A", "B", "C"}));
    EXPECT_EQ(owner.Redraws, 2);
}

TEST_F(BoxDataDialogTest, APastedDepthThatIsNoNumberChangesNothing)
{
    document.AddLabel(Row("A", "", ""));
    document.AddLabel(Row("B", "", ""));
    TBoxDataDialog& window = Open();
    StringGrid& grid = *window.DataSheet;
    grid.setFocus();
    // The selection covers columns 0 to 2 of the second data row, and the pasted line gives survey
    // Z, site z and depth "abc". Because "abc" is no depth, the whole paste is refused with one
    // message and B stays. The undo that follows leaves the surveys unchanged, yet it still counts
    // one redraw.
    grid.SetSelection({0, 2, 2, 2});
    QApplication::clipboard()->setText(QStringLiteral("Z\tz\tabc\r\n"));
    MessageRecorder messages;
    window.amPaste->trigger();
    EXPECT_EQ(messages.Messages().size(), 1);
    EXPECT_EQ(SurveysOf(document), QStringList({"A", "B"}));
    EXPECT_EQ(owner.Redraws, 0);
    window.amUndo->trigger();
    EXPECT_EQ(SurveysOf(document), QStringList({"A", "B"}));
    EXPECT_EQ(owner.Redraws, 1);
}

// Closing leaves Document null, so refreshing that window or deleting on it changes nothing. The
// closed window lives on until deferred deletions run, which is why a window shown for another
// document makes two children of owner. Sending the deferred deletions then destroys the closed
// one.
TEST_F(BoxDataDialogTest, AClosedWindowNoLongerTouchesItsDocument)
{
    document.AddLabel(Row("A", "", ""));
    TBoxDataDialog& window = Open();
    QPointer<TBoxDataDialog> closed(&window);
    CloseBoxDataDialog();
    EXPECT_EQ(closed->Document, nullptr);
    RefreshBoxDataDialog();
    closed->amDelete->trigger();
    EXPECT_EQ(SurveysOf(document), QStringList{"A"});
    TVeltropBoxData other;
    ShowBoxDataDialog(&owner, other);
    auto windows = owner.findChildren<TBoxDataDialog*>();
    EXPECT_EQ(windows.size(), 2);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(closed.isNull());
}

TEST_F(BoxDataDialogTest, TheFileMenuRunsTheMainWindowsCommands)
{
    TBoxDataDialog& window = Open();
    // The menu bar lists the file, edit and help menus, followed by the context menu, which
    // repeats the edit items. Triggering each file item records its command on the owner, in
    // order.
    const QStringList menus = FileMenuTexts(QStringLiteral("名前を付けて保存(&A)...")) + QStringList{"編集(&E)"} +
                              EditTexts() + QStringList{"ヘルプ(&H)", "  マニュアル(&M)", "(context)"} + EditTexts();
    EXPECT_EQ(MenuTexts(*window.menuBar(), *window.DialogPopupMenu), menus);
    for (QAction* item : {window.mfNew, window.mfLoad, window.mfSave, window.mfSaveAs, window.mfiBoringMan,
                          window.mfiBoringXml, window.mfiBedFile})
        item->trigger();
    EXPECT_EQ(owner.Commands,
              std::vector<TFileCommand>({TFileCommand::New, TFileCommand::Load, TFileCommand::Save, TFileCommand::SaveAs,
                                         TFileCommand::ImportBoringManagement, TFileCommand::ImportBoringXml,
                                         TFileCommand::ImportBedFiles}));
}

TEST_F(BoxDataDialogTest, NewFromItsOwnFileMenuClosesTheWindowBeforeTheDocumentGoes)
{
    // The document is on the heap so the handler can destroy it in the middle of the command. The
    // window must already be detached by then: it still exists, its Document is null, and undo or
    // refresh on it cause no redraw. It goes only when deferred deletions run.
    auto replaced = std::make_unique<TVeltropBoxData>();
    replaced->AddLabel(Row("A", "", ""));
    ShowBoxDataDialog(&owner, *replaced);
    QPointer<TBoxDataDialog> window(&OpenWindowOn<TBoxDataDialog>(owner, *replaced));
    // What the main window does on New: the window closes, then the document is replaced.
    owner.OnFileCommand = [&](TFileCommand) {
        CloseBoxDataDialog();
        replaced.reset();
    };
    window->mfNew->trigger();
    ASSERT_FALSE(window.isNull());
    EXPECT_EQ(window->Document, nullptr);
    window->amUndo->trigger();
    RefreshBoxDataDialog();
    EXPECT_EQ(owner.Redraws, 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
}

}  // namespace
