#pragma once

#include <cstdint>

// Which edition of the borehole-log document type a file follows, and which agency's variant.
class TBoringVersion {
public:
    explicit TBoringVersion(std::int32_t version) : Version(version) {}
    TBoringVersion(const TBoringVersion&) = default;
    TBoringVersion& operator=(const TBoringVersion&) = default;
    virtual ~TBoringVersion() = default;

    // Version x 10000 + Agency; NullInt when a version taken from a file makes it overflow.
    std::int32_t GetVersionCode() const;

    std::int32_t Version;     // 110, 200, 201, 210, 300 or 400 once a file is loaded
    std::int32_t Agency = -1; // -1 not set, 1, 2, 3, 9998 or 9999
};
