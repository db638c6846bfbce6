/*
 * Updates an object's associated values under the same mutex that the header's lookup takes.
 */
#include "foundation/NSObject.hpp"

namespace vyn {

void NSObject::setAssociated(const std::string& key, AnyValue value) {
    std::lock_guard lock(associatedMutex_);
    if (!value.hasValue()) {
        associated_.erase(key);
        return;
    }
    associated_.insert_or_assign(key, std::move(value));
}

}  // namespace vyn
