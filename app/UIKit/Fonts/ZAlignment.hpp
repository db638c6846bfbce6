#pragma once

#include "uikit/NSTextAlignment.hpp"
#include "uikit/UIControl.hpp"

namespace vyn {

// The alignment token widgets map to the platform's text and button alignments.
enum class ZAlignment { center, left, right, justified, natural };

NSTextAlignment textAlignment(ZAlignment alignment);
UIControl::ContentHorizontalAlignment buttonAlignment(ZAlignment alignment);

}  // namespace vyn
