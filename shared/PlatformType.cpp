/*
 * Maps a platform to its lower-case text.
 */
#include "PlatformType.hpp"

namespace vyn {

std::string_view name(PlatformType type) {
    return type == PlatformType::ios ? "ios" : "android";
}

}  // namespace vyn
