#pragma once

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QString>
#include <chrono>
#include <filesystem>

#include "SettingsSandbox.h"
#include "TestSupport.h"
#include "base/FileCopy.h"
#include "base/ZelvoBasicLogSetting.h"

// A sandboxed home with a registered settings object, for tests of the dictionary files. No "org/"
// folder lies beside the test program under the default key, so no built-in file is copied.
class DictionarySandbox {
public:
    explicit DictionarySandbox(const QString& appKey = QStringLiteral("RockTest")) : setting(appKey) {}

    QString SettingFile(const QString& name) const
    {
        return QDir(setting.GetSettingDataFolder(QString())).filePath(name);
    }
    QString AppDataFile(const QString& name) const { return QDir(setting.GetAppDataFolder(QString())).filePath(name); }
    QString Path(const QString& relativePath) const { return sandbox.Path(relativePath); }

    // Writes the file, making its folder.
    static bool Write(const QString& path, const QByteArray& bytes)
    {
        return QDir().mkpath(QFileInfo(path).path()) && WriteFileBytes(path, bytes);
    }

    // Sets the file's last-write time to a fixed past moment plus the given number of seconds.
    static void SetTime(const QString& path, int seconds)
    {
        static const auto past = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1000);
        std::filesystem::last_write_time(ToFsPath(path), past + std::chrono::seconds(seconds));
    }

    static std::filesystem::file_time_type TimeOf(const QString& path)
    {
        return std::filesystem::last_write_time(ToFsPath(path));
    }

    SettingsSandbox sandbox;
    TZelvoBasicLogSetting setting;
};
