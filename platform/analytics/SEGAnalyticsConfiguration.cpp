/*
 * Builds a configuration from a write key, the environment and the sandbox's folder; other fields
 * keep their defaults.
 */
#include "analytics/SEGAnalyticsConfiguration.hpp"

#include <cstdlib>

#include "foundation/SandboxPaths.hpp"

namespace vyn {

SEGAnalyticsConfiguration SEGAnalyticsConfiguration::configurationWithWriteKey(std::string writeKey) {
    SEGAnalyticsConfiguration configuration;
    configuration.writeKey = std::move(writeKey);
    const char* host = std::getenv("VYN_ANALYTICS_API_HOST");
    // A variable set to nothing counts as unset.
    configuration.apiHost = host != nullptr && *host != '\0' ? host : "https://api.segment.io/v1";
    // The client appends "/batch" to the host, so trailing slashes would double up: "v1//" becomes
    // "v1".
    while (!configuration.apiHost.empty() && configuration.apiHost.back() == '/') {
        configuration.apiHost.pop_back();
    }
    configuration.queueFile = SandboxPaths::applicationSupportDirectory() / "analytics" / "queue.jsonl";
    return configuration;
}

}  // namespace vyn
