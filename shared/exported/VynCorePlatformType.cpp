/*
 * Offers the platform types as shared objects, built together on first use and then reused, so the
 * same entry is always the same pointer.
 */
#include "vyncore/VynCorePlatformType.hpp"

#include "PlatformType.hpp"
#include "face/EnumFaceEntries.hpp"

namespace vyn {

const std::vector<std::shared_ptr<VynCorePlatformType>>& VynCorePlatformType::entries() {
    static const auto all = makeEnumFaceEntries<VynCorePlatformType>(
        kAllPlatformTypes, [](std::string name, std::int32_t ordinal) {
            return std::make_shared<VynCorePlatformType>(Entry{}, std::move(name), ordinal);
        });
    return all;
}

// Positions are fixed here: kAllPlatformTypes must keep ios at 0 and android at 1.
std::shared_ptr<VynCorePlatformType> VynCorePlatformType::ios() {
    return entries()[0];
}

std::shared_ptr<VynCorePlatformType> VynCorePlatformType::android() {
    return entries()[1];
}

std::vector<std::shared_ptr<VynCorePlatformType>> VynCorePlatformType::values() {
    return entries();
}

}  // namespace vyn
