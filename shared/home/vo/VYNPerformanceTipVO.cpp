/*
 * Hash and text form of one performance tip.
 */
#include "home/vo/VYNPerformanceTipVO.hpp"

#include "ValueHash.hpp"
#include "ValueText.hpp"

namespace vyn {

std::int32_t VYNPerformanceTipVO::hash() const {
    return ValueHash().add(category).add(alertType).add(title).add(description_).value();
}

std::string VYNPerformanceTipVO::description() const {
    // The text form labels the field "description", without the underscore that its member
    // carries.
    return ValueText("VYNPerformanceTipVO")
        .field("category", category)
        .field("alertType", alertType)
        .field("title", title)
        .field("description", description_)
        .str();
}

}  // namespace vyn
