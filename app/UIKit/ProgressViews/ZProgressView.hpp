#pragma once

#include <memory>

#include "UIKit/Color/ZColor.hpp"
#include "uikit/UIProgressView.hpp"

namespace vyn {

// A determinate bar in the kit's colours, 4 points high with rounded track and fill. Make it with get():
// the platform initialisers leave it unstyled. Main thread only.
class ZProgressView : public UIProgressView {
public:
    using UIProgressView::UIProgressView;
    using UIView::setBackgroundColor;

    // A bar-style bar, styled.
    static std::shared_ptr<ZProgressView> get();

    // Height 4, track and fill colours, corners of half the height the bar has at this moment.
    virtual void setup();
    // Animated.
    virtual void setProgressValue(float progress);
    // The track.
    virtual void setBackgroundColor(const UIColor& color = ZColor::phantomgrey01());
    // The fill.
    virtual void setProgressBarColor(const UIColor& color = ZColor::evergreen06());

private:
    // Rounds the bar and, where the platform keeps one, its separate fill part.
    void setCornerRadius(CGFloat radius);
};

}  // namespace vyn
