#pragma once

#include <QString>

// The maker's folder name in the documents and application data folders and its registry key name.
inline const QString MakerFolderName = QStringLiteral("ZelvoSoftware");

// The maker's default data folder: the user's documents folder, then "ZelvoSoftware".
// Without a documents folder the user's home folder takes its place.
QString GetDefaultDataFolder();

// "\Software\ZelvoSoftware", a key path of the user's settings store.
QString GetMakerRegistryKey();
