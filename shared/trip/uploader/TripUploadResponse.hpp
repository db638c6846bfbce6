#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "json/JsonField.hpp"

namespace vyn {

// The upload reply: the epoch-millisecond timestamps of the points the server accepted.
struct TripUploadResponse {
    std::optional<std::vector<std::int64_t>> data;

    bool operator==(const TripUploadResponse&) const = default;
    std::int32_t hash() const;
    // "TripUploadResponse(data=[...])".
    std::string description() const;

    static constexpr auto jsonFields() { return std::tuple{jsonOptional("data", &TripUploadResponse::data)}; }
};

}  // namespace vyn
