/*
 * Positions the parts of a navigation bar by chaining constraints from its edges inwards. Each
 * button hangs on the last one in its side's list, the title spans the space between the two
 * lists, and the subtitle hangs on the title. Buttons must therefore be placed before the title,
 * and the title before the subtitle. The functions keep no state; the lists belong to the caller.
 */
#include "UIKit/NavigationBar/NavBarLayout.hpp"

#include "UIKit/AutoLayout/ZAutoLayout.hpp"
#include "UIKit/Color/ZGradient.hpp"
#include "UIKit/Helper/UIImageExtensions.hpp"

namespace vyn {

namespace {

constexpr CGFloat buttonSpacing = 16;
constexpr CGFloat rightButtonLift = 4;
constexpr CGFloat titleInset = 8;

}  // namespace

std::shared_ptr<UIImageView> NavBarLayout::addHeaderImage(UINavigationBar& bar) {
    auto headerImage = std::make_shared<UIImageView>();
    // addSubview puts a view above its earlier siblings, so the header image lies behind buttons
    // and labels only if it is added before them.
    bar.addSubview(headerImage);
    setSameLeadingTrailingConstraints(*headerImage, bar);
    setTopConstraint(*headerImage, bar);
    setBottomConstraint(*headerImage, bar);
    return headerImage;
}

void NavBarLayout::placeLeftButton(UINavigationBar& bar, UIButton& button, const Buttons& left,
                                   CGFloat firstInset) {
    setBottomConstraint(button, bar);
    // The button must not be in `left` yet, or it would be chained to itself; NavBarBase appends
    // it after placing it.
    if (left.empty()) {
        setLeadingConstraint(button, bar, firstInset);
    } else {
        setAfterView(button, *left.back(), buttonSpacing);
    }
}

void NavBarLayout::placeRightButton(UINavigationBar& bar, UIButton& button, const Buttons& right) {
    setBottomConstraint(button, bar, rightButtonLift);
    button.setContentCompressionResistancePriority(UILayoutPriorityDefaultHigh, UIView::Axis::horizontal);
    // Strong hugging keeps the button near its natural width, so spare width goes to views that
    // hug less.
    button.setContentHuggingPriority(UILayoutPriorityDefaultHigh, UIView::Axis::horizontal);
    if (right.empty()) {
        setTrailingConstraint(button, bar, buttonSpacing);
    } else {
        // The right side grows inwards from the trailing edge: buttons A then B appear as B A in a
        // left-to-right layout.
        setBeforeView(button, *right.back(), buttonSpacing);
    }
}

void NavBarLayout::placeTitle(UINavigationBar& bar, UIView& title, const Buttons& left,
                              const Buttons& right) {
    if (left.empty()) {
        setLeadingConstraint(title, bar, buttonSpacing);
    } else {
        // No gap after a left button, unlike the 16 points used at the bar's edge and before a
        // right button.
        setAfterView(title, *left.back(), 0);
    }
    if (right.empty()) {
        setTrailingConstraint(title, bar, buttonSpacing);
    } else {
        setBeforeView(title, *right.back(), buttonSpacing);
    }
    // Measured from the bar's own top, so the safe area is added: an area of 44 points puts the
    // title at 52.
    setTopConstraint(title, bar, topSafeArea() + titleInset);
}

void NavBarLayout::placeSubtitle(UINavigationBar& bar, UIView& subtitle, UIView& title) {
    setSameConstraintViewBelowView(subtitle, title, 0);
    // With the title's top constraint, this ties title and subtitle into one chain from the bar's
    // top to its bottom.
    setBottomConstraint(subtitle, bar, titleInset);
}

void NavBarLayout::removeAllButtons(Buttons& left, Buttons& right) {
    for (const auto& button : left) {
        button->removeFromSuperview();
    }
    for (const auto& button : right) {
        button->removeFromSuperview();
    }
    // Clearing matters as much as detaching: with an empty list, the next button placed starts
    // from the bar's edge again instead of hanging on a removed one.
    right.clear();
    left.clear();
}

void NavBarLayout::paintGradient(UINavigationBar& bar, UIImageView& headerImage, ZGradientType type) {
    auto gradient = ZGradient::getGradientLayer(type);
    // The frame must be set before the layer is rendered. The image is a snapshot at this size, so
    // a resized bar needs painting again.
    gradient->setFrame(bar.bounds());
    // When no image can be made, the header keeps the one it has.
    if (auto image = getImageFrom(*gradient)) {
        headerImage.setImage(std::move(image));
    }
}

}  // namespace vyn
