#include <gtest/gtest.h>

#include "base/QdXmlAttribute.h"

namespace {

struct ValueCase {
    const char* raw;
    const char* name;
    const char* expected;
};

class QdXmlAttributeValue : public testing::TestWithParam<ValueCase> {};

struct ItemsCase {
    const char* raw;
    QStringList expected;
};

class QdXmlAttributeItems : public testing::TestWithParam<ItemsCase> {};

struct DecodeCase {
    const char* text;
    const char* expected;
};

class QdXmlEntities : public testing::TestWithParam<DecodeCase> {};

} // namespace

TEST_P(QdXmlAttributeValue, FindsTheValueOrGivesEmpty)
{
    TQdXmlAttribute attribute;
    attribute.RawText = QString::fromUtf8(GetParam().raw);
    EXPECT_EQ(attribute.GetValue(QString::fromUtf8(GetParam().name)), QString::fromUtf8(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(Cases, QdXmlAttributeValue, testing::Values(
    ValueCase{"DTD_version=\"4.00\"", "DTD_version", "4.00"},
    ValueCase{"a='1' b=\"2\"", "b", "2"},
    ValueCase{"a\t=\t '1'", "a", "1"},
    ValueCase{"OWNER=\"USER\" 区分=\"自動\"", "区分", "自動"},
    // Blanks inside the value are kept; an empty pair of quotes is the empty text.
    ValueCase{"a=\" x  y \"", "a", " x  y "},
    ValueCase{"a=\"\" b='2'", "a", ""},
    // The other quote character and a backslash are plain characters of the value.
    ValueCase{"a=\"it's\\\"", "a", "it's\\"},
    ValueCase{"a=\"x &lt; y &amp;amp;\"", "a", "x < y &amp;"},
    // A name that only begins a longer name is not that attribute.
    ValueCase{"ab=\"1\"", "a", ""},
    ValueCase{"ab=\"1\" a=\"2\"", "a", "2"},
    // A blank inside another attribute's quoted value starts no candidate.
    ValueCase{"t=\"x a='1'\"", "a", ""},
    ValueCase{"t='x \\' a=\"1\"'", "a", ""},
    ValueCase{"t=\"x\" a=\"1\"", "a", "1"},
    // Malformed values, and the first match ends the lookup even when it fails.
    ValueCase{"a=1", "a", ""},
    ValueCase{"a=\"1", "a", ""},
    ValueCase{"a b=\"2\"", "a", ""},
    ValueCase{"a", "a", ""},
    ValueCase{"a=", "a", ""},
    ValueCase{"a= ", "a", ""},
    ValueCase{"a a=\"2\"", "a", ""},
    ValueCase{"", "a", ""},
    ValueCase{"=\"1\"", "", ""}));

TEST_P(QdXmlAttributeItems, SplitsAtSpacesOutsideQuotes)
{
    TQdXmlAttribute attribute;
    attribute.RawText = QString::fromUtf8(GetParam().raw);
    QStringList items{"kept"};
    attribute.GetItems(items);
    EXPECT_EQ(items, QStringList{"kept"} + GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, QdXmlAttributeItems, testing::Values(
    ItemsCase{"ボーリング情報 SYSTEM \"BED0400.DTD\"", {"ボーリング情報", "SYSTEM", "\"BED0400.DTD\""}},
    ItemsCase{"  a   b  ", {"a", "b"}},
    ItemsCase{"a \"x y\" 'p q'", {"a", "\"x y\"", "'p q'"}},
    // A backslash keeps a quoted run open over its closing quote.
    ItemsCase{"'a\\' b' c", {"'a\\' b'", "c"}},
    // Tabs and line breaks do not cut, but are trimmed from the items' ends.
    ItemsCase{"a\tb \r\nc\r\n", {"a\tb", "c"}},
    ItemsCase{"x=&amp;", {"x=&amp;"}},
    ItemsCase{"", {}}));

TEST_P(QdXmlEntities, DecodesThePredefinedEntitiesOnly)
{
    EXPECT_EQ(DecodeXmlEntities(QString::fromUtf8(GetParam().text)), QString::fromUtf8(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(Cases, QdXmlEntities, testing::Values(
    DecodeCase{"&amp;&apos;&gt;&lt;&quot;", "&'><\""},
    DecodeCase{"砂&amp;礫", "砂&礫"},
    DecodeCase{"&amp;lt;", "&lt;"},
    DecodeCase{"&amp;;", "&;"},
    // The ";" may be missing when something else follows the name.
    DecodeCase{"&ltx", "<x"},
    DecodeCase{"&AMP;&Lt;", "&AMP;&Lt;"},
    DecodeCase{"&#60;&#x3C;&nbsp;", "&#60;&#x3C;&nbsp;"},
    DecodeCase{"a&amp", "a&amp"},
    DecodeCase{"&", "&"},
    DecodeCase{"&&lt;", "&<"},
    DecodeCase{"", ""}));
