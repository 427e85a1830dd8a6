/*
 * Packs edition and agency into one code in 64 bits so overflow is caught; Version 400 with Agency
 * 1 gives 4000001.
 */
#include "boring/TBoringVersion.h"

#include <limits>

#include "base/ZelvoNumUtil.h"

std::int32_t TBoringVersion::GetVersionCode() const
{
    const std::int64_t code = std::int64_t{Version} * 10000 + Agency;
    if (code < std::numeric_limits<std::int32_t>::min() || code > std::numeric_limits<std::int32_t>::max())
        return NullInt;
    return static_cast<std::int32_t>(code);
}
