#pragma once

#include "coregraphics/CGRect.hpp"

namespace vyn {

// What a measuring call reports beyond its result: the rectangle the text took.
class NSStringDrawingContext {
public:
    CGRect totalBounds() const { return totalBounds_; }
    void setTotalBounds(const CGRect& bounds) { totalBounds_ = bounds; }

private:
    CGRect totalBounds_ = CGRect::zero();
};

}  // namespace vyn
