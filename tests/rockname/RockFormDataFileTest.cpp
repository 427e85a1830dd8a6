/*
 * Tests reading of the rock-form dictionary file into TRockFormDatas. The file is enciphered with
 * a key derived from a pass phrase that is read from the system settings. Its text is JSON: a
 * rock_forms array of groups whose childs are nested nodes. After loading, Children holds the tree
 * and FindByName maps each name to its nodes. The fixture writes the pass-phrase setting in SetUp
 * before any load. Enciphered produces files that load when given Phrase, and Tree and CodesOf
 * turn a loaded dictionary back into comparable text and code lists. LoadWhileEmpty is the entry
 * that finds the file, falls back to the copy in the program folder, reads the user form file and
 * records problems as messages.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <vector>

#include "DictionarySandbox.h"
#include "base/QdCrypt.h"
#include "rockname/DictionaryFile.h"
#include "rockname/RockFormPassPhrase.h"
#include "rockname/Rockformdata.h"

namespace {

// Must equal the value written to the settings in SetUp; the message test also checks that it
// never appears in a message.
const QString Phrase = QStringLiteral("kaki");

QByteArray Enciphered(const QByteArray& text, const QString& phrase)
{
    TQdCrypt crypt;
    // The key is derived from the phrase with SHA-1 for 128-bit RC4, a stream cipher, so the
    // ciphertext has the text's length and the buffer can be enciphered in place.
    EXPECT_TRUE(crypt.DeriveKey(phrase, CALG_SHA1, CALG_RC4, KeyLength128Bits));
    std::vector<std::uint8_t> bytes(text.begin(), text.end());
    std::uint32_t length = static_cast<std::uint32_t>(bytes.size());
    EXPECT_TRUE(crypt.Encrypt(bytes.data(), bytes.data(), length, length));
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), length);
}

// An empty argument gives an empty rock_forms array, which still loads successfully.
QByteArray Groups(const QByteArray& groups)
{
    return "{\"rock_forms\": [" + groups + "]}";
}

// type and names of each group, then each node as text:code, depth-first.
QStringList Tree(const TBasicRockFormData& parent)
{
    QStringList lines;
    for (const auto& child : parent.Children) {
        // Each line reads text:code:type, so a group shows code 0 and its type number (1 for rock
        // and 2 for form in these tests); the recursion indents each level by two more spaces.
        lines.append(child->Text + QLatin1Char(':') + QString::number(child->Code) + QLatin1Char(':') +
                     QString::number(child->Type));
        for (const QString& line : Tree(*child))
            lines.append(QStringLiteral("  ") + line);
    }
    return lines;
}

// Gives the codes of the nodes indexed under the name, in the order the entry holds them, or an
// empty vector when the name is not found.
std::vector<std::int32_t> CodesOf(const TRockFormDatas& dictionary, const QString& name)
{
    TRockFormNameEntry entry;
    std::vector<std::int32_t> codes;
    if (dictionary.FindByName(name, &entry)) {
        for (const TRockFormData* node : entry.Nodes)
            codes.push_back(node->Code);
    }
    return codes;
}

class RockFormFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Runs before each test so that GetRockFormPassPhrase finds Phrase; an ASSERT failure here
        // stops the test before it starts.
        ASSERT_TRUE(files.sandbox.WriteSystemSettings(
            "[Software\\ZelvoSoftware\\RockTest]\nRockFormPassPhrase=" + Phrase.toUtf8() + "\n"));
    }

    QString DictionaryFile() const { return files.AppDataFile(QStringLiteral("RockFormData.dat")); }
    bool WriteDictionary(const QByteArray& text) const
    {
        return DictionarySandbox::Write(DictionaryFile(), Enciphered(text, Phrase));
    }

    DictionarySandbox files;
    MessageRecorder messages;
};

TEST_F(RockFormFileTest, TheSettingSuppliesThePassPhrase)
{
    EXPECT_EQ(GetRockFormPassPhrase(), Phrase);
}

TEST_F(RockFormFileTest, AFileEncipheredOutsideTheProgramLoads)
{
    // This file was enciphered outside the program; it loads only if key derivation and cipher
    // agree with that outside tool. It sits in the app data folder, where LoadWhileEmpty looks for
    // it.
    ASSERT_TRUE(DictionarySandbox::Write(DictionaryFile(), ReadFileBytes(TestDataPath("rockname/known-answer.dat"))));
    TRockFormDatas dictionary;
    dictionary.LoadWhileEmpty();
    EXPECT_EQ(Tree(dictionary), (QStringList{"岩石:0:1", "  砂岩:111000001:1", "    細粒砂岩:111000002:1",
                                             "岩相:0:2", "  凝灰質:222000001:2"}));
    // The name 砂岩 yields two nodes, 111000001 and then 111000002, so a single name can index
    // several nodes.
    EXPECT_EQ(CodesOf(dictionary, QStringLiteral("砂岩")), (std::vector<std::int32_t>{111000001, 111000002}));
    TRockFormNameEntry entry;
    ASSERT_TRUE(dictionary.FindByName(QStringLiteral("凝灰質"), &entry));
    ASSERT_NE(entry.Primary, nullptr);
    EXPECT_EQ(entry.Primary->Code, 222000001);
    EXPECT_TRUE(messages.Messages().isEmpty());
}

TEST_F(RockFormFileTest, NodesAreReadAndIndexedByTheirOwnMembers)
{
    // The group typed "Rock" is dropped together with its nodes, while "rock" is read. A
    // duplicated key keeps its first value. A bare string among the nodes is skipped. A code of
    // 12.0 reads as 0 and the string "42" as 42. Names that are not strings, here 7 and null, are
    // left out.
    ASSERT_TRUE(WriteDictionary(Groups(
        R"({"type": "Rock", "text": "skipped", "childs": [{"text": "s", "code": 9, "names": ["skip"]}]},)"
        R"({"type": "rock", "text": "岩石", "text": "second", "childs": [)"
        R"(  {"text": "float", "code": 12.0, "names": ["F"], "childs": [{"text": "child", "code": 3, "names": ["F"]}]},)"
        R"(  "a string among the nodes",)"
        R"(  {"text": "first", "text": "second", "code": "42", "names": [7, "N", null, "M"], "primary": "True"},)"
        R"(  {"text": "plain", "code": 5, "names": ["N"], "primary": "yes"}]})")));
    TRockFormDatas dictionary;
    EXPECT_TRUE(dictionary.LoadFromFile(DictionaryFile()));
    EXPECT_EQ(Tree(dictionary),
              (QStringList{"岩石:0:1", "  float:0:1", "    child:3:1", "  first:42:1", "  plain:5:1"}));
    // F names both the node whose code reads as 0 and its child, yet only the child's code 3 is
    // indexed.
    EXPECT_EQ(CodesOf(dictionary, QStringLiteral("F")), std::vector<std::int32_t>{3});
    // Two nodes share the name N; the index keeps them in file order, 42 before 5.
    EXPECT_EQ(CodesOf(dictionary, QStringLiteral("N")), (std::vector<std::int32_t>{42, 5}));
    EXPECT_EQ(CodesOf(dictionary, QStringLiteral("M")), std::vector<std::int32_t>{42});
    EXPECT_TRUE(CodesOf(dictionary, QStringLiteral("skip")).empty());
    // The project's JSON reading takes "true" in any letter case, so "True" marks the node primary.
    TRockFormNameEntry entry;
    ASSERT_TRUE(dictionary.FindByName(QStringLiteral("N"), &entry));
    ASSERT_NE(entry.Primary, nullptr);
    EXPECT_EQ(entry.Primary->Code, 42);
}

TEST_F(RockFormFileTest, LoadsThatFailKeepWhatWasBuiltBeforeTheFailure)
{
    // Each case gives the file text, the expected result and the tree left behind. An empty
    // rock_forms array succeeds with no groups. A wrong root or a non-array rock_forms fails with
    // nothing built. A group without childs fails the load, yet it stays in the tree together with
    // the group before it, and the group after it is never read.
    const struct {
        const char* what;
        QByteArray text;
        bool result;
        QStringList tree;
    } cases[] = {
        {"empty rock_forms", Groups(""), true, {}},
        {"root not an object", "[{\"rock_forms\": []}]", false, {}},
        {"no rock_forms array", "{\"rock_forms\": {}}", false, {}},
        {"group without childs",
         Groups(R"({"type": "rock", "text": "a", "childs": []}, {"type": "form", "text": "b"},)"
                R"({"type": "mrock", "text": "c", "childs": []})"),
         false,
         {"a:0:1", "b:0:2"}},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(WriteDictionary(c.text));
        TRockFormDatas dictionary;
        EXPECT_EQ(dictionary.LoadFromFile(DictionaryFile()), c.result) << c.what;
        EXPECT_EQ(Tree(dictionary), c.tree) << c.what;
    }
    // An empty file fails to load, but returns false rather than throwing.
    ASSERT_TRUE(DictionarySandbox::Write(DictionaryFile(), QByteArray()));
    TRockFormDatas dictionary;
    EXPECT_FALSE(dictionary.LoadFromFile(DictionaryFile()));
}

TEST_F(RockFormFileTest, ValuesOfTheWrongKindRaiseAnErrorNamingTheFileAndKeepEarlierNodes)
{
    // Three nodes with values of the wrong kind: a code string that is not a number, unlike "42";
    // a text that is an object; and a primary that is an array. Each throws EDictionaryFileError
    // carrying the file's path, and the node "ok" read before it stays indexed.
    for (const QByteArray& node : {QByteArray(R"({"text": "bad", "code": "4x"})"),
                                   QByteArray(R"({"text": {"a": 1}, "code": 4})"),
                                   QByteArray(R"({"text": "bad", "code": 4, "primary": []})")}) {
        ASSERT_TRUE(WriteDictionary(
            Groups(R"({"type": "rock", "text": "g", "childs": [{"text": "ok", "code": 1, "names": ["ok"]}, )" + node +
                   "]}")));
        TRockFormDatas dictionary;
        try {
            dictionary.LoadFromFile(DictionaryFile());
            // Reached only when the load does not throw.
            ADD_FAILURE() << node.toStdString();
        } catch (const EDictionaryFileError& error) {
            EXPECT_EQ(error.Path, DictionaryFile());
        }
        EXPECT_EQ(CodesOf(dictionary, QStringLiteral("ok")), std::vector<std::int32_t>{1}) << node.toStdString();
    }
}

TEST_F(RockFormFileTest, AnOversizedFileOrAFolderIsRefusedBeforeReading)
{
    ASSERT_TRUE(WriteDictionary(Groups("")));
    // One byte over MaxDictionaryFileBytes throws, as does a folder standing at the file's path.
    ASSERT_TRUE(QFile::resize(DictionaryFile(), MaxDictionaryFileBytes + 1));
    TRockFormDatas dictionary;
    EXPECT_THROW(dictionary.LoadFromFile(DictionaryFile()), EDictionaryFileError);
    ASSERT_TRUE(QFile::remove(DictionaryFile()));
    ASSERT_TRUE(QDir().mkpath(DictionaryFile()));
    EXPECT_THROW(dictionary.LoadFromFile(DictionaryFile()), EDictionaryFileError);
}

// Sets a file's last-write time to a local date and time.
void SetLocalTime(const QString& path, const QDateTime& time)
{
    // The QDateTime is local, so toSecsSinceEpoch gives UTC seconds; file_clock::from_sys (C++20)
    // then converts system time to the clock that last_write_time uses.
    const auto systemTime = std::chrono::system_clock::from_time_t(time.toSecsSinceEpoch());
    std::filesystem::last_write_time(ToFsPath(path), std::chrono::file_clock::from_sys(systemTime));
}

TEST_F(RockFormFileTest, AFileDatedBeforeTheRefreshDateIsReplacedByTheProgramsCopy)
{
    // A file last written exactly at the refresh time is kept; one second earlier, the program
    // folder's copy is loaded instead, as it also is when no file exists at all. None of these
    // cases record a message.
    const QDateTime refresh(QDate(2019, 9, 28), QTime(0, 0));
    ASSERT_TRUE(DictionarySandbox::Write(
        files.ProgramFile(QStringLiteral("RockFormData.dat")),
        Enciphered(Groups(R"({"type": "rock", "text": "program", "childs": []})"), Phrase)));
    for (const auto& [seconds, expected] : {std::pair{0, "kept"}, std::pair{-1, "program"}}) {
        ASSERT_TRUE(WriteDictionary(Groups(R"({"type": "rock", "text": "kept", "childs": []})")));
        SetLocalTime(DictionaryFile(), refresh.addSecs(seconds));
        TRockFormDatas dictionary;
        dictionary.LoadWhileEmpty();
        EXPECT_EQ(Tree(dictionary), QStringList{QStringLiteral("%1:0:1").arg(expected)}) << seconds;
    }
    QFile::remove(DictionaryFile());
    TRockFormDatas dictionary;
    dictionary.LoadWhileEmpty();
    EXPECT_EQ(Tree(dictionary), QStringList{"program:0:1"});
    EXPECT_TRUE(messages.Messages().isEmpty());
}

TEST_F(RockFormFileTest, ADictionaryWithoutGroupsLoadsAgainAndOneWithGroupsNever)
{
    // This file has no groups, so Children stays empty and the next call loads again.
    ASSERT_TRUE(WriteDictionary(Groups("")));
    TRockFormDatas dictionary;
    dictionary.LoadWhileEmpty();
    EXPECT_TRUE(dictionary.Children.empty());

    ASSERT_TRUE(DictionarySandbox::Write(files.SettingFile(QStringLiteral("UserRockForm.json")),
                                         R"({"rocks": [{"type": "rock", "text": "U", "code": 8}]})"));
    ASSERT_TRUE(WriteDictionary(Groups(R"({"type": "form", "text": "now", "childs": []})")));
    // The second call finds Children empty and reads both the new dictionary and the user file,
    // giving one group and one user form.
    dictionary.LoadWhileEmpty();
    EXPECT_EQ(Tree(dictionary), QStringList{"now:0:2"});
    EXPECT_EQ(dictionary.UserForms.GetItems().size(), 1u);

    ASSERT_TRUE(WriteDictionary(Groups(R"({"type": "mrock", "text": "later", "childs": []})")));
    ASSERT_TRUE(DictionarySandbox::Write(files.SettingFile(QStringLiteral("UserRockForm.json")), "{\"rocks\": []}"));
    // Children now holds a group, so this call reads neither the changed dictionary nor the
    // emptied user file.
    dictionary.LoadWhileEmpty();
    EXPECT_EQ(Tree(dictionary), QStringList{"now:0:2"});
    EXPECT_EQ(dictionary.UserForms.GetItems().size(), 1u);
}

TEST_F(RockFormFileTest, UnusableFilesLeaveAUsableDictionaryAndOneMessageNamingThem)
{
    const QString userFile = files.SettingFile(QStringLiteral("UserRockForm.json"));
    // An empty byte array means no file is written. LoadWhileEmpty runs twice, and with zero
    // groups the second call loads again, yet exactly one message may be recorded, naming the file
    // at fault with native separators. A missing dictionary or a wrong phrase leaves no groups,
    // and a user file that is cut short or lacks the rocks key is named while the dictionary's
    // groups still load.
    const struct {
        const char* what;
        QByteArray dictionary; // empty: no file
        QByteArray userFile;   // empty: no file
        QStringList named;
        int groups;
    } cases[] = {
        {"no dictionary file anywhere", "", "", {DictionaryFile()}, 0},
        {"wrong pass phrase", Enciphered(Groups(""), QStringLiteral("nope")), "", {DictionaryFile()}, 0},
        {"malformed user file",
         Enciphered(Groups(R"({"type": "rock", "text": "g", "childs": []})"), Phrase),
         "{\"rocks\": [",
         {userFile},
         1},
        {"user file without rocks", Enciphered(Groups(""), Phrase), "{\"rock\": []}", {userFile}, 0},
    };
    for (const auto& c : cases) {
        QFile::remove(DictionaryFile());
        QFile::remove(userFile);
        if (!c.dictionary.isEmpty()) {
            ASSERT_TRUE(DictionarySandbox::Write(DictionaryFile(), c.dictionary));
        }
        if (!c.userFile.isEmpty()) {
            ASSERT_TRUE(DictionarySandbox::Write(userFile, c.userFile));
        }
        messages.Clear();
        TRockFormDatas dictionary;
        dictionary.LoadWhileEmpty();
        dictionary.LoadWhileEmpty();
        EXPECT_EQ(static_cast<int>(dictionary.Children.size()), c.groups) << c.what;
        ASSERT_EQ(messages.Messages().size(), 1) << c.what;
        const QString& message = messages.Messages()[0];
        for (const QString& file : c.named)
            EXPECT_TRUE(message.contains(QDir::toNativeSeparators(file))) << c.what << ": " << message.toStdString();
        // The pass phrase must not appear in the message text.
        EXPECT_FALSE(message.contains(Phrase)) << c.what;
    }
}

// Without the fixture no settings are written: LoadWhileEmpty records a message naming
// RockFormData.dat instead of throwing, and no groups are loaded.
TEST(RockFormInstanceWithoutSettings, AMissingSettingsObjectIsReportedNotThrown)
{
    MessageRecorder messages;
    TRockFormDatas dictionary;
    EXPECT_NO_THROW(dictionary.LoadWhileEmpty());
    EXPECT_TRUE(dictionary.Children.empty());
    ASSERT_FALSE(messages.Messages().isEmpty());
    EXPECT_TRUE(messages.Messages().last().contains(QStringLiteral("RockFormData.dat")));
}

} // namespace
