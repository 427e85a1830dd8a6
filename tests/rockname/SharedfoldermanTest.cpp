/*
 * Tests how the shared-folder pointer file is found, read and checked, and how a shared dictionary
 * file is copied next to the local one. DictionarySandbox gives each test its own setting folder
 * and scratch paths. The reading tests rewrite the pointer file and call ReadSharedFolderPath or
 * GetSharedFolder again; GetSharedFolder keeps its first successful answer but not a thrown error.
 * RefreshSharedCopy is checked for when it copies, what it returns and that it leaves no stray
 * files, with times set by hand.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "DictionarySandbox.h"
#include "rockname/DictionaryFile.h"
#include "rockname/Sharedfolderman.h"

namespace {

class SharedFolderTest : public ::testing::Test {
protected:
    // The same path GetSharedPointerFilePath must return, built through the sandbox's setting
    // folder.
    QString PointerFile() const { return files.SettingFile(QStringLiteral("FNX_shared.dat")); }
    bool WritePointer(const QByteArray& json) const { return DictionarySandbox::Write(PointerFile(), json); }

    DictionarySandbox files;
};

TEST_F(SharedFolderTest, PointerFileLivesInTheSettingDataFolder)
{
    EXPECT_EQ(GetSharedPointerFilePath(), PointerFile());
    // This suffix is the one the refresh tests append to the copy's name.
    EXPECT_EQ(GetSharedCopyName(), QStringLiteral(".shared"));
}

// Each case overwrites the pointer file and reads it again, so only the path member's type, form
// and target decide the answer.
TEST_F(SharedFolderTest, OnlyAnExistingAbsoluteFolderIsASharedFolder)
{
    const QString shared = files.Path(QStringLiteral("shared"));
    ASSERT_TRUE(QDir().mkpath(shared));
    ASSERT_TRUE(DictionarySandbox::Write(files.Path(QStringLiteral("plain.txt")), "x"));
    // Made in the working folder so that it exists; the case is then refused for being relative,
    // not for being missing.
    ASSERT_TRUE(QDir().mkpath(QStringLiteral("relative-shared")));
    const auto pathMember = [](const QString& path) {
        // Backslashes are doubled so Windows paths stay valid JSON strings.
        return QByteArray("{\"path\": \"") + path.toUtf8().replace("\\", "\\\\") + "\"}";
    };
    // Only the first case keeps a path; every other case expects an empty result.
    const struct {
        const char* what;
        QByteArray json;
        QString expected;
    } cases[] = {
        {"existing absolute folder", pathMember(shared), shared},
        {"empty object", "{}", QString()},
        {"root not an object", "[\"/tmp\"]", QString()},
        {"relative folder", pathMember(QStringLiteral("relative-shared")), QString()},
        {"number", "{\"path\": 5}", QString()},
        {"Windows share", pathMember(QStringLiteral("\\\\server\\share")), QString()},
        {"a file", pathMember(files.Path(QStringLiteral("plain.txt"))), QString()},
        {"missing folder", pathMember(files.Path(QStringLiteral("gone"))), QString()},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(WritePointer(c.json));
        EXPECT_EQ(ReadSharedFolderPath(), c.expected) << c.what;
    }
    QDir(QStringLiteral("relative-shared")).removeRecursively();
}

// A truncated document and an object where a string belongs both throw an error naming the pointer
// file; a valid file written afterwards is read, so a failed read is not remembered.
TEST_F(SharedFolderTest, MalformedPointerFilesRaiseAnErrorNamingThemAndAreReadAgain)
{
    for (const QByteArray& json : {QByteArray("{\"path\": "), QByteArray("{\"path\": {\"a\": 1}}")}) {
        ASSERT_TRUE(WritePointer(json));
        try {
            GetSharedFolder();
            ADD_FAILURE() << json.toStdString();
        } catch (const EDictionaryFileError& error) {
            EXPECT_EQ(error.Path, PointerFile());
        }
    }
    const QString shared = files.Path(QStringLiteral("shared"));
    ASSERT_TRUE(QDir().mkpath(shared));
    ASSERT_TRUE(WritePointer(QByteArray("{\"path\": \"") + shared.toUtf8() + "\"}"));
    EXPECT_EQ(GetSharedFolder(), shared);
}

// Unlike a thrown error, the empty answer from a missing pointer file is kept, and a pointer file
// written later is not read.
TEST_F(SharedFolderTest, TheFolderIsReadOncePerSettingDataFolder)
{
    EXPECT_EQ(GetSharedFolder(), QString());
    const QString shared = files.Path(QStringLiteral("shared"));
    ASSERT_TRUE(QDir().mkpath(shared));
    ASSERT_TRUE(WritePointer(QByteArray("{\"path\": \"") + shared.toUtf8() + "\"}"));
    EXPECT_EQ(GetSharedFolder(), QString());
}

// Which files exist before the refresh; CopyIsFolder also writes the source, then puts a folder
// where the copy would go.
enum class Present { Neither, SourceOnly, CopyOnly, Both, CopyIsFolder };

// The copy is replaced when its time differs from the source's either way and kept when the times
// match. A missing source leaves the copy and still returns true; both missing, or a folder in the
// copy's place, returns false.
TEST_F(SharedFolderTest, RefreshCopiesWhenTheTimesDifferInEitherDirection)
{
    const struct {
        const char* what;
        Present present;
        int sourceSeconds;
        int copySeconds;
        bool result;
        QByteArray copyAfter;
    } cases[] = {
        {"equal times", Present::Both, 100, 100, true, "old copy"},
        {"source older", Present::Both, 50, 100, true, "shared"},
        {"source newer", Present::Both, 150, 100, true, "shared"},
        {"copy missing", Present::SourceOnly, 100, 0, true, "shared"},
        {"source missing, earlier copy", Present::CopyOnly, 0, 100, true, "old copy"},
        {"both missing", Present::Neither, 0, 0, false, ""},
        {"a folder holds the copy's name", Present::CopyIsFolder, 100, 0, false, ""},
    };
    int round = 0;
    for (const auto& c : cases) {
        // Each case gets its own folder so files from earlier cases cannot count.
        const QString folder = files.Path(QStringLiteral("round%1").arg(++round));
        const QString source = folder + QStringLiteral("/shared/UserRockForm.json");
        const QString copy = folder + QStringLiteral("/UserRockForm.json.shared");
        ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("/shared")));
        if (c.present == Present::SourceOnly || c.present == Present::Both || c.present == Present::CopyIsFolder) {
            ASSERT_TRUE(DictionarySandbox::Write(source, "shared"));
            DictionarySandbox::SetTime(source, c.sourceSeconds);
        }
        if (c.present == Present::CopyOnly || c.present == Present::Both) {
            ASSERT_TRUE(DictionarySandbox::Write(copy, "old copy"));
            DictionarySandbox::SetTime(copy, c.copySeconds);
        }
        if (c.present == Present::CopyIsFolder) {
            ASSERT_TRUE(QDir().mkpath(copy));
        }

        EXPECT_EQ(RefreshSharedCopy(copy, source), c.result) << c.what;
        EXPECT_EQ(ReadFileBytes(copy), c.copyAfter) << c.what;
        // The copy takes the source's time, which is what lets the next refresh see equal times
        // and skip.
        if (c.copyAfter == "shared") {
            EXPECT_EQ(DictionarySandbox::TimeOf(copy), DictionarySandbox::TimeOf(source)) << c.what;
        }
        // Only the shared subfolder and the copy (or the folder in its place) may remain, so no
        // temporary file is left behind.
        EXPECT_EQ(FileNamesIn(folder).size(), c.present == Present::Neither ? 1 : 2) << c.what << ": no leftovers";
    }
}

// Only times are compared: a copy with new contents but the source's time is left alone.
TEST_F(SharedFolderTest, AFreshCopyIsNotCopiedAgain)
{
    const QString source = files.Path(QStringLiteral("shared/UserRockForm.json"));
    const QString copy = files.Path(QStringLiteral("UserRockForm.json.shared"));
    ASSERT_TRUE(DictionarySandbox::Write(source, "shared"));
    ASSERT_TRUE(RefreshSharedCopy(copy, source));
    // Changed behind the refresh's back but with the same time: the next refresh leaves it alone.
    const auto time = DictionarySandbox::TimeOf(copy);
    ASSERT_TRUE(DictionarySandbox::Write(copy, "edited"));
    std::filesystem::last_write_time(ToFsPath(copy), time);
    EXPECT_TRUE(RefreshSharedCopy(copy, source));
    EXPECT_EQ(ReadFileBytes(copy), "edited");
}

TEST_F(SharedFolderTest, AnOversizedSharedFileIsRefusedByNameAndNotCopied)
{
    const QString source = files.Path(QStringLiteral("shared/UserRockForm.json"));
    const QString copy = files.Path(QStringLiteral("UserRockForm.json.shared"));
    ASSERT_TRUE(DictionarySandbox::Write(source, ""));
    // Grows the empty file to one byte over the limit; the refusal must name the source and create
    // no copy.
    ASSERT_TRUE(QFile::resize(source, MaxDictionaryFileBytes + 1));
    try {
        RefreshSharedCopy(copy, source);
        ADD_FAILURE() << "an oversized shared file was not refused";
    } catch (const EDictionaryFileError& error) {
        EXPECT_EQ(error.Path, source);
    }
    EXPECT_FALSE(QFileInfo::exists(copy));
}

} // namespace
