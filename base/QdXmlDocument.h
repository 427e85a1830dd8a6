#pragma once

#include <QString>

#include "base/QdXmlNode.h"

// Encoding of the file a document was read from, as its loader detected it.
enum TQdXmlEncodingCode : int {
    XmlEncodingUnknown = 0,
    XmlEncodingUtf16LE = 1,
    XmlEncodingUtf16BE = 2,
    XmlEncodingUtf8 = 3,
    XmlEncodingUtf7 = 4,
    XmlEncodingShiftJis = 5,
    XmlEncodingIso2022Jp = 6,
    XmlEncodingEucJp = 7,
};

// A parsed XML text: its root node (no name, no parent) holds the top-level nodes.
class TQdXmlDocument {
public:
    TQdXmlDocument();
    TQdXmlDocument(const TQdXmlDocument&) = delete;
    TQdXmlDocument& operator=(const TQdXmlDocument&) = delete;

    TQdXmlNode Root;
    int EncodingCode = XmlEncodingUtf16LE;

    // Set by Parse when the text holds more nodes than XmlElementLimit (LoadLimits.h).
    bool OverElementLimit = false;

    // Builds the tree from the decoded text and stores the file's encoding code.
    // False after a syntax error (its message goes to the error list), past the
    // element cap (no message) or after any other failure; the nodes built up to
    // that point stay in the tree.
    bool Parse(const QString& text, int encodingCode) noexcept;
};
