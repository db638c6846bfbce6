/*
 * Offers the environments as shared objects, built once on first use. An object carries only its
 * name and ordinal; baseUrl() turns the ordinal back into the layer's enumeration to find the
 * address.
 */
#include "vyncore/VynCoreVYNEnvironment.hpp"

#include "network/environment/VYNEnvironment.hpp"

namespace vyn {

const std::vector<std::shared_ptr<VynCoreVYNEnvironment>>& VynCoreVYNEnvironment::entries() {
    static const std::vector<std::shared_ptr<VynCoreVYNEnvironment>> all = [] {
        std::vector<std::shared_ptr<VynCoreVYNEnvironment>> made;
        for (auto environment : kAllEnvironments) {
            made.push_back(std::make_shared<VynCoreVYNEnvironment>(
                Entry{}, std::string(vyn::name(environment)), static_cast<std::int32_t>(environment)));
        }
        return made;
    }();
    return all;
}

// Picks by place in kAllEnvironments, so production must stay first and testing second.
std::shared_ptr<VynCoreVYNEnvironment> VynCoreVYNEnvironment::production() {
    return entries()[0];
}

std::shared_ptr<VynCoreVYNEnvironment> VynCoreVYNEnvironment::testing() {
    return entries()[1];
}

std::vector<std::shared_ptr<VynCoreVYNEnvironment>> VynCoreVYNEnvironment::values() {
    return entries();
}

// The cast is valid because entries() stored the enumerator's own number as the ordinal.
std::string VynCoreVYNEnvironment::baseUrl() const {
    return vyn::baseUrl(static_cast<VYNEnvironment>(ordinal()));
}

}  // namespace vyn
