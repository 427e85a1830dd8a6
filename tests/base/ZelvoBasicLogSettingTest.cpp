/*
 * Tests the log setting object, which picks and records a per-user setting folder, keeps an
 * app-data folder and copies initial files into it. Each test runs inside a SettingsSandbox, and
 * the folder helpers of the fixture name the places under it where the setting is expected to put
 * the default setting folder, the app data and the initial files. StoredFolder and StoreValue read
 * and write the SettingDataFolder value under ProgramKey directly, so a test can plant a value
 * before a setting is constructed and check afterwards what it stored. SandboxedSetting points the
 * initial files at the sandbox's "org" folder, and MakeFile dates files against one shared moment
 * so the copy tests can order source and user files by time.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <filesystem>
#include <memory>

#include "SettingsSandbox.h"
#include "TestSupport.h"
#include "base/RegistryStore.h"
#include "base/ZelvoBasicLogSetting.h"

namespace {

namespace fs = std::filesystem;

// No "org/" folder lies beside the test program under this key.
const QString TestAppKey = QStringLiteral("TestLog");
// The key the setting is expected to report for TestAppKey (checked in the first test); both
// registry helpers work on it directly.
const QString ProgramKey = QStringLiteral("\\Software\\ZelvoSoftware\\TestLog");

// Gives nullopt when the key cannot be opened, which the home fallback test uses to show that
// nothing was written; it opens read-only, unlike StoreValue, which passes true to OpenKey.
std::optional<QString> StoredFolder()
{
    TRegistryStore store(TRegistryScope::User);
    if (!store.OpenKeyReadOnly(ProgramKey))
        return std::nullopt;
    return store.ReadString(QStringLiteral("SettingDataFolder"));
}

// The ASSERT_ macros in a void helper end only this helper on failure, so the calling test carries
// on with whatever value the registry then holds.
void StoreValue(const QString& text)
{
    TRegistryStore store(TRegistryScope::User);
    ASSERT_TRUE(store.OpenKey(ProgramKey, true));
    ASSERT_TRUE(store.WriteString(QStringLiteral("SettingDataFolder"), text));
}

fs::path FsPath(const QString& path)
{
    // encodeName gives the same local 8-bit name Qt used when writing, so std::filesystem
    // addresses the same file even for non-ASCII paths.
    return fs::path(QFile::encodeName(path).toStdString());
}

// Writes a file and gives it a last-write time the given number of hours after a moment in the past.
void MakeFile(const QString& path, const QByteArray& content, int hours)
{
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
    ASSERT_TRUE(WriteFileBytes(path, content));
    // Static, so it is computed once and every file dated in the process shares one base moment;
    // lying 1000 hours back keeps base plus the small offsets used here (0 or 5) in the past, and
    // an offset of 5 makes a file five hours newer than one with 0.
    static const fs::file_time_type past = fs::file_time_type::clock::now() - std::chrono::hours(1000);
    fs::last_write_time(FsPath(path), past + std::chrono::hours(hours));
}

// The initial files come from the sandbox instead of "org/" beside the program.
class SandboxedSetting : public TZelvoBasicLogSetting {
public:
    SandboxedSetting(const QString& initialFolder) : TZelvoBasicLogSetting(TestAppKey), initialFolder(initialFolder) {}
    // The slash is appended to match the shape of the default initial folder, which the first test
    // expects to end in "/org/TestLog/".
    QString GetInitialSettingFolder() const override { return initialFolder + QLatin1Char('/'); }

private:
    QString initialFolder;
};

class SettingStoreTest : public ::testing::Test {
protected:
    QString DefaultFolder() const { return sandbox.Path(QStringLiteral("Documents/ZelvoSoftware/TestLog")); }
    // The app-data folder the tests expect the setting to use inside the sandbox; the copy tests
    // read and write user files here.
    QString AppData() const { return sandbox.Path(QStringLiteral(".qttest/share/ZelvoSoftware/TestLog")); }
    QString Org() const { return sandbox.Path(QStringLiteral("org")); }

    SettingsSandbox sandbox;
};

} // namespace

// Constructing the first setting is expected to register it as the instance, create and store the
// default setting folder and create the app-data folder.
TEST_F(SettingStoreTest, FirstRunCreatesAndStoresTheDefaultFolders)
{
    TZelvoBasicLogSetting setting(TestAppKey);
    EXPECT_EQ(TZelvoBasicLogSetting::GetInstance(), &setting);
    EXPECT_EQ(setting.GetRegistryKey(), ProgramKey);
    // An empty name gives the folder itself, with no trailing separator.
    EXPECT_EQ(setting.GetSettingDataFolder(QString()), DefaultFolder());
    EXPECT_TRUE(QFileInfo(DefaultFolder()).isDir());
    EXPECT_EQ(StoredFolder(), DefaultFolder());
    EXPECT_TRUE(QFileInfo(AppData()).isDir());
    EXPECT_TRUE(setting.GetInitialSettingFolder().endsWith(QStringLiteral("/org/TestLog/")));
}

TEST_F(SettingStoreTest, StoredFolderIsUsedOnlyWhenItIsAnExistingAbsoluteFolder)
{
    const QString own = sandbox.Path(QStringLiteral("own/"));
    ASSERT_TRUE(QDir().mkpath(own));
    StoreValue(own);
    {
        TZelvoBasicLogSetting setting(TestAppKey);
        EXPECT_EQ(setting.GetSettingDataFolder(QString()), own);
        EXPECT_EQ(setting.GetSettingDataFolder(QStringLiteral("a.slm")), own + QStringLiteral("/a.slm"));
        // A usable stored folder means the default folder is never created.
        EXPECT_FALSE(QFileInfo(DefaultFolder()).exists());
    }

    const QString gone = sandbox.Path(QStringLiteral("gone"));
    // Three rejected values: an absolute path that does not exist, the relative name "own" and an
    // empty string; each is replaced by the default, which is written back to the registry.
    for (const QString& stored : {gone, QStringLiteral("own"), QString()}) {
        StoreValue(stored);
        TZelvoBasicLogSetting setting(TestAppKey);
        EXPECT_EQ(setting.GetSettingDataFolder(QString()), DefaultFolder()) << stored.toStdString();
        EXPECT_EQ(StoredFolder(), DefaultFolder());
    }
    // A rejected stored path is not created as a side effect.
    EXPECT_FALSE(QFileInfo(gone).exists());

    TRegistryStore store(TRegistryScope::User);
    ASSERT_TRUE(store.OpenKey(ProgramKey, true));
    // A value of the wrong type, here an integer, is treated like a missing one and gives the
    // default folder.
    ASSERT_TRUE(store.WriteInteger(QStringLiteral("SettingDataFolder"), 1));
    TZelvoBasicLogSetting setting(TestAppKey);
    EXPECT_EQ(setting.GetSettingDataFolder(QString()), DefaultFolder());
}

TEST_F(SettingStoreTest, FolderThatCannotBeMadeFallsBackToHome)
{
    // A plain file named "Documents" blocks the default folder from being made, so the setting
    // falls back to the home folder and writes nothing to the registry.
    ASSERT_TRUE(WriteFileBytes(sandbox.Path(QStringLiteral("Documents")), "not a folder"));
    TZelvoBasicLogSetting setting(TestAppKey);
    EXPECT_EQ(setting.GetSettingDataFolder(QString()), QDir::homePath());
    EXPECT_EQ(StoredFolder(), std::nullopt);
}

TEST_F(SettingStoreTest, SetSettingDataFolderTakesOnlyExistingFolders)
{
    TZelvoBasicLogSetting setting(TestAppKey);
    // A folder that does not exist is ignored; both the in-memory folder and the stored value stay
    // at the default.
    setting.SetSettingDataFolder(sandbox.Path(QStringLiteral("missing")));
    EXPECT_EQ(setting.GetSettingDataFolder(QString()), DefaultFolder());
    EXPECT_EQ(StoredFolder(), DefaultFolder());

    const QString other = sandbox.Path(QStringLiteral("other"));
    ASSERT_TRUE(QDir().mkpath(other));
    setting.SetSettingDataFolder(other);
    EXPECT_EQ(setting.GetSettingDataFolder(QString()), other);
    EXPECT_EQ(StoredFolder(), other);
}

TEST_F(SettingStoreTest, PathQueriesCreateTheFolderThePathNeeds)
{
    TZelvoBasicLogSetting setting(TestAppKey);
    // The app-data folder is removed first, so the check below shows that a path query re-creates
    // it.
    ASSERT_TRUE(QDir(AppData()).removeRecursively());
    EXPECT_EQ(setting.GetAppDataFolder(QStringLiteral("RockFormData.dat")), AppData() + QStringLiteral("/RockFormData.dat"));
    EXPECT_TRUE(QFileInfo(AppData()).isDir());
    EXPECT_FALSE(QFileInfo::exists(AppData() + QStringLiteral("/RockFormData.dat")));

    // A leading backslash is turned into a slash and the name is still appended after "/", so the
    // result holds "//".
    EXPECT_EQ(setting.GetAppDataFolder(QStringLiteral("\\RockFormData.dat")), AppData() + QStringLiteral("//RockFormData.dat"));
    // In these cases a last part without a dot ("b") is made as a folder, while a last part with
    // one ("d.e") is taken as a file name and only its parent "c" is made.
    setting.GetAppDataFolder(QStringLiteral("a\\b"));
    EXPECT_TRUE(QFileInfo(AppData() + QStringLiteral("/a/b")).isDir());
    setting.GetAppDataFolder(QStringLiteral("c/d.e"));
    EXPECT_TRUE(QFileInfo(AppData() + QStringLiteral("/c")).isDir());
    EXPECT_FALSE(QFileInfo::exists(AppData() + QStringLiteral("/c/d.e")));
}

TEST_F(SettingStoreTest, GetInstanceWithoutAStoreShowsTheMessageAndThrowsFalse)
{
    {
        // The later construction wins the instance; once both are destroyed, no instance is left
        // for the call below.
        TZelvoBasicLogSetting first(TestAppKey);
        TZelvoBasicLogSetting second(TestAppKey);
        EXPECT_EQ(TZelvoBasicLogSetting::GetInstance(), &second);
    }
    // MessageRecorder captures the message shown, so the test can check its exact text while
    // GetInstance throws the bool false.
    MessageRecorder messages;
    try {
        TZelvoBasicLogSetting::GetInstance();
        ADD_FAILURE() << "no exception";
    } catch (bool value) {
        EXPECT_FALSE(value);
    }
    EXPECT_EQ(messages.Messages(), QStringList{QStringLiteral("Error: ZelvoBasicLogSetting is not initialized.")});
}

// The rule these cases pin down: an org file is copied when the user copy is missing or older, and
// a newer user copy is kept; sub-folders are made as needed and files only the user has are left
// alone; a top-level hidden file and a folder whose name holds a dot are skipped, while a hidden
// file inside a new folder is copied.
TEST_F(SettingStoreTest, InitialFilesAreMergedByTheTimeRule)
{
    MakeFile(Org() + QStringLiteral("/new.txt"), "org", 0);
    MakeFile(Org() + QStringLiteral("/kept.txt"), "org", 0);
    MakeFile(AppData() + QStringLiteral("/kept.txt"), "user", 5);
    MakeFile(Org() + QStringLiteral("/replaced.txt"), "org", 5);
    MakeFile(AppData() + QStringLiteral("/replaced.txt"), "user", 0);
    MakeFile(Org() + QStringLiteral("/sub/deep/old.txt"), "org", 5);
    MakeFile(AppData() + QStringLiteral("/sub/deep/old.txt"), "user", 0);
    MakeFile(AppData() + QStringLiteral("/sub/mine.txt"), "user", 0);
    MakeFile(Org() + QStringLiteral("/fresh/.hidden"), "org", 0);
    MakeFile(Org() + QStringLiteral("/fresh/in/f.txt"), "org", 0);
    MakeFile(Org() + QStringLiteral("/dotted.dir/d.txt"), "org", 0);
    MakeFile(Org() + QStringLiteral("/.hidden"), "org", 0);
    // A file that cannot be copied (a folder holds its name) is skipped; the others are copied.
    MakeFile(Org() + QStringLiteral("/a-clash.txt"), "org", 0);
    // A folder takes the name of the org file a-clash.txt, so that one copy fails while the others
    // still go ahead.
    ASSERT_TRUE(QDir().mkpath(AppData() + QStringLiteral("/a-clash.txt")));

    SandboxedSetting setting(Org());
    setting.CopyInitialFiles();

    const auto content = [&](const char* name) { return ReadFileBytes(AppData() + QLatin1Char('/') + QLatin1String(name)); };
    EXPECT_EQ(content("new.txt"), "org");
    EXPECT_EQ(content("kept.txt"), "user");
    EXPECT_EQ(content("replaced.txt"), "org");
    EXPECT_EQ(content("sub/deep/old.txt"), "org");
    EXPECT_EQ(content("sub/mine.txt"), "user");
    EXPECT_EQ(content("fresh/.hidden"), "org");
    EXPECT_EQ(content("fresh/in/f.txt"), "org");
    EXPECT_FALSE(QFileInfo::exists(AppData() + QStringLiteral("/dotted.dir")));
    EXPECT_FALSE(QFileInfo::exists(AppData() + QStringLiteral("/.hidden")));
    EXPECT_TRUE(QFileInfo(AppData() + QStringLiteral("/a-clash.txt")).isDir());
    // Copies keep the time of their source, so an unchanged source is not copied again.
    EXPECT_EQ(fs::last_write_time(FsPath(AppData() + QStringLiteral("/new.txt"))),
              fs::last_write_time(FsPath(Org() + QStringLiteral("/new.txt"))));
    // The edited file gets offset 0, the same time the copy took from its source, and since an
    // equal time does not count as newer, the next run keeps "edited".
    MakeFile(AppData() + QStringLiteral("/new.txt"), "edited", 0);
    setting.CopyInitialFiles();
    EXPECT_EQ(content("new.txt"), "edited");
    QDir appData(AppData());
    // No file matching ".copy-*", hidden or not, is left in the app-data folder after the two
    // runs.
    EXPECT_EQ(appData.entryList(QStringList{QStringLiteral(".copy-*")}, QDir::Files | QDir::Hidden), QStringList());
}

// Unlike the merge, single copies ignore times: the user's RockFormData.dat is five hours newer
// and is still replaced, a leading backslash is accepted, and a missing source creates nothing.
TEST_F(SettingStoreTest, SingleInitialCopiesReplaceWhateverIsThere)
{
    MakeFile(Org() + QStringLiteral("/RockFormData.dat"), "org", 0);
    MakeFile(AppData() + QStringLiteral("/RockFormData.dat"), "user", 5);
    MakeFile(Org() + QStringLiteral("/dict/x.txt"), "org", 0);
    SandboxedSetting setting(Org());

    setting.CopyInitialFile(QStringLiteral("\\RockFormData.dat"));
    EXPECT_EQ(ReadFileBytes(AppData() + QStringLiteral("/RockFormData.dat")), "org");
    setting.CopyInitialFile(QStringLiteral("\\missing.dat"));
    EXPECT_FALSE(QFileInfo::exists(AppData() + QStringLiteral("/missing.dat")));

    setting.CopyInitialFolder(QStringLiteral("dict"));
    EXPECT_EQ(ReadFileBytes(AppData() + QStringLiteral("/dict/x.txt")), "org");

    // This variant copies into the setting folder, so the file lands under the default folder
    // instead of the app data.
    setting.CopyInitialFileToSettingFolder(QStringLiteral("dict/x.txt"));
    EXPECT_EQ(ReadFileBytes(DefaultFolder() + QStringLiteral("/dict/x.txt")), "org");
}
