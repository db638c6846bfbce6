#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "vyncore/VynCoreBase.hpp"
#include "vyncore/VynCoreEventType.hpp"
#include "vyncore/VynCoreTrip.hpp"
#include "vyncore/VynCoreTripPoint.hpp"
#include "vyncore/VynCoreVynDb.hpp"

namespace vyn {

class VYNTripRepository;

// The trip pipeline's way into the trip store: every operation returns at once and runs later on the main
// thread, in call order; reads hand their rows to a callback there. A statement that fails is logged; its
// reader's callback is not called. Main thread only. An event type is never nullptr: a nullptr one ends the
// process with a diagnostic line.
class VynCoreVYNTripRepository final : public VynCoreBase {
public:
    using TripsCallback = std::function<void(std::vector<std::shared_ptr<VynCoreTrip>>)>;
    using TripPointsCallback = std::function<void(std::vector<std::shared_ptr<VynCoreTripPoint>>)>;

    // Over `db`, or over a store object with a connection of its own when `db` is nullptr.
    explicit VynCoreVYNTripRepository(const std::shared_ptr<VynCoreVynDb>& db = nullptr);
    // A face over the layer's own repository.
    explicit VynCoreVYNTripRepository(std::shared_ptr<VYNTripRepository> repository);

    // A new trip id, handed out before its row is written.
    std::string startTrip();
    void addTripPointTripId(const std::string& tripId, double lat, double lon, std::int64_t timestamp);
    void addTripEventsTripId(const std::string& tripId, std::int64_t timestamp,
                             const std::shared_ptr<VynCoreEventType>& eventType);
    void getAllTripsOnTripsFetched(TripsCallback onTripsFetched);
    void getAllTripPointsTripId(const std::string& tripId, TripPointsCallback onTripPointsFetched);
    // At most `count` unprocessed points, oldest first; a negative count reads them all.
    void getUnprocessedTripPointsCount(std::int32_t count, TripPointsCallback onTripPointsFetched);
    // Every point, of any trip, at that time.
    void markAsProcessedTimestamp(std::int64_t timestamp);
    void deleteProcessedTripPoints();

private:
    std::shared_ptr<VYNTripRepository> repository_;
};

}  // namespace vyn
