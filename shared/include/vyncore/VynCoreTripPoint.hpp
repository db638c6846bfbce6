#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "vyncore/VynCoreBase.hpp"

namespace vyn {

struct TripPoint;

// A row of the trip store's table tripPoint: a recorded position or trip event. An immutable value object,
// equal and hashed by value (doubles by their bit patterns), printed one field per line between
// "TripPoint [" and "]"; an absent timestamp or processed flag is std::nullopt and prints as null.
class VynCoreTripPoint final : public VynCoreBase {
public:
    using Value = const TripPoint;

    VynCoreTripPoint(std::int64_t id, std::string trip_id, double lat, double lon,
                     std::optional<double> timestamp, std::optional<std::int64_t> processed,
                     std::string eventType);
    // A face over the layer's own row.
    explicit VynCoreTripPoint(std::shared_ptr<const TripPoint> value);

    std::int64_t id() const;
    const std::string& trip_id() const;
    double lat() const;
    double lon() const;
    // Epoch milliseconds.
    std::optional<double> timestamp() const;
    std::optional<std::int64_t> processed() const;
    const std::string& eventType() const;

    std::int64_t component1() const { return id(); }
    const std::string& component2() const { return trip_id(); }
    double component3() const { return lat(); }
    double component4() const { return lon(); }
    std::optional<double> component5() const { return timestamp(); }
    std::optional<std::int64_t> component6() const { return processed(); }
    const std::string& component7() const { return eventType(); }

    // A new row with the given values.
    std::shared_ptr<VynCoreTripPoint> doCopyId(std::int64_t id, std::string trip_id, double lat, double lon,
                                               std::optional<double> timestamp,
                                               std::optional<std::int64_t> processed,
                                               std::string eventType) const;

    bool isEqual(const std::shared_ptr<const VynCoreBase>& other) const override;
    std::size_t hash() const override;
    std::string description() const override;

    const std::shared_ptr<const TripPoint>& value() const { return value_; }

private:
    std::shared_ptr<const TripPoint> value_;
};

}  // namespace vyn
