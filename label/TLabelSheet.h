#pragma once

#include <cstdint>
#include <vector>

class TQdJsonObject;
class TQdJsonArray;

// One printed page: a grid of label positions, each with a flag that says whether a row may
// be printed there (positions already used on a half-used sheet are switched off).
// The position in column c and row r has the index c + r x col_count.
class TLabelSheet {
public:
    // One printable position.
    TLabelSheet();
    // cols x rows printable positions. Counts outside 1 to 100 are brought into that range,
    // so that every sheet has at least one position.
    TLabelSheet(int cols, int rows);

    bool operator==(const TLabelSheet&) const = default;

    // False for an index outside the flags; only the resulting index is tested.
    bool GetPrintable(int col, int row) const;
    bool GetPrintableByIndex(int index) const;
    // An index outside the flags is ignored.
    void SetPrintable(int col, int row, bool flag);
    void SetAllPrintable(bool flag);
    // Number of positions switched on.
    int GetPrintableCount() const;

    // Fills the sheet from its object in "sheets"; counts it lacks read as 1, flags it lacks
    // as printable. False, with nothing changed, for counts outside 1 to 100. Conversion
    // errors of the values pass on.
    bool LoadFromJson(const TQdJsonObject& sheet);
    // Appends the sheet's object to the array. Always true.
    bool SaveToJson(TQdJsonArray& sheets) const;

    std::int32_t row_count;
    std::int32_t col_count;
    std::vector<bool> printable;
};
