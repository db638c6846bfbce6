/*
 * Hashes and prints an alert type from its four fields, the same ones by which the alert filter
 * tells entries apart.
 */
#include "trip/alerts/VYNAlertTypeVO.hpp"

#include "ValueHash.hpp"
#include "ValueText.hpp"

namespace vyn {

std::int32_t VYNAlertTypeVO::hash() const {
    return ValueHash().add(title).add(icon).add(type).add(isDefault).value();
}

std::string VYNAlertTypeVO::description() const {
    return ValueText("VYNAlertTypeVO")
        .field("title", title)
        .field("icon", icon)
        .field("type", type)
        .field("isDefault", isDefault)
        .str();
}

}  // namespace vyn
