/*
 * Exports the write keys by forwarding to PrivateKeys, so each call reads the environment again
 * and registers the value with the logger.
 */
#include "vyncore/VynCorePrivateKeys.hpp"

#include "analytics/PrivateKeys.hpp"

namespace vyn {

std::shared_ptr<VynCorePrivateKeysSegment> VynCorePrivateKeys::companion() {
    return VynCorePrivateKeysSegment::shared();
}

std::string VynCorePrivateKeysSegment::iosKey() const {
    return PrivateKeys::Segment::shared().iosKey();
}

std::string VynCorePrivateKeysSegment::androidKey() const {
    return PrivateKeys::Segment::shared().androidKey();
}

}  // namespace vyn
