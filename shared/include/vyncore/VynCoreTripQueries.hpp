#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "vyncore/VynCoreBase.hpp"
#include "vyncore/VynCoreQuery.hpp"
#include "vyncore/VynCoreTrip.hpp"
#include "vyncore/VynCoreTripPoint.hpp"

namespace vyn {

class TripQueries;

// The trip store's statements on table trip and on the points of one trip. Selects give a query that runs
// when executed; writes run at once and log a failure. Main thread only.
class VynCoreTripQueries final : public VynCoreBase {
public:
    // A caller's mapping of one trip row: id and started_at, to any object.
    using TripMapper = std::function<std::shared_ptr<VynCoreBase>(
        const std::string& id, const std::optional<std::string>& started_at)>;
    // A caller's mapping of one point row: its seven columns in table order, to any object.
    using TripPointMapper = std::function<std::shared_ptr<VynCoreBase>(
        std::int64_t id, const std::string& trip_id, double lat, double lon, std::optional<double> timestamp,
        std::optional<std::int64_t> processed, const std::string& eventType)>;

    explicit VynCoreTripQueries(std::shared_ptr<TripQueries> queries);

    std::shared_ptr<VynCoreQuery<VynCoreBase>> selectAllMapper(TripMapper mapper) const;
    std::shared_ptr<VynCoreQuery<VynCoreTrip>> selectAll() const;
    std::shared_ptr<VynCoreQuery<VynCoreBase>> selectAllTripPointsTrip_id(const std::string& trip_id,
                                                                          TripPointMapper mapper) const;
    std::shared_ptr<VynCoreQuery<VynCoreTripPoint>> selectAllTripPointsTrip_id(
        const std::string& trip_id) const;
    // A trip whose id exists is refused (logged) and changes nothing.
    void insertTrip(const std::shared_ptr<VynCoreTrip>& trip);
    void insertTripPointTrip_id(const std::string& trip_id, double lat, double lon,
                                std::optional<double> timestamp, const std::string& eventType);
    void deleteALL();

private:
    std::shared_ptr<TripQueries> queries_;
};

}  // namespace vyn
