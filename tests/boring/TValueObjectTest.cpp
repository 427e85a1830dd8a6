/*
 * Tests the integer value object and its tagged form. Text parsing accepts only ASCII decimal
 * digits, with optional leading spaces and one sign, within the 32-bit range; any other text sets
 * the value to NullInt, and so does the text of the NullInt marker itself. Kind keeps its per-type
 * value through value changes and Clear, but plain assignment copies it from the other object.
 * TTaggedInt keeps its Tag through text and Clear, while Reset zeroes it.
 */
#include <gtest/gtest.h>

#include "boring/TValueObject.h"

TEST(TaInt, IntegerTextConvertsOnlyPlainDecimals)
{
    struct Case {
        const char16_t* text;
        std::int32_t value;
    };
    const Case cases[] = {
        {u"", NullInt},
        {u" 12", 12},
        {u"12 ", NullInt},
        {u"+7", 7},
        {u"-0", 0},
        {u"3.0", NullInt},
        {u"2147483647", 2147483647},
        {u"2147483648", NullInt},
        {u"-2147483648", INT32_MIN},
        {u"-2147483649", NullInt},
        {u"99999999999999999999", NullInt},
        {u"-2147483640", NullInt}, // the marker itself reads back as not set
        {u"+", NullInt},
        {u"-", NullInt},
        {u"0x10", NullInt},
        {u"1a", NullInt},
        {u"\u3000" u"5", NullInt},  // full-width blank
        {u"\uFF15", NullInt},       // full-width digit
        {u"\t5", NullInt},
    };
    for (const Case& c : cases) {
        // Starting from 42 shows that every assignment writes a value, failed parses included,
        // instead of keeping the old one.
        TaInt value(42);
        value = QString::fromUtf16(c.text);
        // The streamed text names the failing case in the report.
        EXPECT_EQ(value.Value, c.value) << QString::fromUtf16(c.text).toStdString();
    }
}

TEST(TaInt, TextFormAndNotSet)
{
    TaInt value(NullInt);
    EXPECT_TRUE(value.IsNull());
    EXPECT_EQ(value.ToText(), QString());
    value = -5;
    EXPECT_EQ(value.ToText(), "-5");
    value.SetValue(120);
    EXPECT_EQ(value.ToText(), "120");
    value.SetValue(0);
    EXPECT_EQ(value.ToText(), "0");
    // Kind is fixed by the constructor and survives SetValue, plain integer assignment and Clear.
    EXPECT_EQ(value.Kind, 0x102);
    value.Clear();
    EXPECT_TRUE(value.IsNull());
    EXPECT_EQ(value.Kind, 0x102);

    TaInt other(3);
    other.Kind = 77;
    // Assignment from another object copies Kind together with Value.
    value = other;
    EXPECT_EQ(value.Kind, 77);
    EXPECT_EQ(value.Value, 3);
    const TaInt& same = value;
    // Self-assignment leaves both fields as they were.
    value = same;
    EXPECT_EQ(value.Kind, 77);
    EXPECT_EQ(value.Value, 3);
}

TEST(TTaggedInt, TagSurvivesTextAndClearButNotReset)
{
    TTaggedInt value(5, 99);
    EXPECT_EQ(value.Kind, 0x103);
    EXPECT_EQ(value.ToText(), "5");

    value.FromText(QStringLiteral("17"));
    EXPECT_EQ(value.Value, 17);
    EXPECT_EQ(value.Tag, 99);
    value.FromText(QStringLiteral("x"));
    EXPECT_TRUE(value.IsNull());
    EXPECT_EQ(value.Tag, 99);

    value.Value = 7;
    value.Clear();
    EXPECT_TRUE(value.IsNull());
    EXPECT_EQ(value.Tag, 99);

    TTaggedInt reset(7, 2);
    // Reset, unlike Clear, also zeroes Tag, yet Kind still stays.
    reset.Reset();
    EXPECT_TRUE(reset.IsNull());
    EXPECT_EQ(reset.Tag, 0);
    EXPECT_EQ(reset.Kind, 0x103);

    // A copy carries the Tag together with the not-set value.
    const TTaggedInt copy(value);
    EXPECT_EQ(copy.Tag, 99);
    EXPECT_EQ(copy.Value, NullInt);
}

TEST(BasicNumeric, BaseTextIsEmpty)
{
    // The base numeric gives empty text even when it holds values.
    const TBasicNumeric numeric(1, 12);
    EXPECT_EQ(numeric.ToText(), QString());
}
