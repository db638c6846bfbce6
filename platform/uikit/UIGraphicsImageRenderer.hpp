#pragma once

#include <functional>
#include <memory>

#include "coregraphics/CGContext.hpp"
#include "coregraphics/CGRect.hpp"

namespace vyn {

class UIImage;

// Draws into a fresh bitmap of the given bounds at the main screen's scale and hands back the image. The
// drawing block gets the context, translated so that the bounds' origin is at the top left; the context is
// also current (UIGraphicsGetCurrentContext) while the block runs.
class UIGraphicsImageRenderer {
public:
    explicit UIGraphicsImageRenderer(const CGRect& bounds) : bounds_(bounds) {}
    explicit UIGraphicsImageRenderer(CGSize size) : bounds_(CGPoint{}, size) {}

    // An empty image (zero size) when the bounds have no area.
    std::shared_ptr<UIImage> image(const std::function<void(CGContext&)>& actions) const;

private:
    CGRect bounds_;
};

}  // namespace vyn
