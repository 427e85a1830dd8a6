/*
 * Tests TFixFloat, a number stored as a 32-bit integer scaled by ten to the power Digits, along
 * with TDepth and TMeter built on it. The tests cover parsing text and doubles with
 * half-away-from-zero rounding, refusals that keep the old value, printing with a chosen decimal
 * count, exact comparison across digit counts and copy semantics. A Value of NullInt marks not set
 * and prints empty. MessageRecorder captures the messages the code reports, so the tests can check
 * exactly what was shown.
 */
#include <gtest/gtest.h>

#include <limits>

#include "base/EConvertError.h"
#include "boring/TFixFloat.h"
#include "tests/support/TestSupport.h"

namespace {

// Every number built here uses KindFixFloat, so only the digits and value vary.
TFixFloat Fixed(std::uint16_t digits, std::int32_t value)
{
    return TFixFloat(digits, value, KindFixFloat);
}

// Returns the raw scaled Value after parsing, so the tests see rounding and overflow directly.
std::int32_t Read(std::uint16_t digits, const QString& text)
{
    TFixFloat number = Fixed(digits, 0);
    number = text;
    return number.Value;
}

} // namespace

TEST(TFixFloat, ConstructorRefusesDigitCountsOutsideOneToEight)
{
    // Digits must lie from 1 to 8, and anything outside that range throws a bool.
    EXPECT_THROW(Fixed(0, 0), bool);
    EXPECT_THROW(Fixed(9, 0), bool);
    EXPECT_NO_THROW(Fixed(1, 0));
    EXPECT_NO_THROW(Fixed(8, 0));
}

TEST(TFixFloat, TextIsScaledAndRoundedHalfAwayFromZero)
{
    struct Case {
        std::uint16_t digits;
        const char16_t* text;
        std::int32_t value;
    };
    // Trace: with 5 digits, "12.345678" scales to 1234567, and the sixth decimal 8 rounds it up to
    // 1234568. Surrounding blanks, tabs and line ends are trimmed. A lone point reads as zero.
    // Text that is empty or only blanks gives not set. The exact INT32_MAX and INT32_MIN scaled
    // values are accepted.
    const Case cases[] = {
        {5, u"12.345678", 1234568},
        {5, u"-0.000005", -1},
        {5, u"-0.000004", 0},
        {5, u".5", 50000},
        {5, u"7", 700000},
        {5, u"1.999995", 200000},
        {5, u" +3.1 ", 310000},
        {5, u"\t-2.5\r\n", -250000},
        {5, u"1.", 100000},
        {5, u".", 0},
        {5, u"-.5", -50000},
        {2, u"0.995", 100},
        {2, u"-0.995", -100},
        {2, u"1.2349", 123}, // only the first dropped digit counts
        {5, u"21474.83647", 2147483647},
        {5, u"-21474.83648", INT32_MIN},
        {8, u"21.47483647", 2147483647},
        {8, u"12.", 1200000000},
        {8, u"0.123456785", 12345679},
        {5, u"-21474.8364", NullInt}, // the scaled number is the not-set marker
        {5, u"", NullInt},
        {5, u"   ", NullInt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Read(c.digits, QString::fromUtf16(c.text)), c.value)
            << c.digits << " " << QString::fromUtf16(c.text).toStdString();
}

TEST(TFixFloat, TextThatIsNoNumberOrDoesNotFitRaisesAndKeepsTheValue)
{
    // Refused texts include stray letters, a second point, a lone sign, results outside 32 bits
    // after scaling, full-width characters, and any sign, blank or non-digit after the point.
    const char16_t* texts[] = {
        u"1a.5", u"1.2.3", u"-", u"+", u"abc", u"2147483648.0",
        u"\u3000" u"1.5",  // a full-width blank is not trimmed
        u"\uFF11.5",       // full-width digit
        u"1\uFF0E" u"5",   // a full-width point is no point
        u"21474.83648", u"-21474.83649", u"99999999999",
        u"21.47483648",
        u"1.-5", u"1.+5", u"1. 5", // only digits after the point
        u"1.$A", u"1.x1",
    };
    for (const char16_t* text : texts) {
        // "21.47483648" is read with 8 digits so that it lands one past INT32_MAX; every other
        // text uses 5 digits.
        const std::uint16_t digits = QString::fromUtf16(text) == u"21.47483648" ? 8 : 5;
        TFixFloat number = Fixed(digits, 4242);
        EXPECT_THROW(number = QString::fromUtf16(text), EConvertError)
            << QString::fromUtf16(text).toStdString();
        // The value given at construction survives each refused assignment.
        EXPECT_EQ(number.Value, 4242);
    }
}

TEST(TFixFloat, ToTextRoundsOnTheFirstDroppedDigitAndCarries)
{
    struct Case {
        std::uint16_t digits;
        std::int32_t value;
        int decimals;
        const char* text;
    };
    // Trace: 159996 with 4 digits is 15.9996. At 2 decimals the first dropped digit is 9, and the
    // carry ripples up to "16.00". A negative value that rounds to zero keeps its sign, as with -4
    // at 3 digits giving "-0.00". Asking for more decimals than Digits pads with zeros.
    const Case cases[] = {
        {2, 123, 2, "1.23"},
        {2, 123, 5, "1.23000"},
        {2, -196, 1, "-2.0"},
        {4, 159996, 2, "16.00"},
        {3, -4, 2, "-0.00"},
        {4, 599999, 3, "60.000"},
        {2, 299, 0, "2"},
        {1, -5, 0, "-0"},
        {1, 27, 0, "2"},
        {1, -7, 0, "-0"},
        {5, -1, 5, "-0.00001"},
        {3, -995, 2, "-1.00"},
        {3, -994, 2, "-0.99"},
        {2, 5, 1, "0.1"},
        {2, -5, 1, "-0.1"},
        {2, -4, 1, "-0.0"},
        {2, 0, 2, "0.00"},
        {8, INT32_MIN, 8, "-21.47483648"},
        {8, INT32_MAX, 16, "21.4748364700000000"},
        {1, INT32_MIN, 0, "-214748364"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Fixed(c.digits, c.value).ToText(c.decimals), c.text)
            << c.digits << " " << c.value << " " << c.decimals;
}

TEST(TFixFloat, NotSetPrintsEmptyInEveryForm)
{
    // A not-set number prints empty for every decimal count, including invalid ones, and reports
    // nothing.
    MessageRecorder messages;
    const TFixFloat number = Fixed(3, NullInt);
    EXPECT_EQ(number.ToText(), QString());
    EXPECT_EQ(number.ToText(2), QString());
    EXPECT_EQ(number.ToText(-1), QString());
    EXPECT_EQ(TDepth().ToText(), QString());
    EXPECT_EQ(TMeter().ToText(), QString());
    EXPECT_TRUE(messages.Messages().isEmpty());
}

TEST(TFixFloat, BadDecimalCountsAndCorruptDigitsAreReported)
{
    MessageRecorder messages;
    const TFixFloat number = Fixed(2, 123);
    // A count of 17 still prints 16 decimals, and -1 prints the integer; each of these two calls
    // reports the same message once.
    EXPECT_EQ(number.ToText(17), "1.2300000000000000");
    EXPECT_EQ(number.ToText(-1), "1");
    const QString badCount = QStringLiteral("浮動小数点文字列の指定桁数が異常です.弊社までご連絡ください");
    EXPECT_EQ(messages.Messages(), QStringList({badCount, badCount}));

    messages.Clear();
    TFixFloat corrupt = number;
    // Forcing Digits past 8 after construction makes ToText return empty and report a different
    // message.
    corrupt.Digits = 9;
    EXPECT_EQ(corrupt.ToText(2), QString());
    EXPECT_EQ(messages.Messages(),
              QStringList{QStringLiteral("異常な浮動小数点オブジェクトです. 弊社までご連絡ください")});
}

TEST(TFixFloat, DoublesRoundHalfAwayFromZeroAndUnrepresentableOnesAreNotSet)
{
    TFixFloat number = Fixed(2, 0);
    number = 2.675;
    EXPECT_EQ(number.Value, 268);
    number = 1.005;
    EXPECT_EQ(number.Value, 100);
    number = -2.675;
    EXPECT_EQ(number.Value, -268);
    number = -0.004;
    EXPECT_EQ(number.Value, 0);
    // Half-away-from-zero rounding applies to negatives too: -0.005 becomes -1, while -0.004
    // becomes 0.
    number = -0.005;
    EXPECT_EQ(number.Value, -1);

    // Each of these values either falls outside 32 bits once scaled by 100 (21474836.48 scales to
    // 2147483648), is the double not-set marker, is infinite or is NaN.
    const double notRepresentable[] = {
        NullDouble, 21474836.48, -21474836.49, 1e300,
        std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
        std::numeric_limits<double>::quiet_NaN()};
    for (double value : notRepresentable) {
        // The value is reset to 5 before each assignment so that IsNull proves the assignment
        // itself cleared it.
        number.Value = 5;
        number = value;
        EXPECT_TRUE(number.IsNull()) << value;
    }
    // The largest value that fits, 21474836.47, is accepted exactly as INT32_MAX.
    number = 21474836.47;
    EXPECT_EQ(number.Value, INT32_MAX);
}

TEST(TFixFloat, ToDoubleAndIntegerPart)
{
    EXPECT_EQ(Fixed(2, NullInt).ToDouble(), NullDouble);
    EXPECT_DOUBLE_EQ(Fixed(2, 123).ToDouble(), 1.23);
    EXPECT_DOUBLE_EQ(Fixed(3, -1500).ToDouble(), -1.5);
    EXPECT_DOUBLE_EQ(Fixed(3, -5).ToDouble(), -0.005);
    // GetIntegerPart truncates toward zero, so -1.99 gives -1.
    EXPECT_EQ(Fixed(2, -199).GetIntegerPart(), -1);
    EXPECT_EQ(Fixed(2, 299).GetIntegerPart(), 2);
}

TEST(TFixFloat, ComparesExactlyAcrossDigitCounts)
{
    const TFixFloat unset = Fixed(1, NullInt);
    struct Case {
        TFixFloat a;
        TFixFloat b;
        int order; // sign of a - b
    };
    // Comparison uses the true values whatever the digit counts, so 1.5 stored as 15 equals 1.50
    // stored as 150. INT32_MAX at 1 digit exceeds INT32_MAX at 8 digits. Not set is below every
    // set value, even INT32_MIN, and two unset numbers with different digits compare equal.
    const Case cases[] = {
        {Fixed(1, 15), Fixed(2, 150), 0},
        {Fixed(1, -15), Fixed(2, -150), 0},
        {Fixed(2, -151), Fixed(1, -15), -1},
        {Fixed(3, 0), Fixed(3, -1), 1},
        {Fixed(1, 15), Fixed(2, 151), -1},
        {Fixed(8, 1), Fixed(1, 0), 1},
        {Fixed(8, -1), Fixed(1, 0), -1},
        {Fixed(1, INT32_MAX), Fixed(8, INT32_MAX), 1},
        {Fixed(8, INT32_MIN), Fixed(1, INT32_MIN), 1},
        {Fixed(1, 0), Fixed(8, 0), 0},
        {unset, Fixed(2, INT32_MIN), -1},
        {unset, Fixed(5, NullInt), 0},
    };
    for (const Case& c : cases) {
        // Each case also runs with the operands swapped and the expected sign reversed, so all
        // four operators must agree in both directions.
        for (int flip = 0; flip < 2; ++flip) {
            const TFixFloat& a = flip ? c.b : c.a;
            const TFixFloat& b = flip ? c.a : c.b;
            const int order = flip ? -c.order : c.order;
            SCOPED_TRACE(testing::Message() << a.Value << "/" << a.Digits << " vs "
                                            << b.Value << "/" << b.Digits);
            EXPECT_EQ(a < b, order < 0);
            EXPECT_EQ(a > b, order > 0);
            EXPECT_EQ(a <= b, order <= 0);
            EXPECT_EQ(a >= b, order >= 0);
        }
    }
}

TEST(TFixFloat, CopiesTakeTheSourceDigitsWithoutRescaling)
{
    TFixFloat target = Fixed(2, 5);
    const TFixFloat source(4, 12345, 99);
    // Assignment takes the source's Digits and Kind and copies the raw value without rescaling, so
    // 12345 at 4 digits reads as 1.2345.
    target = source;
    EXPECT_EQ(target.Digits, 4);
    EXPECT_EQ(target.Value, 12345);
    EXPECT_EQ(target.Kind, 99);
    const TFixFloat& same = target;
    target = same;
    EXPECT_EQ(target.ToText(), "1.2345");
    // Clear keeps Digits and Kind.
    target.Clear();
    EXPECT_EQ(target.Digits, 4);
    EXPECT_EQ(target.Kind, 99);
}

TEST(TDepth, KindsDigitsAndTextForms)
{
    // A depth built from an integer and one parsed from text carry different Kind values.
    EXPECT_EQ(TDepth(150000).Kind, 0x11202);
    EXPECT_EQ(TDepth(QStringLiteral("1.5")).Kind, 0x1202);
    EXPECT_EQ(TDepth(QStringLiteral("1.5")).Value, 150000);
    EXPECT_EQ(TDepth().Digits, 5);
    EXPECT_EQ(TMeter().Kind, 0x1202);
    EXPECT_THROW(TDepth(QStringLiteral("1x")), EConvertError);

    struct Case {
        std::int32_t value;
        const char* text;
    };
    // The default print keeps two decimals and drops the rest without rounding: 1234999 prints
    // 12.34. In contrast, parsing "12.349999" rounds at the sixth decimal to 1235000, which prints
    // 12.35.
    const Case cases[] = {
        {1234567, "12.34"}, {300000, "3.00"}, {-12900, "-0.12"}, {-1, "-0.00"},
        {1234999, "12.34"}, {0, "0.00"}, {-150000, "-1.50"}, {INT32_MIN, "-21474.83"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TDepth(c.value).ToText(), c.text) << c.value;
    EXPECT_EQ(TDepth(QStringLiteral("12.349999")).ToText(), "12.35");
    EXPECT_EQ(TDepth(150000).ToText(3), "1.500");

    TMeter meter;
    // A TMeter prints five decimals by default.
    meter = QStringLiteral("12.345");
    EXPECT_EQ(meter.ToText(), "12.34500");
}

TEST(TDepth, EqualityComparesStoredValues)
{
    // Two not-set depths are equal, and a not-set depth differs from any set one.
    EXPECT_TRUE(TDepth() == TDepth());
    EXPECT_FALSE(TDepth() != TDepth());
    EXPECT_TRUE(TDepth(5) != TDepth());
    // Equality compares scaled values, so the integer 5 equals the text "0.00005".
    EXPECT_TRUE(TDepth(5) == TDepth(QStringLiteral("0.00005")));

    TDepth depth(7);
    // Assigning a double rescales it, 1.25 becoming 125000, and keeps the Kind from construction.
    depth = 1.25;
    EXPECT_EQ(depth.Value, 125000);
    EXPECT_EQ(depth.Kind, 0x11202);
    // Empty text unsets the depth without throwing.
    depth = QStringLiteral("");
    EXPECT_TRUE(depth.IsNull());
}
