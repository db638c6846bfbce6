#include "vyncore/VynCorePlatformType.hpp"

#include "PlatformType.hpp"

namespace vyn {

const std::vector<std::shared_ptr<VynCorePlatformType>>& VynCorePlatformType::entries() {
    static const std::vector<std::shared_ptr<VynCorePlatformType>> all = [] {
        std::vector<std::shared_ptr<VynCorePlatformType>> made;
        for (auto entry : kAllPlatformTypes) {
            made.push_back(std::make_shared<VynCorePlatformType>(Entry{}, std::string(vyn::name(entry)),
                                                                 static_cast<std::int32_t>(entry)));
        }
        return made;
    }();
    return all;
}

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
