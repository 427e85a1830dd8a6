/*
 * Checks how a box label row decides whether it holds anything worth saving, how it writes its
 * members to a JSON object after the keys every label row shares, and how it parses them back.
 * Dates are written as year/month/day text, and reading accepts only that form. Most reads load
 * into a fresh row, but a few deliberately reuse or preload a row to show that loading overwrites
 * stale values.
 */
#include <gtest/gtest.h>

#include <QStringList>
#include <functional>

#include "LabelTestSupport.h"
#include "TestLabelDocument.h"
#include "base/EConvertError.h"
#include "label/TBoxLabelData.h"

namespace {

// These are serial day numbers. The round-trip test shows the first written as 2019/04/01 and the
// second as 2019/04/12, while day 0 is written as 1899/12/30.
constexpr TDateTime April1st2019 = 43556;
constexpr TDateTime April12th2019 = 43567;

// Parses the text and loads it into a fresh row, so any exception from LoadFromJson reaches the
// caller, which the throw cases at the end rely on.
TBoxLabelData ReadRow(const QByteArray& json)
{
    TBoxLabelData row;
    row.LoadFromJson(ParseJson(json));
    return row;
}

} // namespace

TEST(TBoxLabelData, TextsNumberAndDatesMakeARowWorthSaving)
{
    // A default-constructed row counts as empty, and each filler below differs from it in exactly
    // one member.
    EXPECT_TRUE(TBoxLabelData().IsEmpty());

    // Neither the print flag nor a depth range alone is worth a row in the file.
    TBoxLabelData depthsOnly;
    depthsOnly.print = false;
    depthsOnly.st_depth = TDepth(0);
    depthsOnly.ed_depth = TDepth(1545000);
    EXPECT_TRUE(depthsOnly.IsEmpty());

    // Each filler sets a single member, so the index printed on a failure names the member that
    // alone should make the row non-empty.
    const std::function<void(TBoxLabelData&)> fillers[] = {
        [](TBoxLabelData& r) { r.survey = QStringLiteral("調査"); },
        [](TBoxLabelData& r) { r.site = QStringLiteral("B-1"); },
        [](TBoxLabelData& r) { r.company = QStringLiteral("会社"); },
        [](TBoxLabelData& r) { r.number = QStringLiteral("12"); },
        [](TBoxLabelData& r) { r.date_from = April1st2019; },
        [](TBoxLabelData& r) { r.date_to = April12th2019; },
    };
    for (std::size_t i = 0; i < std::size(fillers); ++i) {
        TBoxLabelData row;
        fillers[i](row);
        EXPECT_FALSE(row.IsEmpty()) << i;
    }
}

TEST(TBoxLabelData, WrittenAfterTheCommonKeysAndReadBack)
{
    TBoxLabelData row;
    row.print = false;
    // The texts include a CR LF line break and double quotes, so the round trip also covers
    // characters that a JSON string must escape.
    row.survey = QStringLiteral("県道改良工事\r\n地質調査");
    row.site = QStringLiteral("B-3");
    row.st_depth = TDepth(0);
    // 1545678 reads back below as 1545000, because the depth loses the digits finer than its
    // written precision.
    row.ed_depth = TDepth(1545678);
    row.company = QStringLiteral("\"株\"地質");
    row.date_from = April1st2019;
    // Adding three quarters of a day gives a time of day, which the written date text leaves out.
    row.date_to = April12th2019 + 0.75;
    row.number = QStringLiteral("1/3");

    // Key order is part of the format: the six keys every label row writes come first, then
    // date_from, date_to and number.
    const TQdJsonObject object = RowObject(row);
    EXPECT_EQ(KeysOf(object), QStringList({"print", "survey", "site", "st_depth", "ed_depth", "company", "date_from",
                                           "date_to", "number"}));
    EXPECT_EQ(object.GetString(QStringLiteral("date_from"), QString()), QStringLiteral("2019/04/01"));
    EXPECT_EQ(object.GetString(QStringLiteral("date_to"), QString()), QStringLiteral("2019/04/12"));

    TBoxLabelData read;
    read.LoadFromJson(object);
    EXPECT_FALSE(read.print);
    EXPECT_EQ(read.survey, row.survey);
    EXPECT_EQ(read.site, row.site);
    EXPECT_EQ(read.st_depth, TDepth(0));
    EXPECT_EQ(read.ed_depth, TDepth(1545000));
    EXPECT_EQ(read.company, row.company);
    EXPECT_EQ(read.date_from, April1st2019);
    // The time of day is not kept.
    EXPECT_EQ(read.date_to, April12th2019);
    EXPECT_EQ(read.number, row.number);

    // No survey period is written as day 0 and reads back as no date.
    const TQdJsonObject undated = RowObject(TBoxLabelData());
    // An unset date of 0 is still written, as the text for serial day 0, rather than being left
    // out.
    EXPECT_EQ(undated.GetString(QStringLiteral("date_from"), QString()), QStringLiteral("1899/12/30"));
    EXPECT_EQ(undated.GetString(QStringLiteral("date_to"), QString()), QStringLiteral("1899/12/30"));
    // read still holds the dates loaded from the first object, so this also proves that the day-0
    // text resets them to 0.
    read.LoadFromJson(undated);
    EXPECT_EQ(read.date_from, 0);
    EXPECT_EQ(read.date_to, 0);
}

TEST(TBoxLabelData, DatesAndNumberRead)
{
    struct Case {
        const char* json;
        TDateTime from;
        TDateTime to;
    };
    // Missing, empty and day-0 date texts all read as 0, surrounding spaces are trimmed, and a
    // one-digit month or day is accepted. No case has a number member, so number must come back
    // empty.
    const Case cases[] = {
        {"{}", 0, 0},
        {R"({"date_from": "", "date_to": ""})", 0, 0},
        {R"({"date_from": "1899/12/30", "date_to": "1899/12/30"})", 0, 0},
        {R"({"date_from": "2019/04/01"})", April1st2019, 0},
        {R"({"date_from": " 2019/4/1 ", "date_to": "2019/04/12"})", April1st2019, April12th2019},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        TBoxLabelData row;
        // Non-default values are preset so each case proves that LoadFromJson overwrites members
        // the JSON leaves out instead of keeping them.
        row.date_from = row.date_to = 1;
        row.number = QStringLiteral("x");
        row.LoadFromJson(ParseJson(c.json));
        EXPECT_EQ(row.date_from, c.from);
        EXPECT_EQ(row.date_to, c.to);
        EXPECT_EQ(row.number, QString());
    }

    // Dates are read in the one form the files are written in, whatever the machine's settings.
    for (const char* json : {R"({"date_from": "abc"})", R"({"date_to": "2019-04-01"})", R"({"date_to": "01/04/2019"})",
                             R"({"date_from": "2019/02/29"})", R"({"date_from": "  "})"}) {
        // Other separators, day-first order, a day that 2019 does not have, and text made only of
        // blanks all raise EConvertError, although an empty text reads as 0.
        SCOPED_TRACE(json);
        EXPECT_THROW(ReadRow(json), EConvertError);
    }
}
