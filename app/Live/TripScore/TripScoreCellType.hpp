#pragma once

namespace vyn {

// The row kinds of the trip-score tab: score bar, hint carousel, last trip, alerts overview with the removal
// link, permission row.
enum class TripScoreCellType { tripScore, carousel, lastTrip, tripStatus, userAlert };

}  // namespace vyn
