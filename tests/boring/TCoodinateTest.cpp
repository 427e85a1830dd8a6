/*
 * Tests how a coordinate computes its angle from degree, minute and second texts, and how it
 * prints the angle back. Angles are counted in ten-thousandths of a second, and the sign comes
 * from the degree text. For out-of-range or ill-formed parts, Calculate returns false and sets the
 * angle to NullInt64. When the seconds text is not a number, it instead throws EConvertError and
 * leaves the angle unchanged. The text form needs a calculated angle and drops the sign.
 */
#include <gtest/gtest.h>

#include "base/EConvertError.h"
#include "boring/TCoodinate.h"

namespace {

// Only sets the three texts; callers must run Calculate to get an angle.
TCoodinate Coordinate(const QString& degrees, const QString& minutes, const QString& seconds)
{
    TCoodinate coordinate;
    coordinate.DegreeText = degrees;
    coordinate.MinuteText = minutes;
    coordinate.SecondText = seconds;
    return coordinate;
}

} // namespace

TEST(TCoodinate, AngleFromDegreeMinuteSecondTexts)
{
    struct Case {
        const char* degrees;
        const char* minutes;
        const char* seconds;
        std::int64_t angle;
    };
    // -0 still yields a negative angle: 30′ is 1800 seconds, so the result is -18000000. Degrees
    // may reach 180, while minutes and seconds must stay below 60.
    const Case cases[] = {
        {"139", "30", "15.5", 5022155000},
        {"-0", "30", "0", -18000000},
        {" -0", "30", "0", -18000000},
        {"-0 ", "30", "0", NullInt64}, // a trailing blank is no integer
        {"-139", "30", "15.5", -5022155000},
        {"180", "59", "59.9999", 6515999999},
        {"-180", "59", "59.9999", -6515999999},
        {"181", "0", "0", NullInt64},
        {"35", "60", "0", NullInt64},
        {"35", "-1", "0", NullInt64},
        {"35", "0", "60", NullInt64},
        {"35", "0", "-0.0001", NullInt64},
        {"35", "0", "", NullInt64},
        {"35", "0", "59.99996", NullInt64},
        {"", "0", "0", NullInt64},
        {"35.5", "0", "0", NullInt64},
    };
    for (const Case& c : cases) {
        TCoodinate coordinate = Coordinate(c.degrees, c.minutes, c.seconds);
        // Starting from a non-default angle shows that a failed calculation overwrites it with
        // NullInt64.
        coordinate.Angle = 1;
        EXPECT_EQ(coordinate.Calculate(), c.angle != NullInt64) << c.degrees << " " << c.minutes << " " << c.seconds;
        EXPECT_EQ(coordinate.Angle, c.angle) << c.degrees << " " << c.minutes << " " << c.seconds;
    }
}

TEST(TCoodinate, SecondsThatAreNoNumberRaiseAndKeepTheAngle)
{
    TCoodinate coordinate = Coordinate("139", "30", "15.5");
    ASSERT_TRUE(coordinate.Calculate());
    coordinate.SecondText = QStringLiteral("1x");
    EXPECT_THROW(coordinate.Calculate(), EConvertError);
    EXPECT_EQ(coordinate.Angle, 5022155000);
}

TEST(TCoodinate, TextFormWithoutSign)
{
    TCoodinate coordinate = Coordinate("139", "30", "15.5");
    // Before Calculate, the angle is unset and the text is empty.
    EXPECT_EQ(coordinate.ToText(), QString());
    ASSERT_TRUE(coordinate.Calculate());
    EXPECT_EQ(coordinate.ToText(), QStringLiteral("139°30′15″"));
    // The argument sets the count of second decimals, capped at four and floored at zero; without
    // an argument, SecondDecimals is used.
    EXPECT_EQ(coordinate.ToText(1), QStringLiteral("139°30′15.5″"));
    EXPECT_EQ(coordinate.ToText(4), QStringLiteral("139°30′15.5000″"));
    EXPECT_EQ(coordinate.ToText(9), QStringLiteral("139°30′15.5000″"));
    EXPECT_EQ(coordinate.ToText(-3), QStringLiteral("139°30′15″"));
    coordinate.SecondDecimals = 2;
    EXPECT_EQ(coordinate.ToText(), QStringLiteral("139°30′15.50″"));

    // A negated angle prints the same as the positive one.
    coordinate.Angle = -coordinate.Angle;
    EXPECT_EQ(coordinate.ToText(1), QStringLiteral("139°30′15.5″"));

    TCoodinate rounding = Coordinate("1", "2", "59.9996");
    ASSERT_TRUE(rounding.Calculate());
    // 59.9996 rounds to 60.00 at two decimals without carrying into the minutes, while at zero
    // decimals 15.9 is cut down to 15.
    EXPECT_EQ(rounding.ToText(2), QStringLiteral("1°2′60.00″"));
    TCoodinate truncating = Coordinate("1", "2", "15.9");
    ASSERT_TRUE(truncating.Calculate());
    EXPECT_EQ(truncating.ToText(0), QStringLiteral("1°2′15″"));
}

TEST(TCoodinate, CopyKeepsTextsAndAngleUntilRecalculated)
{
    TCoodinate source = Coordinate("139", "30", "15.5");
    ASSERT_TRUE(source.Calculate());
    TCoodinate copy(source);
    EXPECT_EQ(copy.Kind, 4);
    EXPECT_EQ(copy.Angle, 5022155000);
    EXPECT_EQ(copy.SecondText, "15.5");
    // Changing a text does not update the angle until Calculate runs; 140° then gives 5058155000.
    copy.DegreeText = QStringLiteral("140");
    EXPECT_EQ(copy.Angle, 5022155000);
    ASSERT_TRUE(copy.Calculate());
    EXPECT_EQ(copy.Angle, 5058155000);
    EXPECT_EQ(source.DegreeText, "139");
}
