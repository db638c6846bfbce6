#pragma once

#include <optional>

namespace vyn {

// The kind of a bottom sheet; it only colours the panel's top rule (none for `normal`).
enum class ZSheetType { error = 0, success = 1, warning = 2, normal = 3 };

std::optional<ZSheetType> zSheetTypeFromRaw(int raw);

}  // namespace vyn
