#include <gtest/gtest.h>

#include <QDate>
#include <QLocale>
#include <limits>

#include "SettingsSandbox.h"
#include "base/FormatDateTime.h"
#include "base/Qdgengo.h"

namespace {

TDateTime Day(int year, int month, int day)
{
    return static_cast<TDateTime>(QDate(1899, 12, 30).daysTo(QDate(year, month, day)));
}

// The built-in eras: the sandbox has no system settings.
class FormatDateTimeTest : public ::testing::Test {
protected:
    void SetUp() override { EraTable.clear(); }
    void TearDown() override { EraTable.clear(); }

    SettingsSandbox sandbox;
};

} // namespace

TEST_F(FormatDateTimeTest, PatternLetters)
{
    struct Case {
        const char16_t* pattern;
        TDateTime date;
        const char16_t* text;
    };
    const Case cases[] = {
        {u"yyyy年mm月dd日", Day(2019, 5, 1), u"2019年05月01日"},
        {u"yyyy/m/d", Day(2019, 5, 1), u"2019/5/1"},
        {u"yyyy/mm/dd", Day(2018, 12, 31), u"2018/12/31"},
        {u"YYYY-MM-DD", Day(2019, 5, 1), u"2019-05-01"},
        {u"yy.m.d", Day(2007, 11, 23), u"07.11.23"},
        {u"yyyyy", Day(2019, 5, 1), u"2019"},
        {u"yyyy", Day(19, 5, 1), u"0019"},
        {u"ggE年m月d日", Day(2019, 5, 1), u"令和1年5月1日"},
        {u"gge年", Day(2019, 4, 30), u"平成31年"},
        {u"ggee年mm月", Day(1989, 1, 8), u"平成01年01月"},
        {u"ggE", Day(1989, 1, 7), u"昭和64"},
        {u"gE", Day(1912, 7, 30), u"大1"},
        {u"ggE", Day(1868, 1, 1), u"明治1"},
        {u"ggEE", Day(2026, 7, 15), u"令和08"},
        // Characters that are no format, and longer runs of m and d, are copied.
        {u"(dddd) mmm hh:nn 'a'", Day(2019, 5, 1), u"(dddd) mmm hh:nn 'a'"},
        // No pattern: the short date form.
        {u"", Day(2019, 5, 1), u"2019/05/01"},
        {u"d", Day(2019, 5, 1) + 0.75, u"1"},
        {u"yyyy/mm/dd", 0, u"1899/12/30"},
        {u"yyyy/mm/dd", -1.5, u"1899/12/29"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatDateTime(QString::fromUtf16(c.pattern), c.date), QString::fromUtf16(c.text))
            << QString::fromUtf16(c.pattern).toStdString() << " " << c.date;
    }
}

TEST_F(FormatDateTimeTest, ADayBeforeTheFirstEraHasNoEraTexts)
{
    EXPECT_EQ(FormatDateTime(QStringLiteral("gg/E/g/yyyy"), Day(1867, 12, 31)), QStringLiteral("///1867"));
}

TEST_F(FormatDateTimeTest, ErasComeFromTheEraTable)
{
    EraTable = {{QStringLiteral("新元"), QStringLiteral("新"), QStringLiteral("Shin"), QStringLiteral("N"), Day(2030, 4, 1)}};
    EXPECT_EQ(FormatDateTime(QStringLiteral("ggE年"), Day(2031, 1, 1)), QStringLiteral("新元2年"));
    EXPECT_EQ(FormatDateTime(QStringLiteral("ggE年"), Day(2030, 3, 31)), QStringLiteral("年"));
}

TEST_F(FormatDateTimeTest, NoDayOfTheYearsOneTo9999GivesNoText)
{
    for (const TDateTime date : {Day(9999, 12, 31) + 1, Day(1, 1, 1) - 1, 1e300, -1e300,
                                 std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()})
        EXPECT_EQ(FormatDateTime(QStringLiteral("yyyy/mm/dd"), date), QString()) << date;
    EXPECT_EQ(FormatDateTime(QStringLiteral("yyyy/mm/dd"), Day(9999, 12, 31)), QStringLiteral("9999/12/31"));
    EXPECT_EQ(FormatDateTime(QStringLiteral("yyyy/mm/dd"), Day(1, 1, 1)), QStringLiteral("0001/01/01"));
}

TEST_F(FormatDateTimeTest, TheLocaleDoesNotMatter)
{
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Egypt));
    const QString text = FormatDateTime(QStringLiteral("yyyy/mm/dd ggE"), Day(2019, 5, 1));
    QLocale::setDefault(previous);
    EXPECT_EQ(text, QStringLiteral("2019/05/01 令和1"));
}
