#include <gtest/gtest.h>

#include "base/QdXmlAttribute.h"

TEST(QdXmlAttribute, GetValueFindsTheValueOrGivesEmpty)
{
    const struct {
        const char* raw;
        const char* name;
        const char* expected;
    } cases[] = {
        {"DTD_version=\"4.00\"", "DTD_version", "4.00"},
        {"a='1' b=\"2\"", "b", "2"},
        {"a\t=\t '1'", "a", "1"},
        {"OWNER=\"USER\" 区分=\"自動\"", "区分", "自動"},
        // Blanks inside the value are kept; an empty pair of quotes is the empty text.
        {"a=\" x  y \"", "a", " x  y "},
        {"a=\"\" b='2'", "a", ""},
        // The other quote character and a backslash are plain characters of the value.
        {"a=\"it's\\\"", "a", "it's\\"},
        {"a=\"x &lt; y &amp;amp;\"", "a", "x < y &amp;"},
        // A name that only begins a longer name is not that attribute.
        {"ab=\"1\"", "a", ""},
        {"ab=\"1\" a=\"2\"", "a", "2"},
        // A blank inside another attribute's quoted value starts no candidate.
        {"t=\"x a='1'\"", "a", ""},
        {"t='x \\' a=\"1\"'", "a", ""},
        {"t=\"x\" a=\"1\"", "a", "1"},
        // Malformed values, and the first match ends the lookup even when it fails.
        {"a=1", "a", ""},
        {"a=\"1", "a", ""},
        {"a b=\"2\"", "a", ""},
        {"a", "a", ""},
        {"a=", "a", ""},
        {"a= ", "a", ""},
        {"a a=\"2\"", "a", ""},
        {"", "a", ""},
        {"=\"1\"", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.raw);
        TQdXmlAttribute attribute;
        attribute.RawText = QString::fromUtf8(c.raw);
        EXPECT_EQ(attribute.GetValue(QString::fromUtf8(c.name)), QString::fromUtf8(c.expected));
    }
}

TEST(QdXmlAttribute, GetItemsSplitsAtSpacesOutsideQuotes)
{
    const struct {
        const char* raw;
        QStringList expected;
    } cases[] = {
        {"ボーリング情報 SYSTEM \"BED0400.DTD\"", {"ボーリング情報", "SYSTEM", "\"BED0400.DTD\""}},
        {"  a   b  ", {"a", "b"}},
        {"a \"x y\" 'p q'", {"a", "\"x y\"", "'p q'"}},
        // A backslash keeps a quoted run open over its closing quote.
        {"'a\\' b' c", {"'a\\' b'", "c"}},
        // Tabs and line breaks do not cut, but are trimmed from the items' ends.
        {"a\tb \r\nc\r\n", {"a\tb", "c"}},
        {"x=&amp;", {"x=&amp;"}},
        {"", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.raw);
        TQdXmlAttribute attribute;
        attribute.RawText = QString::fromUtf8(c.raw);
        QStringList items{"kept"};
        attribute.GetItems(items);
        EXPECT_EQ(items, QStringList{"kept"} + c.expected);
    }
}

TEST(QdXmlAttribute, DecodeXmlEntitiesReplacesThePredefinedEntitiesOnly)
{
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {"&amp;&apos;&gt;&lt;&quot;", "&'><\""},
        {"砂&amp;礫", "砂&礫"},
        {"&amp;lt;", "&lt;"},
        {"&amp;;", "&;"},
        // The ";" may be missing when something else follows the name.
        {"&ltx", "<x"},
        {"&AMP;&Lt;", "&AMP;&Lt;"},
        {"&#60;&#x3C;&nbsp;", "&#60;&#x3C;&nbsp;"},
        {"a&amp", "a&amp"},
        {"&", "&"},
        {"&&lt;", "&<"},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(DecodeXmlEntities(QString::fromUtf8(c.text)), QString::fromUtf8(c.expected));
    }
}
