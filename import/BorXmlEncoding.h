#pragma once

#include <QByteArray>
#include <QStringList>
#include <array>
#include <cstdint>

class TQdXmlPieceParser;

// Text encodings of electronic-delivery XML files. The codes are those of
// TQdXmlEncodingCode (base/QdXmlDocument.h): 0 none detected, 1 UTF-16LE,
// 2 UTF-16BE, 3 UTF-8, 4 UTF-7, 5 Shift_JIS, 6 ISO-2022-JP, 7 EUC-JP.

// The first 256 bytes of the data, zero behind the end of what was read; the
// 257th byte is always zero so that a look-ahead stops there.
struct TDetectionWindow {
    static constexpr int Capacity = 256;
    std::array<std::uint8_t, Capacity + 1> Bytes{};
    int Length = 0;          // bytes actually read
    bool MoreData = false;   // the data goes on behind the window

    explicit TDetectionWindow(const QByteArray& data);
    // The byte at pos; zero at and beyond the 257th byte.
    std::uint8_t operator[](int pos) const;
};

// The encoding the bytes show, from their first bytes, the byte patterns and
// the XML declaration, in that order of trust.
int DetectTextEncoding(const QByteArray& data);
// The encoding named in the XML declaration of the window; 0 when none is named
// or the name is not known.
int FindDeclaredEncoding(const TDetectionWindow& window);
// 6 on ESC $ B, else 5, 3 or 7 for the first of Shift_JIS, UTF-8 and EUC-JP that
// the window's bytes are valid in; 0 when none.
int GuessJapaneseEncoding(const TDetectionWindow& window);

// Rewrite ISO-2022-JP and EUC-JP bytes as Shift_JIS, with CR LF line ends.
// Pairs that cannot be converted become 0x81 0xA1. Always true.
bool ConvertJisToShiftJis(QByteArray& data);
bool ConvertEucJpToShiftJis(QByteArray& data);

// Detects the encoding (stored in encodingCode), converts and decodes the data
// into lines. False when no encoding was detected (encodingCode 0) or the bytes
// are not valid in the detected encoding. Shift_JIS bytes that have no
// character become U+FFFD instead of failing.
bool LoadTextFromStream(const QByteArray& data, QStringList& lines, int& encodingCode);
// The same decoding as one text: the lines, each ended by CR LF.
bool LoadXmlTextFromStream(const QByteArray& data, QString& text, int& encodingCode);
// The same decoding handed to the parser a piece at a time as it goes, so that the
// whole text is never held; the parser is finished when the decoding succeeds.
bool ParseXmlTextFromStream(const QByteArray& data, TQdXmlPieceParser& parser, int& encodingCode);
