#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace vyn {

// How the analytics client is set up. The write key identifies the source at the analytics service and is
// sent only as the HTTP Basic user name of each batch; it is never logged.
struct SEGAnalyticsConfiguration {
    // A configuration with the defaults below and this write key.
    static SEGAnalyticsConfiguration configurationWithWriteKey(std::string writeKey);

    std::string writeKey;
    // Stored for the host's benefit; this client records no lifecycle or deep-link events of its own.
    bool trackApplicationLifecycleEvents = false;
    bool trackDeepLinks = false;
    // Seconds between timed flushes.
    double flushInterval = 30.0;
    // A flush starts as soon as this many events are queued.
    unsigned flushAt = 20;
    // Where batches go: "<apiHost>/batch". From VYN_ANALYTICS_API_HOST, else the service's public endpoint.
    std::string apiHost;
    // Past this many queued events the oldest is dropped (with a logged line).
    std::size_t maxQueueSize = 1000;
    // At most this many events go in one batch.
    std::size_t maxBatchSize = 100;
    // The queue on disk, so events survive a restart: under the sandbox's Application Support folder.
    std::filesystem::path queueFile;
};

}  // namespace vyn
