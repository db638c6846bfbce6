/*
 * Keeps a slider's value inside its range and paints the track and thumb from it. The range
 * setters and slide go through setValue, which clamps the value and asks for a redraw. slide also
 * notifies the control's targets, and draw turns the value back into a thumb position.
 */
#include "uikit/UISlider.hpp"

#include <algorithm>

#include "coregraphics/CGContext.hpp"
#include "uikit/UIGraphics.hpp"
#include "uikit/render/ControlDrawing.hpp"

namespace vyn {

void UISlider::setValue(float value, bool animated) {
    (void)animated;  // The thumb's travel is drawing; the value changes at once.
    // std::clamp needs a lower bound that is not above the upper one, hence the inner max.
    value_ = std::clamp(value, minimumValue_, std::max(minimumValue_, maximumValue_));
    setNeedsDisplay();
}

void UISlider::setMinimumValue(float value) {
    minimumValue_ = value;
    // A minimum above the maximum pushes the maximum up with it: on a range of 0 to 1, a minimum
    // of 5 gives 5 to 5, and the value is then clamped to 5.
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

void UISlider::draw(const CGRect&) {
    const auto context = UIGraphicsGetCurrentContext();
    if (context == nullptr) {
        return;
    }
    const CGRect b = bounds();
    const auto image = currentThumbImage();
    const CGSize thumb = image != nullptr ? image->size() : CGSize{28, 28};
    const float span = maximumValue_ - minimumValue_;
    // An empty range would divide by zero, so the thumb rests at the left end instead.
    const CGFloat fraction = span > 0 ? (value_ - minimumValue_) / span : 0;
    // The thumb's centre travels the width less one thumb, which keeps the knob inside the bounds:
    // 128 wide with a 28 wide knob at fraction 0.25 gives 14 + 0.25 * 100 = 39 from the left edge.
    const CGFloat x = b.minX() + thumb.width / 2 + fraction * std::max<CGFloat>(0, b.width() - thumb.width);
    constexpr CGFloat kTrack = 4;
    const CGRect track(b.minX(), b.midY() - kTrack / 2, b.width(), kTrack);
    ControlDrawing::fill(*context, CGPath::roundedRect(track, kTrack / 2),
                         maximumTrackTint_.value_or(UIColor(0.47, 0.47, 0.5, 0.2)));
    ControlDrawing::fill(
        *context,
        CGPath::roundedRect(CGRect(track.minX(), track.minY(), x - track.minX(), kTrack), kTrack / 2),
        minimumTrackTint_.value_or(tintColor()));
    const CGRect knob(x - thumb.width / 2, b.midY() - thumb.height / 2, thumb.width, thumb.height);
    if (image == nullptr) {
        ControlDrawing::fillWithShadow(*context, CGPath::ellipse(knob),
                                       thumbTint_.value_or(UIColor::white()));
    } else if (const auto bitmap = image->cgImage()) {
        context->draw(*bitmap, knob);
    }
}

}  // namespace vyn
