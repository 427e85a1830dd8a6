/*
 * Checks how borehole XML text is recognised and decoded. DetectTextEncoding first reads the
 * leading bytes: byte-order marks, the zero bytes of UTF-16, or a UTF-7 start. It then weighs the
 * declared encoding, found by FindDeclaredEncoding, against the encodings the bytes are valid in,
 * found by GuessJapaneseEncoding; both look only at a window at the start of the text.
 * ConvertJisToShiftJis and ConvertEucJpToShiftJis rewrite bytes in place as Shift_JIS, and
 * LoadTextFromStream joins detection and decoding, returning lines and the detected code. One
 * text, Kanji, is kept in three encodings so every path is checked against the same characters.
 */
#include <gtest/gtest.h>

#include <QStringConverter>

#include "base/QdXmlDocument.h"
#include "import/BorXmlEncoding.h"

namespace {

// Text of every Shift_JIS byte-pair shape: even and odd rows, cells on both sides
// of 0x5F/0x60, rows on both sides of 0x5E/0x5F. Its UTF-8 form is not valid
// Shift_JIS (many UTF-8 texts are).
const QString Kanji = QStringLiteral("情報亜あア日本語漾瘁珱堯");
// KanjiShiftJis, KanjiJis and KanjiEuc hold Kanji in three encodings: the conversion tests expect
// the JIS and EUC forms to become KanjiShiftJis byte for byte, and the decoding test expects all
// three to give Kanji.
const QByteArray KanjiShiftJis = QByteArray::fromHex("8fee95f1889f82a0834193fa967b8ceae040e181e0fcea9f");
const QByteArray KanjiJis = QByteArray::fromHex("1b24423e704a73302124222522467c4b5c386c5f216161607e74211b2842");
const QByteArray KanjiEuc = QByteArray::fromHex("bef0caf3b0a1a4a2a5a2c6fccbdcb8ecdfa1e1e1e0fef4a1");

// Gives UTF-16 without a byte-order mark; the cases that want one put the mark in front
// themselves.
QByteArray Utf16(const QString& text, QStringConverter::Encoding encoding)
{
    return QStringEncoder(encoding, QStringConverter::Flag::Stateless).encode(text);
}

QByteArray Declaration(const char* encoding)
{
    // Ends with CR LF, so text decoded after it starts a second line, which the Shift_JIS
    // replacement test counts on.
    return QByteArray("<?xml version=\"1.0\" encoding=\"") + encoding + "\"?>\r\n";
}

// Pads so that the next byte lands at position pos.
QByteArray PaddedTo(QByteArray bytes, qsizetype pos, char pad = 'a')
{
    // pos must not be below bytes.size(); PaddedTo("", 250) gives 250 pad bytes, so whatever is
    // appended next starts at offset 250.
    bytes.append(QByteArray(pos - bytes.size(), pad));
    return bytes;
}

struct DetectCase {
    const char* What;
    QByteArray Bytes;
    int Code;
};

// Only the leading bytes decide here. A mark needs all of its bytes, and the UTF-8 mark wins over
// a Shift_JIS declaration. Without a mark, a zero followed by < or a blank reads as UTF-16BE, < or
// a blank followed by a zero as UTF-16LE, and +A as UTF-7. Leading spaces are skipped, but only
// spaces: CR LF, a tab or a letter first gives unknown, and so do 130 spaces with nothing after
// them.
TEST(BorXmlEncoding, DetectionByFirstBytes)
{
    const DetectCase cases[] = {
        {"empty", "", XmlEncodingUnknown},
        {"UTF-16LE mark", "\xFF\xFE<\0", XmlEncodingUtf16LE},
        {"FF without FE", "\xFF\x00", XmlEncodingUnknown},
        {"UTF-16BE mark", "\xFE\xFF\0<", XmlEncodingUtf16BE},
        {"FE without FF", "\xFE\xFE", XmlEncodingUnknown},
        {"UTF-8 mark", "\xEF\xBB\xBF<?xml encoding=\"Shift_JIS\"?>", XmlEncodingUtf8},
        {"UTF-8 mark cut", "\xEF\xBB<", XmlEncodingUnknown},
        {"UTF-7", "+ADw-", XmlEncodingUtf7},
        {"plus without A", "+B", XmlEncodingUnknown},
        {"UTF-16BE without mark", QByteArray("\0<\0?", 4), XmlEncodingUtf16BE},
        {"UTF-16BE blank", QByteArray("\0 \0<", 4), XmlEncodingUtf16BE},
        {"zero then other", QByteArray("\0a", 2), XmlEncodingUnknown},
        {"UTF-16LE without mark", QByteArray("<\0?\0", 4), XmlEncodingUtf16LE},
        {"UTF-16LE blank", QByteArray(" \0<\0", 4), XmlEncodingUtf16LE},
        {"blanks then UTF-7", "   +ADw-", XmlEncodingUtf7},
        {"blanks then markup", "   <a/>", XmlEncodingShiftJis},
        {"blanks only", QByteArray(130, ' '), XmlEncodingUnknown},
        {"line break first", "\r\n<?xml version=\"1.0\"?>", XmlEncodingUnknown},
        {"tab first", "\t<a/>", XmlEncodingUnknown},
        {"letter first", "a<b/>", XmlEncodingUnknown},
    };
    // What names the failing row, since the table rows carry no other trace.
    for (const DetectCase& c : cases)
        EXPECT_EQ(DetectTextEncoding(c.Bytes), c.Code) << c.What;
}

TEST(BorXmlEncoding, DetectionByBytesAndDeclaration)
{
    const QByteArray utf8Kanji = Kanji.toUtf8();
    // A UTF-8 character whose last byte lies just past the 256 bytes looked at.
    const QByteArray cutAtWindow = PaddedTo("<?xml version=\"1.0\"?><a>" + QStringLiteral("情報").toUtf8(), 254)
        + QStringLiteral("報").toUtf8();
    // cutAtEnd stops after the first two bytes of 報, at offset 255; a character cut by the end of
    // the data, not by the window, leaves the text unknown.
    const QByteArray cutAtEnd = PaddedTo("<?xml version=\"1.0\"?><a>" + QStringLiteral("情報").toUtf8(), 254)
        + QStringLiteral("報").toUtf8().left(2);
    // Bytes valid in only one encoding get that one whatever the declaration says; bytes valid in
    // several get the declared one; a JIS escape beats any declaration. Plain ASCII follows a
    // declared UTF-8 or EUC name, but an unknown name, or UTF-16 (which the first bytes already
    // rule out), falls back to Shift_JIS, as no declaration does. Bytes valid in none keep a
    // declared encoding and are unknown without one.
    const DetectCase cases[] = {
        {"Shift_JIS declared as UTF-8", Declaration("UTF-8") + KanjiShiftJis, XmlEncodingShiftJis},
        {"UTF-8 Japanese declared as Shift_JIS", Declaration("Shift_JIS") + utf8Kanji, XmlEncodingUtf8},
        // "ボーリング" in UTF-8 also forms valid Shift_JIS pairs.
        {"UTF-8 that is also Shift_JIS, declared UTF-8", Declaration("UTF-8") + QStringLiteral("<a>ボーリングx</a>").toUtf8(),
         XmlEncodingUtf8},
        {"UTF-8 that is also Shift_JIS, declared Shift_JIS",
         Declaration("Shift_JIS") + QStringLiteral("<a>ボーリングx</a>").toUtf8(), XmlEncodingShiftJis},
        {"EUC-JP undeclared", "<?xml version=\"1.0\"?>" + KanjiEuc, XmlEncodingEucJp},
        {"JIS escape beats the declaration", Declaration("Shift_JIS") + KanjiJis, XmlEncodingIso2022Jp},
        {"ASCII declared UTF-8", Declaration("UTF-8") + "<a/>", XmlEncodingUtf8},
        {"ASCII declared EUC", Declaration("euc-jp") + "<a/>", XmlEncodingEucJp},
        {"ASCII declared unknown", Declaration("latin1") + "<a/>", XmlEncodingShiftJis},
        // The first bytes already show that the text is not UTF-16.
        {"ASCII declared UTF-16", Declaration("UTF-16") + "<a/>", XmlEncodingShiftJis},
        {"ASCII declared UTF-16BE", Declaration("utf-16be") + "<a/>", XmlEncodingShiftJis},
        {"ASCII undeclared", "<?xml version=\"1.0\"?><a/>", XmlEncodingShiftJis},
        {"valid in none, declared", Declaration("UTF-8") + "\x80\x80\xFF", XmlEncodingUtf8},
        {"valid in none, undeclared", "<?xml version=\"1.0\"?>\x80\x80\xFF", XmlEncodingUnknown},
        {"UTF-8 cut by the window", cutAtWindow, XmlEncodingUtf8},
        {"UTF-8 cut by the end of data", cutAtEnd, XmlEncodingUnknown},
    };
    for (const DetectCase& c : cases)
        EXPECT_EQ(DetectTextEncoding(c.Bytes), c.Code) << c.What;
}

// Names match regardless of letter case and of a hyphen, an underscore or no separator, and a bare
// utf-16 shares the UTF-16LE code. A blank inside the quotes, an empty name or an unlisted one
// such as windows-31j gives 0.
TEST(BorXmlEncoding, DeclaredEncodingNames)
{
    const std::pair<const char*, int> names[] = {
        {"shift_jis", 5}, {"Shift-JIS", 5}, {"SJIS", 5},    {"utf-8", 3},     {"UTF8", 3},
        {"utf_8", 3},     {"jis", 6},       {"ISO2022-JP", 6}, {"iso-2022-jp", 6}, {"euc", 7},
        {"EUC-JP", 7},    {"utf-16", 1},    {"utf16", 1},   {"utf_16", 1},    {"UTF-16LE", 1},
        {"utf16le", 1},   {"utf_16le", 1},  {"utf-16be", 2}, {"UTF16BE", 2},  {"utf_16be", 2},
        {"windows-31j", 0}, {"utf-8 ", 0},  {"", 0},
    };
    for (const auto& [name, code] : names)
        EXPECT_EQ(FindDeclaredEncoding(TDetectionWindow(Declaration(name))), code) << name;
}

// The encoding attribute is found even as the tail of a longer name (myencoding), but not inside a
// quoted value, where a backslash-escaped quote does not end the value, nor after the
// declaration's ?>. xml must be followed by a space (a tab fails), the value needs = and quotes of
// either kind, and spaces before <?xml are allowed.
TEST(BorXmlEncoding, DeclarationSyntax)
{
    const DetectCase cases[] = {
        {"blanks and single quotes", "<?xml version='1.0' encoding = 'EUC-JP' ?>", 7},
        {"tail of a longer word", "<?xml myencoding=\"sjis\"?>", 5},
        {"inside a quoted value", "<?xml version=\"encoding='utf-8'\"?>", 0},
        {"escaped quote keeps the value open", "<?xml v=\"a\\\" encoding='utf-8'\"?>", 0},
        {"after the declaration ends", "<?xml version=\"1.0\"?><a encoding=\"utf-8\"/>", 0},
        {"no blank after xml", "<?xml\tencoding=\"utf-8\"?>", 0},
        {"no equals sign", "<?xml encoding \"utf-8\"?>", 0},
        {"unquoted", "<?xml encoding=utf-8?>", 0},
        {"after leading text", "  <?xml encoding=\"euc\"?>", 7},
        {"declaration starting at 250", PaddedTo("", 250) + "<?xml encoding=\"euc\"?>", 0},
        {"value closing at 255", PaddedTo("<?xml encoding=", 249, ' ') + "\"utf-8\"", 3},
        {"value closing at 256", PaddedTo("<?xml encoding=", 250, ' ') + "\"utf-8\"", 0},
    };
    // "<?xml encoding=" is 15 bytes; padded with blanks to 249, the quoted utf-8 takes offsets 249
    // to 255 and is found, while padded to 250 its closing quote lands on 256, outside the window.
    // A declaration starting at 250 is not found either.
    for (const DetectCase& c : cases)
        EXPECT_EQ(FindDeclaredEncoding(TDetectionWindow(c.Bytes)), c.Code) << c.What;
}

TEST(BorXmlEncoding, GuessOrder)
{
    // Bytes valid as both Shift_JIS and EUC-JP are Shift_JIS.
    EXPECT_EQ(GuessJapaneseEncoding(TDetectionWindow("\xB0\xA1")), XmlEncodingShiftJis);
    EXPECT_EQ(GuessJapaneseEncoding(TDetectionWindow(KanjiEuc)), XmlEncodingEucJp);
    EXPECT_EQ(GuessJapaneseEncoding(TDetectionWindow(Kanji.toUtf8())), XmlEncodingUtf8);
    // UTF-8 that happens to be valid Shift_JIS is taken for Shift_JIS.
    EXPECT_EQ(GuessJapaneseEncoding(TDetectionWindow(QStringLiteral("亜あ").toUtf8())), XmlEncodingShiftJis);
    // An ESC $ B at offset 200 lies wholly inside the window and makes the text ISO-2022-JP,
    // although the 200 bytes before it are plain padding.
    EXPECT_EQ(GuessJapaneseEncoding(TDetectionWindow(PaddedTo("", 200) + "\x1B$B")), XmlEncodingIso2022Jp);
    // EUC half-width kana and an ESC $ B beyond position 254 that is not looked at.
    EXPECT_EQ(GuessJapaneseEncoding(TDetectionWindow("\x8E\xB1\xA4\xFE")), XmlEncodingEucJp);
    // PaddedTo("\x80", 255) puts the escape at offsets 255 to 257; with \x80 in front, nothing is
    // chosen and the result is unknown.
    EXPECT_EQ(GuessJapaneseEncoding(TDetectionWindow(PaddedTo("\x80", 255) + "\x1B$B")), XmlEncodingUnknown);
}

// Runs the converter in place on a copy of each input, requiring success, and compares spaced hex
// so a mismatch prints the bytes along with the input's hex.
void ExpectConversions(bool (*convert)(QByteArray&), const std::vector<std::pair<QByteArray, QByteArray>>& cases)
{
    for (const auto& [from, shiftJis] : cases) {
        QByteArray bytes = from;
        EXPECT_TRUE(convert(bytes));
        EXPECT_EQ(bytes.toHex(' '), shiftJis.toHex(' ')) << from.toHex(' ').constData();
    }
}

TEST(BorXmlEncoding, JisToShiftJis)
{
    // ESC $ B switches to two-byte mode and ESC ( B back. A lone byte left at the end in two-byte
    // mode comes out as \x81\xA1, as does a pair that starts with a blank. Lone CR and lone LF
    // both become CR LF, even in two-byte mode, while CR LF stays one break. An escape the
    // converter does not handle (ESC $ @), or one cut short, is copied unchanged.
    ExpectConversions(ConvertJisToShiftJis, {
        {KanjiJis, KanjiShiftJis},
        {"\x1B$B\x30\x21\x1B(B", "\x88\x9F"},
        // A blank in double-byte mode takes the next byte with it.
        {"\x1B$B \x30\x21\x22\x1B(Ba", "\x81\xA1\x81\x41" "a"},
        {"\x1B$B\x30", "\x81\xA1"},
        {"a\rb\nc\r\nd", "a\r\nb\r\nc\r\nd"},
        {"\x1B$B\x30\x21\n\x30\x21\r\x1B(B", "\x88\x9F\r\n\x88\x9F\r\n"},
        {"\x1B$@x", "\x1B$@x"},
        {"\x1B(", "\x1B("},
    });
}

TEST(BorXmlEncoding, EucJpToShiftJis)
{
    // \x8E takes the next byte as a single-byte character whatever it is (\x8E\x41 gives \x41). A
    // lead byte followed by ASCII, or left alone at the end, becomes \x81\xA1, and the ASCII byte
    // is kept. A \x8F sequence is copied unchanged, and line breaks become CR LF as in the JIS
    // converter.
    ExpectConversions(ConvertEucJpToShiftJis, {
        {KanjiEuc, KanjiShiftJis},
        {"\xB0\xA1", "\x88\x9F"},
        {"\x8E\xB1", "\xB1"},
        {"\x8E\x41", "\x41"},
        {"\xA1\x41z", "\x81\xA1z"},
        {"a\xA1", "a\x81\xA1"},
        {"\x8F\xFF\x80", "\x8F\xFF\x80"},
        {"a\rb\nc\r\nd", "a\r\nb\r\nc\r\nd"},
    });
}

struct DecodeCase {
    const char* What;
    QByteArray Bytes;
    int Code;
};

// The text ends lines with CR LF, a lone LF and a trailing lone CR; all three end a line, and the
// final CR leaves no empty line after <b/>. The Japanese forms carry no encoding declaration, so
// the bytes alone must pick the encoding; the UTF-7 row is the same text written in UTF-7.
TEST(BorXmlEncoding, EveryEncodingDecodesToTheSameLines)
{
    const QString text = "<?xml version=\"1.0\"?>\r\n<a>" + Kanji + "</a>\n<b/>\r";
    const QStringList expected = {"<?xml version=\"1.0\"?>", "<a>" + Kanji + "</a>", "<b/>"};
    const QByteArray head = "<?xml version=\"1.0\"?>\r\n<a>";
    const QByteArray tail = "</a>\n<b/>\r";
    const DecodeCase cases[] = {
        {"UTF-16LE with mark", "\xFF\xFE" + Utf16(text, QStringConverter::Utf16LE), XmlEncodingUtf16LE},
        {"UTF-16LE", Utf16(text, QStringConverter::Utf16LE), XmlEncodingUtf16LE},
        {"UTF-16BE with mark", "\xFE\xFF" + Utf16(text, QStringConverter::Utf16BE), XmlEncodingUtf16BE},
        {"UTF-8 with mark", "\xEF\xBB\xBF" + text.toUtf8(), XmlEncodingUtf8},
        {"UTF-8", text.toUtf8(), XmlEncodingUtf8},
        {"UTF-7", "+ADw-?xml version=+ACI-1.0+ACI-?+AD4-\r\n+ADw-a+AD4-+YMVYMU6cMEIwomXlZyyKnm8+dgFz8Vgv-+ADw-/a+AD4-\n+ADw-b/+AD4-\r",
         XmlEncodingUtf7},
        {"Shift_JIS", head + KanjiShiftJis + tail, XmlEncodingShiftJis},
        {"ISO-2022-JP", head + KanjiJis + tail, XmlEncodingIso2022Jp},
        {"EUC-JP", head + KanjiEuc + tail, XmlEncodingEucJp},
    };
    for (const DecodeCase& c : cases) {
        QStringList lines;
        // Starts at -1 so a call that never sets the code fails the check below.
        int code = -1;
        ASSERT_TRUE(LoadTextFromStream(c.Bytes, lines, code)) << c.What;
        EXPECT_EQ(code, c.Code) << c.What;
        EXPECT_EQ(lines, expected) << c.What;
    }
}

// Long ASCII runs, characters of two, three and four bytes, a second mark, noncharacters
// and runs that end at every offset: the decoded text is the text, wherever one kind of
// character gives way to another.
TEST(BorXmlEncoding, Utf8DecodesEveryKindOfCharacterAlike)
{
    // Round r appends piece r % 8 and then r % 19 letters a, so over 40 rounds each piece meets
    // runs of 0 to 18 ASCII bytes; round 19, for one, puts 𠮷野家 straight after round 18's ±é and
    // its 18 letters. The noncharacters and the second U+FEFF must survive decoding, and with no
    // line break the text comes back as a single line.
    const QString pieces[] = {QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"),
                              QStringLiteral("砂礫"),
                              QStringLiteral("±é"),
                              QStringLiteral("𠮷野家"),
                              QString(QChar(0xFEFF)),
                              QString(QChar(0xFFFE)),
                              QString(QChar(0xFDD0)),
                              QStringLiteral("x")};
    QString text;
    for (int round = 0; round < 40; ++round)
        text += pieces[round % std::size(pieces)] + QString(round % 19, u'a');
    QStringList lines;
    int code = -1;
    ASSERT_TRUE(LoadTextFromStream(text.toUtf8(), lines, code));
    EXPECT_EQ(code, XmlEncodingUtf8);
    EXPECT_EQ(lines, QStringList{text});
}

// Each input passes detection but fails decoding; the UTF-8 faults sit at offset 300, beyond the
// window, behind a UTF-8 declaration. A failure still reports the detected code and leaves lines
// as they were, which the untouched entry shows, and a leading LF, which detects nothing, fails
// too.
TEST(BorXmlEncoding, InvalidBytesFailWithTheDetectedCode)
{
    const QByteArray declared = Declaration("UTF-8") + "<a>";
    const DecodeCase cases[] = {
        {"UTF-8 invalid past the window", PaddedTo(declared, 300) + "\xC0\xAF</a>", XmlEncodingUtf8},
        {"UTF-8 surrogate", PaddedTo(declared, 300) + "\xED\xA0\x80</a>", XmlEncodingUtf8},
        {"UTF-8 cut at the end", PaddedTo(declared, 300) + "\xE3\x81", XmlEncodingUtf8},
        {"UTF-8 overlong after Japanese", PaddedTo(declared, 300) + "\xE7\xA0\x82\xE0\x80\xAF</a>", XmlEncodingUtf8},
        {"UTF-8 lead without follower", PaddedTo(declared, 300) + "\xE7\xA0\x82\xE7" "a</a>", XmlEncodingUtf8},
        {"UTF-16 odd length", QByteArray("\xFF\xFE<\0a", 5), XmlEncodingUtf16LE},
        {"UTF-16 lone surrogate", QByteArray("\xFF\xFE<\0\x00\xD8<\0", 8), XmlEncodingUtf16LE},
        {"UTF-7 stray byte", "+ADw-\x80", XmlEncodingUtf7},
        {"nothing detected", "\n<a/>", XmlEncodingUnknown},
    };
    for (const DecodeCase& c : cases) {
        QStringList lines = {"untouched"};
        int code = -1;
        EXPECT_FALSE(LoadTextFromStream(c.Bytes, lines, code)) << c.What;
        EXPECT_EQ(code, c.Code) << c.What;
        EXPECT_EQ(lines, QStringList{"untouched"}) << c.What;
    }
}

TEST(BorXmlEncoding, ShiftJisWithoutCharacterGivesReplacementAndZeroEndsTheText)
{
    QStringList lines;
    int code = -1;
    // Under a Shift_JIS declaration, \x85\x40 and \x80 each give one U+FFFD, the blank is kept,
    // and a lead byte \x81 cut by the end gives a third; the declaration's CR LF makes the text
    // two lines.
    ASSERT_TRUE(LoadTextFromStream(Declaration("Shift_JIS") + "<a>\x85\x40\x80 \x81", lines, code));
    EXPECT_EQ(code, XmlEncodingShiftJis);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[1], QStringLiteral("<a>\uFFFD\uFFFD \uFFFD"));

    // A zero byte ends the text, so <c/> after it is lost; the lines from the first call are
    // replaced, not added to.
    ASSERT_TRUE(LoadTextFromStream(QByteArray("<a/>\r\n<b/>\0<c/>", 15), lines, code));
    EXPECT_EQ(lines, (QStringList{"<a/>", "<b/>"}));
}

} // namespace
