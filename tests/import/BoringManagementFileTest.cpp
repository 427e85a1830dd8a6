// Opening and checking an index: the prologue, version and agency rules, containers, the file
// check of the extended form and the real deliveries.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "ContainerLayout.h"
#include "TestSupport.h"
#include "import/BoringManagementFile.h"
#include "import/IndexTexts.h"

namespace {

// Each expected message is compared whole against what the loader reports. RootMissing comes when
// the root element is not BORING, as the last prologue row shows.
const QString RootMissing = "'BORING'がありません";
const QString AgricultureBad = "農林水産省のDTDバージョンとしては異常です";
// Reported for DTD versions outside the accepted set, for example 3.00 or 1.10 in the prologue
// table.
const QString Unsupported = "現在読み込み可能なバージョンではありません";
// The embedded newline is part of the text, so the comparison must match it exactly.
const QString FilesMissing = "いくつかの関連付けられた柱状図ファイルが見つかりません。\nファイルの関連付けを見直ししてください";

// An index document: DTD file name, DTD_version, further root attributes, the body.
QByteArray IndexXml(const QString& dtd, const QString& dtdVersion, const QString& attributes = {},
                    const QString& body = {}, const QString& root = "BORING")
{
    // %1 fills the DOCTYPE name and both root tags, so passing another root changes all three
    // together. The attributes text must bring its own leading space, as every row in the expand
    // test does.
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE %1 SYSTEM \"%2\">\n"
                          "<%1 DTD_version=\"%3\"%4>%5</%1>\n")
        .arg(root, dtd, dtdVersion, attributes, body)
        .toUtf8();
}

// One entry, named for every version (up to 1.20 by its number).
QString OneEntry(const QString& name)
{
    // The same text goes into both fields, so every row can expect BoringName to equal the name
    // passed, e.g. "B-1".
    return "<ボーリング情報><ボーリング名>" + name + "</ボーリング名><ボーリング番号>" + name + "</ボーリング番号></ボーリング情報>";
}

// An index that already holds something, so that a refused load can be seen to leave it alone.
TBoringManagementData Filled()
{
    // None of these values is one a load is expected to produce, so any write made during a
    // refused load shows up in ExpectUntouched.
    TBoringManagementData data;
    data.AgencyCode = 77;
    data.VersionCode = 77;
    data.Comments = {"kept"};
    return data;
}

// Checks the three fields Filled sets, and that no entry was added.
void ExpectUntouched(const TBoringManagementData& data)
{
    EXPECT_EQ(data.AgencyCode, 77);
    EXPECT_EQ(data.VersionCode, 77);
    EXPECT_EQ(data.Comments, std::vector<QString>{"kept"});
    EXPECT_TRUE(data.Borings.empty());
}

class BoringManagementFileTest : public ::testing::Test {
protected:
    // Returns the full path inside the temporary directory. A failed write is flagged by the test,
    // but the path is still returned.
    QString Write(const QString& name, const QByteArray& bytes)
    {
        const QString path = dir.filePath(name);
        EXPECT_TRUE(WriteFileBytes(path, bytes));
        return path;
    }

    // QTemporaryDir removes the directory and its contents when the fixture is destroyed, so each
    // test starts empty.
    QTemporaryDir dir;
    // Cleared before each case, so that a message expectation covers that case alone.
    MessageRecorder messages;
};

TEST_F(BoringManagementFileTest, PrologueVersionsGiveFormatAndAgencyOrOneRefusal)
{
    // For example, BRG0130N.DTD at 1.30 gives format 200 with agency 3, and plain BRG0130.DTD
    // gives format 200 with agency 2. The N form is accepted at 1.30 and 1.40, but at 1.50 and
    // 2.00 it is refused with AgricultureBad.
    const struct {
        QString dtd;
        QString dtdVersion;
        QString root;
        bool result;
        std::int32_t format;
        std::int32_t agency;
        QString message;
    } cases[] = {
        {"BRG0120.DTD", "1.20", "BORING", true, 110, 1, {}},
        {"BRG0130.DTD", "1.30", "BORING", true, 200, 2, {}},
        {"BRG0140.DTD", "1.40", "BORING", true, 201, 2, {}},
        {"BRG0150.DTD", "1.50", "BORING", true, 210, 1, {}},
        {"BRG0200.DTD", "2.00", "BORING", true, 400, 2, {}},
        {"BRG0130N.DTD", "1.30", "BORING", true, 200, 3, {}},
        {"BRG0140N.DTD", "1.40", "BORING", true, 201, 3, {}},
        {"BRG0150N.DTD", "1.50", "BORING", false, 0, 0, AgricultureBad},
        {"BRG0200N.DTD", "2.00", "BORING", false, 0, 0, AgricultureBad},
        {"BRG0300.DTD", "3.00", "BORING", false, 0, 0, Unsupported},
        {"BRG0110.DTD", "1.10", "BORING", false, 0, 0, Unsupported},
        // The loader lets digits through that are no number when DTD_version has no point.
        {"BRGxx00.DTD", "00", "BORING", false, 0, 0, Unsupported},
        {"BRGx096.DTD", "96", "BORING", false, 0, 0, Unsupported}, // decimal digits only
        {"BRG0200.DTD", "2.00", "INDEX", false, 0, 0, RootMissing},
    };
    for (const auto& c : cases) {
        const QString path = Write("BORING.XML", IndexXml(c.dtd, c.dtdVersion, {}, OneEntry("B-1"), c.root));
        // Starting from Filled tests both sides: a success reads into existing data, and a refusal
        // must leave it as it was.
        TBoringManagementData data = Filled();
        messages.Clear();
        // The DTD name is streamed as context because some rows share a version string.
        EXPECT_EQ(LoadBoringManagementFile(path, &data), c.result) << c.dtd.toStdString();
        if (c.result) {
            EXPECT_EQ(data.VersionCode, c.format) << c.dtd.toStdString();
            EXPECT_EQ(data.AgencyCode, c.agency) << c.dtd.toStdString();
            ASSERT_EQ(data.Borings.size(), 1u);
            EXPECT_EQ(data.Borings[0].BoringName, "B-1");
            // Read into the data already there: the comment stays.
            EXPECT_EQ(data.Comments, std::vector<QString>{"kept"});
            // A plain index without expand raises no message, not even the linked-file message
            // that the expand and container tests expect.
            EXPECT_TRUE(messages.Messages().isEmpty()) << c.dtd.toStdString();
        } else {
            ExpectUntouched(data);
            // Exactly one message, the one the row names.
            EXPECT_EQ(messages.Messages(), QStringList{c.message}) << c.dtd.toStdString();
        }
    }
}

TEST_F(BoringManagementFileTest, ExpandTakesVersionAndAgencyFromTheRoot)
{
    // With expand="true", "150" gives format 210 and "MoA" gives agency 3. "1.50", "$96", an empty
    // version and a missing version all leave 400 from BRG0200.DTD. "300" gives 0, "Program" gives
    // 9998, "Other" gives 9999, and lower-case "mlit" gives -1. expand="TRUE" is not taken: format
    // 400 and agency 2 come from the DTD, and no file check runs. BRG0300.DTD with version 140
    // loads as 201, although 3.00 alone is refused in the prologue test.
    const struct {
        QString dtd;
        QString dtdVersion;
        QString attributes;
        bool result;
        std::int32_t format;
        std::int32_t agency;
        QStringList messages;
    } cases[] = {
        {"BRG0200.DTD", "2.00", " expand=\"true\" version=\"150\" agency=\"MoA\"", true, 210, 3, {FilesMissing}},
        {"BRG0200.DTD", "2.00", " expand=\"true\" version=\"1.50\" agency=\"Mlit\"", true, 400, 2, {FilesMissing}},
        {"BRG0200.DTD", "2.00", " expand=\"true\" version=\"$96\" agency=\"Mlit\"", true, 400, 2, {FilesMissing}},
        {"BRG0200.DTD", "2.00", " expand=\"true\" agency=\"Program\"", true, 400, 9998, {FilesMissing}},
        {"BRG0200.DTD", "2.00", " expand=\"true\" version=\"\" agency=\"Other\"", true, 400, 9999, {FilesMissing}},
        {"BRG0200.DTD", "2.00", " expand=\"true\" version=\"300\" agency=\"MlitAndMoA\"", true, 0, 1, {FilesMissing}},
        {"BRG0120.DTD", "1.20", " expand=\"true\" version=\"200\" agency=\"mlit\"", true, 400, -1, {FilesMissing}},
        {"BRG0200.DTD", "2.00", " expand=\"TRUE\" version=\"150\" agency=\"MoA\"", true, 400, 2, {}},
        {"BRG0300.DTD", "3.00", " expand=\"true\" version=\"140\"", true, 201, -1, {FilesMissing}},
        {"BRG0150N.DTD", "1.50", " expand=\"true\" version=\"130\"", false, 0, 0, {AgricultureBad}},
    };
    for (const auto& c : cases) {
        const QString path = Write("boring.xml", IndexXml(c.dtd, c.dtdVersion, c.attributes, OneEntry("B-1")));
        TBoringManagementData data = Filled();
        // VersionCode starts at 0 here rather than 77. The row for version "300" expects 0.
        data.VersionCode = 0;
        messages.Clear();
        EXPECT_EQ(LoadBoringManagementFile(path, &data), c.result) << c.attributes.toStdString();
        // Compared on failure too: the refused BRG0150N row expects AgricultureBad only, so no
        // file check follows a refusal.
        EXPECT_EQ(messages.Messages(), c.messages) << c.attributes.toStdString();
        if (!c.result)
            continue;
        EXPECT_EQ(data.VersionCode, c.format) << c.attributes.toStdString();
        EXPECT_EQ(data.AgencyCode, c.agency) << c.attributes.toStdString();
    }
}

// Only a name ending in a .xml extension, in any letter case, loads as XML. The same XML bytes
// under any other name, including a bare "XML", fail without any message.
TEST_F(BoringManagementFileTest, ExtensionsDecideBetweenXmlAndContainer)
{
    const QByteArray xml = IndexXml("BRG0200.DTD", "2.00", {}, OneEntry("B-1"));
    const struct {
        QString name;
        bool result;
    } cases[] = {
        {"BORING.XML", true}, {"boring.xml", true}, {"Boring.Xml", true}, {"x.y.xMl", true},
        {"BORING.XML.bak", false}, {"BORING", false}, {"BORING.bmf", false}, {"XML", false},
    };
    for (const auto& c : cases) {
        TBoringManagementData data;
        messages.Clear();
        EXPECT_EQ(LoadBoringManagementFile(Write(c.name, xml), &data), c.result) << c.name.toStdString();
        EXPECT_TRUE(messages.Messages().isEmpty()) << c.name.toStdString();
    }
    TBoringManagementData data;
    // Missing files of either kind and a directory path all fail silently: the check after them
    // expects no message at all.
    EXPECT_FALSE(LoadBoringManagementFile(dir.filePath("missing.bmf"), &data));
    EXPECT_FALSE(LoadBoringManagementFile(dir.filePath("missing.XML"), &data));
    EXPECT_FALSE(LoadBoringManagementFile(dir.path(), &data));
    EXPECT_TRUE(messages.Messages().isEmpty());
}

TEST_F(BoringManagementFileTest, AContainerGivesItsNewestSnapshotInTheExtendedForm)
{
    // Each snapshot's data is a zlib-compressed index naming a single entry.
    const auto snapshot = [](int id, const QString& name, const QString& savedAt) {
        return Block(id, Compress(IndexXml("BRG0200.DTD", "2.00", {}, OneEntry(name))), savedAt);
    };
    const auto container = [](std::vector<Snapshot> snapshots) {
        ContainerLayout layout;
        layout.Snapshots = std::move(snapshots);
        return layout.Build();
    };
    // Dated newest so that it is the one chosen. Its data is not zlib, so the load must fail
    // rather than fall back to the older snapshot.
    Snapshot corrupt = snapshot(2, "bad", "2021/01/01 00:00:00");
    corrupt.Data = "not compressed";
    // The newest SavedAt wins, not the last position: "new" from 2021 beats "middle", which comes
    // after it. With no snapshot dated, nothing is chosen and the load fails. Bytes that form no
    // container fail the same way.
    const struct {
        QString label;
        QByteArray bytes;
        bool result;
        QString name;
    } cases[] = {
        {"two dated", container({snapshot(1, "old", "2020/01/01 10:00:00"), snapshot(2, "new", "2021/01/01 10:00:00"),
                                 snapshot(3, "middle", "2020/06/01 10:00:00")}),
         true, "new"},
        {"none dated", container({snapshot(1, "old", ""), snapshot(2, "new", "")}), false, {}},
        {"corrupt newest", container({snapshot(1, "old", "2020/01/01 10:00:00"), corrupt}), false, {}},
        {"no index", "garbage", false, {}},
    };
    for (const auto& c : cases) {
        TBoringManagementData data = Filled();
        messages.Clear();
        EXPECT_EQ(LoadBoringManagementFile(Write("BORING.bmf", c.bytes), &data), c.result) << c.label.toStdString();
        if (!c.result) {
            // Container refusals leave the data as Filled made it and report nothing.
            ExpectUntouched(data);
            EXPECT_TRUE(messages.Messages().isEmpty()) << c.label.toStdString();
            continue;
        }
        ASSERT_EQ(data.Borings.size(), 1u);
        EXPECT_EQ(data.Borings[0].BoringName, c.name);
        // Extended without expand: the version stays that of the DTD name, the files are checked.
        EXPECT_EQ(data.VersionCode, 400);
        EXPECT_EQ(data.AgencyCode, 2);
        // The file check reports once, even though the snapshot's entry names no data file.
        EXPECT_EQ(messages.Messages(), QStringList{FilesMissing});
    }
}

TEST_F(BoringManagementFileTest, RealIndexesLoad)
{
    TBoringManagementData sjis;
    // Version 1.50 with agency 1 gives format 210, the same as the BRG0150.DTD row of the prologue
    // table.
    ASSERT_TRUE(LoadBoringManagementFile(TestDataPath("realdata/survey-brg150-bed300-sjis/BORING.XML"), &sjis));
    EXPECT_EQ(sjis.VersionCode, 210);
    EXPECT_EQ(sjis.AgencyCode, 1);
    ASSERT_EQ(sjis.Borings.size(), 2u);
    const struct {
        QString name;
        std::int32_t serial;
        std::int32_t length;
        QString file;
    } expectedSjis[] = {{"B-3", 1, 1643000, "BED0001.XML"}, {"B-4", 2, 1745000, "BED0002.XML"}};
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(sjis.Borings[i].BoringName, expectedSjis[i].name);
        EXPECT_EQ(sjis.Borings[i].SerialNumber, expectedSjis[i].serial);
        EXPECT_EQ(sjis.Borings[i].TotalLength.Value, expectedSjis[i].length);
        EXPECT_EQ(sjis.Borings[i].ExchangeDataFileName, expectedSjis[i].file);
        // The index fills ExchangeDataFileName, while FileName stays empty after loading.
        EXPECT_EQ(sjis.Borings[i].FileName, "");
    }

    TBoringManagementData utf8;
    ASSERT_TRUE(LoadBoringManagementFile(TestDataPath("realdata/survey-brg200-bed400-utf8/BORING.XML"), &utf8));
    EXPECT_EQ(utf8.VersionCode, 400);
    EXPECT_EQ(utf8.AgencyCode, 2);
    ASSERT_EQ(utf8.Borings.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        // Entries keep document order: BED0001.XML through BED0004.XML, with the number padded to
        // four digits.
        EXPECT_EQ(utf8.Borings[i].ExchangeDataFileName, QString("BED%1.XML").arg(i + 1, 4, 10, QChar('0')));
        EXPECT_FALSE(utf8.Borings[i].TotalLength.IsNull()) << i;
    }
    EXPECT_EQ(utf8.Borings[0].TotalLength.Value, 1100000);
    // Neither real index raises a message; the recorder was not cleared between the two loads, so
    // this covers both.
    EXPECT_TRUE(messages.Messages().isEmpty());
}

} // namespace
