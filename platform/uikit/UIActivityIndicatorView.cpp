/*
 * Draws a ring of fading spokes and ties the view's visibility to its animating state. Style
 * decides the intrinsic size, from which the spoke length follows; the ring is centred in the
 * bounds, whatever their size.
 */
#include "uikit/UIActivityIndicatorView.hpp"

#include <cmath>

#include "coregraphics/CGContext.hpp"
#include "uikit/UIGraphics.hpp"

namespace vyn {

UIActivityIndicatorView::UIActivityIndicatorView(Style style) : UIView(CGRect::zero()), style_(style) {
    const CGSize size = intrinsicContentSize();
    setFrame(CGRect(0, 0, size.width, size.height));
    // Matches the initial state: not animating, and hiding when stopped.
    setHidden(true);
}

void UIActivityIndicatorView::setStyle(Style style) {
    style_ = style;
    invalidateIntrinsicContentSize();
}

void UIActivityIndicatorView::setHidesWhenStopped(bool hides) {
    hidesWhenStopped_ = hides;
    // Recomputes visibility at once, so turning the option off reveals a stopped spinner.
    setHidden(hides && !animating_);
}

void UIActivityIndicatorView::startAnimating() {
    animating_ = true;
    setHidden(false);
}

void UIActivityIndicatorView::stopAnimating() {
    animating_ = false;
    if (hidesWhenStopped_) {
        setHidden(true);
    }
}

CGSize UIActivityIndicatorView::intrinsicContentSize() const {
    return style_ == Style::large ? CGSize{37, 37} : CGSize{20, 20};
}

void UIActivityIndicatorView::draw(const CGRect&) {
    const auto context = UIGraphicsGetCurrentContext();
    if (context == nullptr) {
        return;
    }
    constexpr int kSpokes = 8;
    const CGFloat radius = intrinsicContentSize().width / 2;
    const CGFloat width = style_ == Style::large ? 3.5 : 2;
    const UIColor color = color_.value_or(UIColor(0.56, 0.56, 0.58));
    const CGPoint centre{bounds().midX(), bounds().midY()};
    context->setLineWidth(width);
    context->setLineCap(CGLineCap::round);
    for (int spoke = 0; spoke < kSpokes; ++spoke) {
        // Starts at the top and goes clockwise, y growing downward, in steps of 45 degrees: spoke
        // 2 points right.
        const CGFloat angle = -M_PI / 2 + 2 * M_PI * spoke / kSpokes;
        const CGPoint direction{std::cos(angle), std::sin(angle)};
        CGPath path;
        path.move({centre.x + direction.x * radius * 0.45, centre.y + direction.y * radius * 0.45});
        // The round cap adds half the line width, so the end is pulled in by that much to stay
        // within the radius. For medium, radius 10 and width 2, the line runs from 4.5 to 9 and
        // its cap reaches 10.
        path.addLine(
            {centre.x + direction.x * (radius - width / 2), centre.y + direction.y * (radius - width / 2)});
        context->beginPath();
        context->addPath(path);
        CGColor shade = color.cgColor();
        // Opacity falls from 1 at spoke 0 to about 0.39 at spoke 7, and multiplies whatever alpha
        // the colour already has.
        shade.alpha *= 1 - 0.7 * spoke / kSpokes;
        context->setStrokeColor(shade);
        context->strokePath();
    }
}

}  // namespace vyn
