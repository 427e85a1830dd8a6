#include "import/BorXmlEncoding.h"

#include <QString>
#include <QStringDecoder>
#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "base/QdXmlDocument.h"
#include "import/TextLines.h"

namespace {

// Character scans start at positions 0 to 254; look-aheads may read on to 256.
constexpr int LastScanPos = 254;
// The blank run of a leading blank is followed up to the 128th byte.
constexpr int LastLeadingBlankPos = 127;

constexpr std::uint8_t Esc = 0x1B;
constexpr std::uint8_t Cr = 0x0D;
constexpr std::uint8_t Lf = 0x0A;
constexpr std::uint8_t Blank = 0x20;

bool InRange(int b, int low, int high)
{
    return b >= low && b <= high;
}

bool HasHighByte(const TDetectionWindow& window)
{
    for (int pos = 0; pos < window.Length; ++pos) {
        if (window[pos] >= 0x80)
            return true;
    }
    return false;
}

bool MatchesAt(const TDetectionWindow& window, int pos, const char* ascii)
{
    for (int i = 0; ascii[i] != 0; ++i) {
        if (window[pos + i] != static_cast<std::uint8_t>(ascii[i]))
            return false;
    }
    return true;
}

struct EncodingName {
    const char* Name;
    int Code;
};

constexpr EncodingName DeclaredNames[] = {
    {"shift_jis", XmlEncodingShiftJis}, {"shift-jis", XmlEncodingShiftJis}, {"sjis", XmlEncodingShiftJis},
    {"utf-8", XmlEncodingUtf8},         {"utf8", XmlEncodingUtf8},          {"utf_8", XmlEncodingUtf8},
    {"jis", XmlEncodingIso2022Jp},      {"iso2022-jp", XmlEncodingIso2022Jp}, {"iso-2022-jp", XmlEncodingIso2022Jp},
    {"euc", XmlEncodingEucJp},          {"euc-jp", XmlEncodingEucJp},
    {"utf-16", XmlEncodingUtf16LE},     {"utf16", XmlEncodingUtf16LE},      {"utf_16", XmlEncodingUtf16LE},
    {"utf-16le", XmlEncodingUtf16LE},   {"utf16le", XmlEncodingUtf16LE},    {"utf_16le", XmlEncodingUtf16LE},
    {"utf-16be", XmlEncodingUtf16BE},   {"utf16be", XmlEncodingUtf16BE},    {"utf_16be", XmlEncodingUtf16BE},
};

int EncodingOfName(QByteArray name)
{
    for (char& c : name) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    for (const EncodingName& known : DeclaredNames) {
        if (name == known.Name)
            return known.Code;
    }
    return XmlEncodingUnknown;
}

// The value after "encoding" at pos: blanks, "=", blanks, then a quoted name
// whose closing quote lies within the first 256 bytes.
int ReadEncodingValue(const TDetectionWindow& window, int pos)
{
    while (window[pos] == Blank)
        ++pos;
    if (window[pos] != '=')
        return XmlEncodingUnknown;
    ++pos;
    while (window[pos] == Blank)
        ++pos;
    const std::uint8_t quote = window[pos];
    if (quote != '"' && quote != '\'')
        return XmlEncodingUnknown;
    QByteArray name;
    for (++pos; pos < TDetectionWindow::Capacity; ++pos) {
        if (window[pos] == quote)
            return EncodingOfName(name);
        name.append(static_cast<char>(window[pos]));
    }
    return XmlEncodingUnknown;
}

bool IsValidShiftJis(const TDetectionWindow& window, bool& hasJisEscape)
{
    bool invalid = false;
    bool secondExpected = false;
    for (int pos = 0; pos <= LastScanPos; ++pos) {
        if (MatchesAt(window, pos, "\x1B$B")) {
            hasJisEscape = true;
            return false;
        }
        const std::uint8_t b = window[pos];
        if (secondExpected) {
            if (InRange(b, 0x40, 0x7E) || InRange(b, 0x80, 0xFE))
                secondExpected = false;
            else
                invalid = true;
        } else if (InRange(b, 0x81, 0x9F) || InRange(b, 0xE0, 0xEF)) {
            secondExpected = true;
        } else if (b == 0x80 || b == 0xA0 || b >= 0xF0) {
            invalid = true;
        }
    }
    return !invalid;
}

// Number of bytes that follow a UTF-8 lead byte; -1 for a byte that cannot lead.
int Utf8FollowerCount(std::uint8_t b)
{
    if (b < 0x80)
        return 0;
    if (InRange(b, 0xC2, 0xDF))
        return 1;
    if (InRange(b, 0xE0, 0xEF))
        return 2;
    if (InRange(b, 0xF0, 0xF7))
        return 3;
    if (InRange(b, 0xF8, 0xFB))
        return 4;
    if (InRange(b, 0xFC, 0xFD))
        return 5;
    return -1;
}

bool IsValidUtf8(const TDetectionWindow& window)
{
    // A sequence running past the end of the window continues in data not read
    // here and is not held against UTF-8.
    int pos = 0;
    while (pos <= LastScanPos) {
        const int followers = Utf8FollowerCount(window[pos]);
        if (followers < 0)
            return false;
        for (int i = 1; i <= followers; ++i) {
            if (window.MoreData && pos + i >= TDetectionWindow::Capacity)
                return true;
            if (!InRange(window[pos + i], 0x80, 0xBF))
                return false;
        }
        pos += followers + 1;
    }
    return true;
}

bool IsValidEucJp(const TDetectionWindow& window)
{
    bool secondExpected = false;
    for (int pos = 0; pos <= LastScanPos; ++pos) {
        const std::uint8_t b = window[pos];
        if (b < 0x80)
            continue;
        if (secondExpected) {
            if (!InRange(b, 0xA1, 0xFE))
                return false;
            secondExpected = false;
        } else if (InRange(b, 0xA1, 0xFE)) {
            secondExpected = true;
        } else if (b == 0x8E) {
            if (window[pos + 1] > 0x9F)
                ++pos;
        } else {
            return false;
        }
    }
    return true;
}

bool IsByteEncoding(int code)
{
    return code != XmlEncodingUnknown && code != XmlEncodingUtf16LE && code != XmlEncodingUtf16BE;
}

int SniffEncoding(const TDetectionWindow& window)
{
    const int declared = FindDeclaredEncoding(window);
    const int guessed = GuessJapaneseEncoding(window);
    // Japanese UTF-8 often also forms valid Shift_JIS pairs: a window that is
    // valid in the UTF-8 it declares is taken at its word.
    if (declared == XmlEncodingUtf8 && guessed == XmlEncodingShiftJis && IsValidUtf8(window))
        return XmlEncodingUtf8;
    // Plain 7-bit bytes fit every 8-bit encoding: then the declaration knows
    // better, unless ISO-2022-JP escapes show. A declared UTF-16 cannot be right
    // here: the first bytes have already shown that the text is not UTF-16.
    if (IsByteEncoding(declared) && guessed != XmlEncodingIso2022Jp && !HasHighByte(window))
        return declared;
    return guessed != XmlEncodingUnknown ? guessed : declared;
}

int DetectAfterLeadingBlank(const TDetectionWindow& window)
{
    if (window[1] == 0x00)
        return XmlEncodingUtf16LE;
    for (int pos = 1; pos <= LastLeadingBlankPos; ++pos) {
        if (window[pos] == Blank)
            continue;
        return window[pos] == '+' ? XmlEncodingUtf7 : SniffEncoding(window);
    }
    return XmlEncodingUnknown;
}

void AppendCrLf(QByteArray& out)
{
    out.append("\r\n", 2);
}

// Handles a line end at pos; returns the bytes consumed, 0 when there is none.
int ConvertLineEnd(const QByteArray& data, qsizetype pos, QByteArray& out)
{
    const auto b = static_cast<std::uint8_t>(data[pos]);
    if (b == Lf) {
        AppendCrLf(out);
        return 1;
    }
    if (b == Cr) {
        AppendCrLf(out);
        return pos + 1 < data.size() && data[pos + 1] == Lf ? 2 : 1;
    }
    return 0;
}

// A JIS X 0208 row and cell pair (both 0x21-0x7E) as Shift_JIS; 0x81 0xA1 for
// anything else.
void AppendJisPairAsShiftJis(int j1, int j2, QByteArray& out)
{
    if (!InRange(j1, 0x21, 0x7E) || !InRange(j2, 0x21, 0x7E)) {
        out.append("\x81\xA1", 2);
        return;
    }
    const int s1 = (j1 - 0x21) / 2 + (j1 <= 0x5E ? 0x81 : 0xC1);
    int s2;
    if (j1 % 2 == 1)
        s2 = j2 + (j2 <= 0x5F ? 0x1F : 0x20);
    else
        s2 = j2 + 0x7E;
    out.append(static_cast<char>(s1));
    out.append(static_cast<char>(s2));
}

// Converts the byte pair at pos, each byte less offset (0x80 takes EUC-JP down
// to JIS), and gives the bytes consumed. A first byte without a second is
// unconvertible.
qsizetype AppendPairAt(const QByteArray& data, qsizetype pos, int offset, QByteArray& out)
{
    const bool hasSecond = pos + 1 < data.size();
    const int first = static_cast<std::uint8_t>(data[pos]) - offset;
    const int second = hasSecond ? static_cast<std::uint8_t>(data[pos + 1]) - offset : 0;
    AppendJisPairAsShiftJis(first, second, out);
    return hasSecond ? 2 : 1;
}

bool IsShiftJisLead(std::uint8_t b)
{
    return InRange(b, 0x81, 0x9F) || InRange(b, 0xE0, 0xFC);
}

bool IsShiftJisTrail(std::uint8_t b)
{
    return InRange(b, 0x40, 0x7E) || InRange(b, 0x80, 0xFC);
}

// Bytes that one unmappable Shift_JIS character takes: a lead byte keeps its
// trail byte, any other byte stands alone.
size_t UnmappableShiftJisLength(const char* in, size_t left)
{
    const auto lead = static_cast<std::uint8_t>(in[0]);
    return left >= 2 && IsShiftJisLead(lead) && IsShiftJisTrail(static_cast<std::uint8_t>(in[1])) ? 2 : 1;
}

// The converters this thread has opened, kept open: opening one loads and sets up its
// tables, which costs more than decoding a whole log.
class OpenConverters {
public:
    OpenConverters() = default;
    OpenConverters(const OpenConverters&) = delete;
    OpenConverters& operator=(const OpenConverters&) = delete;
    ~OpenConverters()
    {
        for (const Converter& converter : converters)
            iconv_close(converter.Handle);
    }

    // A converter from charset to UTF-32 in this machine's byte order, in its initial
    // state; (iconv_t)-1 when there is none.
    iconv_t Get(const char* charset)
    {
        for (const Converter& converter : converters) {
            if (std::strcmp(converter.Charset, charset) == 0) {
                iconv(converter.Handle, nullptr, nullptr, nullptr, nullptr);
                return converter.Handle;
            }
        }
        // The converters' own wide characters: most of them reach these in one step.
        const iconv_t handle = iconv_open("WCHAR_T", charset);
        if (handle == reinterpret_cast<iconv_t>(-1))
            return handle;
        try {
            converters.push_back({charset, handle});
        } catch (...) {
            iconv_close(handle);
            throw;
        }
        return handle;
    }

private:
    struct Converter {
        const char* Charset;
        iconv_t Handle;
    };
    std::vector<Converter> converters;
};

// The decoded text as the loader hands it on, written as the decoders go: every line
// end (CR LF, a lone CR, a lone LF) as CR LF, nothing from the first zero character
// on, and CR LF after a last line that has none. Either the whole text is kept, in a
// string that grows when its room runs out, or a parser takes it piece by piece as the
// room fills, and the room holds only what it left.
class NormalisedText {
public:
    NormalisedText(QString& text, qsizetype expected, TQdXmlPieceParser* parser = nullptr)
        : text(text), parser(parser)
    {
        Grow(expected);
    }

    // Room for count more units at the cursor.
    void Reserve(qsizetype count)
    {
        if (end - Out < count)
            MakeRoom(count);
    }
    // Writes one unit; needs room for two.
    void Put(char16_t c)
    {
        const bool cr = c == u'\r';
        if (cr || (c == u'\n' && !AfterCr))
            PutLineEnd();
        else if (c == 0 && zeroAt < 0)
            zeroAt = Out - start;
        else if (c != u'\n' && c != 0)
            *Out++ = c;
        AfterCr = cr;
    }
    // Writes UTF-16 or UTF-32 units; a character beyond the BMP becomes its surrogate pair.
    template <typename Unit>
    void Append(const Unit* units, qsizetype count)
    {
        Reserve(2 * count);
        for (qsizetype i = 0; i < count; ++i) {
            const char32_t c = units[i];
            if (c > u'\r' && c < 0x10000) {
                *Out++ = static_cast<char16_t>(c);
                AfterCr = false;
            } else if (c < 0x10000) {
                Put(static_cast<char16_t>(c));
            } else {
                *Out++ = QChar::highSurrogate(c);
                *Out++ = QChar::lowSurrogate(c);
                AfterCr = false;
            }
        }
    }
    // Cuts the text at its first zero character and ends its last line; a parser
    // takes the last piece.
    void Finish()
    {
        if (zeroAt >= 0)
            Out = start + zeroAt;
        if (Out != start && Out[-1] != u'\n') {
            Reserve(2);
            PutLineEnd();
        }
        text.truncate(Out - start);
        if (parser)
            parser->Finish(text);
    }

    // The decoders' fast paths write here themselves, after Reserve.
    char16_t* Out = nullptr;
    // The last unit written was a CR: an LF now belongs to its line end.
    bool AfterCr = false;

private:
    void PutLineEnd()
    {
        *Out++ = u'\r';
        *Out++ = u'\n';
    }
    void MakeRoom(qsizetype count)
    {
        // The room grows only when what the parser leaves fills half of it, so that a
        // long tag is not scanned again for each few units.
        if (parser) {
            HandOn();
            if (end - Out >= count && end - Out >= (end - start) / 2)
                return;
        }
        Grow(count);
    }
    // The parser takes the text up to any zero; what it leaves moves to the front, and
    // what follows a zero goes.
    void HandOn()
    {
        const qsizetype written = zeroAt >= 0 ? zeroAt : Out - start;
        const qsizetype used = parser->Take(QStringView(start, written));
        Out = std::copy(start + used, start + written, start);
        if (zeroAt >= 0)
            zeroAt = Out - start;
    }
    void Grow(qsizetype count)
    {
        const qsizetype used = Out - start;
        text.resize(std::max(used + count, text.size() + text.size() / 2) + 64);
        start = reinterpret_cast<char16_t*>(text.data());
        Out = start + used;
        end = start + text.size();
    }

    QString& text;
    TQdXmlPieceParser* parser;
    char16_t* start = nullptr;
    char16_t* end = nullptr;
    qsizetype zeroAt = -1;
};

// Decodes through iconv, a piece at a time, into text. Strict decoding fails on the
// first invalid or incomplete sequence; otherwise each becomes U+FFFD.
bool DecodeWithIconv(QByteArrayView bytes, const char* charset, bool strict, NormalisedText& text)
{
    thread_local OpenConverters open;
    iconv_t converter = open.Get(charset);
    if (converter == reinterpret_cast<iconv_t>(-1))
        return false;
    // Characters as they come out of the converter, in this machine's byte order.
    char32_t piece[2048];
    char* in = const_cast<char*>(bytes.data());
    size_t inLeft = static_cast<size_t>(bytes.size());
    while (inLeft > 0) {
        char* out = reinterpret_cast<char*>(piece);
        size_t outLeft = sizeof piece;
        const bool failed = iconv(converter, &in, &inLeft, &out, &outLeft) == static_cast<size_t>(-1);
        const bool full = failed && errno == E2BIG;
        if (failed && !full) {
            if (strict)
                return false;
            if (outLeft >= sizeof(char32_t)) {
                const char32_t replacement = QChar::ReplacementCharacter;
                std::memcpy(out, &replacement, sizeof replacement);
                out += sizeof replacement;
                const size_t skip = UnmappableShiftJisLength(in, inLeft);
                in += skip;
                inLeft -= skip;
            }
        }
        text.Append(piece, (out - reinterpret_cast<char*>(piece)) / static_cast<qsizetype>(sizeof(char32_t)));
    }
    return true;
}

// Whether the byte needs more than widening: beyond ASCII, a line end or a zero.
bool IsSpecialByte(std::uint8_t b)
{
    return b >= 0x80 || b == Lf || b == Cr || b == 0;
}

// Writes the plain ASCII bytes from pos on as UTF-16, sixteen at a time while they last,
// and gives the position of the first byte not written.
qsizetype WidenAscii(const std::uint8_t* in, qsizetype pos, qsizetype size, NormalisedText& text)
{
    text.Reserve(16);
#ifdef __SSE2__
    const __m128i zero = _mm_setzero_si128();
    const __m128i lf = _mm_set1_epi8(Lf);
    const __m128i cr = _mm_set1_epi8(Cr);
    while (pos + 16 <= size) {
        text.Reserve(16);
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + pos));
        const __m128i special = _mm_or_si128(
            _mm_or_si128(chunk, _mm_cmpeq_epi8(chunk, zero)), _mm_or_si128(_mm_cmpeq_epi8(chunk, lf), _mm_cmpeq_epi8(chunk, cr)));
        // All sixteen are written; the cursor moves only past the plain ones.
        _mm_storeu_si128(reinterpret_cast<__m128i*>(text.Out), _mm_unpacklo_epi8(chunk, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(text.Out + 8), _mm_unpackhi_epi8(chunk, zero));
        const int mask = _mm_movemask_epi8(special);
        const int plain = mask == 0 ? 16 : __builtin_ctz(static_cast<unsigned>(mask));
        if (plain > 0)
            text.AfterCr = false;
        pos += plain;
        text.Out += plain;
        if (plain < 16)
            return pos;
    }
#endif
    while (pos < size && !IsSpecialByte(in[pos])) {
        text.Reserve(1);
        *text.Out++ = in[pos++];
        text.AfterCr = false;
    }
    return pos;
}

// Decodes the characters of one to three bytes that every strict decoder takes alike
// (no surrogate, no noncharacter), which is all a log holds in practice, and stops
// before anything else. Gives the bytes consumed.
qsizetype DecodePlainUtf8(const std::uint8_t* in, qsizetype size, NormalisedText& text)
{
    qsizetype pos = 0;
    for (;;) {
        pos = WidenAscii(in, pos, size, text);
        if (pos >= size)
            return pos;
        if (in[pos] < 0x80) {
            text.Reserve(2);
            text.Put(in[pos++]);
            continue;
        }
        // Characters beyond ASCII come in runs: stay here until the next ASCII byte.
        while (pos < size && in[pos] >= 0x80) {
            text.Reserve(1);
            text.AfterCr = false;
            const std::uint8_t lead = in[pos];
            if (InRange(lead, 0xC2, 0xDF) && pos + 1 < size && (in[pos + 1] & 0xC0) == 0x80) {
                *text.Out++ = static_cast<char16_t>(((lead & 0x1F) << 6) | (in[pos + 1] & 0x3F));
                pos += 2;
                continue;
            }
            if (!InRange(lead, 0xE0, 0xEF) || pos + 2 >= size || (in[pos + 1] & 0xC0) != 0x80
                || (in[pos + 2] & 0xC0) != 0x80)
                return pos;
            const char32_t c = ((lead & 0x0Fu) << 12) | ((in[pos + 1] & 0x3Fu) << 6) | (in[pos + 2] & 0x3Fu);
            if (c < 0x800 || InRange(static_cast<int>(c), 0xD800, 0xDFFF) || InRange(static_cast<int>(c), 0xFDD0, 0xFDEF)
                || c >= 0xFFFE)
                return pos;
            *text.Out++ = static_cast<char16_t>(c);
            pos += 3;
        }
    }
}

// Strict UTF-8: the common characters by hand, anything rarer or wrong through Qt's
// decoder, which judges it as it always has. Qt takes only the run of bytes beyond ASCII
// where the hand decoding stopped: an ASCII byte ends any sequence, valid or not.
bool DecodeUtf8(QByteArrayView bytes, NormalisedText& text)
{
    const auto* in = reinterpret_cast<const std::uint8_t*>(bytes.data());
    qsizetype pos = 0;
    for (;;) {
        pos += DecodePlainUtf8(in + pos, bytes.size() - pos, text);
        if (pos == bytes.size())
            return true;
        const qsizetype runEnd = std::find_if(in + pos, in + bytes.size(), [](std::uint8_t b) { return b < 0x80; }) - in;
        // The mark has been removed: a second one is text.
        QStringDecoder decoder(QStringConverter::Utf8,
                               QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
        const QString run = decoder.decode(bytes.sliced(pos, runEnd - pos));
        if (decoder.hasError())
            return false;
        text.Append(reinterpret_cast<const char16_t*>(run.constData()), run.size());
        pos = runEnd;
    }
}

struct Decoder {
    const char* Charset;
    QByteArrayView ByteOrderMark;
    bool Strict;
};

Decoder DecoderOf(int code)
{
    switch (code) {
    case XmlEncodingUtf16LE:
        return {"UTF-16LE", QByteArrayView("\xFF\xFE", 2), true};
    case XmlEncodingUtf16BE:
        return {"UTF-16BE", QByteArrayView("\xFE\xFF", 2), true};
    case XmlEncodingUtf8:
        return {"UTF-8", QByteArrayView("\xEF\xBB\xBF", 3), true};
    case XmlEncodingUtf7:
        return {"UTF-7", QByteArrayView(), true};
    default:
        return {"CP932", QByteArrayView(), false};
    }
}

// Piece of the text that a parser takes at a time: small enough to stay in the
// processor's cache while it is written and parsed.
constexpr qsizetype PieceUnits = 32 * 1024;

// Detects the encoding, converts and decodes the data into text, or through text into
// the parser, which is then finished.
bool DecodeXmlText(const QByteArray& data, int& encodingCode, QString& text, TQdXmlPieceParser* parser)
{
    encodingCode = DetectTextEncoding(data);
    if (encodingCode == XmlEncodingUnknown)
        return false;
    QByteArray converted;
    QByteArrayView bytes = data;
    if (encodingCode == XmlEncodingIso2022Jp || encodingCode == XmlEncodingEucJp) {
        converted = data;
        if (encodingCode == XmlEncodingIso2022Jp)
            ConvertJisToShiftJis(converted);
        else
            ConvertEucJpToShiftJis(converted);
        bytes = converted;
    }

    const Decoder decoder = DecoderOf(encodingCode);
    if (!decoder.ByteOrderMark.isEmpty() && bytes.startsWith(decoder.ByteOrderMark))
        bytes = bytes.sliced(decoder.ByteOrderMark.size());
    // Room for a piece, or for the usual whole text: only line ends that grow and scripts
    // of one byte a character need more.
    NormalisedText normalised(text, parser ? PieceUnits : bytes.size() + bytes.size() / 16, parser);
    const bool good = encodingCode == XmlEncodingUtf8
                          ? DecodeUtf8(bytes, normalised)
                          : DecodeWithIconv(bytes, decoder.Charset, decoder.Strict, normalised);
    if (!good)
        return false;
    normalised.Finish();
    return true;
}

} // namespace

TDetectionWindow::TDetectionWindow(const QByteArray& data)
{
    Length = static_cast<int>(std::min<qsizetype>(data.size(), Capacity));
    MoreData = data.size() > Capacity;
    for (int i = 0; i < Length; ++i)
        Bytes[static_cast<size_t>(i)] = static_cast<std::uint8_t>(data[i]);
}

std::uint8_t TDetectionWindow::operator[](int pos) const
{
    return pos >= 0 && pos < static_cast<int>(Bytes.size()) ? Bytes[static_cast<size_t>(pos)] : 0;
}

int DetectTextEncoding(const QByteArray& data)
{
    const TDetectionWindow window(data);
    const std::uint8_t b1 = window[1];
    switch (window[0]) {
    case 0xFF:
        return b1 == 0xFE ? XmlEncodingUtf16LE : XmlEncodingUnknown;
    case 0xFE:
        return b1 == 0xFF ? XmlEncodingUtf16BE : XmlEncodingUnknown;
    case 0xEF:
        return b1 == 0xBB && window[2] == 0xBF ? XmlEncodingUtf8 : XmlEncodingUnknown;
    case '+':
        return b1 == 'A' ? XmlEncodingUtf7 : XmlEncodingUnknown;
    case 0x00:
        return b1 == '<' || b1 == Blank ? XmlEncodingUtf16BE : XmlEncodingUnknown;
    case '<':
        return b1 == 0x00 ? XmlEncodingUtf16LE : SniffEncoding(window);
    case Blank:
        return DetectAfterLeadingBlank(window);
    default:
        return XmlEncodingUnknown;
    }
}

int FindDeclaredEncoding(const TDetectionWindow& window)
{
    int start = 0;
    while (start <= LastScanPos && window[start] != '<')
        ++start;
    if (start > LastScanPos || start >= 250 || !MatchesAt(window, start + 1, "?xml "))
        return XmlEncodingUnknown;

    std::uint8_t quote = 0;
    for (int pos = start + 5; pos <= LastScanPos; ++pos) {
        const std::uint8_t b = window[pos];
        if (quote != 0) {
            if (b == quote && window[pos - 1] != '\\')
                quote = 0;
        } else if (b == '"' || b == '\'') {
            quote = b;
        } else if (b == '?' && window[pos + 1] == '>') {
            return XmlEncodingUnknown;
        } else if (MatchesAt(window, pos, "encoding")) {
            return ReadEncodingValue(window, pos + 8);
        }
    }
    return XmlEncodingUnknown;
}

int GuessJapaneseEncoding(const TDetectionWindow& window)
{
    bool hasJisEscape = false;
    if (IsValidShiftJis(window, hasJisEscape))
        return XmlEncodingShiftJis;
    if (hasJisEscape)
        return XmlEncodingIso2022Jp;
    if (IsValidUtf8(window))
        return XmlEncodingUtf8;
    if (IsValidEucJp(window))
        return XmlEncodingEucJp;
    return XmlEncodingUnknown;
}

bool ConvertJisToShiftJis(QByteArray& data)
{
    QByteArray out;
    out.reserve(data.size());
    bool doubleByte = false;
    qsizetype pos = 0;
    while (pos < data.size()) {
        if (const int used = ConvertLineEnd(data, pos, out)) {
            pos += used;
            continue;
        }
        const auto b = static_cast<std::uint8_t>(data[pos]);
        if (b == Esc && pos + 2 < data.size() && (data[pos + 1] == '(' || data[pos + 1] == '$')
            && data[pos + 2] == 'B') {
            doubleByte = data[pos + 1] == '$';
            pos += 3;
        } else if (!doubleByte || b == Esc) {
            out.append(static_cast<char>(b));
            ++pos;
        } else {
            pos += AppendPairAt(data, pos, 0, out);
        }
    }
    data = std::move(out);
    return true;
}

bool ConvertEucJpToShiftJis(QByteArray& data)
{
    QByteArray out;
    out.reserve(data.size());
    qsizetype pos = 0;
    while (pos < data.size()) {
        const auto c = static_cast<std::uint8_t>(data[pos]);
        if (c == 0x8E) {
            // Half-width kana keeps its second byte; a stray 0x8E is dropped.
            const bool kana = pos + 1 < data.size() && InRange(static_cast<std::uint8_t>(data[pos + 1]), 0xA0, 0xDF);
            if (kana)
                out.append(data[pos + 1]);
            pos += kana ? 2 : 1;
        } else if (const int used = ConvertLineEnd(data, pos, out)) {
            pos += used;
        } else if (c < 0xA1 || c == 0xFF) {
            out.append(static_cast<char>(c));
            ++pos;
        } else {
            pos += AppendPairAt(data, pos, 0x80, out);
        }
    }
    data = std::move(out);
    return true;
}

bool LoadXmlTextFromStream(const QByteArray& data, QString& text, int& encodingCode)
{
    QString decoded;
    if (!DecodeXmlText(data, encodingCode, decoded, nullptr))
        return false;
    text = std::move(decoded);
    return true;
}

bool ParseXmlTextFromStream(const QByteArray& data, TQdXmlPieceParser& parser, int& encodingCode)
{
    QString room;
    return DecodeXmlText(data, encodingCode, room, &parser);
}

bool LoadTextFromStream(const QByteArray& data, QStringList& lines, int& encodingCode)
{
    QString text;
    if (!LoadXmlTextFromStream(data, text, encodingCode))
        return false;
    lines = SplitLines(text);
    return true;
}
