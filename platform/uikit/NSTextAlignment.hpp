#pragma once

namespace vyn {

// Horizontal alignment of text; natural follows the writing direction. Raw values as on the platform.
enum class NSTextAlignment { left = 0, center = 1, right = 2, justified = 3, natural = 4 };

}  // namespace vyn
