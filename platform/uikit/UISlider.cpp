#include "uikit/UISlider.hpp"

#include <algorithm>

namespace vyn {

void UISlider::setValue(float value, bool animated) {
    (void)animated;  // The thumb's travel is drawing; the value changes at once.
    value_ = std::clamp(value, minimumValue_, std::max(minimumValue_, maximumValue_));
    setNeedsDisplay();
}

void UISlider::setMinimumValue(float value) {
    minimumValue_ = value;
    maximumValue_ = std::max(maximumValue_, value);
    setValue(value_);
}

void UISlider::setMaximumValue(float value) {
    maximumValue_ = value;
    minimumValue_ = std::min(minimumValue_, value);
    setValue(value_);
}

void UISlider::setThumbImage(std::shared_ptr<UIImage> image, State state) {
    if (image == nullptr) {
        thumbImages_.erase(static_cast<std::uint32_t>(state));
    } else {
        thumbImages_[static_cast<std::uint32_t>(state)] = std::move(image);
    }
    setNeedsDisplay();
}

std::shared_ptr<UIImage> UISlider::thumbImage(State state) const {
    for (auto key : {static_cast<std::uint32_t>(state), static_cast<std::uint32_t>(State::normal)}) {
        if (auto found = thumbImages_.find(key); found != thumbImages_.end()) {
            return found->second;
        }
    }
    return nullptr;
}

void UISlider::slide(float value) {
    if (!isEnabled()) {
        return;
    }
    setValue(value);
    sendActions(Event::valueChanged);
}

}  // namespace vyn
