#include "base/Zelvosaveutil.h"

#include "base/FileFailure.h"
#include "base/LoadLimits.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int MaxNameAttempts = 100;
constexpr mode_t NewFileMode = 0666; // narrowed by the umask, as for any new file
// A file that will replace another stays private until it takes the other's mode.
constexpr mode_t PrivateFileMode = 0600;
constexpr mode_t PermissionBits = 07777;
constexpr mode_t GroupBits = 0070;
constexpr mode_t WriteBits = 0222;
constexpr int LeftoverAgeDays = 1;

// Why a step failed, from the system's error number, where the user can act on it.
QString ReasonOfError(int error)
{
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return QStringLiteral("フォルダがありません");
    case EACCES:
    case EPERM:
    case EROFS:
        return QStringLiteral("書き込む権限がありません");
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("ディスクの空き容量が足りません");
    case EISDIR:
        return QStringLiteral("同じ名前のフォルダがあります");
    case ENOMEM:
        return OutOfMemoryText();
    default:
        return QString();
    }
}

QByteArray Native(const QString& path)
{
    return QFile::encodeName(path);
}

// Everything up to and including the last '/'; empty for a bare name.
QString FolderOf(const QString& fileName)
{
    return fileName.left(fileName.lastIndexOf(u'/') + 1);
}

// The extension of the last name component replaced by ".bak", or ".bak" appended.
QString BackupNameOf(const QString& fileName)
{
    const qsizetype nameStart = fileName.lastIndexOf(u'/') + 1;
    const qsizetype dot = fileName.lastIndexOf(u'.');
    const QString stem = dot >= nameStart ? fileName.left(dot) : fileName;
    return stem + QStringLiteral(".bak");
}

// Calls create with fresh names in the folder until one is free. create makes the
// file exclusively and returns 0 or an errno value. Empty when no name could be made,
// errno then telling why.
QString CreateUniqueName(const QString& folder, const QString& prefix, const QString& extension,
                         const std::function<int(const QByteArray&)>& create)
{
    for (int attempt = 0; attempt < MaxNameAttempts; ++attempt) {
        const QString name = folder + prefix
            + QString::number(QRandomGenerator::global()->generate(), 16).toUpper().rightJustified(8, u'0')
            + extension;
        const int error = create(Native(name));
        if (error == 0)
            return name;
        if (error != EEXIST) {
            errno = error;
            return QString();
        }
    }
    errno = EEXIST;
    return QString();
}

int CreateExclusive(const QByteArray& path, mode_t mode)
{
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd < 0)
        return errno;
    ::close(fd);
    return 0;
}

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd(fd) {}
    // Keeps errno: the close after a failed step must not hide why it failed.
    ~FileDescriptor()
    {
        const int error = errno;
        if (fd >= 0)
            ::close(fd);
        errno = error;
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int Get() const { return fd; }
    // Closes now, so that a failing close is seen.
    bool Close()
    {
        const int result = ::close(fd);
        fd = -1;
        return result == 0;
    }

private:
    int fd;
};

bool SyncPath(const QByteArray& path, int flags)
{
    FileDescriptor file(::open(path.constData(), flags | O_CLOEXEC));
    return file.Get() >= 0 && ::fsync(file.Get()) == 0 && file.Close();
}

bool WriteAll(int fd, const char* data, ssize_t size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, data, static_cast<size_t>(size));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data += written;
        size -= written;
    }
    return true;
}

// Copies the source's bytes and mode into a new file made exclusively at the path; 0 or
// the errno value of the step that failed.
int CopyExclusive(const QByteArray& source, const QByteArray& path)
{
    FileDescriptor from(::open(source.constData(), O_RDONLY | O_CLOEXEC));
    struct stat info {};
    if (from.Get() < 0 || ::fstat(from.Get(), &info) != 0)
        return errno;
    FileDescriptor to(::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, PrivateFileMode));
    if (to.Get() < 0)
        return errno;
    const auto failed = [&path]() {
        const int error = errno != 0 ? errno : EIO;
        ::unlink(path.constData());
        return error;
    };
    if (::fchmod(to.Get(), info.st_mode & PermissionBits) != 0)
        return failed();
    std::array<char, 65536> buffer;
    for (;;) {
        const ssize_t count = ::read(from.Get(), buffer.data(), buffer.size());
        if (count < 0 && errno == EINTR)
            continue;
        if (count == 0)
            break;
        if (count < 0 || !WriteAll(to.Get(), buffer.data(), count))
            return failed();
    }
    if (::fsync(to.Get()) != 0 || !to.Close())
        return failed();
    return 0;
}

void RemoveQuietly(const QString& path) noexcept
{
    try {
        ::unlink(Native(path).constData());
    } catch (...) {
        // Out of memory while naming the file: nothing more can be done here.
    }
}

bool IsRegularFile(const QByteArray& path)
{
    struct stat info {};
    return ::stat(path.constData(), &info) == 0 && S_ISREG(info.st_mode);
}

// A symbolic link stands for the file it points to, resolved once, here. A link that leads
// nowhere, runs in a loop or reaches something other than a regular file gives nothing.
std::optional<QString> ResolveTarget(const QString& fileName)
{
    const QByteArray path = Native(fileName);
    struct stat info {};
    if (::lstat(path.constData(), &info) != 0 || !S_ISLNK(info.st_mode))
        return fileName;
    const std::unique_ptr<char, decltype(&std::free)> real(::realpath(path.constData(), nullptr), &std::free);
    if (!real || !IsRegularFile(QByteArray(real.get())))
        return std::nullopt;
    return QFile::decodeName(real.get());
}

// Gives the open temporary file the owner, group and mode of the file it replaces, as far as
// this process may. Group rights are not handed to a group the file could not keep.
bool TakeOwnerAndMode(int fd, const QByteArray& target)
{
    struct stat old {};
    if (::stat(target.constData(), &old) != 0 || !S_ISREG(old.st_mode))
        return true; // a new file keeps the default mode it was made with
    if (::fchown(fd, old.st_uid, old.st_gid) != 0)
        (void)::fchown(fd, static_cast<uid_t>(-1), old.st_gid);
    struct stat now {};
    if (::fstat(fd, &now) != 0)
        return false;
    mode_t mode = old.st_mode & PermissionBits;
    if (now.st_gid != old.st_gid)
        mode &= ~GroupBits;
    return ::fchmod(fd, mode) == 0;
}

// Flushes the finished temporary file, dressed as the target it will replace.
bool PrepareTemporaryFile(const QByteArray& temp, const QByteArray& target)
{
    FileDescriptor file(::open(temp.constData(), O_RDONLY | O_CLOEXEC));
    return file.Get() >= 0 && TakeOwnerAndMode(file.Get(), target) && ::fsync(file.Get()) == 0 && file.Close();
}

// Temporary and backup-temporary files of saves into this folder that were cut off more than
// a day ago; nothing of another name or kind, and nothing recent, which may be a save going on.
void RemoveLeftovers(const QString& folder, const QString& prefix) noexcept
try {
    const QRegularExpression pattern(QStringLiteral("^%1[0-9A-F]{8}\\.(TMP|BAK)$").arg(QRegularExpression::escape(prefix)));
    const QDateTime dayAgo = QDateTime::currentDateTimeUtc().addDays(-LeftoverAgeDays);
    const QDir dir(folder.isEmpty() ? QStringLiteral(".") : folder);
    const QFileInfoList candidates = dir.entryInfoList({prefix + u'*'}, QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QFileInfo& info : candidates) {
        if (pattern.match(info.fileName()).hasMatch() && info.lastModified() < dayAgo)
            ::unlink(Native(info.filePath()).constData());
    }
} catch (...) {
    // Tidying up is no part of the save, which has succeeded by now.
}

// Puts a second name (a hard link, or a copy where links are not supported) on the
// target's current content, then moves that name over the backup in one step: an
// older backup is replaced only by a complete new one.
bool MakeBackup(const QString& target, const QString& backup, const QString& prefix)
{
    const QByteArray targetPath = Native(target);
    const QString folder = FolderOf(target);
    const QString extension = QStringLiteral(".BAK");
    QString copy = CreateUniqueName(folder, prefix, extension, [&](const QByteArray& path) {
        return ::link(targetPath.constData(), path.constData()) == 0 ? 0 : errno;
    });
    if (copy.isEmpty()) {
        copy = CreateUniqueName(folder, prefix, extension, [&](const QByteArray& path) {
            return CopyExclusive(targetPath, path);
        });
    }
    if (copy.isEmpty())
        return false;
    if (::rename(Native(copy).constData(), Native(backup).constData()) != 0) {
        const int error = errno;
        ::unlink(Native(copy).constData());
        errno = error;
        return false;
    }
    return true;
}

} // namespace

// The mode counts on its own because root may write any file, yet a user who took every
// write bit off a file means it to stay as it is, whoever runs the program.
bool IsWriteProtected(const QString& fileName)
{
    const QByteArray path = Native(fileName);
    struct stat info {};
    if (::stat(path.constData(), &info) != 0 || !S_ISREG(info.st_mode))
        return false;
    return (info.st_mode & WriteBits) == 0 || ::access(path.constData(), W_OK) != 0;
}

QString WriteProtectedText()
{
    return QStringLiteral("書き込みが禁止されています");
}

TSaveByTempFile::TSaveByTempFile()
    : Prefix(QStringLiteral("ZL~"))
{
}

bool TSaveByTempFile::Begin(const QString& fileName, bool direct)
{
    FileName = fileName;
    FailureReason.clear();
    if (!direct) {
        const std::optional<QString> target = ResolveTarget(fileName);
        if (!target) {
            FailureReason = QStringLiteral("リンク先のファイルがありません");
            return false;
        }
        FileName = *target;
    }
    if (IsWriteProtected(FileName)) {
        FailureReason = WriteProtectedText();
        return false;
    }
    if (direct) {
        TempFileName = fileName;
        return true;
    }
    const mode_t mode = IsRegularFile(Native(FileName)) ? PrivateFileMode : NewFileMode;
    const QString name = CreateUniqueName(FolderOf(FileName), Prefix, QStringLiteral(".TMP"),
                                          [mode](const QByteArray& path) { return CreateExclusive(path, mode); });
    if (name.isEmpty()) {
        FailureReason = ReasonOfError(errno);
        return false;
    }
    TempFileName = name;
    return true;
}

bool TSaveByTempFile::Commit(bool keepBackup) noexcept
{
    if (TempFileName.isEmpty())
        return false;
    if (TempFileName == FileName)
        return true; // direct mode: the caller has written the target itself
    // The error number is taken before the clean-up can change it.
    const auto fail = [this](int error) {
        RemoveQuietly(TempFileName);
        FailureReason = ReasonOfError(error);
        return false;
    };
    try {
        const QByteArray tempPath = Native(TempFileName);
        const QByteArray targetPath = Native(FileName);
        if (!PrepareTemporaryFile(tempPath, targetPath))
            return fail(errno);
        if (keepBackup && IsRegularFile(targetPath)) {
            const QString backup = BackupNameOf(FileName);
            // A target named like its own backup simply takes the new content.
            if (backup != FileName && !MakeBackup(FileName, backup, Prefix))
                return fail(errno);
        }
        if (::rename(tempPath.constData(), targetPath.constData()) != 0)
            return fail(errno);
        // The new name is on disk only once the folder is; not every file system
        // can flush a folder, and the content is in place either way.
        const QString folder = FolderOf(FileName);
        SyncPath(Native(folder.isEmpty() ? QStringLiteral(".") : folder), O_RDONLY | O_DIRECTORY);
        RemoveLeftovers(folder, Prefix);
        return true;
    } catch (...) {
        // Only the names' memory can run out here.
        return fail(ENOMEM);
    }
}

void TSaveByTempFile::Discard() noexcept
{
    if (!TempFileName.isEmpty() && TempFileName != FileName)
        RemoveQuietly(TempFileName);
}

namespace {

// Truncates the existing file and writes the bytes; false on any failure, errno then telling why.
bool WriteExistingFile(const QString& fileName, const QByteArray& bytes)
{
    FileDescriptor file(::open(Native(fileName).constData(), O_WRONLY | O_TRUNC | O_CLOEXEC));
    return file.Get() >= 0 && WriteAll(file.Get(), bytes.constData(), bytes.size()) && file.Close();
}

} // namespace

bool SaveBytesByTempFile(const QString& fileName, const QByteArray& bytes, QString* whyNot)
{
    const FileFailure failure(whyNot);
    TSaveByTempFile save;
    const bool written = FailingWhenMemoryRunsOut(failure, [&] {
        if (!save.Begin(fileName, false))
            return failure.Fail(save.FailureReason);
        return WriteExistingFile(save.TempFileName, bytes) || failure.Fail(ReasonOfError(errno));
    });
    if (!written) {
        save.Discard();
        return false;
    }
    return save.Commit(true) || failure.Fail(save.FailureReason);
}
