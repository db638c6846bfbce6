/*
 * Hash and text form of one rank scale step, covering both bounds and the category, whether or not
 * they are present.
 */
#include "home/vo/VYNTripRankScaleVO.hpp"

#include "ValueHash.hpp"
#include "ValueText.hpp"

namespace vyn {

std::int32_t VYNTripRankScaleVO::hash() const {
    return ValueHash().add(low).add(high).add(category).value();
}

std::string VYNTripRankScaleVO::description() const {
    return ValueText("VYNTripRankScaleVO")
        .field("low", low)
        .field("high", high)
        .field("category", category)
        .str();
}

}  // namespace vyn
