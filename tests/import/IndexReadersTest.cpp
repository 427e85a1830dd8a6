// The index reader: the order of the root's children, the basic information and the borehole
// entries of the plain form.
#include "IndexHarness.h"

namespace {

using IndexReadersTest = IndexHarness;

// Every top-level "コメント" is collected in document order, an empty one as an empty string, but one
// inside another group is not. An empty "ボーリング情報" still adds an entry, and unknown elements are
// skipped without a warning.
TEST_F(IndexReadersTest, EntriesAndCommentsKeepDocumentOrderWhereverTheyStand)
{
    Read(Element("コメント", "c1") + EntryWith(Element("ボーリング名", "A")) + "<コメント/>"
             + Element("ソフトウェア情報", Element("コメント", "inner")) + EntryWith(Element("ボーリング名", "B"))
             + Element("ソフトメーカー用TAG", "x") + Element("コメント", "c3") + "<ボーリング情報/>",
         200, false);
    ASSERT_EQ(data.Borings.size(), 3u);
    EXPECT_EQ(data.Borings[0].BoringName, "A");
    EXPECT_EQ(data.Borings[1].BoringName, "B");
    EXPECT_EQ(data.Borings[2].BoringName, "");
    EXPECT_EQ(data.Comments, (std::vector<QString>{"c1", "", "c3"}));
    EXPECT_TRUE(Warnings().isEmpty());
}

// Only version 150 consults the guideline. "土木200812-01" in the first "基礎情報" turns format 210 into
// 300. Any other text, an empty value or another element leaves the format as it is, and versions
// 200 and 140 never change it.
TEST_F(IndexReadersTest, TheGuidelineDecidesTheFormatOf150Only)
{
    const QString guideline = Element("基礎情報", Element("適用要領基準", "土木200812-01"));
    const struct {
        QString body;
        std::int32_t version;
        std::int32_t format;
        std::int32_t expected;
    } cases[] = {
        {guideline, 150, 210, 300},
        {Element("基礎情報", Element("適用要領基準", "農村振興土木201203-01")), 150, 210, 210},
        {Element("基礎情報", "<適用要領基準/>"), 150, 210, 210},
        {Element("基礎情報", Element("その他", "土木200812-01")), 150, 210, 210},
        {guideline, 200, 400, 400},
        {guideline, 140, 201, 201},
        // Only the first "基礎情報" counts.
        {Element("基礎情報", "<x/>") + guideline, 150, 210, 210},
    };
    // The format passed in plays the part of the code the loader set from the file.
    for (const auto& c : cases) {
        Read(c.body, c.version, false, -1, c.format);
        EXPECT_EQ(data.VersionCode, c.expected) << c.version << c.body.toStdString();
    }
}

// The flag is read from version 150 on, in the extended form only. A code other than "1", even an
// empty or malformed one, clears it. A group with only a remark leaves the flag set and keeps the
// remark.
TEST_F(IndexReadersTest, ThePublicFlagIsReadFrom150InTheExtendedFormOnly)
{
    const auto flag = [](const QString& children) {
        return Element("基礎情報", Element("公開フラグ", children) + Element("適用要領基準", "x"));
    };
    const struct {
        std::int32_t version;
        bool extended;
        QString body;
        bool isPublic;
        QString remark;
    } cases[] = {
        {200, true, flag(Element("公開フラグ_コード", "1") + Element("公開フラグ_備考", "r")), true, "r"},
        {200, true, flag(Element("公開フラグ_コード", "0")), false, ""},
        {200, true, flag(Element("公開フラグ_コード", "2")), false, ""},
        {200, true, flag("<公開フラグ_コード/>"), false, ""},
        {200, true, flag(Element("公開フラグ_コード", "$1.5")), false, ""},
        {200, true, flag(Element("公開フラグ_備考", "only")), true, "only"},
        {150, true, flag(Element("公開フラグ_コード", "0")), false, ""},
        {140, true, flag(Element("公開フラグ_コード", "0")), true, ""},
        {200, false, flag(Element("公開フラグ_コード", "0") + Element("公開フラグ_備考", "r")), true, ""},
        {300, true, flag(Element("公開フラグ_コード", "0")), false, ""},
    };
    for (const auto& c : cases) {
        Read(c.body, c.version, c.extended);
        EXPECT_EQ(data.IsPublic, c.isPublic) << c.version << c.extended << c.body.toStdString();
        EXPECT_EQ(data.PublicRemark, c.remark) << c.version << c.body.toStdString();
    }
}

// Only the first "ローカル座標定義" is read. Unknown children are skipped and an empty "座標定義" is kept as
// an empty string. Version 120 already reads them in the extended form, while the plain form reads
// none.
TEST_F(IndexReadersTest, CoordinateDefinitionsAreReadInTheExtendedFormOnly)
{
    const QString body = Element("ローカル座標定義", Element("座標定義", "a") + "<x/><座標定義/>" + Element("座標定義", "c"))
                         + Element("ローカル座標定義", Element("座標定義", "second element"));
    Read(body, 120, true);
    EXPECT_EQ(data.LocalCoordinateDefinitions, (std::vector<QString>{"a", "", "c"}));
    Read(body, 200, false);
    EXPECT_TRUE(data.LocalCoordinateDefinitions.empty());
}

// Version 120 takes the name from "ボーリング番号", later versions from "ボーリング名". The serial number
// accepts leading zeros but not letters or "$1.5". The length comes from "掘進長" before 200 and from
// "総削孔長" from 200 on, and the other element is ignored. It is rounded at the fifth decimal, so
// 17.455555 gives 1745556, and "1e3" is rejected.
TEST_F(IndexReadersTest, NameSerialNumberAndLengthFollowTheVersion)
{
    const QString both = Element("ボーリング番号", "No.3") + Element("ボーリング名", "B-1");
    const QString lengths = Element("掘進長", "16.43") + Element("総削孔長", "17.455555");
    const struct {
        std::int32_t version;
        QString children;
        QString name;
        std::int32_t serial;
        std::int32_t length; // hundred-thousandths of a metre
    } cases[] = {
        {120, both + Element("ボーリング連番", "7") + lengths, "No.3", 7, 1643000},
        {130, both + Element("ボーリング連番", "0002") + lengths, "B-1", 2, 1643000},
        {150, both + Element("ボーリング連番", "abc") + lengths, "B-1", NullInt, 1643000},
        {200, both + lengths, "B-1", NullInt, 1745556},
        {200, Element("ボーリング連番", "$1.5") + Element("掘進長", "16.43"), "", NullInt, NullInt},
        {150, Element("総削孔長", "16.43"), "", NullInt, NullInt},
        {200, Element("総削孔長", "1e3"), "", NullInt, NullInt},
    };
    for (const auto& c : cases) {
        Read(EntryWith(c.children), c.version, false);
        EXPECT_EQ(Entry().BoringName, c.name) << c.version << c.children.toStdString();
        EXPECT_EQ(Entry().SerialNumber, c.serial) << c.version << c.children.toStdString();
        EXPECT_EQ(Entry().TotalLength.Value, c.length) << c.version << c.children.toStdString();
    }
}

// Up to version 130 a decimal value is split into degrees, whole minutes and seconds with four
// decimals. For 35.6789, 0.6789 × 60 = 40.734 minutes gives 40, and 0.734 × 60 = 44.04 seconds.
TEST_F(IndexReadersTest, DecimalDegreesUpTo130AreSplitExactly)
{
    const struct {
        QString text;
        QString degrees;
        QString minutes;
        QString seconds;
    } cases[] = {
        {"135.5", "135", "30", "0.0000"},
        {"-135.5", "-135", "-30", "0.0000"},
        {"-0.5", "0", "-30", "0.0000"},
        {"35.6789", "35", "40", "44.0400"},
        {"35.99999999", "35", "59", "60.0000"},
        // The ninth decimal rounds the eighth, away from zero.
        {"35.999999995", "36", "0", "0.0000"},
        {"-35.999999995", "-36", "0", "0.0000"},
        {"180", "180", "0", "0.0000"},
        {"0.00001", "0", "0", "0.0360"},
        {"-0.0000000001", "0", "0", "0.0000"},
        {"", "", "", ""},
        {"135.5E", "", "", ""},
        {"135,5", "", "", ""},
    };
    // Every part carries the sign, but a zero degree part is written "0", so -0.5 gives "0" and
    // "-30". Seconds are not carried into minutes, so 35.99999999 ends with "60.0000". Empty text,
    // or text with a suffix or a comma, leaves all parts empty.
    for (const auto& c : cases) {
        Read(EntryWith(Element("経度", c.text) + Element("緯度", c.text)), 120, false);
        EXPECT_EQ(Entry().LongitudeDegrees, c.degrees) << c.text.toStdString();
        EXPECT_EQ(Entry().LongitudeMinutes, c.minutes) << c.text.toStdString();
        EXPECT_EQ(Entry().LongitudeSeconds, c.seconds) << c.text.toStdString();
        EXPECT_EQ(Entry().LatitudeDegrees, c.degrees) << c.text.toStdString();
        EXPECT_EQ(Entry().LatitudeSeconds, c.seconds) << c.text.toStdString();
    }
}

// From version 140 the parts are separate elements, taken as text in any order, so "035" keeps its
// zero and a missing or empty part is empty. A single decimal value is then not split, and version
// 130 does not read the parts at all.
TEST_F(IndexReadersTest, From140TheAnglePartsAreTakenAsWritten)
{
    const QString parts = Element("経度", Element("経度_秒", "15.2") + Element("経度_度", "135") + Element("経度_分", "30"))
                          + Element("緯度", Element("緯度_度", "035") + "<緯度_分/>");
    Read(EntryWith(parts), 140, false);
    EXPECT_EQ(Entry().LongitudeDegrees, "135");
    EXPECT_EQ(Entry().LongitudeMinutes, "30");
    EXPECT_EQ(Entry().LongitudeSeconds, "15.2");
    EXPECT_EQ(Entry().LatitudeDegrees, "035");
    EXPECT_EQ(Entry().LatitudeMinutes, "");
    EXPECT_EQ(Entry().LatitudeSeconds, "");

    Read(EntryWith(Element("経度", "135.5")), 140, false);
    EXPECT_EQ(Entry().LongitudeDegrees, "");
    Read(EntryWith(parts), 130, false);
    EXPECT_EQ(Entry().LongitudeDegrees, "");
}

// Only the first entry's "測地系" counts, even when it is empty, which gives NullInt; without it the
// value stays -1. Versions 120 and 130 read it only in the extended form.
TEST_F(IndexReadersTest, TheGeodeticSystemComesFromTheFirstEntry)
{
    const QString first = EntryWith(Element("測地系", "1"));
    const struct {
        std::int32_t version;
        bool extended;
        QString body;
        std::int32_t expected;
    } cases[] = {
        {140, false, first + EntryWith(Element("測地系", "2")), 1},
        {140, false, EntryWith("<測地系/>") + EntryWith(Element("測地系", "2")), NullInt},
        {200, false, EntryWith("") + EntryWith(Element("測地系", "2")), -1},
        {120, false, first, -1},
        {130, false, first, -1},
        {120, true, first, 1},
    };
    for (const auto& c : cases) {
        Read(c.body, c.version, c.extended);
        EXPECT_EQ(data.GeodeticSystem, c.expected) << c.version << c.body.toStdString();
    }
}

// The kind text must match whole, so "岩盤層" gives 0. Below version 200 only the three plain kinds
// have flags: 1, 2 and 4. From 200 the rock kind is 8 and the plain soil and landslide kinds are
// 0. The four parenthesised kinds are 0x10 to 0x80 with half-width or full-width parentheses.
// "その他" gives 4098 in both.
TEST_F(IndexReadersTest, LogKindsByVersionInBothParenthesisWidths)
{
    const struct {
        QString text;
        std::int32_t below200;
        std::int32_t from200;
    } cases[] = {
        {"岩盤", 1, 8},
        {"土質", 2, 0},
        {"地すべり", 4, 0},
        {"土質(オールコア用)", 0, 0x10},
        {"土質（オールコア用）", 0, 0x10},
        {"土質(標準貫入試験用)", 0, 0x20},
        {"土質（標準貫入試験用）", 0, 0x20},
        {"地すべり(オールコア用)", 0, 0x40},
        {"地すべり（オールコア用）", 0, 0x40},
        {"地すべり(標準貫入試験用)", 0, 0x80},
        {"地すべり（標準貫入試験用）", 0, 0x80},
        {"その他", 4098, 4098},
        {"岩盤層", 0, 0},
        {"", 0, 0},
    };
    for (const auto& c : cases) {
        Read(EntryWith(Element("柱状図区分", c.text)), 150, false);
        EXPECT_EQ(Entry().LogKind, c.below200) << c.text.toStdString();
        Read(EntryWith(Element("柱状図区分", c.text)), 200, false);
        EXPECT_EQ(Entry().LogKind, c.from200) << c.text.toStdString();
    }
}

// The exchange data name comes from the "ボーリング交換用データ" group, not from the same-named element
// directly in the entry. The elevation -6.123456 is rounded at the fifth decimal to -612346.
// Comments keep their order, and an empty one is kept.
TEST_F(IndexReadersTest, FileNamesElevationAndCommentsOfAPlainEntry)
{
    Read(EntryWith(Element("ボーリング交換用データファイル名", "direct.XML")
               + Element("ボーリング交換用データ", Element("作成ソフト", "s") + Element("ボーリング交換用データファイル名", "BED0001.XML"))
               + Element("ボーリングコメント", "one") + Element("電子柱状図", Element("電子柱状図ファイル名", "BRG0001.PDF"))
               + Element("孔口標高", "-6.123456") + "<ボーリングコメント/>"
               + Element("電子簡略柱状図", Element("電子簡略柱状図ファイル名", "BRG0001.P21")) + Element("ボーリングコメント", "three")
               + Element("調査基本情報", Element("ファイル", "x.bdf")) + Element("ローカル座標", Element("座標", "1,2"))
               + Element("試錐機", Element("試錐機_名称", "m"))),
         200, false);
    const TBoringManagementRecord& r = Entry();
    EXPECT_EQ(r.ExchangeDataFileName, "BED0001.XML");
    EXPECT_EQ(r.ElectronicLogFileName, "BRG0001.PDF");
    EXPECT_EQ(r.SimplifiedLogFileName, "BRG0001.P21");
    EXPECT_EQ(r.CollarElevation.Value, -612346);
    EXPECT_EQ(r.BoringComments, (std::vector<QString>{"one", "", "three"}));
    // Groups of the extended form are left alone in a plain index.
    EXPECT_EQ(r.FileName, "");
    EXPECT_EQ(r.MachineName, "");
    EXPECT_TRUE(r.LocalCoordinates.empty());
    EXPECT_TRUE(Warnings().isEmpty());
}

// Only the first "ローカル座標" group is read. Unknown children are skipped, and an empty "座標" is kept
// as an empty string.
TEST_F(IndexReadersTest, ExtendedEntriesKeepTheirLocalCoordinates)
{
    Read(EntryWith(Element("ローカル座標", Element("座標", "1,2") + "<x/><座標/>" + Element("座標", "5,6"))
               + Element("ローカル座標", Element("座標", "ignored"))),
         200, true);
    EXPECT_EQ(Entry().LocalCoordinates, (std::vector<QString>{"1,2", "", "5,6"}));
}

} // namespace
