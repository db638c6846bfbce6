#pragma once

#include <optional>

namespace vyn {

// The named gradients: grey for label views and filter bars, shimmer for loading placeholders, warning.
enum class ZGradientType { grey = 1, shimmer = 2, warning = 3 };

inline int rawValue(ZGradientType type) {
    return static_cast<int>(type);
}

inline std::optional<ZGradientType> zGradientTypeFromRaw(int raw) {
    if (raw < 1 || raw > 3) {
        return std::nullopt;
    }
    return static_cast<ZGradientType>(raw);
}

}  // namespace vyn
