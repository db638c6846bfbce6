#pragma once

namespace vyn {

enum class ZSeparatorType { horizontal, vertical };

}  // namespace vyn
