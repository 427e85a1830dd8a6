/*
 * Covers reading remarks and free information from a loaded data section. Remark builds a 備考
 * element from its four children, and each test runs ReadRemarks or ReadFreeInfos on the harness
 * cursor and checks records.Remarks, records.FreeInfos and the warnings. Remarks read the same
 * from 1.10 to 4.00, and their child order does not matter. A remark missing its title or content
 * is dropped with a required warning. Free information is collected in document order from among
 * other elements.
 */
#include "BedDataHarness.h"
#include "TestSupport.h"
#include "import/BorXmlIo.h"

namespace {

using BedDataRemarksTest = BedDataHarness;

QString Remark(const QString& title, const QString& top, const QString& bottom, const QString& content)
{
    return FamilyElement("備考", {{"タイトル", title}, {"上端深度", top}, {"下端深度", bottom}, {"備考内容", content}});
}

TEST_F(BedDataRemarksTest, RemarksReadInEveryVersionAsWritten)
{
    // The children are reversed, and the depths are kept as given even though top 3 lies below
    // bottom 1: they become 300000 and 100000. The second remark has a top depth of "a", which
    // reads as NullInt without a warning, and its empty children read as empty.
    const QString reordered = FamilyElement("備考", {{"備考内容", "c"}, {"下端深度", "1"}, {"上端深度", "3"}, {"タイトル", "t"}});
    const QString family = reordered + "<フリー情報>x</フリー情報>" + Remark("", "a", "", "");
    for (const std::int32_t version : {110, 210, 400}) {
        EXPECT_TRUE(reader.ReadRemarks(Load(family, version))) << version;
        ASSERT_EQ(records.Remarks.size(), 2u) << version;
        const TRemark& first = records.Remarks[0];
        EXPECT_EQ(first.Title, "t");
        EXPECT_EQ(first.TopDepth.Value, 300000);
        EXPECT_EQ(first.Depth.Value, 100000);
        EXPECT_EQ(first.Content, "c");
        const TRemark& empty = records.Remarks[1];
        EXPECT_TRUE(empty.Title.isEmpty());
        EXPECT_EQ(empty.TopDepth.Value, NullInt);
        EXPECT_EQ(empty.Depth.Value, NullInt);
        EXPECT_TRUE(empty.Content.isEmpty());
    }
    EXPECT_TRUE(Warnings().isEmpty());
}

// Each incomplete remark adds one required warning and makes the reader return false, while the
// complete remarks on both sides are kept in order.
TEST_F(BedDataRemarksTest, RemarkWithoutAChildIsDroppedAndTheNextRead)
{
    const QString withoutTitle = FamilyElement("備考", {{"上端深度", "1"}, {"下端深度", "2"}, {"備考内容", "c"}});
    const QString withoutContent = FamilyElement("備考", {{"タイトル", "t"}, {"上端深度", "1"}, {"下端深度", "2"}});
    const QString family = Remark("a", "0", "1", "x") + withoutTitle + withoutContent + Remark("b", "2", "3", "y");
    EXPECT_FALSE(reader.ReadRemarks(Load(family, 400)));
    ASSERT_EQ(records.Remarks.size(), 2u);
    EXPECT_EQ(records.Remarks[0].Title, "a");
    EXPECT_EQ(records.Remarks[1].Title, "b");
    EXPECT_EQ(Warnings(), (QStringList{"備考_タイトルは必須です", "備考_備考内容は必須です"}));
}

TEST_F(BedDataRemarksTest, FreeInfosInDocumentOrderInEveryVersion)
{
    const QString family = "<フリー情報>[表示縮尺：100]</フリー情報><孔内水位/><フリー情報/>" + Remark("a", "0", "1", "x") +
                           "<フリー情報>b</フリー情報><フリー情報>a</フリー情報>";
    for (const std::int32_t version : {110, 300}) {
        TBoringXmlCursor& cursor = Load(family, version);
        // The seeded entry shows that ReadFreeInfos appends to what is already there; it is
        // removed before comparing. The empty element gives an empty string.
        records.FreeInfos = QStringList{"kept"};
        EXPECT_TRUE(reader.ReadFreeInfos(cursor)) << version;
        records.FreeInfos.removeFirst();
        EXPECT_EQ(records.FreeInfos, (QStringList{"[表示縮尺：100]", "", "b", "a"})) << version;
        EXPECT_TRUE(data->Restart);
    }
}

TEST_F(BedDataRemarksTest, RealLogsFreeInfos)
{
    const struct {
        const char* path;
        QStringList texts;
    } cases[] = {
        {"realdata/survey-brg150-bed300-sjis/DATA/BED0001.XML", {""}},
        {"realdata/survey-brg200-bed400-utf8/DATA/BED0001.XML",
         {"[孔内水位：1 3]", "[表示縮尺：100]", "[出力範囲：0.00-12.00]"}},
    };
    for (const auto& c : cases) {
        TQdXmlDocument log;
        ASSERT_TRUE(LoadBoringXmlFromFile(TestDataPath(c.path), log)) << c.path;
        TQdXmlNode* root = log.Root.FindFirstChild("ボーリング情報");
        ASSERT_NE(root, nullptr) << c.path;
        // The cursor is placed on コア情報 of the parsed file. The first log yields one empty
        // free-information text, and neither log yields a remark.
        TBoringXmlCursor cursor(root->FindFirstChild("コア情報"));
        records = TBoringLogRecords();
        EXPECT_TRUE(reader.ReadRemarks(cursor)) << c.path;
        EXPECT_TRUE(reader.ReadFreeInfos(cursor)) << c.path;
        EXPECT_TRUE(records.Remarks.empty()) << c.path;
        EXPECT_EQ(records.FreeInfos, c.texts) << c.path;
    }
}

} // namespace
