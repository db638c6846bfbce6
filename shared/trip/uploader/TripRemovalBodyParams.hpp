#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "json/JsonField.hpp"
#include "network/bodyParams/VYNBaseBodyParam.hpp"
#include "trip/TripRemovalReason.hpp"

namespace vyn {

// The body of DELETE "/trips/<id>": why the trip is removed, written as the reason's name. `body` is always
// the empty text and takes no part in equality.
struct TripRemovalBodyParams : VYNBaseBodyParam {
    TripRemovalReason actualTripType = TripRemovalReason::TRAIN;

    TripRemovalBodyParams() = default;
    explicit TripRemovalBodyParams(TripRemovalReason actualTripType) : actualTripType(actualTripType) {}

    bool operator==(const TripRemovalBodyParams& other) const {
        return actualTripType == other.actualTripType;
    }
    std::int32_t hash() const;
    // "TripRemovalBodyParams(actualTripType=<name>)".
    std::string description() const;

    static constexpr auto jsonFields() {
        return std::tuple_cat(
            VYNBaseBodyParam::jsonFields(),
            std::tuple{jsonRequired("actual_trip_type", &TripRemovalBodyParams::actualTripType)});
    }
};

}  // namespace vyn
