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

// The texts of the root's prologue that borehole logs and indexes share: its attributes and the
// refusals of its version.
namespace DeliveryText {
inline const QString AgricultureVersionBad = QStringLiteral("農林水産省のDTDバージョンとしては異常です");
inline const QString VersionUnsupported = QStringLiteral("現在読み込み可能なバージョンではありません");
inline const QString ExpandAttribute = QStringLiteral("expand");
inline const QString ExpandOn = QStringLiteral("true");
inline const QString VersionAttribute = QStringLiteral("version");
inline const QString AgencyAttribute = QStringLiteral("agency");
} // namespace DeliveryText
