#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "server/StoredTrip.hpp"
#include "server/TripUpload.hpp"

namespace vyn {

// Every user's trips, built up from uploads. In memory only; not thread-safe (the server guards it).
class TripBook {
public:
    // True when `tripId` is a trip of another user: an upload must not add to it.
    bool belongsToAnother(std::string_view userId, std::string_view tripId) const;

    // Adds one trip's share of an upload and appends every time stamp it carried to `acknowledged`, those
    // already held included (an upload whose reply was lost comes again and must still be acknowledged).
    // Every point it acknowledges is kept, those whose time another point of the trip has too (the phone
    // deletes what is acknowledged); only a point equal to one held already is taken for that one sent again.
    void store(const std::string& userId, const TripUpload& upload, std::vector<std::int64_t>& acknowledged);

    // False when the user has no such listed trip.
    bool remove(std::string_view userId, std::string_view tripId, std::string reason);
    // Ends the user's most recently started ongoing trip at its last point; false when none was ongoing.
    bool stopCurrentTrip(std::string_view userId);

    // The user's listed trip of that id, or null.
    const StoredTrip* find(std::string_view userId, std::string_view tripId) const;
    // The user's listed trips, most recently started first.
    std::vector<const StoredTrip*> listed(std::string_view userId) const;
    // Every trip of every user, removed ones included.
    std::vector<StoredTrip> all() const;

private:
    std::map<std::string, StoredTrip, std::less<>> trips_;
};

}  // namespace vyn
