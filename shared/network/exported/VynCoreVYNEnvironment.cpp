/*
 * Presents the two environments to the host as shared objects in the order of kAllEnvironments, so
 * position 0 is PRODUCTION and 1 is TESTING.
 */
#include "vyncore/VynCoreVYNEnvironment.hpp"

#include "face/EnumFaceEntries.hpp"
#include "network/environment/VYNEnvironment.hpp"

namespace vyn {

const std::vector<std::shared_ptr<VynCoreVYNEnvironment>>& VynCoreVYNEnvironment::entries() {
    static const auto all = makeEnumFaceEntries<VynCoreVYNEnvironment>(
        kAllEnvironments, [](std::string name, std::int32_t ordinal) {
            return std::make_shared<VynCoreVYNEnvironment>(Entry{}, std::move(name), ordinal);
        });
    return all;
}

std::shared_ptr<VynCoreVYNEnvironment> VynCoreVYNEnvironment::production() {
    return entries()[0];
}

std::shared_ptr<VynCoreVYNEnvironment> VynCoreVYNEnvironment::testing() {
    return entries()[1];
}

std::vector<std::shared_ptr<VynCoreVYNEnvironment>> VynCoreVYNEnvironment::values() {
    return entries();
}

std::string VynCoreVYNEnvironment::baseUrl() const {
    // Read from the internal table on each call, so a URL replaced through setBaseUrl shows up in
    // objects handed out earlier.
    return vyn::baseUrl(static_cast<VYNEnvironment>(ordinal()));
}

}  // namespace vyn
