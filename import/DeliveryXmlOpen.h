#pragma once

#include <QString>

#include "base/QdXmlDocument.h"

// Opens an electronic-delivery file as a checked XML document, for borehole logs and
// boring-information indexes alike. A name ending in ".XML" (any letter case) is read
// as plain XML; every other name, with any extension or none, as a container whose
// newest snapshot is inflated and read. fromContainer tells which, and means something
// only on success. False when the file or container cannot be read, holds no dated
// snapshot, or the XML loader refuses the text (with the loader's own message, where it
// has one). Nothing here throws.
bool OpenBedAsXml(const QString& fileName, TQdXmlDocument& document, bool& fromContainer);

// Indexes (".bmf" and "BORING.XML") are opened by the very same routine.
inline constexpr auto& OpenBmdAsXml = OpenBedAsXml;
