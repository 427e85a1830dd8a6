/*
 * Checks TBdfFile, which reads the index of a container of zlib-compressed snapshots and inflates
 * one entry on demand. ReadIndex must succeed before ReadEntry; it fills EntryCount, Entries and
 * Newest, and on any failure leaves them empty with Newest at -1. Newest is the entry with the
 * latest saved-at time, held as days since 1899-12-30 plus the fraction of a day. ContainerLayout
 * builds the file bytes, and each test writes them over one path in a temporary folder.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QtEndian>
#include <zlib.h>

#include <optional>

#include "SettingsSandbox.h"
#include "ContainerLayout.h"
#include "TestSupport.h"
#include "base/RegistryStore.h"
#include "import/BdfFile.h"

namespace {

// Tests give the limit themselves, so that they do not read the user's settings.
constexpr std::int64_t TestLimit = 16 * 1024 * 1024;

class BdfFileTest : public ::testing::Test {
protected:
    // Every call writes the same log.bdf, so a later Write replaces the file an earlier reader
    // saw.
    QString Write(const QByteArray& bytes)
    {
        const QString path = dir.filePath("log.bdf");
        EXPECT_TRUE(WriteFileBytes(path, bytes));
        return path;
    }

    QTemporaryDir dir;
    // Two differing payloads, so the bytes read back show which snapshot they came from.
    const QByteArray older = "<?xml version=\"1.0\"?><old/>";
    const QByteArray newer = "<?xml version=\"1.0\"?><new/>";
};

TEST_F(BdfFileTest, ReadsTheNewestSnapshotAgainAndAgain)
{
    ContainerLayout layout;
    layout.Snapshots = {Block(1, Compress(older), "2020/01/01 10:00:00"),
                        Block(2, Compress(newer), "2021/3/4 9:05:07"),
                        Block(3, Compress(older), "2020/12/31 23:59:59")};
    TBdfFile file(TestLimit);
    ASSERT_TRUE(file.ReadIndex(Write(layout.Build())));
    EXPECT_EQ(file.EntryCount, 3);
    ASSERT_EQ(file.Newest, 1);

    const TBdfEntry& entry = file.Entries[1];
    EXPECT_EQ(entry.Id, 2);
    EXPECT_EQ(entry.Size, layout.Snapshots[1].Data.size());
    // 2021-03-04 is day 44259 after 1899-12-30.
    EXPECT_DOUBLE_EQ(entry.SavedAt, 44259 + (9 * 3600 + 5 * 60 + 7) / 86400.0);

    // Entries can be read in any order and more than once; indexes outside 0 to EntryCount − 1,
    // here 3 and -1, are refused.
    QByteArray out;
    ASSERT_TRUE(file.ReadEntry(file.Newest, out));
    EXPECT_EQ(out, newer);
    ASSERT_TRUE(file.ReadEntry(0, out));
    EXPECT_EQ(out, older);
    ASSERT_TRUE(file.ReadEntry(file.Newest, out));
    EXPECT_EQ(out, newer);
    EXPECT_FALSE(file.ReadEntry(3, out));
    EXPECT_FALSE(file.ReadEntry(-1, out));
}

TEST_F(BdfFileTest, EntryFields)
{
    ContainerLayout layout;
    layout.Snapshots = {Block(7, Compress(older))};
    // Rest replaces the trailing fields of the line; the name loses its surrounding spaces and
    // tab, and a field after it is ignored.
    layout.Snapshots[0].Rest = " 4,2019/05/06,2019/05/06 10:00:00,x,, 名前 \t,extra";
    TBdfFile file(TestLimit);
    ASSERT_TRUE(file.ReadIndex(Write(layout.Build())));
    ASSERT_EQ(file.EntryCount, 1);
    const TBdfEntry& entry = file.Entries[0];
    EXPECT_EQ(entry.Id, 7);
    EXPECT_EQ(entry.Size, layout.Snapshots[0].Data.size());
    EXPECT_EQ(entry.Kind, -1);
    EXPECT_DOUBLE_EQ(entry.Date1, 43591);     // 2019-05-06
    EXPECT_DOUBLE_EQ(entry.Date2, 0);         // a date with a time is no date
    EXPECT_DOUBLE_EQ(entry.Date3, 0);
    EXPECT_DOUBLE_EQ(entry.Date4, 0);
    EXPECT_EQ(entry.Name, QString("名前"));
}

TEST_F(BdfFileTest, EqualSavedAtKeepsTheFirstAndDayZeroIsNeverNewest)
{
    // The second and third entries share a saved-at, so the first of them, index 1, stays newest;
    // a saved-at of day 0 counts as no time.
    ContainerLayout layout;
    layout.Snapshots = {Block(1, Compress(older), "1899/12/30 00:00:00"),
                        Block(2, Compress(older), "2020/01/01 10:00:00"),
                        Block(3, Compress(newer), "2020/01/01 10:00:00")};
    TBdfFile file(TestLimit);
    ASSERT_TRUE(file.ReadIndex(Write(layout.Build())));
    EXPECT_EQ(file.Newest, 1);

    // With only the day-0 entry left the index still reads, but no entry is newest.
    layout.Snapshots.resize(1);
    ASSERT_TRUE(file.ReadIndex(Write(layout.Build())));
    EXPECT_EQ(file.EntryCount, 1);
    EXPECT_EQ(file.Newest, -1);
}

TEST_F(BdfFileTest, MissingFileAndBareIndexAreEmpty)
{
    TBdfFile file(TestLimit);
    QByteArray out;
    // A missing file reads as an empty container, not as an error.
    ASSERT_TRUE(file.ReadIndex(dir.filePath("missing.bdf")));
    EXPECT_EQ(file.EntryCount, 0);
    EXPECT_EQ(file.Newest, -1);
    EXPECT_FALSE(file.ReadEntry(0, out));

    ASSERT_TRUE(file.ReadIndex(Write(ContainerLayout().Build())));
    EXPECT_EQ(file.EntryCount, 0);
    EXPECT_EQ(file.Newest, -1);
}

TEST_F(BdfFileTest, UnreadableIndexes)
{
    const QByteArray good = [&] {
        ContainerLayout layout;
        layout.Snapshots = {Block(1, Compress(older))};
        return layout.Build();
    }();
    struct Case {
        const char* What;
        ContainerLayout Layout;
    };
    std::vector<Case> cases;
    auto add = [&](const char* what, auto change) {
        ContainerLayout layout;
        layout.Snapshots = {Block(1, Compress(older))};
        change(layout);
        cases.push_back({what, layout});
    };
    // Each case spoils one part of an otherwise good container; every one must make ReadIndex fail
    // and leave the reader empty.
    add("header 15", [](ContainerLayout& l) { l.Header = "00000015"; });
    add("header not a number", [](ContainerLayout& l) { l.Header = "0000001A"; });
    add("header beyond the file", [](ContainerLayout& l) { l.Header = "99999999"; });
    add("format 101", [](ContainerLayout& l) { l.VersionLine = "101"; });
    add("nine fields", [](ContainerLayout& l) { l.ExtraLines << "2,0,10,2020/01/01 10:00:00,1,,,,"; });
    add("saved-at no date", [](ContainerLayout& l) { l.Snapshots[0].SavedAt = "yesterday"; });
    add("saved-at empty", [](ContainerLayout& l) { l.Snapshots[0].SavedAt = ""; });
    add("saved-at bad month", [](ContainerLayout& l) { l.Snapshots[0].SavedAt = "2020/13/01 10:00:00"; });
    add("empty line", [](ContainerLayout& l) { l.ExtraLines << "" << "x"; });

    for (const Case& c : cases) {
        TBdfFile file(TestLimit);
        EXPECT_FALSE(file.ReadIndex(Write(c.Layout.Build()))) << c.What;
        EXPECT_EQ(file.EntryCount, 0) << c.What;
        EXPECT_EQ(file.Newest, -1) << c.What;
        QByteArray out;
        EXPECT_FALSE(file.ReadEntry(0, out)) << c.What;
    }

    TBdfFile file(TestLimit);
    // One reader is reused: after two failed reads the unchanged container still reads, so a
    // failure leaves nothing that blocks the next ReadIndex.
    EXPECT_FALSE(file.ReadIndex(Write(good.left(15)))) << "shorter than a header";
    EXPECT_FALSE(file.ReadIndex(Write(Utf16Le("00000016")))) << "empty index";
    EXPECT_TRUE(file.ReadIndex(Write(good))) << "the unchanged container";
}

TEST_F(BdfFileTest, BrokenBlocks)
{
    const QByteArray zlib = Compress(older);
    auto changed = [&](auto change) {
        Snapshot s = Block(1, zlib);
        change(s);
        return s;
    };
    // The index of each of these still reads; only ReadEntry fails, and it must leave out as it
    // was.
    const std::vector<std::pair<const char*, Snapshot>> cases = {
        {"other block id", changed([](Snapshot& s) { s.BlockId = "0002"; })},
        {"not zlib", changed([](Snapshot& s) { s.Data = "not compressed at all"; })},
        {"stream cut short", changed([](Snapshot& s) { s.Data.chop(6); })},
        {"size 0", changed([](Snapshot& s) { s.SizeField = "0"; })},
        {"size not a number", changed([](Snapshot& s) { s.SizeField = "-5"; })},
        {"size beyond the file", changed([](Snapshot& s) { s.SizeField = "7FFFFFFFFFFFFFFF"; })},
    };
    for (const auto& [what, snapshot] : cases) {
        ContainerLayout layout;
        layout.Snapshots = {snapshot};
        TBdfFile file(TestLimit);
        ASSERT_TRUE(file.ReadIndex(Write(layout.Build()))) << what;
        QByteArray out = "untouched";
        EXPECT_FALSE(file.ReadEntry(0, out)) << what;
        EXPECT_EQ(out, QByteArray("untouched")) << what;
    }
}

TEST_F(BdfFileTest, OffsetsOutsideTheFileAreRefused)
{
    ContainerLayout layout;
    layout.Snapshots = {Block(1, Compress(older))};
    // An extra index line points its block outside the file; it is accepted and, being the latest,
    // becomes newest, but reading it fails while entry 0 still inflates.
    for (const char* offset : {"FFFFFFFFFFFFFFFF", "7FFFFFFFFFFFFFF0", "00010000"}) {
        layout.ExtraLines = {QString("1,%1,10,2020/01/02 00:00:00,1,,,,,").arg(offset)};
        TBdfFile file(TestLimit);
        ASSERT_TRUE(file.ReadIndex(Write(layout.Build()))) << offset;
        ASSERT_EQ(file.Newest, 1) << offset;
        QByteArray out;
        EXPECT_FALSE(file.ReadEntry(1, out)) << offset;
        EXPECT_TRUE(file.ReadEntry(0, out)) << offset;
    }
}

TEST_F(BdfFileTest, InflationStopsAtTheLimit)
{
    const QByteArray big(1 << 20, 'a');
    ContainerLayout layout;
    layout.Snapshots = {Block(1, Compress(big))};
    const QString path = Write(layout.Build());
    QByteArray out;
    MessageRecorder recorder;

    // The limit includes its own value: one byte under the 1 MiB payload fails with a message
    // naming the file and the limit, and the exact size succeeds without a message.
    TBdfFile limited(big.size() - 1);
    ASSERT_TRUE(limited.ReadIndex(path));
    EXPECT_FALSE(limited.ReadEntry(0, out));
    EXPECT_EQ(recorder.Messages(),
              QStringList{QStringLiteral("ファイル \"%1\" のデータは展開すると大きすぎるため、読み込めません（上限 %2 バイト）。")
                              .arg(path)
                              .arg(big.size() - 1)});
    recorder.Clear();

    TBdfFile exact(big.size());
    ASSERT_TRUE(exact.ReadIndex(path));
    ASSERT_TRUE(exact.ReadEntry(0, out));
    EXPECT_EQ(out, big);
    EXPECT_TRUE(recorder.Messages().isEmpty());
}

} // namespace

namespace {

TEST(ContainerInflateLimit, ComesFromTheUserSettings)
{
    SettingsSandbox sandbox;
    constexpr std::int64_t MiB = 1024 * 1024;
    // 64 MiB applies when the setting is absent, zero or stored as a string; a positive integer is
    // taken in MiB, so 3 gives 3 × 1048576 bytes.
    EXPECT_EQ(ContainerInflateLimit(), 64 * MiB);

    TRegistryStore store(TRegistryScope::User);
    ASSERT_TRUE(store.OpenKey(QStringLiteral("\\Software\\ZelvoSoftware\\Veltrop"), true));
    ASSERT_TRUE(store.WriteInteger(QStringLiteral("ContainerInflateLimitMiB"), 3));
    EXPECT_EQ(ContainerInflateLimit(), 3 * MiB);
    ASSERT_TRUE(store.WriteInteger(QStringLiteral("ContainerInflateLimitMiB"), 0));
    EXPECT_EQ(ContainerInflateLimit(), 64 * MiB);
    ASSERT_TRUE(store.WriteString(QStringLiteral("ContainerInflateLimitMiB"), QStringLiteral("3")));
    EXPECT_EQ(ContainerInflateLimit(), 64 * MiB);
}

} // namespace
