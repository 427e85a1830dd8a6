/*
 * Copies a file with its last-write time through a temporary file beside the target. The temporary
 * file is renamed over the target only after both the copy and its time are set.
 */
#include "base/FileCopy.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

namespace fs = std::filesystem;

fs::path ToFsPath(const QString& path)
{
    return fs::path(QFile::encodeName(path).toStdString());
}

bool CopyFileKeepingTime(const QString& source, const QString& destination)
{
    std::error_code error;
    const fs::file_time_type time = fs::last_write_time(ToFsPath(source), error);
    if (error)
        return false;
    // The temporary file sits in the target's directory, so the rename stays on one file system.
    QTemporaryFile temporary(QFileInfo(destination).absolutePath() + QStringLiteral("/.copy-XXXXXX"));
    if (!temporary.open())
        return false;
    temporary.close();
    const fs::path temporaryPath = ToFsPath(temporary.fileName());
    fs::copy_file(ToFsPath(source), temporaryPath, fs::copy_options::overwrite_existing, error);
    if (!error)
        fs::last_write_time(temporaryPath, time, error);
    if (!error)
        fs::rename(temporaryPath, ToFsPath(destination), error);
    if (error)
        return false;
    // The file is kept only on success; on any failure the destructor deletes the partial copy.
    temporary.setAutoRemove(false);
    return true;
}
