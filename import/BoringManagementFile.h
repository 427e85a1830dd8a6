#pragma once

#include <QString>

#include "boring/TBoringManagementData.h"
#include "import/DeliveryXmlOpen.h"

// Loading of a boring-information index: "BORING.XML", or the newest snapshot of a ".bmf"
// container, opened by OpenBmdAsXml (the log loader's own routine).

// Reads the index into result: root "BORING", the version and agency from the DTD name (or
// from the root's attributes with expand="true"), then every element; in the extended form
// each entry's log file is looked for in the index's folder, and a file found there replaces
// the entry's FileName by its path relative to that folder. False, with its message where
// there is one, when the file cannot be read as an index or its version is refused; result is
// then untouched. Nothing is thrown.
bool LoadBoringManagementFile(const QString& fileName, TBoringManagementData* result);
