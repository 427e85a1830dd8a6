#pragma once

#include <QModelIndex>
#include <QSignalSpy>
#include <set>
#include <utility>

// The grid cells (row, column in grid coordinates) that the dataChanged signals a spy caught told
// the views of.
inline std::set<std::pair<int, int>> HeardCells(const QSignalSpy& told, int fixedRows)
{
    std::set<std::pair<int, int>> heard;
    for (const QList<QVariant>& signal : told) {
        const auto from = signal[0].value<QModelIndex>();
        const auto to = signal[1].value<QModelIndex>();
        for (int r = from.row(); r <= to.row(); ++r)
            for (int c = from.column(); c <= to.column(); ++c)
                heard.insert({r + fixedRows, c});
    }
    return heard;
}
