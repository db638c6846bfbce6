#include "home/vo/VYNAlertOverviewVO.hpp"

#include "ValueHash.hpp"
#include "ValueText.hpp"

namespace vyn {

bool VYNAlertOverviewVO::operator==(const VYNAlertOverviewVO& other) const {
    return name == other.name && category == other.category && count.value_or(0) == other.count.value_or(0) &&
           alertType == other.alertType;
}

std::int32_t VYNAlertOverviewVO::hash() const {
    return ValueHash().add(name).add(category).add(count.value_or(0)).add(alertType).value();
}

std::string VYNAlertOverviewVO::description() const {
    return ValueText("VYNAlertOverviewVO")
        .field("name", name)
        .field("category", category)
        .field("count", count.value_or(0))
        .field("alertType", alertType)
        .str();
}

}  // namespace vyn
