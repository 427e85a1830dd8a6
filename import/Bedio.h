#pragma once

#include <QString>

#include "boring/TBoringLogData.h"

// Loads one borehole log, a plain XML file or a container of dated snapshots (see
// OpenBedAsXml in import/DeliveryXmlOpen.h), into log: the version and agency, the title and,
// unless infoOnly, the data section and, for extended documents (from a container, or whose
// root says expand="true"), the core-photo file and the add-on elements.
//
// True when the log was filled. Every refusal is false after its message (the XML loader's,
// where it has one; a file that cannot be read or a container without a snapshot gives none),
// and on false the log may hold part of the file: the caller discards it. A core-photo file
// that cannot be found is told to the user and left empty; the load still succeeds. Nothing
// throws: a failure of memory or of a conversion is a false result with its message.
bool LoadBedFile(const QString& fileName, TBoringLogData& log, bool infoOnly);
