/*
 * Paints one image into a view's bounds and reports that image's size to layout. setImage swaps
 * the image and asks for a repaint, and for a new layout only when the size differs. draw then
 * picks which image to show, takes a still frame from an animated one, and turns the content mode
 * into a layer gravity that decides the target rectangle.
 */
#include "uikit/UIImageView.hpp"

#include "quartzcore/CALayerRenderer.hpp"
#include "uikit/UIGraphics.hpp"

namespace vyn {

namespace {

CALayerContentsGravity gravityOf(UIView::ContentMode mode) {
    using Mode = UIView::ContentMode;
    using Gravity = CALayerContentsGravity;
    switch (mode) {
        case Mode::scaleToFill:
        case Mode::redraw:
            return Gravity::resize;
        case Mode::scaleAspectFit:
            return Gravity::resizeAspect;
        case Mode::scaleAspectFill:
            return Gravity::resizeAspectFill;
        case Mode::center:
            return Gravity::center;
        case Mode::top:
            return Gravity::top;
        case Mode::bottom:
            return Gravity::bottom;
        case Mode::left:
            return Gravity::left;
        case Mode::right:
            return Gravity::right;
        case Mode::topLeft:
            return Gravity::topLeft;
        case Mode::topRight:
            return Gravity::topRight;
        case Mode::bottomLeft:
            return Gravity::bottomLeft;
        case Mode::bottomRight:
            return Gravity::bottomRight;
    }
    // Reached only by a mode the switch does not list, which is then stretched like scaleToFill.
    return Gravity::resize;
}

}  // namespace

UIImageView::UIImageView(const CGRect& frame) : UIView(frame) {
    setUserInteractionEnabled(false);
}

// The frame is worked out before the body moves the image away. A null image gives a zero frame,
// and setImage then returns at once because image_ is already null.
UIImageView::UIImageView(std::shared_ptr<UIImage> image)
    : UIImageView(CGRect(CGPoint{}, image != nullptr ? image->size() : CGSize{})) {
    setImage(std::move(image));
}

void UIImageView::setImage(std::shared_ptr<UIImage> image) {
    if (image_ == image) {
        return;
    }
    // Must be read before image_ is replaced, since intrinsicContentSize looks at the current
    // image.
    const CGSize before = intrinsicContentSize();
    image_ = std::move(image);
    // Another image of the same size changes nothing for layout: a view that repaints its image in every
    // layout pass must not ask for another pass.
    if (intrinsicContentSize() != before) {
        invalidateIntrinsicContentSize();
    }
    setNeedsDisplay();
}

bool UIImageView::isAnimating() const {
    return animating_ || (image_ != nullptr && !image_->images().empty());
}

CGSize UIImageView::intrinsicContentSize() const {
    if (image_ == nullptr) {
        return {noIntrinsicMetric, noIntrinsicMetric};
    }
    return image_->size();
}

void UIImageView::draw(const CGRect&) {
    const auto context = UIGraphicsGetCurrentContext();
    const auto& image = highlighted_ && highlightedImage_ ? highlightedImage_ : image_;
    if (context == nullptr || image == nullptr) {
        return;
    }
    // An animated image has no bitmap of its own, so its first frame stands for it.
    const UIImage* shown = image->images().empty() ? image.get() : image->images().front().get();
    if (shown == nullptr) {
        return;
    }
    // Placement uses the size in points, not pixels: a bitmap 200 pixels wide at scale 2 is placed
    // as 100 points.
    if (auto bitmap = shown->cgImage()) {
        context->draw(*bitmap, CALayerRenderer::place(shown->size(), bounds(), gravityOf(contentMode())));
    }
}

}  // namespace vyn
