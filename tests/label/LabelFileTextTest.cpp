/*
 * Tests the text forms that label files use for numbers and dates. Numbers are written with two
 * decimals after a point and are read back whatever the default locale. An unset number becomes
 * empty text. Dates are zero-padded year/month/day with slashes and are read strictly.
 */
#include <gtest/gtest.h>

#include <QLocale>
#include <cmath>
#include <limits>

#include "base/EConvertError.h"
#include "label/LabelFileText.h"

TEST(LabelFileText, NumbersHaveTwoDecimalsAfterAPoint)
{
    struct Case {
        double value;
        const char* text;
    };
    // Halves round away from zero. A result that rounds to zero drops its minus sign, and NaN or
    // infinity are written as 0.00.
    const Case cases[] = {
        {8.4, "8.40"},   {12, "12.00"}, {2.0 / 3.0, "0.67"}, {0.125, "0.13"}, {-0.125, "-0.13"},
        {-0.001, "0.00"}, {0, "0.00"},  {std::numeric_limits<double>::quiet_NaN(), "0.00"},
        {std::numeric_limits<double>::infinity(), "0.00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LabelNumberToText(c.value), QString::fromLatin1(c.text)) << c.value;
}

TEST(LabelFileText, ANumberThatIsNotSetIsWrittenEmptyAndReadBackNotSet)
{
    EXPECT_EQ(LabelNumberToText(NullDouble), QString());
    EXPECT_TRUE(IsNotSetFloat(LabelTextToNumber(QString())));
    EXPECT_TRUE(IsNotSetFloat(LabelTextToNumber(QStringLiteral("  "))));
}

TEST(LabelFileText, NumberTextsReadBackWhateverTheLocale)
{
    const QLocale previous;
    // A German default locale uses a decimal comma, so these checks pass only if the conversions
    // ignore the default locale. The old default is restored for the tests that follow.
    QLocale::setDefault(QLocale(QLocale::German));
    EXPECT_EQ(LabelNumberToText(1234.5), QStringLiteral("1234.50"));
    EXPECT_DOUBLE_EQ(LabelTextToNumber(QStringLiteral("8.40")), 8.4);
    QLocale::setDefault(previous);

    EXPECT_DOUBLE_EQ(LabelTextToNumber(QStringLiteral(" -3 ")), -3.0);
    EXPECT_DOUBLE_EQ(LabelTextToNumber(QStringLiteral(".5")), 0.5);
    EXPECT_DOUBLE_EQ(LabelTextToNumber(QStringLiteral("5.")), 5.0);
    for (const char* text : {"8,40", "1e3", "inf", "nan", "0x10", "1.2.3", "+"})
        EXPECT_THROW(LabelTextToNumber(QString::fromLatin1(text)), EConvertError) << text;
}

TEST(LabelFileText, DatesAreYearMonthDayWithSlashes)
{
    struct Case {
        TDateTime date;
        const char* text;
    };
    // Serial day 0 is 1899/12/30, and a time of day keeps its date, so each text reads back as the
    // truncated serial (43556.75 gives 43556).
    const Case cases[] = {
        {0, "1899/12/30"},
        {43556, "2019/04/01"},
        {43556.75, "2019/04/01"},
        {-1, "1899/12/29"},
        {-693593, "0001/01/01"},
        {2958465, "9999/12/31"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LabelDateToText(c.date), QString::fromLatin1(c.text)) << c.date;
        EXPECT_EQ(LabelTextToDate(QString::fromLatin1(c.text)), std::trunc(c.date)) << c.text;
    }
    // What no file can hold is written as no date.
    for (const TDateTime date : {2958466.0, -693594.0, 1e300, std::numeric_limits<double>::quiet_NaN()})
        EXPECT_EQ(LabelDateToText(date), QStringLiteral("1899/12/30")) << date;
}

TEST(LabelFileText, DateTextsAreReadStrictly)
{
    EXPECT_EQ(LabelTextToDate(QStringLiteral(" 2019/4/1 ")), 43556);
    // Spaces around the text and an unpadded month or day are accepted. Other separators, 29
    // February 2019, year 0, a five-digit year, a missing day, a trailing time and a year in other
    // characters all raise.
    for (const char* text : {"", "2019-04-01", "2019/02/29", "2019/13/01", "0/01/01", "2019/04", "2019/04/01 10:00",
                             "令和1/04/01", "12019/01/01"})
        EXPECT_THROW(LabelTextToDate(QString::fromUtf8(text)), EConvertError) << text;
}
