#pragma once

#include <QString>
#include <QStringView>
#include <memory>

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

    // Set by Parse, or by the piece parser's hand-over, when the text holds more nodes than
    // XmlElementLimit (LoadLimits.h).
    bool OverElementLimit = false;

    // Builds the tree from the decoded text and stores the file's encoding code.
    // False after a syntax error (its message goes to the error list), past the
    // element cap (no message) or after any other failure; the nodes built up to
    // that point stay in the tree.
    bool Parse(const QString& text, int encodingCode) noexcept;
};

// Builds a document from its text handed over piece by piece, as Parse builds it from the
// whole text, so that a large file's whole text need never be held beside its tree.
// The document sees the tree, and the error list a syntax error, only at the hand-over.
class TQdXmlPieceParser {
public:
    TQdXmlPieceParser();
    TQdXmlPieceParser(const TQdXmlPieceParser&) = delete;
    TQdXmlPieceParser& operator=(const TQdXmlPieceParser&) = delete;
    ~TQdXmlPieceParser();

    // Parses the complete tags at the front of the piece and gives the units it used;
    // the rest must lead the next piece.
    qsizetype Take(QStringView piece) noexcept;
    // Parses the text's last piece.
    void Finish(QStringView piece) noexcept;
    // Replaces the document's nodes with the tree and stores the encoding code; the
    // result, and the tree after a failure, are those of Parse. For a finished parser.
    bool HandTo(TQdXmlDocument& document, int encodingCode) noexcept;

private:
    struct State;
    std::unique_ptr<State> state;
};
