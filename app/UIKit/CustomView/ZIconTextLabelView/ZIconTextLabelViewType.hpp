#pragma once

namespace vyn {

enum class ZIconTextLabelViewType { horizontal, vertical };

// Whether the glyph comes before (left or top) or after the text.
enum class ZIconPosition { leading, trailing };

}  // namespace vyn
