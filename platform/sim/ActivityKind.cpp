/*
 * Translates between activity kinds and their trace names through one table searched in both
 * directions, so a name that is written can be read back. Samples are built by treating the kind
 * as a set of one.
 */
#include "sim/ActivityKind.hpp"

#include "sim/ActivityKinds.hpp"

#include <array>
#include <utility>

namespace vyn {

namespace {

constexpr std::array<std::pair<ActivityKind, std::string_view>, 6> kNames{{
    {ActivityKind::stationary, "stationary"},
    {ActivityKind::walking, "walking"},
    {ActivityKind::running, "running"},
    {ActivityKind::automotive, "automotive"},
    {ActivityKind::cycling, "cycling"},
    {ActivityKind::unknown, "unknown"},
}};

}  // namespace

std::string_view name(ActivityKind kind) {
    for (const auto& [entry, text] : kNames) {
        if (entry == kind) {
            return text;
        }
    }
    // Reached only by a value outside the table, such as one cast from an integer.
    return "unknown";
}

// The match is exact, case included: "Walking" gives nothing.
std::optional<ActivityKind> activityKindNamed(std::string_view text) {
    for (const auto& [entry, entryName] : kNames) {
        if (entryName == text) {
            return entry;
        }
    }
    return std::nullopt;
}

CMMotionActivity makeActivity(ActivityKind kind, Date startDate) {
    return ActivityKinds(kind).sample(startDate);
}

}  // namespace vyn
