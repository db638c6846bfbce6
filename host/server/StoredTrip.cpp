/*
 * Works out a trip's path and its start from the stored points, relying on the multimap's order:
 * earliest time first, equal times as inserted.
 */
#include "server/StoredTrip.hpp"

namespace vyn {

std::vector<TrackPoint> StoredTrip::route() const {
    std::vector<TrackPoint> points;
    points.reserve(locations.size());
    for (const auto& [time, point] : locations) {
        points.push_back(point);
    }
    return points;
}

std::optional<std::int64_t> StoredTrip::startedAt() const {
    if (startTime) {
        return startTime;
    }
    if (!locations.empty()) {
        return locations.begin()->first;
    }
    return std::nullopt;
}

}  // namespace vyn
