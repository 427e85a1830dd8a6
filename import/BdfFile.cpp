/*
 * Reads a block file: a 16-byte UTF-16LE header holding the length of header plus index, an index
 * text, and zlib blocks. ReadIndex must run first; it opens FileStream, parses the index lines
 * into Entries and finds the newest entry. ReadEntry then uses that stream to check a block's id
 * and inflate it under InflateLimit. A failed index read drops the stream, so later ReadEntry
 * calls return false.
 */
#include "import/BdfFile.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QtEndian>
#include <zlib.h>

#include <algorithm>
#include <new>
#include <optional>
#include <vector>

#include "base/LoadLimits.h"
#include "base/TextTrim.h"
#include "import/IntegerText.h"
#include "import/TextLines.h"
#include "base/DateTimeValue.h"

namespace {

// Header and block id are counted in bytes of UTF-16 text, so they hold 8 and 4 characters.
constexpr qint64 HeaderBytes = 16;
constexpr qint64 BlockIdBytes = 8;
constexpr int IndexFormatVersion = 100;
constexpr qsizetype EntryFieldCount = 10;
constexpr qint64 InflateChunk = 64 * 1024;

// UTF-16LE bytes as text; an odd last byte is dropped and a zero character ends it.
QString DecodeUtf16Le(const QByteArray& bytes)
{
    QString text;
    text.reserve(bytes.size() / 2);
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2) {
        const char16_t c = qFromLittleEndian<quint16>(bytes.constData() + i);
        if (c == 0)
            break;
        text.append(QChar(c));
    }
    return text;
}

std::int32_t ReadIntegerOr(const QString& text, std::int32_t fallback)
{
    return ReadIntegerText(text).value_or(fallback);
}

// Hexadecimal digits without prefix, as a 64-bit pattern; -1 when not a number.
std::int64_t ReadHex64(const QString& text)
{
    // UINT64_MAX cast to a signed value gives -1, and a negative offset or size is later refused
    // by ReadBlock.
    return static_cast<std::int64_t>(ReadHexDigits(text).value_or(UINT64_MAX));
}

// Blanks and control characters around a field are no part of it.
QString Trimmed(const QString& text)
{
    return TrimControls(text).toString();
}

// The writer's patterns "yyyy/mm/dd" and "yyyy/mm/dd hh:nn:ss", with one-digit
// months, days, hours, minutes and seconds accepted as well. Days since 1899-12-30.
std::optional<TDateTime> ReadDateTimeText(const QString& text, bool timeAllowed)
{
    static const QRegularExpression pattern(QStringLiteral(
        "^([0-9]{4})/([0-9]{1,2})/([0-9]{1,2})(?: +([0-9]{1,2}):([0-9]{1,2})(?::([0-9]{1,2}))?)?$"));
    const QRegularExpressionMatch match = pattern.match(Trimmed(text));
    if (!match.hasMatch())
        return std::nullopt;
    const QDate date(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt());
    if (!date.isValid())
        return std::nullopt;
    double dayFraction = 0;
    if (match.hasCaptured(4)) {
        if (!timeAllowed)
            return std::nullopt;
        const int hours = match.captured(4).toInt();
        const int minutes = match.captured(5).toInt();
        const int seconds = match.hasCaptured(6) ? match.captured(6).toInt() : 0;
        if (hours > 23 || minutes > 59 || seconds > 59)
            return std::nullopt;
        // For "2020/1/5 7:3", the time is 7*3600+3*60 = 25380 seconds, which adds 25380/86400 =
        // 0.29375 of a day.
        dayFraction = (hours * 3600 + minutes * 60 + seconds) / 86400.0;
    }
    return DateTimeOfDate(date) + dayFraction;
}

std::optional<TBdfEntry> ReadEntryLine(const QString& line)
{
    // Fields are id, hex offset, hex size, save time, kind, four dates and name; fields after the
    // tenth are ignored. Only a bad field count or save time rejects the line.
    const QStringList fields = line.split(u',');
    if (fields.size() < EntryFieldCount)
        return std::nullopt;
    const auto savedAt = ReadDateTimeText(fields[3], true);
    if (!savedAt)
        return std::nullopt;
    TBdfEntry entry;
    entry.Id = ReadIntegerOr(fields[0], -1);
    entry.Offset = ReadHex64(fields[1]);
    entry.Size = ReadHex64(fields[2]);
    entry.SavedAt = *savedAt;
    const std::int32_t kind = ReadIntegerOr(fields[4], -1);
    // A kind outside 1 to 3 is stored as -1 rather than rejecting the line.
    entry.Kind = kind >= 1 && kind <= 3 ? kind : -1;
    entry.Date1 = ReadDateTimeText(fields[5], false).value_or(0);
    entry.Date2 = ReadDateTimeText(fields[6], false).value_or(0);
    entry.Date3 = ReadDateTimeText(fields[7], false).value_or(0);
    entry.Date4 = ReadDateTimeText(fields[8], false).value_or(0);
    entry.Name = Trimmed(fields[9]);
    return entry;
}

int FindNewest(const std::vector<TBdfEntry>& entries)
{
    int newest = -1;
    for (int i = 0; i < static_cast<int>(entries.size()); ++i) {
        const TDateTime savedAt = entries[static_cast<size_t>(i)].SavedAt;
        // Entries without a positive save time are skipped; on a tie the earlier index wins, and
        // -1 means none qualified.
        if (savedAt > 0 && (newest < 0 || savedAt > entries[static_cast<size_t>(newest)].SavedAt))
            newest = i;
    }
    return newest;
}

// An initialised inflation stream, ended on every way out (a failed allocation too).
class InflateStream {
public:
    // Stream is zero-initialised before the constructor body runs, so inflateInit sees null
    // allocators and no input, which zlib requires.
    InflateStream() { Ready = inflateInit(&Stream) == Z_OK; }
    ~InflateStream()
    {
        if (Ready)
            inflateEnd(&Stream);
    }
    InflateStream(const InflateStream&) = delete;
    InflateStream& operator=(const InflateStream&) = delete;

    z_stream Stream{};
    bool Ready = false;
};

enum class InflateResult { Done, Broken, OverLimit };

// Inflates exactly `size` bytes of the file as one complete zlib stream, never
// producing more than `limit` bytes.
InflateResult InflateFromFile(QFile& file, std::int64_t size, std::int64_t limit, QByteArray& out)
{
    InflateStream inflater;
    if (!inflater.Ready)
        return InflateResult::Broken;
    z_stream& stream = inflater.Stream;
    std::vector<char> input(InflateChunk);
    std::vector<char> output(InflateChunk);
    std::int64_t left = size;
    int status = Z_OK;
    // New input is read only once the previous chunk is used up; a short read or an exhausted size
    // ends the loop as Broken.
    while (status != Z_STREAM_END) {
        if (stream.avail_in == 0) {
            if (left == 0)
                break; // the data ended before the stream did
            const qint64 wanted = std::min<std::int64_t>(left, InflateChunk);
            if (file.read(input.data(), wanted) != wanted)
                break;
            left -= wanted;
            stream.next_in = reinterpret_cast<Bytef*>(input.data());
            stream.avail_in = static_cast<uInt>(wanted);
        }
        stream.next_out = reinterpret_cast<Bytef*>(output.data());
        stream.avail_out = static_cast<uInt>(output.size());
        status = inflate(&stream, Z_NO_FLUSH);
        if (status != Z_OK && status != Z_STREAM_END && status != Z_BUF_ERROR)
            break;
        const qsizetype produced = static_cast<qsizetype>(output.size() - stream.avail_out);
        // The limit is checked before appending, so out never grows past limit.
        if (out.size() + produced > limit)
            return InflateResult::OverLimit;
        out.append(output.data(), produced);
        // With Z_BUF_ERROR and no input left, the next pass reads more; with input still present,
        // it means inflate made no progress.
        if (status == Z_BUF_ERROR && stream.avail_in != 0)
            break; // no progress with input at hand: the stream is broken
    }
    return status == Z_STREAM_END ? InflateResult::Done : InflateResult::Broken;
}

} // namespace

TBdfFile::TBdfFile(std::int64_t inflateLimit) : InflateLimit(inflateLimit) {}

TBdfFile::~TBdfFile() = default;

void TBdfFile::Clear()
{
    Entries.clear();
    EntryCount = 0;
    Newest = -1;
    FileStream.reset();
}

bool TBdfFile::Open()
{
    // isFile rejects folders and absent paths before QFile is tried.
    if (!QFileInfo(FileName).isFile())
        return false;
    auto file = std::make_unique<QFile>(FileName);
    if (!file->open(QIODevice::ReadOnly))
        return false;
    FileStream = std::move(file);
    return true;
}

bool TBdfFile::ReadIndex(const QString& fileName)
{
    try {
        Clear();
        FileName = fileName;
        // A missing file is an empty index rather than an error, and it leaves FileStream null.
        if (!QFileInfo::exists(fileName))
            return true;
        if (!Open())
            return false;

        QString indexText;
        std::vector<TBdfEntry> entries;
        bool good = ReadIndexText(indexText);
        const QStringList lines = good ? SplitLines(indexText) : QStringList();
        // The first line must read as format version 100; each line after it must be a valid
        // entry.
        good = good && !lines.isEmpty() && ReadIntegerText(lines.first()) == IndexFormatVersion;
        for (qsizetype i = 1; good && i < lines.size(); ++i) {
            auto entry = ReadEntryLine(lines[i]);
            good = entry.has_value();
            if (good)
                entries.push_back(std::move(*entry));
        }
        // Dropping the stream makes every later ReadEntry fail, while Entries stays empty.
        if (!good) {
            FileStream.reset();
            return false;
        }
        Entries = std::move(entries);
        EntryCount = static_cast<int>(Entries.size());
        Newest = FindNewest(Entries);
        return true;
    } catch (const std::bad_alloc&) {
        Clear();
        return false;
    }
}

// The header gives the length of header and index together; both must lie in the file.
bool TBdfFile::ReadIndexText(QString& text)
{
    QFile& file = *FileStream;
    const qint64 fileSize = file.size();
    if (fileSize < HeaderBytes || !file.seek(0))
        return false;
    const QByteArray header = file.read(HeaderBytes);
    if (header.size() != HeaderBytes)
        return false;
    // For header text "1234", 1218 index bytes follow; the length must cover at least the header
    // and fit in the file.
    const std::int32_t headerLength = ReadIntegerOr(DecodeUtf16Le(header), -1);
    if (headerLength < HeaderBytes || headerLength > fileSize)
        return false;
    const qint64 indexBytes = headerLength - HeaderBytes;
    const QByteArray index = file.read(indexBytes);
    if (index.size() != indexBytes)
        return false;
    text = DecodeUtf16Le(index);
    return true;
}

bool TBdfFile::ReadEntry(int index, QByteArray& out)
{
    if (!FileStream || index < 0 || index >= static_cast<int>(Entries.size()))
        return false;
    try {
        QByteArray inflated;
        // Inflating into a local leaves out unchanged on any failure.
        if (!ReadBlock(Entries[static_cast<size_t>(index)], inflated))
            return false;
        out = std::move(inflated);
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

// Offset and size are checked against the file before anything is read.
bool TBdfFile::ReadBlock(const TBdfEntry& entry, QByteArray& out)
{
    QFile& file = *FileStream;
    const qint64 fileSize = file.size();
    // Written as subtractions from fileSize so that a huge offset or size cannot overflow. For a
    // 100-byte file, offset 90 passes, data starts at 98, and Size may be at most 2.
    if (entry.Offset < 0 || entry.Size <= 0 || entry.Offset > fileSize - BlockIdBytes)
        return false;
    const qint64 dataStart = entry.Offset + BlockIdBytes;
    if (entry.Size > fileSize - dataStart || !file.seek(entry.Offset))
        return false;
    const QByteArray blockId = file.read(BlockIdBytes);
    // The id read at the offset must equal the entry's id, so an offset pointing elsewhere is
    // refused.
    if (blockId.size() != BlockIdBytes || ReadIntegerOr(DecodeUtf16Le(blockId), -1) != entry.Id)
        return false;
    const InflateResult result = InflateFromFile(file, entry.Size, InflateLimit, out);
    // Whatever RefuseOversizedFile returns becomes the result of this read.
    if (result == InflateResult::OverLimit)
        return RefuseOversizedFile(FileName, InflateLimit, true);
    return result == InflateResult::Done;
}
