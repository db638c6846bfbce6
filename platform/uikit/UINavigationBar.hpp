#pragma once

#include <map>
#include <memory>
#include <optional>

#include "foundation/NSAttributedString.hpp"
#include "uikit/UIImage.hpp"
#include "uikit/UIView.hpp"

namespace vyn {

// The bar across the top of a navigation controller's view, 44 points high. It draws its background (the
// default-metrics background image, else the bar tint, else the system's light grey) up under the status bar,
// a hairline (or the shadow image) under it, and the top controller's title in the middle, styled by the
// title text attributes (semibold 17-point black by default). An empty background image makes a translucent
// bar see-through, and with it an empty shadow image removes the hairline.
class UINavigationBar : public UIView {
public:
    enum class BarMetrics { defaultMetrics, compact };

    static constexpr CGFloat height = 44;

    explicit UINavigationBar(const CGRect& frame = CGRect::zero()) : UIView(frame) {}

    std::shared_ptr<UIImage> backgroundImage(BarMetrics metrics) const;
    void setBackgroundImage(std::shared_ptr<UIImage> image, BarMetrics metrics);
    const std::shared_ptr<UIImage>& shadowImage() const { return shadowImage_; }
    void setShadowImage(std::shared_ptr<UIImage> image) { shadowImage_ = std::move(image); }
    bool isTranslucent() const { return translucent_; }
    void setTranslucent(bool translucent) { translucent_ = translucent; }
    std::optional<UIColor> barTintColor() const { return barTintColor_; }
    void setBarTintColor(std::optional<UIColor> color) { barTintColor_ = color; }
    const NSAttributedString::Attributes& titleTextAttributes() const { return titleTextAttributes_; }
    void setTitleTextAttributes(NSAttributedString::Attributes attributes) {
        titleTextAttributes_ = std::move(attributes);
    }

    CGSize intrinsicContentSize() const override { return {noIntrinsicMetric, height}; }
    void draw(const CGRect& rect) override;
    // The title of the top controller of the navigation controller this bar belongs to.
    std::string title() const;

private:
    std::map<BarMetrics, std::shared_ptr<UIImage>> backgroundImages_;
    std::shared_ptr<UIImage> shadowImage_;
    bool translucent_ = true;
    std::optional<UIColor> barTintColor_;
    NSAttributedString::Attributes titleTextAttributes_;
};

}  // namespace vyn
