/*
 * Paints a navigation bar from back to front: background, then shadow or hairline, then title. The
 * title is not stored but read at each draw from the navigation controller, which is found through
 * the superview's next responder. Painting goes beyond the bar's own bounds, upwards for the
 * status bar and downwards for the shadow.
 */
#include "uikit/UINavigationBar.hpp"

#include <algorithm>

#include "coregraphics/CGContext.hpp"
#include "uikit/UIGraphics.hpp"
#include "uikit/UINavigationController.hpp"
#include "uikit/UIScreen.hpp"
#include "uikit/render/ControlDrawing.hpp"

namespace vyn {

// Looks up exactly the metrics asked for; compact does not fall back to the default image.
std::shared_ptr<UIImage> UINavigationBar::backgroundImage(BarMetrics metrics) const {
    auto found = backgroundImages_.find(metrics);
    return found == backgroundImages_.end() ? nullptr : found->second;
}

void UINavigationBar::setBackgroundImage(std::shared_ptr<UIImage> image, BarMetrics metrics) {
    // Null removes the entry, so the map never holds a null image. draw relies on telling no image
    // apart from an image without content.
    if (image == nullptr) {
        backgroundImages_.erase(metrics);
    } else {
        backgroundImages_[metrics] = std::move(image);
    }
    setNeedsDisplay();
}

std::string UINavigationBar::title() const {
    // A bar outside a navigation controller's view fails the cast or has no superview, and its
    // title is then empty.
    const auto* owner =
        superview() != nullptr ? dynamic_cast<UINavigationController*>(superview()->next()) : nullptr;
    const UIViewController* top = owner != nullptr ? owner->topViewController() : nullptr;
    return top != nullptr ? top->title() : std::string();
}

void UINavigationBar::draw(const CGRect&) {
    const auto context = UIGraphicsGetCurrentContext();
    if (context == nullptr) {
        return;
    }
    const CGRect b = bounds();
    // The background runs up under the status bar to the top of the window.
    const CGFloat above = window() != nullptr ? std::max<CGFloat>(0, convert(b.origin, nullptr).y) : 0;
    // With the bar's top 47 points down the window, the background starts at -47 and is 44 + 47 =
    // 91 points high.
    const CGRect background(b.minX(), b.minY() - above, b.width(), b.height() + above);
    const auto image = backgroundImage(BarMetrics::defaultMetrics);
    if (const auto bitmap = image != nullptr ? image->cgImage() : std::nullopt) {
        context->draw(*bitmap, background);
    } else if (image == nullptr || !translucent_) {
        // An empty background image leaves a translucent bar see-through; an opaque bar still fills.
        const UIColor fill = barTintColor_.value_or(UIColor(0.97, 0.97, 0.97, translucent_ ? 0.94 : 1.0));
        ControlDrawing::fill(*context, CGPath::rect(background), fill);
    }
    // A custom shadow image, an empty one included, replaces the hairline only under a custom background.
    const auto shadow = shadowImage_ != nullptr ? shadowImage_->cgImage() : std::nullopt;
    if (shadow) {
        context->draw(*shadow, CGRect(b.minX(), b.maxY(), b.width(), shadowImage_->size().height));
    } else if (shadowImage_ == nullptr || image == nullptr) {
        // One device pixel in points, such as a third of a point at scale 3; the lower limit of 1
        // also avoids dividing by zero.
        const CGFloat hairline = 1 / std::max<CGFloat>(1, UIScreen::main().scale());
        ControlDrawing::fill(*context, CGPath::rect(CGRect(b.minX(), b.maxY(), b.width(), hairline)),
                             UIColor(0, 0.3));
    }
    // The attributes' font and colour win over the defaults.
    NSAttributedString::Attributes attributes = titleTextAttributes_;
    attributes.try_emplace(NSAttributedString::Keys::foregroundColor, UIColor::black());
    // Room kept free on each side: a bar 320 points wide leaves 160 for the title.
    constexpr CGFloat kSideRoom = 80;
    ControlDrawing::drawText(*context, NSAttributedString(title(), attributes),
                             UIFont::systemFont(17, UIFont::Weight::semibold),
                             CGRect(b.minX() + kSideRoom, b.minY(), b.width() - 2 * kSideRoom, b.height()),
                             NSTextAlignment::center);
}

}  // namespace vyn
