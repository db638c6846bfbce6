/*
 * Hash and text form of the home reply, both built from its two blocks in declaration order.
 */
#include "home/vo/VYNHomeVO.hpp"

#include "ValueHash.hpp"
#include "ValueText.hpp"

namespace vyn {

std::int32_t VYNHomeVO::hash() const {
    return ValueHash().add(tripScore).add(lifetimeScore).value();
}

std::string VYNHomeVO::description() const {
    return ValueText("VYNHomeVO").field("tripScore", tripScore).field("lifetimeScore", lifetimeScore).str();
}

}  // namespace vyn
