#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "analytics/SegmentsWriteKey.hpp"
#include "foundation/AnyValue.hpp"

namespace vyn {

// How the analytics client is set up. Only the write key, the two tracking flags and the flush policy reach
// the client; `application`, `collectDeviceId`, `useLifecycleObserver` and `apiHost` are kept, not passed.
struct SegmentConfiguration {
    SegmentConfiguration(std::string writeKey, std::optional<AnyValue> application, bool collectDeviceId,
                         bool trackApplicationLifecycleEvents, bool useLifecycleObserver, bool trackDeepLinks,
                         std::int32_t flushAt, std::int32_t flushInterval,
                         std::optional<std::string> apiHost);
    // The platform's key, the context, every flag false, a flush after 20 events or every 30 s, no API host.
    SegmentConfiguration(const SegmentsWriteKey& writeKey, std::optional<AnyValue> context);

    std::string writeKey;
    std::optional<AnyValue> application;
    bool collectDeviceId;
    bool trackApplicationLifecycleEvents;
    bool useLifecycleObserver;
    bool trackDeepLinks;
    std::int32_t flushAt;
    // Seconds.
    std::int32_t flushInterval;
    std::optional<std::string> apiHost;

    bool operator==(const SegmentConfiguration&) const = default;
    // The text form leaves the write key out.
    std::string description() const;
};

}  // namespace vyn
