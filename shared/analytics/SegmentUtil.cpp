/*
 * Connects the app's diagnostic events to the analytics wrapper. Setup reads both keys, lets the
 * configuration pick one and starts the client only if that key is not empty. Sending completes
 * the caller's dictionary with the device, trip and user ids and passes it on as a track event.
 */
#include "analytics/SegmentUtil.hpp"

#include "Log.hpp"
#include "VYNStorage.hpp"
#include "analytics/PrivateKeys.hpp"
#include "analytics/SegmentConfiguration.hpp"
#include "analytics/core/Segments.hpp"
#include "network/params/VYNParams.hpp"

namespace vyn {

void SegmentUtil::setUpSDK(const std::optional<AnyValue>& context) {
    const auto& keys = PrivateKeys::Segment::shared();
    const SegmentsWriteKey writeKey{keys.androidKey(), keys.iosKey()};
    const SegmentConfiguration configuration(writeKey, context);
    // The test is on the key already chosen for the platform, so a key set only for the other
    // platform still ends here.
    if (configuration.writeKey.empty()) {
        Log::w("No analytics write key is set: diagnostic events stay in the debug log");
        return;
    }
    Segments::setupWithConfiguration(configuration);
}

void SegmentUtil::sendEvent(std::string_view category, NotificationValue::Dictionary& data) const {
    const auto params = VYNParams::paramDict();
    const auto* deviceId = params.find("device_id");
    // There are two levels to check: find gives null when there is no entry, and an entry may
    // itself hold no value. Both cases store an empty text, so the field is present in every
    // event.
    data.set(std::string(SegmentsParams::DEVICE_ID),
             deviceId != nullptr && *deviceId ? textForm(**deviceId) : std::string());
    const VYNStorage storage;
    data.set(std::string(SegmentsParams::TRIP_ID), storage.tripSessionId());
    data.set(std::string(SegmentsParams::USER_ID), storage.userId());
    Segments::shared().track(std::string(category), data, std::nullopt);
}

}  // namespace vyn
