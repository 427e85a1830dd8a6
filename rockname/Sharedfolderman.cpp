/*
 * Finds the shared data folder through the pointer file in the setting data folder and keeps local
 * copies of shared files current. GetSharedFolder keeps the folder read by ReadSharedFolderPath in
 * one static cache, keyed by the pointer file's path. RefreshSharedCopy compares last-write times
 * and copies keeping the source's time, so an unchanged source is not copied again.
 */
#include "rockname/Sharedfolderman.h"

#include <QDir>
#include <QFileInfo>
#include <filesystem>
#include <optional>

#include "base/FileCopy.h"
#include "base/QdJson.h"
#include "base/ZelvoBasicLogSetting.h"
#include "rockname/DictionaryFile.h"

namespace {

namespace fs = std::filesystem;

// An empty folder means nothing is kept yet; pointerFile is the path the kept folder was read
// from.
struct SharedFolderCache {
    QString pointerFile;
    std::optional<QString> folder;
};

SharedFolderCache& Cache()
{
    static SharedFolderCache cache;
    return cache;
}

bool SameLastWriteTime(const QString& first, const QString& second)
{
    std::error_code firstError;
    std::error_code secondError;
    const fs::file_time_type firstTime = fs::last_write_time(ToFsPath(first), firstError);
    const fs::file_time_type secondTime = fs::last_write_time(ToFsPath(second), secondError);
    // False when either time cannot be read, so a missing copy counts as different and gets
    // copied.
    return !firstError && !secondError && firstTime == secondTime;
}

} // namespace

QString GetSharedPointerFilePath()
{
    const QString folder = TZelvoBasicLogSetting::GetInstance()->GetSettingDataFolder(QString());
    return QDir(folder).filePath(QStringLiteral("FNX_shared.dat"));
}

QString ReadSharedFolderPath()
{
    const QString pointerFile = GetSharedPointerFilePath();
    TQdJsonObject root;
    if (!LoadDictionaryJson(root, pointerFile))
        return QString();
    const QString path =
        ReadDictionaryFile(pointerFile, [&] { return root.GetString(QStringLiteral("path"), QString()); });
    const QFileInfo folder(path);
    if (path.isEmpty() || !folder.isAbsolute() || !folder.isDir())
        return QString();
    return path;
}

const QString& GetSharedFolder()
{
    SharedFolderCache& cache = Cache();
    const QString pointerFile = GetSharedPointerFilePath();
    // A changed setting data folder gives a new pointer-file path, which forces a fresh read.
    if (!cache.folder || cache.pointerFile != pointerFile) {
        cache.folder.reset();
        // Filled only once the read has succeeded, so a failed read is tried again.
        const QString folder = ReadSharedFolderPath();
        cache.pointerFile = pointerFile;
        cache.folder = folder;
    }
    // The reference stays valid until a later call reads the folder again.
    return *cache.folder;
}

QString GetSharedCopyName()
{
    return QStringLiteral(".shared");
}

bool RefreshSharedCopy(const QString& destination, const QString& source)
{
    const QFileInfo sourceInfo(source);
    // With no source file, an earlier copy still counts as readable.
    if (!sourceInfo.isFile())
        return QFileInfo(destination).isFile();
    // Equal times only: a copy newer than its source is also replaced.
    if (QFileInfo(destination).isFile() && SameLastWriteTime(source, destination))
        return true;
    // Refused like the user's own file of that size, not passed over in silence.
    if (sourceInfo.size() > MaxDictionaryFileBytes)
        throw EDictionaryFileError(source);
    return CopyFileKeepingTime(source, destination);
}
