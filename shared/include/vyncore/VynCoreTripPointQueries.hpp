#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "vyncore/VynCoreBase.hpp"
#include "vyncore/VynCoreQuery.hpp"
#include "vyncore/VynCoreTripPoint.hpp"
#include "vyncore/VynCoreTripQueries.hpp"

namespace vyn {

class TripPointQueries;

// The trip store's statements on the points still to upload. Main thread only; writes log a failure.
class VynCoreTripPointQueries final : public VynCoreBase {
public:
    explicit VynCoreTripPointQueries(std::shared_ptr<TripPointQueries> queries);

    // At most `value` unprocessed points, oldest first; a negative value is no limit.
    std::shared_ptr<VynCoreQuery<VynCoreBase>> selectToProcessValue(
        std::int64_t value, VynCoreTripQueries::TripPointMapper mapper) const;
    std::shared_ptr<VynCoreQuery<VynCoreTripPoint>> selectToProcessValue(std::int64_t value) const;
    void markProcessedTrip_id(const std::string& trip_id, std::int64_t id);
    void markUnProcessedTrip_id(const std::string& trip_id, std::int64_t id);
    // Every point of every trip at that time; std::nullopt for the points without one.
    void markProcessedUsingTimestampTimestamp(std::optional<double> timestamp);
    void markUnProcessedUsingTimestampTimestamp(std::optional<double> timestamp);
    void deleteProcessedPoints();

private:
    std::shared_ptr<TripPointQueries> queries_;
};

}  // namespace vyn
