/*
 * Offers the notification names as shared objects, built once on first use. Two strings belong to
 * an entry: the name given to it at construction, and the one value() looks up through the
 * ordinal.
 */
#include "vyncore/VynCoreVYNNotificationName.hpp"

#include "network/notification/VYNNotificationName.hpp"

namespace vyn {

const std::vector<std::shared_ptr<VynCoreVYNNotificationName>>& VynCoreVYNNotificationName::entries() {
    static const std::vector<std::shared_ptr<VynCoreVYNNotificationName>> all = [] {
        std::vector<std::shared_ptr<VynCoreVYNNotificationName>> made;
        for (auto entry : kAllNotificationNames) {
            made.push_back(std::make_shared<VynCoreVYNNotificationName>(
                Entry{}, std::string(vyn::name(entry)), static_cast<std::int32_t>(entry)));
        }
        return made;
    }();
    return all;
}

// The order of kAllNotificationNames matters: authexpired is read from 0 and apiresponse from 1.
std::shared_ptr<VynCoreVYNNotificationName> VynCoreVYNNotificationName::authexpired() {
    return entries()[0];
}

std::shared_ptr<VynCoreVYNNotificationName> VynCoreVYNNotificationName::apiresponse() {
    return entries()[1];
}

std::vector<std::shared_ptr<VynCoreVYNNotificationName>> VynCoreVYNNotificationName::values() {
    return entries();
}

// Works because the ordinal is the enumerator's own number, set in entries().
std::string VynCoreVYNNotificationName::value() const {
    return std::string(vyn::value(static_cast<VYNNotificationName>(ordinal())));
}

}  // namespace vyn
