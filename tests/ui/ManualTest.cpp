/*
 * Tests OpenManual, which hands a manual path to the shell opener and reports failures.
 * RecordingOpener collects the paths that would be opened, and MessageRecorder collects the
 * messages shown. A bare name is taken from the program's folder rather than the current one, and
 * a full path is passed on whole. When the file is missing or the opener refuses, OpenManual
 * returns false and shows one message naming the resolved path.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include "RecordingOpener.h"
#include "TestSupport.h"
#include "base/Qdexeca.h"
#include "ui/Manual.h"

namespace {

// Stays in another folder while it lives.
class InFolder {
public:
    // Saves the current folder before switching, so the destructor can return to it and later
    // tests see the original folder.
    explicit InFolder(const QString& folder) : previous(QDir::currentPath()) { QDir::setCurrent(folder); }
    ~InFolder() { QDir::setCurrent(previous); }

private:
    QString previous;
};

TEST(OpenManual, TheBareNameIsTakenBesideTheProgram)
{
    // The build places the manual beside this test program as beside the real one.
    const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath(ManualFileName);
    ASSERT_TRUE(QFileInfo::exists(beside)) << beside.toStdString();
    // A file with the same name in the current folder acts as a decoy that must not be chosen.
    QTemporaryDir elsewhere;
    ASSERT_TRUE(WriteFileBytes(elsewhere.filePath(ManualFileName), "not this one"));
    InFolder in(elsewhere.path());
    RecordingOpener opener;
    MessageRecorder messages;
    EXPECT_TRUE(OpenManual(ManualFileName));
    // Exactly one open is expected, and it must use the path beside the program.
    EXPECT_EQ(opener.opened, QStringList{beside});
    EXPECT_TRUE(messages.Messages().isEmpty());
}

// Blanks in the name must not split the path into several arguments.
TEST(OpenManual, ANameWithAFolderAndBlanksStaysOnePath)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("my manual copy.pdf"));
    ASSERT_TRUE(WriteFileBytes(path, "%PDF"));
    RecordingOpener opener;
    EXPECT_TRUE(OpenManual(path));
    EXPECT_EQ(opener.opened, QStringList{path});
}

TEST(OpenManual, WhatCannotBeOpenedIsReported)
{
    QTemporaryDir folder;
    const QString present = folder.filePath(QStringLiteral("manual.pdf"));
    ASSERT_TRUE(WriteFileBytes(present, "%PDF"));
    const QString missingBeside =
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("missing manual.pdf"));
    // There are three ways to fail: a bare name missing beside the program, a full path that does
    // not exist, and a present file the opener refuses.
    const struct {
        QString name;
        bool desktopOpens;
        QString path;
    } cases[] = {{QStringLiteral("missing manual.pdf"), true, missingBeside},
                 {folder.filePath(QStringLiteral("gone.pdf")), true, folder.filePath(QStringLiteral("gone.pdf"))},
                 {present, false, present}};
    for (const auto& c : cases) {
        // The opener is swapped for one that returns the case's result. The previous opener is put
        // back at the end of the loop, so later cases and tests use it again.
        const ShellOpener previous =
            SetShellOpener([&](const QString&, bool) { return c.desktopOpens; });
        MessageRecorder messages;
        EXPECT_FALSE(OpenManual(c.name)) << c.name.toStdString();
        EXPECT_EQ(messages.Messages(), QStringList{QStringLiteral("マニュアルを開けませんでした\n") + c.path});
        SetShellOpener(previous);
    }
}

}  // namespace
