// The bottle-label renderer and the placement it shares with every label kind, over the real
// facade and a recording back-end.
#include <gtest/gtest.h>

#include "LabelCallSupport.h"
#include "base/DateTimeValue.h"
#include "draw/TDrawLabel.h"
#include "label/TVeltropData.h"

namespace {

// Checks the bottle-label renderer by drawing into a recording facade and comparing the logged
// calls: the bands and texts of one label, the caption and data columns derived from the label
// width, the grid taken from the paper setup, and which rows land on which positions for each
// device. Each test builds a document and paginates it with UpdateSheets, or with ResetSheets
// after changing the paper. It then attaches a TDrawLabel to facade, document and paper and draws
// one page. Attach comes first because it logs the paper size and fixes the geometry DrawPage
// uses. Row gives a label with survey, site, depth range and N text but no layer, date or company.
TLabelData Row(const QString& site)
{
    TLabelData row;
    row.site = site;
    row.survey = QStringLiteral(u"道路改良工事");
    row.show_st_depth = TDepth(QStringLiteral("1.15"));
    row.show_ed_depth = TDepth(QStringLiteral("1.45"));
    row.show_n_text = QStringLiteral("12/30");
    return row;
}

// A document of count rows whose sites are R0, R1, ...; paginated.
void FillRows(TVeltropData& document, int count)
{
    for (int i = 0; i < count; ++i)
        document.labels.push_back(Row(QStringLiteral("R%1").arg(i)));
    document.UpdateSheets();
}

// Device type 2 is the one the placement cases below call paper, so by default a label is drawn as
// for printing, without preview marks.
QStringList DrawFirstLabel(TVeltropData& document, int deviceType = 2)
{
    TDrawLabel drawer;
    return DrawFirstPageCalls(drawer, document, deviceType);
}

// The calls of the frame of a full default label: caption line, six separators, outer frame.
QStringList FullFrame(const QList<int>& separators)
{
    // The caption column's right edge is x 1500, the caption width of a 6000-wide label, drawn
    // over the full 3550 height at pen width 1 before the separators; the outer frame follows at
    // pen width 5 and the pen returns to 1 for the texts.
    QStringList calls{QStringLiteral("SetPenWidth 1"), QStringLiteral("MoveTo 1500,0"), QStringLiteral("LineTo 1500,3550")};
    for (int y : separators)
        calls << QStringLiteral("MoveTo 0,%1").arg(y) << QStringLiteral("LineTo 6000,%1").arg(y);
    calls << QStringLiteral("SetPenWidth 5") << QStringLiteral("MoveTo 0,0") << QStringLiteral("LineTo 0,3550")
          << QStringLiteral("MoveTo 6000,0") << QStringLiteral("LineTo 6000,3550") << QStringLiteral("MoveTo 0,0")
          << QStringLiteral("LineTo 6000,0") << QStringLiteral("MoveTo 0,3550") << QStringLiteral("LineTo 6000,3550")
          << QStringLiteral("SetPenWidth 1");
    return calls;
}

TEST(TDrawLabelTest, FullLabelMatchesTheWorkedExample)
{
    TVeltropData document;
    TLabelData row = Row(QStringLiteral("B-3"));
    row.survey = QStringLiteral(u"県道改良工事\\地質調査業務");
    row.layer = QStringLiteral(u"砂質シルト");
    row.date = DateTimeOfDate(QDate(2024, 5, 1));
    row.company = QStringLiteral(u"北陸地質\\株式会社");
    document.labels.push_back(row);
    document.UpdateSheets();

    // Default geometry: the label is 6000 by 3550 and split into 9.5 row heights of 3550 / 9.5 ≈
    // 373.68 (survey 2, site 1, depth 1, N value 1.5, layer 1, date 1, company 2); separators sit
    // at the truncated sums, e.g. 4 rows → 1494.7 → 1494 and 5.5 rows → 2055.
    QStringList expected{QStringLiteral("SetFontHeight 266"), QStringLiteral("SetFontWidth 100"),
        QStringLiteral("SetOrigin 550,875"), QStringLiteral("SetPenColor 0"), QStringLiteral("SetTextColor 0")};
    expected << FullFrame({747, 1121, 1494, 2055, 2428, 2802});
    expected << QStringLiteral(u"SetFontName \"ＭＳ ゴシック\"") << QStringLiteral("SetFontHeight 266")
             << Text(750, 373, 1300, QStringLiteral(u"調 査 名")) << Text(750, 934, 1300, QStringLiteral(u"孔　　番"))
             << Text(750, 1307, 1300, QStringLiteral(u"採取深度")) << Text(750, 2242, 1300, QStringLiteral(u"試料土質"))
             << Text(750, 2615, 1300, QStringLiteral(u"採取年月日")) << Text(750, 3176, 1300, QStringLiteral(u"調 査 者"))
             << QStringLiteral("SetFontHeight 384") << Text(750, 1775, 1300, QStringLiteral(u"Ｎ　値"));
    // Data texts are centred at x 3750 with width 4300; a survey or company holding a backslash
    // splits into two lines at a half and one and a half rows into its band (186 and 560), both
    // lines are measured before one narrowed font width is set, the width goes back to 100
    // afterwards, and the N value comes last in the 384 font.
    expected << QStringLiteral(u"SetFontName \"ＭＳ 明朝\"") << QStringLiteral("SetFontHeight 266")
             << QStringLiteral(u"GetFitWidthRatio 4300 \"県道改良工事\"")
             << QStringLiteral(u"GetFitWidthRatio 4300 \"地質調査業務\"") << QStringLiteral("SetFontWidth 94")
             << Text(3750, 186, 4300, QStringLiteral(u"県道改良工事")) << Text(3750, 560, 4300, QStringLiteral(u"地質調査業務"))
             << QStringLiteral("SetFontWidth 100") << Text(3750, 934, 4300, QStringLiteral("B-3"))
             << Text(3750, 1307, 4300, QStringLiteral(u"1.15 ～ 1.45m")) << Text(3750, 2242, 4300, QStringLiteral(u"砂質シルト"))
             << Text(3750, 2615, 4300, QStringLiteral(u"2024年05月01日"))
             << QStringLiteral(u"GetFitWidthRatio 4300 \"北陸地質\"") << QStringLiteral(u"GetFitWidthRatio 4300 \"株式会社\"")
             << QStringLiteral("SetFontWidth 96") << Text(3750, 2989, 4300, QStringLiteral(u"北陸地質"))
             << Text(3750, 3363, 4300, QStringLiteral(u"株式会社")) << QStringLiteral("SetFontWidth 100")
             << QStringLiteral("SetFontHeight 384") << Text(3750, 1775, 4300, QStringLiteral("12/30"));
    const QStringList calls = DrawFirstLabel(document);
    // Runs to the longer list, so a missing or surplus call shows as a mismatch against an empty
    // string, with its index.
    for (qsizetype i = 0; i < std::max(calls.size(), expected.size()); ++i)
        EXPECT_EQ(calls.value(i).toStdString(), expected.value(i).toStdString()) << "call " << i;
}

TEST(TDrawLabelTest, LayerPartRowTakesTheTwoPartNCaptionAndItsPartValue)
{
    TVeltropData document;
    TLabelData row = Row(QStringLiteral("B-3"));
    row.sub_num = 1;
    document.labels.push_back(row);
    document.UpdateSheets();
    const QStringList calls = DrawFirstLabel(document);
    const QString part = document.GetPartNValueText(row);
    // With sub_num set the N caption takes two lines, the usual caption raised to 1681 and a
    // 177-high note at 1961, right after the company caption; the value then carries the part N
    // text in brackets.
    const QStringList nCaption{Text(750, 3176, 1300, QStringLiteral(u"調 査 者")), Text(750, 1681, 1300, QStringLiteral(u"Ｎ　値")),
        QStringLiteral("SetFontHeight 177"), Text(750, 1961, 1300, QStringLiteral(u"(該当土質N値)"))};
    const qsizetype at = calls.indexOf(nCaption.first());
    ASSERT_GE(at, 0);
    EXPECT_EQ(calls.mid(at, nCaption.size()), nCaption);
    EXPECT_EQ(calls.mid(calls.size() - 2),
        (QStringList{QStringLiteral("SetFontHeight 384"), Text(3750, 1775, 4300, QStringLiteral("12/30 (") + part + QLatin1Char(')'))}));
}

TEST(TDrawLabelTest, ItemsSwitchedOffTakeNoRoomAndTheLastBandHasNoSeparator)
{
    TVeltropData document;
    document.label_setup.show_layer_label = false;
    document.label_setup.show_date_label = false;
    document.label_setup.show_company_label = false;
    TLabelData row = Row(QStringLiteral("B-3"));
    row.survey = QStringLiteral(u"一行目\\二行目\\三行目");
    document.labels.push_back(row);
    document.UpdateSheets();
    const QStringList calls = DrawFirstLabel(document);

    // With layer, date and company off the label holds 5.5 row heights of 3550 / 5.5 ≈ 645.45, so
    // separators fall at 2, 3 and 4 rows (1290, 1936, 2581); the N band is last and reaches the
    // frame, so no separator follows it.
    QStringList frame{QStringLiteral("SetPenWidth 1"), QStringLiteral("MoveTo 1500,0"), QStringLiteral("LineTo 1500,3550")};
    for (int y : {1290, 1936, 2581})
        frame << QStringLiteral("MoveTo 0,%1").arg(y) << QStringLiteral("LineTo 6000,%1").arg(y);
    frame << QStringLiteral("SetPenWidth 5");
    // Index 5 skips the five setup calls (font height and width, origin, pen colour, text colour)
    // that open a label.
    EXPECT_EQ(calls.mid(5, frame.size()), frame);
    QStringList texts;
    for (const QString& call : calls) {
        if (call.startsWith(QLatin1String("TextOutFit")))
            texts << call;
    }
    // Survey lines sit a half and one and a half rows down (322, 968); the survey band holds two
    // lines, so the third is dropped.
    const QStringList expected{Text(750, 645, 1300, QStringLiteral(u"調 査 名")), Text(750, 1613, 1300, QStringLiteral(u"孔　　番")),
        Text(750, 2259, 1300, QStringLiteral(u"採取深度")), Text(750, 3065, 1300, QStringLiteral(u"Ｎ　値")),
        Text(3750, 322, 4300, QStringLiteral(u"一行目")), Text(3750, 968, 4300, QStringLiteral(u"二行目")),
        Text(3750, 1613, 4300, QStringLiteral("B-3")), Text(3750, 2259, 4300, QStringLiteral(u"1.15 ～ 1.45m")),
        Text(3750, 3065, 4300, QStringLiteral("12/30"))};
    EXPECT_EQ(texts, expected) << "no third line of the survey";
}

TEST(TDrawLabelTest, BandTextEdgeCases)
{
    struct Case {
        const char16_t* survey;
        QStringList lines;
    };
    // A trailing backslash keeps only the upper line and a leading one only the lower; text
    // without one is centred in the band at 373, and an empty survey draws nothing.
    const Case cases[] = {
        {u"上段\\", {Text(3750, 186, 4300, QStringLiteral(u"上段"))}},
        {u"\\下段", {Text(3750, 560, 4300, QStringLiteral(u"下段"))}},
        {u"一行", {Text(3750, 373, 4300, QStringLiteral(u"一行"))}},
        {u"", {}},
    };
    for (const Case& c : cases) {
        TVeltropData document;
        TLabelData row = Row(QString());
        row.survey = QString::fromUtf16(c.survey);
        document.labels.push_back(row);
        document.UpdateSheets();
        QStringList surveyLines;
        for (const QString& call : DrawFirstLabel(document)) {
            // Data-column texts above the first separator at 747 are the survey band's.
            if (call.startsWith(QLatin1String("TextOutFit 3750,")) && call.section(QLatin1Char(','), 1, 1).toInt() < 747)
                surveyLines << call;
        }
        EXPECT_EQ(surveyLines, c.lines) << QString::fromUtf16(c.survey).toStdString();
    }
}

TEST(TDrawLabelTest, CaptionColumnFollowsTheLabelWidth)
{
    // Each pair is a width at or just past a step and the caption width it gives; a step includes
    // its upper bound (3000 → 1000, 3001 → 1200). For 6000: caption 1500, centre 750, caption text
    // 1300, data centre (1500 + 6000) / 2 = 3750, data width 6000 − 200 − 1500 = 4300.
    const std::pair<int, int> ladder[] = {{3000, 1000}, {3001, 1200}, {4000, 1200}, {4001, 1500}, {6000, 1500},
        {6001, 2000}, {8000, 2000}, {8001, 2500}, {10000, 2500}, {10001, 3000}};
    for (auto [width, caption] : ladder) {
        TVeltropData document;
        TPaperSetup paper;
        paper.label_width = width;
        PlacementFacade drawIF(1);
        TDrawLabel drawer;
        drawer.Attach(&drawIF, &document, paper);
        EXPECT_EQ(drawer.CaptionWidth, caption) << width;
        EXPECT_EQ(drawer.CaptionCentreX, caption / 2) << width;
        EXPECT_EQ(drawer.CaptionTextWidth, caption - 200) << width;
        EXPECT_EQ(drawer.DataCentreX, (caption + width) / 2) << width;
        EXPECT_EQ(drawer.DataTextWidth, width - 200 - caption) << width;
    }
}

TEST(TDrawLabelTest, AttachTakesThePlacementOfTheDefaultLayout)
{
    TVeltropData document;
    PlacementFacade drawIF(1);
    TDrawLabel drawer;
    drawer.Attach(&drawIF, &document, document.PaperSetup);
    // Attach logs only the paper size; portrait A4 is 21000 by 29700 in the units of the label
    // sizes.
    EXPECT_EQ(drawIF.Log, QStringList{QStringLiteral("SetPaperSize 21000,29700")});
    EXPECT_EQ(drawer.LabelsPerPage, 18);
    EXPECT_EQ(drawer.GridLeft, 550);
    EXPECT_EQ(drawer.GridTop, 875);
    // The pitch includes the label: 6900 across for a 6000-wide label and 4750 down for a
    // 3550-high one; 18 positions with three across make six lines.
    EXPECT_EQ(drawer.PitchX, 6900);
    EXPECT_EQ(drawer.PitchY, 4750);
    EXPECT_NEAR(drawer.RowHeight, 3550 / 9.5, 1e-9);
    EXPECT_EQ(drawer.DataCentreX, 3750);
}

// --- placement ---

struct PlacementCase {
    const char* name;
    int rows;
    // Runs after FillRows has paginated the default document, so a case that changes the grid
    // repaginates itself.
    std::function<void(TVeltropData&)> prepare;
    // 0, 1 and 2 are the bitmap, preview and paper devices, as the case names use them.
    int deviceType;
    int page;
    // The paper size, then one entry per position drawn, p0 at top left, in the form Placement
    // makes of the log.
    QStringList expected;
};

TEST(TDrawLabelTest, PlacementOfRowsOnPositions)
{
    // A 2 by 2 grid: four positions per page, so five rows need two pages.
    const auto small = [](TVeltropData& d) {
        d.PaperSetup.horz_labels = 2;
        d.PaperSetup.vert_labels = 2;
    };
    const auto withFlagOff = [small](int position) {
        return [small, position](TVeltropData& d) {
            small(d);
            d.ResetSheets();
            d.Sheets[0].SetPrintable(position % 2, position / 2, false);
            d.UpdateSheets();
        };
    };
    const auto firstSheetOff = [small](TVeltropData& d) {
        small(d);
        d.ResetSheets();
        d.Sheets[0].SetAllPrintable(false);
        d.UpdateSheets();
    };
    const auto twoFlagsOnly = [small](TVeltropData& d) {
        small(d);
        // Flags for only 2 by 1 positions on a 2 by 2 page; the positions past them are treated as
        // switched off.
        d.Sheets.assign(1, TLabelSheet(2, 1));
        d.UpdateSheets();
    };
    const auto noneToPrint = [small](TVeltropData& d) {
        small(d);
        for (TLabelData& row : d.labels)
            row.print = false;
        d.ResetSheets();
    };
    const auto secondNotPrinted = [small](TVeltropData& d) {
        small(d);
        d.labels[1].print = false;
        d.ResetSheets();
    };
    const auto landscape = [small](TVeltropData& d) {
        small(d);
        d.PaperSetup.portrait = false;
        d.ResetSheets();
    };
    // A zero label width makes the layout unusable, so DrawPage draws nothing after the paper
    // size.
    const auto refused = [](TVeltropData& d) { d.PaperSetup.label_width = 0; };
    const QString landscapePaper = QStringLiteral("SetPaperSize 29700,21000");
    const QString portraitPaper = QStringLiteral("SetPaperSize 21000,29700");
    // In preview a switched-off position is filled grey and positions after the last row are
    // silver, while paper and bitmap draw rows only; rows skip off positions, so with p1 off R1
    // lands on p2 and R3, R4 go to page 1.
    const std::vector<PlacementCase> cases = {
        {"no rows, preview", 0, small, 1, 0, {portraitPaper, "p0 black", "p1 black", "p2 black", "p3 black"}},
        {"no rows, paper", 0, withFlagOff(1), 2, 0, {portraitPaper, "p0 black", "p1 black", "p2 black", "p3 black"}},
        {"no rows, page 1", 0, small, 1, 1, {portraitPaper}},
        {"nothing to print, preview", 3, noneToPrint, 1, 0, {portraitPaper}},
        {"nothing to print, paper", 3, noneToPrint, 2, 0, {portraitPaper}},
        {"one off, preview", 5, withFlagOff(1), 1, 0, {portraitPaper, "p0 black R0", "p1 grey filled", "p2 black R1", "p3 black R2"}},
        {"one off, paper", 5, withFlagOff(1), 2, 0, {portraitPaper, "p0 black R0", "p2 black R1", "p3 black R2"}},
        {"first off, bitmap", 5, withFlagOff(0), 0, 0, {portraitPaper, "p1 black R0", "p2 black R1", "p3 black R2"}},
        {"after the last, preview", 5, withFlagOff(1), 1, 1, {portraitPaper, "p0 black R3", "p1 black R4", "p2 silver", "p3 silver"}},
        {"after the last, paper", 5, withFlagOff(1), 2, 1, {portraitPaper, "p0 black R3", "p1 black R4"}},
        {"page off, preview", 5, firstSheetOff, 1, 0,
            {portraitPaper, "p0 grey filled", "p1 grey filled", "p2 grey filled", "p3 grey filled"}},
        {"page off, paper", 5, firstSheetOff, 2, 0, {portraitPaper}},
        {"rows go on after a page off", 5, firstSheetOff, 2, 1, {portraitPaper, "p0 black R0", "p1 black R1", "p2 black R2", "p3 black R3"}},
        {"fewer flags, preview", 3, twoFlagsOnly, 1, 0, {portraitPaper, "p0 black R0", "p1 black R1", "p2 grey filled", "p3 grey filled"}},
        {"fewer flags, paper", 3, twoFlagsOnly, 2, 0, {portraitPaper, "p0 black R0", "p1 black R1"}},
        {"row not printed", 3, secondNotPrinted, 2, 0, {portraitPaper, "p0 black R0", "p1 black R2"}},
        {"page beyond the sheets", 3, small, 1, 5, {portraitPaper}},
        {"landscape", 1, landscape, 2, 0, {landscapePaper, "p0 black R0"}},
        {"layout refused", 2, refused, 1, 0, {portraitPaper}},
    };
    for (const PlacementCase& c : cases) {
        TVeltropData document;
        FillRows(document, c.rows);
        c.prepare(document);
        PlacementFacade drawIF(c.deviceType);
        TDrawLabel drawer;
        drawer.Attach(&drawIF, &document, document.PaperSetup);
        drawer.DrawPage(c.page);
        EXPECT_EQ(Placement(drawIF.Log, document.PaperSetup), c.expected) << c.name;
    }
}

TEST(TDrawLabelTest, PositionsStartAtTheMarginsAndStepByThePitch)
{
    TVeltropData document;
    FillRows(document, 4);
    PlacementFacade drawIF(2);
    TDrawLabel drawer;
    drawer.Attach(&drawIF, &document, document.PaperSetup);
    drawer.DrawPage(0);
    QStringList origins;
    for (const QString& call : drawIF.Log) {
        if (call.startsWith(QLatin1String("SetOrigin")))
            origins << call;
    }
    EXPECT_EQ(origins, (QStringList{QStringLiteral("SetOrigin 550,875"), QStringLiteral("SetOrigin 7450,875"),
                           QStringLiteral("SetOrigin 14350,875"), QStringLiteral("SetOrigin 550,5625")}));
}

TEST(TDrawLabelTest, NothingIsDrawnWithoutFacadeOrBottleDocument)
{
    TVeltropData document;
    FillRows(document, 1);
    TDrawLabel drawer;
    // Without a facade DrawPage must return before drawing; the test holds if it does not crash.
    drawer.Attach(nullptr, &document, document.PaperSetup);
    drawer.DrawPage(0);

    PlacementFacade drawIF(1);
    drawer.Attach(&drawIF, nullptr, document.PaperSetup);
    // Attach itself logs the paper size, so the log is cleared to see what DrawPage alone does.
    drawIF.Log.clear();
    drawer.DrawPage(0);
    EXPECT_TRUE(drawIF.Log.isEmpty());
}

} // namespace
