/*
 * Checks the about box: ShortVersionText keeps only the first two dot-separated parts of a
 * version, and ShowAboutBox, answered by AnsweredDialogs instead of a person, shows the fixed
 * title, the product name and "version" plus the short version. Both labels must sit centred on
 * the panel, to within one pixel.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "AnsweredDialogs.h"
#include "ui/About.h"

namespace {

TEST(ShortVersionText, KeepsMajorAndMinorNumber)
{
    const struct {
        const char* version;
        const char* shown;
    } cases[] = {{"2.10.3.0", "2.10"}, {"1.0.0", "1.0"}, {"3.4", "3.4"}, {"7", "7"}, {"", ""}};
    for (const auto& c : cases)
        EXPECT_EQ(ShortVersionText(QString::fromUtf8(c.version)), QString::fromUtf8(c.shown)) << c.version;
}

// The horizontal middle of a label, in the panel's coordinates.
int MiddleOf(const QLabel& label)
{
    return label.geometry().left() + label.width() / 2;
}

TEST(AboutBox, ShowsTheTitleAndTheShortVersionCentred)
{
    const QString programVersion = QCoreApplication::applicationVersion();
    // The application version is process-wide state, so each case sets it before the box is made.
    // The empty case shows that the "version " prefix stays with nothing after it. The saved
    // version is put back after the loop so later tests see the real one.
    for (const char* version : {"2.10.3.0", ""}) {
        QCoreApplication::setApplicationVersion(QString::fromUtf8(version));
        bool shown = false;
        AnsweredDialogs<TAboutBox> answers([&](TAboutBox& box) {
            shown = true;
            box.show();
            EXPECT_EQ(box.windowTitle(), QStringLiteral("バージョン情報"));
            EXPECT_EQ(box.ProductName->text(), QStringLiteral("QB ヴェルトロップ"));
            EXPECT_EQ(box.Version->text(), *version ? QStringLiteral("version 2.10") : QStringLiteral("version "));
            const int middle = box.AboutPanel->width() / 2;
            EXPECT_LE(std::abs(MiddleOf(*box.ProductName) - middle), 1);
            EXPECT_LE(std::abs(MiddleOf(*box.Version) - middle), 1);
            EXPECT_LT(box.Version->width(), box.AboutPanel->width() / 2);
            box.OKButton->click();
        });
        ShowAboutBox(nullptr, QStringLiteral("QB ヴェルトロップ"));
        EXPECT_TRUE(shown);
    }
    QCoreApplication::setApplicationVersion(programVersion);
}

}  // namespace
