#pragma once

#include <memory>

#include "coregraphics/CGContext.hpp"
#include "coregraphics/CGSize.hpp"

namespace vyn {

class UIImage;

// The platform's stack of current drawing contexts: drawing calls of colours and paths go to the top one.
// Main thread only.

// The context on top of the stack, or nullptr.
std::shared_ptr<CGContext> UIGraphicsGetCurrentContext();
void UIGraphicsPushContext(std::shared_ptr<CGContext> context);
void UIGraphicsPopContext();

// Pushes a new bitmap context of `size` points at `scale` pixels per point (0: the main screen's scale),
// scaled so that drawing is in points. An empty size pushes nothing.
void UIGraphicsBeginImageContextWithOptions(CGSize size, bool opaque, CGFloat scale);
// The current image context's content as an image; nullptr when the current context is none of those.
std::shared_ptr<UIImage> UIGraphicsGetImageFromCurrentImageContext();
void UIGraphicsEndImageContext();

}  // namespace vyn
