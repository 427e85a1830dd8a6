#pragma once

#include <QString>

// The maker's folder name in the documents and application data folders and its registry key name.
inline const QString MakerFolderName = QStringLiteral("ZelvoSoftware");
// The program's key name below the maker's key, and its folder name below the maker's folders.
inline const QString ProgramKeyName = QStringLiteral("Veltrop");

// The maker's default data folder: the user's documents folder, then "ZelvoSoftware".
// Without a documents folder the user's home folder takes its place.
QString GetDefaultDataFolder();

// "\Software\ZelvoSoftware", a key path of the user's settings store.
QString GetMakerRegistryKey();

// "\Software\ZelvoSoftware\Veltrop", the key of the program's own settings, readable before or
// without the settings object.
QString GetProgramRegistryKey();
