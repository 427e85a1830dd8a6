#pragma once

#include <QByteArray>
#include <QString>

#include "base/QdXmlDocument.h"

// Loading of electronic-delivery XML files (borehole logs and boring-information
// indexes): encoding detection and decoding, parsing, and the prologue checks
// (XML declaration, DOCTYPE with SYSTEM and a quoted DTD file name, the root
// named there, and a DTD_version that agrees with the DTD file name); instructions
// between the declaration and the DOCTYPE, such as a stylesheet line, are passed
// over. Every refusal is shown through ShowErrorMessage, except an undetectable
// encoding and an unreadable file, which fail silently.

// The version digits of a DTD file name: the four characters in front of its
// last four ("0400" in BED0400.DTD), or, when the fourth of them is "N", the four
// in front of that letter ("0200" in BED0200N.DTD, which is of the N variant).
struct TDtdVersion {
    QString Digits;
    bool NVariant = false;
};

TDtdVersion ReadDtdVersion(const QString& dtdFileName);
// The DTD file name of the DOCTYPE declaration of a document that loaded (the
// first top-level node after the XML declaration that is no instruction), quotes
// removed; empty when the document has no such declaration.
QString GetDocTypeDtdFileName(const TQdXmlDocument& document);

// Reads the whole file and loads it as LoadBoringXmlFromStream does; false
// without a message when the file cannot be read, and with one when it is larger
// than ContainerInflateLimit.
bool LoadBoringXmlFromFile(const QString& fileName, TQdXmlDocument& document);
// True when the bytes were decoded and parsed into the document and the prologue
// checks passed. Memory running out is reported as a failed parse; more nodes than
// XmlElementLimit are refused naming fileName, the file the bytes came from.
bool LoadBoringXmlFromStream(const QByteArray& stream, TQdXmlDocument& document, const QString& fileName);
