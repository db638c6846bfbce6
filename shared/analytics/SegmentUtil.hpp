#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "foundation/AnyValue.hpp"
#include "foundation/NotificationValue.hpp"

namespace vyn {

// Carries the app layer's diagnostic events to the analytics service as track events.
class SegmentUtil {
public:
    struct SegmentKey {
        static constexpr std::string_view TAG = "tag";
        static constexpr std::string_view TIMESTAMP = "timestamp";
        static constexpr std::string_view MESSAGE = "message";
    };
    struct SegmentsCategory {
        static constexpr std::string_view LOG = "log";
    };
    struct SegmentsParams {
        static constexpr std::string_view DEVICE_ID = "deviceId";
        static constexpr std::string_view PHONE_NUMBER = "phoneNumber";
        static constexpr std::string_view TRIP_ID = "tripId";
        static constexpr std::string_view USER_ID = "userId";
    };

    // Sets the client up with this build's write key, every tracking flag off and a flush after 20 events or
    // every 30 s. Repeated at every call. Without a write key nothing is set up, and events are then only
    // written to the debug log.
    static void setUpSDK(const std::optional<AnyValue>& context = std::nullopt);
    // A new instance at every call.
    static SegmentUtil getInstance() { return SegmentUtil(); }

    // Adds "deviceId", "tripId" and "userId" to `data` (replacing what is there; the caller sees them) and
    // tracks it under the name `category`.
    void sendEvent(std::string_view category, NotificationValue::Dictionary& data) const;
};

}  // namespace vyn
