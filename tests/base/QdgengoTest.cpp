/*
 * Tests the Japanese era table and the parsing of date and number texts. Each DateTextTest runs in
 * a settings sandbox with an emptied EraTable and a clock fixed in 2026. The table is therefore
 * refilled on first use, and any text without a full year resolves against 2026. Results are
 * compared as day serials built by Day, and a failed parse must leave its output argument
 * untouched.
 */
#include <gtest/gtest.h>

#include <QDate>

#include "SettingsSandbox.h"
#include "base/QdClock.h"
#include "base/Qdgengo.h"
#include "base/Zelvodatacheck.h"

namespace {

TDateTime Day(int year, int month, int day)
{
    // Turns a calendar day into the TDateTime serial that the parsers return: the whole number of
    // days after the base day given here.
    return static_cast<TDateTime>(QDate(1899, 12, 30).daysTo(QDate(year, month, day)));
}

// Built-in eras (no system settings in the sandbox) and a clock that stands in 2026.
class DateTextTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Emptying the table makes the next era lookup load it again from the sandbox's settings.
        EraTable.clear();
        previousSource = SetDateSource([] { return QDate(2026, 7, 15); });
    }
    void TearDown() override
    {
        SetDateSource(previousSource);
        EraTable.clear();
    }

    SettingsSandbox sandbox;
    DateSource previousSource;
};

using EraTableTest = DateTextTest;

} // namespace

TEST_F(EraTableTest, BuiltInEraYears)
{
    // An era year is the year before the era began plus the number, so 平成30 is 1988 + 30 = 2018. 元
    // counts as 1, and 0 or numbers past an era's end (昭和70 gives 1995) are kept. Full-width
    // digits and a missing number give -1. A sum over INT_MAX also gives -1: 1988 + 2147481659 is
    // exactly 2147483647 and passes, while 1988 + 2147483647 fails.
    const std::pair<const char16_t*, int> cases[] = {
        {u"平成30", 2018}, {u"平30", 2018}, {u"平成元", 1989}, {u"昭和64", 1989}, {u"令和元", 2019},
        {u"令和8", 2026}, {u"明治1", 1868}, {u"大正2", 1913}, {u"平成0", 1988}, {u"昭和70", 1995},
        {u"西暦2019", 2019}, {u"西2019", 2019}, {u"2019", 2019}, {u"19", 19},
        {u"平成", -1}, {u"平成X", -1}, {u"平", -1}, {u"平成３０", -1}, {u"西暦", -1}, {u"X", -1},
        {u"平成99999999999", -1}, {u"平成2147483647", -1}, {u"平成2147481659", 2147483647},
    };
    for (const auto& [text, year] : cases)
        EXPECT_EQ(EraYearTextToYear(QString::fromUtf16(text)), year) << QString::fromUtf16(text).toStdString();
    // The first lookup filled the table with five built-in eras; index 3 is 平成, starting on the
    // day Day(1989, 1, 8) gives.
    ASSERT_EQ(EraTable.size(), 5u);
    EXPECT_EQ(EraTable[3].Name, QStringLiteral("平成"));
    EXPECT_EQ(EraTable[3].Start, Day(1989, 1, 8));
}

TEST_F(EraTableTest, SystemSettingsReplaceTheBuiltInEras)
{
    // Listed out of date order, with values of wrong shapes that are skipped.
    ASSERT_TRUE(sandbox.WriteSystemSettings(
        QStringLiteral("[SYSTEM\\CurrentControlSet\\Control\\Nls\\Calendars\\Japanese\\Eras]\n"
                       "2019 05 01=令和_令_Reiwa_R\n"
                       "1989 01 08=平成_平_Heisei_H_extra\n"
                       "2030 01 01=\n"
                       "2031 01 01=新_新\n"
                       "2032 13 01=誤_誤_Wrong_W\n"
                       "2033-01-01=誤_誤_Wrong_W\n"
                       "2034 01=誤_誤_Wrong_W\n")
            .toUtf8()));
    LoadEraTable();
    // Only the two values with a valid year-month-day key and enough underscore-separated fields
    // are kept, sorted by start day, so 平成 comes first. The fields are name, short form, RomanName
    // and Initial, and an extra field does no harm. Empty and two-field values, month 13, dashes
    // and a missing day are all skipped.
    ASSERT_EQ(EraTable.size(), 2u);
    EXPECT_EQ(EraTable[0].Name, QStringLiteral("平成"));
    EXPECT_EQ(EraTable[0].Initial, QStringLiteral("H"));
    EXPECT_EQ(EraTable[1].RomanName, QStringLiteral("Reiwa"));
    EXPECT_EQ(EraYearTextToYear(QStringLiteral("令和2")), 2020);
    // Loaded eras replace the built-in ones instead of adding to them, so 昭和 is unknown.
    EXPECT_EQ(EraYearTextToYear(QStringLiteral("昭和60")), -1);
}

TEST_F(EraTableTest, AnEraKeyWithOnlyEmptyValuesKnowsNoEra)
{
    ASSERT_TRUE(sandbox.WriteSystemSettings(
        "[SYSTEM\\CurrentControlSet\\Control\\Nls\\Calendars\\Japanese\\Eras]\n1989 01 08=\n"));
    // A key whose values are all empty yields an empty table, not the built-in eras, so era dates
    // fail while western dates still parse.
    EXPECT_EQ(EraYearTextToYear(QStringLiteral("平成30")), -1);
    EXPECT_TRUE(EraTable.empty());
    TDateTime date = 0;
    EXPECT_FALSE(ParseDateText(QStringLiteral("H31/4/30"), date));
    EXPECT_TRUE(ParseDateText(QStringLiteral("2019/4/30"), date));
}

TEST_F(DateTextTest, TextsThatAreDates)
{
    // Separators may be ASCII or full-width, with spaces around them and trailing extras. An era
    // may be given as kanji, as its short form, as its initial in either case or width, or as its
    // roman name. A missing year, or an era with no number, takes the clock's 2026. Two-digit
    // years fall in a window the clock sets (76 gives 1976, 75 gives 2075), while three digits or
    // a 年 suffix are taken literally (019 and 19年 give year 19).
    const std::pair<const char16_t*, TDateTime> cases[] = {
        {u"2019/5/1", Day(2019, 5, 1)}, {u"2019-05-01", Day(2019, 5, 1)}, {u"2019.5.1", Day(2019, 5, 1)},
        {u"２０１９／５／１", Day(2019, 5, 1)}, {u"2019・5・1", Day(2019, 5, 1)}, {u"2019ー5－1", Day(2019, 5, 1)},
        {u"2019 / 5 / 1 ", Day(2019, 5, 1)}, {u"2019/5/1/", Day(2019, 5, 1)},
        {u"2019年5月1日", Day(2019, 5, 1)}, {u"２０１９年５月１日", Day(2019, 5, 1)},
        {u"2019年5月1日(水)", Day(2019, 5, 1)}, {u"2019/5/1/12", Day(2019, 5, 1)},
        {u"5/1", Day(2026, 5, 1)}, {u"5月1日", Day(2026, 5, 1)},
        {u"平成31年4月30日", Day(2019, 4, 30)}, {u"平31年4月30日", Day(2019, 4, 30)},
        {u"H31/4/30", Day(2019, 4, 30)}, {u"h31.4.30", Day(2019, 4, 30)}, {u"ｈ31/4/30", Day(2019, 4, 30)},
        {u"Ｈ３１／４／３０", Day(2019, 4, 30)}, {u"Heisei31/4/30", Day(2019, 4, 30)},
        {u"HEISEI/31/4/30", Day(2019, 4, 30)}, {u"平成/31/4/30", Day(2019, 4, 30)},
        {u"平成元年5月1日", Day(1989, 5, 1)}, {u"令和元年5月1日", Day(2019, 5, 1)},
        {u"R8.7.15", Day(2026, 7, 15)},
        {u"平成元年1月1日", Day(1989, 1, 1)}, {u"昭和70年1月1日", Day(1995, 1, 1)},
        {u"西暦2019年5月1日", Day(2019, 5, 1)}, {u"19年5月1日", Day(19, 5, 1)},
        {u"19/5/1", Day(2019, 5, 1)}, {u"76/5/1", Day(1976, 5, 1)}, {u"75/5/1", Day(2075, 5, 1)},
        {u"019/5/1", Day(19, 5, 1)},
        {u"平成5月1日", Day(2026, 5, 1)}, {u"2019年5月1", Day(2019, 5, 1)},
    };
    for (const auto& [text, expected] : cases) {
        TDateTime date = -1;
        EXPECT_TRUE(ParseDateText(QString::fromUtf16(text), date)) << QString::fromUtf16(text).toStdString();
        EXPECT_EQ(date, expected) << QString::fromUtf16(text).toStdString();
    }
}

TEST_F(DateTextTest, TextsThatAreNoDates)
{
    // Refused: full-width points, 西暦 with slashes, a missing day, compact digits, impossible days,
    // month-first order, mixed 年 and slash forms, junk on either side, year 0, five-digit years,
    // and 2/29 in the clock's non-leap 2026.
    const char16_t* cases[] = {
        u"", u"２０１９．５．１", u"西暦2019/5/1", u"2019年5月", u"2019年", u"平成31年4月", u"H31/4",
        u"20190501", u"2019年13月1日", u"2019/2/30", u"2/29/2019", u"5月2019年", u"2019/5月1日", u"2019/5/1日",
        u"H", u"H1", u"平成", u"HEISEI", u"平", u"X2019/5/1", u"10000/1/1", u"0年1月1日", u"2019/5/1x",
        u"2019/5/-1", u"平成X年1月1日", u"2/29", u"99999999999/1/1", u"2019年5月日", u"日", u"月",
        u" 2019/5/1a",
    };
    for (const char16_t* text : cases) {
        TDateTime date = 123;
        EXPECT_FALSE(ParseDateText(QString::fromUtf16(text), date)) << QString::fromUtf16(text).toStdString();
        // A failed parse must not write to the output.
        EXPECT_EQ(date, 123);
    }
}

TEST_F(DateTextTest, TextToDateTrimsAndGivesZeroForNoDate)
{
    // Surrounding whitespace is trimmed, and 0 stands for any text that is not a date.
    EXPECT_EQ(TextToDate(QStringLiteral(" \t2019/5/1\r\n")), Day(2019, 5, 1));
    EXPECT_EQ(TextToDate(QStringLiteral("2019-5-1")), Day(2019, 5, 1));
    EXPECT_EQ(TextToDate(QString()), 0);
    EXPECT_EQ(TextToDate(QStringLiteral("   ")), 0);
    EXPECT_EQ(TextToDate(QStringLiteral("2019/2/30")), 0);
}

TEST(TextToNumber, PlainDecimalNumbersOnly)
{
    // A lone point, with or without a sign, parses as 0. Leading zeros are allowed, and so is a
    // missing integer or fraction part.
    const std::pair<const char16_t*, double> numbers[] = {
        {u" 12.5 ", 12.5}, {u"-3", -3}, {u"+7", 7}, {u".5", 0.5}, {u"5.", 5}, {u"007", 7},
        {u"\t-0.25\n", -0.25}, {u".", 0}, {u"-.", 0}, {u"+.", 0},
    };
    for (const auto& [text, value] : numbers)
        EXPECT_EQ(TextToNumber(QString::fromUtf16(text), NullDouble), value) << QString::fromUtf16(text).toStdString();

    const char16_t* notNumbers[] = {
        u"", u"   ", u"1,000", u"1e5", u"12a", u"1.2.3", u"--1", u"1-", u"-", u"+", u"１２", u"1 2", u"0x10",
        u"inf", u"nan",
    };
    // Grouping commas, exponents, hex, inf, nan, inner spaces and full-width digits all return the
    // fallback passed in, here NullDouble.
    for (const char16_t* text : notNumbers)
        EXPECT_TRUE(IsNotSetFloat(TextToNumber(QString::fromUtf16(text), NullDouble)))
            << QString::fromUtf16(text).toStdString();
    EXPECT_EQ(TextToNumber(QStringLiteral("x"), 42.0), 42.0);
    // Four hundred nines also return the fallback instead of a huge value.
    EXPECT_EQ(TextToNumber(QString(400, QLatin1Char('9')), 42.0), 42.0);
}

// The clock is read only for a date text that needs the year, and once under a FixedToday,
// which keeps the day it read.
TEST_F(DateTextTest, TheClockIsReadOnlyWhenTheYearIsNeeded)
{
    int reads = 0;
    int year = 2026;
    SetDateSource([&] {
        ++reads;
        return QDate(year, 7, 15);
    });
    const struct {
        const char* text;
        int reads;
    } cases[] = {{"2024/05/06", 0}, {"5/6", 1}, {"24/5/6", 1}, {"令和6年5月6日", 0}};
    for (const auto& c : cases) {
        reads = 0;
        TextToDate(QString::fromUtf8(c.text));
        EXPECT_EQ(reads, c.reads) << c.text;
    }

    reads = 0;
    {
        const FixedToday today;
        year = 2031;
        // Inside FixedToday the clock is read at most once and that day is kept, so setting year
        // to 2031 has no effect and both texts resolve against 2026.
        EXPECT_EQ(TextToDate(QStringLiteral("5/6")), Day(2026, 5, 6));
        EXPECT_EQ(TextToDate(QStringLiteral("24/5/6")), Day(2024, 5, 6));
    }
    // The two texts that needed a year cost one read in all; after the scope ends the clock is
    // read afresh and gives 2031.
    EXPECT_EQ(reads, 1);
    EXPECT_EQ(TextToDate(QStringLiteral("5/6")), Day(2031, 5, 6));
}
