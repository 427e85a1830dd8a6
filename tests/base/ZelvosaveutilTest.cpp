/*
 * Tests saving through a temporary file. TSaveByTempFile::Begin makes an empty "ZL~" file beside
 * the target (in direct mode it hands back the target itself), the caller writes to TempFileName,
 * then Commit moves the result into place, optionally keeping the previous content as a ".bak"
 * file, and Discard drops what was made. SaveBytesByTempFile wraps those steps for a byte array
 * and reports a reason string on failure. The tests cover backup names, failure reasons, keeping
 * mode, owner and links, write-protected targets and the removal of stale leftovers; the ones that
 * need another user run the save in an unprivileged child through RunUnprivilegedIn.
 */
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "base/QdJson.h"
#include "base/Zelvosaveutil.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// One save of the given bytes through a temporary file, as the JSON writer does it.
bool SaveBytes(const QString& target, const QByteArray& bytes, bool keepBackup = true)
{
    TSaveByTempFile save;
    if (!save.Begin(target, false))
        return false;
    // On a failed write the temporary file is discarded, so a failed helper call leaves nothing
    // beside the target.
    if (!WriteFileBytes(save.TempFileName, bytes)) {
        save.Discard();
        return false;
    }
    return save.Commit(keepBackup);
}

QByteArray JsonText(int value)
{
    // The exact bytes SaveToStream is expected to produce for one integer member, with CRLF line
    // ends and a two-space indent; JsonText(2) is "{\r\n  \"n\": 2\r\n}".
    return "{\r\n  \"n\": " + QByteArray::number(value) + "\r\n}";
}

// A JSON text saved as the label documents save theirs.
bool SaveJson(const QString& target, int value, QString* whyNot = nullptr)
{
    TQdJsonObject root;
    root.Add(NewJsonInteger("n", value));
    QByteArray text;
    root.SaveToStream(text);
    // whyNot may be null; the failure tests pass a string preset to another value to see that the
    // reason is written.
    return SaveBytesByTempFile(target, text, whyNot);
}

// The reason texts are compared exactly against FailureReason and the whyNot output, so these
// strings must match what the save code sets, character for character.
const QString FolderMissing = QStringLiteral("フォルダがありません");
const QString NoPermission = QStringLiteral("書き込む権限がありません");
const QString WriteProtected = QStringLiteral("書き込みが禁止されています");
const QString FolderOfTheName = QStringLiteral("同じ名前のフォルダがあります");
const QString NoLinkedFile = QStringLiteral("リンク先のファイルがありません");

} // namespace

TEST(TSaveByTempFile, BeginMakesAnEmptyTemporaryFileBesideTheTarget)
{
    QTemporaryDir dir;
    const QString target = dir.filePath("doc.slm");
    TSaveByTempFile save;
    // The defaults are checked here because the temporary names and the leftover clean-up test
    // both rely on the "ZL~" prefix.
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
    // Two saves begun on the same target get distinct temporary names, so they never write into
    // one file.
    EXPECT_NE(second.TempFileName, save.TempFileName);

    save.Discard();
    second.Discard();
    // Discard removes both temporary files, and the target was never created.
    EXPECT_TRUE(FileNamesIn(dir.path()).isEmpty());
}

TEST(TSaveByTempFile, BeginFailsWhereNoFileCanBeMade)
{
    QTemporaryDir dir;
    ASSERT_TRUE(WriteFileBytes(dir.filePath("plain"), "x"));
    // A missing parent and a parent that is a plain file both give FolderMissing; after a failed
    // Begin, Discard does nothing harmful and Commit returns false.
    for (const QString& target : {dir.filePath("missing/doc.slm"), dir.filePath("plain/doc.slm")}) {
        TSaveByTempFile save;
        EXPECT_FALSE(save.Begin(target, false)) << target.toStdString();
        EXPECT_EQ(save.FailureReason, FolderMissing);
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
    // The first save has no earlier content, so no backup appears; the third then overwrites the
    // backup made by the second, so only one generation is kept.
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
    // With no earlier target there is nothing to back up, so an existing doc.bak is not touched.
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
    // With keepBackup false the old content is dropped and doc.bak keeps "older"; the count of two
    // shows no temporary file is left either.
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
    // The backup replaces only the last extension: a dot in a folder name does not count, a name
    // without one gets ".bak" appended, and a target already named ".bak" would back up onto
    // itself, so no separate backup remains.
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
    // In direct mode the temporary name is the target itself, so Commit has nothing to move and
    // the later Discard must leave the written target in place.
    EXPECT_EQ(save.TempFileName, target);
    ASSERT_TRUE(WriteFileBytes(save.TempFileName, "direct"));
    EXPECT_TRUE(save.Commit(true));
    save.Discard();
    EXPECT_EQ(FileNamesIn(dir.path()), QStringList{"doc.slm"});
    EXPECT_EQ(ReadFileBytes(target), "direct");
}

TEST(SaveBytesByTempFile, WritesTheTextAndKeepsTheBackup)
{
    QTemporaryDir dir;
    const QString target = dir.filePath("setting.slm");
    ASSERT_TRUE(SaveJson(target, 1));
    ASSERT_TRUE(SaveJson(target, 2));
    EXPECT_EQ(ReadFileBytes(target), JsonText(2));
    // The backup holds the first JSON text byte for byte, so Commit moves the old file aside
    // rather than writing a new one.
    EXPECT_EQ(ReadFileBytes(dir.filePath("setting.bak")), JsonText(1));
    EXPECT_EQ(FileNamesIn(dir.path()), QStringList({"setting.bak", "setting.slm"}));

    TQdJsonObject loaded;
    ASSERT_TRUE(loaded.LoadFromFile(target));
    EXPECT_EQ(loaded.GetInteger("n", 0), 2);
}

// Every failure gives false, keeps the old file under its name, leaves no
// temporary file behind and says why where that is known.
TEST(SaveBytesByTempFile, FailuresKeepTheOldFile)
{
    // Each case makes doc.slm with "old" and then the folders listed in prepare; the checks after
    // the save show that the old file, the folder listing and the prepared folders are all
    // unchanged.
    struct Case {
        const char* name;
        QString target;        // relative to the folder
        QStringList prepare;   // folders to make first
        QString reason;
    };
    const Case cases[] = {
        {"folder missing", "missing/doc.slm", {}, FolderMissing},
        {"folder is a file", "doc.slm/inner.slm", {}, FolderMissing},
        {"target is a folder", "folder.slm", {"folder.slm"}, FolderOfTheName},
        {"backup name is a folder", "doc.slm", {"doc.bak"}, FolderOfTheName},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        ASSERT_TRUE(WriteFileBytes(dir.filePath("doc.slm"), "old"));
        for (const QString& folder : c.prepare)
            ASSERT_TRUE(QDir(dir.path()).mkpath(folder));
        const QStringList before = FileNamesIn(dir.path());

        // Preset to a text no save would produce, so the comparison proves the reason was written.
        QString reason = QStringLiteral("untouched");
        EXPECT_FALSE(SaveJson(dir.filePath(c.target), 1, &reason));
        EXPECT_EQ(reason, c.reason);
        EXPECT_EQ(ReadFileBytes(dir.filePath("doc.slm")), "old");
        EXPECT_EQ(FileNamesIn(dir.path()), before);
        for (const QString& folder : c.prepare)
            EXPECT_TRUE(FileNamesIn(dir.filePath(folder)).isEmpty());
    }
}

// Where the tests run as root, the save is tried by a child that has become an unprivileged
// user, since root writes into any folder.
TEST(SaveBytesByTempFile, ReadOnlyFolderKeepsTheOldFile)
{
    QTemporaryDir dir;
    const QString target = dir.filePath("doc.slm");
    ASSERT_TRUE(WriteFileBytes(target, "old"));
    // As root, the folder and file are handed to UnprivilegedId, so the child acting as that user
    // is their owner and only the removed write bit stops the save.
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(QFile::encodeName(dir.path()).constData(), UnprivilegedId, UnprivilegedId), 0);
        ASSERT_EQ(::chown(QFile::encodeName(target).constData(), UnprivilegedId, UnprivilegedId), 0);
    }
    ASSERT_TRUE(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    // The child's exit code tells the cases apart: 1 if the folder is still writable or the file
    // cannot be read, 2 if the save succeeded, 3 for a wrong reason, 0 when the save failed with
    // NoPermission.
    const int result = RunUnprivilegedIn(dir.path(), [] {
        if (::access(".", W_OK) == 0 || ReadFileBytes("doc.slm") != "old")
            return 1;
        QString reason;
        if (SaveJson("doc.slm", 1, &reason))
            return 2;
        return reason == NoPermission ? 0 : 3;
    });
    // Restores the owner's write bit before the checks so QTemporaryDir can delete the folder
    // afterwards.
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(ReadFileBytes(target), "old");
    EXPECT_EQ(FileNamesIn(dir.path()), QStringList{"doc.slm"});
}

namespace {

QByteArray Native(const QString& path)
{
    return QFile::encodeName(path);
}

struct stat StatOf(const QString& path)
{
    struct stat info {};
    EXPECT_EQ(::stat(Native(path).constData(), &info), 0) << path.toStdString();
    return info;
}

mode_t ModeOf(const QString& path)
{
    // 07777 keeps the permission bits together with setuid, setgid and sticky, and drops the
    // file-type bits of st_mode.
    return StatOf(path).st_mode & 07777;
}

mode_t CurrentUmask()
{
    // umask can only be read by setting it, so the old mask is put straight back.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

bool MakeLink(const QString& target, const QString& link)
{
    // The link stores the target as given, so a relative target such as "doc.slm" resolves against
    // the link's own folder.
    return ::symlink(Native(target).constData(), Native(link).constData()) == 0;
}

QString LinkTarget(const QString& link)
{
    return QFileInfo(link).symLinkTarget();
}

// Dates back the modification time of a file or folder (of what a link points to).
bool SetAge(const QString& path, int seconds)
{
    // With flags 0, utimensat follows links and sets both access and modification time to now
    // minus the given seconds.
    const timespec then{::time(nullptr) - seconds, 0};
    const timespec times[2] = {then, then};
    return ::utimensat(AT_FDCWD, Native(path).constData(), times, 0) == 0;
}

constexpr int OneDay = 24 * 60 * 60;

} // namespace

// Mode bits are checked as such, so the test means the same whether or not it runs as root.
TEST(TSaveByTempFile, SavedFileKeepsTheModeOfTheFileItReplaces)
{
    QTemporaryDir dir;
    const QString target = dir.filePath("doc.slm");
    ASSERT_TRUE(SaveBytes(target, "first"));
    // A newly created target gets 0666 minus the umask; with umask 022 that is 0644.
    EXPECT_EQ(ModeOf(target), 0666 & ~CurrentUmask());

    // Each mode is set on the target before saving; both the new target and the backup made from
    // the old file are expected to carry it.
    for (const mode_t mode : {mode_t(0600), mode_t(0640), mode_t(0604), mode_t(0620)}) {
        SCOPED_TRACE(mode);
        ASSERT_EQ(::chmod(Native(target).constData(), mode), 0);
        ASSERT_TRUE(SaveBytes(target, "next"));
        EXPECT_EQ(ModeOf(target), mode);
        EXPECT_EQ(ModeOf(dir.filePath("doc.bak")), mode);
    }
    EXPECT_EQ(FileNamesIn(dir.path()), (QStringList{"doc.bak", "doc.slm"}));
}

// A file without a write bit is kept even by root, who may write any file: no mode gets past
// Begin, direct or not, through a link or not, and no backup is made.
TEST(TSaveByTempFile, WriteProtectedFilesAreNotReplaced)
{
    // None of these modes has a write bit, 0555 included; each is tried on the file and through a
    // link to it, in both Begin modes and through SaveJson.
    for (const mode_t mode : {mode_t(0444), mode_t(0400), mode_t(0555), mode_t(0000)}) {
        SCOPED_TRACE(mode);
        QTemporaryDir dir;
        const QString target = dir.filePath("doc.slm");
        ASSERT_TRUE(WriteFileBytes(target, "old"));
        ASSERT_TRUE(MakeLink("doc.slm", dir.filePath("link.slm")));
        ASSERT_EQ(::chmod(Native(target).constData(), mode), 0);
        for (const char* name : {"doc.slm", "link.slm"}) {
            for (const bool direct : {false, true}) {
                TSaveByTempFile save;
                EXPECT_FALSE(save.Begin(dir.filePath(name), direct)) << name << " direct " << direct;
                EXPECT_EQ(save.FailureReason, WriteProtected);
                EXPECT_TRUE(save.TempFileName.isEmpty());
            }
            QString reason;
            EXPECT_FALSE(SaveJson(dir.filePath(name), 1, &reason));
            EXPECT_EQ(reason, WriteProtected);
        }
        EXPECT_EQ(ModeOf(target), mode);
        // Write and read bits are given back so the content check works even without root, for
        // example after mode 0000.
        ASSERT_EQ(::chmod(Native(target).constData(), 0600), 0);
        EXPECT_EQ(ReadFileBytes(target), "old");
        EXPECT_EQ(FileNamesIn(dir.path()), (QStringList{"doc.slm", "link.slm"}));
    }
}

// Renaming over another user's file in a folder the user may write would succeed.
TEST(TSaveByTempFile, AFileOfAnotherUserIsNotReplaced)
{
    // The folder is writable by everyone but the file is writable only by its owner, so the
    // child's precondition checks both before expecting WriteProtected.
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root may try the save as another user";
    QTemporaryDir dir;
    const QString target = dir.filePath("doc.slm");
    ASSERT_TRUE(WriteFileBytes(target, "old"));
    ASSERT_EQ(::chmod(Native(target).constData(), 0644), 0);
    ASSERT_EQ(::chmod(Native(dir.path()).constData(), 0777), 0);
    const int result = RunUnprivilegedIn(dir.path(), [] {
        if (::access(".", W_OK) != 0 || ::access("doc.slm", W_OK) == 0)
            return 1;
        QString reason;
        if (SaveJson("doc.slm", 1, &reason))
            return 2;
        return reason == WriteProtected ? 0 : 3;
    });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(ReadFileBytes(target), "old");
    EXPECT_EQ(FileNamesIn(dir.path()), QStringList{"doc.slm"});
}

TEST(TSaveByTempFile, SavedFileKeepsOwnerAndGroupWhereTheProcessMaySetThem)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root may give a file to another user";
    QTemporaryDir dir;
    const QString target = dir.filePath("doc.slm");
    ASSERT_TRUE(WriteFileBytes(target, "old"));
    // As root the file is given to another user and group; the save, run by root, is expected to
    // restore both on the replacement along with the 0640 mode.
    ASSERT_EQ(::chown(Native(target).constData(), UnprivilegedId, UnprivilegedId), 0);
    ASSERT_EQ(::chmod(Native(target).constData(), 0640), 0);
    ASSERT_TRUE(SaveBytes(target, "new"));
    const struct stat info = StatOf(target);
    EXPECT_EQ(info.st_uid, UnprivilegedId);
    EXPECT_EQ(info.st_gid, UnprivilegedId);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
}

TEST(TSaveByTempFile, SavingThroughALinkSavesTheFileItPointsTo)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir("real"));
    const QString real = dir.filePath("real/doc.slm");
    const QString link = dir.filePath("doc.slm");
    ASSERT_TRUE(WriteFileBytes(real, "old"));
    ASSERT_EQ(::chmod(Native(real).constData(), 0600), 0);
    ASSERT_TRUE(MakeLink("real/doc.slm", link));

    // The link stays a link to the same path, the real file gets the new content, and its backup
    // appears beside the real file, not beside the link.
    ASSERT_TRUE(SaveBytes(link, "new"));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(LinkTarget(link), real);
    EXPECT_EQ(ReadFileBytes(link), "new");
    EXPECT_EQ(ReadFileBytes(real), "new");
    EXPECT_EQ(ReadFileBytes(dir.filePath("real/doc.bak")), "old");
    EXPECT_EQ(ModeOf(real), 0600u);
    EXPECT_EQ(FileNamesIn(dir.path()), (QStringList{"doc.slm", "real"}));
    EXPECT_EQ(FileNamesIn(dir.filePath("real")), (QStringList{"doc.bak", "doc.slm"}));
}

TEST(TSaveByTempFile, LinksToNoRegularFileAreRefused)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
    ASSERT_TRUE(MakeLink("missing.slm", dir.filePath("dangling.slm")));
    ASSERT_TRUE(MakeLink("loop2.slm", dir.filePath("loop1.slm")));
    ASSERT_TRUE(MakeLink("loop1.slm", dir.filePath("loop2.slm")));
    ASSERT_TRUE(MakeLink("folder", dir.filePath("folder.slm")));
    const QStringList before = FileNamesIn(dir.path());

    // A dangling link, a loop and a link to a folder all give NoLinkedFile; a plain folder given
    // as the target gives FolderOfTheName.
    const struct {
        const char* name;
        QString reason;
    } cases[] = {
        {"dangling.slm", NoLinkedFile},
        {"loop1.slm", NoLinkedFile},
        {"folder.slm", NoLinkedFile},
        {"folder", FolderOfTheName},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString target = dir.filePath(c.name);
        const QString linkTarget = LinkTarget(target);
        EXPECT_FALSE(SaveBytes(target, "new"));
        QString reason;
        EXPECT_FALSE(SaveJson(target, 1, &reason));
        EXPECT_EQ(reason, c.reason);
        // A refused save must not re-point or replace the link.
        EXPECT_EQ(LinkTarget(target), linkTarget);
    }
    EXPECT_EQ(FileNamesIn(dir.path()), before);
    EXPECT_TRUE(FileNamesIn(dir.filePath("folder")).isEmpty());
}

// As these cases show, a save removes a file only when its name is "ZL~", eight upper-case
// characters such as 0A1B2C3D and ".TMP" or ".BAK", and it is more than a day old: one minute over
// a day goes, ten minutes under stays, and seven characters, lower case, an extra suffix or an
// extra prefix all stay.
TEST(TSaveByTempFile, SavingRemovesOnlyOldLeftoversOfInterruptedSaves)
{
    QTemporaryDir dir;
    ASSERT_TRUE(WriteFileBytes(dir.filePath("elsewhere.txt"), "x"));
    ASSERT_TRUE(SetAge(dir.filePath("elsewhere.txt"), 2 * OneDay));
    struct Leftover {
        const char* Name;
        int Age;
        bool Removed;
    };
    const Leftover leftovers[] = {
        {"ZL~0A1B2C3D.TMP", OneDay + 60, true},
        {"ZL~0A1B2C3E.BAK", 3 * OneDay, true},
        {"ZL~0A1B2C3F.TMP", OneDay - 600, false}, // a save that may still be going on
        {"ZL~0A1B2C3.TMP", 2 * OneDay, false},
        {"ZL~0a1b2c3d.TMP", 2 * OneDay, false},
        {"ZL~0A1B2C3D.TMP.old", 2 * OneDay, false},
        {"XZL~0A1B2C3D.TMP", 2 * OneDay, false},
        {"doc.TMP", 2 * OneDay, false},
    };
    for (const Leftover& leftover : leftovers) {
        ASSERT_TRUE(WriteFileBytes(dir.filePath(leftover.Name), "partial"));
        ASSERT_TRUE(SetAge(dir.filePath(leftover.Name), leftover.Age));
    }
    // Only regular files go: not a link of the pattern's name, nor a folder.
    ASSERT_TRUE(MakeLink("elsewhere.txt", dir.filePath("ZL~0A1B2C40.TMP")));
    ASSERT_TRUE(QDir(dir.path()).mkdir("ZL~0A1B2C41.BAK"));
    // The folder is old enough and matches the pattern, so only its type keeps it.
    ASSERT_TRUE(SetAge(dir.filePath("ZL~0A1B2C41.BAK"), 2 * OneDay));

    ASSERT_TRUE(SaveBytes(dir.filePath("doc.slm"), "new"));
    for (const Leftover& leftover : leftovers)
        EXPECT_EQ(QFileInfo::exists(dir.filePath(leftover.Name)), !leftover.Removed) << leftover.Name;
    EXPECT_TRUE(QFileInfo(dir.filePath("ZL~0A1B2C40.TMP")).isSymLink());
    EXPECT_TRUE(QFileInfo::exists(dir.filePath("elsewhere.txt")));
    EXPECT_TRUE(QFileInfo(dir.filePath("ZL~0A1B2C41.BAK")).isDir());
}
