/*
 * Reads a tripPoint row into a TripPoint value and gives that value equality, hash and text.
 * fromRow stops at the first NULL it finds in a required column, while a NULL timestamp or
 * processed passes through as an absent value. Equality and hash cover the same seven fields, so a
 * field added to one has to be considered in the other.
 */
#include "database/TripPoint.hpp"

#include <sqlite3.h>

#include <bit>

#include "ValueHash.hpp"
#include "ValueText.hpp"

namespace vyn {
namespace {

bool sameBits(double left, double right) {
    return std::bit_cast<std::uint64_t>(left) == std::bit_cast<std::uint64_t>(right);
}

bool sameBits(const std::optional<double>& left, const std::optional<double>& right) {
    // Two absent values are equal, and an absent one differs from a present one. The dereference
    // is reached only when both are present.
    return left.has_value() == right.has_value() && (!left || sameBits(*left, *right));
}

SqlError nullColumn(const char* column) {
    return SqlError{SQLITE_CONSTRAINT_NOTNULL, std::string("tripPoint.") + column + " is NULL"};
}

}  // namespace

bool TripPoint::operator==(const TripPoint& other) const {
    return id == other.id && trip_id == other.trip_id && sameBits(lat, other.lat) &&
           sameBits(lon, other.lon) && sameBits(timestamp, other.timestamp) && processed == other.processed &&
           eventType == other.eventType;
}

std::int32_t TripPoint::hash() const {
    return ValueHash()
        .add(id)
        .add(trip_id)
        .add(lat)
        .add(lon)
        .add(timestamp)
        .add(processed)
        .add(eventType)
        .value();
}

std::string TripPoint::description() const {
    return "TripPoint [\n  id: " + describe(id) + "\n  trip_id: " + trip_id + "\n  lat: " + describe(lat) +
           "\n  lon: " + describe(lon) + "\n  timestamp: " + describe(timestamp) +
           "\n  processed: " + describe(processed) + "\n  eventType: " + eventType + "\n]";
}

SqlResult<TripPoint> TripPoint::fromRow(const SqlCursor& cursor) {
    auto id = cursor.getLong(0);
    if (!id) {
        return nullColumn("id");
    }
    auto tripId = cursor.getString(1);
    if (!tripId) {
        return nullColumn("trip_id");
    }
    auto lat = cursor.getDouble(2);
    if (!lat) {
        return nullColumn("lat");
    }
    auto lon = cursor.getDouble(3);
    if (!lon) {
        return nullColumn("lon");
    }
    // ALTER TABLE appends its column at the end, so eventType is column 6 in a migrated table as
    // well as in a new one. Columns 4 and 5 may be NULL and are read unchecked below.
    auto eventType = cursor.getString(6);
    if (!eventType) {
        return nullColumn("eventType");
    }
    return TripPoint{
        *id, std::move(*tripId), *lat, *lon, cursor.getDouble(4), cursor.getLong(5), std::move(*eventType)};
}

}  // namespace vyn
