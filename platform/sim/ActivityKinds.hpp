#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "coremotion/CMMotionActivity.hpp"
#include "sim/ActivityKind.hpp"

namespace vyn {

// The kinds one motion sample reports at once, as the platform may (a car stopped at a red light is
// automotive and stationary). Named in drive traces by the kinds' names joined with '+':
// "automotive+stationary".
class ActivityKinds {
public:
    ActivityKinds() = default;
    // One kind alone, the usual sample.
    ActivityKinds(ActivityKind kind);  // NOLINT(google-explicit-constructor): a kind is a set of one

    // Nothing for an empty name, an unknown kind or a kind named twice.
    static std::optional<ActivityKinds> named(std::string_view text);

    bool contains(ActivityKind kind) const { return (bits_ & bit(kind)) != 0; }
    // The kinds' names in the order ActivityKind lists them, joined with '+'.
    std::string name() const;
    // A sample with each of these kinds' flags set, with high confidence, starting at `startDate`.
    CMMotionActivity sample(Date startDate = Date()) const;

    bool operator==(const ActivityKinds&) const = default;

private:
    static std::uint8_t bit(ActivityKind kind) {
        return static_cast<std::uint8_t>(1U << static_cast<int>(kind));
    }

    std::uint8_t bits_ = 0;
};

}  // namespace vyn
