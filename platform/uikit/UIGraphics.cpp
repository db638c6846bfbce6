/*
 * Keeps the current drawing contexts on one stack shared by these functions. Two kinds of entry
 * live on it: contexts pushed by a caller, with an image scale of 0, and image contexts, with a
 * positive one. Reading an image and ending an image context act only when the top entry is of the
 * second kind.
 */
#include "uikit/UIGraphics.hpp"

#include <cmath>
#include <vector>

#include "uikit/UIImage.hpp"
#include "uikit/UIScreen.hpp"

namespace vyn {

namespace {

struct StackEntry {
    std::shared_ptr<CGContext> context;
    // Set for contexts begun as image contexts: the scale their image reports.
    CGFloat imageScale = 0;
};

std::vector<StackEntry>& stack() {
    static std::vector<StackEntry> entries;
    return entries;
}

}  // namespace

std::shared_ptr<CGContext> UIGraphicsGetCurrentContext() {
    return stack().empty() ? nullptr : stack().back().context;
}

void UIGraphicsPushContext(std::shared_ptr<CGContext> context) {
    if (context != nullptr) {
        stack().push_back({std::move(context), 0});
    }
}

// Takes off the top entry of either kind, so pushes and pops have to be paired.
void UIGraphicsPopContext() {
    if (!stack().empty()) {
        stack().pop_back();
    }
}

void UIGraphicsBeginImageContextWithOptions(CGSize size, bool opaque, CGFloat scale) {
    (void)opaque;  // Every bitmap keeps an alpha channel; an opaque one is simply painted over fully.
    if (scale <= 0) {
        scale = UIScreen::main().scale();
    }
    // Rounded up so that a partly covered pixel is kept: 10.5 points at scale 3 are 31.5 pixels,
    // which makes a bitmap 32 wide.
    auto context = CGContext::makeBitmap(static_cast<int>(std::ceil(size.width * scale)),
                                         static_cast<int>(std::ceil(size.height * scale)));
    if (context == nullptr) {
        return;
    }
    context->scaleBy(scale, scale);
    stack().push_back({std::move(context), scale});
}

std::shared_ptr<UIImage> UIGraphicsGetImageFromCurrentImageContext() {
    if (stack().empty() || stack().back().imageScale <= 0) {
        return nullptr;
    }
    // The context stays on the stack, so drawing can go on and another image be taken before the
    // end call.
    return UIImage::make(stack().back().context->makeImage(), stack().back().imageScale);
}

void UIGraphicsEndImageContext() {
    if (!stack().empty() && stack().back().imageScale > 0) {
        stack().pop_back();
    }
}

}  // namespace vyn
