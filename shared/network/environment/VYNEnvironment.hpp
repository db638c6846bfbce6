#pragma once

#include <array>
#include <string>
#include <string_view>

namespace vyn {

// The two server environments. Each base URL is a run-time setting (scheme and host, no trailing "/"):
// VYN_BASE_URL_PRODUCTION and VYN_BASE_URL_TESTING, read at first use, or set by the host with setBaseUrl.
// No URL is compiled in; an environment without one reads the empty text, and its calls fail as offline.
enum class VYNEnvironment { PRODUCTION, TESTING };

inline constexpr std::array<VYNEnvironment, 2> kAllEnvironments = {VYNEnvironment::PRODUCTION,
                                                                   VYNEnvironment::TESTING};

std::string_view name(VYNEnvironment environment);
std::string baseUrl(VYNEnvironment environment);
// The environment's `url`, the same text as its base URL.
inline std::string url(VYNEnvironment environment) {
    return baseUrl(environment);
}
// Replaces the base URL for the rest of the process (the host's settings, or a test's loopback server).
void setBaseUrl(VYNEnvironment environment, std::string baseUrl);

}  // namespace vyn
