/*
 * Checks how a boring version and an agency combine into one version code, version times 10000
 * plus agency, and that a new version starts with agency -1.
 */
#include <gtest/gtest.h>

#include "base/ZelvoNumUtil.h"
#include "boring/TBoringVersion.h"

TEST(BoringVersion, VersionCode)
{
    struct Case {
        std::int32_t version;
        std::int32_t agency;
        std::int32_t code;
    };
    // For example, 400 with agency 2 gives 4000002, while 300000 times 10000 exceeds the 32-bit
    // range and so gives NullInt.
    const Case cases[] = {
        {400, -1, 3999999},
        {400, 2, 4000002},
        {0, -1, -1},
        {210, 9999, 2109999},
        // A version taken from a file that cannot be combined gives no code rather than overflowing.
        {300000, 1, NullInt},
        {-300000, 1, NullInt},
    };
    for (const Case& c : cases) {
        TBoringVersion version(c.version);
        EXPECT_EQ(version.Agency, -1);
        version.Agency = c.agency;
        EXPECT_EQ(version.GetVersionCode(), c.code) << c.version << " " << c.agency;
    }

    TBoringVersion target(110);
    // Assigning a freshly built version resets the agency to -1.
    target = TBoringVersion(300);
    EXPECT_EQ(target.Version, 300);
    EXPECT_EQ(target.Agency, -1);
}
