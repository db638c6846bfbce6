/*
 * Holds the settings of the analytics client as plain values and prints them as text. The short
 * constructor settles the platform's key and the defaults, then delegates to the full one, so the
 * fields are filled in one place.
 */
#include "analytics/SegmentConfiguration.hpp"

#include "ValueText.hpp"

namespace vyn {

// The parameters carry the names of the fields. Inside the initialisers' parentheses the name
// means the parameter, so each move empties the argument and not the field.
SegmentConfiguration::SegmentConfiguration(std::string writeKey, std::optional<AnyValue> application,
                                           bool collectDeviceId, bool trackApplicationLifecycleEvents,
                                           bool useLifecycleObserver, bool trackDeepLinks,
                                           std::int32_t flushAt, std::int32_t flushInterval,
                                           std::optional<std::string> apiHost)
    : writeKey(std::move(writeKey)),
      application(std::move(application)),
      collectDeviceId(collectDeviceId),
      trackApplicationLifecycleEvents(trackApplicationLifecycleEvents),
      useLifecycleObserver(useLifecycleObserver),
      trackDeepLinks(trackDeepLinks),
      flushAt(flushAt),
      flushInterval(flushInterval),
      apiHost(std::move(apiHost)) {}

// Only the key chosen for the platform is stored; the other key of the pair is dropped here. The
// arguments are positional: four flags, then flushAt 20, then flushInterval 30.
SegmentConfiguration::SegmentConfiguration(const SegmentsWriteKey& writeKey, std::optional<AnyValue> context)
    : SegmentConfiguration(writeKey.keyForPlatform(), std::move(context), false, false, false, false, 20, 30,
                           std::nullopt) {}

std::string SegmentConfiguration::description() const {
    return ValueText("SegmentConfiguration")
        .field("application", application ? std::optional<std::string>("<object>") : std::nullopt)
        .field("collectDeviceId", collectDeviceId)
        .field("trackApplicationLifecycleEvents", trackApplicationLifecycleEvents)
        .field("useLifecycleObserver", useLifecycleObserver)
        .field("trackDeepLinks", trackDeepLinks)
        .field("flushAt", flushAt)
        .field("flushInterval", flushInterval)
        .field("apiHost", apiHost)
        .str();
}

}  // namespace vyn
