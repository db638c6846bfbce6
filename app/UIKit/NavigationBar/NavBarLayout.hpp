#pragma once

#include <memory>
#include <vector>

#include "UIKit/Color/ZGradientType.hpp"
#include "uikit/UIButton.hpp"
#include "uikit/UIImageView.hpp"
#include "uikit/UINavigationBar.hpp"

namespace vyn {

// The placement rules the kit's bars share. Left buttons run left to right in item order, 16 points
// apart; right buttons run right to left, 16 points apart, with horizontal hugging and compression
// resistance of 750.
struct NavBarLayout {
    using Buttons = std::vector<std::shared_ptr<UIButton>>;

    // A new image view filling the bar, behind what is added later.
    static std::shared_ptr<UIImageView> addHeaderImage(UINavigationBar& bar);
    // After the last left button, or `firstInset` from the bar's leading edge; bottom on the bar's bottom.
    static void placeLeftButton(UINavigationBar& bar, UIButton& button, const Buttons& left,
                                CGFloat firstInset);
    // Before the last right button, or 16 from the bar's trailing edge; bottom 4 above the bar's bottom.
    static void placeRightButton(UINavigationBar& bar, UIButton& button, const Buttons& right);
    // Between the innermost buttons (16 from an edge without one), 8 below the top safe area.
    static void placeTitle(UINavigationBar& bar, UIView& title, const Buttons& left, const Buttons& right);
    // Under the title across its width; bottom 8 above the bar's bottom.
    static void placeSubtitle(UINavigationBar& bar, UIView& subtitle, UIView& title);
    static void removeAllButtons(Buttons& left, Buttons& right);
    // The gradient across the bar's bounds; an image that cannot be made leaves the previous one.
    static void paintGradient(UINavigationBar& bar, UIImageView& headerImage, ZGradientType type);
};

}  // namespace vyn
