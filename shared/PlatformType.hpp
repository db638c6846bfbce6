#pragma once

#include <array>
#include <string_view>

namespace vyn {

// The platforms an analytics write key exists for; this build is always `ios`.
enum class PlatformType { ios, android };

inline constexpr std::array<PlatformType, 2> kAllPlatformTypes = {PlatformType::ios, PlatformType::android};

// "ios" or "android".
std::string_view name(PlatformType type);

}  // namespace vyn
