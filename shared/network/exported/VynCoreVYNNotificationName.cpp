/*
 * Presents the notification names to the host as shared objects, built once in the order of
 * kAllNotificationNames; the accessors rely on that order.
 */
#include "vyncore/VynCoreVYNNotificationName.hpp"

#include "face/EnumFaceEntries.hpp"
#include "network/notification/VYNNotificationName.hpp"

namespace vyn {

const std::vector<std::shared_ptr<VynCoreVYNNotificationName>>& VynCoreVYNNotificationName::entries() {
    static const auto all = makeEnumFaceEntries<VynCoreVYNNotificationName>(
        kAllNotificationNames, [](std::string name, std::int32_t ordinal) {
            return std::make_shared<VynCoreVYNNotificationName>(Entry{}, std::move(name), ordinal);
        });
    return all;
}

std::shared_ptr<VynCoreVYNNotificationName> VynCoreVYNNotificationName::authexpired() {
    return entries()[0];
}

std::shared_ptr<VynCoreVYNNotificationName> VynCoreVYNNotificationName::apiresponse() {
    return entries()[1];
}

std::vector<std::shared_ptr<VynCoreVYNNotificationName>> VynCoreVYNNotificationName::values() {
    return entries();
}

// The ordinal is cast back to the internal enum to find the notification's text. The prefix
// selects the free function, which this member of the same name would otherwise hide.
std::string VynCoreVYNNotificationName::value() const {
    return std::string(vyn::value(static_cast<VYNNotificationName>(ordinal())));
}

}  // namespace vyn
