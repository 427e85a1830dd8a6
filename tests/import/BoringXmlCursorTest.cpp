/*
 * Tests TBoringXmlCursor, which walks the children of one XML element by name and reads the
 * current child's text as integers, fixed-point values and exponentials. Problems go to the shared
 * WarningList, which the fixture clears before and after each test so that no test sees another's
 * warnings. The helpers either parse real XML text or build a parent by hand with one child V
 * whose text and raw attribute text are set directly. Building it by hand bypasses the parser, so
 * values such as a leading tab or single-quoted attributes reach the getters exactly as written.
 * The search state tests cover Find, FindNext, Restart and LastName.
 */
#include <gtest/gtest.h>

#include "base/QdErrorList.h"
#include "base/QdXmlDocument.h"
#include "import/BoringXmlCursor.h"

namespace {

// Every warning in these tests is expected to have empty detail fields, so only the message texts
// are collected.
QStringList WarningMessages()
{
    QStringList messages;
    for (const TQdErrorItem& item : WarningList) {
        EXPECT_TRUE(item.Detail1.isEmpty() && item.Detail2.isEmpty());
        messages << item.Message;
    }
    return messages;
}

class BoringXmlCursorTest : public ::testing::Test {
protected:
    void SetUp() override { ClearErrorsAndWarnings(); }
    void TearDown() override { ClearErrorsAndWarnings(); }

    // The first element of the parsed text.
    TQdXmlNode* Parse(const QString& text)
    {
        EXPECT_TRUE(document.Parse(text, XmlEncodingUtf8));
        // Root is the document node; its first child is the outer element of the parsed text.
        return document.Root.Children.at(0).get();
    }

    // A parent with one child "V" holding the text and the attribute text given.
    TBoringXmlCursor& CursorOnValue(const QString& text, const QString& attributes = QString())
    {
        // Replaced on each call, so a returned cursor is valid only until the next CursorOnValue;
        // every test uses it at once.
        holder = std::make_unique<TQdXmlNode>();
        TQdXmlNode* value = holder->AddChild(QStringLiteral("V"));
        value->Text = text;
        value->Attributes.RawText = attributes;
        cursor = std::make_unique<TBoringXmlCursor>(holder.get());
        // Positions the cursor on V so that the getters read V's text and attributes.
        EXPECT_TRUE(cursor->Find(QStringLiteral("V")));
        return *cursor;
    }

    TQdXmlDocument document;
    std::unique_ptr<TQdXmlNode> holder;
    std::unique_ptr<TBoringXmlCursor> cursor;
};

TEST_F(BoringXmlCursorTest, CheckElement)
{
    TQdXmlNode* element = Parse("<標題情報><A/><B/></標題情報>");
    TBoringXmlCursor cursor(element);
    element->NextChild();
    element->NextChild();
    EXPECT_TRUE(cursor.CheckElement("標題情報"));
    // A successful check rewinds child iteration: NextChild had been called twice, yet the next
    // call returns A again.
    EXPECT_EQ(element->NextChild()->Name, QString("A")) << "the check rewinds the children";

    EXPECT_FALSE(TBoringXmlCursor(element).CheckElement("基礎情報"));
    EXPECT_FALSE(TBoringXmlCursor(nullptr).CheckElement("試錐機"));
    TQdXmlDocument other;
    ASSERT_TRUE(other.Parse("<標題情報 a=\"1\">text only</標題情報>", XmlEncodingUtf8));
    // The element has the right name and text, but no child elements, so the check fails with the
    // no-data warning. The two earlier failures warn with the name that was sought.
    EXPECT_FALSE(TBoringXmlCursor(other.Root.Children[0].get()).CheckElement("標題情報"));
    EXPECT_EQ(WarningMessages(),
              (QStringList{"基礎情報がありません", "試錐機がありません", "標題情報中にデータが存在しません"}));
}

TEST_F(BoringXmlCursorTest, FindAndFindNext)
{
    TQdXmlNode* element = Parse("<P><A>1</A><B>2</B><A>3</A></P>");
    TBoringXmlCursor cursor(element);
    auto found = [&](bool result) { return result ? cursor.GetText() : QString("none"); };

    // FindNext continues after the last match of the same name. A failed search keeps the current
    // element, and Restart makes the next FindNext begin at the first child.
    EXPECT_EQ(found(cursor.FindNext("A")), "1");
    EXPECT_EQ(found(cursor.FindNext("A")), "3");
    EXPECT_EQ(found(cursor.FindNext("A")), "none");
    EXPECT_EQ(cursor.GetText(), "3") << "a failed search keeps the current element";
    cursor.Restart = true;
    EXPECT_EQ(found(cursor.FindNext("A")), "1");

    EXPECT_EQ(found(cursor.Find("A")), "1");
    EXPECT_EQ(found(cursor.FindNext("A")), "1") << "a Find makes the next FindNext start over";

    EXPECT_EQ(found(cursor.FindNext("B")), "2");
    EXPECT_EQ(found(cursor.FindNext("A")), "1") << "a change of name starts over";

    // A failed Find leaves both the current element and LastName as they were. FindNext("B") still
    // finds 2, because B differs from LastName "A" and so starts over.
    EXPECT_EQ(found(cursor.Find("X")), "none");
    EXPECT_EQ(cursor.GetText(), "1");
    EXPECT_EQ(cursor.LastName, "A");
    EXPECT_EQ(found(cursor.FindNext("B")), "2");

    EXPECT_TRUE(cursor.CheckNoMoreElements());
}

TEST_F(BoringXmlCursorTest, ThreeOfAKind)
{
    TBoringXmlCursor cursor(Parse("<P><A>1</A><A>2</A><A>3</A></P>"));
    QStringList texts;
    // Each same-named child is visited once, in order, and FindNext returns false after the last
    // one.
    while (cursor.FindNext("A"))
        texts << cursor.GetText();
    EXPECT_EQ(texts, (QStringList{"1", "2", "3"}));
    cursor.Restart = true;
    ASSERT_TRUE(cursor.FindNext("A"));
    EXPECT_EQ(cursor.GetText(), "1");
}

TEST_F(BoringXmlCursorTest, WithoutElement)
{
    TBoringXmlCursor cursor(nullptr);
    EXPECT_FALSE(cursor.Find("A"));
    EXPECT_FALSE(cursor.FindNext("A"));
    EXPECT_EQ(cursor.GetText(), QString());
    // With a null element, every search fails and each getter returns its null value.
    EXPECT_EQ(cursor.GetInt(NullInt), NullInt);
    EXPECT_TRUE(cursor.GetDepth().IsNull());
    EXPECT_TRUE(cursor.GetExponential().IsNull());
    const TTaggedInt tagged = cursor.GetTaggedInt(NullInt, 1);
    EXPECT_EQ(tagged.Value, NullInt);
    // Tag 99 accompanies a NullInt value.
    EXPECT_EQ(tagged.Tag, 99);
    // The default owner stands in for the missing element's owner.
    const TTaggedInt defaulted = cursor.GetTaggedInt(0, 1);
    EXPECT_EQ(defaulted.Value, 0);
    EXPECT_EQ(defaulted.Tag, 1);
}

TEST_F(BoringXmlCursorTest, IntegerRule)
{
    // Leading spaces and one sign are allowed. Digits may be decimal or hex after $, 0x, 0X, x or
    // X. Hex wraps at 32 bits, so "$FFFFFFFF" gives -1 and "-$80000000" gives INT32_MIN. The
    // default, -5 here, is returned for decimal overflow, a trailing space, a tab, full-width
    // digits, a bare prefix or sign, a second sign, and a non-hex digit.
    const std::pair<const char*, std::int32_t> cases[] = {
        {"12", 12},           {"  12", 12},         {"+7", 7},           {"-0", 0},
        {"007", 7},           {"$1F", 31},          {"0x1F", 31},        {"0X1f", 31},
        {"x1F", 31},          {"X1F", 31},          {"-$1", -1},         {"$FFFFFFFF", -1},
        {"-$80000000", INT32_MIN}, {"2147483647", INT32_MAX}, {"-2147483648", INT32_MIN},
        {"2147483648", -5},   {"$100000000", -5},   {"12 ", -5},         {"1.5", -5},
        {"abc", -5},          {"", -5},             {"- 5", -5},         {"+-5", -5},
        {"0x", -5},           {"$", -5},            {"-", -5},           {"１２", -5},
        {"\t12", -5},         {"$G", -5},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(CursorOnValue(text).GetInt(-5), expected) << text;
}

TEST_F(BoringXmlCursorTest, TaggedIntOwners)
{
    // OWNER "USER", empty or absent gives tag 1. "AUTO", "OTHER" or lower-case "user" gives 0.
    // Single quotes are read like double quotes. Empty or non-numeric text gives NullInt with tag
    // 99, whatever the owner.
    const struct {
        const char* Text;
        const char* Attributes;
        std::int32_t Value;
        std::int32_t Tag;
    } cases[] = {
        {"5", "OWNER=\"AUTO\"", 5, 0},  {"5", "OWNER=\"OTHER\"", 5, 0}, {"5", "OWNER=\"USER\"", 5, 1},
        {"5", "OWNER=\"\"", 5, 1},      {"5", "", 5, 1},                {"5", "OWNER=\"user\"", 5, 0},
        {"5", "OWNER='AUTO'", 5, 0},    {"", "OWNER=\"AUTO\"", NullInt, 99}, {"x", "", NullInt, 99},
    };
    for (const auto& c : cases) {
        const TTaggedInt value = CursorOnValue(c.Text, c.Attributes).GetTaggedInt(NullInt, 1);
        EXPECT_EQ(value.Value, c.Value) << c.Text << " " << c.Attributes;
        EXPECT_EQ(value.Tag, c.Tag) << c.Text << " " << c.Attributes;
    }
}

TEST_F(BoringXmlCursorTest, FixedPointGetters)
{
    // Depth keeps five decimals and rounds the sixth: 12.345678 gives 1234568. A single point
    // needs digits on both sides. Leading spaces pass, but a trailing space or a comma gives
    // NullInt. Digits is 5 even for null results.
    const std::pair<const char*, std::int32_t> depths[] = {
        {"12.345678", 1234568}, {"12", 1200000}, {"-0.5", -50000}, {" 1.5", 150000},
        {".5", NullInt},        {"5.", NullInt}, {"1.2.3", NullInt}, {"abc", NullInt},
        {"", NullInt},          {"1,5", NullInt}, {"1.5 ", NullInt},
    };
    for (const auto& [text, value] : depths) {
        const TDepth depth = CursorOnValue(text).GetDepth();
        EXPECT_EQ(depth.Value, value) << text;
        EXPECT_EQ(depth.Digits, 5) << text;
    }

    // Rounded to two decimals: 1.235 gives 124, that is 1.24.
    const TFixFloat two = CursorOnValue("1.235").GetFixFloat(2);
    EXPECT_EQ(two.Digits, 2);
    EXPECT_EQ(two.Value, 124);
    EXPECT_EQ(two.Kind, KindFixFloat);
    EXPECT_TRUE(CursorOnValue("1.2.3").GetFixFloat(8).IsNull());

    // Metres also keep five decimals: 12.345 gives 1234500.
    const TMeter meter = CursorOnValue("12.345").GetMeter();
    EXPECT_EQ(meter.Value, 1234500);
    EXPECT_EQ(meter.Kind, KindMeter);
}

TEST_F(BoringXmlCursorTest, Exponential)
{
    // The mantissa keeps two decimals scaled by 100: "1.5E-03" gives 150 with exponent -3, and
    // "12" is normalised to 1.20E+01. Exponents are limited to two digits, so 99 passes and 100
    // gives NullInt. Malformed text gives NullInt with exponent 0.
    const struct {
        const char* Text;
        std::int32_t Value;
        std::int32_t Exponent;
    } cases[] = {
        {"1.5E-03", 150, -3}, {"1.5e-03", 150, -3}, {"12", 120, 1},     {"2.0E+99", 200, 99},
        {"1.5E+100", NullInt, 0}, {"E5", NullInt, 0}, {"1.5E", NullInt, 0}, {"1.5E3.0", NullInt, 0},
        {".5E3", NullInt, 0},     {"", NullInt, 0},   {"abc", NullInt, 0},
    };
    for (const auto& c : cases) {
        const TExponential value = CursorOnValue(c.Text).GetExponential();
        EXPECT_EQ(value.Value, c.Value) << c.Text;
        EXPECT_EQ(value.Exponent, c.Exponent) << c.Text;
        EXPECT_EQ(value.Digits, 2) << c.Text;
        EXPECT_EQ(value.ExponentWidth, 2) << c.Text;
    }
}

TEST_F(BoringXmlCursorTest, RequiredNamesTheElementSoughtUndefinedTheOneFound)
{
    TBoringXmlCursor cursor(Parse("<P><A>1</A></P>"));
    ASSERT_TRUE(cursor.FindNext("A"));
    EXPECT_FALSE(cursor.FindNext("調査名"));
    // The warning names the element of the failed search, not the current element A.
    EXPECT_FALSE(ReportRequiredElement(cursor));
    ASSERT_TRUE(cursor.Find("A"));
    EXPECT_FALSE(cursor.Find("B"));
    // After a failed Find for B, the warning names A, the element the cursor is still on. Both
    // report functions return false.
    EXPECT_FALSE(ReportUndefinedInVersion(cursor));
    EXPECT_EQ(WarningMessages(), (QStringList{"調査名は必須です", "このバージョンにおいてAは定義されていません"}));
}

} // namespace
