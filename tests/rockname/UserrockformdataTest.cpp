/*
 * Tests the user rock form list: reading entries from a "rocks" array with ReadRockList, the
 * lookups by exact text and by ending, and loading and merging the local and shared files. The
 * lookup tests fill a list through SetItems, AddItem and MergeEntries, then compare each lookup
 * with FirstEnabledEnding or with FindByText run over every ending, so the indexed answers must
 * equal a plain walk over the items in list order. The file tests run inside a DictionarySandbox,
 * where FNX_shared.dat names the shared folder. A broken file must raise EDictionaryFileError
 * naming the path it failed on and leave the entries already held unchanged.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QList>
#include <iterator>

#include "DictionarySandbox.h"
#include "base/QdJson.h"
#include "rockname/DictionaryFile.h"
#include "rockname/Userrockformdata.h"

namespace {

// Type is left at its default; the lookups checked with these entries look only at Text, Code and
// Enabled.
TUserRockFormData Entry(const QString& text, std::int32_t code, bool enabled = true)
{
    TUserRockFormData entry;
    entry.Text = text;
    entry.Code = code;
    entry.Enabled = enabled;
    return entry;
}

// A parse failure is reported through EXPECT_TRUE, but the read still runs on the root as it
// stands. The flag from ReadRockList reaches the caller only when a pointer is passed.
std::vector<TUserRockFormData> ReadList(const QByteArray& json, bool* result = nullptr)
{
    TQdJsonObject root;
    EXPECT_TRUE(root.LoadFromStream(json));
    std::vector<TUserRockFormData> list;
    // Source 1 is passed here, so every kept entry is expected to carry Source 1.
    const bool read = TUserRockFormDatas::ReadRockList(list, root, 1);
    if (result)
        *result = read;
    return list;
}

// Each element is wrapped as the only member of a "rocks" array. Taken together, the cases keep an
// element only when its type is one of the four lower-case names, its text is not empty and its
// code is a nonzero whole number or a string of digits. Enabled is true when missing, null, true
// or "TRUE", and false for any other value that is not an object.
TEST(UserRockList, EachElementIsKeptOrDroppedByItsOwnMembers)
{
    const struct {
        const char* element;
        bool kept;
        std::int32_t type;
        std::int32_t code;
        bool enabled;
    } cases[] = {
        {R"({"type": "rock", "text": "砂", "code": 7})", true, RockFormRock, 7, true},
        {R"({"type": "mform", "text": "片状", "code": "123456789"})", true, RockFormMForm, 123456789, true},
        {R"({"type": "form", "text": "x", "code": 1, "enabled": "TRUE"})", true, RockFormForm, 1, true},
        {R"({"type": "mrock", "text": "x", "code": 1, "enabled": true})", true, RockFormMRock, 1, true},
        {R"({"type": "rock", "text": "x", "code": 1, "enabled": null})", true, RockFormRock, 1, true},
        {R"({"type": "rock", "text": "x", "code": 1, "enabled": false})", true, RockFormRock, 1, false},
        {R"({"type": "rock", "text": "x", "code": 1, "enabled": "yes"})", true, RockFormRock, 1, false},
        {R"({"type": "rock", "text": "x", "code": 1, "enabled": 1})", true, RockFormRock, 1, false},
        {R"({"type": "Rock", "text": "x", "code": 1})", false, 0, 0, false},
        {R"({"text": "x", "code": 1})", false, 0, 0, false},
        {R"({"type": "rock", "text": "", "code": 1})", false, 0, 0, false},
        {R"({"type": "rock", "code": 1})", false, 0, 0, false},
        {R"({"type": "rock", "text": "x", "code": 0})", false, 0, 0, false},
        {R"({"type": "rock", "text": "x"})", false, 0, 0, false},
        {R"({"type": "rock", "text": "x", "code": 2.5})", false, 0, 0, false},
        // The later tests are not reached, so their bad values raise nothing.
        {R"({"type": "other", "text": {}, "code": "abc"})", false, 0, 0, false},
        {R"({"type": "rock", "text": "", "code": "abc"})", false, 0, 0, false},
        {R"("not an object")", false, 0, 0, false},
    };
    for (const auto& c : cases) {
        const std::vector<TUserRockFormData> list =
            ReadList(QByteArray(R"({"rocks": [)") + c.element + R"(]})");
        // ASSERT, so list[0] is read only when exactly one entry came through.
        ASSERT_EQ(list.size(), c.kept ? 1u : 0u) << c.element;
        if (!c.kept)
            continue;
        EXPECT_EQ(list[0].Type, c.type) << c.element;
        EXPECT_EQ(list[0].Code, c.code) << c.element;
        EXPECT_EQ(list[0].Enabled, c.enabled) << c.element;
        EXPECT_EQ(list[0].Source, 1) << c.element;
    }
}

// Blanks around a text stay and two entries of one text are both kept. The flag is false when
// "rocks" is missing or is not an array, and true for an empty array.
TEST(UserRockList, TextsAreTakenUnaltered_DuplicatesStay_AndAMissingListFails)
{
    bool read = false;
    const std::vector<TUserRockFormData> list = ReadList(
        R"({"rocks": [{"type": "rock", "text": " 砂 ", "code": 1}, {"type": "rock", "text": " 砂 ", "code": 2}]})",
        &read);
    EXPECT_TRUE(read);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].Text, QStringLiteral(" 砂 "));
    EXPECT_EQ(list[1].Code, 2);

    // Only the flag is checked here; the returned lists are dropped.
    ReadList(R"({"rocks": {}})", &read);
    EXPECT_FALSE(read);
    ReadList(R"({"rock": []})", &read);
    EXPECT_FALSE(read);
    EXPECT_TRUE(ReadList(R"({"rocks": []})", &read).empty());
    EXPECT_TRUE(read);
}

// A value of the wrong JSON kind throws rather than dropping the element: a code string that is
// not a number, an array as type, an object as enabled. With type "other", an object text and code
// "abc" were only dropped, because the type is tested first.
TEST(UserRockList, ValuesOfTheWrongKindRaise)
{
    for (const char* element : {R"({"type": "rock", "text": "x", "code": "abc"})",
                                R"({"type": ["rock"], "text": "x", "code": 1})",
                                R"({"type": "rock", "text": "x", "code": 1, "enabled": {}})"}) {
        TQdJsonObject root;
        ASSERT_TRUE(root.LoadFromStream(QByteArray(R"({"rocks": [)") + element + "]}"));
        std::vector<TUserRockFormData> list;
        EXPECT_ANY_THROW(TUserRockFormDatas::ReadRockList(list, root, 0)) << element;
    }
}

// The first enabled entry in list order wins, not the longest. With 岩 ahead of 砂岩, the query 砂岩
// gives code 1.
TEST(UserRockLookups, BySuffixTakesTheFirstEnabledEntryThatEndsTheText)
{
    const struct {
        const char* what;
        std::vector<TUserRockFormData> items;
        QString query;
        std::int32_t code; // 0: nothing found
    } cases[] = {
        {"one character before two", {Entry("岩", 1), Entry("砂岩", 2)}, QStringLiteral("砂岩"), 1},
        {"earlier entry differs before the tail", {Entry("泥岩", 1), Entry("岩", 2)}, QStringLiteral("砂岩"), 2},
        {"query shorter than every entry", {Entry("砂岩", 1), Entry("泥岩", 2)}, QStringLiteral("岩"), 0},
        {"disabled entry skipped", {Entry("岩", 1, false), Entry("砂岩", 2)}, QStringLiteral("細砂岩"), 2},
        {"whole text", {Entry("砂岩", 1)}, QStringLiteral("砂岩"), 1},
        {"case matters", {Entry("Sand", 1)}, QStringLiteral("sand"), 0},
        {"empty query", {Entry("岩", 1)}, QString(), 0},
    };
    for (const auto& c : cases) {
        TUserRockFormDatas users;
        users.SetItems(c.items);
        // Prefilled with code -1, so a miss can be seen to leave the output unwritten.
        TUserRockFormData out = Entry(QStringLiteral("untouched"), -1);
        EXPECT_EQ(users.FindBySuffix(c.query, out), c.code != 0) << c.what;
        EXPECT_EQ(out.Code, c.code != 0 ? c.code : -1) << c.what;
    }
}

// For every start length, FindBySuffixEach gives one slot per prefix length from that start up to
// the whole text. The slot must hold what FindBySuffix gives for that prefix, or null where it
// finds nothing. The second 層, appended by AddItem, follows the earlier 層 of code 3 in list order.
TEST(UserRockLookups, BySuffixForEveryBeginningGivesWhatEachLookupGives)
{
    TUserRockFormDatas users;
    users.SetItems({Entry("層層層", 1, false), Entry("岩層", 2), Entry("層", 3), Entry("層層", 4), Entry("砂岩", 5)});
    users.AddItem(Entry("層", 6));
    const QString text = QStringLiteral("細粒砂岩層 層層層");
    for (qsizetype shortest = 0; shortest <= text.size(); ++shortest) {
        const std::vector<const TUserRockFormData*> found = users.FindBySuffixEach(text, shortest);
        // The text has 9 characters, so a start of 0 gives 10 slots and a start of 9 gives one.
        ASSERT_EQ(found.size(), static_cast<std::size_t>(text.size() - shortest + 1));
        for (qsizetype length = shortest; length <= text.size(); ++length) {
            TUserRockFormData one;
            const bool byOne = users.FindBySuffix(text.first(length), one);
            const TUserRockFormData* each = found[static_cast<std::size_t>(length - shortest)];
            EXPECT_EQ(each != nullptr ? each->Code : 0, byOne ? one.Code : 0) << length << " from " << shortest;
        }
    }
}

// The search the index stands in for: the first enabled entry, in list order, whose text ends the
// text (an empty text ends every text, a null one too).
const TUserRockFormData* FirstEnabledEnding(const std::vector<TUserRockFormData>& items, QStringView text)
{
    for (const TUserRockFormData& item : items) {
        // The size test comes first because last(n) needs n to be no more than the view's size. An
        // empty item text gives last(0), which equals it.
        if (item.Enabled && text.size() >= item.Text.size() && text.last(item.Text.size()) == item.Text)
            return &item;
    }
    return nullptr;
}

// Each dictionary is checked against each name in three ways: FindBySuffix, FindBySuffixEach from
// length 0 slot by slot, and FindByTextOfEachEnding against FindByText asked for each ending in
// turn.
TEST(UserRockLookups, LookupsByTheEndFindWhatComparingEveryEntryFinds)
{
    const QString longRun = QString(3000, u'層');
    const std::vector<TUserRockFormData> dictionaries[] = {
        // Texts that end one another, in every order of length.
        {Entry("岩", 1), Entry("砂岩", 2), Entry("細粒砂岩", 3), Entry("粒砂岩", 4)},
        {Entry("細粒砂岩", 1), Entry("粒砂岩", 2), Entry("岩", 3), Entry("砂岩", 4)},
        {Entry("層層層", 1), Entry("層層", 2), Entry("層", 3), Entry("岩層", 4)},
        // Texts that share stretches at their ends and in their middles.
        {Entry("凝灰角礫岩", 1), Entry("火山角礫岩", 2), Entry("角礫岩", 3), Entry("灰角礫岩", 4), Entry("礫", 5)},
        // Disabled entries, alone and before an enabled one of the same text.
        {Entry("岩", 1, false), Entry("砂岩", 2), Entry("岩", 3), Entry("層", 4, false)},
        // An empty text ends every text, the empty one included, unless disabled.
        {Entry("砂岩", 1), Entry("", 2), Entry("岩", 3)},
        {Entry("", 1, false), Entry("細粒砂岩", 2)},
        // The same text twice: the first counts.
        {Entry("泥岩", 1), Entry("砂", 2), Entry("泥岩", 3)},
        // Texts longer than the names, sharing long stretches with them; blanks between 層.
        {Entry("砂岩" + longRun, 1), Entry(longRun, 2), Entry("岩" + longRun, 3), Entry("層 層", 4), Entry("層 ", 5)},
    };
    // Worked case in the last dictionary: "泥岩" plus 2999 層 is one 層 short of longRun and ends with
    // no blank, so no entry ends it. "細粒砂岩" plus longRun plus " 層" ends with "層 層", which gives
    // code 4.
    const QString names[] = {
        QString(),
        QStringLiteral("岩"),
        QStringLiteral("細粒砂岩"),
        QStringLiteral("泥岩層"),
        QStringLiteral("凝灰角礫岩層 層層"),
        QStringLiteral("石灰角礫岩"),
        QStringLiteral("細粒砂岩層 層 層層"),
        "細粒砂岩" + longRun + " 層",
        "泥岩" + QString(2999, u'層'),
    };
    for (std::size_t d = 0; d < std::size(dictionaries); ++d) {
        TUserRockFormDatas users;
        users.SetItems(dictionaries[d]);
        // The scan runs over the list's own storage, not a copy, because FindBySuffixEach's
        // answers are compared with it as pointers.
        const std::vector<TUserRockFormData>& items = users.GetItems();
        for (const QString& name : names) {
            const QString what = QStringLiteral("dictionary %1, name of %2 characters").arg(d).arg(name.size());
            const TUserRockFormData* expected = FirstEnabledEnding(items, name);
            TUserRockFormData found;
            ASSERT_EQ(users.FindBySuffix(name, found), expected != nullptr) << what.toStdString();
            if (expected != nullptr) {
                EXPECT_EQ(found.Code, expected->Code) << what.toStdString();
            }
            const std::vector<const TUserRockFormData*> each = users.FindBySuffixEach(name, 0);
            ASSERT_EQ(each.size(), static_cast<std::size_t>(name.size()) + 1) << what.toStdString();
            for (qsizetype length = 0; length <= name.size(); ++length) {
                ASSERT_EQ(each[static_cast<std::size_t>(length)], FirstEnabledEnding(items, name.first(length)))
                    << what.toStdString() << ", first " << length;
            }
            // The endings are capped at the whole name, one short of it, and 3. For the empty
            // name, one short is -1, so no ending is asked for.
            for (const qsizetype longest : {name.size(), name.size() - 1, qsizetype{3}}) {
                QList<std::pair<qsizetype, std::int32_t>> exact;
                // Lengths start at 1, so the empty ending is never looked up by text. The pairs
                // build up in rising length, the order FindByTextOfEachEnding must match.
                for (qsizetype length = 1; length <= std::min(longest, name.size()); ++length) {
                    if (users.FindByText(name.last(length), found))
                        exact.append({length, found.Code});
                }
                QList<std::pair<qsizetype, std::int32_t>> ends;
                for (const auto& [length, entry] : users.FindByTextOfEachEnding(name, longest))
                    ends.append({length, entry->Code});
                EXPECT_EQ(ends, exact) << what.toStdString() << ", endings up to " << longest;
            }
        }
    }
}

// By ending, 泥岩 gives code 3, not 5, because the enabled 岩 added earlier comes first in list
// order. By text, 岩 gives the disabled code 1.
TEST(UserRockLookups, EntriesAddedOrMergedLaterAreFoundInListOrder)
{
    TUserRockFormDatas users;
    users.SetItems({Entry("岩", 1, false), Entry("砂岩", 2)});
    users.AddItem(Entry("岩", 3));
    users.MergeEntries({Entry("砂岩", 4), Entry("泥岩", 5), Entry("泥岩", 6), Entry("岩", 7)}, true);
    QList<std::int32_t> codes;
    for (const TUserRockFormData& entry : users.GetItems())
        codes.append(entry.Code);
    // Only texts held before the merge are skipped; two new entries of one text both come in.
    EXPECT_EQ(codes, (QList<std::int32_t>{1, 2, 3, 5, 6}));

    const struct {
        QString query;
        std::int32_t byText;   // 0: nothing found
        std::int32_t bySuffix; // 0: nothing found
    } cases[] = {
        {QStringLiteral("岩"), 1, 3},
        {QStringLiteral("砂岩"), 2, 2},
        {QStringLiteral("細砂岩"), 0, 2},
        {QStringLiteral("泥岩"), 5, 3},
        {QStringLiteral("泥"), 0, 0},
    };
    for (const auto& c : cases) {
        TUserRockFormData out;
        EXPECT_EQ(users.FindByText(c.query, out) ? out.Code : 0, c.byText) << c.query.toStdString();
        EXPECT_EQ(users.FindBySuffix(c.query, out) ? out.Code : 0, c.bySuffix) << c.query.toStdString();
    }

    // After ClearItems both lookups miss and LongestText drops to 0.
    users.ClearItems();
    TUserRockFormData out;
    EXPECT_FALSE(users.FindByText(QStringLiteral("岩"), out));
    EXPECT_FALSE(users.FindBySuffix(QStringLiteral("岩"), out));
    EXPECT_EQ(users.LongestText(), 0);
}

// FindByText ignores Enabled: the disabled 砂岩 of code 1 comes before the enabled one and wins. 細砂岩
// is missed even though 砂岩 ends it, and the misses leave the output's code at -1.
TEST(UserRockLookups, ByTextTakesTheFirstExactEntryEnabledOrNot)
{
    TUserRockFormDatas users;
    users.SetItems({Entry("砂岩", 1, false), Entry("砂岩", 2), Entry("岩", 3)});
    TUserRockFormData out;
    ASSERT_TRUE(users.FindByText(QStringLiteral("砂岩"), out));
    EXPECT_EQ(out.Code, 1);
    out = Entry(QStringLiteral("untouched"), -1);
    EXPECT_FALSE(users.FindByText(QString(), out));
    EXPECT_FALSE(users.FindByText(QStringLiteral("細砂岩"), out));
    EXPECT_EQ(out.Code, -1);
}

// The local file is UserRockForm.json among the sandbox's setting files. The shared file lies in a
// "shared" folder that UseSharedFolder names in FNX_shared.dat.
class UserRockFilesTest : public ::testing::Test {
protected:
    QString LocalFile() const { return files.SettingFile(QStringLiteral("UserRockForm.json")); }
    QString SharedFolder() const { return files.Path(QStringLiteral("shared")); }
    QString SharedFile() const { return SharedFolder() + QStringLiteral("/UserRockForm.json"); }

    // A failed ASSERT in this helper returns only from the helper, so the calling test goes on.
    void UseSharedFolder() const
    {
        ASSERT_TRUE(QDir().mkpath(SharedFolder()));
        ASSERT_TRUE(DictionarySandbox::Write(files.SettingFile(QStringLiteral("FNX_shared.dat")),
                                             QByteArray("{\"path\": \"") + SharedFolder().toUtf8() + "\"}"));
    }

    static QByteArray Rocks(const QByteArray& entries) { return "{\"rocks\": [" + entries + "]}"; }

    // Each entry becomes text/source, for example "C/1", so order and origin are compared in one
    // list.
    static QStringList Texts(const TUserRockFormDatas& users)
    {
        QStringList texts;
        for (const TUserRockFormData& entry : users.GetItems())
            texts.append(entry.Text + QLatin1Char('/') + QString::number(entry.Source));
        return texts;
    }

    DictionarySandbox files;
};

// With no files, the local path is still named but the shared path is empty. Load succeeds with
// nothing, and MergeShared fails and adds nothing.
TEST_F(UserRockFilesTest, WithoutFilesTheLoadSucceedsEmptyAndTheMergeFails)
{
    TUserRockFormDatas users;
    EXPECT_EQ(users.GetFilePath(false), LocalFile());
    EXPECT_EQ(users.GetFilePath(true), QString());
    EXPECT_TRUE(users.Load(false));
    EXPECT_TRUE(users.GetItems().empty());
    EXPECT_FALSE(users.MergeShared(true));
    EXPECT_TRUE(users.GetItems().empty());
}

// The local A, turned off by the string "false", and the local B come in with Source 0. The shared
// A and B are skipped because their texts are already held, while both shared C entries come in
// with Source 1, the second being the form of code 13. An empty list that takes MergeShared(false)
// gets all four shared entries.
TEST_F(UserRockFilesTest, SharedEntriesWithNewTextsFollowTheLocalOnes)
{
    UseSharedFolder();
    ASSERT_TRUE(DictionarySandbox::Write(
        LocalFile(), Rocks(R"({"type": "rock", "text": "A", "code": 1, "enabled": "false"}, )"
                           R"({"type": "rock", "text": "B", "code": 2})")));
    ASSERT_TRUE(DictionarySandbox::Write(
        SharedFile(), Rocks(R"({"type": "rock", "text": "A", "code": 11}, {"type": "rock", "text": "C", "code": 12},)"
                            R"({"type": "form", "text": "C", "code": 13}, {"type": "rock", "text": "B", "code": 14})")));
    TUserRockFormDatas users;
    EXPECT_EQ(users.GetFilePath(true), SharedFile());
    ASSERT_TRUE(users.Load(false));
    ASSERT_TRUE(users.MergeShared(true));
    EXPECT_EQ(Texts(users), (QStringList{"A/0", "B/0", "C/1", "C/1"}));
    EXPECT_EQ(users.GetItems()[3].Code, 13);
    EXPECT_TRUE(QFileInfo(LocalFile() + QStringLiteral(".shared")).isFile());

    TUserRockFormDatas all;
    ASSERT_TRUE(all.MergeShared(false));
    EXPECT_EQ(all.GetItems().size(), 4u);
}

// Load returns false both when "rocks" is not an array and when the root is not an object, and the
// earlier entry stays. MergeShared then still appends S with Source 1.
TEST_F(UserRockFilesTest, AListThatIsNoArrayKeepsThePreviousEntriesAndTheMergeStillAdds)
{
    UseSharedFolder();
    ASSERT_TRUE(DictionarySandbox::Write(SharedFile(), Rocks(R"({"type": "rock", "text": "S", "code": 5})")));
    TUserRockFormDatas users;
    users.SetItems({Entry("kept", 1)});
    ASSERT_TRUE(DictionarySandbox::Write(LocalFile(), R"({"rocks": {"type": "rock"}})"));
    EXPECT_FALSE(users.Load(false));
    ASSERT_TRUE(DictionarySandbox::Write(LocalFile(), R"(["rocks"])"));
    EXPECT_FALSE(users.Load(false));
    EXPECT_TRUE(users.MergeShared(true));
    EXPECT_EQ(Texts(users), (QStringList{"kept/0", "S/1"}));
}

TEST_F(UserRockFilesTest, AMalformedFileRaisesAnErrorNamingItAndChangesNothing)
{
    // The third text is well-formed but holds one value more than a text may here.
    const JsonNodeLimitOverride cap(5);
    UseSharedFolder();
    TUserRockFormDatas users;
    users.SetItems({Entry("kept", 1)});
    // The three texts are a cut-off document, an element whose code string is not a number, and
    // five values that pass the cap set above.
    for (const QByteArray& text : {QByteArray("{\"rocks\": ["), Rocks(R"({"type": "rock", "text": "x", "code": "1x"})"),
                                   QByteArray(R"({"rocks": [[], [], [], [], []]})")}) {
        ASSERT_TRUE(DictionarySandbox::Write(LocalFile(), text));
        ASSERT_TRUE(DictionarySandbox::Write(SharedFile(), text));
        DictionarySandbox::SetTime(SharedFile(), 0);
        try {
            users.Load(false);
            ADD_FAILURE() << "local: " << text.toStdString();
        } catch (const EDictionaryFileError& error) {
            EXPECT_EQ(error.Path, LocalFile());
        }
        try {
            users.MergeShared(true);
            ADD_FAILURE() << "shared: " << text.toStdString();
        } catch (const EDictionaryFileError& error) {
            // Errors in the merge name the ".shared" path beside the local file, not the shared
            // file itself.
            EXPECT_EQ(error.Path, LocalFile() + QStringLiteral(".shared"));
        }
        EXPECT_EQ(Texts(users), QStringList{"kept/0"});
    }
}

TEST_F(UserRockFilesTest, ASharedFileOverTheCapRaisesAnErrorNamingItAndChangesNothing)
{
    UseSharedFolder();
    ASSERT_TRUE(DictionarySandbox::Write(SharedFile(), Rocks(R"({"type": "rock", "text": "S", "code": 5})")));
    // The file is grown to one byte over MaxDictionaryFileBytes, so the error names the shared
    // file itself.
    ASSERT_TRUE(QFile::resize(SharedFile(), MaxDictionaryFileBytes + 1));
    TUserRockFormDatas users;
    users.SetItems({Entry("kept", 1)});
    try {
        users.MergeShared(true);
        ADD_FAILURE() << "an oversized shared file was merged or passed over";
    } catch (const EDictionaryFileError& error) {
        EXPECT_EQ(error.Path, SharedFile());
    }
    EXPECT_EQ(Texts(users), QStringList{"kept/0"});
}

} // namespace
