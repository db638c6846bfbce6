#pragma once

#include <memory>
#include <optional>
#include <variant>

#include "UIKit/CustomView/ZBlurView/ZBackgroundViewStyle.hpp"
#include "uikit/UIVisualEffectView.hpp"

namespace vyn {

// A backdrop over its bounds that its owner switches on and off: a black dimming at 50 % (invisible for
// the style none) or a platform blur. Neither switch animates by itself. Main thread only.
class ZBlurView : public UIView {
public:
    struct Dim {
        std::shared_ptr<UIView> view;
        CGFloat alpha;
    };
    struct Blur {
        std::shared_ptr<UIVisualEffectView> view;
        UIBlurEffect effect;
    };
    using ContentView = std::variant<Dim, Blur>;

    explicit ZBlurView(std::shared_ptr<ZBackgroundViewStyle> style);
    // The dimmed style.
    explicit ZBlurView(const CGRect& frame = CGRect::zero());

    const std::shared_ptr<ZBackgroundViewStyle>& style() const { return style_; }
    const std::optional<ContentView>& contentView() const { return contentView_; }
    // The view that fills the backdrop.
    std::shared_ptr<UIView> instance() const;

    virtual void show();
    virtual void hide();

private:
    void initialize();

    std::shared_ptr<ZBackgroundViewStyle> style_;
    std::optional<ContentView> contentView_;
};

}  // namespace vyn
