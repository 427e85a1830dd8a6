#include <gtest/gtest.h>

#include <QXmlStreamReader>
#include <iconv.h>

#include "TestSupport.h"
#include "base/QdErrorList.h"
#include "base/QdXmlDocument.h"

namespace {

// Each case starts from empty lists, since the parser only ever appends to them.
class QdXmlParse : public testing::Test {
protected:
    void SetUp() override { ClearErrorsAndWarnings(); }

    TQdXmlNode* Child(TQdXmlNode* node, std::size_t index) { return node->Children.at(index).get(); }
    TQdXmlNode* TopLevel(std::size_t index) { return Child(&document.Root, index); }

    TQdXmlDocument document;
};

} // namespace

TEST(QdXmlParseFailure, EachSyntaxErrorFailsWithItsOwnMessage)
{
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"<a>1 > 0</a>", "予期しない位置に>が存在します"},
        {"<a/>>", "予期しない位置に>が存在します"},
        // A comment ends at its first ">" outside quotes; the rest is character data.
        {"<a><!-- x > y --></a>", "予期しない位置に>が存在します"},
        // An internal subset ends the declaration at its first ">".
        {"<!DOCTYPE r [<!ELEMENT r ANY>]><r/>", "予期しない位置に>が存在します"},
        {"<a", "タグが閉じていません"},
        {"<a></a", "タグが閉じていません"},
        {"<a t='x></a>", "タグが閉じていません"},
        {"<!-- never closed", "タグが閉じていません"},
        {"<", "タグが閉じていません"},
        {"<a></b>", "終了タグが一致しません(b)"},
        {"<a><b></a></b>", "終了タグが一致しません(a)"},
        // Only the innermost open element is compared, even when an outer one has the name.
        {"<a><b></a></b></a>", "終了タグが一致しません(a)"},
        {"</調査名>", "終了タグが一致しません(調査名)"},
        // A line break after a name belongs to the name.
        {"<a\r\n></a>", "終了タグが一致しません(a)"},
        {"</>", "XMLのネスト構造が異常です"},
        {"<a></a></ >", "XMLのネスト構造が異常です"},
        // A text cut off with elements still open is not a whole document.
        {"<a><b></b>", "XMLのネスト構造が異常です"},
        {"<?xml version=\"1.0\"?>\r\n<ボーリング情報>\r\n<標題情報>\r\n", "XMLのネスト構造が異常です"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        ClearErrorsAndWarnings();
        TQdXmlDocument document;
        EXPECT_FALSE(document.Parse(QString::fromUtf8(c.text), XmlEncodingUtf8));
        ASSERT_EQ(ErrorList.size(), 1u);
        EXPECT_EQ(ErrorList[0].Message, QString::fromUtf8(c.message));
        EXPECT_EQ(ErrorList[0].Detail1, "");
        EXPECT_EQ(ErrorList[0].Detail2, "");
    }
}

TEST_F(QdXmlParse, AnEmptyTextGivesARootWithoutChildren)
{
    EXPECT_TRUE(document.Parse("", XmlEncodingShiftJis));
    EXPECT_TRUE(document.Root.Children.empty());
    EXPECT_EQ(document.EncodingCode, XmlEncodingShiftJis);
    EXPECT_TRUE(ErrorList.empty());
}

TEST_F(QdXmlParse, KeepsThePrologueAsNodesAndDropsComments)
{
    ASSERT_TRUE(document.Parse("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<!-- made by hand -->\r\n"
                               "<!DOCTYPE ボーリング情報 SYSTEM \"BED0400.DTD\">\r\n"
                               "<ボーリング情報 DTD_version=\"4.00\"></ボーリング情報>\r\n",
                               XmlEncodingUtf8));
    EXPECT_EQ(document.EncodingCode, XmlEncodingUtf8);
    ASSERT_EQ(document.Root.Children.size(), 3u);

    TQdXmlNode* declaration = TopLevel(0);
    EXPECT_EQ(declaration->Kind, TQdXmlNode::KindInstruction);
    EXPECT_EQ(declaration->Name, "xml");
    EXPECT_EQ(declaration->Attributes.RawText, "version=\"1.0\" encoding=\"UTF-8\"");
    EXPECT_EQ(declaration->Attributes.GetValue("encoding"), "UTF-8");

    TQdXmlNode* doctype = TopLevel(1);
    EXPECT_EQ(doctype->Kind, TQdXmlNode::KindDeclaration);
    EXPECT_EQ(doctype->Name, "DOCTYPE");
    QStringList items;
    doctype->Attributes.GetItems(items);
    EXPECT_EQ(items, QStringList({"ボーリング情報", "SYSTEM", "\"BED0400.DTD\""}));

    TQdXmlNode* root = TopLevel(2);
    EXPECT_EQ(root->Kind, TQdXmlNode::KindElement);
    EXPECT_EQ(root->Name, "ボーリング情報");
    EXPECT_EQ(root->Parent, &document.Root);
    EXPECT_EQ(root->Attributes.GetValue("DTD_version"), "4.00");
    EXPECT_EQ(document.Root.Text, "");
}

TEST_F(QdXmlParse, AnInstructionAfterTheDeclarationIsANodeOfItsOwnKind)
{
    ASSERT_TRUE(document.Parse("<?xml version=\"1.0\"?>\r\n"
                               "<?xml-stylesheet type=\"text/xsl\" href=\"BRG0150.XSL\"?>\r\n"
                               "<!DOCTYPE BORING SYSTEM \"BRG0150.DTD\">\r\n<BORING/>\r\n",
                               XmlEncodingUtf8));
    ASSERT_EQ(document.Root.Children.size(), 4u);
    TQdXmlNode* stylesheet = TopLevel(1);
    EXPECT_EQ(stylesheet->Kind, TQdXmlNode::KindInstruction);
    EXPECT_EQ(stylesheet->Name, "xml-stylesheet");
    EXPECT_EQ(stylesheet->Attributes.GetValue("href"), "BRG0150.XSL");
    EXPECT_EQ(TopLevel(2)->Kind, TQdXmlNode::KindDeclaration);
    EXPECT_EQ(TopLevel(3)->Kind, TQdXmlNode::KindElement);
}

// An instruction's target is a name as XML has it, ended by white space of any kind or by the
// "?" of "?>", so that a declaration written across lines or without a blank is still named "xml".
TEST(QdXmlParseInstruction, ATargetEndsAtWhiteSpaceOrTheQuestionMark)
{
    const struct {
        const char* text;
        const char* name;
        const char* attributes;
    } cases[] = {
        {"<?xml version=\"1.0\"?>", "xml", "version=\"1.0\""},
        {"<?xml\tversion=\"1.0\"?>", "xml", "version=\"1.0\""},
        {"<?xml\r\nversion=\"1.0\"?>", "xml", "version=\"1.0\""},
        {"<?xml\nversion=\"1.0\"?>", "xml", "version=\"1.0\""},
        {"<?xml\rversion=\"1.0\"?>", "xml", "version=\"1.0\""},
        {"<?xml?>", "xml", ""},
        {"<?xMl?>", "xMl", ""},
        {"<?xml\r\n?>", "xml", ""},
        {"<?xml-stylesheet href=\"a.xsl\"?>", "xml-stylesheet", "href=\"a.xsl\""},
        {"<?xmlfoo?>", "xmlfoo", ""},
        {"<?a b=\"?\"?>", "a", "b=\"?\""},
        {"<??>", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        ClearErrorsAndWarnings();
        TQdXmlDocument document;
        ASSERT_TRUE(document.Parse(QString::fromUtf8(c.text), XmlEncodingUtf8));
        ASSERT_EQ(document.Root.Children.size(), 1u);
        const TQdXmlNode& instruction = *document.Root.Children[0];
        EXPECT_EQ(instruction.Kind, TQdXmlNode::KindInstruction);
        EXPECT_EQ(instruction.Name, QString::fromUtf8(c.name));
        EXPECT_EQ(instruction.Attributes.RawText, QString::fromUtf8(c.attributes));
    }
}

TEST_F(QdXmlParse, JoinsCharacterDataRunsOfAnElement)
{
    ASSERT_TRUE(document.Parse(" top <a>\r\n  x  &amp; <b>\t y \t</b> z\r\n</a>", XmlEncodingUtf8));
    TQdXmlNode* a = TopLevel(0);
    EXPECT_EQ(document.Root.Text, "top");
    EXPECT_EQ(a->Text, "x &z");
    EXPECT_EQ(Child(a, 0)->Text, "y");
    EXPECT_EQ(Child(a, 0)->Parent, a);
}

TEST_F(QdXmlParse, CutsBlankRunsToTheirFirstCharacterAndTrimsOnlyControls)
{
    // A run of blanks keeps its first character; a line break ends a run; the
    // ideographic space is text, not a blank.
    ASSERT_TRUE(document.Parse("<a>　砂\t  礫 \r\n  混じり　</a><b>&lt;x&gt;</b>", XmlEncodingUtf8));
    EXPECT_EQ(TopLevel(0)->Text, "　砂\t礫 \r\n 混じり　");
    EXPECT_EQ(TopLevel(1)->Text, "<x>");
}

TEST_F(QdXmlParse, EmptyElementTagsEqualAStartAndEndTagWithoutContent)
{
    ASSERT_TRUE(document.Parse("<r><a/><a /><a x=\"1\"/><a x=\"1\" /><a x=\"1\"></a><c></c></r>", XmlEncodingUtf8));
    TQdXmlNode* r = TopLevel(0);
    ASSERT_EQ(r->Children.size(), 6u);
    const QStringList rawTexts{"", "", "x=\"1\"", "x=\"1\"", "x=\"1\""};
    for (qsizetype index = 0; index < rawTexts.size(); ++index) {
        TQdXmlNode* a = Child(r, index);
        EXPECT_EQ(a->Name, "a") << index;
        EXPECT_EQ(a->Attributes.RawText, rawTexts[index]) << index;
        EXPECT_EQ(a->Kind, TQdXmlNode::KindElement) << index;
        EXPECT_TRUE(a->Children.empty()) << index;
    }
}

TEST_F(QdXmlParse, QuotesProtectAngleBracketsInsideTags)
{
    ASSERT_TRUE(document.Parse("<a t=\"x>y\" u='&amp;'>z</a>", XmlEncodingUtf8));
    TQdXmlNode* a = TopLevel(0);
    EXPECT_EQ(a->Attributes.RawText, "t=\"x>y\" u='&amp;'");
    EXPECT_EQ(a->Attributes.GetValue("t"), "x>y");
    EXPECT_EQ(a->Attributes.GetValue("u"), "&");
    EXPECT_EQ(a->Text, "z");
}

TEST_F(QdXmlParse, ACommentEndsAtDashDashGreaterEvenInsideQuotes)
{
    ASSERT_TRUE(document.Parse("<r><!-- \"--><x/></r>", XmlEncodingUtf8));
    ASSERT_EQ(TopLevel(0)->Children.size(), 1u);
    EXPECT_EQ(Child(TopLevel(0), 0)->Name, "x");
}

TEST_F(QdXmlParse, CDataBecomesADeclarationAndItsContentIsNotText)
{
    ASSERT_TRUE(document.Parse("<a><![CDATA[x y]]></a>", XmlEncodingUtf8));
    TQdXmlNode* a = TopLevel(0);
    EXPECT_EQ(a->Text, "");
    ASSERT_EQ(a->Children.size(), 1u);
    EXPECT_EQ(Child(a, 0)->Kind, TQdXmlNode::KindDeclaration);
    EXPECT_EQ(Child(a, 0)->Name, "[CDATA[x");
    EXPECT_EQ(Child(a, 0)->Attributes.RawText, "y]]");
}

TEST_F(QdXmlParse, DropsCharacterDataAfterTheLastTag)
{
    ASSERT_TRUE(document.Parse("<a>x</a>tail", XmlEncodingUtf8));
    EXPECT_EQ(document.Root.Text, "");
    EXPECT_EQ(TopLevel(0)->Text, "x");
}

TEST_F(QdXmlParse, KeepsWhatWasBuiltBeforeAnErrorAndNeverClearsTheErrorList)
{
    AddError("earlier", "", "");
    EXPECT_FALSE(document.Parse("<a><b>1</b><c>2 > 1</c></a>", XmlEncodingUtf8));
    ASSERT_EQ(ErrorList.size(), 2u);
    EXPECT_EQ(ErrorList[0].Message, "earlier");
    ASSERT_EQ(TopLevel(0)->Children.size(), 2u);
    EXPECT_EQ(Child(TopLevel(0), 0)->Text, "1");
}

TEST_F(QdXmlParse, ASecondParseReplacesTheTopLevelNodes)
{
    ASSERT_TRUE(document.Parse("<a/><b/>", XmlEncodingUtf8));
    ASSERT_TRUE(document.Parse("<c/>", XmlEncodingShiftJis));
    ASSERT_EQ(document.Root.Children.size(), 1u);
    EXPECT_EQ(TopLevel(0)->Name, "c");
    EXPECT_EQ(document.EncodingCode, XmlEncodingShiftJis);
    EXPECT_TRUE(document.Root.CursorReset);
}

// Nesting far deeper than the call stack could follow is built and released in loops.
TEST_F(QdXmlParse, DeepNestingNeitherRecursesNorPassesWhenCutShort)
{
    constexpr int depth = 200000;
    const QString open = QString("<a>").repeated(depth);
    const QString close = QString("</a>").repeated(depth);
    ASSERT_TRUE(document.Parse(open + close, XmlEncodingUtf8));
    int levels = 0;
    for (TQdXmlNode* node = &document.Root; !node->Children.empty(); node = Child(node, 0))
        ++levels;
    EXPECT_EQ(levels, depth);

    EXPECT_FALSE(document.Parse(open + close.first(close.size() - 4), XmlEncodingUtf8));
    ASSERT_EQ(ErrorList.size(), 1u);
    EXPECT_EQ(ErrorList[0].Message, "XMLのネスト構造が異常です");
}

namespace {

struct ParseOutcome {
    bool Parsed;
    QString Tree;
    QStringList Errors;
};

// Hands the text over in pieces as a decoder does: each piece is what the parser left
// of the one before, followed by the next cut.
ParseOutcome ParseInPieces(QStringView text, const std::vector<qsizetype>& cuts)
{
    ClearErrorsAndWarnings();
    TQdXmlPieceParser parser;
    QString pending;
    qsizetype from = 0;
    for (const qsizetype cut : cuts) {
        pending += text.sliced(from, cut - from);
        from = cut;
        pending.remove(0, parser.Take(pending));
    }
    pending += text.sliced(from);
    parser.Finish(pending);
    // Nothing reaches the error list before the hand-over.
    EXPECT_TRUE(ErrorList.empty());
    TQdXmlDocument document;
    const bool parsed = parser.HandTo(document, XmlEncodingShiftJis);
    EXPECT_EQ(document.EncodingCode, XmlEncodingShiftJis);
    return {parsed, DescribeXmlTree(document.Root), ErrorMessages()};
}

} // namespace

// Wherever the pieces are cut, in a name, a quoted value, a comment, a run of blanks or
// between a CR and its LF, the tree, the result and the message are those of one parse.
TEST(QdXmlPieceParse, EveryCutBuildsWhatOneParseBuilds)
{
    const char* const texts[] = {
        ("<?xml version=\"1.0\"?>\r\n<!DOCTYPE r SYSTEM \"x.dtd\">\r\n<r a=\"1\">\r\n  <b>  x \t &amp;\r\n y </b>"
         "<c t='p>q' u=\"&lt;\"/><!-- \"> --><d/>\r\n<![CDATA[z]]>tail</r>after"),
        "top <a>1<b>2</b>3</a> end <e/>",
        "<a><b>1</b><c>2 > 1</c></a>",
        "<a t='x></a>",
        "<a><b></a></b>",
        "<a><b></b>",
        "<!-- never closed",
        "<調査名>砂\u3000 礫</調査名><調査名/>",
    };
    for (const char* raw : texts) {
        const QString text = QString::fromUtf8(raw);
        SCOPED_TRACE(raw);
        ClearErrorsAndWarnings();
        TQdXmlDocument whole;
        const ParseOutcome expected{whole.Parse(text, XmlEncodingShiftJis), DescribeXmlTree(whole.Root), ErrorMessages()};
        std::vector<qsizetype> everyUnit;
        for (qsizetype cut = 0; cut <= text.size(); ++cut) {
            const ParseOutcome inTwo = ParseInPieces(text, {cut});
            ASSERT_EQ(inTwo.Parsed, expected.Parsed) << cut;
            ASSERT_EQ(inTwo.Tree, expected.Tree) << cut;
            ASSERT_EQ(inTwo.Errors, expected.Errors) << cut;
            everyUnit.push_back(cut);
        }
        const ParseOutcome unitByUnit = ParseInPieces(text, everyUnit);
        EXPECT_EQ(unitByUnit.Tree, expected.Tree);
        EXPECT_EQ(unitByUnit.Errors, expected.Errors);
    }
}

TEST(QdXmlPieceParse, TheDocumentKeepsItsNodesUntilTheHandOver)
{
    TQdXmlDocument document;
    ASSERT_TRUE(document.Parse("<old/>", XmlEncodingUtf8));
    TQdXmlPieceParser parser;
    parser.Finish(u"<new/>");
    EXPECT_EQ(document.Root.Children.at(0)->Name, "old");
    ASSERT_TRUE(parser.HandTo(document, XmlEncodingShiftJis));
    ASSERT_EQ(document.Root.Children.size(), 1u);
    EXPECT_EQ(document.Root.Children[0]->Name, "new");
    EXPECT_EQ(document.Root.Children[0]->Parent, &document.Root);
    EXPECT_EQ(document.EncodingCode, XmlEncodingShiftJis);
}

namespace {

// Decodes the way the file loader does: bytes to text, lines joined with CR LF.
QString DecodeLog(const QByteArray& bytes, const char* encoding)
{
    iconv_t converter = iconv_open("UTF-16LE", encoding);
    if (converter == reinterpret_cast<iconv_t>(-1))
        return {};
    QByteArray input = bytes;
    QByteArray output(bytes.size() * 4 + 16, '\0');
    char* in = input.data();
    char* out = output.data();
    size_t inLeft = static_cast<size_t>(input.size());
    size_t outLeft = static_cast<size_t>(output.size());
    const size_t converted = iconv(converter, &in, &inLeft, &out, &outLeft);
    iconv_close(converter);
    if (converted == static_cast<size_t>(-1))
        return {};
    QString text(reinterpret_cast<const QChar*>(output.constData()), (output.size() - outLeft) / 2);
    text.replace("\r\n", "\n");
    return text.replace("\n", "\r\n");
}

struct ElementCount {
    int total = 0;
    int spt = 0;
};

// Counted by an independent XML reader, from the same decoded text.
ElementCount CountWithStreamReader(const QString& text)
{
    ElementCount count;
    QXmlStreamReader reader(text);
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement) {
            ++count.total;
            count.spt += reader.name() == u"標準貫入試験";
        }
    }
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    return count;
}

ElementCount CountInTree(const TQdXmlNode& root)
{
    ElementCount count;
    std::vector<const TQdXmlNode*> pending{&root};
    while (!pending.empty()) {
        const TQdXmlNode* node = pending.back();
        pending.pop_back();
        for (const auto& child : node->Children) {
            if (child->Kind != TQdXmlNode::KindElement)
                continue;
            ++count.total;
            count.spt += child->Name == "標準貫入試験";
            pending.push_back(child.get());
        }
    }
    return count;
}

struct RealLog {
    const char* path;
    const char* encoding;
    int encodingCode;
    const char* dtdVersion;
    int sptTests;
};

// The log decoded as the file loader would, parsed, and compared with an independent reader.
void CheckRealLog(const RealLog& file)
{
    ClearErrorsAndWarnings();
    const QByteArray bytes = ReadFileBytes(TestDataPath(file.path));
    ASSERT_FALSE(bytes.isEmpty());
    const QString text = DecodeLog(bytes, file.encoding);
    ASSERT_FALSE(text.isEmpty());

    TQdXmlDocument document;
    ASSERT_TRUE(document.Parse(text, file.encodingCode));
    EXPECT_TRUE(ErrorList.empty());
    ASSERT_EQ(document.Root.Children.size(), 3u);
    EXPECT_EQ(document.Root.Children[0]->Name, "xml");
    QStringList items;
    document.Root.Children[1]->Attributes.GetItems(items);
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(items[0], "ボーリング情報");
    const TQdXmlNode& log = *document.Root.Children[2];
    EXPECT_EQ(log.Name, "ボーリング情報");
    EXPECT_EQ(log.Attributes.GetValue("DTD_version"), file.dtdVersion);

    const ElementCount expected = CountWithStreamReader(text);
    const ElementCount parsed = CountInTree(document.Root);
    EXPECT_EQ(parsed.total, expected.total);
    EXPECT_EQ(parsed.spt, file.sptTests);
    EXPECT_EQ(expected.spt, file.sptTests);
}

} // namespace

TEST(QdXmlParseRealLog, BuildsTheSameElementsAsAnIndependentReader)
{
    const RealLog logs[] = {
        {"realdata/survey-brg150-bed300-sjis/DATA/BED0001.XML", "CP932", XmlEncodingShiftJis, "3.00", 16},
        {"realdata/survey-brg200-bed400-utf8/DATA/BED0001.XML", "UTF-8", XmlEncodingUtf8, "4.00", 11},
    };
    for (const RealLog& file : logs) {
        SCOPED_TRACE(file.path);
        CheckRealLog(file);
    }
}
