#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace vyn {

// The analytics write keys, one per platform. The text form leaves the keys out.
struct SegmentsWriteKey {
    std::optional<std::string> android;
    std::optional<std::string> ios;

    // The key of the module's `platform` (ios in this build); the empty text when that key is absent.
    std::string keyForPlatform() const;

    bool operator==(const SegmentsWriteKey&) const = default;
    std::int32_t hash() const;
    std::string description() const { return "SegmentsWriteKey()"; }
};

}  // namespace vyn
