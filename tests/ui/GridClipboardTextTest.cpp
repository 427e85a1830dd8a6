/*
 * Tests that SplitClipboardText turns tab- and break-separated clipboard text into rows of cells,
 * and that JoinClipboardText produces text that Split turns back into the same rows. The first
 * test checks a table of texts one by one, and the second checks a full copy and paste.
 */
#include <gtest/gtest.h>

#include "ui/GridClipboardText.h"

namespace {

using Rows = QList<QStringList>;

TEST(GridClipboardText, LinesAndCellsWithOrWithoutAFinalBreak)
{
    struct Case {
        QString text;
        Rows rows;
    };
    // In these cases "\r\n", "\n" and "\r" each end a line, and one trailing break adds no row.
    // Empty text gives no rows, while "\r\n" alone gives one row holding one empty cell.
    const Case cases[] = {
        {QString(), {}},
        {QStringLiteral("a"), {{"a"}}},
        {QStringLiteral("a\tb\r\nc\td"), {{"a", "b"}, {"c", "d"}}},
        {QStringLiteral("a\tb\r\nc\td\r\n"), {{"a", "b"}, {"c", "d"}}},
        {QStringLiteral("a\nb\rc"), {{"a"}, {"b"}, {"c"}}},
        {QStringLiteral("\r\n"), {{""}}},
        {QStringLiteral("a\r\n\r\nb"), {{"a"}, {""}, {"b"}}},
        {QStringLiteral("a\t"), {{"a", ""}}},
        {QStringLiteral("\t\tx"), {{"", "", "x"}}},
        // Quoted cells keep tabs, breaks and quotes; an unclosed quote is a plain character.
        {QStringLiteral("\"a\tb\"\tc"), {{"a\tb", "c"}}},
        {QStringLiteral("\"1\r\n2\"\r\nx"), {{"1\r\n2"}, {"x"}}},
        {QStringLiteral("\"say \"\"hi\"\"\""), {{"say \"hi\""}}},
        {QStringLiteral("\"open\tx"), {{"\"open", "x"}}},
        {QStringLiteral("a\"b\"\tc"), {{"a\"b\"", "c"}}},
    };
    // The text is streamed into each failure so the failing case can be identified.
    for (const Case& c : cases)
        EXPECT_EQ(SplitClipboardText(c.text), c.rows) << c.text.toStdString();
}

// The rows mix tabs, breaks and quotes inside cells, and the last row is all empty cells, so every
// kind of quoting must survive the trip.
TEST(GridClipboardText, EveryTextSurvivesACopyAndPaste)
{
    const Rows rows = {{"plain", "", "tab\there"}, {"line\r\nbreak", "\"quoted\"", "a \"b\""}, {"", "", ""}};
    const QString text = JoinClipboardText(rows);
    // A final break must not be added: Split would drop one anyway, but the joined text is
    // expected to end at the last cell.
    EXPECT_FALSE(text.endsWith(QStringLiteral("\r\n")));
    EXPECT_EQ(SplitClipboardText(text), rows);
    // Cells without tabs, breaks or quotes are joined bare, without quotes.
    EXPECT_EQ(JoinClipboardText({{"a", "b"}, {"c", "d"}}), QStringLiteral("a\tb\r\nc\td"));
}

}  // namespace
