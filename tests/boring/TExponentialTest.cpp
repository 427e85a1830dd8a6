/*
 * Tests TExponential, which keeps a fixed-point mantissa with a chosen number of decimals beside
 * an integer exponent. Text is parsed and normalised to one leading digit, then printed with a
 * zero-padded exponent of ExponentWidth digits. When text is refused with EConvertError, the tests
 * pin which parts of the old value survive. Set and assignment replace the mantissa, exponent and
 * width from another value.
 */
#include <gtest/gtest.h>

#include "base/EConvertError.h"
#include "boring/TExponential.h"

namespace {

// The shared starting value has two mantissa decimals, an exponent width of two and no mantissa
// set.
TExponential Coefficient()
{
    return TExponential(2, 2, NullInt);
}

} // namespace

TEST(TExponential, ReadsAndNormalisesTheNotationsOfLogFiles)
{
    struct Case {
        const char16_t* text;
        std::int32_t mantissa;
        std::int32_t exponent;
        const char* printed;
    };
    // Worked cases: "12.3E-6" shifts one place and raises the exponent by one, giving 1.23E-05.
    // "1.235e-5" rounds to a mantissa of 124. "99.99" normalises first and then rounds to 1000, so
    // the carry is left as 10.00E+01 and not renormalised. Values below one are not shifted up, so
    // "0.0012" becomes zero at exponent 0. Empty text gives an unset mantissa with exponent 0, and
    // "E5" gives an unset mantissa with exponent 5.
    const Case cases[] = {
        {u"1.23E-05", 123, -5, "1.23E-05"},
        {u"1.23e-5", 123, -5, "1.23E-05"},
        {u"1.235e-5", 124, -5, "1.24E-05"},
        {u"12.3E-6", 123, -5, "1.23E-05"},
        {u"-6.8E+1", -680, 1, "-6.80E+01"},
        {u"123", 123, 2, "1.23E+02"},
        {u"5", 500, 0, "5.00E+00"},
        {u"1234.5", 123, 3, "1.23E+03"},
        {u"0.5", 50, 0, "0.50E+00"},
        {u"-0.5E+2", -50, 2, "-0.50E+02"},
        {u"0.0012", 0, 0, "0.00E+00"},
        {u"99.99", 1000, 1, "10.00E+01"},
        {u" 1.5E3 ", 150, 3, "1.50E+03"},
        {u"", NullInt, 0, ""},
        {u"E5", NullInt, 5, ""},
        {u"-E5", NullInt, 5, ""},
        {u"1.2E123", 120, 123, "1.20E+123"},
    };
    for (const Case& c : cases) {
        TExponential number = Coefficient();
        // The exponent is set to 77 beforehand so that each case proves the text assignment
        // overwrites it, and empty text resets it to 0.
        number.Exponent = 77;
        number = QString::fromUtf16(c.text);
        SCOPED_TRACE(QString::fromUtf16(c.text).toStdString());
        EXPECT_EQ(number.Value, c.mantissa);
        EXPECT_EQ(number.GetExponent(), c.exponent);
        EXPECT_EQ(number.ToText(), c.printed);
        EXPECT_EQ(number.ExponentWidth, 2);
    }
}

TEST(TExponential, PlainExponentWidth)
{
    // A width of -1 prints the exponent without padding: 3 prints as "+3" and -12 as "-12".
    TExponential number(2, -1, 123);
    number.Exponent = 3;
    EXPECT_EQ(number.ToText(), "1.23E+3");
    number.Exponent = -12;
    EXPECT_EQ(number.ToText(), "1.23E-12");
}

TEST(TExponential, RefusedTextsKeepWhatTheyMust)
{
    TExponential number = Coefficient();
    number = QStringLiteral("4.56E-07");

    // Each text has a missing, non-numeric or out-of-range exponent, and each must throw while
    // leaving the mantissa and exponent exactly as they were.
    for (const char* text : {"1.2E", "1.2E+x", "1E99999999999", "99E2147483647"}) {
        EXPECT_THROW(number = QString::fromLatin1(text), EConvertError) << text;
        EXPECT_EQ(number.Value, 456) << text;
        EXPECT_EQ(number.Exponent, -7) << text;
    }

    // The exponent is already taken when the mantissa is refused.
    EXPECT_THROW(number = QStringLiteral("1.2.3E5"), EConvertError);
    EXPECT_EQ(number.Value, 456);
    // After "1.2.3E5" the mantissa is still 456 but the exponent has become 5, so a caller that
    // catches the error cannot rely on the old value being intact.
    EXPECT_EQ(number.Exponent, 5);
}

TEST(TExponential, MantissaSetAndCopies)
{
    TExponential number = Coefficient();
    number = QStringLiteral("1.23E-05");

    // GetMantissa gives a TFixFloat with the same scaled value and digit count.
    const TFixFloat mantissa = number.GetMantissa();
    EXPECT_EQ(mantissa.Value, 123);
    EXPECT_EQ(mantissa.Digits, 2);
    EXPECT_EQ(mantissa.Kind, 0x2202);

    // Setting from itself keeps the mantissa and replaces only the exponent.
    number.Set(number, 4);
    EXPECT_EQ(number.ToText(), "1.23E+04");

    // Setting from a TFixFloat also takes its Digits and Kind: 3 digits and -1500 print as -1.500.
    number.Set(TFixFloat(3, -1500, KindFixFloat), -2);
    EXPECT_EQ(number.Digits, 3);
    EXPECT_EQ(number.Kind, KindFixFloat);
    EXPECT_EQ(number.ToText(), "-1.500E-02");

    TExponential plain(2, -1, NullInt);
    // Assignment also copies ExponentWidth, so the -1 given at construction becomes 2.
    plain = number;
    EXPECT_EQ(plain.ExponentWidth, 2);
    EXPECT_EQ(plain.Exponent, -2);
    // A mantissa with zero decimals is refused at construction by throwing a bool.
    EXPECT_THROW(TExponential(0, 2, NullInt), bool);
}
