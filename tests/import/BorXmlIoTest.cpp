/*
 * Checks the loader that reads a borehole XML file or byte stream into a TQdXmlDocument. It
 * decodes the bytes with the encoding module and parses them, then checks the prologue: an XML
 * declaration first, a DOCTYPE with SYSTEM and a double-quoted DTD file, a root named as in the
 * DOCTYPE, and a DTD_version that agrees with the version digits of the DTD file name. A refusal
 * gives at most one message, caught here by MessageRecorder, while parser errors go to the global
 * ErrorList. Further tests cover the file-size cap from settings, the element cap, running out of
 * memory, and a long log parsed in pieces that must match a whole parse.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "SettingsSandbox.h"
#include "TestSupport.h"
#include "base/LoadLimits.h"
#include "base/QdErrorList.h"
#include "import/BorXmlEncoding.h"
#include "import/BorXmlIo.h"

namespace {

const QByteArray Declaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

QByteArray Document(const QByteArray& docType, const QByteArray& root)
{
    // docType is everything after <!DOCTYPE, so rows can write malformed DOCTYPEs exactly as they
    // are.
    return Declaration + "<!DOCTYPE " + docType + ">\n" + root + "\n";
}

const QByteArray Stylesheet = "<?xml-stylesheet type=\"text/xsl\" href=\"BRG0150.XSL\"?>\n";

// A good document with the text between its XML declaration and its DOCTYPE.
QByteArray Between(const QByteArray& text)
{
    // The DOCTYPE and root here pass every check, so any refusal comes from the inserted text.
    return Declaration + text + "<!DOCTYPE R SYSTEM \"BED0400.DTD\">\n<R DTD_version=\"4.00\"/>\n";
}

QByteArray Versioned(const QByteArray& dtdFile, const QByteArray& dtdVersion)
{
    // Only the DTD file and DTD_version vary; the root R with one child passes otherwise.
    return Document("R SYSTEM \"" + dtdFile + "\"", "<R DTD_version=\"" + dtdVersion + "\"><a>1</a></R>");
}

struct PrologueCase {
    const char* What;
    QByteArray Bytes;
    QString Message; // empty when the document loads
};

// Each row gives the bytes and the one message expected, or none for a document that loads. SYSTEM
// may be written in any letter case, but the root name must match the DOCTYPE's exactly, and the
// DTD file must be in double quotes.
TEST(BorXmlIo, PrologueChecks)
{
    const QString parseFailed = "XMLファイルの解析に失敗しました";
    const QString noXmlDeclaration = "XML宣言から始まっていません";
    const QString noDocType = "DOCTYPE宣言が見つかりません";
    const QString badDocType = "DOCTYPE宣言の設定が異常です";
    const QString noSystem = "DOCTYPE宣言でSYSTEMが宣言されていません";
    const QString unquoted = "DTDファイルの指定が\"\"で囲まれていません";
    const QString otherRoot = "ルートの宣言がDOCTYPE中の定義と一致していません";
    const QString noVersion = "DTD_versionがありません";
    const QString badVersion = "DTD_versionが不正です";
    const QString mismatch = "DTD_versionとDTDファイル名が一致しません";

    // DTD_version must be decimal, with a major from 1 to 9 and at most two minor digits: 4.0
    // matches BED0400, 4.100 is refused. With an N before the extension the version is read to two
    // decimals, so 2.001 matches BED0200N but not BED0200. Without a point only the last two of
    // the file's four digits are compared: 10 matches BED0410, while 04 and 0 do not match
    // BED0400.
    const PrologueCase cases[] = {
        {"good", Versioned("BED0400.DTD", "4.00"), ""},
        {"end tag mismatch", Document("R SYSTEM \"BED0400.DTD\"", "<R DTD_version=\"4.00\"></S>"), parseFailed},
        {"invalid UTF-8", Declaration + QByteArray(300, ' ') + "<R>\xC0\xAF</R>", parseFailed},
        {"comments only", "<!-- nothing else -->", noXmlDeclaration},
        {"element first", "<R DTD_version=\"4.00\"/>", noXmlDeclaration},
        {"no DOCTYPE", Declaration + "<R DTD_version=\"4.00\"/>", noDocType},
        // Instructions, such as a stylesheet line, may stand between the declaration and the
        // DOCTYPE; nothing else may, and nothing before the declaration.
        {"stylesheet before DOCTYPE", Between(Stylesheet), ""},
        {"two instructions before DOCTYPE", Between(Stylesheet + "<?other x?>\n"), ""},
        {"comment and instruction before DOCTYPE", Between("<!-- made by hand -->\n" + Stylesheet), ""},
        {"instruction before the declaration", Stylesheet + Between(""), noXmlDeclaration},
        // A second XML declaration is not an instruction that may stand there, in any case.
        {"second declaration before DOCTYPE", Between("<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n"), noDocType},
        {"second declaration in upper case", Between("<?XML version=\"1.0\"?>\n"), noDocType},
        {"stylesheet and second declaration", Between(Stylesheet + Declaration), noDocType},
        {"second declaration and stylesheet", Between(Declaration + Stylesheet), noDocType},
        // Its name ends at any white space or at the "?", as XML's names do.
        {"second declaration, line break after xml", Between("<?xml\nversion=\"1.0\"?>\n"), noDocType},
        {"second declaration, nothing after xml", Between("<?xml?>\n"), noDocType},
        {"second declaration in mixed case, nothing after", Between("<?xMl?>\n"), noDocType},
        {"second declaration, CR LF after xml", Between("<?xml\r\n?>\n"), noDocType},
        {"target beginning with xml", Between("<?xmlfoo x?>\n"), ""},
        {"target beginning with xml, nothing after", Between("<?xmlfoo?>\n"), ""},
        // The first declaration's name ends alike.
        {"declaration with a line break after xml",
         "<?xml\r\nversion=\"1.0\"?>\n<!DOCTYPE R SYSTEM \"BED0400.DTD\">\n<R DTD_version=\"4.00\"/>\n", ""},
        {"instruction and no DOCTYPE", Declaration + Stylesheet + "<R DTD_version=\"4.00\"/>", noDocType},
        {"comment and no DOCTYPE", Declaration + "<!-- DOCTYPE -->\n<R DTD_version=\"4.00\"/>", noDocType},
        {"element before DOCTYPE", Between(Stylesheet + "<a/>\n"), noDocType},
        {"other declaration before DOCTYPE", Between("<!ENTITY e \"x\">\n"), noDocType},
        {"two items", Document("R SYSTEM", "<R DTD_version=\"4.00\"/>"), badDocType},
        {"four items", Document("R SYSTEM \"BED0400.DTD\" \"x\"", "<R DTD_version=\"4.00\"/>"), badDocType},
        {"PUBLIC", Document("R PUBLIC \"BED0400.DTD\"", "<R DTD_version=\"4.00\"/>"), noSystem},
        {"system in lower case", Document("R system \"BED0400.DTD\"", "<R DTD_version=\"4.00\"/>"), ""},
        {"unquoted file", Document("R SYSTEM BED0400.DTD", "<R DTD_version=\"4.00\"/>"), unquoted},
        {"single quotes", Document("R SYSTEM 'BED0400.DTD'", "<R DTD_version=\"4.00\"/>"), unquoted},
        {"other root", Document("R SYSTEM \"BED0400.DTD\"", "<S DTD_version=\"4.00\"/>"), otherRoot},
        {"root differs in case", Document("R SYSTEM \"BED0400.DTD\"", "<r DTD_version=\"4.00\"/>"), otherRoot},
        {"no DTD_version", Document("R SYSTEM \"BED0400.DTD\"", "<R version=\"4.00\"/>"), noVersion},
        {"empty DTD_version", Versioned("BED0400.DTD", ""), noVersion},
        {"major 10", Versioned("BED0400.DTD", "10.00"), badVersion},
        {"major 0", Versioned("BED0000.DTD", "0.00"), badVersion},
        {"major not a number", Versioned("BED0400.DTD", "a.00"), badVersion},
        {"minor 100", Versioned("BED0400.DTD", "4.100"), badVersion},
        {"hexadecimal major", Versioned("BED0400.DTD", "$4.00"), badVersion},
        {"hexadecimal minor", Versioned("BED0400.DTD", "4.x0"), badVersion},
        {"other version", Versioned("BED0300.DTD", "4.00"), mismatch},
        {"one decimal", Versioned("BED0400.DTD", "4.0"), ""},
        {"N variant", Versioned("BED0400N.DTD", "4.00"), ""},
        {"N variant reads two decimals", Versioned("BED0200N.DTD", "2.001"), ""},
        {"third decimal counts otherwise", Versioned("BED0200.DTD", "2.001"), mismatch},
        // Without a point only the last two version digits are compared.
        {"no point", Versioned("BED0410.DTD", "10"), ""},
        {"no point, leading digits", Versioned("BED0400.DTD", "04"), mismatch},
        {"no point, one digit", Versioned("BED0400.DTD", "0"), mismatch},
        {"three-character file name", Versioned("A.D", "4.00"), mismatch},
    };
    // A fresh recorder and document for each row; the result is true exactly when no message is
    // expected.
    for (const PrologueCase& c : cases) {
        MessageRecorder recorder;
        TQdXmlDocument document;
        EXPECT_EQ(LoadBoringXmlFromStream(c.Bytes, document, "a.xml"), c.Message.isEmpty()) << c.What;
        EXPECT_EQ(recorder.Messages(), c.Message.isEmpty() ? QStringList() : QStringList{c.Message}) << c.What;
    }
}

// A parse error goes to the global ErrorList with the parser's own text naming the unmatched tag
// S. The list is cleared at both ends so it neither starts with nor leaves behind other entries.
TEST(BorXmlIo, ParserErrorIsListedBeforeTheMessage)
{
    ClearErrorsAndWarnings();
    MessageRecorder recorder;
    TQdXmlDocument document;
    EXPECT_FALSE(LoadBoringXmlFromStream(Document("R SYSTEM \"BED0400.DTD\"", "<R></S>"), document, "a.xml"));
    ASSERT_EQ(ErrorList.size(), 1u);
    EXPECT_EQ(ErrorList[0].Message, QString("終了タグが一致しません(S)"));
    ClearErrorsAndWarnings();
}

// A leading line break is refused before anything reaches the document, and with no message; a
// missing file and a folder path are refused silently too, all checked by one recorder.
TEST(BorXmlIo, SilentFailures)
{
    MessageRecorder recorder;
    TQdXmlDocument document;
    EXPECT_FALSE(LoadBoringXmlFromStream("\n" + Versioned("BED0400.DTD", "4.00"), document, "a.xml"));
    EXPECT_TRUE(document.Root.Children.empty());

    QTemporaryDir dir;
    EXPECT_FALSE(LoadBoringXmlFromFile(dir.filePath("missing.xml"), document));
    EXPECT_FALSE(LoadBoringXmlFromFile(dir.path(), document));
    EXPECT_TRUE(recorder.Messages().isEmpty());
}

// The detected encoding stays on the document, and GetDocTypeDtdFileName returns the DTD file
// named in the DOCTYPE without its quotes.
TEST(BorXmlIo, LoadsAFileAndKeepsTheEncodingCode)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("a.xml");
    ASSERT_TRUE(WriteFileBytes(path, Versioned("BED0400.DTD", "4.00")));
    TQdXmlDocument document;
    ASSERT_TRUE(LoadBoringXmlFromFile(path, document));
    EXPECT_EQ(document.EncodingCode, XmlEncodingUtf8);
    EXPECT_EQ(GetDocTypeDtdFileName(document), QString("BED0400.DTD"));
}

// Through the whole loader, the UTF-8 declaration decides for bytes valid as both UTF-8 and
// Shift_JIS, which shows in the decoded text of element a.
TEST(BorXmlIo, DeclaredUtf8ThatIsAlsoValidShiftJisReadsAsUtf8)
{
    const QByteArray bytes = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE BORING SYSTEM \"BRG0150.DTD\">\n"
        + QStringLiteral("<BORING DTD_version=\"1.50\"><a>ボーリングx</a></BORING>").toUtf8();
    TQdXmlDocument document;
    ASSERT_TRUE(LoadBoringXmlFromStream(bytes, document, "a.xml"));
    EXPECT_EQ(document.EncodingCode, XmlEncodingUtf8);
    TQdXmlNode* root = document.Root.FindFirstChild(QStringLiteral("BORING"));
    ASSERT_NE(root, nullptr);
    TQdXmlNode* a = root->FindFirstChild(QStringLiteral("a"));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->Text, QStringLiteral("ボーリングx"));
}

// An upper-case N just before .DTD sets NVariant and is left out of Digits, which are the four
// characters before it, so BED0400n.DTD gives 400n with no variant. A.D and the empty name come
// back as they are, and ABCN only loses its N.
TEST(BorXmlIo, VersionDigitsOfDtdFileNames)
{
    const struct {
        const char* Name;
        const char* Digits;
        bool NVariant;
    } cases[] = {
        {"BED0400.DTD", "0400", false}, {"BED0200N.DTD", "0200", true}, {"BRG0150.DTD", "0150", false},
        {"X0201N.DTD", "0201", true},   {"BED0400n.DTD", "400n", false}, {"A.D", "A.D", false},
        {"ABCN", "ABC", true},          {"", "", false},
    };
    for (const auto& c : cases) {
        const TDtdVersion version = ReadDtdVersion(c.Name);
        EXPECT_EQ(version.Digits, QString(c.Digits)) << c.Name;
        EXPECT_EQ(version.NVariant, c.NVariant) << c.Name;
    }
}

// Real deliveries in Shift_JIS and UTF-8, one log and one index file each, must load without a
// message and with the expected encoding, root and version digits.
TEST(BorXmlIo, RealDeliveries)
{
    const struct {
        const char* Path;
        int EncodingCode;
        const char* RootName;
        const char* VersionDigits;
    } cases[] = {
        {"realdata/survey-brg150-bed300-sjis/DATA/BED0001.XML", XmlEncodingShiftJis, "ボーリング情報", "0300"},
        {"realdata/survey-brg150-bed300-sjis/BORING.XML", XmlEncodingShiftJis, "BORING", "0150"},
        {"realdata/survey-brg200-bed400-utf8/DATA/BED0001.XML", XmlEncodingUtf8, "ボーリング情報", "0400"},
        {"realdata/survey-brg200-bed400-utf8/BORING.XML", XmlEncodingUtf8, "BORING", "0200"},
    };
    for (const auto& c : cases) {
        MessageRecorder recorder;
        TQdXmlDocument document;
        ASSERT_TRUE(LoadBoringXmlFromFile(TestDataPath(c.Path), document)) << c.Path;
        EXPECT_TRUE(recorder.Messages().isEmpty()) << c.Path;
        EXPECT_EQ(document.EncodingCode, c.EncodingCode) << c.Path;
        EXPECT_EQ(ReadDtdVersion(GetDocTypeDtdFileName(document)).Digits, QString(c.VersionDigits)) << c.Path;
        TQdXmlNode* root = document.Root.FindFirstChild(QString::fromUtf8(c.RootName));
        ASSERT_NE(root, nullptr) << c.Path;
        // Both kinds of file begin with the basic information, which only decodes right
        // when the encoding was.
        ASSERT_FALSE(root->Children.empty()) << c.Path;
        EXPECT_EQ(root->Children.front()->Name, QString("基礎情報")) << c.Path;
    }
}

} // namespace

namespace {

constexpr std::int64_t MiB = 1024 * 1024;

// size must not be below bytes.size(); blanks after the root keep the document valid while
// reaching the exact byte count.
QByteArray PaddedTo(QByteArray bytes, std::int64_t size)
{
    bytes.append(QByteArray(size - bytes.size(), ' '));
    return bytes;
}

} // namespace

// ContainerInflateLimitMiB set to 1 caps these plain files too: a file of exactly 1 MiB loads, and
// one byte more is refused with a message naming the file and the cap, with nothing parsed into
// the document. Log and index file names are handled alike.
TEST(BorXmlIo, FilesOverTheSizeCapAreRefusedBeforeReading)
{
    SettingsSandbox sandbox;
    ASSERT_TRUE(sandbox.WriteProgramInteger(QStringLiteral("ContainerInflateLimitMiB"), 1));
    QTemporaryDir dir;
    // Borehole logs and index files are loaded alike.
    for (const char* name : {"BED0001.XML", "BORING.XML"}) {
        SCOPED_TRACE(name);
        const QString exact = dir.filePath(QStringLiteral("exact-") + name);
        const QString over = dir.filePath(QStringLiteral("over-") + name);
        ASSERT_TRUE(WriteFileBytes(exact, PaddedTo(Versioned("BED0400.DTD", "4.00"), MiB)));
        ASSERT_TRUE(WriteFileBytes(over, PaddedTo(Versioned("BED0400.DTD", "4.00"), MiB + 1)));
        MessageRecorder recorder;
        TQdXmlDocument refused;
        EXPECT_FALSE(LoadBoringXmlFromFile(over, refused));
        EXPECT_TRUE(refused.Root.Children.empty());
        EXPECT_EQ(recorder.Messages(),
                  QStringList{QStringLiteral("ファイル \"%1\" は大きすぎるため、読み込めません（上限 1 MiB）。").arg(over)});
        recorder.Clear();
        TQdXmlDocument loaded;
        EXPECT_TRUE(LoadBoringXmlFromFile(exact, loaded));
        EXPECT_TRUE(recorder.Messages().isEmpty());
    }
}

// 500,000 empty elements are parsed in a child process whose address space may grow by only 32
// MiB, so a failed allocation cannot harm the test runner. The child returns 1 or 2 when the limit
// cannot be set or removed, 3 when the load succeeds, 4 on wrong messages, and 0 only when the
// load is refused with the parse-failed message.
TEST(BorXmlIo, RunningOutOfMemoryIsAFailedParse)
{
    if (!AddressSpaceLimitWorks())
        GTEST_SKIP() << "an address-space limit cannot be set beside the sanitizers' shadow memory";
    QByteArray root = "<R DTD_version=\"4.00\">";
    for (int i = 0; i < 500'000; ++i)
        root.append("<a/>");
    root.append("</R>");
    QTemporaryDir dir;
    const QString path = dir.filePath("BED0001.XML");
    ASSERT_TRUE(WriteFileBytes(path, Document("R SYSTEM \"BED0400.DTD\"", root)));

    const int result = RunInChildProcess([&] {
        MessageRecorder recorder;
        TQdXmlDocument document;
        if (!LimitAddressSpaceGrowth(32 * MiB))
            return 1;
        const bool loaded = LoadBoringXmlFromFile(path, document);
        // The limit is lifted before the messages are compared, since building the expected list
        // allocates too.
        if (!RemoveAddressSpaceLimit())
            return 2;
        if (loaded)
            return 3;
        return recorder.Messages() == QStringList{QStringLiteral("XMLファイルの解析に失敗しました")} ? 0 : 4;
    });
    EXPECT_EQ(result, 0);
}

TEST(BorXmlIo, DocumentsOverTheElementCapAreRefusedNamingTheFile)
{
    // The declaration, the DOCTYPE and the root count with the empty elements.
    const auto withNodes = [](std::int64_t nodes) {
        QByteArray root = "<R DTD_version=\"4.00\">";
        root.reserve(nodes * 4 + 64);
        // Starting at 3 leaves nodes - 3 empty elements, so withNodes(n) builds a document of
        // exactly n counted nodes; reserve sizes the body at four bytes per element plus room for
        // the root tags.
        for (std::int64_t i = 3; i < nodes; ++i)
            root.append("<a/>");
        return Document("R SYSTEM \"BED0400.DTD\"", root + "</R>");
    };
    QTemporaryDir dir;
    const QString over = dir.filePath("BED0001.XML");
    // One node over the cap, written to a file so the file loader's message can name it.
    ASSERT_TRUE(WriteFileBytes(over, withNodes(XmlElementLimit + 1)));
    MessageRecorder recorder;
    {
        TQdXmlDocument document;
        EXPECT_FALSE(LoadBoringXmlFromFile(over, document));
        EXPECT_TRUE(document.OverElementLimit);
    }
    EXPECT_EQ(recorder.Messages(), QStringList{QStringLiteral("ファイル \"%1\" は要素が多すぎるため、読み込めません（上限 1000000 個）。").arg(over)});
    recorder.Clear();
    TQdXmlDocument atTheCap;
    // Exactly XmlElementLimit nodes load, here through the stream loader, with the flag left
    // clear.
    EXPECT_TRUE(LoadBoringXmlFromStream(withNodes(XmlElementLimit), atTheCap, "a.xml"));
    EXPECT_FALSE(atTheCap.OverElementLimit);
    EXPECT_TRUE(recorder.Messages().isEmpty());
}

namespace {

// The log with the content of its root element written times over.
QByteArray Repeated(const QByteArray& log, int times)
{
    // bodyStart is just past the > that closes the tag holding DTD_version, the root's start tag,
    // and bodyEnd is at the last </, the root's end tag; only the body between is repeated, so the
    // result still has one root. This needs DTD_version to appear first in the root tag.
    const qsizetype bodyStart = log.indexOf('>', log.indexOf("DTD_version")) + 1;
    const qsizetype bodyEnd = log.lastIndexOf("</");
    return log.left(bodyStart) + log.mid(bodyStart, bodyEnd - bodyStart).repeated(times) + log.mid(bodyEnd);
}

} // namespace

// The loader parses a log a piece at a time as it decodes it; a log many pieces long, with
// lone CRs and LFs, a zero character or a tag cut off, loads to the tree, result and
// messages that its whole decoded text parses to.
TEST(BorXmlIo, ALongLogLoadsAsItsWholeTextParses)
{
    // Each real log, repeated 16 times, is loaded as it is and in three altered forms, and each
    // load must equal what decoding the bytes whole and parsing the text in one go gives.
    for (const char* path :
         {"realdata/survey-brg150-bed300-sjis/DATA/BED0001.XML", "realdata/survey-brg200-bed400-utf8/DATA/BED0001.XML"}) {
        const QByteArray log = Repeated(ReadFileBytes(TestDataPath(path)), 16);
        QByteArray loneBreaks = log;
        // CR LF pairs become lone CRs, and each CR after a > then becomes LF, so both lone kinds
        // appear.
        loneBreaks.replace("\r\n", "\r").replace(">\r", ">\n");
        // middle is one past the first < at or after the halfway byte, so a zero put there, or the
        // data ending there, cuts a tag just after its <.
        const qsizetype middle = log.indexOf('<', log.size() / 2) + 1;
        const QByteArray variants[] = {
            log,
            loneBreaks,
            log.left(middle) + '\0' + log.mid(middle),
            log.left(middle),
        };
        for (const QByteArray& bytes : variants) {
            SCOPED_TRACE(path);
            // The pointer difference gives the variant's index, 0 to 3.
            SCOPED_TRACE(&bytes - variants);
            QString text;
            int encodingCode = 0;
            // The reference starts from the same decoded text, so only piecewise parsing is set
            // against whole parsing; more than 100,000 characters keeps the log many pieces long.
            ASSERT_TRUE(LoadXmlTextFromStream(bytes, text, encodingCode));
            ASSERT_GT(text.size(), 100'000);
            ClearErrorsAndWarnings();
            TQdXmlDocument whole;
            const bool parsed = whole.Parse(text, encodingCode);
            // ErrorList is global, so it is cleared before each parse and its messages are
            // captured straight after.
            const QStringList wholeErrors = ErrorMessages();

            ClearErrorsAndWarnings();
            MessageRecorder recorder;
            TQdXmlDocument loaded;
            const bool loadedWell = LoadBoringXmlFromStream(bytes, loaded, "a.xml");
            EXPECT_EQ(DescribeXmlTree(loaded.Root), DescribeXmlTree(whole.Root));
            EXPECT_EQ(loaded.EncodingCode, encodingCode);
            EXPECT_EQ(loadedWell, parsed);
            EXPECT_EQ(ErrorMessages(), wholeErrors);
            // The loader gives a message exactly when the whole parse failed.
            EXPECT_EQ(recorder.Messages().isEmpty(), parsed);
        }
    }
}
