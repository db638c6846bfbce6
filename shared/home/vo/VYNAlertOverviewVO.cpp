/*
 * Compares, hashes and prints alert overviews by their fields.
 */
#include "home/vo/VYNAlertOverviewVO.hpp"

#include "ValueHash.hpp"
#include "ValueText.hpp"

namespace vyn {

// Written out because a defaulted comparison would tell an absent count from a stored 0;
// countValue() makes both 0.
bool VYNAlertOverviewVO::operator==(const VYNAlertOverviewVO& other) const {
    return name == other.name && category == other.category && countValue() == other.countValue() &&
           alertType == other.alertType;
}

std::int32_t VYNAlertOverviewVO::hash() const {
    // Uses countValue() as equality does, so equal values hash alike.
    return ValueHash().add(name).add(category).add(countValue()).add(alertType).value();
}

std::string VYNAlertOverviewVO::description() const {
    return ValueText("VYNAlertOverviewVO")
        .field("name", name)
        .field("category", category)
        .field("count", countValue())
        .field("alertType", alertType)
        .str();
}

}  // namespace vyn
