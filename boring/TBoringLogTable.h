#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

#include "base/ZelvoNumUtil.h"

// One class of a judgement table with a single description (hardness, core shape, cracks,
// weathering, alteration). Tables keep their rows in file order.
class TBoringLogTable {
public:
    TBoringLogTable() = default;
    TBoringLogTable(const TBoringLogTable&) = default;
    TBoringLogTable& operator=(const TBoringLogTable&) = default;
    virtual ~TBoringLogTable() = default;

    std::int32_t Code = NullInt;
    QString Symbol;
    QString Division;
    QString Description;
};

// One class of a judgement table described item by item; the descriptions match the table's
// item names by position, however many the file gave.
class TBoringLogItemTableRow {
public:
    std::int32_t Code = NullInt;
    QString Symbol;
    QStringList Descriptions;
};

// A judgement table with item names (fracture degree, rock-mass class).
class TBoringLogItemTable {
public:
    QStringList ItemNames;
    std::vector<TBoringLogItemTableRow> Rows;
};
