#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "database/Trip.hpp"
#include "database/TripPoint.hpp"
#include "sql/Query.hpp"
#include "sql/SqlDriver.hpp"
#include "sql/Transacter.hpp"

namespace vyn {

// The statements on table trip, and the points of one trip. Selects give a query object that runs when it is
// executed; writes run at once and notify the listeners of the selects whose rows they change. Every failure
// is SQLite's result code and message. Thread rules are the driver's.
class TripQueries : public Transacter {
public:
    // Query keys under which listeners of each select are registered.
    static constexpr std::string_view kSelectAllKey = "TripQueries.selectAll";
    static constexpr std::string_view kSelectAllTripPointsKey = "TripQueries.selectAllTripPoints";

    explicit TripQueries(std::shared_ptr<SqlDriver> driver) : Transacter(std::move(driver)) {}

    template <class T>
    Query<T> selectAll(typename Trip::ColumnMapper<T> mapper) const {
        return Query<T>(driver(), {std::string(kSelectAllKey)}, std::string(kSelectAllSql), {},
                        Trip::rowMapper<T>(std::move(mapper)), "TripQueries:selectAll");
    }
    Query<Trip> selectAll() const;

    template <class T>
    Query<T> selectAllTripPoints(const std::string& trip_id,
                                 typename TripPoint::ColumnMapper<T> mapper) const {
        return Query<T>(driver(), {std::string(kSelectAllTripPointsKey)},
                        std::string(kSelectAllTripPointsSql), bindTripId(trip_id),
                        TripPoint::rowMapper<T>(std::move(mapper)), "TripQueries:selectAllTripPoints");
    }
    Query<TripPoint> selectAllTripPoints(const std::string& trip_id) const;

    // Fails with a constraint error, changing nothing, when a trip with this id exists.
    SqlResult<void> insert(const Trip& trip);
    // processed is written as 0. The trip id need not name a trip row: the foreign key is not enforced.
    SqlResult<void> insertTripPoint(std::string_view trip_id, double lat, double lon,
                                    std::optional<double> timestamp, std::string_view eventType);
    // Empties table trip; points stay.
    SqlResult<void> deleteALL();

private:
    static constexpr std::string_view kSelectAllSql = "SELECT * FROM trip";
    static constexpr std::string_view kSelectAllTripPointsSql = "SELECT * FROM tripPoint WHERE trip_id = ?";

    static SqlDriver::Binder bindTripId(const std::string& trip_id);
};

}  // namespace vyn
