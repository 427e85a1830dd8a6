/*
 * Tests how one label row of the common kind goes to and from JSON. The common members are written
 * first in a fixed order and the test row's note after them. Depths pass through as text cut to
 * two decimals. A load resets members the object lacks and converts other JSON kinds to text or
 * truth values. WriteAndRead wraps the row in a root so the whole text can be compared byte for
 * byte, CRLF line ends and indentation included.
 */
#include <gtest/gtest.h>

#include "LabelTestSupport.h"
#include "TestLabelDocument.h"
#include "base/EConvertError.h"

namespace {

// The row's object as the "labels" array of a root, and the row read back from it.
struct WrittenRow {
    QByteArray text;
    TestLabelRow readBack;
};

WrittenRow WriteAndRead(const TestLabelRow& row)
{
    TQdJsonObject root;
    auto labels = std::make_shared<TQdJsonArray>(QStringLiteral("labels"));
    root.Add(labels);
    EXPECT_TRUE(row.SaveToJson(*labels));
    // The text is taken from the same tree the row is then read from, so both checks see the one
    // object SaveToJson appended at index 0.
    WrittenRow written{TextOf(root), {}};
    EXPECT_TRUE(written.readBack.LoadFromJson(*labels->GetObject(0)));
    return written;
}

} // namespace

TEST(BasicLabelData, WritesTheCommonMembersFirstAndDepthsWithTwoDecimalsCut)
{
    TestLabelRow row;
    row.print = false;
    row.survey = QStringLiteral("調査 \"A\"");
    row.site = QStringLiteral("B-1");
    row.st_depth = QStringLiteral("12.34567");
    row.company = QStringLiteral("地質\n調査");
    row.note = QStringLiteral("n");
    const WrittenRow written = WriteAndRead(row);
    // 12.34567 is cut to 12.34, not rounded. An unset end depth is written as empty text, and
    // quotes and the line break in texts are escaped.
    EXPECT_EQ(written.text, "{\r\n  \"labels\": [\r\n    {\r\n      \"print\": false,\r\n"
                            "      \"survey\": \"調査 \\\"A\\\"\",\r\n      \"site\": \"B-1\",\r\n"
                            "      \"st_depth\": \"12.34\",\r\n      \"ed_depth\": \"\",\r\n"
                            "      \"company\": \"地質\\n調査\",\r\n      \"note\": \"n\"\r\n    }\r\n  ]\r\n}");
    const TestLabelRow& read = written.readBack;
    EXPECT_FALSE(read.print);
    EXPECT_EQ(read.survey, row.survey);
    EXPECT_EQ(read.site, row.site);
    // Depths hold 100000 per unit, so the written 12.34 reads back as 1234000, and the number 5
    // below reads as 500000.
    EXPECT_EQ(read.st_depth, TDepth(1234000));
    EXPECT_TRUE(read.ed_depth.IsNull());
    EXPECT_EQ(read.company, row.company);
    EXPECT_EQ(read.note, row.note);
}

TEST(BasicLabelData, AnEmptyObjectReadsAsAPrintedRowWithoutTextsOrDepths)
{
    TestLabelRow row;
    row.print = false;
    row.survey = QStringLiteral("old");
    row.st_depth = TDepth(100000);
    row.note = QStringLiteral("old");
    // Nothing survives from before the load: print goes back to true, and the texts and depths
    // become empty or unset.
    ASSERT_TRUE(row.LoadFromJson(ParseJson("{}")));
    EXPECT_TRUE(row.print);
    EXPECT_TRUE(row.survey.isEmpty());
    EXPECT_TRUE(row.st_depth.IsNull());
    EXPECT_TRUE(row.ed_depth.IsNull());
    EXPECT_TRUE(row.note.isEmpty());
}

TEST(BasicLabelData, OtherJsonKindsAreConvertedAndBadDepthsRaise)
{
    TestLabelRow row;
    // The string "True" reads as true, and a number or boolean in a text member becomes its text.
    ASSERT_TRUE(row.LoadFromJson(ParseJson(R"({"print": "True", "survey": 12, "st_depth": 5, "site": false})")));
    EXPECT_TRUE(row.print);
    EXPECT_EQ(row.survey, QStringLiteral("12"));
    EXPECT_EQ(row.site, QStringLiteral("false"));
    EXPECT_EQ(row.st_depth, TDepth(500000));

    EXPECT_THROW(row.LoadFromJson(ParseJson(R"({"ed_depth": "1.2m"})")), EConvertError);
    // A member holding an array is refused by throwing a bool, not an EConvertError.
    EXPECT_THROW(row.LoadFromJson(ParseJson(R"({"site": []})")), bool);
}

TEST(BasicLabelData, EmptinessLooksAtTheThreeTextsOnly)
{
    TestLabelRow row;
    row.print = true;
    row.st_depth = TDepth(100000);
    row.ed_depth = TDepth(200000);
    // The qualified call selects the base class rule. With print and both depths set, the row
    // still counts as empty until survey, site or company holds text.
    EXPECT_TRUE(row.TBasicLabelData::IsEmpty());
    for (QString TBasicLabelData::*text : {&TBasicLabelData::survey, &TBasicLabelData::site, &TBasicLabelData::company}) {
        TestLabelRow filled = row;
        filled.*text = QStringLiteral("x");
        EXPECT_FALSE(filled.TBasicLabelData::IsEmpty());
    }
}
