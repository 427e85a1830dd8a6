// The title driver: which sections it reads, when it stops and where it leaves the root.
#include "TitleHarness.h"
#include "TestSupport.h"

namespace {

// Parses a root element with the given children and hands its first child to ReadBedTitleInfo,
// keeping the document, root, info and version for the checks after it.
class TitleDriverTest : public ::testing::Test {
protected:
    // Errors and warnings are cleared before and after each test, so a test sees only its own
    // messages.
    void SetUp() override { ClearErrorsAndWarnings(); }
    void TearDown() override { ClearErrorsAndWarnings(); }

    // Reads the root's children as the loader does; Next() is then the data section.
    bool Read(const QString& rootChildren, std::int32_t versionNumber, std::int32_t agency, bool extended = false,
              bool brief = false)
    {
        document = std::make_unique<TQdXmlDocument>();
        EXPECT_TRUE(document->Parse("<ボーリング情報>" + rootChildren + "</ボーリング情報>", XmlEncodingUtf8));
        // The first child of the document is the ボーリング情報 root whose children the title reader
        // walks.
        root = document->Root.Children.at(0).get();
        version = TBoringVersion(versionNumber);
        version.Agency = agency;
        // Puts the cursor at the first child; the reader moves it, so a later Next shows the first
        // section it left unread.
        root->ResetCursor();
        return ReadBedTitleInfo(root->NextChild(), info, version, extended, brief);
    }
    QString Next() const
    {
        const TQdXmlNode* next = root->NextChild();
        // "(none)" when the reader used up every child.
        return next ? next->Name : QString("(none)");
    }

    // Collects the messages that the derrick cases compare, cleared for each case.
    MessageRecorder messages;
    std::unique_ptr<TQdXmlDocument> document;
    TQdXmlNode* root = nullptr;
    TBoringLogInfo info;
    TBoringVersion version{0};
};

QString Survey(const QString& purpose)
{
    // A full survey section; the purpose decides whether the agency changes, as in the derrick
    // cases.
    return WithChildren("調査基本情報", {{"事業工事名", "事業"}, {"調査名", "調査"}, {"調査目的", purpose},
                                         {"調査対象", "1"}, {"ボーリング名", "B-1"}, {"ボーリング総数", "1"},
                                         {"ボーリング連番", "1"}});
}
const QString Machine = WithChildren("試錐機", {{"試錐機_名称", "M"}});
const QString Engine = WithChildren("エンジン", {{"エンジン_名称", "E"}});
const QString Hammer = WithChildren("ハンマー落下用具", {{"ハンマー落下用具_コード", "2"}, {"ハンマー落下用具_名称", "H"}});
// The 1.10 spelling of the hammer section and its children.
const QString HammerV110 = WithChildren("ハンマ落下用具", {{"ハンマ落下用具_コード", "1"}, {"ハンマ落下用具_名称", "H"}});
const QString NValue = WithChildren("N値記録用具", {{"N値記録用具_コード", "2"}, {"N値記録用具_名称", "N"}});
const QString Pump = WithChildren("ポンプ", {{"ポンプ_名称", "P"}});
// Its 櫓種類コード gives DerrickCode 1 when the section is read.
const QString Harbour = WithChildren("港湾局指定コード", {{"櫓種類コード", "1"}, {"建設局", "局"}, {"都道府県", "県"},
                                                       {"港名", "港"}, {"調査者", "者"}});
const QString Derrick = WithChildren("櫓種類", {{"櫓種類コード", "2"}, {"櫓種類名称", "単管"}});
const QString Maker = WithChildren("ゼルボソフトウェア拡張", {{"整理番号", "R-1"}});
// A data section after the title, where the cursor must be left.
const QString Data = "<コア情報><x/></コア情報>";

QString Title(const QString& sections)
{
    return Element("標題情報", sections) + Data;
}

TEST_F(TitleDriverTest, MissingToolsUpTo201EndTheTitleAndTheLoad)
{
    // hammer missing: nothing after it is read
    EXPECT_FALSE(Read(Title(Survey("1") + Machine + Engine + NValue + Pump + Maker), 201, 2));
    // The engine before the hammer is read; the N value tool, pump and maker extension after it
    // are not.
    EXPECT_EQ(Warnings().filter("ハンマー"), QStringList{"標題情報でハンマー落下用具が存在しません"});
    EXPECT_EQ(info.EngineName, "E");
    EXPECT_EQ(info.NValueToolCode, -1);
    EXPECT_EQ(info.PumpName, "");
    EXPECT_EQ(info.ReferenceNumber, "");

    ClearErrorsAndWarnings();
    info = TBoringLogInfo();
    // At 2.00 the N value tool is missing instead: the hammer before it is read, the pump after it
    // is not.
    EXPECT_FALSE(Read(Title(Survey("1") + Machine + Engine + Hammer + Pump + Maker), 200, 2));
    EXPECT_EQ(Warnings().filter("N値"), QStringList{"標題情報でN値記録用具が存在しません"});
    EXPECT_EQ(info.HammerToolCode, 2);
    EXPECT_EQ(info.PumpName, "");

    // from 2.10 the tools are simply not read
    ClearErrorsAndWarnings();
    info = TBoringLogInfo();
    EXPECT_TRUE(Read(Title(Survey("1") + Machine + Engine + Pump + Derrick + Maker), 210, 1));
    EXPECT_EQ(Warnings().filter("用具"), QStringList());
    EXPECT_EQ(info.PumpName, "P");
    EXPECT_EQ(info.DerrickName, "単管");
    EXPECT_EQ(info.ReferenceNumber, "R-1");
    EXPECT_EQ(Next(), "コア情報");
}

TEST_F(TitleDriverTest, V110ReadsItsEngineAfterTheToolsAndPassesEitherHammerName)
{
    // The later ハンマー spelling is given: 1.10 warns that its own section is missing but goes on,
    // and the engine after the tools is still read.
    EXPECT_TRUE(Read(Title(Survey("1") + Machine + Hammer + NValue + Engine + Pump), 110, 1));
    EXPECT_EQ(info.EngineName, "E");
    EXPECT_EQ(info.HammerToolCode, -1);
    EXPECT_TRUE(Warnings().contains("ハンマ落下用具がありません"));
    EXPECT_FALSE(Warnings().contains("標題情報でハンマー落下用具が存在しません"));

    ClearErrorsAndWarnings();
    EXPECT_TRUE(Read(Title(Survey("1") + Machine + HammerV110 + NValue + Engine + Pump), 110, 1));
    EXPECT_EQ(info.HammerToolCode, 1);
}

TEST_F(TitleDriverTest, StandardV400IgnoresTheToolsAnExtendedOneReadsThem)
{
    const QString flag = WithChildren("公開フラグ", {{"公開フラグ_コード", "1"}});
    const QString basic = Element("基礎情報", Element("適用規格", "JIS") + flag);
    const QString title = Title(Survey("1") + Machine + Engine + Hammer + NValue + Pump);
    // Standard 4.00 leaves both tool codes at -1 though the sections are present, and still reads
    // on to the data section.
    EXPECT_TRUE(Read(basic + title, 400, 2));
    EXPECT_EQ(info.HammerToolCode, -1);
    EXPECT_EQ(info.NValueToolCode, -1);
    EXPECT_EQ(Next(), "コア情報");

    info = TBoringLogInfo();
    EXPECT_TRUE(Read(basic + title, 400, 2, true));
    EXPECT_EQ(info.HammerToolCode, 2);
    EXPECT_EQ(info.NValueToolCode, 2);
    EXPECT_EQ(Next(), "コア情報");
}

TEST_F(TitleDriverTest, TheMinistryOfAgricultureDefinesNoDerrickElementIn200To210)
{
    const struct {
        std::int32_t version;
        std::int32_t agency;
        QString purpose;
        QString derrick;
        QString message; // empty: the element is read
    } cases[] = {
        {201, 3, "11", Harbour, "読み込みしたバージョンにおいて港湾局指定コードは定義されていません"},
        {200, 2, "61", Harbour, "読み込みしたバージョンにおいて港湾局指定コードは定義されていません"},
        {210, 1, "61", Derrick, "読み込みしたバージョンにおいて櫓種類は定義されていません"},
        {201, 2, "10", Harbour, ""},
        {300, 1, "61", Derrick, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        messages.Clear();
        info = TBoringLogInfo();
        const QString tools = c.version < 210 ? Hammer + NValue : QString();
        const QString basic = c.version >= 300 ? WithChildren("基礎情報", {{"適用規格", "JIS"}}) : QString();
        // Tools are added only before 2.10, where their absence ends the title, and 基礎情報 only from
        // 3.00.
        EXPECT_TRUE(Read(basic + Title(Survey(c.purpose) + Machine + Engine + tools + Pump + c.derrick + Maker),
                         c.version, c.agency));
        // Purpose 61 raises agency 2 at 2.00, and agency 1 at 2.10 and at 3.00, to 3; with agency
        // 3 at 2.00 to 2.10 the undefined element is reported, DerrickCode stays -1 and the maker
        // extension after it is not read, though the title still succeeds.
        EXPECT_EQ(version.Agency, c.message.isEmpty() && c.agency != 1 ? c.agency : 3);
        EXPECT_EQ(messages.Messages(), c.message.isEmpty() ? QStringList() : QStringList{c.message});
        EXPECT_EQ(info.DerrickCode, c.message.isEmpty() ? (c.version < 210 ? 1 : 2) : -1);
        EXPECT_EQ(info.ReferenceNumber, c.message.isEmpty() ? "R-1" : "");
        EXPECT_EQ(Next(), "コア情報");
    }
}

TEST_F(TitleDriverTest, BasicInformationAndTitleChecks)
{
    const QString title = Title(Survey("1") + Machine);
    // 4.00 without "基礎情報": the full reading fails through its reader, the brief one silently
    EXPECT_FALSE(Read(title, 400, 2));
    EXPECT_EQ(Warnings(), QStringList{"基礎情報がありません"});
    ClearErrorsAndWarnings();
    EXPECT_FALSE(Read(title, 400, 2, false, true));
    EXPECT_EQ(Warnings(), QStringList());

    // An empty 標題情報 and a missing one fail with different warnings; an empty root counts as a
    // missing title.
    EXPECT_FALSE(Read("<標題情報/>" + Data, 210, 1));
    EXPECT_EQ(Warnings(), QStringList{"標題情報中にデータが存在しません"});
    ClearErrorsAndWarnings();
    EXPECT_FALSE(Read(Data, 210, 1));
    EXPECT_EQ(Warnings(), QStringList{"標題情報がありません"});
    ClearErrorsAndWarnings();
    EXPECT_FALSE(Read("", 210, 1));
    EXPECT_EQ(Warnings(), QStringList{"標題情報がありません"});

    // a missing section is told by its reader and the title goes on
    ClearErrorsAndWarnings();
    // Neither 調査基本情報 nor 調査位置 is present, yet the title succeeds and the maker extension is read.
    EXPECT_TRUE(Read(Title(Machine + Engine + Pump + Maker), 210, 1));
    EXPECT_TRUE(Warnings().contains("調査基本情報がありません"));
    EXPECT_TRUE(Warnings().contains("調査位置がありません"));
    EXPECT_EQ(info.ReferenceNumber, "R-1");
}

TEST_F(TitleDriverTest, BriefReadingStopsAfterTheBoringBasicInformation)
{
    const QString sections = Survey("1") + WithChildren("調査位置", {{"調査位置住所", "住所"}}) + Machine + Pump
                             + WithChildren("ローカル座標", {{"座標定義", "X"}, {"座標", "1"}});
    // only the name of "基礎情報" is tested in the brief reading
    EXPECT_TRUE(Read("<基礎情報/>" + Title(sections), 300, 1, false, true));
    // The survey is read but 調査位置, the machine, the pump and the local coordinates are not; the
    // warnings name the sections looked for before stopping, and the cursor still ends at the data
    // section.
    EXPECT_EQ(info.BoringName, "B-1");
    EXPECT_EQ(info.SiteAddress, "");
    EXPECT_EQ(info.MachineName, "");
    EXPECT_TRUE(info.LocalCoordinates.empty());
    EXPECT_EQ(Warnings(), (QStringList{"経度緯度情報がありません", "調査会社がありません", "ボーリング基本情報がありません"}));
    EXPECT_EQ(Next(), "コア情報");
}

TEST_F(TitleDriverTest, LocalCoordinatesRepeatFrom210)
{
    const QString coordinates = WithChildren("ローカル座標", {{"座標定義", "X"}, {"座標", "1"}})
                                + WithChildren("ローカル座標", {{"座標定義", "Y"}})
                                + WithChildren("ローカル座標", {{"座標定義", "Z"}, {"座標", "3"}});
    EXPECT_TRUE(Read(Title(Survey("1") + coordinates), 210, 1));
    // At 2.10 each element is its own pair, so Y without 座標 is left out.
    EXPECT_EQ(info.LocalCoordinates, (std::vector<std::pair<QString, QString>>{{"X", "1"}, {"Z", "3"}}));

    info = TBoringLogInfo();
    // At 2.01 the tools are required, hence the hammer and N value sections.
    EXPECT_TRUE(Read(Title(Survey("1") + coordinates + Hammer + NValue), 201, 2));
    EXPECT_EQ(info.LocalCoordinates.size(), 3u); // 2.01 always three pairs, from the first element
}

TEST_F(TitleDriverTest, MakerExtensionGivesTheFirstReferenceNumberOrNone)
{
    // The first 整理番号 wins, within one extension element or across two; an extension without one
    // sets an empty number, while no extension at all leaves "old".
    const struct {
        QString extensions;
        QString reference;
    } cases[] = {
        {Maker, "R-1"},
        {WithChildren("ゼルボソフトウェア拡張", {{"整理番号", "A"}, {"整理番号", "B"}}), "A"},
        {WithChildren("ゼルボソフトウェア拡張", {{"他", "x"}}), ""},
        {"<ゼルボソフトウェア拡張/>", ""},
        {Maker + WithChildren("ゼルボソフトウェア拡張", {{"整理番号", "R-2"}}), "R-1"},
        {"", "old"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.extensions.toStdString());
        info = TBoringLogInfo();
        info.ReferenceNumber = "old";
        EXPECT_TRUE(Read(Title(Survey("1") + Machine + Pump + c.extensions), 210, 1));
        EXPECT_EQ(info.ReferenceNumber, c.reference);
    }
}

} // namespace
