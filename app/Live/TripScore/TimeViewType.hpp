#pragma once

namespace vyn {

// The line of a trip's start (green dot) or end (red square).
enum class TimeViewType { start, end };

}  // namespace vyn
