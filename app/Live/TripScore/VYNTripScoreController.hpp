#pragma once

#include <memory>

namespace vyn {

class VYNTripScoreVC;

// The trip-score tab loaded last: the screen that presents the removal sheet and its result. Held weakly,
// so a closed home screen leaves nothing to present from.
struct VYNTripScoreController {
    static std::weak_ptr<VYNTripScoreVC>& instance();
};

}  // namespace vyn
