/*
 * Restyles a platform navigation bar in three ways, each a plain run of setter calls on the bar
 * passed in, with no state kept here. Empty images take the place of the bar's standard background
 * and shadow.
 */
#include "UIKit/NavigationBar/UINavigationBarExtensions.hpp"

#include <memory>

#include "uikit/UIImage.hpp"

namespace vyn {

namespace {

std::shared_ptr<UIImage> emptyImage() {
    return std::make_shared<UIImage>();
}

// The dictionary holds the colour alone, so it replaces title attributes set earlier, such as a
// font.
void setTitleColor(UINavigationBar& bar, const UIColor& color) {
    bar.setTitleTextAttributes({{NSAttributedString::Keys::foregroundColor, AnyValue(color)}});
}

}  // namespace

void clearNavigationBar(UINavigationBar& bar) {
    bar.setBackgroundImage(emptyImage(), UINavigationBar::BarMetrics::defaultMetrics);
    bar.setShadowImage(emptyImage());
    bar.setTranslucent(true);
}

void makeTransparent(UINavigationBar& bar, const UIColor& tint) {
    bar.setTranslucent(true);
    bar.setBackgroundColor(UIColor::clear());
    bar.setBarTintColor(UIColor::clear());
    bar.setBackgroundImage(emptyImage(), UINavigationBar::BarMetrics::defaultMetrics);
    bar.setTintColor(tint);
    setTitleColor(bar, tint);
    bar.setShadowImage(emptyImage());
}

// Called after either function above, this leaves their empty shadow image in place, so the bar
// turns opaque but still has no hairline.
void setColors(UINavigationBar& bar, const UIColor& background, const UIColor& text) {
    bar.setTranslucent(false);
    bar.setBackgroundColor(background);
    bar.setBarTintColor(background);
    bar.setBackgroundImage(emptyImage(), UINavigationBar::BarMetrics::defaultMetrics);
    bar.setTintColor(text);
    setTitleColor(bar, text);
}

}  // namespace vyn
