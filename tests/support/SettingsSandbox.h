#pragma once

#include <QByteArray>
#include <QDir>
#include <QSettings>
#include <QString>
#include <QTemporaryDir>

#include "base/RegistryStore.h"
#include "TestSupport.h"

// Gives one test its own home folder (and with it documents and, in test mode, data and config
// folders) and its own files of the settings store, for as long as it lives.
class SettingsSandbox {
public:
    SettingsSandbox() : previousHome(qgetenv("HOME"))
    {
        qputenv("HOME", QFile::encodeName(root.path()));
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, Path(QStringLiteral("user-settings")));
        QSettings::setPath(QSettings::IniFormat, QSettings::SystemScope, Path(QStringLiteral("system-settings")));
    }
    ~SettingsSandbox() { qputenv("HOME", previousHome); }
    SettingsSandbox(const SettingsSandbox&) = delete;
    SettingsSandbox& operator=(const SettingsSandbox&) = delete;

    // A path inside the sandbox.
    QString Path(const QString& relativePath) const { return root.filePath(relativePath); }

    // Writes the system scope's INI file as an administrator or an installer would.
    bool WriteSystemSettings(const QByteArray& iniText) const
    {
        return WriteSettingsFile(TRegistryScope::System, iniText);
    }
    bool WriteUserSettings(const QByteArray& iniText) const
    {
        return WriteSettingsFile(TRegistryScope::User, iniText);
    }
    // Sets an integer under the program's own key in the user's settings.
    bool WriteProgramInteger(const QString& name, std::int32_t value) const
    {
        TRegistryStore store(TRegistryScope::User);
        return store.OpenKey(QStringLiteral("\\Software\\ZelvoSoftware\\Veltrop"), true) && store.WriteInteger(name, value);
    }

private:
    static bool WriteSettingsFile(TRegistryScope scope, const QByteArray& iniText)
    {
        const QString path = TRegistryStore::FilePath(scope);
        return QDir().mkpath(QFileInfo(path).path()) && WriteFileBytes(path, iniText);
    }

    QTemporaryDir root;
    QByteArray previousHome;
};
