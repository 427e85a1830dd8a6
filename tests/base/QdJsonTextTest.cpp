/*
 * Checks writing and reading the JSON tree as text. SaveToStream writes a fixed layout that must
 * match the golden file byte for byte, and refuses trees that cannot be valid JSON with
 * EJsonWriterException. LoadFromStream appends the members of a text object to an existing root in
 * text order, keeping duplicates and dropping floats and nulls with their names. It gives false
 * and leaves the root as it was when the text is not an object, and raises distinct errors for
 * malformed text (with a position), integers beyond 32 bits, and texts passing a node cap. Trees
 * are compared by the text they write.
 */
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "base/EConvertError.h"
#include "base/EFOpenError.h"
#include "base/QdJson.h"

#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <unistd.h>

namespace {

// The tree that testdata/json/golden.json holds.
void BuildGoldenTree(TQdJsonObject& root)
{
    // The tree covers nested objects, an array of objects including an empty one, empty
    // containers, an array of arrays, the 32-bit minimum, a key holding a quote and a duplicated
    // key, so the golden bytes fix how each is written.
    auto setup = std::make_shared<TQdJsonObject>("paper_setup");
    root.Add(setup);
    setup->Add(NewJsonInteger("margin_top", 875));
    setup->Add(NewJsonBoolean("portrait", true));
    setup->Add(NewJsonString("title", "標本瓶ラベル"));

    auto labels = std::make_shared<TQdJsonArray>("labels");
    root.Add(labels);
    auto row = std::make_shared<TQdJsonObject>();
    labels->Add(row);
    row->Add(NewJsonBoolean("print", true));
    row->Add(NewJsonString("st_depth", "1.15000"));
    row->Add(NewJsonInteger("count", -2147483647 - 1));
    labels->Add(std::make_shared<TQdJsonObject>());

    root.Add(std::make_shared<TQdJsonArray>("sheets"));
    root.Add(std::make_shared<TQdJsonObject>("options"));

    auto grid = std::make_shared<TQdJsonArray>("grid");
    root.Add(grid);
    auto numbers = std::make_shared<TQdJsonArray>();
    grid->Add(numbers);
    numbers->Add(NewJsonInteger("", 1));
    numbers->Add(NewJsonInteger("", -2));
    grid->Add(std::make_shared<TQdJsonArray>());
    auto mixed = std::make_shared<TQdJsonArray>();
    grid->Add(mixed);
    mixed->Add(NewJsonString("", "x"));
    mixed->Add(NewJsonBoolean("", false));

    // Mixes characters JSON must escape (quote, backslash, U+0000 to U+001F) with ones it may
    // leave as they are (slash, U+0085, U+2028, U+2029, U+007F) and one outside the basic plane,
    // so the golden bytes settle how each is written.
    QString escapes = QStringLiteral("q\" b\\ /' \b\t\n\f\r ");
    escapes += QChar(0x0000);
    escapes += QChar(0x001F);
    escapes += QChar(' ');
    escapes += QChar(0x0085);
    escapes += QChar(0x2028);
    escapes += QChar(0x2029);
    escapes += QChar(' ');
    escapes += QChar(0x007F);
    escapes += QStringLiteral(" 😀");
    root.Add(NewJsonString("escapes", escapes));
    root.Add(NewJsonString("na\"me", ""));
    root.Add(NewJsonInteger("dup", 1));
    root.Add(NewJsonInteger("dup", 2));
}

QByteArray Save(const TQdBasicJsonArray& root)
{
    // The buffer starts non-empty; matching the golden bytes exactly then shows SaveToStream
    // replaces its contents rather than appending.
    QByteArray bytes = "left over";
    EXPECT_TRUE(root.SaveToStream(bytes));
    return bytes;
}

// Two trees are equal when they write the same text.
void ExpectSameTree(const TQdBasicJsonArray& actual, const TQdBasicJsonArray& expected)
{
    // Comparing written text makes member order, kinds, keys and duplicates all count toward
    // equality.
    EXPECT_EQ(Save(actual), Save(expected));
}

} // namespace

TEST(QdJsonText, TreeIsWrittenAsTheGoldenBytesAndReadsBackEqual)
{
    TQdJsonObject root;
    BuildGoldenTree(root);
    const QByteArray golden = ReadFileBytes(TestDataPath("json/golden.json"));
    ASSERT_FALSE(golden.isEmpty());
    EXPECT_EQ(Save(root), golden);

    TQdJsonObject loaded;
    ASSERT_TRUE(loaded.LoadFromStream(golden));
    ExpectSameTree(loaded, root);
    EXPECT_EQ(loaded.GetString("escapes", ""), root.GetString("escapes", ""));
    // Both "dup" members survive reading: the key lookup gives the first (1), and the last
    // position holds the second (2).
    EXPECT_EQ(loaded.GetInteger("dup", 0), 1);
    EXPECT_EQ(loaded.GetItem(loaded.GetCount() - 1)->AsInteger(), 2);
}

TEST(QdJsonText, SmallDocumentLayout)
{
    TQdJsonObject root;
    auto setup = std::make_shared<TQdJsonObject>("paper_setup");
    root.Add(setup);
    setup->Add(NewJsonInteger("margin_top", 875));
    setup->Add(NewJsonBoolean("portrait", true));
    root.Add(std::make_shared<TQdJsonArray>("labels"));

    // Two spaces of indent per level, ": " after each key, CR LF between lines and no line end
    // after the final brace; an empty container stays on one line as "[]" or "{}".
    EXPECT_EQ(Save(root), QByteArray("{\r\n"
                                     "  \"paper_setup\": {\r\n"
                                     "    \"margin_top\": 875,\r\n"
                                     "    \"portrait\": true\r\n"
                                     "  },\r\n"
                                     "  \"labels\": []\r\n"
                                     "}"));
    EXPECT_EQ(Save(TQdJsonObject()), QByteArray("{}"));
}

TEST(QdJsonText, TreesThatAreNoValidJsonAreRefused)
{
    // Refused trees: a root that has a key, an object member without one, and an array element
    // given a key after Add, which bypasses the clearing Add does.
    TQdJsonObject namedRoot("root");
    TQdJsonObject unnamedMember;
    unnamedMember.Add(NewJsonInteger("", 1));
    TQdJsonObject namedElement;
    auto array = std::make_shared<TQdJsonArray>("a");
    namedElement.Add(array);
    array->Add(NewJsonInteger("", 1));
    array->GetItem(0)->Key = "late name";

    for (const TQdJsonObject* root : {&namedRoot, &unnamedMember, &namedElement}) {
        QByteArray bytes;
        EXPECT_THROW(root->SaveToStream(bytes), EJsonWriterException);
    }
}

TEST(QdJsonText, TextThatIsNoObjectGivesFalseAndLeavesTheRoot)
{
    // Empty text, blanks only, a byte order mark only, arrays, scalars and null all give false;
    // even the malformed "[ garbage" gives false here rather than a reader error.
    const QByteArray inputs[] = {"", "  \r\n\t", "\xEF\xBB\xBF", "[]", "[{\"a\":1}]", "\"text\"", "12",
                                 "true", "null", "[ garbage"};
    for (const QByteArray& input : inputs) {
        TQdJsonObject root;
        root.Add(NewJsonInteger("before", 1));
        EXPECT_FALSE(root.LoadFromStream(input)) << input.toStdString();
        // The member present before the failed load is still the only one.
        EXPECT_EQ(root.GetCount(), 1);
    }
}

TEST(QdJsonText, ByteOrderMarksChooseTheEncoding)
{
    const QString text = QStringLiteral("{\"地層\": \"砂質土\", \"n\": [1, true]}");
    TQdJsonObject plain;
    // Plain UTF-8 without a byte order mark is read as well.
    ASSERT_TRUE(plain.LoadFromStream(text.toUtf8()));
    EXPECT_EQ(plain.GetString("地層", ""), "砂質土");

    QStringEncoder toLittle(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
    QStringEncoder toBig(QStringConverter::Utf16BE, QStringConverter::Flag::WriteBom);
    // UTF-8 with a byte order mark and UTF-16 in both byte orders (WriteBom adds the mark) must
    // each give the same tree as plain UTF-8.
    const QByteArray encoded[] = {"\xEF\xBB\xBF" + text.toUtf8(), toLittle.encode(text), toBig.encode(text)};
    for (const QByteArray& bytes : encoded) {
        TQdJsonObject root;
        ASSERT_TRUE(root.LoadFromStream(bytes));
        ExpectSameTree(root, plain);
    }
}

TEST(QdJsonText, ReadingAppendsMembersInTextOrder)
{
    TQdJsonObject root("kept key");
    root.Add(NewJsonInteger("existing", 0));
    ASSERT_TRUE(root.LoadFromStream(R"({"b": 1, "a": "x", "b": 2, "when": "2024-05-01T10:20:30Z",
        "s": "\u3042\ud83d\ude00\/\b\\", "grid": [[1], [{"k": false}]]})"));

    EXPECT_EQ(root.Key, "kept key");
    ASSERT_EQ(root.GetCount(), 7);
    EXPECT_EQ(root.GetItem(0)->Key, "existing");
    EXPECT_EQ(root.GetItem(1)->AsInteger(), 1);
    EXPECT_EQ(root.GetItem(3)->Key, "b");
    EXPECT_EQ(root.GetItem(3)->AsInteger(), 2);
    EXPECT_NE(dynamic_cast<TQdJsonString*>(root.Find("when")), nullptr);
    EXPECT_EQ(root.GetString("when", ""), "2024-05-01T10:20:30Z");
    EXPECT_EQ(root.GetString("s", ""), QStringLiteral("あ😀/\b\\"));

    const TQdJsonArray* grid = root.GetArray("grid");
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->Parent, &root);
    // Each inner array of "grid" has no key, has grid as its parent, and gives null from GetObject
    // since it is not an object.
    for (int i = 0; i < grid->GetCount(); ++i) {
        EXPECT_EQ(grid->GetObject(i), nullptr);
        const auto* inner = dynamic_cast<TQdJsonArray*>(grid->GetItem(i));
        ASSERT_NE(inner, nullptr);
        EXPECT_EQ(inner->Key, "");
        EXPECT_EQ(inner->Parent, grid);
    }
    const auto* last = dynamic_cast<TQdJsonArray*>(grid->GetItem(1));
    ASSERT_NE(last->GetObject(0), nullptr);
    EXPECT_FALSE(last->GetObject(0)->GetBoolean("k", true));
}

TEST(QdJsonText, FloatsAndNullsAreDroppedWithTheirNames)
{
    MessageRecorder recorder;
    TQdJsonObject root;
    // 1.5 and 1e3 are floats and are dropped with their names, as is null; -0 is kept as the
    // integer 0. In "rows", "y" and "z" are dropped, leaving three elements.
    ASSERT_TRUE(root.LoadFromStream(
        R"({"a": 1.5, "b": 1e3, "c": null, "d": -0, "rows": [{"x": 1, "y": null}, {"z": 2.5}, 7]})"));

    EXPECT_EQ(root.GetInteger("a", -1), -1);
    EXPECT_EQ(root.GetString("b", "none"), "none");
    EXPECT_EQ(root.Find("c"), nullptr);
    EXPECT_EQ(root.GetInteger("d", -1), 0);
    const TQdJsonArray* rows = root.GetArray("rows");
    ASSERT_NE(rows, nullptr);
    ASSERT_EQ(rows->GetCount(), 3);
    // A name left by a dropped value must not reach the next array element.
    for (int i = 0; i < rows->GetCount(); ++i)
        EXPECT_EQ(rows->GetItem(i)->Key, "");
    EXPECT_EQ(rows->GetObject(1)->GetCount(), 0);
    // Dropping values is silent: no message is recorded.
    EXPECT_TRUE(recorder.Messages().isEmpty());
}

TEST(QdJsonText, IntegersBeyond32BitsFailWithTheConversionError)
{
    TQdJsonObject limits;
    // The exact 32-bit limits are read as integers.
    ASSERT_TRUE(limits.LoadFromStream(R"({"max": 2147483647, "min": -2147483648})"));
    EXPECT_EQ(limits.GetInteger("max", 0), 2147483647);
    EXPECT_EQ(limits.GetInteger("min", 0), -2147483647 - 1);

    for (const QByteArray number : {"2147483648", "-2147483649", "184467440737095516160000"}) {
        TQdJsonObject root;
        // An integer out of range raises the conversion error, not the reader error; members read
        // before it stay in the root and the failing one is not added.
        EXPECT_THROW(root.LoadFromStream(R"({"before": 1, "n": )" + number + "}"), EConvertError);
        EXPECT_EQ(root.GetInteger("before", 0), 1);
        EXPECT_EQ(root.Find("n"), nullptr);
    }
}

TEST(QdJsonText, MalformedOrTruncatedTextRaisesTheReaderError)
{
    const QByteArray inputs[] = {
        "{",                         // truncated
        R"({"a": 1)",                // truncated
        R"({"a": [1, 2)",            // truncated inside an array
        R"({"a": {"b": {})",         // truncated after a nested object
        R"({"a": "open)",            // unterminated string
        R"({"a)",                    // unterminated name
        R"({"a" 1})",                // no colon
        R"({"a": 1 "b": 2})",        // no comma
        R"({"a": 1,})",              // trailing comma
        R"({"a": [1,]})",
        R"({,})",
        R"({"a": 1}})",              // closing bracket too many
        R"({"a": ]})",               // wrong closing bracket
        R"({"a": [1}})",
        R"({"a": 1} x)",             // content after the root
        R"({} {})",
        R"({"a": tru})",
        R"({"a": nul})",
        R"({a: 1})",
        R"({'a': 1})",
        R"({"a": 01})",
        R"({"a": 1.})",
        R"({"a": -})",
        R"({"a": .5})",
        R"({"a": 1e})",
        R"({"a": "\x"})",
        R"({"a": "\u12"})",
        R"({"a": "\u12G4"})",
        "{\"a\": \"tab\there\"}",    // raw control character
        QByteArray("{\"a\": 1\0}", 10), // binary after the text
        QByteArray("{\0\"a\": 1}", 10),
        QByteArray("\x00\x01\x02", 3),
        QByteArray("\xFF\xFE{\x00", 4), // truncated UTF-16
        "{\"a\": \x1b}",
    };
    // Each input must raise the reader error, whether it is truncated, lacks or doubles
    // punctuation, has content after the root, uses invalid literals or escapes, holds raw control
    // or binary characters, or is cut-off UTF-16.
    for (const QByteArray& input : inputs) {
        TQdJsonObject root;
        EXPECT_THROW(root.LoadFromStream(input), EJsonReaderException) << input.toStdString();
    }
}

TEST(QdJsonText, ReaderErrorTellsWhereTheTextWentWrong)
{
    TQdJsonObject root;
    try {
        // The 't' of "tru" is the 8th character of the second line, counting from 1 with CR LF as
        // one line break; that is the position the message must end with.
        root.LoadFromStream("{\r\n  \"a\": tru\r\n}");
        FAIL() << "no error";
    } catch (const EJsonReaderException& error) {
        EXPECT_TRUE(error.Message.endsWith(QStringLiteral("(2 行 8 文字目)"))) << error.what();
    }
}

TEST(QdJsonText, NestingIsLimited)
{
    const auto nested = [](int depth) {
        return "{\"a\":" + QByteArray(depth, '[') + QByteArray(depth, ']') + "}";
    };
    TQdJsonObject fits;
    // 500 levels of nested arrays are read, while 100000 raise the reader error instead of running
    // out of stack.
    EXPECT_TRUE(fits.LoadFromStream(nested(500)));
    TQdJsonObject tooDeep;
    EXPECT_THROW(tooDeep.LoadFromStream(nested(100000)), EJsonReaderException);
}

TEST(QdJsonText, TextsOfMoreValuesThanTheCapAreRefusedAsSoonAsItIsPassed)
{
    // With the cap at 8, the array of "a" and its six elements make 7 values and the object of "b"
    // the 8th; the dropped null and 1.5 count too, while the root does not.
    const JsonNodeLimitOverride cap(8);
    // Eight values besides the root, kept or dropped.
    const QByteArray eight = R"({"a": [{}, "", 0, true, null, 1.5], "b": {})";
    TQdJsonObject atTheCap;
    ASSERT_TRUE(atTheCap.LoadFromStream(eight + "}"));
    EXPECT_EQ(atTheCap.GetCount(), 2);
    // A ninth of any kind is refused; behind it, a fault of the text is never reached.
    for (const QByteArray ninth : {"[]", "{}", "\"\"", "0", "false", "null", "-2.5e3", "[!"}) {
        TQdJsonObject over;
        try {
            over.LoadFromStream(eight + ", \"c\": " + ninth + "}");
            ADD_FAILURE() << "read: " << ninth.toStdString();
        } catch (const EJsonNodeLimitException& error) {
            EXPECT_EQ(error.Limit, 8) << ninth.toStdString();
        }
    }
}

TEST(QdJsonText, LoadFromFileGivesFalseWithoutAFileAndRaisesWhenItCannotRead)
{
    QTemporaryDir dir;
    TQdJsonObject root;
    // A missing file, a directory and an empty path each give false and leave the root empty.
    EXPECT_FALSE(root.LoadFromFile(dir.filePath("missing.slm")));
    EXPECT_FALSE(root.LoadFromFile(dir.path()));
    EXPECT_FALSE(root.LoadFromFile(""));
    EXPECT_EQ(root.GetCount(), 0);

    ASSERT_TRUE(root.LoadFromFile(TestDataPath("json/golden.json")));
    const auto* setup = dynamic_cast<TQdJsonObject*>(root.Find("paper_setup"));
    ASSERT_NE(setup, nullptr);
    EXPECT_EQ(setup->GetString("title", ""), "標本瓶ラベル");
}

TEST(QdJsonText, UnreadableFileRaisesTheFileError)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("locked.slm");
    ASSERT_TRUE(WriteFileBytes(path, "{}"));
    // Only the owner may write the file and nobody may read it.
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::WriteOwner));
    // Root reads any file: there a child that has become an unprivileged user tries it.
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(QFile::encodeName(dir.path()).constData(), UnprivilegedId, UnprivilegedId), 0);
    }
    const int result = RunUnprivilegedIn(dir.path(), [] {
        // If the file is still readable the setup did not take effect; 1 tells that apart from 2,
        // where no error was raised.
        if (::access("locked.slm", R_OK) == 0)
            return 1;
        try {
            TQdJsonObject root;
            root.LoadFromFile(QStringLiteral("locked.slm"));
        } catch (const EFOpenError&) {
            return 0;
        }
        return 2;
    });
    EXPECT_EQ(result, 0);
}
