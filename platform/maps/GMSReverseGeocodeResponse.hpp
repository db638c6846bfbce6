#pragma once

#include <optional>
#include <vector>

#include "maps/GMSAddress.hpp"

namespace vyn {

// The addresses the map service found for a coordinate, best first; possibly none.
class GMSReverseGeocodeResponse {
public:
    explicit GMSReverseGeocodeResponse(std::vector<GMSAddress> results) : results_(std::move(results)) {}

    std::optional<GMSAddress> firstResult() const {
        return results_.empty() ? std::nullopt : std::optional<GMSAddress>(results_.front());
    }
    const std::vector<GMSAddress>& results() const { return results_; }

private:
    std::vector<GMSAddress> results_;
};

}  // namespace vyn
