/*
 * Adds or removes a layer shadow on a button, runs selection changes with or without a fade, and
 * sets the title's horizontal alignment.
 */
#include "UIKit/Buttons/ButtonExtensions.hpp"

#include "UIKit/Color/ZColor.hpp"

namespace vyn {

namespace {

constexpr double selectionFadeDuration = 0.25;

}  // namespace

void addShadow(UIButton& button) {
    auto& layer = *button.layer();
    layer.setShadowColor(ZColor::black().cgColor());
    layer.setShadowOpacity(1.0);
    layer.setShadowRadius(2.0);
    layer.setShadowOffset(CGSize{1, 1});
    // A layer that masks to its bounds would cut off its own shadow.
    layer.setMasksToBounds(false);
}

void removeShadow(UIButton& button) {
    auto& layer = *button.layer();
    layer.setMasksToBounds(true);
    layer.setShadowColor(ZColor::clear().cgColor());
    layer.setShadowOpacity(0);
    layer.setShadowRadius(0);
    layer.setShadowOffset(CGSize{0, 0});
}

// The block must hold a callable: the plain path invokes it directly, and an empty std::function
// throws.
void setSelected(UIButton& button, bool isAnimation, const std::function<void()>& block) {
    if (!isAnimation) {
        block();
        return;
    }
    UIView::transition(&button, selectionFadeDuration, UIViewAnimationOptions::transitionCrossDissolve,
                       block);
}

void setAlignment(UIButton& button, ZAlignment alignment) {
    // Moves the button's content as a whole within its bounds, image included.
    button.setContentHorizontalAlignment(buttonAlignment(alignment));
}

}  // namespace vyn
