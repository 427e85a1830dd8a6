// The facade, over a back-end that records what reaches it.
#include <QStringList>
#include <gtest/gtest.h>

#include "base/EQdException.h"
#include "RecordingFacade.h"

namespace {

TEST(QddrawifTest, OriginMovesPointsButNotLengths)
{
    // Under origin (1000, 2000) every point is shifted, but the radius, widths, heights and fit
    // width pass through unchanged; horizontal and vertical lines arrive as a MoveTo and a LineTo.
    // After SetOriginX(0) only y is shifted, and alignments are logged in decimal (0x12 as 18,
    // 0x22 as 34).
    RecordingFacade drawIF;
    ASSERT_TRUE(drawIF.SetDevice(0));
    drawIF.SetOrigin(1000, 2000);
    drawIF.LineTo(50, 60);
    drawIF.DrawCircle(0, 0, 500, true);
    drawIF.DrawHorzLine(10, 20, 300);
    drawIF.DrawVertLine(10, 20, 300);
    drawIF.DrawRectangle(1, 2, 3, 4, false);
    drawIF.DrawTriangle(1, 2, 3, 4, true);
    drawIF.FillRect(TRect{1, 2, 3, 4});
    drawIF.Arc(1, 2, 3, 4, 5, 6, 7, 8);
    drawIF.TextOutFit(5, 6, 700, 0x12, QStringLiteral("a"));
    drawIF.SetOriginX(0);
    drawIF.DrawTextBox(5, 6, 700, 0x22, QStringLiteral("b"));
    const QStringList expected{
        QStringLiteral("LineTo 1050,2060"),
        QStringLiteral("DrawCircle 1000,2000,500,1"),
        QStringLiteral("MoveTo 1010,2020"),
        QStringLiteral("LineTo 1310,2020"),
        QStringLiteral("MoveTo 1010,2020"),
        QStringLiteral("LineTo 1010,2320"),
        QStringLiteral("DrawRectangle 1001,2002,3,4,0"),
        QStringLiteral("DrawTriangle 1001,2002,3,4,1"),
        QStringLiteral("FillRect 1001,2002,1003,2004"),
        QStringLiteral("Arc 1001,2002,1003,2004,1005,2006,1007,2008"),
        QStringLiteral("TextOutFit 1005,2006,700,18 \"a\""),
        QStringLiteral("DrawTextBox 5,2006,700,34 \"b\""),
    };
    // Only the leading entries are compared, so anything logged later does not affect the result.
    EXPECT_EQ(drawIF.Log.mid(0, expected.size()), expected);
}

TEST(QddrawifTest, ClipRectIsKeptAbsolute)
{
    // The clip rectangle is stored in absolute terms when it is set, so one set under origin (10,
    // 20) stays shifted after the origin goes back to zero.
    TQdDrawIF drawIF;
    drawIF.SetOrigin(10, 20);
    drawIF.SetClipRect(TRect{0, 0, 100, 100});
    drawIF.SetOrigin(0, 0);
    TRect clip;
    drawIF.GetClipRect(clip);
    EXPECT_EQ(clip, (TRect{10, 20, 110, 120}));
}

TEST(QddrawifTest, TextsDropWhenEmptyAndDrawControlCharactersAsSpaces)
{
    RecordingFacade drawIF;
    drawIF.SetDevice(0);
    // Empty texts never reach the back-end. In TextOut, TextOutFit and GetFitWidthRatio each
    // control character (CR, LF, tab, DEL, C1 0x9F) becomes one space, while DrawTextBox passes CR
    // and LF through, and a no-break space or kana is left alone.
    drawIF.TextOut(0, 0, 0, QString());
    drawIF.TextOutFit(0, 0, 100, 0, QString());
    drawIF.DrawTextBox(0, 0, 100, 0, QString());
    EXPECT_TRUE(drawIF.Log.isEmpty());

    drawIF.TextOut(0, 0, 0, QStringLiteral("A\r\nB"));
    drawIF.TextOutFit(0, 0, 100, 0, QStringLiteral(u"\tC\u007F\u009F"));
    EXPECT_EQ(drawIF.GetFitWidthRatio(100, QStringLiteral("D\x01")), 55);
    drawIF.DrawTextBox(0, 0, 100, 0, QStringLiteral("E\r\nF"));
    const QStringList expected{
        QStringLiteral("TextOut 0,0,0 \"A  B\""),
        QStringLiteral("TextOutFit 0,0,100,0 \" C  \""),
        QStringLiteral("GetFitWidthRatio 100 \"D \""),
        QStringLiteral("DrawTextBox 0,0,100,0 \"E\r\nF\""),
    };
    EXPECT_EQ(drawIF.Log, expected);
    EXPECT_EQ(SpacedControlCharacters(QStringLiteral(u"\u00A0あ")), QStringLiteral(u"\u00A0あ"));
}

TEST(QddrawifTest, FitRatioOfNoWidthIsAHundredWithoutMeasuring)
{
    // A width of zero or less returns 100 before the back-end is asked, so nothing is logged.
    RecordingFacade drawIF;
    drawIF.SetDevice(0);
    EXPECT_EQ(drawIF.GetFitWidthRatio(0, QStringLiteral("x")), 100);
    EXPECT_EQ(drawIF.GetFitWidthRatio(-5, QStringLiteral("x")), 100);
    EXPECT_TRUE(drawIF.Log.isEmpty());
}

TEST(QddrawifTest, FontPointsBecomeHeights)
{
    RecordingFacade drawIF;
    drawIF.SetDevice(0);
    // The heights grow with the points (9 → 266, 10 → 296, 12 → 355) and are not
    // FontHeightOfPoints, which gives 317 for 9.
    for (int points : {10, 9, 12})
        drawIF.SetFontPoint(points);
    EXPECT_EQ(drawIF.Log, (QStringList{QStringLiteral("SetFontHeight 296"), QStringLiteral("SetFontHeight 266"),
                              QStringLiteral("SetFontHeight 355")}));
}

TEST(QddrawifTest, DeviceSwitchesKeepOrReplaceTheBackEnd)
{
    // A new facade is on device 1 and has a picture; selecting 1 again keeps the same back-end,
    // devices 3 and -1 are refused and change nothing, and NewPage on the preview does nothing.
    // Device 2 has no picture, and leaving it destroys its back-end, which is the last log entry.
    RecordingFacade drawIF;
    EXPECT_EQ(drawIF.GetDevice(), 1);
    QPicture* picture = drawIF.GetMetafile();
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(drawIF.SetDevice(1));
    EXPECT_EQ(drawIF.GetMetafile(), picture) << "the same back-end is kept";
    EXPECT_FALSE(drawIF.SetDevice(3));
    EXPECT_FALSE(drawIF.SetDevice(-1));
    EXPECT_EQ(drawIF.GetDevice(), 1);
    drawIF.NewPage(); // nothing on the preview

    ASSERT_TRUE(drawIF.SetDevice(2));
    EXPECT_EQ(drawIF.GetMetafile(), nullptr);
    drawIF.SetDrawMode(1);
    EXPECT_TRUE(drawIF.SetDevice(1));
    EXPECT_EQ(drawIF.Log.last(), QStringLiteral("destroyed"));
}

TEST(QddrawifTest, FailedPrintRunAbortsTheJobAndReturnsToThePreview)
{
    // The log ends after the second page with AbortDoc and the back-end's destruction, and once
    // the exception has left the run the facade is back on device 1 with a picture.
    RecordingFacade drawIF(2);
    EXPECT_THROW(
        {
            TQdPrintRun run(drawIF, nullptr);
            drawIF.BeginDoc();
            for (int page = 0; page < 3; ++page) {
                if (page > 0)
                    drawIF.NewPage();
                drawIF.BeginDraw();
                drawIF.EndDraw();
            }
            drawIF.EndDoc();
        },
        EQdException);
    EXPECT_EQ(drawIF.GetDevice(), 1);
    EXPECT_NE(drawIF.GetMetafile(), nullptr);
    EXPECT_EQ(drawIF.Log, (QStringList{QStringLiteral("BeginDoc "), QStringLiteral("BeginDraw "),
                              QStringLiteral("EndDraw "), QStringLiteral("NewPage "), QStringLiteral("BeginDraw "),
                              QStringLiteral("EndDraw "), QStringLiteral("AbortDoc "), QStringLiteral("destroyed")}));
}

TEST(QddrawifTest, FinishedPrintRunReturnsToThePreviewWithNothingToAbort)
{
    // While the run lives the facade is on device 2; a finished job ends without AbortDoc, and the
    // run's end returns the facade to device 1.
    RecordingFacade drawIF;
    {
        TQdPrintRun run(drawIF, nullptr);
        EXPECT_EQ(drawIF.GetDevice(), 2);
        drawIF.BeginDoc();
        drawIF.EndDoc();
    }
    EXPECT_EQ(drawIF.GetDevice(), 1);
    EXPECT_EQ(drawIF.Log, (QStringList{QStringLiteral("BeginDoc "), QStringLiteral("EndDoc "), QStringLiteral("destroyed")}));
}

} // namespace
