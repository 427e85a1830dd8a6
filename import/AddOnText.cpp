/*
 * Moves texts across the add-on boundary in caller-owned UTF-16 buffers. ReadAddOnText calls a
 * source at most twice, first with 256 units and then with the reported length; HandOutAddOnText
 * serves such calls from a QString.
 */
#include "import/AddOnText.h"

#include <algorithm>
#include <vector>

namespace {

constexpr std::int32_t FirstCapacity = 256;
// Names and the like; anything longer is a broken add-on, not a text.
constexpr std::int32_t LongestText = 65536;

} // namespace

bool ReadAddOnText(const AddOnTextSource& source, QString& text)
{
    std::vector<char16_t> buffer(FirstCapacity);
    std::int32_t length = -1;
    // For a reported length of 300, the buffer grows to 300 and the second call must report 300
    // again; a length of 256 or less already fits.
    if (!source(buffer.data(), FirstCapacity, &length) || length < 0 || length > LongestText)
        return false;
    if (length > FirstCapacity) {
        buffer.resize(static_cast<std::size_t>(length));
        std::int32_t again = -1;
        if (!source(buffer.data(), length, &again) || again != length)
            return false;
    }
    text = QString::fromUtf16(buffer.data(), length);
    return true;
}

std::uint8_t HandOutAddOnText(const QString& text, char16_t* buffer, std::int32_t capacity,
                              std::int32_t* length) noexcept
{
    // A zero capacity with a null buffer is accepted, and only the length is reported. Success is
    // still returned when the text was cut short, so the caller compares *length.
    if (!length || capacity < 0 || (capacity > 0 && !buffer))
        return 0;
    *length = static_cast<std::int32_t>(text.size());
    std::copy_n(text.utf16(), std::min(*length, capacity), buffer);
    return 1;
}
