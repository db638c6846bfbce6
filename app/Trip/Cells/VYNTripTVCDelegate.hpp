#pragma once

#include <optional>

#include "uikit/IndexPath.hpp"

namespace vyn {

class VYNTripTVC;

// Hears of taps on past-trip cards; held weakly.
class VYNTripTVCDelegate {
public:
    virtual ~VYNTripTVCDelegate() = default;

    virtual void didTapTrip(VYNTripTVC& cell, const std::optional<IndexPath>& indexPath) = 0;
};

}  // namespace vyn
