#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtEndian>
#include <zlib.h>

#include <optional>
#include <vector>

// Containers written byte by byte in the tests, the way the program's writer lays them out.

inline QByteArray Utf16Le(const QString& text)
{
    QByteArray bytes;
    for (const QChar c : text) {
        char pair[2];
        qToLittleEndian<quint16>(c.unicode(), pair);
        bytes.append(pair, 2);
    }
    return bytes;
}

inline QByteArray Compress(const QByteArray& data)
{
    uLongf size = compressBound(static_cast<uLong>(data.size()));
    QByteArray out(static_cast<qsizetype>(size), '\0');
    compress(reinterpret_cast<Bytef*>(out.data()), &size,
             reinterpret_cast<const Bytef*>(data.constData()), static_cast<uLong>(data.size()));
    out.resize(static_cast<qsizetype>(size));
    return out;
}

struct Snapshot {
    int Id = 1;
    QByteArray Data;                                 // zlib data as stored
    QString SavedAt = "2020/01/01 10:00:00";
    QString Rest = "1,2020/01/02,,,,name";           // fields 5 to 10
    QString BlockId;                                 // the id written before the data; Id when empty
    std::optional<QString> SizeField;                // the size field as written; the real size when unset
};

inline Snapshot Block(int id, const QByteArray& data, const QString& savedAt = "2020/01/01 10:00:00")
{
    Snapshot s;
    s.Id = id;
    s.Data = data;
    s.SavedAt = savedAt;
    return s;
}

// Lays out a container the way the writer does: header, index, then the blocks
// one after another. Offsets are written with a fixed width, so the index length
// is known before the offsets are.
struct ContainerLayout {
    std::vector<Snapshot> Snapshots;
    QString VersionLine = "100";
    QStringList ExtraLines;                          // appended to the index as they are
    std::optional<QString> Header;                   // the header digits; the real length when unset

    QByteArray Build() const
    {
        auto indexText = [&](qint64 firstOffset) {
            QStringList lines{VersionLine};
            qint64 offset = firstOffset;
            for (const Snapshot& s : Snapshots) {
                const QString size = s.SizeField.value_or(QString::number(s.Data.size(), 16));
                lines << QString("%1,%2,%3,%4,%5")
                             .arg(s.Id)
                             .arg(offset, 8, 16, QChar('0'))
                             .arg(size, s.SavedAt, s.Rest);
                offset += 8 + s.Data.size();
            }
            lines << ExtraLines;
            return lines.join("\r\n") + "\r\n";
        };
        const qint64 headerLength = 16 + Utf16Le(indexText(0)).size();
        QByteArray bytes = Utf16Le(Header.value_or(QString("%1").arg(headerLength, 8, 10, QChar('0'))));
        bytes.append(Utf16Le(indexText(headerLength)));
        for (const Snapshot& s : Snapshots) {
            const QString blockId = s.BlockId.isEmpty() ? QString("%1").arg(s.Id, 4, 10, QChar('0')) : s.BlockId;
            bytes.append(Utf16Le(blockId));
            bytes.append(s.Data);
        }
        return bytes;
    }
};
