#include <gtest/gtest.h>

#include "TestLabelDocument.h"

namespace {

// A 3 x 6 sheet whose first `off` positions are switched off.
TLabelSheet SheetWithOff(int off)
{
    TLabelSheet sheet(3, 6);
    for (int i = 0; i < off; ++i)
        sheet.printable[static_cast<std::size_t>(i)] = false;
    return sheet;
}

std::vector<int> PrintableCounts(const TBasicVeltropData& document)
{
    std::vector<int> counts;
    for (const TLabelSheet& sheet : document.Sheets)
        counts.push_back(sheet.GetPrintableCount());
    return counts;
}

struct UpdateCase {
    const char* name;
    std::vector<TLabelSheet> sheets;
    int rowsToPrint;
    std::vector<int> expectedPrintable;
};

} // namespace

TEST(Pagination, UpdateSheetsKeepsJustEnoughSheets)
{
    const std::vector<UpdateCase> cases = {
        {"no rows, no sheets: one page", {}, 0, {18}},
        {"30 rows, no sheets", {}, 30, {18, 18}},
        {"one position off, both sheets still needed", {SheetWithOff(1), SheetWithOff(0)}, 30, {17, 18}},
        {"10 rows drop the second and third sheet", {SheetWithOff(0), SheetWithOff(0), SheetWithOff(0)}, 10, {18}},
        {"no rows keep the first sheet only", {SheetWithOff(2), SheetWithOff(0), SheetWithOff(0)}, 0, {16}},
        {"a sheet that is filled exactly ends the list", {SheetWithOff(0), SheetWithOff(0)}, 18, {18}},
        {"a switched-off sheet stays and a new one follows", {SheetWithOff(0), SheetWithOff(18)}, 30, {18, 0, 18}},
        {"rows beyond the sheets append fresh sheets", {SheetWithOff(10)}, 40, {8, 18, 18}},
    };
    for (const UpdateCase& c : cases) {
        SCOPED_TRACE(c.name);
        TestLabelDocument document;
        document.Sheets = c.sheets;
        document.AddRows(c.rowsToPrint);
        document.UpdateSheets();
        EXPECT_EQ(PrintableCounts(document), c.expectedPrintable);
        // Kept sheets are left exactly as they were.
        for (std::size_t i = 0; i < std::min(c.sheets.size(), document.Sheets.size()); ++i)
            EXPECT_EQ(document.Sheets[i], c.sheets[i]);
    }
}

TEST(Pagination, OnlyRowsToPrintTakePositions)
{
    TestLabelDocument document;
    document.AddRows(40, {true, false});
    document.UpdateSheets();
    EXPECT_EQ(PrintableCounts(document), (std::vector<int>{18, 18}));
}

TEST(Pagination, NewSheetsFollowThePaperSetupButOldOnesKeepTheirCounts)
{
    TestLabelDocument document;
    document.Sheets = {TLabelSheet(4, 2)};
    document.PaperSetup.horz_labels = 2;
    document.PaperSetup.vert_labels = 5;
    document.AddRows(20);
    document.UpdateSheets();
    ASSERT_EQ(document.Sheets.size(), 3u);
    EXPECT_EQ(document.Sheets[0].col_count, 4);
    EXPECT_EQ(document.Sheets[1].col_count, 2);
    EXPECT_EQ(document.Sheets[1].row_count, 5);
}

TEST(Pagination, ResetSheetsForgetsSwitchedOffPositions)
{
    TestLabelDocument document;
    document.Sheets = {SheetWithOff(5), SheetWithOff(18), SheetWithOff(0), SheetWithOff(0)};
    document.PaperSetup.horz_labels = 2;
    document.PaperSetup.vert_labels = 5;
    document.AddRows(25);
    document.ResetSheets();
    ASSERT_EQ(PrintableCounts(document), (std::vector<int>{10, 10, 10}));
    for (const TLabelSheet& sheet : document.Sheets) {
        EXPECT_EQ(sheet.col_count, 2);
        EXPECT_EQ(sheet.row_count, 5);
    }
}

TEST(Pagination, AnUnusablePaperSetupStillEnds)
{
    // Page setup values are checked where they are typed or read; pagination must not hang on
    // one that slipped through.
    for (const int count : {0, -3}) {
        TestLabelDocument document;
        document.PaperSetup.horz_labels = count;
        document.AddRows(5);
        document.UpdateSheets();
        EXPECT_EQ(PrintableCounts(document), (std::vector<int>{6}));
    }
}

TEST(Pagination, SheetFirstLabel)
{
    TestLabelDocument document;
    // Every third row is not printed: rows to print are 0, 1, 3, 4, 6, 7, ...
    document.AddRows(45, {true, true, false});
    document.Sheets = {SheetWithOff(0), SheetWithOff(18), SheetWithOff(4), SheetWithOff(0)};
    EXPECT_EQ(document.GetSheetFirstLabel(0), 0);
    // The 19th row to print is row 27.
    EXPECT_EQ(document.GetSheetFirstLabel(1), 27);
    // A switched-off sheet names the row that the next printable position receives.
    EXPECT_EQ(document.GetSheetFirstLabel(2), 27);
    // 30 rows to print; sheet 3 would start with the 33rd.
    EXPECT_EQ(document.GetSheetFirstLabel(3), NullInt);
    EXPECT_EQ(document.GetSheetFirstLabel(-1), NullInt);
    EXPECT_EQ(document.GetSheetFirstLabel(4), NullInt);
}

TEST(Pagination, FirstLabelSkipsRowsNotToPrint)
{
    TestLabelDocument document;
    document.AddRows(3, {false, true, true});
    document.UpdateSheets();
    EXPECT_EQ(document.GetSheetFirstLabel(0), 1);
}

TEST(Pagination, WhichSheetsReceiveRowsToPrint)
{
    TestLabelDocument document;
    // 30 rows to print on an 18-position sheet, a switched-off one, one of 14 and a spare.
    document.AddRows(45, {true, true, false});
    document.Sheets = {SheetWithOff(0), SheetWithOff(18), SheetWithOff(4), SheetWithOff(0)};
    const struct {
        int first;
        int last;
        bool rows;
    } cases[] = {
        {0, 3, true},
        {1, 1, false},   // every position switched off
        {2, 2, true},
        {3, 3, false},   // no row left for it
        {3, 9, false},   // pages beyond the sheets
        {-5, -1, false},
        {2, 1, false},   // an empty span
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.first << ".." << c.last);
        EXPECT_EQ(document.HasRowsToPrintOn(c.first, c.last), c.rows);
    }

    // No row to print: the one sheet left receives none.
    TestLabelDocument unticked;
    unticked.AddRows(40, {false});
    unticked.UpdateSheets();
    ASSERT_EQ(unticked.Sheets.size(), 1u);
    EXPECT_FALSE(unticked.HasRowsToPrintOn(0, 0));
}
