/*
 * Keeps one page's grid of printable flags in a row-major vector<bool> and stores it as two counts
 * plus a text of '0' and '1' characters. The constructors clamp the counts, so the vector always
 * holds cols x rows flags. Access by column and row goes through IndexOf and IsInside, which bound
 * only the flat index. Loading checks the counts before it replaces the whole object, then copies
 * as many flags as both the text and the grid have.
 */
#include "label/TLabelSheet.h"

#include <algorithm>

#include "base/QdJson.h"
#include "label/TPaperSetup.h"

namespace {

const QString ColCountKey = QStringLiteral("col_count");
const QString RowCountKey = QStringLiteral("row_count");
const QString PrintableKey = QStringLiteral("printable");

int ClampedCount(int count)
{
    // Example: 0 becomes 1 and 250 becomes 100, the bounds that TPaperSetup sets.
    return std::clamp(count, TPaperSetup::MinLabelCount, TPaperSetup::MaxLabelCount);
}

// In 64 bits, so that a far-off row cannot wrap round onto a valid index.
std::int64_t IndexOf(const TLabelSheet& sheet, int col, int row)
{
    // Example: with col_count 3, column 2 of row 1 gives 5. A column past col_count lands in the
    // next row instead of failing.
    return col + std::int64_t{row} * sheet.col_count;
}

bool IsInside(const TLabelSheet& sheet, std::int64_t index)
{
    return index >= 0 && index < static_cast<std::int64_t>(sheet.printable.size());
}

} // namespace

TLabelSheet::TLabelSheet() : TLabelSheet(1, 1) {}

// row_count and col_count are declared before printable, so both are clamped before the vector is
// sized from them.
TLabelSheet::TLabelSheet(int cols, int rows)
    : row_count(ClampedCount(rows)), col_count(ClampedCount(cols)),
      printable(static_cast<std::size_t>(row_count) * col_count, true)
{
}

bool TLabelSheet::GetPrintable(int col, int row) const
{
    const std::int64_t index = IndexOf(*this, col, row);
    return IsInside(*this, index) && printable[index];
}

bool TLabelSheet::GetPrintableByIndex(int index) const
{
    // The int index widens to 64 bits, so a negative index fails the lower bound.
    return IsInside(*this, index) && printable[index];
}

void TLabelSheet::SetPrintable(int col, int row, bool flag)
{
    const std::int64_t index = IndexOf(*this, col, row);
    if (IsInside(*this, index))
        printable[index] = flag;
}

void TLabelSheet::SetAllPrintable(bool flag)
{
    std::fill(printable.begin(), printable.end(), flag);
}

int TLabelSheet::GetPrintableCount() const
{
    return static_cast<int>(std::count(printable.begin(), printable.end(), true));
}

bool TLabelSheet::LoadFromJson(const TQdJsonObject& sheet)
{
    const std::int32_t cols = sheet.GetInteger(ColCountKey, 1);
    const std::int32_t rows = sheet.GetInteger(RowCountKey, 1);
    const QString flags = sheet.GetString(PrintableKey, QString());
    if (!TPaperSetup::IsValidLabelCount(cols) || !TPaperSetup::IsValidLabelCount(rows))
        return false;
    *this = TLabelSheet(cols, rows);
    // Positions beyond the text stay printable; characters beyond the positions are ignored.
    const std::size_t given = std::min(printable.size(), static_cast<std::size_t>(flags.size()));
    // Only '1' switches a position on; any other character switches it off. Example: "10x" gives
    // on, off, off.
    for (std::size_t i = 0; i < given; ++i)
        printable[i] = flags[static_cast<qsizetype>(i)] == u'1';
    return true;
}

bool TLabelSheet::SaveToJson(TQdJsonArray& sheets) const
{
    // The text starts as all '0', so it holds exactly one character per position.
    QString flags(static_cast<qsizetype>(printable.size()), u'0');
    for (std::size_t i = 0; i < printable.size(); ++i) {
        if (printable[i])
            flags[static_cast<qsizetype>(i)] = u'1';
    }
    auto object = std::make_shared<TQdJsonObject>();
    object->Add(NewJsonInteger(ColCountKey, col_count));
    object->Add(NewJsonInteger(RowCountKey, row_count));
    object->Add(NewJsonString(PrintableKey, flags));
    sheets.Add(std::move(object));
    return true;
}
