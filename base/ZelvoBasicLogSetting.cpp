/*
 * Settles where the program's per-user data lives and seeds it. The constructor registers the
 * instance in a file-wide pointer that GetInstance hands out, reads the setting data folder from
 * the user's settings store, and otherwise creates a default one under GetDefaultDataFolder() and
 * stores it. It then merges the initial files kept beside the executable into the application data
 * folder. Each folder getter creates the folders its path needs on every call. Names given with
 * "\" are turned into "/" before they touch the file system.
 */
#include "base/ZelvoBasicLogSetting.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QtDebug>
#include <filesystem>

#include "base/FileCopy.h"
#include "base/MessageSink.h"
#include "base/QdDefaultPath.h"
#include "base/RegistryStore.h"

namespace {

namespace fs = std::filesystem;

const QString SettingDataFolderValue = QStringLiteral("SettingDataFolder");

// The last instance constructed; the destructor clears it only for that same instance, so
// destroying an older one leaves a newer registration in place.
TZelvoBasicLogSetting* RegisteredInstance = nullptr;

// Callers name files as on the original platform ("\RockFormData.dat"); both separators are accepted.
QString WithSlashes(const QString& path)
{
    return QString(path).replace(QLatin1Char('\\'), QLatin1Char('/'));
}

QString Joined(const QString& folder, const QString& subPath)
{
    // An empty subPath gives the folder itself with no trailing "/"; for example "/d" with
    // "Rock\Form.dat" gives "/d/Rock/Form.dat".
    return subPath.isEmpty() ? folder : folder + QLatin1Char('/') + WithSlashes(subPath);
}

bool IsExistingAbsoluteFolder(const QString& path)
{
    const QFileInfo info(path);
    // A relative path is rejected even when such a folder exists below the working folder.
    return info.isAbsolute() && info.isDir();
}

QString ParentOf(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    // "/a/b" gives "/a", "/b" gives "/" (the slash at index 0 is kept), and a bare "b" gives an
    // empty text.
    return slash <= 0 ? path.left(slash + 1) : path.left(slash);
}

void WarnSkipped(const QString& source, const QString& destination)
{
    qWarning().noquote() << "Initial file not copied:" << source << "->" << destination;
}

void CopyFileOrWarn(const QString& source, const QString& destination)
{
    if (!CopyFileKeepingTime(source, destination))
        WarnSkipped(source, destination);
}

// Copies every file and folder of source into destination, hidden ones too; devices, pipes and
// sockets are left out.
void CopyWholeFolder(const QString& destination, const QString& source)
{
    // When the destination cannot be made, the whole folder is skipped with a single warning.
    if (!QDir().mkpath(destination)) {
        WarnSkipped(source, destination);
        return;
    }
    const QDir folder(source);
    const QDir::Filters hidden = QDir::Hidden | QDir::NoDotAndDotDot;
    for (const QString& name : folder.entryList(QDir::Files | hidden))
        CopyFileOrWarn(folder.filePath(name), destination + QLatin1Char('/') + name);
    for (const QString& name : folder.entryList(QDir::Dirs | hidden))
        CopyWholeFolder(destination + QLatin1Char('/') + name, folder.filePath(name));
}

} // namespace

TZelvoBasicLogSetting::TZelvoBasicLogSetting(const QString& appKey) : AppKey(appKey)
{
    // Registered before anything else runs. LoadSettingDataFolder is virtual, but a call from a
    // constructor runs this class's version, never a derived override.
    RegisteredInstance = this;
    if (!LoadSettingDataFolder())
        CreateDefaultSettingDataFolder();
    CopyInitialFiles();
}

TZelvoBasicLogSetting::~TZelvoBasicLogSetting()
{
    if (RegisteredInstance == this)
        RegisteredInstance = nullptr;
}

TZelvoBasicLogSetting* TZelvoBasicLogSetting::GetInstance()
{
    if (!RegisteredInstance) {
        ShowMessageBox(QStringLiteral("Error: ZelvoBasicLogSetting is not initialized."));
        // A bool is thrown, not a std::exception, so callers must catch bool or use catch (...).
        throw false;
    }
    return RegisteredInstance;
}

bool TZelvoBasicLogSetting::LoadSettingDataFolder()
{
    TRegistryStore registry(TRegistryScope::User);
    // Both opens must succeed; on failure the constructor falls back to the default folder.
    if (!registry.OpenKey(GetMakerRegistryKey(), true) || !registry.OpenKey(GetRegistryKey(), true))
        return false;
    const std::optional<QString> folder = registry.ReadString(SettingDataFolderValue);
    // A stored folder that was removed or is relative leads the constructor to create the default
    // folder and write it over the stored value.
    if (!folder || !IsExistingAbsoluteFolder(*folder))
        return false;
    SettingDataFolder = *folder;
    return true;
}

QString TZelvoBasicLogSetting::GetInitialSettingFolder() const
{
    // For example, with the executable in "/opt/x/bin" and the key "Veltrop", this gives
    // "/opt/x/bin/org/Veltrop/". The trailing "/" lets callers append a name directly.
    return QCoreApplication::applicationDirPath() + QStringLiteral("/org/") + AppKey + QLatin1Char('/');
}

QString TZelvoBasicLogSetting::GetRegistryKey() const
{
    return GetMakerRegistryKey() + QLatin1Char('\\') + AppKey;
}

QString TZelvoBasicLogSetting::GetAppDataFolder(const QString& subPath) const
{
    QString dataRoot = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (dataRoot.isEmpty())
        dataRoot = QDir::homePath();
    // An empty writable location falls back to the home folder.
    const QString path = Joined(QDir(dataRoot).filePath(MakerFolderName + QLatin1Char('/') + AppKey), subPath);
    // Folders are created even in this const getter, on every call, and a failure is ignored.
    ForcePathFolder(path, subPath);
    return path;
}

QString TZelvoBasicLogSetting::GetSettingDataFolder(const QString& subPath) const
{
    const QString path = Joined(SettingDataFolder, subPath);
    ForcePathFolder(path, subPath);
    return path;
}

void TZelvoBasicLogSetting::SetSettingDataFolder(const QString& path)
{
    if (!IsExistingAbsoluteFolder(path))
        return;
    // Kept in memory even when storing fails, since SaveSettingDataFolder reports nothing.
    SettingDataFolder = path;
    SaveSettingDataFolder();
}

void TZelvoBasicLogSetting::CreateDefaultSettingDataFolder()
{
    SettingDataFolder = QDir(GetDefaultDataFolder()).filePath(AppKey);
    if (!QDir().mkpath(SettingDataFolder)) {
        // Work on in the home folder for this run; the default is tried again at the next start.
        SettingDataFolder = QDir::homePath();
        return;
    }
    // Stored only once the folder exists, so the home-folder fallback is never saved.
    SaveSettingDataFolder();
}

void TZelvoBasicLogSetting::SaveSettingDataFolder()
{
    TRegistryStore registry(TRegistryScope::User);
    // A failed open or write is ignored; the folder then holds for this run only.
    if (registry.OpenKey(GetMakerRegistryKey(), true) && registry.OpenKey(GetRegistryKey(), true))
        registry.WriteString(SettingDataFolderValue, SettingDataFolder);
}

void TZelvoBasicLogSetting::CopyInitialFiles()
{
    // The empty subPath makes GetAppDataFolder create the data folder itself. A missing source
    // lists nothing, so nothing is copied.
    CopyFolderTree(GetAppDataFolder(QString()), GetInitialSettingFolder());
}

void TZelvoBasicLogSetting::CopyFolderTree(const QString& destination, const QString& source)
{
    const QDir folder(source);
    // Listed before any file is copied; a folder whose name holds a dot is no candidate.
    QStringList subFolders = folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    // For example, "data.v2" is skipped at every level of the merge. CopyWholeFolder, however,
    // copies dotted folders inside a folder it copies whole.
    subFolders.removeIf([](const QString& name) { return name.contains(QLatin1Char('.')); });
    // Hidden files are not listed here, unlike in CopyWholeFolder.
    for (const QString& name : folder.entryList(QDir::Files))
        CopyFileIfNewer(name, destination, source);
    for (const QString& name : subFolders) {
        const QString target = destination + QLatin1Char('/') + name;
        // An existing folder is merged by the time rule, while a missing one is copied whole.
        if (QFileInfo(target).isDir())
            CopyFolderTree(target, folder.filePath(name));
        else
            CopyWholeFolder(target, folder.filePath(name));
    }
}

void TZelvoBasicLogSetting::CopyFileIfNewer(const QString& name, const QString& destination,
                                            const QString& source)
{
    const QString from = source + QLatin1Char('/') + name;
    const QString to = destination + QLatin1Char('/') + name;
    // The file is copied when the destination is missing, when either time cannot be read, or when
    // the destination is older. For example, with the source at 10:00, a destination at 09:00 is
    // replaced but one at 10:00 is kept.
    if (QFileInfo(to).isFile()) {
        std::error_code fromError;
        std::error_code toError;
        const fs::file_time_type fromTime = fs::last_write_time(ToFsPath(from), fromError);
        const fs::file_time_type toTime = fs::last_write_time(ToFsPath(to), toError);
        if (!fromError && !toError && toTime >= fromTime)
            return;
    }
    CopyFileOrWarn(from, to);
}

void TZelvoBasicLogSetting::ForcePathFolder(const QString& path, const QString& subPath) const
{
    // "Rock\Form.dat" gives "Form.dat", which holds a dot, so only the parent is created. "Logs"
    // or an empty subPath creates the path itself, and a folder name that holds a dot is taken for
    // a file.
    const QString name = WithSlashes(subPath).section(QLatin1Char('/'), -1);
    QDir().mkpath(name.contains(QLatin1Char('.')) ? ParentOf(path) : path);
}

void TZelvoBasicLogSetting::CopyInitialFolder(const QString& name)
{
    const QString destination = GetAppDataFolder(name);
    const QString source = GetInitialSettingFolder() + WithSlashes(name);
    // GetAppDataFolder has already created the destination folder, and a source that is not a
    // folder copies nothing.
    if (QFileInfo(source).isDir())
        CopyWholeFolder(destination, source);
}

void TZelvoBasicLogSetting::CopyInitialFile(const QString& name)
{
    const QString destination = GetAppDataFolder(name);
    const QString source = GetInitialSettingFolder() + WithSlashes(name);
    if (QFileInfo(source).isFile())
        CopyFileOrWarn(source, destination);
}

void TZelvoBasicLogSetting::CopyInitialFileToSettingFolder(const QString& name)
{
    // The setting copy's parent folder is created even when the source file turns out to be
    // missing.
    const QString settingCopy = Joined(GetSettingDataFolder(QString()), name);
    QDir().mkpath(ParentOf(settingCopy));
    const QString destination = GetAppDataFolder(name);
    const QString source = GetInitialSettingFolder() + WithSlashes(name);
    if (!QFileInfo(source).isFile())
        return;
    // The setting folder receives its copy only after the application data copy succeeds;
    // otherwise one warning is given and neither copy follows.
    if (!CopyFileKeepingTime(source, destination)) {
        WarnSkipped(source, destination);
        return;
    }
    CopyFileOrWarn(source, settingCopy);
}
