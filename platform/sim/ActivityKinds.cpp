/*
 * Keeps a set of activity kinds as one bit each, and turns it into a trace name, back from one, or
 * into a motion sample. Parsing and naming both rely on the single-kind names.
 */
#include "sim/ActivityKinds.hpp"

#include <array>

namespace vyn {

namespace {

// This order decides the order of names in `name()`, so a new kind has to be added here as well.
constexpr std::array kEveryKind{ActivityKind::stationary, ActivityKind::walking, ActivityKind::running,
                                ActivityKind::automotive, ActivityKind::cycling, ActivityKind::unknown};

}  // namespace

ActivityKinds::ActivityKinds(ActivityKind kind) : bits_(bit(kind)) {}

std::optional<ActivityKinds> ActivityKinds::named(std::string_view text) {
    ActivityKinds kinds;
    while (true) {
        // "automotive+stationary" sets bit 3, then bit 0, giving 9; `name()` writes it back as
        // "stationary+automotive". With no '+' left, `substr` takes the whole rest.
        const auto plus = text.find('+');
        const auto kind = activityKindNamed(text.substr(0, plus));
        if (!kind || kinds.contains(*kind)) {
            return std::nullopt;
        }
        kinds.bits_ |= bit(*kind);
        if (plus == std::string_view::npos) {
            return kinds;
        }
        // After a trailing '+' the rest is empty, which the next round refuses as an unknown kind.
        text.remove_prefix(plus + 1);
    }
}

std::string ActivityKinds::name() const {
    std::string text;
    for (const auto kind : kEveryKind) {
        if (contains(kind)) {
            text += (text.empty() ? "" : "+") + std::string(vyn::name(kind));
        }
    }
    return text;
}

CMMotionActivity ActivityKinds::sample(Date startDate) const {
    CMMotionActivity::Flags flags;
    flags.stationary = contains(ActivityKind::stationary);
    flags.walking = contains(ActivityKind::walking);
    flags.running = contains(ActivityKind::running);
    flags.automotive = contains(ActivityKind::automotive);
    flags.cycling = contains(ActivityKind::cycling);
    flags.unknown = contains(ActivityKind::unknown);
    return CMMotionActivity(flags, CMMotionActivityConfidence::high, startDate);
}

}  // namespace vyn
