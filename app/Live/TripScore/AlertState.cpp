/*
 * Translates between alert kinds and their display names through one table, searched by text in
 * one direction and indexed by enum value in the other.
 */
#include "Live/TripScore/AlertState.hpp"

#include <array>
#include <utility>

namespace vyn {

namespace {

// Entries must stay in enum order, because rawValue uses the enum value as index: hardBraking is 1
// and reads the second entry.
const std::array<std::pair<AlertState, std::string>, 3> names{{
    {AlertState::hardAcceleration, "Hard Acceleration"},
    {AlertState::hardBraking, "Hard Braking"},
    {AlertState::overSpeeding, "Over Speeding"},
}};

}  // namespace

// Case counts: "hard braking" gives nullopt.
std::optional<AlertState> alertStateFromRaw(std::string_view raw) {
    for (const auto& [state, name] : names) {
        if (name == raw) {
            return state;
        }
    }
    return std::nullopt;
}

const std::string& rawValue(AlertState state) {
    return names[static_cast<std::size_t>(state)].second;
}

}  // namespace vyn
