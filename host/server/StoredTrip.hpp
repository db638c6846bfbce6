#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "server/TrackPoint.hpp"

namespace vyn {

// A trip as the server holds it: every point its uploads carried, each once.
struct StoredTrip {
    std::string id;
    std::string userId;
    std::optional<std::int64_t> startTime;
    std::optional<std::int64_t> endTime;
    std::optional<std::int64_t> falseTripDetectedAt;
    // By time, those of one time in the order they came: a phone whose clock was set back sends points of
    // times it had sent before. A point sent again (its reply was lost, two uploads ran at once) is kept
    // once.
    std::multimap<std::int64_t, TrackPoint> locations;
    std::multimap<std::int64_t, bool> gpsStates;
    // How many uploads carried each time stamp (any kind of point).
    std::map<std::int64_t, int> receipts;
    // The reason it was removed for, once it was.
    std::optional<std::string> removalReason;

    bool isListed() const { return !removalReason && !falseTripDetectedAt; }
    bool isOngoing() const { return !endTime; }
    std::vector<TrackPoint> route() const;
    // The start as uploaded, else the first point's time.
    std::optional<std::int64_t> startedAt() const;
};

}  // namespace vyn
