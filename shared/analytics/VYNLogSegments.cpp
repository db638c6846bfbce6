/*
 * Builds the event map under the key names that SegmentUtil defines, from one shared builder
 * without state.
 */
#include "analytics/VYNLogSegments.hpp"

#include "analytics/SegmentUtil.hpp"

namespace vyn {

const VYNLogSegments& VYNLogSegments::shared() {
    static const VYNLogSegments instance;
    return instance;
}

// All three parameters have the same type, so swapped arguments still compile. The order here is
// timestamp, tag, message, the reverse of the order in which the entries are set.
NotificationValue::Dictionary VYNLogSegments::createEventDictionary(NotificationValue timestamp,
                                                                    NotificationValue tag,
                                                                    NotificationValue message) const {
    NotificationValue::Dictionary event;
    event.set(std::string(SegmentUtil::SegmentKey::MESSAGE), std::move(message));
    event.set(std::string(SegmentUtil::SegmentKey::TAG), std::move(tag));
    event.set(std::string(SegmentUtil::SegmentKey::TIMESTAMP), std::move(timestamp));
    return event;
}

}  // namespace vyn
