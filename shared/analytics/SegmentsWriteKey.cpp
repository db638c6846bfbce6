/*
 * Chooses the write key for the running platform, with android as the choice for anything but ios,
 * and hashes the pair with android first.
 */
#include "analytics/SegmentsWriteKey.hpp"

#include "ModuleValues.hpp"
#include "ValueHash.hpp"

namespace vyn {

std::string SegmentsWriteKey::keyForPlatform() const {
    const auto& key = platform() == PlatformType::ios ? ios : android;
    return key.value_or(std::string());
}

std::int32_t SegmentsWriteKey::hash() const {
    return ValueHash().add(android).add(ios).value();
}

}  // namespace vyn
