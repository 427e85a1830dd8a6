#pragma once

#include <QString>

#include "base/QdXmlDocument.h"
#include "boring/TBoringManagementData.h"

// Loading of a boring-information index: "BORING.XML", or the newest snapshot of a ".bmf"
// container.

// Opens the file as XML when its extension is ".XML" in any letter case, otherwise as a
// container whose newest entry is inflated; then the prologue checks of the XML loader.
// fromContainer tells which, when the result is true.
bool OpenBmdAsXml(const QString& fileName, TQdXmlDocument& document, bool& fromContainer);

// Reads the index into result: root "BORING", the version and agency from the DTD name (or
// from the root's attributes with expand="true"), then every element; in the extended form
// each entry's log file is looked for in the index's folder. False, with its message where
// there is one, when the file cannot be read as an index or its version is refused; result is
// then untouched. Nothing is thrown.
bool LoadBoringManagementFile(const QString& fileName, TBoringManagementData* result);
