/*
 * Renders a drawing block into a bitmap of its own. The context is pushed as current just for the
 * block and popped before the image is made, so the previous current context is back afterwards.
 */
#include "uikit/UIGraphicsImageRenderer.hpp"

#include <cmath>

#include "uikit/UIGraphics.hpp"
#include "uikit/UIImage.hpp"
#include "uikit/UIScreen.hpp"

namespace vyn {

std::shared_ptr<UIImage> UIGraphicsImageRenderer::image(
    const std::function<void(CGContext&)>& actions) const {
    const CGFloat scale = UIScreen::main().scale();
    auto context = CGContext::makeBitmap(static_cast<int>(std::ceil(bounds_.width() * scale)),
                                         static_cast<int>(std::ceil(bounds_.height() * scale)));
    if (context == nullptr) {
        return std::make_shared<UIImage>();
    }
    context->scaleBy(scale, scale);
    // Comes after the scaling so that the shift is in points: with bounds starting at (20, 10),
    // what is drawn at (20, 10) lands on the first pixel.
    context->translateBy(-bounds_.minX(), -bounds_.minY());
    UIGraphicsPushContext(context);
    if (actions) {
        actions(*context);
    }
    UIGraphicsPopContext();
    return UIImage::make(context->makeImage(), scale);
}

}  // namespace vyn
