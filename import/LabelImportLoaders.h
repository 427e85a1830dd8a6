#pragma once

// The two file loaders behind the label imports, replaceable so that tests can stand in for them.

#include <QString>
#include <functional>

#include "boring/TBoringLogData.h"
#include "boring/TBoringManagementData.h"

// Reads a whole borehole log (title and data section) into an empty log; false when the file
// cannot be read as a log.
using BoringLogLoader = std::function<bool(const QString& fileName, TBoringLogData& log)>;
// Reads a boring-information index into an empty index; false when the file cannot be read.
using BoringIndexLoader = std::function<bool(const QString& fileName, TBoringManagementData& index)>;

// Install a loader and return the one it replaces; an empty function restores the real loader.
BoringLogLoader SetBoringLogLoader(BoringLogLoader loader);
BoringIndexLoader SetBoringIndexLoader(BoringIndexLoader loader);

// Through the installed loaders.
bool LoadBoringLog(const QString& fileName, TBoringLogData& log);
bool LoadBoringIndex(const QString& fileName, TBoringManagementData& index);
