#pragma once

#include <QString>

// Where the program's per-user data lives, for one application key ("Veltrop"):
// - the application data folder, <data folder>/ZelvoSoftware/<key>, which receives the initial files
//   kept in "org/<key>/" beside the executable;
// - the setting data folder, named by the value "SettingDataFolder" of the user's settings store
//   under GetRegistryKey(), by default <documents>/ZelvoSoftware/<key>;
// - the program's key "\Software\ZelvoSoftware\<key>" in the user's settings store.
//
// One instance per process, built in main() once the QCoreApplication exists (never during static
// initialisation); the program's settings class derives from it. Everyone else reaches it through
// GetInstance. Used on the user-interface thread only.
class TZelvoBasicLogSetting {
public:
    // Registers the new instance, settles the setting data folder and merges the initial files.
    explicit TZelvoBasicLogSetting(const QString& appKey);
    TZelvoBasicLogSetting(const TZelvoBasicLogSetting&) = delete;
    TZelvoBasicLogSetting& operator=(const TZelvoBasicLogSetting&) = delete;

    // True when the settings store names an existing absolute folder, which then becomes the setting
    // data folder.
    virtual bool LoadSettingDataFolder();
    // Clears the registration when this is the registered instance.
    virtual ~TZelvoBasicLogSetting();
    // "org/<key>/" beside the executable, ending in a separator.
    virtual QString GetInitialSettingFolder() const;
    // "\Software\ZelvoSoftware\<key>", for the user's settings store.
    virtual QString GetRegistryKey() const;
    // The application data folder, followed by "/" and subPath when subPath is not empty. Creates the
    // folder that the path needs (see ForcePathFolder) and returns the path even when that fails.
    virtual QString GetAppDataFolder(const QString& subPath) const;
    // The same for the setting data folder.
    virtual QString GetSettingDataFolder(const QString& subPath) const;
    // Takes the path and stores it when it is an existing absolute folder; otherwise does nothing.
    virtual void SetSettingDataFolder(const QString& path);
    // Copies one folder of the initial files into the application data folder.
    virtual void CopyInitialFolder(const QString& name);
    // Copies one initial file into the application data folder, replacing whatever is there.
    virtual void CopyInitialFile(const QString& name);
    // Copies one initial file into the application data folder and into the setting data folder.
    virtual void CopyInitialFileToSettingFolder(const QString& name);

    // Sets, creates and stores the default setting data folder.
    void CreateDefaultSettingDataFolder();
    void SaveSettingDataFolder();
    // Merges the initial-files folder into the application data folder by the time rule.
    void CopyInitialFiles();
    // Merges source into destination: files by CopyFileIfNewer, existing sub-folders recursively,
    // missing sub-folders copied whole. Sub-folders whose names hold a dot, and hidden entries, are
    // left out. A file that cannot be copied is skipped.
    void CopyFolderTree(const QString& destination, const QString& source);
    // Copies source/name to destination/name when the copy there is missing or older.
    void CopyFileIfNewer(const QString& name, const QString& destination, const QString& source);
    // Creates path, or only its parent when subPath names a file (its last component holds a dot).
    void ForcePathFolder(const QString& path, const QString& subPath) const;

    // The registered instance. Without one, shows "Error: ZelvoBasicLogSetting is not initialized."
    // and throws false.
    static TZelvoBasicLogSetting* GetInstance();

private:
    QString AppKey;
    QString SettingDataFolder;
};
