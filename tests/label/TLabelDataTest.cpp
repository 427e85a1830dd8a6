/*
 * Checks the full label row: which members make it worth saving, the fixed key order it writes,
 * how depths, counts and the date are turned into text and parsed back, and how null counts and
 * dates survive a file. Loading resets every member the JSON lacks to a new row's value. Values of
 * other JSON kinds are converted where they fit and raise where they do not. ReadBack and ReadRow
 * always load into a fresh row and let any exception reach the test.
 */
#include <gtest/gtest.h>

#include <QStringList>
#include <functional>

#include "LabelTestSupport.h"
#include "TestLabelDocument.h"
#include "base/EConvertError.h"
#include "label/TLabelData.h"

namespace {

// Loading into a fresh row means that a new row's defaults, not earlier values, fill whatever the
// object lacks.
TLabelData ReadBack(const TQdJsonObject& object)
{
    TLabelData row;
    row.LoadFromJson(object);
    return row;
}

TLabelData ReadRow(const QByteArray& json)
{
    return ReadBack(ParseJson(json));
}

} // namespace

TEST(TLabelData, OnlyTextsTestAndPrintedDepthsAndTheDateMakeARowWorthSaving)
{
    TLabelData blank;
    EXPECT_TRUE(blank.IsEmpty());

    // Depth ranges, sampling depths, counts, lengths, totals and the sub number are all set, yet
    // the row still counts as empty; only the members the fillers below set make it worth saving.
    TLabelData countsOnly;
    countsOnly.print = false;
    countsOnly.st_depth = TDepth(100000);
    countsOnly.ed_depth = TDepth(150000);
    countsOnly.sampling_st_depth = TDepth(100000);
    countsOnly.sampling_ed_depth = TDepth(150000);
    countsOnly.count1 = 8.4;
    countsOnly.length1 = countsOnly.count2 = countsOnly.length2 = 5;
    countsOnly.total_count = 12;
    countsOnly.total_length = 300;
    countsOnly.sub_num = 2;
    EXPECT_TRUE(countsOnly.IsEmpty());

    // Setting a test or shown depth to 0 is enough, so IsEmpty must tell a zero depth apart from a
    // null one.
    const std::function<void(TLabelData&)> fillers[] = {
        [](TLabelData& r) { r.survey = QStringLiteral("調査"); },
        [](TLabelData& r) { r.site = QStringLiteral("B-1"); },
        [](TLabelData& r) { r.company = QStringLiteral("会社"); },
        [](TLabelData& r) { r.test_st_depth = TDepth(0); },
        [](TLabelData& r) { r.test_ed_depth = TDepth(0); },
        [](TLabelData& r) { r.show_st_depth = TDepth(0); },
        [](TLabelData& r) { r.show_ed_depth = TDepth(0); },
        [](TLabelData& r) { r.layer = QStringLiteral("砂"); },
        [](TLabelData& r) { r.show_n_text = QStringLiteral("12"); },
        [](TLabelData& r) { r.date = 43586; },
    };
    for (std::size_t i = 0; i < std::size(fillers); ++i) {
        TLabelData row;
        fillers[i](row);
        EXPECT_FALSE(row.IsEmpty()) << i;
    }
}

TEST(TLabelData, WritesItsMembersAfterTheCommonOnes)
{
    // A new row writes every key in this order, including the keys of members that are still null.
    EXPECT_EQ(KeysOf(RowObject(TLabelData())),
              QStringList({"print", "survey", "site", "st_depth", "ed_depth", "company", "test_st_depth",
                           "test_ed_depth", "sampling_st_depth", "sampling_ed_depth", "show_st_depth",
                           "show_ed_depth", "layer", "count1", "length1", "count2", "length2", "total_count",
                           "total_length", "show_n_text", "date", "sub_num"}));
}

TEST(TLabelData, WrittenAndReadBack)
{
    TLabelData row;
    row.survey = QStringLiteral("道路改良");
    // Depths are written with two decimals, so 1234567 is written as 12.34 and reads back as
    // 1234000 with the finer digits dropped.
    row.test_st_depth = TDepth(1234567);
    row.test_ed_depth = TDepth(1264567);
    row.sampling_st_depth = TDepth(1200000);
    row.layer = QStringLiteral("シルト混り砂");
    row.count1 = 8.4;
    row.length1 = 150;
    // NullInt counts are written as a raw integer, checked below, and read back as NullInt.
    row.count2 = NullInt;
    row.length2 = NullInt;
    row.total_count = 17;
    row.total_length = 300;
    row.show_n_text = QStringLiteral("17");
    // Half a day past 43586 is written as 2019/05/01 and reads back as the whole day 43586.
    row.date = 43586.5;
    row.sub_num = -1;

    const TQdJsonObject object = RowObject(row);
    EXPECT_EQ(object.GetString(QStringLiteral("test_st_depth"), QString()), QStringLiteral("12.34"));
    // The fallback ? proves that the null sampling end depth is written as an empty string rather
    // than left out.
    EXPECT_EQ(object.GetString(QStringLiteral("sampling_ed_depth"), QStringLiteral("?")), QString());
    // The count text keeps two decimals, so 8.4 is written as 8.40.
    EXPECT_EQ(object.GetString(QStringLiteral("count1"), QString()), QStringLiteral("8.40"));
    EXPECT_EQ(object.GetInteger(QStringLiteral("count2"), 0), -2147483640);
    EXPECT_EQ(object.GetString(QStringLiteral("date"), QString()), QStringLiteral("2019/05/01"));

    const TLabelData read = ReadBack(object);
    EXPECT_EQ(read.survey, row.survey);
    EXPECT_EQ(read.test_st_depth, TDepth(1234000));
    EXPECT_EQ(read.test_ed_depth, TDepth(1264000));
    EXPECT_EQ(read.sampling_st_depth, row.sampling_st_depth);
    EXPECT_TRUE(read.sampling_ed_depth.IsNull());
    EXPECT_TRUE(read.show_st_depth.IsNull());
    EXPECT_EQ(read.layer, row.layer);
    EXPECT_DOUBLE_EQ(read.count1, 8.4);
    EXPECT_EQ(read.length1, 150);
    EXPECT_EQ(read.count2, NullInt);
    EXPECT_EQ(read.length2, NullInt);
    EXPECT_EQ(read.total_count, 17);
    EXPECT_EQ(read.total_length, 300);
    EXPECT_EQ(read.show_n_text, row.show_n_text);
    EXPECT_EQ(read.date, 43586);
    EXPECT_EQ(read.sub_num, -1);
}

TEST(TLabelData, NoCountAndNoDateKeepTheirStateThroughAFile)
{
    TLabelData row;
    // A NullDouble count is written as an empty string and reads back as not set, just as day 0
    // reads back as 0.
    row.count1 = NullDouble;
    const TQdJsonObject object = RowObject(row);
    EXPECT_EQ(object.GetString(QStringLiteral("count1"), QStringLiteral("?")), QString());
    EXPECT_EQ(object.GetString(QStringLiteral("date"), QString()), QStringLiteral("1899/12/30"));
    const TLabelData read = ReadBack(object);
    EXPECT_TRUE(IsNotSetFloat(read.count1));
    EXPECT_EQ(read.date, 0);
}

TEST(TLabelData, MissingMembersTakeTheDefaultsOfANewRow)
{
    // Every member is set away from a new row's value and the same row is reused, so each JSON
    // below must reset all of them.
    TLabelData row;
    row.test_st_depth = TDepth(100000);
    row.layer = QStringLiteral("砂");
    row.count1 = 3;
    row.length1 = row.count2 = row.length2 = row.total_count = row.total_length = row.sub_num = 7;
    row.show_n_text = QStringLiteral("7");
    row.date = 43586;
    for (const QByteArray& json : {QByteArray(R"({"date": "2019/05/01"})"), QByteArray("{}"),
                                  QByteArray(R"({"date": ""})"), QByteArray(R"({"count1": 5.5, "date": null})")}) {
        row.LoadFromJson(ParseJson(json));
        EXPECT_TRUE(row.test_st_depth.IsNull()) << json.constData();
        EXPECT_TRUE(row.layer.isEmpty());
        EXPECT_EQ(row.count1, 0.0);
        EXPECT_EQ(row.length1, 0);
        EXPECT_EQ(row.count2, 0);
        // A new row leaves length2 and total_length at NullInt, while the other counts and sub_num
        // start at 0.
        EXPECT_EQ(row.length2, NullInt);
        EXPECT_EQ(row.total_count, 0);
        EXPECT_EQ(row.total_length, NullInt);
        EXPECT_TRUE(row.show_n_text.isEmpty());
        EXPECT_EQ(row.sub_num, 0);
        // Only the first case holds a real date; a missing, empty or null date reads as 0.
        EXPECT_EQ(row.date, json.startsWith(R"({"date": "2019)") ? 43586 : 0);
    }
}

TEST(TLabelData, OtherJsonKindsAreConverted)
{
    // A bare number for a depth is taken as whole units, so 5 gives 500000. A number becomes a
    // double count, a numeric text an integer, true the integer 1, and a number a text. The date
    // accepts a one-digit month and day.
    const TLabelData row = ReadRow(R"({"test_st_depth": 5, "count1": 5, "count2": "12", "length2": true,
                                       "layer": 3, "date": "2019/5/1"})");
    EXPECT_EQ(row.test_st_depth, TDepth(500000));
    EXPECT_EQ(row.count1, 5.0);
    EXPECT_EQ(row.count2, 12);
    EXPECT_EQ(row.length2, 1);
    EXPECT_EQ(row.layer, QStringLiteral("3"));
    EXPECT_EQ(row.date, 43586);
}

TEST(TLabelData, ValuesOfTheWrongFormRaise)
{
    // Each of these raises EConvertError: a comma decimal in a depth or count, a boolean depth, a
    // non-numeric count, a date that is not slash-separated digits in year, month, day order, a
    // fraction for an integer length, and an empty text for an integer.
    for (const char* json : {R"({"test_ed_depth": "1,5"})", R"({"show_st_depth": true})", R"({"count1": "abc"})",
                             R"({"count1": "8,40"})", R"({"date": "2019-05-01"})", R"({"date": "R1/5/1"})",
                             R"({"length1": "1.5"})", R"({"sub_num": ""})"})
        EXPECT_THROW(ReadRow(json), EConvertError) << json;
    for (const char* json : {R"({"layer": {}})", R"({"total_count": []})"})
        EXPECT_THROW(ReadRow(json), bool) << json;
}
