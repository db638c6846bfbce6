#pragma once

namespace vyn {

// How text that does not fit is wrapped or cut. Raw values as on the platform.
enum class NSLineBreakMode {
    byWordWrapping = 0,
    byCharWrapping = 1,
    byClipping = 2,
    byTruncatingHead = 3,
    byTruncatingTail = 4,
    byTruncatingMiddle = 5,
};

}  // namespace vyn
