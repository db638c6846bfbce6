/*
 * Exports the event map builder. The finished map moves into newly allocated shared storage, so
 * each call returns an independent dictionary that sendEventCategory can extend and send.
 */
#include "vyncore/VynCoreVYNLogSegments.hpp"

#include "analytics/VYNLogSegments.hpp"

namespace vyn {

VynCoreMutableDictionary VynCoreVYNLogSegments::createEventDictionaryTimestamp(
    NotificationValue timestamp, NotificationValue tag, NotificationValue message) const {
    return VynCoreMutableDictionary(
        std::make_shared<NotificationValue::Dictionary>(VYNLogSegments::shared().createEventDictionary(
            std::move(timestamp), std::move(tag), std::move(message))));
}

}  // namespace vyn
