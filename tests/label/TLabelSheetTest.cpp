/*
 * Checks the label sheet, a grid of col_count by row_count positions whose printable flags are
 * stored row-major in the printable vector. FlagsOf turns that vector into a string of 0s and 1s
 * so one comparison covers every position, and ReadSheet parses an object and loads a sheet from
 * it. The tests cover addressing and bounds, the constructors' clamping of counts, lenient reading
 * of the printable text, writing and reading back, and refusing unusable counts without changing
 * the sheet.
 */
#include <gtest/gtest.h>

#include "LabelTestSupport.h"
#include "TestLabelDocument.h"
#include "base/EConvertError.h"

namespace {

QString FlagsOf(const TLabelSheet& sheet)
{
    QString flags;
    for (const bool flag : sheet.printable)
        flags += flag ? u'1' : u'0';
    return flags;
}

TLabelSheet ReadSheet(const QByteArray& objectText)
{
    TLabelSheet sheet;
    EXPECT_TRUE(sheet.LoadFromJson(ParseJson(objectText)));
    return sheet;
}

} // namespace

TEST(LabelSheet, PositionsAreAddressedRowMajorAndOnlyTheIndexIsChecked)
{
    // With two columns, position (col, row) is index row * 2 + col, so (1, 1) is index 3 of the
    // six flags.
    TLabelSheet sheet(2, 3);
    sheet.SetPrintable(1, 1, false);
    EXPECT_FALSE(sheet.GetPrintableByIndex(3));
    EXPECT_FALSE(sheet.GetPrintable(1, 1));
    // Column 3 of row 0 is index 3, the same position.
    EXPECT_FALSE(sheet.GetPrintable(3, 0));
    EXPECT_TRUE(sheet.GetPrintable(0, 2));
    // Each pair maps to an index outside 0..5, for example (0, 3) gives 6 and (0, -1) gives -2, so
    // each reads as not printable.
    for (const auto& [col, row] : {std::pair{-1, 0}, {0, 3}, {2, 2}, {0, -1}, {0, 2147483647}})
        EXPECT_FALSE(sheet.GetPrintable(col, row)) << col << "," << row;
    EXPECT_FALSE(sheet.GetPrintableByIndex(-1));
    EXPECT_FALSE(sheet.GetPrintableByIndex(6));

    // Setters that get an index out of range do nothing, so index 3, cleared earlier, is still the
    // only 0.
    sheet.SetPrintable(2, 2, false);
    sheet.SetPrintable(-1, 0, false);
    sheet.SetPrintable(0, 1073741824, false);
    EXPECT_EQ(FlagsOf(sheet), QStringLiteral("111011"));

    sheet.SetAllPrintable(false);
    EXPECT_EQ(sheet.GetPrintableCount(), 0);
    sheet.SetAllPrintable(true);
    EXPECT_EQ(sheet.GetPrintableCount(), 6);
}

TEST(LabelSheet, ConstructorsMakeOnlyPrintablePositions)
{
    const TLabelSheet single;
    EXPECT_EQ(single.col_count, 1);
    EXPECT_EQ(single.row_count, 1);
    EXPECT_EQ(FlagsOf(single), QStringLiteral("1"));
    // Counts beyond the usable range are brought into it, so every sheet has a position.
    const TLabelSheet clamped(0, 1000);
    EXPECT_EQ(clamped.col_count, 1);
    EXPECT_EQ(clamped.row_count, 100);
    EXPECT_EQ(clamped.GetPrintableCount(), 100);
}

TEST(LabelSheet, ReadsItsPrintableText)
{
    struct Case {
        const char* object;
        const char* flags;
    };
    // Traces: "1101" is shorter than six, so the last two stay 1; nine characters are cut to six;
    // in "1a1 01" every character other than 1 reads as 0; without printable all stay 1; without
    // counts the sheet is 1 by 1; the text "3" and true convert to 3 columns by 1 row.
    const Case cases[] = {
        {R"({"col_count": 2, "row_count": 3, "printable": "1101"})", "110111"},
        {R"({"col_count": 2, "row_count": 3, "printable": "111111111"})", "111111"},
        {R"({"col_count": 2, "row_count": 3, "printable": "1a1 01"})", "101001"},
        {R"({"col_count": 2, "row_count": 3})", "111111"},
        {R"({"printable": "0"})", "0"},
        {R"({"col_count": "3", "row_count": true, "printable": "010"})", "010"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.object);
        EXPECT_EQ(FlagsOf(ReadSheet(c.object)), QString::fromLatin1(c.flags));
    }
}

TEST(LabelSheet, WritesItsCountsAndFlagsAndReadsThemBack)
{
    TLabelSheet sheet(3, 2);
    sheet.SetPrintable(2, 0, false);
    sheet.SetPrintable(0, 1, false);
    TQdJsonObject root;
    auto sheets = std::make_shared<TQdJsonArray>(QStringLiteral("sheets"));
    root.Add(sheets);
    // SaveToJson appends one object to the sheets array, not to the root; with three columns, (2,
    // 0) is index 2 and (0, 1) index 3, which gives "110011".
    ASSERT_TRUE(sheet.SaveToJson(*sheets));
    EXPECT_EQ(TextOf(root), "{\r\n  \"sheets\": [\r\n    {\r\n      \"col_count\": 3,\r\n      \"row_count\": 2,\r\n"
                    "      \"printable\": \"110011\"\r\n    }\r\n  ]\r\n}");
    TLabelSheet read;
    ASSERT_TRUE(read.LoadFromJson(*sheets->GetObject(0)));
    // operator== compares counts and flags together, so the round trip checks both.
    EXPECT_EQ(read, sheet);
}

TEST(LabelSheet, RefusesCountsOutsideTheUsableRange)
{
    // Zero, negative, 101 and the largest int are each refused; a refused load returns false and
    // leaves the sheet, cleared flag included, as it was.
    for (const char* object : {R"({"col_count": 0})", R"({"row_count": -2, "col_count": -2})",
                               R"({"col_count": 101})", R"({"row_count": 2147483647})"}) {
        SCOPED_TRACE(object);
        TLabelSheet sheet(2, 2);
        sheet.SetPrintable(0, 0, false);
        const TLabelSheet before = sheet;
        EXPECT_FALSE(sheet.LoadFromJson(ParseJson(object)));
        EXPECT_EQ(sheet, before);
    }
    TLabelSheet sheet;
    // A count text that cannot be converted raises instead of returning false.
    EXPECT_THROW(sheet.LoadFromJson(ParseJson(R"({"col_count": "two"})")), EConvertError);
}
