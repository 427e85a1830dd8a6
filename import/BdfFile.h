#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "base/LoadLimits.h"
#include "base/ZelvoNumUtil.h"

class QFile;

// One dated snapshot listed in a container's index.
struct TBdfEntry {
    std::int32_t Id = -1;
    std::int64_t Offset = -1;
    std::int64_t Size = -1;
    TDateTime SavedAt = 0;
    std::int32_t Kind = -1; // 1, 2, 3, or -1 for any other value
    TDateTime Date1 = 0;
    TDateTime Date2 = 0;
    TDateTime Date3 = 0;
    TDateTime Date4 = 0;
    QString Name;
};

// Reader of ".bdf" and ".bmf" containers: a UTF-16 index of dated snapshots,
// each stored as a zlib-compressed XML document. Nothing here throws; every failure
// is a false result, and only a snapshot that would inflate beyond the limit
// (ContainerInflateLimit by default) is also shown.
class TBdfFile {
public:
    explicit TBdfFile(std::int64_t inflateLimit = ContainerInflateLimit());
    ~TBdfFile();
    TBdfFile(const TBdfFile&) = delete;
    TBdfFile& operator=(const TBdfFile&) = delete;

    void Clear();
    bool Open();
    // A missing file reads as an empty index (true, Newest -1).
    bool ReadIndex(const QString& fileName);
    // Inflates the block of Entries[index] into out.
    bool ReadEntry(int index, QByteArray& out);

    QString FileName;
    std::vector<TBdfEntry> Entries;
    int EntryCount = 0;
    int Newest = -1; // index in Entries of the newest snapshot, -1 when none

private:
    bool ReadIndexText(QString& text);
    bool ReadBlock(const TBdfEntry& entry, QByteArray& out);

    std::unique_ptr<QFile> FileStream;
    std::int64_t InflateLimit;
};
