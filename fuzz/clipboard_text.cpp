// Clipboard text pasted into a grid: any text splits into cells, never a crash, and the cells
// written back as clipboard text split into the same cells.
#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "ui/GridClipboardText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QList<QStringList> rows = SplitClipboardText(text);
    // A last line of one empty cell is the one block that has no text of its own.
    if (!rows.isEmpty() && rows.last() == QStringList{QString()})
        return 0;
    if (SplitClipboardText(JoinClipboardText(rows)) != rows)
        std::abort();
    return 0;
}
