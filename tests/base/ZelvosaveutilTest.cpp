#include <gtest/gtest.h>

#include "TestSupport.h"
#include "base/QdJson.h"
#include "base/Zelvosaveutil.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <unistd.h>

namespace {

// One save of the given bytes through a temporary file, as the JSON writer does it.
bool SaveBytes(const QString& target, const QByteArray& bytes, bool keepBackup = true)
{
    TSaveByTempFile save;
    if (!save.Begin(target, false))
        return false;
    if (!WriteFileBytes(save.TempFileName, bytes)) {
        save.Discard();
        return false;
    }
    return save.Commit(keepBackup);
}

QByteArray JsonText(int value)
{
    return "{\r\n  \"n\": " + QByteArray::number(value) + "\r\n}";
}

bool SaveJson(const QString& target, int value)
{
    TQdJsonObject root;
    root.Add(NewJsonInteger("n", value));
    return root.SaveToFile(target);
}

} // namespace

TEST(TSaveByTempFile, BeginMakesAnEmptyTemporaryFileBesideTheTarget)
{
    QTemporaryDir dir;
    const QString target = dir.filePath("doc.slm");
    TSaveByTempFile save;
    EXPECT_EQ(save.Prefix, "ZL~");
    EXPECT_FALSE(save.HideBackup);
    ASSERT_TRUE(save.Begin(target, false));

    EXPECT_EQ(save.FileName, target);
    const QFileInfo temp(save.TempFileName);
    EXPECT_EQ(temp.absolutePath(), QFileInfo(target).absolutePath());
    EXPECT_TRUE(temp.fileName().startsWith("ZL~"));
    EXPECT_TRUE(temp.isFile());
    EXPECT_EQ(temp.size(), 0);

    TSaveByTempFile second;
    ASSERT_TRUE(second.Begin(target, false));
    EXPECT_NE(second.TempFileName, save.TempFileName);

    save.Discard();
    second.Discard();
    EXPECT_TRUE(FileNamesIn(dir.path()).isEmpty());
}

TEST(TSaveByTempFile, BeginFailsWhereNoFileCanBeMade)
{
    QTemporaryDir dir;
    ASSERT_TRUE(WriteFileBytes(dir.filePath("plain"), "x"));
    for (const QString& target : {dir.filePath("missing/doc.slm"), dir.filePath("plain/doc.slm")}) {
        TSaveByTempFile save;
        EXPECT_FALSE(save.Begin(target, false)) << target.toStdString();
        EXPECT_TRUE(save.TempFileName.isEmpty());
        save.Discard();
        EXPECT_FALSE(save.Commit(true));
    }
    EXPECT_EQ(FileNamesIn(dir.path()), QStringList{"plain"});
}

TEST(TSaveByTempFile, EachSaveKeepsThePreviousContentAsBackup)
{
    QTemporaryDir dir;
    const QString target = dir.filePath("doc.slm");
    ASSERT_TRUE(SaveBytes(target, "first"));
    EXPECT_EQ(FileNamesIn(dir.path()), QStringList{"doc.slm"});
    EXPECT_EQ(ReadFileBytes(target), "first");

    ASSERT_TRUE(SaveBytes(target, "second"));
    ASSERT_TRUE(SaveBytes(target, "third"));
    EXPECT_EQ(FileNamesIn(dir.path()), QStringList({"doc.bak", "doc.slm"}));
    EXPECT_EQ(ReadFileBytes(target), "third");
    EXPECT_EQ(ReadFileBytes(dir.filePath("doc.bak")), "second");
}

TEST(TSaveByTempFile, NewTargetLeavesAnExistingBackupAlone)
{
    QTemporaryDir dir;
    ASSERT_TRUE(WriteFileBytes(dir.filePath("doc.bak"), "older"));
    ASSERT_TRUE(SaveBytes(dir.filePath("doc.slm"), "new"));
    EXPECT_EQ(ReadFileBytes(dir.filePath("doc.bak")), "older");
    EXPECT_EQ(ReadFileBytes(dir.filePath("doc.slm")), "new");
}

TEST(TSaveByTempFile, WithoutBackupTheOldContentIsReplaced)
{
    QTemporaryDir dir;
    const QString target = dir.filePath("doc.slm");
    ASSERT_TRUE(WriteFileBytes(target, "old"));
    ASSERT_TRUE(WriteFileBytes(dir.filePath("doc.bak"), "older"));
    ASSERT_TRUE(SaveBytes(target, "new", false));
    EXPECT_EQ(ReadFileBytes(target), "new");
    EXPECT_EQ(ReadFileBytes(dir.filePath("doc.bak")), "older");
    EXPECT_EQ(FileNamesIn(dir.path()).size(), 2);
}

TEST(TSaveByTempFile, BackupNameReplacesOnlyTheLastExtension)
{
    struct Case {
        QString target;
        QString backup; // empty: no backup remains
    };
    const Case cases[] = {
        {"doc.slm", "doc.bak"},
        {"setting_b.slms", "setting_b.bak"},
        {"archive.tar.slm", "archive.tar.bak"},
        {"noext", "noext.bak"},
        {"a.dir/noext", "a.dir/noext.bak"},
        {"a.dir/doc.slb", "a.dir/doc.bak"},
        {"doc.bak", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target.toStdString());
        QTemporaryDir dir;
        const QString target = dir.filePath(c.target);
        const QString folder = QFileInfo(target).absolutePath();
        ASSERT_TRUE(QDir().mkpath(folder));
        ASSERT_TRUE(WriteFileBytes(target, "old"));
        ASSERT_TRUE(SaveBytes(target, "new"));
        EXPECT_EQ(ReadFileBytes(target), "new");
        QStringList expected{QFileInfo(target).fileName()};
        if (!c.backup.isEmpty()) {
            EXPECT_EQ(ReadFileBytes(dir.filePath(c.backup)), "old");
            expected.append(QFileInfo(c.backup).fileName());
            expected.sort();
        }
        EXPECT_EQ(FileNamesIn(folder), expected);
    }
}

TEST(TSaveByTempFile, DirectModeLeavesTheTargetToTheCaller)
{
    QTemporaryDir dir;
    const QString target = dir.filePath("doc.slm");
    TSaveByTempFile save;
    ASSERT_TRUE(save.Begin(target, true));
    EXPECT_EQ(save.TempFileName, target);
    ASSERT_TRUE(WriteFileBytes(save.TempFileName, "direct"));
    EXPECT_TRUE(save.Commit(true));
    save.Discard();
    EXPECT_EQ(FileNamesIn(dir.path()), QStringList{"doc.slm"});
    EXPECT_EQ(ReadFileBytes(target), "direct");
}

TEST(JsonSaveToFile, WritesTheTextAndKeepsTheBackup)
{
    QTemporaryDir dir;
    const QString target = dir.filePath("setting.slm");
    ASSERT_TRUE(SaveJson(target, 1));
    ASSERT_TRUE(SaveJson(target, 2));
    EXPECT_EQ(ReadFileBytes(target), JsonText(2));
    EXPECT_EQ(ReadFileBytes(dir.filePath("setting.bak")), JsonText(1));
    EXPECT_EQ(FileNamesIn(dir.path()), QStringList({"setting.bak", "setting.slm"}));

    TQdJsonObject loaded;
    ASSERT_TRUE(loaded.LoadFromFile(target));
    EXPECT_EQ(loaded.GetInteger("n", 0), 2);
}

// Every failure gives false, keeps the old file under its name and leaves no
// temporary file behind.
TEST(JsonSaveToFile, FailuresKeepTheOldFile)
{
    struct Case {
        const char* name;
        QString target;        // relative to the folder
        QStringList prepare;   // folders to make first
    };
    const Case cases[] = {
        {"folder missing", "missing/doc.slm", {}},
        {"folder is a file", "doc.slm/inner.slm", {}},
        {"target is a folder", "folder.slm", {"folder.slm"}},
        {"backup name is a folder", "doc.slm", {"doc.bak"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        ASSERT_TRUE(WriteFileBytes(dir.filePath("doc.slm"), "old"));
        for (const QString& folder : c.prepare)
            ASSERT_TRUE(QDir(dir.path()).mkpath(folder));
        const QStringList before = FileNamesIn(dir.path());

        EXPECT_FALSE(SaveJson(dir.filePath(c.target), 1));
        EXPECT_EQ(ReadFileBytes(dir.filePath("doc.slm")), "old");
        EXPECT_EQ(FileNamesIn(dir.path()), before);
        for (const QString& folder : c.prepare)
            EXPECT_TRUE(FileNamesIn(dir.filePath(folder)).isEmpty());
    }
}

TEST(JsonSaveToFile, ReadOnlyFolderKeepsTheOldFile)
{
    QTemporaryDir dir;
    const QString target = dir.filePath("doc.slm");
    ASSERT_TRUE(WriteFileBytes(target, "old"));
    ASSERT_TRUE(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    const bool writable = ::access(QFile::encodeName(dir.path()).constData(), W_OK) == 0;
    if (!writable) {
        EXPECT_FALSE(SaveJson(target, 1));
        EXPECT_EQ(ReadFileBytes(target), "old");
        EXPECT_EQ(FileNamesIn(dir.path()), QStringList{"doc.slm"});
    }
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (writable)
        GTEST_SKIP() << "running with rights that write into any folder";
}
