// The survey period and the survey company of the title.
#include "TitleHarness.h"

namespace {

using TitlePeriodCompanyTest = TitleHarness;

// Builds the 1.10 start year, month and day, then appends the given end markup, which defaults to
// empty so the end parts can be left out.
QString Parts110(const QString& year, const QString& month, const QString& day, const QString& end = {})
{
    return Element("調査期間_開始年", year) + Element("調査期間_開始月", month) + Element("調査期間_開始日", day)
           + end;
}

// Month "12" and day "1" give the end date 2004-12-01 wherever this block is used.
const QString End110 = Element("調査期間_終了年", "2004") + Element("調査期間_終了月", "12")
                       + Element("調査期間_終了日", "1");
// The end is written 2003-7-9 to show that the later form copies dates without padding.
const QString Dates = Element("調査期間_開始年月日", "2003-07-05") + Element("調査期間_終了年月日", "2003-7-9");

// Versions up to 1.10, including 0, join the parts, while 1.11 and later copy two whole dates, and
// each form ignores the other. The start is stored before the end is read, so an incomplete end
// returns false but keeps the new start. No case warns.
TEST_F(TitlePeriodCompanyTest, SurveyPeriodByVersion)
{
    const struct {
        std::int32_t version;
        QString children;
        bool result;
        QString start;
        QString end;
    } cases[] = {
        // 1.10 joins the parts; a one-digit month or day is padded, everything else joined as written
        {110, Parts110("2003", "7", "5", End110), true, "2003-07-05", "2004-12-01"},
        {110, Parts110("03", "07", "05", End110), true, "03-07-05", "2004-12-01"},
        {110, Parts110("平成15", "", "１", End110), true, "平成15--１", "2004-12-01"},
        {0, Parts110("2003", "7", "5", End110), true, "2003-07-05", "2004-12-01"},
        // the parts may stand in any order; the first of two counts
        {110, End110 + Element("調査期間_開始日", "5") + Element("調査期間_開始月", "7") + Element("調査期間_開始年", "2003")
                  + Element("調査期間_開始年", "1999"),
         true, "2003-07-05", "2004-12-01"},
        // a missing part keeps its date unset; the start stays when only the end is incomplete
        {110, Parts110("2003", "7", "5") + Element("調査期間_終了年", "2004"), false, "2003-07-05", "old end"},
        {110, Element("調査期間_開始年", "2003") + End110, false, "old start", "old end"},
        // later versions copy the two dates as written
        {111, Dates, true, "2003-07-05", "2003-7-9"},
        {400, Dates + Parts110("1", "2", "3"), true, "2003-07-05", "2003-7-9"},
        {300, Element("調査期間_開始年月日", "2003-07-05") + Element("調査期間_終了年月日", ""), true, "2003-07-05", ""},
        {200, Element("調査期間_終了年月日", "2003-07-09"), false, "old start", "old end"},
        {300, Element("調査期間_開始年月日", "2003-07-05"), false, "2003-07-05", "old end"},
        // the other version's form is not looked for
        {400, Parts110("2003", "7", "5", End110), false, "old start", "old end"},
        {110, Dates, false, "old start", "old end"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.children.toStdString());
        Load(Element("調査期間", c.children), c.version);
        // Presetting both dates shows which of them a failed read leaves untouched.
        info.SurveyStartDate = "old start";
        info.SurveyEndDate = "old end";
        EXPECT_EQ(ReadSurveyPeriod(Section("調査期間"), info, version), c.result);
        EXPECT_EQ(info.SurveyStartDate, c.start);
        EXPECT_EQ(info.SurveyEndDate, c.end);
        EXPECT_EQ(Warnings(), QStringList());
    }
}

// A text-only section counts as having no data. Handing the period section to the company reader
// counts as a missing company, so the reader checks the section name.
TEST_F(TitlePeriodCompanyTest, SectionChecksWarnAndStoreNothing)
{
    Load("<調査期間/><調査会社>text only</調査会社>", 400);
    EXPECT_FALSE(ReadSurveyPeriod(nullptr, info, version));
    EXPECT_FALSE(ReadSurveyPeriod(Section("調査期間"), info, version));
    EXPECT_FALSE(ReadSurveyCompany(Section("調査期間"), info, version));
    EXPECT_FALSE(ReadSurveyCompany(Section("調査会社"), info, version));
    EXPECT_EQ(Warnings(), (QStringList{"調査期間がありません", "調査期間中にデータが存在しません", "調査会社がありません",
                                       "調査会社中にデータが存在しません"}));
}

// Every text member of the company, in a fixed order, for comparison.
QStringList Company(const TBoringLogInfo& i)
{
    return {i.CompanyName,          i.CompanyTel,      i.ChiefEngineer,      i.SiteAgent,
            i.CoreExaminer,         i.BoringForeman,   i.DeliveryManager,    i.ChiefEngineerRegNo,
            i.SiteAgentRegNo,       i.CoreExaminerRegNo, i.BoringForemanRegNo, i.DeliveryManagerRegNo};
}

// Up to 3.00, even at -5, the staff come from the plain elements. From 3.01 they come from the
// name elements, with an optional registration number after each name. Reading stops at the first
// missing required child and keeps what came before. With one name and the numbers, the chief's
// name and number "1" are set before the missing site agent stops the read. A duplicate name keeps
// the first, and unknown children are ignored.
TEST_F(TitlePeriodCompanyTest, SurveyCompanyByVersion)
{
    const QString common = Element("調査会社_名称", "地質調査(株)") + Element("調査会社_TEL", "03-1234-5678");
    const QString plain = Element("調査会社_主任技師", "主任") + Element("調査会社_現場代理人", "代理")
                          + Element("調査会社_コア鑑定者", "鑑定") + Element("調査会社_ボーリング責任者", "責任");
    const QString names = Element("調査会社_主任技師_氏名", "主任") + Element("調査会社_現場代理人_氏名", "代理")
                          + Element("調査会社_コア鑑定者_氏名", "鑑定") + Element("調査会社_ボーリング責任者_氏名", "責任");
    const QString numbers = Element("調査会社_主任技師_地質調査技士登録番号", "1")
                            + Element("調査会社_現場代理人_地質調査技士登録番号", "2")
                            + Element("調査会社_コア鑑定者_地質調査技士登録番号", "3")
                            + Element("調査会社_ボーリング責任者_地質調査技士登録番号", "4")
                            + Element("調査会社_電子納品管理者_氏名", "管理")
                            + Element("調査会社_電子納品管理者_地質情報管理士登録番号", "5");
    const QString o = "old";
    // The expected lists follow Company's order: six company and staff texts, the delivery
    // manager, then five registration numbers.
    const QStringList untouched{o, o, o, o, o, o, o, o, o, o, o, o};
    const QStringList earlier{"地質調査(株)", "03-1234-5678", "主任", "代理", "鑑定", "責任", o, o, o, o, o, o};
    const QStringList later{"地質調査(株)", "03-1234-5678", "主任", "代理", "鑑定", "責任", "管理", "1", "2", "3", "4", "5"};
    const QStringList companyOnly{"地質調査(株)", "03-1234-5678", o, o, o, o, o, o, o, o, o, o};
    const struct {
        std::int32_t version;
        QString children;
        bool result;
        QStringList members;
    } cases[] = {
        {300, common + plain + names + numbers, true, earlier},
        {-5, plain + common, true, earlier},
        {400, common + names + numbers, true, later},
        {301, numbers + names + common + Element("調査会社_名称", "second") + Element("他", "x"), true, later},
        {400, common + names, true, earlier},
        // an empty telephone counts as present
        {400, Element("調査会社_名称", "地質調査(株)") + Element("調査会社_TEL", "") + names, true,
         QStringList{"地質調査(株)", "", "主任", "代理", "鑑定", "責任", o, o, o, o, o, o}},
        // the other form's staff elements are not looked for
        {400, common + plain, false, companyOnly},
        {300, common + names + numbers, false, companyOnly},
        // a missing required child stops the reading; what came before stays
        {400, Element("調査会社_名称", "地質調査(株)") + Element("調査会社_ＴＥＬ", "x") + names, false,
         QStringList{"地質調査(株)", o, o, o, o, o, o, o, o, o, o, o}},
        {400, common + Element("調査会社_主任技師_氏名", "主任") + numbers, false,
         QStringList{"地質調査(株)", "03-1234-5678", "主任", o, o, o, o, "1", o, o, o, o}},
        {300, plain, false, untouched},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.children.toStdString());
        Load(Element("調査会社", c.children), c.version);
        // Every member is preset so that members a read leaves alone show as "old" and differ from
        // members set to empty.
        for (QString* member : {&info.CompanyName, &info.CompanyTel, &info.ChiefEngineer, &info.SiteAgent,
                                &info.CoreExaminer, &info.BoringForeman, &info.DeliveryManager, &info.ChiefEngineerRegNo,
                                &info.SiteAgentRegNo, &info.CoreExaminerRegNo, &info.BoringForemanRegNo,
                                &info.DeliveryManagerRegNo})
            *member = o;
        EXPECT_EQ(ReadSurveyCompany(Section("調査会社"), info, version), c.result);
        EXPECT_EQ(Company(info), c.members);
        // Failed reads in this test end silently; only the section checks warn.
        EXPECT_EQ(Warnings(), QStringList());
    }
}

} // namespace
