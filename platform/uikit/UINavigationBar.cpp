#include "uikit/UINavigationBar.hpp"

namespace vyn {

std::shared_ptr<UIImage> UINavigationBar::backgroundImage(BarMetrics metrics) const {
    auto found = backgroundImages_.find(metrics);
    return found == backgroundImages_.end() ? nullptr : found->second;
}

void UINavigationBar::setBackgroundImage(std::shared_ptr<UIImage> image, BarMetrics metrics) {
    if (image == nullptr) {
        backgroundImages_.erase(metrics);
    } else {
        backgroundImages_[metrics] = std::move(image);
    }
    setNeedsDisplay();
}

}  // namespace vyn
