#pragma once

namespace vyn {

// The side of a bar an item's button goes on.
enum class ZNavBarItemAlignment { left, right };

}  // namespace vyn
