#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "json/JsonField.hpp"
#include "network/bodyParams/VYNBaseBodyParam.hpp"
#include "trip/uploader/TripDataVO.hpp"

namespace vyn {

// The body of POST "/trips": the trips of an upload, or of one trip's start or end. `body` is always the
// empty text and takes no part in equality.
struct UploadableTripDataVO : VYNBaseBodyParam {
    std::optional<std::vector<TripDataVO>> trips;

    UploadableTripDataVO() = default;
    explicit UploadableTripDataVO(std::optional<std::vector<TripDataVO>> trips) : trips(std::move(trips)) {}

    bool operator==(const UploadableTripDataVO& other) const { return trips == other.trips; }
    std::int32_t hash() const;
    // "UploadableTripDataVO(trips=[...])".
    std::string description() const;

    static constexpr auto jsonFields() {
        return std::tuple_cat(VYNBaseBodyParam::jsonFields(),
                              std::tuple{jsonOptional("trips", &UploadableTripDataVO::trips)});
    }
};

}  // namespace vyn
