// The box-label renderer: its row plan and columns by style, the four layouts as call lists in
// label coordinates, the "\" rule of its text placing, and what each position shows.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <array>
#include <functional>

#include "LabelCallSupport.h"
#include "base/DateTimeValue.h"
#include "draw/TDrawBoxLabel.h"
#include "label/TVeltropBoxData.h"
#include "label/TVeltropData.h"

namespace {

const QString Survey = QStringLiteral(u"県道改良工事\\地質調査業務");
const QString Company = QStringLiteral(u"北陸地質株式会社");

// Depths are fixed at 0.00 to 16.43, a missing date is stored as 0, and the number is 1/3 whatever
// the site.
TBoxLabelData BoxRow(const QString& site, QDate from = {}, QDate to = {})
{
    TBoxLabelData row;
    row.survey = Survey;
    row.site = site;
    row.st_depth = TDepth(QStringLiteral("0.00"));
    row.ed_depth = TDepth(QStringLiteral("16.43"));
    row.date_from = from.isValid() ? DateTimeOfDate(from) : 0;
    row.date_to = to.isValid() ? DateTimeOfDate(to) : 0;
    row.company = Company;
    row.number = QStringLiteral("1/3");
    return row;
}

void UseStyle(TVeltropBoxData& document, TBoxLabelStyle style)
{
    document.Setup.style = style;
}

// A paginated document of one row in the style.
void OneRow(TVeltropBoxData& document, TBoxLabelStyle style, const TBoxLabelData& row)
{
    UseStyle(document, style);
    document.AddLabel(row);
    document.UpdateSheets();
}

// The page's calls after attaching, in the coordinates of the first label.
QStringList DrawFirstPage(TVeltropBoxData& document, int deviceType = 2)
{
    // A fresh drawer for each call, so no state carries over between pages or tests.
    TDrawBoxLabel drawer;
    return DrawFirstPageCalls(drawer, document, deviceType);
}

// What the facade records for a size in points.
QString FontPoint(int points)
{
    // The expected string is read back from a fresh facade, so it follows whatever format the
    // facade uses; value(0) gives an empty string if nothing was logged.
    PlacementFacade drawIF(1);
    drawIF.SetFontPoint(points);
    return drawIF.Log.value(0);
}

QStringList Lines(std::initializer_list<std::array<int, 4>> lines)
{
    QStringList calls;
    for (const auto& l : lines)
        calls << Line(l[0], l[1], l[2], l[3]);
    return calls;
}

QStringList HorizontalLines(const QList<int>& ys, int width)
{
    QStringList calls;
    for (int y : ys)
        calls << Line(0, y, width, y);
    return calls;
}

// Draws left, right, top and bottom at pen width 5, then restores width 1; PositionsShown uses the
// width-5 call to spot a frame.
QStringList OuterFrame(int width, int height)
{
    return QStringList{QStringLiteral("SetPenWidth 5")}
           + Lines({{0, 0, 0, height}, {width, 0, width, height}, {0, 0, width, 0}, {0, height, width, height}})
           + QStringList{QStringLiteral("SetPenWidth 1")};
}

void ExpectSameCalls(const QStringList& calls, const QStringList& expected)
{
    // Runs to the longer list; value() past the end yields an empty string, so a missing or extra
    // call fails with its index.
    for (qsizetype i = 0; i < std::max(calls.size(), expected.size()); ++i)
        EXPECT_EQ(calls.value(i).toStdString(), expected.value(i).toStdString()) << "call " << i;
}

TEST(TDrawBoxLabelTest, Box1OnTheDefaultsMatchesCallForCall)
{
    TVeltropBoxData document;
    OneRow(document, TBoxLabelStyle::Box1, BoxRow(QStringLiteral("B-3")));
    const TBoxLabelSetup& setup = document.Setup;
    // Five setup calls come first (size, width, origin, pen and text colour); the frame starts at
    // index 5.
    QStringList expected{FontPoint(14), QStringLiteral("SetFontWidth 100"), QStringLiteral("SetOrigin 550,875"),
        QStringLiteral("SetPenColor 0"), QStringLiteral("SetTextColor 0"), QStringLiteral("SetPenWidth 1")};
    // Eight rows of 3550 / 8 = 443.75 each; the expected lines are truncated row boundaries, where
    // 2 rows give 887, 5 give 2218.75 → 2218 and 7 give 3106. So the survey and company bands take
    // two rows each and the other bands one.
    expected << Line(2500, 0, 2500, 3550) << HorizontalLines({887, 1331, 1775, 2218, 3106}, 8500) << OuterFrame(8500, 3550);
    // Captions centre in the 2500-wide column at 1250 with width 2300. Each y is the truncated
    // centre of its band, for example dates at 1775 + 221.875 = 1996.875 → 1996.
    expected << QStringLiteral("SetFontName \"%1\"").arg(setup.item_font_name) << FontPoint(14)
             << Text(1250, 443, 2300, setup.survey_label) << FontPoint(12) << Text(1250, 1109, 2300, setup.site_label)
             << Text(1250, 1553, 2300, setup.depth_label) << Text(1250, 1996, 2300, setup.dates_label)
             << Text(1250, 2662, 2300, setup.company_label) << Text(1250, 3328, 2300, setup.page_number_label);
    // No dates: the survey period's row stays empty and keeps its place.
    expected << QStringLiteral("SetFontName \"%1\"").arg(setup.data_font_name) << FontPoint(14)
             << QStringLiteral(u"GetFitWidthRatio 5800 \"県道改良工事\"") << QStringLiteral(u"GetFitWidthRatio 5800 \"地質調査業務\"")
             << QStringLiteral("SetFontWidth 94") << Text(5500, 221, 5800, QStringLiteral(u"県道改良工事"))
             << Text(5500, 665, 5800, QStringLiteral(u"地質調査業務")) << QStringLiteral("SetFontWidth 100") << FontPoint(12)
             << Text(5500, 1109, 5800, QStringLiteral("B-3")) << Text(5500, 1553, 5800, QStringLiteral(u"0.00 ～ 16.43m"))
             << Text(5500, 2662, 5800, Company) << Text(5500, 3328, 5800, QStringLiteral("1/3"));
    // The two survey lines sit at a quarter and three quarters of the 887.5 band (221 and 665).
    // The narrowed width is set once for both lines and reset to 100 before the site.
    ExpectSameCalls(DrawFirstPage(document), expected);
}

TEST(TDrawBoxLabelTest, Box2WithTitleAndSideBox)
{
    for (bool number : {true, false}) {
        SCOPED_TRACE(number ? "number shown" : "number off");
        TVeltropBoxData document;
        document.Setup.show_title = true;
        document.Setup.show_number = number;
        OneRow(document, TBoxLabelStyle::Box2, BoxRow(QStringLiteral("B-3"), QDate(2013, 10, 21), QDate(2013, 10, 24)));
        // A survey without a backslash stays on one line.
        document.Labels[0].survey = QStringLiteral(u"県道改良工事");
        const TBoxLabelSetup& setup = document.Setup;
        const QStringList calls = DrawFirstPage(document);

        // Rows are 3550 / 8.5 = 417.65 high. The title band ends at 1.5 rows (626), the survey
        // band at 3.5 rows (1461), then single rows run down to 2714. The line at 2500 runs from
        // 626 for 2923 to 3549, and the side box at 6500 spans the site and depth rows (835).
        QStringList frame{QStringLiteral("SetPenWidth 1")};
        frame << HorizontalLines({626, 1461, 1879, 2297, 2714}, 8500) << QStringLiteral("SetPenWidth 1")
              << Line(2500, 626, 2500, 626 + 2923) << Line(6500, 1461, 6500, 1461 + 835) << OuterFrame(8500, 3550);
        // Index 5 skips the same five setup calls as in box1.
        EXPECT_EQ(calls.mid(5, frame.size()), frame);

        // The title is centred across the whole width at 4250; the survey sits at the centre of
        // its two-row band, 626.47 + 417.65 → 1044.
        QStringList texts{Text(4250, 313, 5800, setup.title), Text(1250, 1044, 2300, setup.survey_label)};
        // The number's caption lands in the side box (centre 7500, width 2000) on the site row,
        // and its value follows on the depth row.
        if (number)
            texts << Text(7500, 1670, 2000, setup.page_number_label);
        // Site and depth narrow to the 2500–6500 column: centre 4500, width 3800.
        texts << Text(1250, 1670, 2300, setup.site_label) << Text(1250, 2088, 2300, setup.depth_label)
              << Text(1250, 2505, 2300, setup.dates_label) << Text(1250, 3132, 2300, setup.company_label)
              << Text(5500, 1044, 5800, QStringLiteral(u"県道改良工事")) << Text(4500, 1670, 3800, QStringLiteral("B-3"));
        if (number)
            texts << Text(7500, 2088, 5800, QStringLiteral("1/3"));
        texts << Text(4500, 2088, 3800, QStringLiteral(u"0.00 ～ 16.43m"))
              << Text(5500, 2505, 5800, QStringLiteral(u"2013年10月21日 ～ 2013年10月24日")) << Text(5500, 3132, 5800, Company);
        EXPECT_EQ(CallsStartingWith(calls, QStringLiteral("TextOutFit")), texts);
        // The title is a caption in the item font at its own size.
        const qsizetype title = calls.indexOf(texts.first());
        ASSERT_GE(title, 2);
        // The two calls just before the title pick the item font and then 18 pt.
        EXPECT_EQ(calls.mid(title - 2, 2), (QStringList{QStringLiteral("SetFontName \"%1\"").arg(setup.item_font_name), FontPoint(18)}));
    }
}

// Each corner gets an L that starts arm outside along the horizontal edge, meets the corner, then
// leaves outward vertically. For corner 8500,3550 with arm 450 that is MoveTo 8950,3550, LineTo
// 8500,3550, LineTo 8500,4000; with the colour calls the list has 2 + 12 + 1 = 15 calls.
QStringList TrimMarks(int width, int height, int arm)
{
    QStringList calls{QStringLiteral("SetPenWidth 1"), QStringLiteral("SetPenColor 8421504")};
    const int corners[4][2] = {{0, 0}, {width, 0}, {0, height}, {width, height}};
    for (const auto& c : corners) {
        const int outX = c[0] == 0 ? -arm : c[0] + arm;
        const int outY = c[1] == 0 ? -arm : c[1] + arm;
        calls << QStringLiteral("MoveTo %1,%2").arg(outX).arg(c[1]) << QStringLiteral("LineTo %1,%2").arg(c[0]).arg(c[1])
              << QStringLiteral("LineTo %1,%2").arg(c[0]).arg(outY);
    }
    calls << QStringLiteral("SetPenColor 0");
    return calls;
}

TEST(TDrawBoxLabelTest, Free1CentresEveryTextAndTrimsTheCorners)
{
    struct Case {
        int horzSpace;
        int arm;
    };
    // A horizontal space of 900 gives an arm of 450, while 2500 gives 1000, less than half of it.
    for (const Case c : {Case{900, 450}, Case{2500, 1000}}) {
        TVeltropBoxData document;
        document.Setup.show_tombow = true;
        document.PaperSetup.horz_space = c.horzSpace;
        OneRow(document, TBoxLabelStyle::Free1, BoxRow(QStringLiteral("B-3"), QDate(2013, 10, 21)));
        const QStringList calls = DrawFirstPage(document);
        // The marks follow the five setup calls directly, with no frame before them.
        EXPECT_EQ(calls.mid(5, 15), TrimMarks(8500, 3550, c.arm)) << c.horzSpace;
        // With 8.5 rows the title takes two rows (centre 417) and the survey 1.5 rows from 835.3
        // (centre 1148). After that each text has one row, so the company is at 2714.7 + 208.8 →
        // 2923. The survey's backslash is dropped and its parts joined.
        const QStringList texts{Text(4250, 417, 8500, document.Setup.title),
            Text(4250, 1148, 8500, QStringLiteral(u"県道改良工事地質調査業務")), Text(4250, 1670, 8500, QStringLiteral("B-3")),
            Text(4250, 2088, 8500, QStringLiteral(u"0.00 ～ 16.43m")), Text(4250, 2505, 8500, QStringLiteral(u"2013年10月21日")),
            Text(4250, 2923, 8500, Company), Text(4250, 3341, 8500, QStringLiteral("1/3"))};
        EXPECT_EQ(CallsStartingWith(calls, QStringLiteral("TextOutFit")), texts);
        // The free styles never ask a fit question.
        EXPECT_TRUE(CallsStartingWith(calls, QStringLiteral("GetFitWidthRatio")).isEmpty());
        // The title is a data text.
        EXPECT_EQ(calls.indexOf(QStringLiteral("SetFontName \"%1\"").arg(document.Setup.data_font_name)) + 2,
            calls.indexOf(texts.first()));
    }
}

TEST(TDrawBoxLabelTest, Free1WithoutTitleStartsWithTheSurvey)
{
    TVeltropBoxData document;
    document.Setup.title.clear();
    OneRow(document, TBoxLabelStyle::Free1, BoxRow(QStringLiteral("B-3")));
    const QStringList texts = CallsStartingWith(DrawFirstPage(document), QStringLiteral("TextOutFit"));
    ASSERT_FALSE(texts.isEmpty());
    // Without a title the plan has 6.5 rows and the survey's 1.5-row band starts at 0, so its
    // centre is 0.75 rows: 0.75 × 546.15 → 409.
    EXPECT_EQ(texts.first(), Text(4250, static_cast<int>(0.75 * 3550 / 6.5), 8500, QStringLiteral(u"県道改良工事地質調査業務")));
}

TEST(TDrawBoxLabelTest, Free2DrawsExactlyAsFree1)
{
    // Both the preview (1) and the paper (2) device are checked, each with the second position
    // switched off.
    for (int device : {1, 2}) {
        TVeltropBoxData free1;
        TVeltropBoxData free2;
        for (TVeltropBoxData* document : {&free1, &free2}) {
            document->Setup.show_tombow = true;
            for (int i = 0; i < 3; ++i)
                document->AddLabel(BoxRow(QStringLiteral("R%1").arg(i), QDate(2024, 4, 1)));
            document->UpdateSheets();
            document->Sheets[0].SetPrintable(1, 0, false);
        }
        UseStyle(free1, TBoxLabelStyle::Free1);
        UseStyle(free2, TBoxLabelStyle::Free2);
        // Only the style differs, so the whole call lists must match.
        EXPECT_EQ(DrawFirstPage(free2, device), DrawFirstPage(free1, device)) << device;
    }
}

TEST(TDrawBoxLabelTest, RowPlanAndColumnsByStyle)
{
    struct Case {
        const char* name;
        TBoxLabelStyle style;
        std::function<void(TBoxLabelSetup&)> prepare;
        double rows;
        int captionWidth, captionCentreX, dataCentreX, dataTextWidth;
    };
    const auto none = [](TBoxLabelSetup&) {};
    const auto title = [](TBoxLabelSetup& s) { s.show_title = true; };
    const auto noTitle = [](TBoxLabelSetup& s) { s.title.clear(); };
    // Box1 keeps 8 rows even with show_title set, and box2 follows show_title (8.5 or 7 rows). The
    // free styles show the title unless its text is empty (8.5 or 6.5 rows). They have no caption
    // column, so caption width and centre are 0 and the data spans all 8500.
    const Case cases[] = {
        {"box1", TBoxLabelStyle::Box1, title, 8, 2500, 1250, 5500, 5800},
        {"box2 with title", TBoxLabelStyle::Box2, title, 8.5, 2500, 1250, 5500, 5800},
        {"box2 without title", TBoxLabelStyle::Box2, none, 7, 2500, 1250, 5500, 5800},
        {"free1 with title", TBoxLabelStyle::Free1, none, 8.5, 0, 0, 4250, 8500},
        {"free2 without title", TBoxLabelStyle::Free2, noTitle, 6.5, 0, 0, 4250, 8500},
    };
    for (const Case& c : cases) {
        TVeltropBoxData document;
        UseStyle(document, c.style);
        c.prepare(document.Setup);
        PlacementFacade drawIF(1);
        TDrawBoxLabel drawer;
        // Attach alone fills in the plan; nothing is drawn.
        drawer.Attach(&drawIF, &document, document.PaperSetup);
        EXPECT_DOUBLE_EQ(drawer.RowHeight, 3550 / c.rows) << c.name;
        EXPECT_EQ(drawer.CaptionWidth, c.captionWidth) << c.name;
        EXPECT_EQ(drawer.CaptionCentreX, c.captionCentreX) << c.name;
        EXPECT_EQ(drawer.DataCentreX, c.dataCentreX) << c.name;
        EXPECT_EQ(drawer.DataTextWidth, c.dataTextWidth) << c.name;
        // Labels per page and pitch are the same in every style.
        EXPECT_EQ(drawer.LabelsPerPage, 12) << c.name;
        EXPECT_EQ(drawer.PitchX, 9400) << c.name;
    }
}

// The survey and the site of the row, each with backslashes, as drawn in each style.
TEST(TDrawBoxLabelTest, BackslashesByStyle)
{
    struct Case {
        TBoxLabelStyle style;
        const char16_t* survey;
        QStringList texts;
    };
    // box2 without a title: one row is 3550 / 7 high, the survey band's lines lie at 253 and 760.
    const Case cases[] = {
        {TBoxLabelStyle::Box1, u"甲", {Text(5500, 443, 5800, QStringLiteral(u"甲"))}},
        {TBoxLabelStyle::Box1, u"甲\\乙", {Text(5500, 221, 5800, QStringLiteral(u"甲")), Text(5500, 665, 5800, QStringLiteral(u"乙"))}},
        {TBoxLabelStyle::Box1, u"甲\\乙\\丙", {Text(5500, 221, 5800, QStringLiteral(u"甲")), Text(5500, 665, 5800, QStringLiteral(u"乙"))}},
        {TBoxLabelStyle::Box1, u"\\", {}},
        {TBoxLabelStyle::Box2, u"甲", {Text(5500, 507, 5800, QStringLiteral(u"甲"))}},
        {TBoxLabelStyle::Box2, u"甲\\乙", {Text(5500, 253, 5800, QStringLiteral(u"甲")), Text(5500, 760, 5800, QStringLiteral(u"乙"))}},
        {TBoxLabelStyle::Box2, u"甲\\乙\\丙", {Text(5500, 253, 5800, QStringLiteral(u"甲")), Text(5500, 760, 5800, QStringLiteral(u"乙"))}},
        {TBoxLabelStyle::Box2, u"\\", {}},
        {TBoxLabelStyle::Free1, u"甲", {Text(4250, 1148, 8500, QStringLiteral(u"甲"))}},
        {TBoxLabelStyle::Free1, u"甲\\乙", {Text(4250, 1148, 8500, QStringLiteral(u"甲乙"))}},
        {TBoxLabelStyle::Free2, u"甲\\乙\\丙", {Text(4250, 1148, 8500, QStringLiteral(u"甲乙丙"))}},
        {TBoxLabelStyle::Free1, u"\\", {}},
    };
    for (const Case& c : cases) {
        const QString survey = QString::fromUtf16(c.survey);
        SCOPED_TRACE(QStringLiteral("style %1, survey %2").arg(static_cast<int>(c.style)).arg(survey).toStdString());
        TVeltropBoxData document;
        // The site and company carry backslashes too, to show which texts the splitting rule
        // applies to.
        TBoxLabelData row = BoxRow(QStringLiteral("B\\3"));
        row.survey = survey;
        row.company = QStringLiteral(u"北陸\\地質");
        OneRow(document, c.style, row);
        const QStringList calls = DrawFirstPage(document);
        // Data texts start at the last switch to the data font; in the free styles the title comes
        // first among them.
        const qsizetype dataFont = calls.lastIndexOf(QStringLiteral("SetFontName \"%1\"").arg(document.Setup.data_font_name));
        ASSERT_GE(dataFont, 0);
        const QStringList data = calls.mid(dataFont);
        // In the pattern the doubled backslash matches one literal backslash, so the site must be
        // drawn unchanged.
        const qsizetype siteAt = data.indexOf(QRegularExpression(QStringLiteral(R"(^TextOutFit .*"B\\3"$)")));
        ASSERT_GE(siteAt, 0) << "the site keeps its backslash";
        const QStringList surveyCalls = data.mid(0, siteAt);
        // In the free styles the leading title text is skipped before comparing.
        EXPECT_EQ(CallsStartingWith(surveyCalls, QStringLiteral("TextOutFit")).mid(c.style == TBoxLabelStyle::Free1 || c.style == TBoxLabelStyle::Free2 ? 1 : 0), c.texts);
        const QStringList widths = CallsStartingWith(surveyCalls, QStringLiteral("SetFontWidth"));
        // After any narrowing the width is back to 100 before the site.
        if (!widths.isEmpty()) {
            EXPECT_EQ(widths.last(), QStringLiteral("SetFontWidth 100"));
        }
        // The company splits like the survey in the framed styles and is joined in the others.
        const QStringList company = CallsStartingWith(data.mid(siteAt), QStringLiteral("TextOutFit"));
        const bool framed = c.style == TBoxLabelStyle::Box1 || c.style == TBoxLabelStyle::Box2;
        EXPECT_EQ(company.filter(QStringLiteral(u"\"北陸\"")).size(), framed ? 1 : 0);
        EXPECT_EQ(company.filter(QStringLiteral(u"\"北陸地質\"")).size(), framed ? 0 : 1);
    }
}

// What each position of a page shows, one entry per label origin: "fill", "marks" (trim marks),
// "frame" and "text" (captions or data texts), in the order they are drawn.
QStringList PositionsShown(const QStringList& calls)
{
    QStringList shown;
    QString previous;
    for (const QString& call : calls) {
        // Only a MoveTo right after the trim marks' pen colour counts as marks, so other MoveTo
        // calls are not counted.
        const bool afterGrey = previous == QLatin1String("SetPenColor 8421504");
        previous = call;
        // Each origin opens a new entry, even if nothing follows it; calls before the first origin
        // are skipped.
        if (call.startsWith(QLatin1String("SetOrigin"))) {
            shown << QString();
            continue;
        }
        if (shown.isEmpty())
            continue;
        QString& label = shown.last();
        QString part;
        if (call.startsWith(QLatin1String("FillRect")))
            part = QStringLiteral("fill");
        else if (call.startsWith(QLatin1String("MoveTo")) && afterGrey)
            part = QStringLiteral("marks");
        else if (call.startsWith(QLatin1String("SetPenWidth 5")))
            part = QStringLiteral("frame");
        else if (call.startsWith(QLatin1String("TextOutFit")))
            part = QStringLiteral("text");
        // Only a repeat of the last part collapses: many texts give one "text", but text, marks,
        // text gives "text marks text".
        if (!part.isEmpty() && !label.endsWith(part))
            label += (label.isEmpty() ? QString() : QStringLiteral(" ")) + part;
    }
    return shown;
}

TEST(TDrawBoxLabelTest, WhatEachPositionShows)
{
    struct Case {
        const char* name;
        TBoxLabelStyle style;
        int device;
        int rows;
        QStringList expected;
    };
    // Four positions, the second switched off; on paper its origin is set and nothing drawn.
    const Case cases[] = {
        {"free1 preview", TBoxLabelStyle::Free1, 1, 2, {"marks text", "fill marks", "marks text", "marks"}},
        {"free1 paper", TBoxLabelStyle::Free1, 2, 2, {"marks text", "", "marks text"}},
        {"box1 preview", TBoxLabelStyle::Box1, 1, 2, {"frame text", "fill frame text", "frame text", "frame text"}},
        {"box1 paper", TBoxLabelStyle::Box1, 2, 2, {"frame text", "", "frame text"}},
        {"free1 empty", TBoxLabelStyle::Free1, 1, 0, {"", "", "", ""}},
        {"box2 empty", TBoxLabelStyle::Box2, 2, 0, {"frame text", "frame text", "frame text", "frame text"}},
    };
    // The preview fills the switched-off position and draws all four. On paper the entries stop at
    // the last row's position, so two rows at positions 1 and 3 give three entries. With no rows
    // box2 still draws frame and captions everywhere, while free1 draws nothing.
    for (const Case& c : cases) {
        TVeltropBoxData document;
        document.Setup.show_tombow = true;
        document.PaperSetup.vert_labels = 2;
        UseStyle(document, c.style);
        for (int i = 0; i < c.rows; ++i)
            document.AddLabel(BoxRow(QStringLiteral("R%1").arg(i)));
        document.UpdateSheets();
        document.Sheets[0].SetPrintable(1, 0, false);
        const QStringList calls = DrawFirstPage(document, c.device);
        EXPECT_EQ(PositionsShown(calls), c.expected) << c.name;
        // Captions only in the framed styles; the title only with a row.
        if (c.style == TBoxLabelStyle::Free1) {
            // Free1 has no captions, so the title appears once per drawn row and not at all with
            // zero rows.
            EXPECT_EQ(calls.filter(QStringLiteral("\"%1\"").arg(document.Setup.title)).size(), c.rows) << c.name;
        }
    }
}

TEST(TDrawBoxLabelTest, EmptyRowPlanDrawsTheFrameAlone)
{
    for (TBoxLabelStyle style : {TBoxLabelStyle::Box1, TBoxLabelStyle::Box2, TBoxLabelStyle::Free1}) {
        TVeltropBoxData document;
        TBoxLabelSetup& setup = document.Setup;
        // Every caption and the title are off and the title text is emptied, and the expected call
        // list holds no text although the row has data; box2 alone keeps the number shown.
        setup.show_survey_label = setup.show_site_label = setup.show_depth_label = false;
        setup.show_date_label = setup.show_company_label = setup.show_title = false;
        setup.title.clear();
        setup.show_number = style == TBoxLabelStyle::Box2;
        setup.show_tombow = true;
        OneRow(document, style, BoxRow(QStringLiteral("B-3")));
        const QStringList calls = DrawFirstPage(document, 1);
        EXPECT_TRUE(CallsStartingWith(calls, QStringLiteral("TextOutFit")).isEmpty()) << static_cast<int>(style);
        // Lines are still drawn with every text gone.
        EXPECT_FALSE(CallsStartingWith(calls, QStringLiteral("MoveTo")).isEmpty()) << static_cast<int>(style);
    }
}

TEST(TDrawBoxLabelTest, ADocumentOfAnotherKindIsNotDrawn)
{
    TVeltropData bottles;
    bottles.labels.resize(2);
    bottles.UpdateSheets();
    PlacementFacade drawIF(1);
    TDrawBoxLabel drawer;
    drawer.Attach(&drawIF, &bottles, bottles.PaperSetup);
    // The calls made by Attach are cleared, so only what DrawPage records is checked.
    drawIF.Log.clear();
    drawer.DrawPage(0);
    // A document that is not a box document draws nothing at all.
    EXPECT_TRUE(drawIF.Log.isEmpty());
}

} // namespace
